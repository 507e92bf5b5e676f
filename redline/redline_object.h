#pragma once

#include <initializer_list>

#include "platform/byte_cursor.h"
#include "platform/byte_writer.h"
#include "platform/dc.h"
#include "platform/point3d.h"
#include "redline/redline_prompts.h"
#include "redline/redline_type.h"

namespace korvo {

class CDrawingState;

// A position in fractions of the output rectangle's width and height. Markup therefore keeps its
// place in the control or on the page, whatever the drawing beneath it does.
using CRedlinePoint = Point2D;

// A piece of markup. It is built by mouse input until a button message answers true; once stored it
// can be selected, and is then shown inverted, with grips, and follows the mouse.
class CRedlineObject {
 public:
  CRedlineObject(const CDrawingState& owner, ColorRef color) : owner_(owner), color_(color) {}
  virtual ~CRedlineObject() = default;
  CRedlineObject(const CRedlineObject&) = delete;
  CRedlineObject& operator=(const CRedlineObject&) = delete;

  virtual RedlineType GetType() const = 0;

  void OnMouseMove(Point point, bool buttonHeld, CDC& dc);
  virtual bool OnLButtonDown(Point point, CDC& dc) = 0;
  virtual bool OnLButtonUp(CDC& dc, CRedlinePrompts& prompts);
  virtual bool OnLButtonDblClk(CDC& /*dc*/, CRedlinePrompts& /*prompts*/) { return false; }
  // Ends a move or a reshape where the mouse has taken it.
  void LetGo() { EndDrag(); }
  // Ends the building, however far it got.
  virtual void Finish(CDC& dc) = 0;

  // A hit selects the object and prepares a move or, on a grip, a reshape.
  bool HitTest(Point point, CDC& dc);
  virtual void Deselect(CDC& dc);

  // In the surface's mix mode.
  void Draw(CDC& dc) const { Paint(dc, InkColor()); }
  // In a mode in which drawing twice leaves nothing.
  virtual void DrawXor(CDC& dc) const;
  // In the background colour.
  virtual void Erase(CDC& dc) const { Paint(dc, Background()); }
  // An inverted image takes the new colour; anything else on the screen stays as it is.
  void SetColor(ColorRef color, CDC& dc);

  // As paper shows it: the plain figure, in copy mode, without grips, whether it is selected or
  // not. Selection is for the hand that moves the object, which a printer has not.
  void Print(CDC& dc);
  virtual PaperLayer Layer() const { return PaperLayer::kOverDrawing; }

  virtual bool IsLinkAt(Point /*point*/) const { return false; }
  virtual std::string GetLink() const { return {}; }

  // The object's record in the redline file, behind its type code. Damage fails the cursor.
  virtual void Read(ByteCursor& file) = 0;
  virtual void Write(ByteWriter& file) const = 0;

  Point ToDevice(CRedlinePoint position) const;
  CRedlinePoint FromDevice(Point point) const;

 protected:
  // The figure, and its grips while it is selected.
  virtual void Paint(CDC& dc, ColorRef color) const = 0;
  virtual void PaintOnPaper(CDC& dc) const { Paint(dc, InkColor()); }
  virtual ColorRef InkColor() const;
  virtual MixMode InvertingMode() const { return MixMode::kNot; }
  // In the inverting mode, takes back what Draw did.
  virtual void Undraw(CDC& dc) const { Draw(dc); }

  // While building: the loose end follows the mouse.
  virtual void Stretch(Point point, CDC& dc) = 0;

  virtual bool IsHit(Point point) const = 0;
  // After a hit: takes hold of the grip there, if there is one.
  virtual bool HitGrip(Point point) = 0;
  virtual void DragGrip(Point point, CDC& dc) = 0;
  virtual void Shift(double across, double down) = 0;
  virtual void EndDrag() { gripDrag_ = false; }

  // Carries the inverted picture over a change to the object.
  template <typename Change>
  void Redraw(CDC& dc, Change change) {
    const ScopedMixMode inverting(dc, InvertingMode());
    Undraw(dc);
    change();
    Draw(dc);
  }

  bool IsSelected() const { return selected_; }
  void ClearSelection();
  // Nothing unless the object is selected. A grip is its own inverse.
  void DrawGrips(CDC& dc, std::initializer_list<Point> grips) const;

  ColorRef Color() const { return color_; }
  ColorRef Background() const;

  void ReadColor(ByteCursor& file) { color_ = file.U32(); }
  static CRedlinePoint ReadPoint(ByteCursor& file);
  static void WritePoint(ByteWriter& file, CRedlinePoint position);

 private:
  const CDrawingState& owner_;
  ColorRef color_;
  bool selected_ = false;
  bool gripDrag_ = false;
  CRedlinePoint anchor_;  // where the mouse last was during a move
};

}  // namespace korvo
