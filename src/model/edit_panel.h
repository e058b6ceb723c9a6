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
  /* Page 1, Model Info: the header's radius and texture name, the counts, \
     the list of part slots and "Only Show This 3DZ?" */                   \
  ONE(TextBoxFace, txt_1_radius)                                           \
  ONE(TextBoxFace, txt_1_texture)                                          \
  ONE(TextBoxFace, txt_1_numparts)                                         \
  ONE(TextBoxFace, txt_1_numelems)                                         \
  ONE(TextBoxFace, txt_1_numnodes)                                         \
  ONE(ComboBoxFace, cbo_1_3dz)                                             \
  ONE(CheckBoxFace, chk_this3dz)                                           \
  /* Page 2, Parts: the part selector, the part's pivot (up-downs with     \
     their boxes), its code and number and the predefined pairs */         \
  ONE(UpDownFace, upd_2_part)                                              \
  ONE(UpDownFace, upd_2_x)                                                 \
  ONE(TextBoxFace, txt_2_x)                                                \
  ONE(UpDownFace, upd_2_y)                                                 \
  ONE(TextBoxFace, txt_2_y)                                                \
  ONE(UpDownFace, upd_2_z)                                                 \
  ONE(TextBoxFace, txt_2_z)                                                \
  ONE(ComboBoxFace, cbo_2_code)                                            \
  ONE(ComboBoxFace, cbo_2_num)                                             \
  ONE(ComboBoxFace, cbo_2_predef)                                          \
  /* Page 3, Elements: the selected face as element and piggyback, its     \
     type, action code and flag */                                         \
  ONE(UpDownFace, upd_3_elem)                                              \
  ONE(UpDownFace, upd_3_pb)                                                \
  ONE(ComboBoxFace, cbo_3_type)                                            \
  ONE(ComboBoxFace, cbo_3_action)                                          \
  ONE(UpDownFace, upd_3_flag)                                              \
  ONE(TextBoxFace, txt_3_flag)                                             \
  /* the node grid: rows 0 .. 11, its lock, the map column's caption and   \
     the scroll bar whose value is the corner shown in row 0 */            \
  ONE(CheckBoxFace, chk_3_lock)                                            \
  ONE(LabelFace, lbl_xmap)                                                 \
  MANY(CheckBoxFace, chk_3_select)                                         \
  MANY(TextBoxFace, txt_3_node)                                            \
  MANY(UpDownFace, upd_3_node)                                             \
  MANY(TextBoxFace, txt_3_x)                                               \
  MANY(TextBoxFace, txt_3_y)                                               \
  MANY(TextBoxFace, txt_3_z)                                               \
  MANY(TextBoxFace, txt_3_xmap)                                            \
  MANY(TextBoxFace, txt_3_ymap)                                            \
  ONE(ScrollBarFace, vsc_3_nodeoffset)                                     \
  /* the corner-list buttons and "Delete This Piggyback" */                \
  ONE(ButtonFace, cmd_3_moveup)                                            \
  ONE(ButtonFace, cmd_3_movedown)                                          \
  ONE(ButtonFace, cmd_3_add)                                               \
  ONE(ButtonFace, cmd_3_delete)                                            \
  ONE(ButtonFace, cmd_3_delpb)                                             \
  /* the attributes, with the first one's caption */                       \
  ONE(LabelFace, lbl_att1)                                                 \
  ONE(UpDownFace, upd_3_att1)                                              \
  ONE(TextBoxFace, txt_3_att1)                                             \
  ONE(UpDownFace, upd_3_att2)                                              \
  ONE(TextBoxFace, txt_3_att2)                                             \
  /* the element's splitting plane */                                      \
  ONE(UpDownFace, upd_3_nrm_x)                                             \
  ONE(TextBoxFace, txt_3_nrm_x)                                            \
  ONE(UpDownFace, upd_3_nrm_y)                                             \
  ONE(TextBoxFace, txt_3_nrm_y)                                            \
  ONE(UpDownFace, upd_3_nrm_z)                                             \
  ONE(TextBoxFace, txt_3_nrm_z)                                            \
  ONE(UpDownFace, upd_3_nrm_d)                                             \
  ONE(TextBoxFace, txt_3_nrm_d)                                            \
  ONE(UpDownFace, upd_3_nrm_b)                                             \
  ONE(TextBoxFace, txt_3_nrm_b)                                            \
  /* Page 4, Nodes: the node selector, and the X, Y, Z and part number of  \
     the node it shows, whose change handlers store the value into that    \
     node */                                                               \
  ONE(UpDownFace, upd_4_node)                                              \
  ONE(UpDownFace, upd_4_x)                                                 \
  ONE(TextBoxFace, txt_4_x)                                                \
  ONE(UpDownFace, upd_4_y)                                                 \
  ONE(TextBoxFace, txt_4_y)                                                \
  ONE(UpDownFace, upd_4_z)                                                 \
  ONE(TextBoxFace, txt_4_z)                                                \
  ONE(UpDownFace, upd_4_b)                                                 \
  ONE(TextBoxFace, txt_4_b)                                                \
  /* Page 6, Notepad */                                                    \
  ONE(TextBoxFace, txt_notepad)                                            \
  /* Page 7, 3-View Data: the project's dimensions, the corner of its      \
     reference images and the list of views */                             \
  ONE(TextBoxFace, txt_7_span)                                             \
  ONE(TextBoxFace, txt_7_length)                                           \
  ONE(TextBoxFace, txt_7_height)                                           \
  ONE(TextBoxFace, txt_7_minx)                                             \
  ONE(TextBoxFace, txt_7_miny)                                             \
  ONE(TextBoxFace, txt_7_maxz)                                             \
  ONE(ComboBoxFace, cbo_7_view)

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
// stand-in of its kind. Test windows derive from it and override the controls
// they look at.
class DetachedEditPanel : public EditPanel {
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
