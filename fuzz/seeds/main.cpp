// usage: korvo-fuzz-seeds FOLDER
// Writes the seeds of each fuzzer into the folder of its name within FOLDER.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

#include "fuzz/seeds/seeds.h"
#include "reader/release.h"
#include "tests/support/bitmaps.h"

namespace korvo::fuzz {
namespace {

using Files = std::vector<std::string>;

Files Previews() {
  const test::DibSpec plain;
  const test::DibSpec runLengths{.compression = 1, .imageSize = 8};
  const test::DibSpec masked{.bitsPerPixel = 16, .compression = 3, .bytesAfterHeader = 24};
  Files files;
  // Each bitmap is written twice, bare and inside a drawing, so three specs give six files.
  for (const test::DibSpec& spec : {plain, runLengths, masked}) {
    files.push_back(test::BitmapFile(test::PackedDib(spec)));
    files.push_back(test::DwgWithPreview(test::PackedDib(spec)));
  }
  return files;
}

std::map<std::string, Files> SeedsByFuzzer() {
  std::map<std::string, Files> seeds = {
      {"r12_dwg", {Release12Dwg()}},
      {"r13_dwg",
       {Release13Dwg(test::Dwg13Layout::kBlockByBlock),
        Release13Dwg(test::Dwg13Layout::kKindByKind)}},
      {"font", FontFiles()},
      {"redline", {RedlineFile()}},
      {"preview", Previews()},
  };
  for (const std::string_view version : {kRelease12Version, kRelease13Version}) {
    for (const test::DxfBuilder& drawing : DxfDrawings(version)) {
      // Indexing creates the list on first use. Release 12 gets five files and Release 13 eight,
      // while binary_dxf collects all thirteen.
      seeds[version == kRelease13Version ? "r13_dxf" : "r12_dxf"].push_back(drawing.Ascii());
      seeds["binary_dxf"].push_back(drawing.Binary());
    }
  }
  return seeds;
}

}  // namespace
}  // namespace korvo::fuzz

int main(int argumentCount, char** arguments) {
  // The program's own name counts as one, so 2 means exactly one folder.
  if (argumentCount != 2) {
    std::cerr << "usage: korvo-fuzz-seeds FOLDER\n";
    return 2;
  }
  for (const auto& [fuzzer, files] : korvo::fuzz::SeedsByFuzzer()) {
    const std::filesystem::path folder = std::filesystem::path(arguments[1]) / fuzzer;
    std::filesystem::create_directories(folder);
    for (std::size_t index = 0; index < files.size(); ++index) {
      // Files are named 0, 1, 2 and so on in list order. A second run overwrites those names but
      // leaves higher ones from a longer earlier run. Binary mode keeps the bytes free of line-end
      // translation.
      std::ofstream(folder / std::to_string(index), std::ios::binary) << files[index];
    }
  }
}
