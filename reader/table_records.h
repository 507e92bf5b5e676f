#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/point3d.h"

// The entries of a drawing's symbol tables, as both readers deliver them. Angles are in degrees.
namespace korvo {

// What identifies an object within its drawing. Files write it in hexadecimal.
enum class Handle : std::uint64_t { kNone = 0 };

// A position in a symbol table.
using TableIndex = std::int16_t;
inline constexpr TableIndex kNoIndex = -1;
inline constexpr TableIndex kLinetypeByLayer = -1;
inline constexpr TableIndex kLinetypeByBlock = -2;

// A DWG file has two numbers of its own for BYLAYER and BYBLOCK.
constexpr TableIndex LinetypeIndexOf(std::int16_t stored) {
  constexpr std::int16_t kStoredByLayer = 32767;
  constexpr std::int16_t kStoredByBlock = 32766;
  if (stored == kStoredByLayer) return kLinetypeByLayer;
  return stored == kStoredByBlock ? kLinetypeByBlock : stored;
}

// 1 to 255 are colours. Files write BYLAYER as 256; an entity record holds it as -1 (65535).
using ColorIndex = std::int16_t;
inline constexpr ColorIndex kColorByLayer = -1;
inline constexpr ColorIndex kColorByBlock = 0;
inline constexpr ColorIndex kColorForeground = 7;
inline constexpr ColorIndex kFileColorByLayer = 256;

constexpr ColorIndex EntityColorOf(ColorIndex fileColor) {
  return fileColor == kFileColorByLayer ? kColorByLayer : fileColor;
}

struct TableRecord {
  static constexpr std::uint8_t kDependent = 16;  // belongs to an external reference
  static constexpr std::uint8_t kResolved = 32;
  static constexpr std::uint8_t kReferenced = 64;
  static constexpr std::uint8_t kDeleted = 128;

  std::string name;
  Handle handle = Handle::kNone;  // release 13 only
  std::uint8_t flags = 0;

  bool IsDeleted() const { return (flags & kDeleted) != 0; }
};

// Of such an entry, unless it is a block, release 12 keeps only the flags and the place.
template <typename Record>
bool ForgetIfDeletedOrDependent(Record& entry) {
  const std::uint8_t flags = entry.flags;
  if ((flags & (Record::kDeleted | Record::kDependent | Record::kResolved)) == 0) return false;
  entry = Record();
  entry.flags = flags;
  return true;
}

struct LayerRecord : TableRecord {
  static constexpr std::uint8_t kFrozen = 1;

  ColorIndex color = 0;     // negative while the layer is off
  TableIndex linetype = 0;  // kNoIndex when it is unknown
  Handle linetypeHandle = Handle::kNone;

  bool IsFrozen() const { return (flags & kFrozen) != 0; }
  bool IsVisible() const { return color >= 0 && !IsFrozen(); }
};

struct LinetypeRecord : TableRecord {
  static constexpr std::size_t kMaxDashes = 12;

  std::string description;
  std::int16_t alignment = 0;
  double patternLength = 0.0;
  std::vector<double> dashes;        // positive a dash, negative a gap, 0 a dot
  std::vector<std::int16_t> shapes;  // release 13: a flag for each dash
};

struct StyleRecord : TableRecord {
  static constexpr std::uint8_t kShapeFile = 1;
  static constexpr std::uint8_t kVertical = 4;

  double fixedHeight = 0.0;
  double widthFactor = 0.0;
  double obliqueAngle = 0.0;
  std::uint8_t generation = 0;
  double lastHeight = 0.0;
  std::string fontFile;
  std::string bigFontFile;
};

struct ViewRecord : TableRecord {
  static constexpr std::uint8_t kPaperSpace = 1;

  double height = 0.0;
  double width = 0.0;
  Point2D center;
  Point3D direction;
  Point3D target;
  double lensLength = 0.0;
  double frontClip = 0.0;
  double backClip = 0.0;
  double twistAngle = 0.0;
  std::int16_t viewMode = 0;
};

struct UcsRecord : TableRecord {
  Point3D origin;
  Point3D xAxis;
  Point3D yAxis;
};

struct VportRecord : TableRecord {
  static constexpr std::int16_t kPerspective = 1;  // a bit of viewMode

  Point2D lowerLeft;  // the corners are fractions of the graphics area
  Point2D upperRight;
  Point2D viewCenter;
  Point2D snapBase;
  Point2D snapSpacing;
  Point2D gridSpacing;
  Point3D viewDirection;  // from the target towards the eye
  Point3D viewTarget;
  double viewHeight = 0.0;
  double aspectRatio = 0.0;
  double lensLength = 0.0;
  double frontClip = 0.0;
  double backClip = 0.0;
  double snapAngle = 0.0;
  double twistAngle = 0.0;
  std::int16_t status = 0;  // this and viewportId: VIEWPORT entities only
  std::int16_t viewportId = 0;
  std::int16_t viewMode = 0;
  std::int16_t circleZoom = 0;
  std::int16_t fastZoom = 0;
  std::int16_t ucsIcon = 0;
  std::int16_t snapOn = 0;
  std::int16_t gridOn = 0;
  std::int16_t snapStyle = 0;
  std::int16_t snapIsopair = 0;
  bool isDefault = false;  // the reader's own, for a file that has none
};

struct AppIdRecord : TableRecord {};

struct DimStyleRecord : TableRecord {
  std::string dimpost, dimapost, dimblk, dimblk1, dimblk2;
  double dimscale{}, dimasz{}, dimexo{}, dimdli{}, dimexe{}, dimrnd{}, dimdle{}, dimtp{}, dimtm{};
  double dimtxt{}, dimcen{}, dimtsz{}, dimaltf{}, dimlfac{}, dimtvp{}, dimtfac{}, dimgap{};
  std::int16_t dimtol{}, dimlim{}, dimtih{}, dimtoh{}, dimse1{}, dimse2{}, dimtad{}, dimzin{};
  std::int16_t dimalt{}, dimaltd{}, dimtofl{}, dimsah{}, dimtix{}, dimsoxd{};
  ColorIndex dimclrd{}, dimclre{}, dimclrt{};
};

struct BlockRecord : TableRecord {
  static constexpr std::uint8_t kAnonymous = 1;
  static constexpr std::uint8_t kHasAttributes = 2;
  static constexpr std::uint8_t kExternalReference = 4;
  static constexpr std::uint8_t kOverlay = 8;  // a reference that only its own host shows
};

struct MlineStyleElement {
  double offset = 0.0;
  ColorIndex color = 0;  // kFileColorByLayer stands for the layer's
  TableIndex linetype = kLinetypeByLayer;
};

struct MlineStyleRecord : TableRecord {
  static constexpr std::uint16_t kFilled = 1;
  static constexpr std::uint16_t kShowMiters = 2;
  static constexpr std::uint16_t kStartSquareCap = 16;
  static constexpr std::uint16_t kStartInnerArcs = 32;
  static constexpr std::uint16_t kStartRoundCap = 64;
  static constexpr std::uint16_t kEndSquareCap = 256;
  static constexpr std::uint16_t kEndInnerArcs = 512;
  static constexpr std::uint16_t kEndRoundCap = 1024;

  double startAngle = 0.0;
  double endAngle = 0.0;
  std::uint16_t styleFlags = 0;
  ColorIndex fillColor = 0;
  std::string description;
  Handle ownerHandle = Handle::kNone;
  std::vector<MlineStyleElement> elements;
};

}  // namespace korvo
