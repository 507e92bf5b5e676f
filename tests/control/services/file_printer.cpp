#include "tests/control/services/file_printer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/file.h"
#include "platform/win32/gdi_object.h"

#include <winspool.h>

namespace korvo::test {
namespace {

constexpr char kName[] = "Korvo test printer";
constexpr char kJobFile[] = "job.ps";

constexpr char kDescription[] = R"ppd(*PPD-Adobe: "4.3"
*NickName: "Korvo test printer"
*LanguageLevel: "2"
*ColorDevice: True
*DefaultResolution: 300dpi
*OpenUI *PageSize: PickOne
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize [595 842]>> setpagedevice"
*CloseUI: *PageSize
*ImageableArea A4/A4: "18 18 577 824"
*PaperDimension A4/A4: "595 842"
*DefaultFont: Courier
*Font Courier: Standard "(002.004S)" Standard ROM
)ppd";

// The spooler's structures take text that is not const, and leave it alone.
char* Text(const char* text) {
  return const_cast<char*>(text);
}

void RemovePrinter() {
  HANDLE printer = nullptr;
  if (OpenPrinterA(Text(kName), &printer, nullptr)) {
    DeletePrinter(printer);
    ClosePrinter(printer);
  }
  WriteProfileStringA("windows", "device", nullptr);
}

}  // namespace

FilePrinter::FilePrinter() {
  RemovePrinter();  // of a run that was broken off

  const std::string description = folder_.Write("korvo_test.ppd", kDescription);
  DRIVER_INFO_3A driver{};
  driver.cVersion = 3;
  driver.pName = Text(kName);
  driver.pDriverPath = driver.pConfigFile = Text("wineps.drv");
  driver.pDataFile = Text(description.c_str());
  driver.pDefaultDataType = Text("RAW");
  EXPECT_TRUE(AddPrinterDriverExA(nullptr, 3, reinterpret_cast<BYTE*>(&driver),
                                  APD_COPY_NEW_FILES | APD_COPY_FROM_DIRECTORY));

  const std::string port = folder_.PathOf(kJobFile);
  PRINTER_INFO_2A printer{};
  printer.pPrinterName = printer.pDriverName = Text(kName);
  printer.pPortName = Text(port.c_str());
  printer.pPrintProcessor = Text("WinPrint");
  printer.pDatatype = Text("RAW");
  EXPECT_TRUE(ClosePrinter(AddPrinterA(nullptr, 2, reinterpret_cast<BYTE*>(&printer))));
  EXPECT_TRUE(SetDefaultPrinterA(kName));
}

FilePrinter::~FilePrinter() {
  RemovePrinter();
}

Point FilePrinter::PageSize() const {
  const OwnedDC dc(CreateDCA(nullptr, kName, nullptr, nullptr));
  return {GetDeviceCaps(dc.get(), HORZRES), GetDeviceCaps(dc.get(), VERTRES)};
}

std::string FilePrinter::TakeJob() const {
  const std::string job = folder_.Read(kJobFile);
  RemoveFile(folder_.PathOf(kJobFile));
  return job;
}

namespace {

// The driver writes one operator to a line, and may set the colour after the path. `paint` takes
// the pieces of the path, the colour and the operator that paints them.
template <typename Paint>
void WalkPaths(const std::string& postScript, Paint paint) {
  std::vector<PrintedLine> path;
  ColorRef current = kBlack;
  Point position;
  std::istringstream lines(postScript);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream operands(line);
    if (line.ends_with(" setrgbcolor")) {
      double red = 0, green = 0, blue = 0;
      operands >> red >> green >> blue;
      current = Rgb(std::lround(255 * red), std::lround(255 * green), std::lround(255 * blue));
    } else if (line.ends_with(" moveto") || line.ends_with(" lineto")) {
      const Point from = position;
      operands >> position.x >> position.y;
      if (line.ends_with(" lineto")) path.push_back({from, position});
    } else if (line.ends_with(" rlineto")) {
      const Point from = position;
      Point step;
      operands >> step.x >> step.y;
      position = {position.x + step.x, position.y + step.y};
      path.push_back({from, position});
    } else if (line == "stroke" || line == "fill") {
      paint(path, current, line);
      path.clear();
    }
  }
}

}  // namespace

std::vector<PrintedLine> StrokesOf(const std::string& postScript, ColorRef color) {
  std::vector<PrintedLine> strokes;
  WalkPaths(postScript,
            [&](const std::vector<PrintedLine>& path, ColorRef current, const std::string& paint) {
              if (paint == "stroke" && current == color)
                strokes.insert(strokes.end(), path.begin(), path.end());
            });
  return strokes;
}

// An arc runs counterclockwise from its first angle to its second, once round at most.
double ArcDegreesOf(const std::string& postScript) {
  constexpr double kTurn = 360;
  double degrees = 0;
  std::istringstream lines(postScript);
  for (std::string line; std::getline(lines, line);) {
    if (!line.ends_with(" arc")) continue;
    double x = 0, y = 0, radius = 0, from = 0, to = 0;
    std::istringstream(line) >> x >> y >> radius >> from >> to;
    while (to < from)
      to += kTurn;
    degrees += to - from;
  }
  return degrees;
}

// The driver moves to the origin of each run of glyphs, then sends the first glyph's outline if it
// has not yet done so, and shows it.
std::vector<int> BaselinesOf(const std::string& postScript) {
  std::vector<int> baselines;
  std::istringstream lines(postScript);
  std::string previous;
  for (std::string line; std::getline(lines, line); previous = line) {
    const bool showsGlyph = line.starts_with("%%glyph") || line.ends_with(" glyphshow");
    if (!showsGlyph || !previous.ends_with(" moveto")) continue;
    int x = 0;
    int y = 0;
    std::istringstream(previous) >> x >> y;
    if (std::ranges::count(baselines, y) == 0) baselines.push_back(y);
  }
  std::ranges::sort(baselines);
  return baselines;
}

std::vector<std::string> TextLinesOf(const std::string& postScript) {
  struct Glyph {
    int y;
    int x;
    char shown;
  };
  std::vector<Glyph> glyphs;
  std::istringstream lines(postScript);
  Point at{};
  for (std::string line; std::getline(lines, line);) {
    if (line.ends_with(" moveto")) {
      std::istringstream(line) >> at.x >> at.y;
    } else if (line.starts_with("/") && line.ends_with(" glyphshow")) {
      const std::string name = line.substr(1, line.size() - 1 - std::string(" glyphshow").size());
      const char shown = name.size() == 1                       ? name[0]
                         : name == "space" || name == "uni00A0" ? ' '
                         : name == "period"                     ? '.'
                                                                : '?';
      glyphs.push_back({at.y, at.x, shown});
    }
  }
  std::ranges::sort(
      glyphs, [](const Glyph& a, const Glyph& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  std::vector<std::string> text;
  for (std::size_t first = 0; first < glyphs.size();) {
    std::string shown;
    std::size_t next = first;
    for (; next < glyphs.size() && glyphs[next].y == glyphs[first].y; ++next) {
      shown += glyphs[next].shown;
    }
    std::istringstream words(shown);
    std::string joined;
    for (std::string word; words >> word;) {
      joined += (joined.empty() ? "" : " ") + word;
    }
    text.push_back(joined);
    first = next;
  }
  return text;
}

std::vector<Rect> FillsOf(const std::string& postScript, ColorRef color) {
  std::vector<Rect> fills;
  WalkPaths(postScript,
            [&](const std::vector<PrintedLine>& path, ColorRef current, const std::string& paint) {
              if (paint != "fill" || current != color || path.empty()) return;
              Rect box{path[0].from.x, path[0].from.y, path[0].from.x, path[0].from.y};
              for (const PrintedLine& piece : path) {
                box = {std::min(box.left, piece.to.x), std::min(box.top, piece.to.y),
                       std::max(box.right, piece.to.x), std::max(box.bottom, piece.to.y)};
              }
              fills.push_back(box);
            });
  return fills;
}

}  // namespace korvo::test
