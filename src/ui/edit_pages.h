#pragma once
// The edit panel on the left of the main window: the tab strip, the seven page
// frames stacked on one spot and every control on them, built in their design
// places (twips converted to pixels). The main window derives from this class,
// binds the controls' events to its handlers and lays the panel out; nothing
// here is bound or filled.
//
// Every control is a public member named as the handlers address it. Rows of
// controls are control arrays with the handlers' indices: fra_edit(1..7) and
// the node grid of the Elements page, txt_3_node(0..11) and its siblings.
// Every widget also carries its name as its Qt object name ("txt_3_x(4)" for
// array members), which is what the tests and tools that look at the window
// from outside see.
//
// The captions that no handler touches are members too (lbl_1_radius ...), as
// are the decorations of the Elements, Centre Mover and 3-View pages.

#include <QWidget>
#include <string>

#include "toolkit/button.h"
#include "toolkit/check_box.h"
#include "toolkit/combo_box.h"
#include "toolkit/control_array.h"
#include "toolkit/frame.h"
#include "toolkit/label.h"
#include "toolkit/picture_box.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/shape.h"
#include "toolkit/tab_strip.h"
#include "toolkit/text_box.h"
#include "toolkit/up_down.h"

namespace wv {

class EditPages {
 public:
  // Rows of the node grid on the Elements page.
  static constexpr int kNodeRows = 12;
  static constexpr int kPageCount = 7;

  EditPages() = default;
  EditPages(const EditPages&) = delete;
  EditPages& operator=(const EditPages&) = delete;
  virtual ~EditPages() = default;

  // Creates Pic_Edit as a child of parent and everything inside it, once.
  // Tab 1 is selected and page 1 is in front; no event is bound.
  void BuildEditPages(QWidget* parent);

  // --- The panel ---
  PictureBox* Pic_Edit = nullptr;
  TabStrip* Tab_Edit = nullptr;
  ControlArray<Frame> fra_edit;  // 1 .. 7, index = tab number
  Button* cmd_showhide = nullptr;
  Label* lbl_help = nullptr;

  // --- Page 1, "F1 - Model Info" ---
  TextBox* txt_1_radius = nullptr;
  TextBox* txt_1_texture = nullptr;
  TextBox* txt_1_numparts = nullptr;
  TextBox* txt_1_numelems = nullptr;
  TextBox* txt_1_numnodes = nullptr;
  ComboBox* cbo_1_3dz = nullptr;
  CheckBox* chk_this3dz = nullptr;
  Label* lbl_1_radius = nullptr;    // "Radius:"
  Label* lbl_1_texture = nullptr;   // "Texture:"
  Label* lbl_1_numparts = nullptr;  // "# Parts:"
  Label* lbl_1_numelems = nullptr;  // "# Elements:"
  Label* lbl_1_numnodes = nullptr;  // "# Nodes:"
  Label* lbl_1_3dz = nullptr;       // "Current 3DZ:"

  // --- Page 2, "F2 - Parts" ---
  TextBox* txt_2_part = nullptr;
  UpDown* upd_2_part = nullptr;
  ComboBox* cbo_2_code = nullptr;
  ComboBox* cbo_2_num = nullptr;
  ComboBox* cbo_2_predef = nullptr;
  TextBox* txt_2_x = nullptr;
  UpDown* upd_2_x = nullptr;
  TextBox* txt_2_y = nullptr;
  UpDown* upd_2_y = nullptr;
  TextBox* txt_2_z = nullptr;
  UpDown* upd_2_z = nullptr;
  Label* lbl_2_part = nullptr;    // "Part #:"
  Label* lbl_2_code = nullptr;    // "Heading/Pitch/Roll:"
  Label* lbl_2_num = nullptr;     // "Num:"
  Label* lbl_2_predef = nullptr;  // "Predef. Insert Code:"
  Label* lbl_2_x = nullptr;       // "X Pos:"
  Label* lbl_2_y = nullptr;       // "Y Pos:"
  Label* lbl_2_z = nullptr;       // "Z Pos:"

  // --- Page 3, "F3 - Elements" ---
  TextBox* txt_3_elem = nullptr;
  UpDown* upd_3_elem = nullptr;
  TextBox* txt_3_pb = nullptr;
  UpDown* upd_3_pb = nullptr;
  ComboBox* cbo_3_type = nullptr;
  ComboBox* cbo_3_action = nullptr;
  TextBox* txt_3_flag = nullptr;
  UpDown* upd_3_flag = nullptr;
  CheckBox* chk_3_lock = nullptr;
  CheckBox* chk_3_all = nullptr;
  Label* lbl_xmap = nullptr;
  // The relative movers of the grid's columns (horizontal arrows, no buddy).
  UpDown* upd_3_x = nullptr;
  UpDown* upd_3_y = nullptr;
  UpDown* upd_3_z = nullptr;
  UpDown* upd_3_xmap = nullptr;
  UpDown* upd_3_ymap = nullptr;
  // The node grid, rows 0 .. 11.
  ControlArray<CheckBox> chk_3_select;
  ControlArray<TextBox> txt_3_node;
  ControlArray<UpDown> upd_3_node;
  ControlArray<TextBox> txt_3_x;
  ControlArray<TextBox> txt_3_y;
  ControlArray<TextBox> txt_3_z;
  ControlArray<TextBox> txt_3_xmap;
  ControlArray<TextBox> txt_3_ymap;
  ScrollBar* vsc_3_nodeoffset = nullptr;
  Label* lbl_offset = nullptr;  // 8 pixels wide as designed: one digit shows whole
  Button* cmd_3_moveup = nullptr;
  Button* cmd_3_movedown = nullptr;
  Button* cmd_3_add = nullptr;
  Button* cmd_3_delete = nullptr;
  // These four and cmd_7_minimums show their fixed captions on two lines
  // through a wrapping label; SetCaption would not reach that label.
  Button* cmd_3_newelem = nullptr;
  Button* cmd_3_newpb = nullptr;
  Button* cmd_3_delelem = nullptr;
  Button* cmd_3_delpb = nullptr;
  Label* lbl_att1 = nullptr;
  TextBox* txt_3_att1 = nullptr;
  UpDown* upd_3_att1 = nullptr;
  Label* lbl_att2 = nullptr;
  TextBox* txt_3_att2 = nullptr;
  UpDown* upd_3_att2 = nullptr;
  TextBox* txt_3_nrm_x = nullptr;
  UpDown* upd_3_nrm_x = nullptr;
  TextBox* txt_3_nrm_y = nullptr;
  UpDown* upd_3_nrm_y = nullptr;
  TextBox* txt_3_nrm_z = nullptr;
  UpDown* upd_3_nrm_z = nullptr;
  TextBox* txt_3_nrm_d = nullptr;
  UpDown* upd_3_nrm_d = nullptr;
  TextBox* txt_3_nrm_b = nullptr;
  UpDown* upd_3_nrm_b = nullptr;
  Button* cmd_3_nrm_recalc = nullptr;
  Label* lbl_3_elem = nullptr;      // "Element #:"
  Label* lbl_3_pb = nullptr;        // "Piggyback #:"
  Label* lbl_3_type = nullptr;      // "Type:"
  Label* lbl_3_action = nullptr;    // "Code:"
  Label* lbl_3_flag = nullptr;      // "Flag:"
  Label* lbl_3_select = nullptr;    // "Select"
  Label* lbl_3_lock = nullptr;      // "LOCK"
  Label* lbl_3_all = nullptr;       // "All"
  Label* lbl_3_node = nullptr;      // "Node"
  Label* lbl_3_x = nullptr;         // "X"
  Label* lbl_3_length = nullptr;    // "Length"
  Label* lbl_3_y = nullptr;         // "Y"
  Label* lbl_3_span = nullptr;      // "Span"
  Label* lbl_3_z = nullptr;         // "Z"
  Label* lbl_3_height = nullptr;    // "Height"
  Label* lbl_ymap = nullptr;        // "Y Map"
  Label* lbl_3_nodeops = nullptr;   // "Node Operations:"
  Label* lbl_3_elemops = nullptr;   // "Element Operations:"
  Label* lbl_3_normals = nullptr;   // "NORMALS"
  Label* lbl_3_nrm_x = nullptr;     // "X:"
  Label* lbl_3_nrm_y = nullptr;     // "Y:"
  Label* lbl_3_nrm_z = nullptr;     // "Z:"
  Label* lbl_3_nrm_d = nullptr;     // "D:"
  Label* lbl_3_nrm_b = nullptr;     // "F:"
  ControlArray<LineShape> lin_3;    // 0 .. 6, the section lines from the top down
  LineShape* lin_3_columns = nullptr;  // between the coordinate and map captions
  Shape* shp_3_xyz = nullptr;       // orange, behind the X, Y and Z columns
  Shape* shp_3_map = nullptr;       // green, behind the two map columns

  // --- Page 4, "F4 - Nodes" ---
  TextBox* txt_4_node = nullptr;
  UpDown* upd_4_node = nullptr;
  TextBox* txt_4_x = nullptr;
  UpDown* upd_4_x = nullptr;
  TextBox* txt_4_y = nullptr;
  UpDown* upd_4_y = nullptr;
  TextBox* txt_4_z = nullptr;
  UpDown* upd_4_z = nullptr;
  TextBox* txt_4_b = nullptr;
  UpDown* upd_4_b = nullptr;
  Button* cmd_4_add = nullptr;
  Button* cmd_4_zero = nullptr;
  Button* cmd_3_unused = nullptr;  // on page 4 despite its name
  Label* lbl_4_node = nullptr;  // "Node #:"
  Label* lbl_4_x = nullptr;     // "X:"
  Label* lbl_4_y = nullptr;     // "Y:"
  Label* lbl_4_z = nullptr;     // "Z:"
  Label* lbl_4_b = nullptr;     // "Parent Body:"

  // --- Page 5, "F5 - Centre Mover" ---
  TextBox* txt_5_x = nullptr;
  UpDown* upd_5_x = nullptr;
  TextBox* txt_5_y = nullptr;
  UpDown* upd_5_y = nullptr;
  TextBox* txt_5_z = nullptr;
  UpDown* upd_5_z = nullptr;
  Button* cmd_5_apply = nullptr;
  Button* cmd_5_undo = nullptr;
  TextBox* txt_5_scale = nullptr;
  Button* cmd_5_scale = nullptr;
  TextBox* txt_5_span = nullptr;
  TextBox* txt_5_realspan = nullptr;
  TextBox* txt_5_length = nullptr;
  TextBox* txt_5_reallength = nullptr;
  Label* lbl_5_centre = nullptr;  // "Change Centre Position"
  Label* lbl_5_x = nullptr;       // "X (Length):"
  Label* lbl_5_y = nullptr;       // "Y (Span):"
  Label* lbl_5_z = nullptr;       // "Z (Height):"
  Label* lbl_5_scale = nullptr;   // "Scale (%)"
  Label* lbl_5_span = nullptr;    // "Wingspan:"
  Label* lbl_5_length = nullptr;  // "Length:"
  LineShape* lin_5 = nullptr;     // between the centre move and the scale

  // --- Page 6, "F6 - Notepad" ---
  TextBox* txt_notepad = nullptr;
  Label* lbl_6_notepad = nullptr;  // "NOTEPAD"

  // --- Page 7, "F7 - 3-View Data" ---
  TextBox* txt_7_span = nullptr;
  TextBox* txt_7_span_m = nullptr;
  TextBox* txt_7_span_i = nullptr;
  TextBox* txt_7_length = nullptr;
  TextBox* txt_7_length_m = nullptr;
  TextBox* txt_7_length_i = nullptr;
  TextBox* txt_7_height = nullptr;
  TextBox* txt_7_height_m = nullptr;
  TextBox* txt_7_height_i = nullptr;
  Button* cmd_7_frommodel = nullptr;
  TextBox* txt_7_minx = nullptr;
  TextBox* txt_7_miny = nullptr;
  TextBox* txt_7_maxz = nullptr;
  Button* cmd_7_minimums = nullptr;
  ComboBox* cbo_7_view = nullptr;
  TextBox* txt_7_viewname = nullptr;
  Button* cmd_7_select = nullptr;
  Button* cmd_7_createproject = nullptr;
  Label* lbl_7_title = nullptr;   // "3-View Data"
  Label* lbl_7_span = nullptr;    // "Wingspan:"
  Label* lbl_7_length = nullptr;  // "Length:"
  Label* lbl_7_height = nullptr;  // "Height:"
  Label* lbl_7_note = nullptr;    // "(Note: Height Include Gear)"
  Label* lbl_7_minx = nullptr;    // "Min. X:"
  Label* lbl_7_miny = nullptr;    // "Min. Y:"
  Label* lbl_7_maxz = nullptr;    // "Max Z:"
  ControlArray<LineShape> lin_7;  // 0 .. 1, the section lines from the top down

 private:
  void BuildPanel(QWidget* parent);
  void BuildPage1(Frame* page);
  void BuildPage2(Frame* page);
  void BuildPage3(Frame* page);
  void BuildPage3NodeGrid(Frame* page);
  void BuildPage4(Frame* page);
  void BuildPage5(Frame* page);
  void BuildPage6(Frame* page);
  void BuildPage7(Frame* page);
};

}  // namespace wv
