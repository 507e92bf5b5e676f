/*
 * Creates a folder with a random name under the system's temporary directory and reads and writes
 * whole files in it.
 */
#include "tests/support/temp_folder.h"

#include <fstream>
#include <random>
#include <sstream>

namespace korvo::test {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  std::random_device random;
  do {
    // create_directory answers false when the folder already exists, so another number is tried.
    path_ = fs::temp_directory_path() / ("korvo-" + std::to_string(random()));
  } while (!fs::create_directory(path_));
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // The overload with an error code reports a failure without throwing, which a destructor must
  // not do.
  fs::remove_all(path_, ignored);
}

std::string TempFolder::Write(std::string_view name, std::string_view contents) const {
  const fs::path path = path_ / name;
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << contents;
  return path.string();
}

std::string TempFolder::Read(std::string_view name) const {
  std::ostringstream contents;
  contents << std::ifstream(path_ / name, std::ios::binary).rdbuf();
  return contents.str();
}

}  // namespace korvo::test
