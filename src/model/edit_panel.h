#pragma once
// The edit panel of the main window as the document, the drawing and the
// editing code reach it: one typed member per control they touch, named as
// the control, answering the control's face (controls/control_faces.h).
// Because a control is a member and not a name, renaming it fails to compile
// instead of quietly skipping a step.
//
// The main window implements this over its own controls (FrmMainBridges in
// src/ui); the base class answers the detached stand-ins, which is what the
// code sees while no window is installed. Controls of a control array take
// their index.
//
// A control that code below the window needs is added in two places: a
// member here (default: the detached stand-in of its kind) and its override
// in the window's panel, which returns the window's own control.

#include "controls/control_faces.h"
#include "controls/detached_controls.h"

namespace wv {

class EditPanel {
 public:
  virtual ~EditPanel() = default;

  // --- The panel ---
  // The tab strip; its tabs are numbered 1 (Model Info) to 7.
  virtual TabStripFace& Tab_Edit() { return DetachedTabStrip(); }
  // The page frames, index 1 to 7 as the tabs.
  virtual FrameFace& fra_edit(int /*index*/) { return DetachedFrame(); }
  // The help label below the pages, which also shows a project load's
  // progress.
  virtual LabelFace& lbl_help() { return DetachedLabel(); }

  // --- Page 1, Model Info ---
  // The list of part slots, one row per slot in slot order.
  virtual ComboBoxFace& cbo_1_3dz() { return DetachedComboBox(); }
  // "Only Show This 3DZ?"
  virtual CheckBoxFace& chk_this3dz() { return DetachedCheckBox(); }

  // --- Page 2, Parts ---
  virtual UpDownFace& upd_2_part() { return DetachedUpDown(); }

  // --- Page 3, Elements: the selected face as element and piggyback ---
  virtual UpDownFace& upd_3_elem() { return DetachedUpDown(); }
  virtual UpDownFace& upd_3_pb() { return DetachedUpDown(); }

  // --- Page 4, Nodes ---
  virtual UpDownFace& upd_4_node() { return DetachedUpDown(); }
};

}  // namespace wv
