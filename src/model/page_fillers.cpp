#include "model/page_fillers.h"

#include <algorithm>
#include <string>

#include "base/face_id.h"
#include "base/failure.h"
#include "base/message_box.h"
#include "base/text.h"
#include "model/main_window_hooks.h"
#include "model/mod_3dz_io.h"

namespace wv {

namespace {

void ShowNumber(TextBoxFace& box, long long v) { box.SetText(TextOf(v)); }

// An up-down shows its value in its buddy only when the value changes; a
// refill also puts the value back into a buddy the user had typed into
// without pressing Enter, so that the page shows the record. A value outside
// the up-down's range is refused (the fill step fails).
void ShowInUpDown(UpDownFace& updown, TextBoxFace& buddy, int32_t v) {
  updown.SetValue(v);
  const std::string text = TextOf(v);
  if (buddy.Text() != text) buddy.SetText(text);
}

// The same for a value the up-down's range cannot hold: the box shows the
// stored value, the arrows stand at the nearest end of their range.
void ShowInUpDownAsStored(UpDownFace& updown, TextBoxFace& buddy, int32_t v) {
  const int32_t lo = std::min(updown.Min(), updown.Max());
  const int32_t hi = std::max(updown.Min(), updown.Max());
  updown.SetValue(std::clamp(v, lo, hi));
  const std::string text = TextOf(v);
  if (buddy.Text() != text) buddy.SetText(text);
}

// frm_main.wait around one value given to a node-row up-down, so that its
// change handler stores nothing. The flag goes down again even when the
// up-down refuses the value: left up, the rows would never store again.
class WaitWhileSetting {
 public:
  WaitWhileSetting() { MainWindow().set_wait(true); }
  ~WaitWhileSetting() { MainWindow().set_wait(false); }
  WaitWhileSetting(const WaitWhileSetting&) = delete;
  WaitWhileSetting& operator=(const WaitWhileSetting&) = delete;
};

void SetRowNode(UpDownFace& updown, TextBoxFace& buddy, int32_t node) {
  {
    WaitWhileSetting wait;
    updown.SetValue(node);
  }
  const std::string text = TextOf(node);
  if (buddy.Text() != text) buddy.SetText(text);
}

// The face an ID names among the record's faces; anything else fails.
const Face3DZ& ExistingFace(const Model3DZ& record, FaceRef ref) {
  if (ref.element < 0 || ref.element >= record.Header.NumElements) throw Failure("No such element");
  const Element3DZ& element = record.Elements(ref.element);
  if (ref.face < 0 || ref.face >= element.FaceCount) throw Failure("No such face");
  return element.Faces(ref.face);
}

// The predefined pair a part's code and number make (the rows of cbo_2_predef);
// "2-4" has two rows, of which the code-and-number pair shows the second.
// No row stands for code 1 with number 0, which shows "-- NONE --" rather
// than the row above "1-1" ("2-7 No.4 Eng. in 4-Engs", a pair it is not).
int PredefinedRow(const Part3DZ& part) {
  if (part.Code == 2) return part.Num <= 3 ? part.Num + 1 : part.Num + 2;
  if (part.Code == 1) return part.Num == 0 ? 0 : part.Num + 9;
  return 0;
}

// Counts the Elements page's fills, so that a fill can tell when one of its
// own settings made a selector refill the page with another face.
int g_elementFills = 0;

}  // namespace

// ---------------------------------------------------------------------------
// Tab 1

void Write_Model_Info(const Model3DZ& record) {
  EditPanel& panel = MainWindow().Panel();
  const Header3DZ& h = record.Header;
  RunStep([&] { ShowNumber(panel.txt_1_radius(), h.Radius); });
  RunStep([&] { panel.txt_1_texture().SetText(std::string(h.TextureName.begin(), h.TextureName.end())); });
  RunStep([&] { ShowNumber(panel.txt_1_numparts(), h.NumParts); });
  RunStep([&] { ShowNumber(panel.txt_1_numelems(), h.NumElements); });
  RunStep([&] { ShowNumber(panel.txt_1_numnodes(), h.NumNodes); });
  RunStep([&] {
    UpDownFace& part = panel.upd_2_part();
    // The fixed body alone has no part record to show (a count below 1 has
    // none either).
    if (h.NumParts <= 1) {
      part.SetEnabled(false);
    } else {
      part.SetEnabled(true);
      part.SetMax(h.NumParts - 2);
    }
  });
  RunStep([&] { panel.upd_3_elem().SetMax(h.NumElements - 1); });
  RunStep([&] { panel.upd_4_node().SetMax(h.NumNodes - 1); });
}

// ---------------------------------------------------------------------------
// Tab 2

void Write_Part_Info(const Model3DZ& record) {
  EditPanel& panel = MainWindow().Panel();
  RunStep([&] {
    const int p = panel.upd_2_part().Value();
    if (p < 0 || p > record.Header.NumParts - 2) throw Failure("No such part");
    const Part3DZ& part = record.Parts(p);
    ShowInUpDown(panel.upd_2_x(), panel.txt_2_x(), part.X);
    ShowInUpDown(panel.upd_2_y(), panel.txt_2_y(), part.Y);
    ShowInUpDown(panel.upd_2_z(), panel.txt_2_z(), part.Z);
    panel.cbo_2_code().SetListIndex(part.Code);
    panel.cbo_2_num().SetListIndex(part.Num);
    panel.cbo_2_predef().SetListIndex(PredefinedRow(part));
  });
}

// ---------------------------------------------------------------------------
// Tab 4

void Write_Node_Info(const Model3DZ& record, int16_t node) {
  if (node == -1) return;
  EditPanel& panel = MainWindow().Panel();
  if (node < 0 || node >= record.Header.NumNodes || node > record.Nodes.UBound()) return;
  const Node3DZ& n = record.Nodes(node);
  RunStep([&] { ShowInUpDownAsStored(panel.upd_4_x(), panel.txt_4_x(), n.X); });
  RunStep([&] { ShowInUpDownAsStored(panel.upd_4_y(), panel.txt_4_y(), n.Y); });
  RunStep([&] { ShowInUpDownAsStored(panel.upd_4_z(), panel.txt_4_z(), n.Z); });
  RunStep([&] { ShowInUpDownAsStored(panel.upd_4_b(), panel.txt_4_b(), n.B); });
}

// ---------------------------------------------------------------------------
// Tab 3

void WRITE_ELEMENT_3DZ(const Model3DZ& record, int16_t faceID) {
  if (faceID == -1) return;
  // A slot without elements (a file that could not be read) has no face to
  // show; the selectors still move when a load resets them.
  if (record.Header.NumElements <= 0) return;
  MainWindowHooks& window = MainWindow();
  EditPanel& panel = window.Panel();
  const int fill = ++g_elementFills;
  const FaceRef ref = DecodeFaceID(faceID);

  const bool done = RunStep([&] {
    const Face3DZ& face = ExistingFace(record, ref);
    window.Draw_Texture_Map(record);

    // The scroll bar: its value is the corner shown in row 0.
    ScrollBarFace& bar = panel.vsc_3_nodeoffset();
    if (face.NodeCount < kNodeGridRows) {
      bar.SetValue(0);
      bar.SetMax(1);
      bar.SetEnabled(false);
    } else {
      // The scroll bar's own refill runs with wait set and keeps its value.
      if (!window.wait()) bar.SetValue(0);
      bar.SetMax(face.NodeCount - kNodeGridRows);
      bar.SetEnabled(true);
    }

    // Every row disabled and empty.
    for (int r = 0; r < kNodeGridRows; ++r) {
      panel.chk_3_select(r).SetEnabled(false);
      TextBoxFace& nodeBox = panel.txt_3_node(r);
      nodeBox.SetEnabled(false);
      nodeBox.SetText("");
      UpDownFace& nodeUpDown = panel.upd_3_node(r);
      nodeUpDown.SetEnabled(false);
      {
        WaitWhileSetting wait;
        nodeUpDown.SetValue(0);
      }
      nodeUpDown.SetMax(record.Header.NumNodes - 1);
      // Moving the up-down to 0 showed "0" in its box; an unused row stays
      // empty.
      if (!nodeBox.Text().empty()) nodeBox.SetText("");
      for (TextBoxFace* box : {&panel.txt_3_x(r), &panel.txt_3_y(r), &panel.txt_3_z(r), &panel.txt_3_xmap(r),
                               &panel.txt_3_ymap(r)}) {
        box->SetEnabled(false);
        box->SetText("");
      }
    }

    // Piggybacks of the element. A maximum below the selector's value moves
    // it, and its handler refills the page with the face it then names: that
    // fill has shown the selection, this one stops.
    const Element3DZ& element = record.Elements(ref.element);
    panel.upd_3_pb().SetMax(element.FaceCount - 1);
    if (g_elementFills != fill) return;
    ButtonFace& deletePiggyback = panel.cmd_3_delpb();
    deletePiggyback.SetEnabled(true);
    if (element.FaceCount - 1 == 0) deletePiggyback.SetEnabled(false);

    // Action code and flag; a face without an action code shows flag 0.
    if (face.Action != 0) {
      panel.cbo_3_action().SetListIndex(face.Action - kActionRowOffset);
      ShowInUpDown(panel.upd_3_flag(), panel.txt_3_flag(), face.Flag);
    } else {
      panel.cbo_3_action().SetListIndex(0);
      ShowInUpDown(panel.upd_3_flag(), panel.txt_3_flag(), 0);
    }

    ButtonFace* cornerButtons[] = {&panel.cmd_3_add(), &panel.cmd_3_delete(), &panel.cmd_3_moveup(),
                                   &panel.cmd_3_movedown()};
    for (ButtonFace* b : cornerButtons) b->SetEnabled(true);

    // The rows by the face's type. A row's node number can be edited unless
    // the lock box is checked; its map columns only where the type has them.
    const bool locked = panel.chk_3_lock().Value() != 0;
    auto enableRow = [&](int r, bool xmap, bool ymap) {
      panel.chk_3_select(r).SetEnabled(true);
      if (!locked) {
        panel.txt_3_node(r).SetEnabled(true);
        panel.upd_3_node(r).SetEnabled(true);
      }
      panel.txt_3_x(r).SetEnabled(true);
      panel.txt_3_y(r).SetEnabled(true);
      panel.txt_3_z(r).SetEnabled(true);
      if (xmap) panel.txt_3_xmap(r).SetEnabled(true);
      if (ymap) panel.txt_3_ymap(r).SetEnabled(true);
    };
    auto fillRow = [&](int r, int p, bool xmap, bool ymap) {
      SetRowNode(panel.upd_3_node(r), panel.txt_3_node(r), face.NodeIdx(p));
      const Node3DZ node = Get_Node(record, faceID, static_cast<int16_t>(p));
      ShowNumber(panel.txt_3_x(r), node.X);
      ShowNumber(panel.txt_3_y(r), node.Y);
      ShowNumber(panel.txt_3_z(r), node.Z);
      if (xmap) ShowNumber(panel.txt_3_xmap(r), face.XMap(p));
      if (ymap) ShowNumber(panel.txt_3_ymap(r), face.YMap(p));
    };
    // Polygons show their corners from the scroll offset on.
    auto polygonRows = [&](bool xmap, bool ymap) {
      const int rows = std::min<int>(face.NodeCount, kNodeGridRows);
      for (int r = 0; r < rows; ++r) {
        enableRow(r, xmap, ymap);
        fillRow(r, bar.Value() + r, xmap, ymap);
      }
    };
    auto showAtt1 = [&] { ShowInUpDown(panel.upd_3_att1(), panel.txt_3_att1(), face.Att1); };
    LabelFace& att1Caption = panel.lbl_att1();
    ComboBoxFace& typeList = panel.cbo_3_type();

    switch (face.Type) {
      case kTypeLine:
        for (int r = 0; r < 2; ++r) {
          enableRow(r, false, false);
          fillRow(r, r, false, false);
        }
        showAtt1();
        att1Caption.SetCaption("Colour:");
        panel.txt_3_att2().SetText("");
        panel.lbl_xmap().SetCaption("X Map");
        typeList.SetListIndex(face.Type - 1);
        for (ButtonFace* b : cornerButtons) b->SetEnabled(false);
        break;
      case kTypeHardpoint:
        enableRow(0, false, false);
        typeList.SetListIndex(face.Type - 1);
        fillRow(0, 0, false, false);
        showAtt1();
        att1Caption.SetCaption("Code:");
        panel.txt_3_att2().SetText("");
        panel.lbl_xmap().SetCaption("X Map");
        for (ButtonFace* b : cornerButtons) b->SetEnabled(false);
        break;
      case kTypeColouredPoly:
        polygonRows(false, false);
        showAtt1();
        att1Caption.SetCaption("Colour:");
        panel.txt_3_att2().SetText("");
        panel.lbl_xmap().SetCaption("X Map");
        typeList.SetListIndex(face.Type - 1);
        break;
      case kTypeGouraudPoly:
        // The X map column holds the corners' colours.
        polygonRows(true, false);
        typeList.SetListIndex(face.Type - 1);
        att1Caption.SetCaption("Attrib 1:");
        panel.txt_3_att1().SetText("");
        panel.txt_3_att2().SetText("");
        panel.lbl_xmap().SetCaption("Colour");
        break;
      case kTypeNull:
        typeList.SetListIndex(kTypeRowNull);
        panel.txt_3_att1().SetText("");
        panel.txt_3_att2().SetText("");
        break;
      default:
        // Types 0 and 5 to 254 are textured. The list has no row for type 0
        // and shows "255 - NULL" for type 7; a type from 8 on has no row and
        // ends the fill here, before the plane.
        polygonRows(true, true);
        showAtt1();
        att1Caption.SetCaption("Attrib 1:");
        panel.lbl_xmap().SetCaption("X Map");
        ShowInUpDown(panel.upd_3_att2(), panel.txt_3_att2(), face.Att2);
        typeList.SetListIndex(face.Type - 1);
        break;
    }

    // The element's splitting plane.
    const Plane3DZ& plane = record.Planes(ref.element);
    ShowInUpDown(panel.upd_3_nrm_x(), panel.txt_3_nrm_x(), plane.NX);
    ShowInUpDown(panel.upd_3_nrm_y(), panel.txt_3_nrm_y(), plane.NY);
    ShowInUpDown(panel.upd_3_nrm_z(), panel.txt_3_nrm_z(), plane.NZ);
    ShowInUpDown(panel.upd_3_nrm_d(), panel.txt_3_nrm_d(), plane.D);
    ShowInUpDown(panel.upd_3_nrm_b(), panel.txt_3_nrm_b(), plane.B);
  });

  if (!done) {
    MsgBox(std::string(kMsgElementFillFailed) + "\r\nElement: " + TextOf(static_cast<long long>(ref.element) * 100 + ref.face),
           MsgButtons::OK, MsgIcon::None, kTitleNonCritical);
  }
}

}  // namespace wv
