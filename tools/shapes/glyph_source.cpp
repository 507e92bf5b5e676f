/*
 * Turns each line of a glyph source, a name followed by steps that semicolons part, into a glyph
 * of the face. A builder runs the steps in order on one growing glyph, and the result goes into
 * the face before the next line is read, so later lines can use it as a part. Points that a step
 * draws are slanted as they are added, while parts copied from the face keep the lean they have.
 */
#include "tools/shapes/glyph_source.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace korvo::shapes {
namespace {

constexpr double kAccentGap = 2.5;
constexpr double kSlantPivot = 9.0;  // the height about which the Hershey italics lean
constexpr double kDegreesPerChord = 12.0;

// Makes one glyph from the steps of its definition.
class CGlyphBuilder {
 public:
  CGlyphBuilder(const Face& face, double slant) : face_(face), slant_(slant) {}

  void RunStep(const std::string& step);
  const Glyph& Result() const { return glyph_; }

 private:
  void Width() { glyph_.advance = Number(); }

  void Line() {
    glyph_.strokes.emplace_back();
    while (HasOperand()) {
      AddPoint(Point());
    }
  }

  void Arc() {
    const Point2D center = Point();
    const double radius = Number();
    const double start = HasOperand() ? Number() : 0.0;
    // The last operand is the end angle, so 90 270 sweeps 180 degrees and 270 90 sweeps back,
    // clockwise.
    const double sweep = HasOperand() ? Number() - start : 360.0;
    // Rounded up to a multiple of four, so a full circle has points at its four extremes: 360 / 12
    // / 4 = 7.5 becomes 8, hence 32 chords.
    const int chords = 4 * static_cast<int>(std::ceil(std::abs(sweep) / kDegreesPerChord / 4));
    glyph_.strokes.emplace_back();
    for (int chord = 0; chord <= chords; ++chord) {
      const double angle = (start + sweep * chord / chords) * kDegreesToRadians;
      AddPoint({center.x + radius * std::cos(angle), center.y + radius * std::sin(angle)});
    }
  }

  void Append() {
    Glyph part = Part();
    // The part starts where the glyph ended: advances of 10 and 8 move it right by 10 and add up
    // to 18.
    glyph_.Add(part.Move(glyph_.advance, 0.0)).advance += part.advance;
  }

  void Put() {
    Glyph part = Part();
    const double scale = Number();
    const Point2D center = Slanted(Point());
    // Scaling works about the origin and shifts the centre, so the centre is measured afterwards.
    const Point2D partCenter = part.Scale(scale, scale).GetInk().Center();
    glyph_.Add(part.Move(center.x - partCenter.x, center.y - partCenter.y));
  }

  void Above() {
    Glyph part = Part();
    AddCentered(part.Move(0.0, glyph_.GetInk().top + kAccentGap - part.GetInk().bottom));
  }

  void Across() { AddCentered(Part()); }

  void Dotless() {
    const double xHeight = face_.at("x").GetInk().top;
    // Drops the strokes that lie wholly above the x, so the letter must already be drawn.
    std::erase_if(glyph_.strokes,
                  [&](const Stroke& stroke) { return Glyph{{stroke}}.GetInk().bottom > xHeight; });
  }

  // A half turn about the middle of the advance that sends y to 14 - y, so a descender at -7
  // reaches 21; the advance must be set before.
  void Turn() { glyph_.Scale(-1.0, -1.0).Move(glyph_.advance, kCapitalHeight - kDescent); }

  // Centred on the axis of what is drawn so far, which leans with the face.
  void AddCentered(Glyph part) {
    const Point2D base = glyph_.GetInk().Center();
    const Point2D center = part.GetInk().Center();
    // With a slant of 0.28, a part centred 12 units above the base's centre lands 3.36 units
    // further right.
    glyph_.Add(part.Move(base.x + slant_ * (center.y - base.y) - center.x, 0.0));
  }

  Point2D Slanted(const Point2D& point) const {
    return {point.x + slant_ * (point.y - kSlantPivot), point.y};
  }

  void AddPoint(const Point2D& point) { glyph_.strokes.back().push_back(Slanted(point)); }

  bool HasOperand() { return !operands_.eof() && !(operands_ >> std::ws).eof(); }

  double Number() {
    double number = 0.0;
    if (!(operands_ >> number)) throw std::runtime_error("a number is missing");
    return number;
  }

  Point2D Point() {
    const double x = Number();
    if (operands_.get() != ',') throw std::runtime_error("a point lacks its comma");
    return {x, Number()};
  }

  Glyph Part() {
    std::string name;
    operands_ >> name;
    if (!face_.contains(name)) throw std::runtime_error("there is no glyph \"" + name + '"');
    return face_.at(name);
  }

  const Face& face_;
  double slant_;
  std::istringstream operands_;
  Glyph glyph_;
};

void CGlyphBuilder::RunStep(const std::string& step) {
  using Action = void (CGlyphBuilder::*)();
  static const std::map<std::string, Action> kSteps = {
      {"width", &CGlyphBuilder::Width},   {"line", &CGlyphBuilder::Line},
      {"arc", &CGlyphBuilder::Arc},       {"append", &CGlyphBuilder::Append},
      {"put", &CGlyphBuilder::Put},       {"above", &CGlyphBuilder::Above},
      {"across", &CGlyphBuilder::Across}, {"dotless", &CGlyphBuilder::Dotless},
      {"turn", &CGlyphBuilder::Turn},
  };
  // A fresh stream drops the end-of-input state that the step before left.
  operands_ = std::istringstream(step);
  std::string verb;
  operands_ >> verb;
  if (!kSteps.contains(verb)) throw std::runtime_error("there is no step \"" + verb + '"');
  (this->*kSteps.at(verb))();
  if (HasOperand()) throw std::runtime_error('"' + verb + "\" has too many operands");
}

void Define(const std::string& definition, double slant, Face& face) {
  std::istringstream steps(definition);
  std::string name;
  steps >> name;
  CGlyphBuilder builder(face, slant);
  for (std::string step; std::getline(steps, step, ';');) {
    builder.RunStep(step);
  }
  // Stored only after every step has run, so a definition may append the glyph it replaces.
  face[name] = builder.Result();
}

}  // namespace

void ApplyGlyphSource(const std::string& path, double slant, Face& face) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error(path + " cannot be read");
  std::string line;
  for (int number = 1; std::getline(file, line); ++number) {
    // Skipped lines still count, so the number in a complaint matches the file.
    if (line.empty() || line.starts_with('#')) continue;
    try {
      Define(line, slant, face);
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(path + ':' + std::to_string(number) + ": " + error.what());
    }
  }
}

}  // namespace korvo::shapes
