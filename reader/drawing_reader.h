#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reader/block_definition.h"
#include "reader/buffered_file.h"
#include "reader/drawing_tables.h"
#include "reader/entity_sink.h"
#include "reader/extended_data.h"
#include "reader/header_lookup.h"
#include "reader/reader_error.h"
#include "reader/release.h"

namespace korvo {

class CExternalReferences;
class CShapeFontTable;

// Reads one drawing file: OpenDwg or OpenDxf, LoadTables, then LoadEntities, during which the sink
// asks for the blocks it needs. Operations that fail leave their cause in GetError().
//
// With the defer flag, entities are read when they are asked for, and the sink gets the records
// themselves. Without it the reader keeps every record, and the sink gets copies.
//
// This class holds what the releases share, external references included: a derived reader knows
// only its own file and its own tables.
class CDrawingReader {
 public:
  virtual ~CDrawingReader();
  CDrawingReader(const CDrawingReader&) = delete;
  CDrawingReader& operator=(const CDrawingReader&) = delete;

  // A reader whose open has failed can be given another file.
  bool OpenDwg(const std::string& path);
  bool OpenDxf(const std::string& path);
  // The header, the tables and the fonts outlast the file.
  bool Close();

  // Folders separated by semicolons; to be set before LoadTables.
  void SetFontSearchPath(std::string folders) { fontSearchPath_ = std::move(folders); }

  // Reads the header and the tables, once, and loads the text styles' fonts.
  bool LoadTables();

  // Delivers model and paper space to OnEntity. A damaged file delivers what precedes the damage
  // and then fails, also when the damage lies in a block that the sink asked for meanwhile.
  bool LoadEntities();

  // Delivers a block's contents to OnBlockEntity and gives its BLOCK record; null when there is no
  // such block. An external reference's tables are first appended to this reader's.
  std::unique_ptr<BlockBeginRecord> LoadBlock(int index);

  ReaderError GetError() const { return error_; }
  Release GetRelease() const { return release_; }
  const std::string& GetFilePath() const { return path_; }
  // While the file is open: its length, and that of the files its references have led to so far.
  std::uint64_t GetInputSize() const;
  std::string_view GetVersion() const;
  const DrawingHeaderVars& GetHeader() const { return header_; }
  // In any case, without the dollar sign; none when this release has no such variable.
  std::optional<HeaderValue> GetHeaderVariable(std::string_view name) const;

  DrawingTables& GetTables() { return tables_; }
  const DrawingTables& GetTables() const { return tables_; }
  // One font position for each text style.
  CShapeFontTable& GetShapeFontTable() { return *shapeFonts_; }

  // The items that one application, such as "ACAD", has attached to a record. They view its blob.
  std::vector<EedItem> GetEedItems(const EntityRecord& record, std::string_view application) const;

 protected:
  CDrawingReader(Release release, CEntitySink& sink, bool deferFlag);

  // Whether the file just opened is one for this reader. A DWG file's signature has been checked.
  virtual bool AcceptDwg() = 0;
  virtual bool AcceptDxf() = 0;
  virtual bool ReadTables() = 0;
  virtual bool ReadEntities() = 0;
  // Delivers a block's own contents, of which an external reference has none, and gives its BLOCK
  // record. The default serves the blocks in StoredBlocks().
  virtual std::unique_ptr<BlockBeginRecord> ReadBlock(TableIndex index);
  // Another reader of the same class and with the same defer flag, for an external reference.
  virtual std::unique_ptr<CDrawingReader> NewReader(CEntitySink& sink) const = 0;
  // Whether the file that a block with the external-reference flag names is to be loaded.
  virtual bool ShouldLoadReference(const BlockBeginRecord&) const { return true; }

  // Sets the error and gives false.
  bool Fail(ReaderError error);

  bool IsDeferred() const { return deferFlag_; }
  bool IsXrefChild() const { return xrefChild_; }
  CBufferedFile& File() { return file_; }
  DrawingHeaderVars& Header() { return header_; }
  CEntitySink& Sink() { return sink_; }
  // By index in the block table; it may be shorter than that.
  std::vector<BlockDefinition>& StoredBlocks() { return storedBlocks_; }

  // Gives each text style that has no font position yet its font. LoadTables ends with this; a
  // reader calls it itself when it needs shape names earlier.
  void LoadStyleFonts();

  // All tell the sink first when layers have been declared since it last looked. The lists are
  // left empty with the defer flag, and as they are without it.
  void DeliverEntity(EntityRecordPtr record);
  void DeliverBlockEntity(EntityRecordPtr record);
  void DeliverEntities(RecordList& records);
  void DeliverBlockEntities(RecordList& records);

 private:
  friend class CExternalReferences;
  friend class CDxfSections;

  bool OpenFile(const std::string& path);
  bool CheckSignature();
  void AnnounceTables();

  const Release release_;
  CEntitySink& sink_;
  const bool deferFlag_;
  bool xrefChild_ = false;
  bool isDxf_ = false;
  bool tablesLoaded_ = false;
  ReaderError error_ = ReaderError::kNone;
  std::string path_;
  std::string fontSearchPath_;
  CBufferedFile file_;
  DrawingHeaderVars header_;
  DrawingTables tables_;
  int announcedLayers_ = 0;
  std::vector<BlockDefinition> storedBlocks_;
  std::unique_ptr<CShapeFontTable> shapeFonts_;
  std::unique_ptr<CExternalReferences> references_;
};

}  // namespace korvo
