#pragma once
// The edit panel of the main window as the document, the drawing and the
// editing code reach it: one typed member per control they touch, named as
// the control, answering the control's face (controls/control_faces.h).
// Because a control is a member and not a name, renaming it fails to compile
// instead of quietly skipping a step.
//
// The controls are listed once, in WV_EDIT_PANEL_CONTROLS; the interface, the
// detached panel and the window's panel (FrmMainBridges in src/ui) are all
// made from that list. A control that code below the window needs is added
// there and nowhere else: the window's panel then fails to compile until the
// window has a control of that name and kind.

#include "controls/control_faces.h"
#include "controls/detached_controls.h"

namespace wv {

// ONE(Face, name) is a single control, MANY(Face, name) a control array whose
// members are addressed by index.
#define WV_EDIT_PANEL_CONTROLS(ONE, MANY)                                    \
  /* The panel: the tab strip (tabs 1 Model Info .. 7), the page frames    \
     (index as the tabs) and the help label, which also shows a project    \
     load's progress. */                                                   \
  ONE(TabStripFace, Tab_Edit)                                              \
  MANY(FrameFace, fra_edit)                                                \
  ONE(LabelFace, lbl_help)                                                 \
  /* Page 1, Model Info: the list of part slots and "Only Show This 3DZ?" */ \
  ONE(ComboBoxFace, cbo_1_3dz)                                             \
  ONE(CheckBoxFace, chk_this3dz)                                           \
  /* Page 2, Parts */                                                      \
  ONE(UpDownFace, upd_2_part)                                              \
  /* Page 3, Elements: the selected face as element and piggyback */       \
  ONE(UpDownFace, upd_3_elem)                                              \
  ONE(UpDownFace, upd_3_pb)                                                \
  /* Page 4, Nodes: the node selector, and the X, Y and Z of the node it  \
     shows, whose change handlers store the value into that node */        \
  ONE(UpDownFace, upd_4_node)                                              \
  ONE(UpDownFace, upd_4_x)                                                 \
  ONE(UpDownFace, upd_4_y)                                                 \
  ONE(UpDownFace, upd_4_z)

class EditPanel {
 public:
  virtual ~EditPanel() = default;

#define WV_PANEL_ONE(Face, name) virtual Face& name() = 0;
#define WV_PANEL_MANY(Face, name) virtual Face& name(int index) = 0;
  WV_EDIT_PANEL_CONTROLS(WV_PANEL_ONE, WV_PANEL_MANY)
#undef WV_PANEL_ONE
#undef WV_PANEL_MANY
};

// The panel while no window is installed: every control is the detached
// stand-in of its kind.
class DetachedEditPanel final : public EditPanel {
 public:
#define WV_PANEL_ONE(Face, name) \
  Face& name() override { return DetachedControl<Face>(); }
#define WV_PANEL_MANY(Face, name) \
  Face& name(int) override { return DetachedControl<Face>(); }
  WV_EDIT_PANEL_CONTROLS(WV_PANEL_ONE, WV_PANEL_MANY)
#undef WV_PANEL_ONE
#undef WV_PANEL_MANY
};

}  // namespace wv
