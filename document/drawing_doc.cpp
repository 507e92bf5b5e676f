/*
 * Ties the entities, the markup kept beside the file and the control's settings together over the
 * life of an open drawing. progress_ steers Draw into ReadAndDraw, which takes the tables, the
 * redline file, the entities and the redline layers in that order, or into Redraw; DrawOverDrawing
 * then finishes the picture. redlineFile_ is filled at the end of a read and emptied by Close
 * together with drawing_. The host's code can replace drawing_ in the middle of a read, so the
 * drawing being painted is passed down as a parameter.
 */
#include "document/drawing_doc.h"

#include <new>
#include <utility>

#include "drawing/entity/entity.h"
#include "drawing/views/viewport_frames.h"
#include "platform/counting_dc.h"
#include "platform/system.h"

namespace korvo {
namespace {

// Lets the control's line-type scale stand in for the drawing's for the length of a scope.
class ScopedLtscale {
 public:
  ScopedLtscale(CDrawingState& state, ViewerSettings& settings)
      : state_(state), own_(state.ltscale) {
    if (!settings.enableLtscale) return;
    // The settings are held by reference, so the 1 that replaces a zero scale stays there after
    // the scope ends.
    if (settings.ltscale == 0.0) settings.ltscale = 1.0;
    state_.ltscale = settings.ltscale;
  }
  ~ScopedLtscale() { state_.ltscale = own_; }
  ScopedLtscale(const ScopedLtscale&) = delete;
  ScopedLtscale& operator=(const ScopedLtscale&) = delete;

 private:
  CDrawingState& state_;
  double own_;
};

void DrawCurrentSpace(CDrawing& drawing) {
  CDrawingState& state = drawing.State();
  for (int index = 0; CViewport* viewport = state.ModelViewport(index); ++index) {
    drawing.DrawAll(*viewport);
  }
  if (state.spaceMode == SpaceMode::kFloating || state.spaceMode == SpaceMode::kPaper) {
    drawing.DrawPaperSpace();
  }
}

// A drawing whose every entity lies on the paper would open on an empty model.
bool HasOnlyPaperSpace(const CDrawing& drawing) {
  bool onPaper = false;
  for (const auto& entity : drawing.Entities()) {
    if (!entity->Record().paperSpace) return false;
    onPaper = true;
  }
  // False for a drawing without entities, which therefore stays in model space.
  return onPaper;
}

}  // namespace

CDrawingDoc::CDrawingDoc(ViewerSettings& settings, CBackColorSource& backColor)
    : settings_(settings), backColor_(backColor) {}

CDrawingDoc::~CDrawingDoc() {
  Close();
}

ClosingSave CDrawingDoc::Open(std::string name, DrawingSource source,
                              std::shared_ptr<CDrawing> opened) {
  // Has to come before the new source is stored, because Close decides by source_ whether the old
  // markup is removed or saved.
  ClosingSave closed = Close();
  tablesRead_ = opened != nullptr;
  drawing_ = opened ? std::move(opened) : std::make_shared<CDrawing>();
  SetBackgroundColor(backColor_.TranslateColor(backColor_.GetBackColor()));
  drawingMode_ = SpaceMode::kTiled;
  source_ = source;
  fileName_ = std::move(name);
  return closed;
}

ClosingSave CDrawingDoc::Close() {
  ClosingSave save;
  if (redlineFile_ && source_ == DrawingSource::kDownload) {
    redlineFile_->Remove();
  } else if (redlineFile_ && settings_.saveRedlineOnExit) {
    // Contents refers to the drawing, so the markup is written before drawing_ is reset.
    save = redlineFile_->WriteOnClosing(Contents());
  }
  redlineFile_.reset();
  drawing_.reset();
  progress_ = Progress::kUnread;
  return save;
}

bool CDrawingDoc::Draw(CDC& dc, const Rect& rect, Medium medium) {
  // Restoring a property from the redline file runs the host's code, which may close the drawing.
  const std::shared_ptr<CDrawing> drawing = drawing_;
  if (!drawing) return false;
  // On paper the markup beneath the drawing comes first, so there the file is read unseen.
  CCountingDC unseen;
  CDC& reading = medium == Medium::kPaper ? unseen : dc;
  // Noted before the read, which changes progress_. On the screen the first pass has then drawn
  // the entities already, and the Redraw below is skipped.
  const bool drawnWhileRead = progress_ == Progress::kUnread;
  if (drawnWhileRead && !ReadAndDraw(*drawing, reading, rect)) {
    Close();
    return false;
  }
  if (medium == Medium::kPaper) {
    // The markup beneath the drawing is printed before Redraw sets the rectangle, so it is set
    // here as well.
    drawing->State().SetScreenRect(rect);
    drawing->Redlines().PrintAll(dc, PaperLayer::kBeneathDrawing);
  }
  if (!drawnWhileRead || medium == Medium::kPaper) Redraw(*drawing, dc, rect);
  DrawOverDrawing(*drawing, dc, medium);
  return true;
}

void CDrawingDoc::LayOut(const Rect& rect) {
  drawingRect = rect;
  if (drawing_) drawing_->State().SetScreenRect(rect);
}

void CDrawingDoc::DrawOverDrawing(CDrawing& drawing, CDC& dc, Medium medium) {
  CDrawingState& state = drawing.State();
  const ScopedDC attached(state, dc);
  if (settings_.drawUcsIcon) DrawUcsIcons(state);
  if (medium == Medium::kPaper) {
    drawing.Redlines().PrintAll(dc, PaperLayer::kOverDrawing);
  } else {
    drawing.Redlines().DrawAll(dc);
  }
  if (settings_.drawVPortRect) DrawViewportBorders(state);
}

bool CDrawingDoc::ReadAndDraw(CDrawing& drawing, CDC& dc, const Rect& rect) try {
  const std::uint32_t start = TickCount();
  // Tables that were read before Open are used once; such a drawing only needs laying out for this
  // rectangle.
  if (!std::exchange(tablesRead_, false)) {
    if (drawing.ReadHeaderAndTables(fileName_, rect) != kSuccess) return false;
  } else {
    drawing.State().SetScreenRect(rect);
  }
  SetDrawingMode(SpaceMode::kTiled);
  SetBackgroundColor(backColor_.TranslateColor(backColor_.GetBackColor()));
  // Switched off before the redline file is read, which is handed these settings through Contents
  // and can change them.
  settings_.enableLtscale = false;
  CRedlineFile redlineFile = ReadRedlineFile();
  // True even though nothing was read: on false, Draw would call Close and take away the drawing
  // that the host has just opened.
  if (drawing_.get() != &drawing) return true;  // the host has moved on to another

  dc.FillRect(rect, drawing.State().background);
  // Starts after the header has been read, so that the scale put back at the end is the drawing's
  // own.
  const ScopedLtscale ltscale(drawing.State(), settings_);
  progress_ = drawing.ReadEntities(dc) == kSuccess ? Progress::kRead : Progress::kPartlyRead;
  activeViewport = 0;
  // Hosts number the tiles of a drawing that has anything in model space, so it stays there.
  const bool toPaper = HasOnlyPaperSpace(drawing);
  if (toPaper) {
    SetDrawingMode(SpaceMode::kPaper);
    activeViewport = kNoViewport;
  }
  // ReadLayers stands first so that it also runs for a drawing that goes to paper. Either case
  // makes what was drawn during the read out of date, so the area is cleared and drawn again.
  if (redlineFile.ReadLayers(drawing.State()) || toPaper) {
    dc.FillRect(rect, drawing.State().background);
    Redraw(drawing, dc, rect);
  }
  redlineFile_ = std::move(redlineFile);
  // Unsigned subtraction stays right when the counter wraps: from 0xFFFFFFF0 to 0x10 is 32
  // milliseconds.
  readTime_ = TickCount() - start;
  return true;
} catch (const std::bad_alloc&) {
  return false;
}

// The locals of a function try block are destroyed before its handler runs, so the line-type scale
// is back in place when the message appears.
void CDrawingDoc::Redraw(CDrawing& drawing, CDC& dc, const Rect& rect) try {
  CDrawingState& state = drawing.State();
  state.SetScreenRect(rect);
  const std::uint32_t start = TickCount();
  const ScopedDC attached(state, dc);
  const ScopedLtscale ltscale(state, settings_);
  DrawCurrentSpace(drawing);
  drawTime_ = TickCount() - start;
} catch (const std::bad_alloc&) {
  ShowMessage("Memory exception! Pl. Contact BRIX Inc.!!!", "Fatal Error", MessageOwner::kNone);
}

CRedlineFile CDrawingDoc::ReadRedlineFile() {
  // A download has a new name each time; a file that goes with that name is another drawing's.
  if (source_ == DrawingSource::kDownload) return {fileName_, settings_.drawingName};
  CRedlineFile file(fileName_, fileName_);
  if (settings_.openWithRedline) {
    file.Read(Contents());
  } else {
    file.PassOver(drawing_->State());
  }
  return file;
}

bool CDrawingDoc::WriteRedlineFile() try {
  // The test of redlineFile_ comes first because Contents needs a drawing, and before the read is
  // complete there is no redline file.
  return redlineFile_ && redlineFile_->Write(Contents());
} catch (const std::bad_alloc&) {
  return false;
}

bool CDrawingDoc::WriteRedlineCopy() {
  return redlineFile_ && redlineFile_->WriteCopy(Contents());
}

// Needs an open drawing, as it dereferences drawing_ without a test.
RedlineContents CDrawingDoc::Contents() {
  return {settings_, backColor_, drawing_->State(), drawing_->Redlines()};
}

ResultCode CDrawingDoc::DrawActiveViewport(CDC& dc, const Rect& rect) {
  if (!drawing_) return kErrorGeneral;
  const ScopedLtscale ltscale(drawing_->State(), settings_);
  return drawing_->RenderViewportToDC(dc, activeViewport, rect);
}

void CDrawingDoc::HighlightViewport(int viewportIndex, CDC& dc) {
  if (!drawing_) return;
  activeViewport = viewportIndex;
  const ScopedMixMode inverting(dc, MixMode::kNot);
  DrawViewportBorder(drawing_->State(), viewportIndex, dc);
}

Result<std::string> CDrawingDoc::GetDrawingVersion() const {
  if (!drawing_) return {kErrorGeneral};
  return {kSuccess, drawing_->State().version};
}

// With no drawing open the mode is kept here alone, until the next Open sets it back to tiled.
void CDrawingDoc::SetDrawingMode(SpaceMode mode) {
  drawingMode_ = mode;
  if (drawing_) drawing_->State().spaceMode = mode;
}

ColorRef CDrawingDoc::GetBackgroundColor() const {
  return drawing_ ? drawing_->State().background : kBlack;
}

void CDrawingDoc::SetBackgroundColor(ColorRef color) {
  if (drawing_) drawing_->State().background = color;
}

}  // namespace korvo
