#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "document/drawing.h"
#include "document/redline_file.h"
#include "document/viewer_settings.h"
#include "drawing/result_codes.h"
#include "platform/dc.h"

namespace korvo {

// A download is a temporary file, and whatever is kept beside it goes when it is closed.
enum class DrawingSource { kLocalFile, kDownload };
// Paper shows no inversion, and a printer has no hand to select or build markup with.
enum class Medium { kScreen, kPaper };

// The drawing that a control shows. Reading is tied to painting: Open only makes an empty drawing,
// the first Draw reads the file while it draws, and every later one draws from memory.
class CDrawingDoc {
 public:
  static constexpr int kNoViewport = -1;

  // Both must outlive the document, which closes its drawing when it is destroyed.
  CDrawingDoc(ViewerSettings& settings, CBackColorSource& backColor);
  ~CDrawingDoc();
  CDrawingDoc(const CDrawingDoc&) = delete;
  CDrawingDoc& operator=(const CDrawingDoc&) = delete;

  // The window's area that the drawing is laid out for. Its bottom is where y is turned upwards.
  Rect drawingRect;
  int activeViewport = kNoViewport;

  // Replaces the drawing by an unread one, or by one of that name whose header and tables have
  // been read already, and answers where the markup of the one it closed went.
  ClosingSave Open(std::string name, DrawingSource source = DrawingSource::kLocalFile,
                   std::shared_ptr<CDrawing> opened = nullptr);
  // Lets go of the drawing, after saving its markup if the settings ask for that.
  ClosingSave Close();
  // The drawing's own redline file, and a copy to hand on. False before the drawing is read.
  bool WriteRedlineFile();
  bool WriteRedlineCopy();

  // False when there is no drawing, or none after the attempt to read it.
  bool Draw(CDC& dc, const Rect& rect, Medium medium = Medium::kScreen);
  // Lays the drawing out for a window of this size without drawing, as a Draw there would.
  void LayOut(const Rect& rect);
  // The active viewport alone, filling `rect`.
  ResultCode DrawActiveViewport(CDC& dc, const Rect& rect);
  // Makes the viewport the active one and inverts its frame; a second call takes the frame away.
  void HighlightViewport(int viewportIndex, CDC& dc);

  // Null when none is open.
  CDrawing* Drawing() const { return drawing_.get(); }
  // Keeps the drawing alive while messages are pumped, during which the host may open another.
  std::shared_ptr<CDrawing> ShareDrawing() const { return drawing_; }
  // Whether the file broke off, so that the drawing holds only a part of it.
  bool IsPartlyRead() const { return progress_ == Progress::kPartlyRead; }

  const std::string& FileName() const { return fileName_; }
  Result<std::string> GetDrawingVersion() const;

  SpaceMode DrawingMode() const { return drawingMode_; }
  // Also becomes the drawing's space mode.
  void SetDrawingMode(SpaceMode mode);

  // Black when there is no drawing.
  ColorRef GetBackgroundColor() const;
  void SetBackgroundColor(ColorRef color);

  // Milliseconds that the first Draw took, and the latest of the others.
  std::uint32_t ReadTime() const { return readTime_; }
  std::uint32_t DrawTime() const { return drawTime_; }

 private:
  enum class Progress { kUnread, kPartlyRead, kRead };

  bool ReadAndDraw(CDrawing& drawing, CDC& dc, const Rect& rect);
  void Redraw(CDrawing& drawing, CDC& dc, const Rect& rect);
  // What comes over the drawing: the icons, the markup and the viewports' frames.
  void DrawOverDrawing(CDrawing& drawing, CDC& dc, Medium medium);
  CRedlineFile ReadRedlineFile();
  RedlineContents Contents();

  ViewerSettings& settings_;
  CBackColorSource& backColor_;

  std::shared_ptr<CDrawing> drawing_;
  Progress progress_ = Progress::kUnread;
  bool tablesRead_ = false;  // before the first Draw
  std::string fileName_;
  DrawingSource source_ = DrawingSource::kLocalFile;
  std::optional<CRedlineFile> redlineFile_;  // once the drawing has been read
  SpaceMode drawingMode_ = SpaceMode::kTiled;
  std::uint32_t readTime_ = 0;
  std::uint32_t drawTime_ = 0;
};

}  // namespace korvo
