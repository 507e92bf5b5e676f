// korvo-shapes HERSHEY_FOLDER GLYPH_FOLDER LIBRARY
// Writes the control's shape library; docs/shape-library.md tells from what.

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "platform/file.h"
#include "tools/shapes/glyph_source.h"
#include "tools/shapes/hershey_face.h"
#include "tools/shapes/library_writer.h"

namespace korvo::shapes {
namespace {

// A draughtsman's letter is two thirds of its height wide, with the last third left blank.
constexpr double kLetterGap = kCapitalHeight / 3;
constexpr double kLetterWidth = kCapitalHeight - kLetterGap;

constexpr double kItalicSlant = 0.28;

// Hershey's spacing, with part of the left bearing moved behind the letter so that a text starts
// at its insertion point.
void SpaceAsDrawn(Glyph& glyph) {
  glyph.Move(-2.0, 0.0);
}

template <int kPercent>
void SpaceCondensed(Glyph& glyph) {
  SpaceAsDrawn(glyph);
  glyph.Scale(kPercent / 100.0, 1.0).advance *= kPercent / 100.0;
}

// Flush with the left edge, no wider than the usual letter, and followed by the usual gap.
void SpaceEvenly(Glyph& glyph) {
  const Ink ink = glyph.GetInk();
  const double width = glyph.strokes.empty() ? kLetterWidth : std::min(ink.Width(), kLetterWidth);
  glyph.Move(-ink.left, 0.0).advance = width + kLetterGap;
  if (ink.Width() > width) glyph.Scale(width / ink.Width(), 1.0);
}

void SpaceFixedPitch(Glyph& glyph) {
  SpaceEvenly(glyph);
  glyph.Move((kCapitalHeight - glyph.advance) / 2, 0.0).advance = kCapitalHeight;
}

// A Hershey face and the glyph sources that complete it, in the order they are applied.
struct Design {
  std::string hersheyFace;
  std::vector<std::string> glyphSources;
  double slant = 0.0;
};

const Design kSimplex{"rowmans", {"signs", "single_stroke", "latin"}};
const Design kComplex{"timesr", {"signs", "stops", "latin"}};
const Design kItalic{"timesi", {"signs", "latin"}, kItalicSlant};

struct Recipe {
  std::string name;
  Design design;
  void (*space)(Glyph&) = SpaceAsDrawn;
};

const Recipe kRecipes[] = {
    {"TXT.SHX", kSimplex, SpaceEvenly},
    {"MONOTXT.SHX", kSimplex, SpaceFixedPitch},
    {"SIMPLEX.SHX", kSimplex},
    {"ROMANS.SHX", kSimplex},
    {"ROMAND.SHX", {"rowmand", {"signs", "latin"}}},
    {"ROMANC.SHX", kComplex},
    {"ROMANT.SHX", {"timesrb", {"signs", "latin"}}},
    {"COMPLEX.SHX", kComplex},
    {"ITALIC.SHX", kItalic},
    {"ITALICC.SHX", kItalic},
    {"ITALICT.SHX", {"timesib", {"signs", "latin"}, kItalicSlant}},
    {"SCRIPTS.SHX", {"scripts", {"signs", "latin"}, kItalicSlant}},
    {"SCRIPTC.SHX", {"scriptc", {"signs", "latin"}, kItalicSlant}},
    {"GREEKS.SHX", {"greek", {"signs", "single_stroke", "stops", "greek"}}},
    {"GREEKC.SHX", {"timesg", {"signs", "stops", "greek"}}},
    {"GOTHICE.SHX", {"gothiceng", {"signs", "latin"}}},
    {"GOTHICG.SHX", {"gothicger", {"signs", "latin"}}},
    {"GOTHICI.SHX", {"gothicita", {"signs", "latin"}}},
    {"ISOCP.SHX", kSimplex, SpaceCondensed<75>},
    {"GDT.SHX", {"rowmans", {"signs", "single_stroke", "gdt"}}},
    // Drawings lettered in this outline font are laid out far too tightly for TXT to stand in.
    {"ARIAL.TTF", {"rowmans", {"signs", "single_stroke", "narrow", "latin"}}, SpaceCondensed<72>},
};

LibraryFont MakeFont(const Recipe& recipe, const std::string& hersheyFolder,
                     const std::string& glyphFolder) {
  const Design& design = recipe.design;
  Face face = ReadHersheyFace(hersheyFolder + '/' + design.hersheyFace + ".jhf");
  for (const std::string& source : design.glyphSources) {
    ApplyGlyphSource(glyphFolder + '/' + source + ".txt", design.slant, face);
  }
  for (auto& [name, glyph] : face) {
    recipe.space(glyph);
  }
  return {recipe.name, face};
}

void BuildLibrary(const std::string& hersheyFolder, const std::string& glyphFolder,
                  const std::string& path) {
  std::vector<LibraryFont> fonts;
  for (const Recipe& recipe : kRecipes) {
    fonts.push_back(MakeFont(recipe, hersheyFolder, glyphFolder));
  }
  if (!WriteWholeFile(path, WriteLibrary(fonts))) {
    throw std::runtime_error(path + " cannot be written");
  }
}

}  // namespace
}  // namespace korvo::shapes

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: korvo-shapes HERSHEY_FOLDER GLYPH_FOLDER LIBRARY\n", stderr);
    return 2;
  }
  try {
    korvo::shapes::BuildLibrary(argv[1], argv[2], argv[3]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "korvo-shapes: %s\n", error.what());
    return 1;
  }
}
