#include "platform/path.h"

#include <algorithm>

namespace korvo {
namespace {

bool IsSeparator(char letter) {
  return letter == '\\' || letter == '/';
}

}  // namespace

std::string_view FileNameOf(std::string_view path) {
  return path.substr(path.find_last_of("\\/:") + 1);
}

PathParts SplitPath(std::string_view path) {
  const std::string_view name = FileNameOf(path);
  const std::size_t dot = std::min(name.rfind('.'), name.size());
  return {path.substr(0, path.size() - name.size()), name.substr(0, dot), name.substr(dot)};
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string path(folder);
  if (!path.empty() && !IsSeparator(path.back())) path += '\\';
  return path.append(name);
}

bool IsAbsolutePath(std::string_view path) {
  return (!path.empty() && IsSeparator(path[0])) || (path.size() > 1 && path[1] == ':');
}

}  // namespace korvo
