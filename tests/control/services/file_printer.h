#pragma once

#include <string>
#include <vector>

#include "platform/dc.h"
#include "tests/support/temp_folder.h"

namespace korvo::test {

// A straight piece of a path on paper, in the printer's dots.
struct PrintedLine {
  Point from;
  Point to;
};

// The default printer for the length of a test: Wine's PostScript driver, writing to a file.
class FilePrinter {
 public:
  FilePrinter();
  ~FilePrinter();
  FilePrinter(const FilePrinter&) = delete;
  FilePrinter& operator=(const FilePrinter&) = delete;

  // The part of a sheet that it can print on.
  Point PageSize() const;

  // The PostScript of the last job; empty when there has been none since the last call.
  std::string TakeJob() const;

 private:
  TempFolder folder_;
};

// Those of one colour, in the order of their drawing.
std::vector<PrintedLine> StrokesOf(const std::string& postScript, ColorRef color);
// The degrees that all arcs together sweep.
double ArcDegreesOf(const std::string& postScript);
// The heights of the baselines on which text starts, top down, each once.
std::vector<int> BaselinesOf(const std::string& postScript);
// The words of the text on each baseline, top down, each line's words joined by one blank. A
// glyph other than a letter, a digit, a blank or a full stop stands as "?".
std::vector<std::string> TextLinesOf(const std::string& postScript);
// The boxes around the areas filled with one colour, in the order of their drawing.
std::vector<Rect> FillsOf(const std::string& postScript, ColorRef color);

}  // namespace korvo::test
