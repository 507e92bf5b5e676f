#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/point3d.h"

namespace korvo::test {

// A point stands for three groups: `code` and those 10 and 20 above it.
struct DxfGroup {
  int code;
  std::variant<int, double, std::string, Point3D> value;
};

using DxfGroups = std::vector<DxfGroup>;

// Writes a DXF drawing. The calls may come in any order; each finds its section.
//
//   DxfBuilder dxf;
//   dxf.Layer("WALLS", 1).BeginBlock("DOOR").Arc({0, 0}, 1, 0, 90).EndBlock();
//   dxf.Line({0, 0}, {4, 0}).On("WALLS").Insert("DOOR", {4, 0}).With({{50, 90.0}});
//   const std::string path = folder.Write("plan.dxf", dxf.Ascii());
class DxfBuilder {
 public:
  explicit DxfBuilder(std::string version = "AC1009");

  // Header("$LTSCALE", {{40, 2.0}})
  DxfBuilder& Header(const std::string& variable, const DxfGroups& groups);

  // Layer "0" and the line type CONTINUOUS are not declared unless a test does so.
  DxfBuilder& TableEntry(const std::string& table, const std::string& name,
                         const DxfGroups& groups = {});
  DxfBuilder& Layer(const std::string& name, int color = 7,
                    const std::string& linetype = "CONTINUOUS");
  DxfBuilder& Linetype(const std::string& name, const std::vector<double>& dashes = {});
  DxfBuilder& Style(const std::string& name, const std::string& fontFile = "txt");
  // A plan view that fills the graphics area.
  DxfBuilder& ActiveViewport(Point2D center, double height, double aspectRatio = 1.0);

  // The entities between the two belong to the block.
  DxfBuilder& BeginBlock(const std::string& name, Point3D base = {});
  DxfBuilder& EndBlock();

  DxfBuilder& Entity(const std::string& kind, const DxfGroups& groups = {});
  DxfBuilder& Line(Point3D start, Point3D end);
  DxfBuilder& Circle(Point3D center, double radius);
  DxfBuilder& Arc(Point3D center, double radius, double startAngle, double endAngle);
  DxfBuilder& Text(Point3D position, double height, const std::string& text);
  DxfBuilder& Insert(const std::string& block, Point3D position = {});
  // With its vertices and its SEQEND; `groups` go to the POLYLINE itself.
  DxfBuilder& Polyline(const std::vector<Point3D>& vertices, const DxfGroups& groups = {});
  // A window of paper space with a plan view of the model. A sheet's first one is the sheet itself.
  DxfBuilder& Viewport(Point2D center, double width, double height, Point2D viewCenter,
                       double viewHeight, const std::vector<std::string>& frozenLayers = {});

  // A class of objects of the CLASSES section, which release 13 writes behind its header.
  DxfBuilder& Class(const std::string& name);
  // An object of the OBJECTS section, such as an MLINESTYLE.
  DxfBuilder& Object(const std::string& kind, const DxfGroups& groups);

  // These add to the entity, table entry, block head or object that was made last.
  DxfBuilder& With(const DxfGroups& groups);
  DxfBuilder& On(const std::string& layer) { return With({{8, layer}}); }
  DxfBuilder& Color(int color) { return With({{62, color}}); }
  DxfBuilder& InPaperSpace() { return With({{67, 1}}); }

  std::string Ascii() const;
  // Values go by their C++ type: an int takes two bytes (four in groups 90 to 99 and 1071). Codes
  // take two bytes when the version is AC1012.
  std::string Binary() const;

 private:
  struct Item {
    std::string section;
    std::string table;
    DxfGroups groups;
  };

  DxfBuilder& Add(std::string section, std::string table, DxfGroups groups);
  DxfGroups AllGroups() const;
  DxfGroups TableGroups() const;

  std::string version_;
  std::vector<Item> items_;
  bool inBlock_ = false;
  int viewportCount_ = 0;
};

}  // namespace korvo::test
