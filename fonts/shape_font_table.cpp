/*
 * Finds the fonts that text styles name and keeps one entry for each style position. A name is
 * brought to one form, looked up among the names already sought and, when new, sought in the
 * folders and then in the control library. The maps own the fonts and the positions only point to
 * them. Results, failures included, are remembered, so the library and the search places have to
 * be set up first. Shape names are gathered from the positions on demand.
 */
#include "fonts/shape_font_table.h"

#include <algorithm>
#include <array>
#include <limits>
#include <unordered_set>
#include <utility>

#include "fonts/shx_file.h"
#include "platform/file.h"
#include "platform/path.h"
#include "platform/text.h"

namespace korvo {
namespace {

// Several times the size of the largest big fonts.
constexpr std::uint64_t kMaxFontFileSize = 32 << 20;

// A search of the disk is slow and a file can name fonts without end. Any beyond this many are
// sought in the library alone.
constexpr std::size_t kMaxFontsSought = 1024;

// The name under which a font is sought and remembered; empty when the text names no file.
std::string FontFileName(std::string_view fontFile) {
  // Windows ignores the dots and blanks that end a name, so they must not make it another font.
  fontFile = fontFile.substr(0, fontFile.find_last_not_of(". ") + 1);
  // For example, "c:\fonts\romans. " loses its ending and its folder and becomes ROMANS.SHX. Text
  // of nothing but dots and blanks is cut to nothing, as npos + 1 is 0.
  std::string name = ToUpper(FileNameOf(fontFile));
  if (!name.empty() && SplitPath(name).extension.empty()) name += ".SHX";
  return name;
}

// A style can name any file, so only what starts like a font is read whole.
bool FileStartsWith(const std::string& path, bool (*hasSignature)(ByteSpan)) {
  const std::unique_ptr<CFile> file = CFile::Open(path);
  std::array<std::uint8_t, kShxSignatureSize> start{};
  return file && file->ReadAt(0, start) && hasSignature(start);
}

}  // namespace

bool CShapeFontTable::OpenControlShapes(const std::vector<std::string>& folders) {
  if (library_) return true;
  for (const std::string& folder : folders) {
    auto file = ReadWholeFile(JoinPath(folder, CShapeLibrary::kFileName), kMaxFontFileSize);
    // A folder without a readable file is passed over, but the first one read ends the search,
    // even if Parse refuses it; library_ then stays empty.
    if (!file) continue;
    library_ = CShapeLibrary::Parse(std::move(*file));
    break;
  }
  return library_.has_value();
}

void CShapeFontTable::SetSearchPlaces(std::string_view drawingPath, std::string_view searchPath) {
  folders_ = {std::string(SplitPath(drawingPath).folder)};
  for (std::size_t start = 0; start < searchPath.size();) {
    const std::size_t end = std::min(searchPath.find(';', start), searchPath.size());
    if (end > start) folders_.emplace_back(searchPath.substr(start, end - start));
    start = end + 1;
  }
}

bool CShapeFontTable::LoadStyleFont(std::string_view fontFile, std::string_view bigFontFile) {
  return LoadStyleBigFont(fontFile, positions_.size(), bigFontFile);
}

bool CShapeFontTable::LoadStyleBigFont(std::string_view fontFile, std::size_t position,
                                       std::string_view bigFontFile) {
  const CShapeFont* font = ResolveStyleFont(fontFile);
  const bool isStandIn = font == nullptr;
  if (isStandIn) font = ResolveStyleFont(kDefaultFont);

  // With one position present, position 3 grows the table to four, and 1 and 2 have no font.
  if (position >= positions_.size()) positions_.resize(position + 1);
  positions_[position] = {font, ResolveBigFont(bigFontFile), isStandIn};
  // The list of names depends on which font stands where, so the next search makes it anew.
  shapeNames_.reset();
  return font != nullptr;
}

StyleFont CShapeFontTable::GetStyleFont(int position) const {
  if (position < 0 || positions_.empty()) return {};
  if (position < std::ssize(positions_) && positions_[position].font != nullptr) {
    return positions_[position];
  }
  return {positions_.front().font, nullptr, /*isStandIn=*/true};
}

const CShapeFont* CShapeFontTable::ResolveStyleFont(std::string_view fontFile) {
  const std::string name = FontFileName(fontFile);
  if (!library_ || name.empty()) return nullptr;
  // The name enters the map with a null font before the search, so a failure is remembered too.
  // Without a library the function has already returned, so the name is not recorded and can still
  // be sought later.
  const auto [known, isNew] = fonts_.try_emplace(name);
  std::unique_ptr<CShapeFont>& font = known->second;
  if (isNew) {
    font = OpenShxFile(name, HasFontSignature, LoadShxFont);
    if (!font) font = library_->LoadControlFont(name);
  }
  return font.get();
}

const CGlyphIndex* CShapeFontTable::ResolveBigFont(std::string_view bigFontFile) {
  const std::string name = FontFileName(bigFontFile);
  if (!library_ || name.empty()) return nullptr;
  const auto [known, isNew] = bigFonts_.try_emplace(name);
  std::unique_ptr<CGlyphIndex>& index = known->second;
  if (isNew) {
    index = OpenShxFile(name, HasBigFontSignature, LoadBigFontIndex);
    if (!index) index = library_->LoadControlGlyphIndex(name);
  }
  return index.get();
}

template <typename Font>
std::unique_ptr<Font> CShapeFontTable::OpenShxFile(const std::string& name,
                                                   bool (*hasSignature)(ByteSpan),
                                                   std::unique_ptr<Font> (*load)(ByteSpan)) {
  // The name being sought is already in its map and counts: the 1024th is still looked for on
  // disk, the 1025th is not. Both maps share the limit.
  if (fonts_.size() + bigFonts_.size() > kMaxFontsSought) return nullptr;
  for (const std::string& folder : folders_) {
    const std::string path = JoinPath(folder, name);
    if (!FileStartsWith(path, hasSignature)) continue;
    auto file = ReadWholeFile(path, kMaxFontFileSize);
    std::unique_ptr<Font> font = file ? load(*file) : nullptr;
    if (!font) continue;
    // The views taken by load stay valid: moving a vector hands over its buffer at the same
    // address, here and whenever files_ grows.
    files_.push_back(std::move(*file));
    return font;
  }
  return nullptr;
}

std::optional<std::string_view> CShapeFontTable::GetShapeName(int position, int code) const {
  if (position < 0 || position >= std::ssize(positions_)) return std::nullopt;
  const Shape* shape = positions_[position].GetShape(code);
  if (shape == nullptr || code > CShapeFont::kHighestDirectCode) return std::nullopt;
  return shape->name;
}

std::optional<ShapeLocation> CShapeFontTable::FindShapeByName(std::string_view name) const {
  if (!shapeNames_) shapeNames_ = ListShapeNames();
  const auto found = shapeNames_->find(name);
  if (found == shapeNames_->end()) return std::nullopt;
  return found->second;
}

CShapeFontTable::ShapeNames CShapeFontTable::ListShapeNames() const {
  ShapeNames names;
  std::unordered_set<const CShapeFont*> listed;
  // A position is kept in 16 bits. At most 32767 are listed, so the last is 32766 and the counter
  // can step past it without overflowing.
  const auto count = static_cast<std::int16_t>(
      std::min<std::size_t>(positions_.size(), std::numeric_limits<std::int16_t>::max()));
  for (std::int16_t position = 0; position < count; ++position) {
    if (!listed.insert(positions_[position].font).second) continue;
    for (std::int16_t code = 0; code <= CShapeFont::kHighestDirectCode; ++code) {
      const std::optional<std::string_view> name = GetShapeName(position, code);
      // The earlier entry is kept, so of two shapes with one name the lower position wins, then
      // the lower code.
      if (name && !name->empty()) names.try_emplace(*name, ShapeLocation{position, code});
    }
  }
  return names;
}

}  // namespace korvo
