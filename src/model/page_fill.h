#pragma once
// A page of the edit panel being filled from the record. Setting a control's
// value or row raises its change event exactly as a user's change does, so a
// fill runs the page's handlers; the handlers that store into the record (or
// move its nodes) do nothing while a fill is under way. A fill therefore
// shows the record and never changes it, even where a control cannot show a
// value as it stands: a face of type 7 shows the row "255 - NULL", a face
// without an action code shows flag 0, and neither is stored back.
//
// Fills nest: a selector whose range a fill changes refills its own page from
// inside the fill. The handlers that only choose what a page shows (the
// selectors, the scroll bar) still run.

namespace wv {

class PageFill {
 public:
  PageFill();
  ~PageFill();
  PageFill(const PageFill&) = delete;
  PageFill& operator=(const PageFill&) = delete;

  // Whether some page is being filled right now.
  static bool Underway();
};

}  // namespace wv
