// korvo-dump: lists what the readers find in a drawing file, or draws it.

#include <iostream>
#include <string>
#include <vector>

#include "tools/dump/draw.h"
#include "tools/dump/listing.h"

namespace {

constexpr int kExitSuccess = 0;
constexpr int kExitBadFile = 1;
constexpr int kExitBadUsage = 2;

// Pairs an option with the function that does its work. The function returns kNone or the reason
// why it stopped, which Run turns into the exit code.
struct Mode {
  std::string_view option;
  korvo::ReaderError (*run)(const std::string& path, std::ostream& out);
};

constexpr Mode kModes[] = {
    {"", korvo::dump::List},
    {"--summary", korvo::dump::Summarize},
    {"--draw", korvo::dump::Draw},
};

int Run(const Mode& mode, const std::string& path) {
  // Whatever could be read is on std::cout by the time the error is known; the message goes to
  // std::cerr, apart from it.
  const korvo::ReaderError error = mode.run(path, std::cout);
  if (error == korvo::ReaderError::kNone) return kExitSuccess;
  std::cerr << "korvo-dump: " << path << ": " << Describe(error) << '\n';
  return kExitBadFile;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  // The file comes last, so `--draw` alone gets the usage text. An unknown option before a file
  // matches no mode and ends there too.
  if ((arguments.size() == 1 || arguments.size() == 2) && !arguments.back().starts_with("--")) {
    const std::string option = arguments.size() == 2 ? arguments.front() : "";
    for (const Mode& mode : kModes) {
      if (mode.option == option) return Run(mode, arguments.back());
    }
  }
  std::cerr << "usage: korvo-dump [--summary | --draw] FILE\n";
  return kExitBadUsage;
}
