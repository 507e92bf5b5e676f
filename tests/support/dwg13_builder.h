#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "reader13/dwg/object_type.h"
#include "tests/support/bit_writer.h"

namespace korvo::test {

// An entity or another object. Handles are plain numbers; 0 is none.
struct Dwg13Object {
  ObjectType type = ObjectType::kUnknown;
  std::uint64_t handle = 0;
  BitWriter fields;                       // those of its kind
  std::vector<std::uint64_t> references;  // the handles of its kind
  std::uint64_t owner = 0;
  int reactors = 0;
  std::uint64_t application = 0;  // of the extended data
  BitWriter extendedData;

  bool isEntity = false;
  bool paperSpace = false;
  int color = 256;
  std::uint64_t layer = 0;
  std::uint64_t linetype = 0;
  std::uint64_t previous = 0;
  std::uint64_t next = 0;
};

enum class Dwg13Layout {
  kBlockByBlock,  // as release 13 writes: header, preview, each block with its entities, tables
  kKindByKind,    // as later programs write: preview, header, block headers, tables, entities
};

// Writes a release-13 DWG drawing. It starts with layer "0", the three standard line types, the
// text style STANDARD and the application ACAD. What the calls return stays valid and may be
// changed.
//
//   Dwg13Builder dwg;
//   dwg.Line({0, 0}, {4, 0}).layer = dwg.Layer("WALLS", 1).handle;
//   const std::string path = folder.Write("plan.dwg", dwg.Build(Dwg13Layout::kKindByKind));
class Dwg13Builder {
 public:
  static constexpr std::uint64_t kLayerZero = 0x10;
  static constexpr std::uint64_t kByBlock = 0x11;
  static constexpr std::uint64_t kByLayer = 0x12;
  static constexpr std::uint64_t kContinuous = 0x13;
  static constexpr std::uint64_t kStandardStyle = 0x14;
  static constexpr std::uint64_t kAcad = 0x15;

  Dwg13Builder();

  // The header has these, and the same usual values for the rest.
  Box3D extents{{0, 0, 0}, {12, 9, 0}};
  double linetypeScale = 1.0;
  int treeDepth = 3020;
  // Whether model space has its block header, as every drawing should.
  bool modelSpaceHeader = true;
  // The DXF names of the classes from 500 on.
  std::vector<std::string> classes;

  // `fields` follow the name and the flags that all entries have.
  Dwg13Object& TableEntry(ObjectType type, const std::string& name, const BitWriter& fields = {});
  // `state` is four bits: frozen, off, frozen in new viewports, locked.
  Dwg13Object& Layer(const std::string& name, int color = 7, std::uint64_t linetype = kContinuous,
                     int state = 0);
  Dwg13Object& Linetype(const std::string& name, const std::vector<double>& dashes = {});
  Dwg13Object& Vport(const std::string& name, double height, double width);
  // The entry of paper space that numbers one of its viewports.
  Dwg13Object& ViewportEntry(int id, bool on, std::uint64_t viewport);

  // The entities between the two belong to the block, which is anonymous when its name starts with
  // "*". Returns the handle of its header.
  std::uint64_t BeginBlock(const std::string& name, Point3D base = {});
  void EndBlock() { current_ = &modelSpace_; }
  std::uint64_t ExternalReference(const std::string& name, const std::string& path,
                                  bool overlay = false);
  // The entities up to EndBlock lie in paper space.
  void BeginPaperSpace() { current_ = &paperSpace_; }

  // A vertex, an attribute or a SEQEND belongs to the entity before it.
  Dwg13Object& Entity(ObjectType type, const BitWriter& fields = {},
                      std::vector<std::uint64_t> references = {});
  Dwg13Object& Line(Point3D start, Point3D end);
  Dwg13Object& Insert(std::uint64_t block, Point3D position = {});
  // With its vertices and its SEQEND; a plane one lies at the height of its first vertex.
  Dwg13Object& Polyline(const std::vector<Point3D>& vertices, bool spatial = false);

  // What is made from now on stands at the end of the file, as a later save would put it.
  void SaveAgain();
  // Writes an object once more, after SaveAgain.
  Dwg13Object& Copy(const Dwg13Object& object) { return appended_.emplace_back(object); }

  std::vector<std::uint8_t> Build(Dwg13Layout layout) const;

 private:
  struct Block {
    std::string name;
    Point3D base;
    std::string path;
    bool overlay = false;
    bool anonymous = false;
    std::uint64_t handle = 0;  // of its header; its BLOCK and its ENDBLK have the next two
    std::deque<Dwg13Object> entities;
    Dwg13Object* first = nullptr;
    Dwg13Object* last = nullptr;
    std::size_t firstSaved = SIZE_MAX;  // how many entities there were at SaveAgain
  };

  void Name(Block& block, const std::string& name);
  static Dwg13Object HeaderOf(const Block& block);
  static std::vector<Dwg13Object> ObjectsOf(const Block& block);
  std::vector<Dwg13Object> ObjectsInOrder(Dwg13Layout layout) const;
  BitWriter HeaderVariables() const;
  BitWriter Classes() const;

  std::uint64_t nextHandle_ = kLayerZero;
  std::deque<Dwg13Object> tableEntries_;
  std::deque<Block> blocks_;
  Block modelSpace_;
  Block paperSpace_;
  Block* current_ = &modelSpace_;
  std::size_t firstSavedBlocks_ = SIZE_MAX;
  std::deque<Dwg13Object> appended_;
};

}  // namespace korvo::test
