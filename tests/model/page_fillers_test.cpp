// The page fillers against a recording panel: every control of the edit
// panel's list, each noting what is done to it in one call list, so that the
// order of a fill (which is what the page's handlers see) can be checked
// step by step, together with where a failing step ends it.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../edit/edit_test_support.h"
#include "base/failure.h"
#include "model/main_window_hooks.h"
#include "model/page_fillers.h"

namespace wv {
namespace {

using test::FaceFields;
using test::MakeFace;
using test::MakeModel;

using Calls = std::vector<std::string>;

// A one-node face with every other field zero or empty. The tests use it to give an element some
// face where the content of that face does not matter.
Face3DZ Hardpoint(uint8_t node) { return MakeFace({kTypeHardpoint, {node}, {}, {}, 0, 0, 0, 0}); }

// Every number in a recorded call goes through here, so the expected strings and the fakes format
// values the same way.
std::string N(long long v) { return std::to_string(v); }

// The panel owns its controls through this (the faces cannot be deleted).
class Owned {
 public:
  // The virtual destructor lets a unique_ptr to this base delete the whole fake. It also makes the
  // class polymorphic, which the dynamic_cast in RecordedPanel::Get needs.
  virtual ~Owned() = default;
};

// What every recorded control shares.
template <class Face>
class Recorded : public Face, public Owned {
 public:
  // The call list is held by reference and shared by all controls of a panel, which is what puts
  // calls on different controls into one sequence. The list must outlive the control.
  Recorded(std::string name, Calls& calls) : name_(std::move(name)), calls_(calls) {}
  bool Enabled() const override { return enabled_; }
  // Setters note the call first and then change the state. A call that sets the value already held
  // is noted as well. Getters note nothing, so a filler may read a control without changing the
  // expected list.
  void SetEnabled(bool on) override {
    Note("SetEnabled", on ? "1" : "0");
    enabled_ = on;
  }

 protected:
  // Builds entries such as "upd_2_x.SetValue(33)" or, for an indexed control,
  // "txt_3_x(4).SetText()" when the text is empty. The expected lists compare whole strings, so a
  // change of this format breaks them all.
  void Note(const char* member, const std::string& argument) { calls_.push_back(name_ + "." + member + "(" + argument + ")"); }

 private:
  std::string name_;
  Calls& calls_;
  bool enabled_ = true;
};

// Like the other fakes it only notes and stores: setting a value calls no change handler, so a
// fill runs here without the page reacting to it.
class FakeText : public Recorded<TextBoxFace> {
 public:
  using Recorded::Recorded;
  std::string Text() const override { return text_; }
  void SetText(const std::string& t) override {
    Note("SetText", t);
    text_ = t;
  }

 private:
  std::string text_;
};

// Only the caption and the enabled state are recorded. A change of boldness leaves no trace in the
// call list, so no test here can check it.
class FakeLabel : public Recorded<LabelFace> {
 public:
  using Recorded::Recorded;
  std::string Caption() const override { return caption_; }
  void SetCaption(const std::string& c) override {
    Note("SetCaption", c);
    caption_ = c;
  }
  bool Bold() const override { return false; }
  void SetBold(bool) override {}

 private:
  std::string caption_;
};

class FakeButton : public Recorded<ButtonFace> {
 public:
  using Recorded::Recorded;
};

// The value is stored without a range check, unlike in the combo and range fakes, so a check box
// cannot be the step that ends a fill.
class FakeCheck : public Recorded<CheckBoxFace> {
 public:
  using Recorded::Recorded;
  int Value() const override { return value_; }
  void SetValue(int v) override {
    Note("SetValue", N(v));
    value_ = v;
  }

 private:
  int value_ = 0;
};

// A list of `rows` rows that refuses a row it does not have, as the real one.
class FakeCombo : public Recorded<ComboBoxFace> {
 public:
  // The row count is fixed at construction, since Clear and AddItem do nothing. Row texts are just
  // the row numbers.
  FakeCombo(std::string name, Calls& calls, int rows) : Recorded(std::move(name), calls), rows_(rows) {}
  int ListCount() const override { return rows_; }
  std::string List(int row) const override { return N(row); }
  int ListIndex() const override { return index_; }
  // The call is noted before the row is checked, so a refused row is still the last entry in the
  // list; the tests of failing fills rely on this. Row -1 means no selection and is accepted. With
  // 3 rows, 2 is the highest row taken, and 3 throws and leaves the old selection.
  void SetListIndex(int row) override {
    Note("SetListIndex", N(row));
    if (row < -1 || row >= rows_) throw Failure("Invalid property value");
    index_ = row;
  }
  std::string Text() const override { return index_ < 0 ? "" : N(index_); }
  void Clear() override {}
  void AddItem(const std::string&) override {}

 private:
  int rows_;
  int index_ = -1;
};

// An up-down or scroll bar with a range that refuses a value outside it.
template <class Face>
class FakeRange : public Recorded<Face> {
 public:
  // The base depends on the template parameter, so its members are reached through this-> in the
  // setters below. The value starts at 0 whatever the range is.
  FakeRange(std::string name, Calls& calls, int32_t min, int32_t max)
      : Recorded<Face>(std::move(name), calls), min_(min), max_(max) {}
  int32_t Value() const override { return value_; }
  void SetValue(int32_t v) override {
    this->Note("SetValue", N(v));
    // Taking the smaller and larger of the two ends lets a bar run backwards: a range from 10 down
    // to 0 accepts the same values as 0 to 10. As in the combo, the refused call has already been
    // noted.
    if (v < std::min(min_, max_) || v > std::max(min_, max_)) throw Failure("Invalid property value");
    value_ = v;
  }
  int32_t Min() const override { return min_; }
  int32_t Max() const override { return max_; }
  void SetMin(int32_t v) override {
    this->Note("SetMin", N(v));
    min_ = v;
  }
  // Moving an end of the range neither checks nor clamps the current value. The new range takes
  // effect at the next SetValue, so the order of SetMax and SetValue in a fill matters.
  void SetMax(int32_t v) override {
    this->Note("SetMax", N(v));
    max_ = v;
  }

 private:
  int32_t value_ = 0;
  int32_t min_, max_;
};

// The selected tab is always 1 and selecting another is ignored without a note.
class FakeTabs : public Recorded<TabStripFace> {
 public:
  using Recorded::Recorded;
  int SelectedItem() const override { return 1; }
  void SetSelectedItem(int) override {}
};

class FakePage : public Recorded<FrameFace> {
 public:
  using Recorded::Recorded;
  void BringToFront() override {}
};

// The design ranges and list lengths of the controls the fillers set.
const std::map<std::string, std::pair<int32_t, int32_t>>& DesignRanges() {
  // Keyed by the control's name without an index. The lookup uses at(), so an up-down or scroll
  // bar that is missing here throws as soon as a filler first asks for it.
  static const std::map<std::string, std::pair<int32_t, int32_t>> ranges{
      {"upd_2_part", {0, 0}},          {"upd_2_x", {-32767, 32767}},    {"upd_2_y", {-32767, 32767}},
      {"upd_2_z", {-32767, 32767}},    {"upd_3_elem", {0, 10}},         {"upd_3_pb", {0, 10}},
      {"upd_3_flag", {0, 17}},         {"upd_3_att1", {0, 255}},        {"upd_3_att2", {0, 255}},
      {"upd_3_nrm_x", {-16384, 16384}}, {"upd_3_nrm_y", {-16384, 16384}}, {"upd_3_nrm_z", {-16384, 16384}},
      {"upd_3_nrm_d", {-2147483647, 2147483647}}, {"upd_3_nrm_b", {-32768, 32767}}, {"upd_4_node", {0, 0}},
      {"upd_4_x", {-32767, 32767}},    {"upd_4_y", {-32767, 32767}},    {"upd_4_z", {-32767, 32767}},
      {"upd_4_b", {0, 255}},           {"vsc_3_nodeoffset", {0, 1}},
  };
  return ranges;
}

// Row counts by name, with the valid rows running from 0 to one less: cbo_2_code takes 0 to 2. A
// combo that is not listed throws from at() when it is first used.
int RowsOf(const std::string& name) {
  static const std::map<std::string, int> rows{{"cbo_1_3dz", 7}, {"cbo_2_code", 3},   {"cbo_2_num", 8},
                                               {"cbo_2_predef", 13}, {"cbo_3_type", 7}, {"cbo_3_action", 15},
                                               {"cbo_7_view", 3}};
  return rows.at(name);
}

// The whole edit panel, recorded.
class RecordedPanel : public EditPanel {
 public:
  explicit RecordedPanel(Calls& calls) : calls_(calls) {}

// The control list macro is expanded with these two, which gives one override for each control of
// the panel. A control added to that list therefore appears here by itself, though a combo,
// up-down or scroll bar also needs its entry in the tables above.
#define WV_PANEL_ONE(Face, name) \
  Face& name() override { return Get<Face>(#name, #name); }
// The bare name is passed as the kind, for the range and row tables, and the name with its index,
// such as "txt_3_x(4)", identifies the control and appears in the calls.
#define WV_PANEL_MANY(Face, name) \
  Face& name(int index) override { return Get<Face>(#name, std::string(#name) + "(" + N(index) + ")"); }
  WV_EDIT_PANEL_CONTROLS(WV_PANEL_ONE, WV_PANEL_MANY)
#undef WV_PANEL_ONE
#undef WV_PANEL_MANY

  template <class Face>
  Face& Get(const std::string& kind, const std::string& name) {
    // Controls are made on first use and kept, so later requests get the same object and its state
    // carries over from one fill to the next. operator[] inserts an empty pointer for a new name,
    // which the next line fills.
    std::unique_ptr<Owned>& c = controls_[name];
    if (!c) c = Make<Face>(kind, name);
    // Owned and the face are separate bases of the fake, so only a dynamic_cast can go across from
    // one to the other. It throws if the name was first made with another face type.
    return dynamic_cast<Face&>(*c);
  }

 private:
  // Picks the fake by face type at compile time. A new kind of face needs its own branch here.
  template <class Face>
  std::unique_ptr<Owned> Make(const std::string& kind, const std::string& name) {
    if constexpr (std::is_same_v<Face, TextBoxFace>) return std::make_unique<FakeText>(name, calls_);
    if constexpr (std::is_same_v<Face, LabelFace>) return std::make_unique<FakeLabel>(name, calls_);
    if constexpr (std::is_same_v<Face, ButtonFace>) return std::make_unique<FakeButton>(name, calls_);
    if constexpr (std::is_same_v<Face, CheckBoxFace>) return std::make_unique<FakeCheck>(name, calls_);
    if constexpr (std::is_same_v<Face, ComboBoxFace>) return std::make_unique<FakeCombo>(name, calls_, RowsOf(kind));
    if constexpr (std::is_same_v<Face, TabStripFace>) return std::make_unique<FakeTabs>(name, calls_);
    if constexpr (std::is_same_v<Face, FrameFace>) return std::make_unique<FakePage>(name, calls_);
    // This must be if constexpr: FakeRange overrides value and range members that the other faces
    // do not have, so instantiating it for them would not compile.
    if constexpr (std::is_same_v<Face, UpDownFace> || std::is_same_v<Face, ScrollBarFace>) {
      // The node rows' up-downs hold 0 to 10 until a fill sets them.
      auto range = kind == "upd_3_node" ? std::make_pair(0, 10) : DesignRanges().at(kind);
      return std::make_unique<FakeRange<Face>>(name, calls_, range.first, range.second);
    }
  }

  Calls& calls_;
  std::map<std::string, std::unique_ptr<Owned>> controls_;
};

// The window around it: the wait flag and the texture window are noted too.
class RecordedWindow : public MainWindowHooks {
 public:
  // Installs itself as the main window's hooks for its lifetime and remembers the previous ones,
  // which the destructor puts back. Windows that overlap must therefore be destroyed in the
  // reverse order of their creation.
  RecordedWindow() : previous_(SetMainWindowHooks(this)) {}
  ~RecordedWindow() override { SetMainWindowHooks(previous_); }
  // A copy would restore the hooks a second time, and its panel would go on writing to the list of
  // the window it was copied from.
  RecordedWindow(const RecordedWindow&) = delete;
  RecordedWindow& operator=(const RecordedWindow&) = delete;

  EditPanel& Panel() override { return panel_; }
  bool wait() const override { return wait_; }
  // The flag shares the list with the control calls, so a test can see exactly which SetValue
  // happens between wait=1 and wait=0.
  void set_wait(bool on) override {
    calls.push_back(on ? "wait=1" : "wait=0");
    wait_ = on;
  }
  void Draw_Texture_Map(const Model3DZ&) override { calls.push_back("Draw_Texture_Map"); }

  // The calls from the first one that starts with the prefix on (all: "").
  Calls From(const std::string& prefix) const {
    // rfind with position 0 only matches at the start of the string. The result runs to the end of
    // the list, not just over the matching calls, so comparing it also proves that nothing else
    // follows. No match gives an empty list.
    for (size_t k = 0; k < calls.size(); ++k)
      if (calls[k].rfind(prefix, 0) == 0) return Calls(calls.begin() + static_cast<long>(k), calls.end());
    return {};
  }

  // Declared before the panel, so that it exists when the panel takes its reference and is
  // destroyed after the panel's controls.
  Calls calls;
  RecordedPanel panel_{calls};

 private:
  bool wait_ = false;
  MainWindowHooks* previous_;
};

// ---------------------------------------------------------------------------

class PageFillers : public ::testing::Test {
 protected:
  RecordedWindow window_;
  test::MessageLog messages_;
};

// The maxima are last indexes, not counts: 40 elements give 39 and 300 nodes give 299. NumParts
// also counts the fixed body, so 4 parts leave 3 moving ones, numbered 0 to 2. The texture name is
// shown with its padding blanks.
TEST_F(PageFillers, ModelInfoInItsOrder) {
  Model3DZ rec = MakeModel(300, std::vector<std::vector<Face3DZ>>(40, {Hardpoint(1)}));
  rec.Header.NumParts = 4;
  rec.Parts.Redim(3);
  const std::string name = "P51D.TPC";
  rec.Header.TextureName.fill(' ');
  std::copy(name.begin(), name.end(), rec.Header.TextureName.begin());
  rec.Header.Radius = -12;
  Write_Model_Info(rec);
  EXPECT_EQ(window_.calls, (Calls{"txt_1_radius.SetText(-12)", "txt_1_texture.SetText(P51D.TPC      )",
                                  "txt_1_numparts.SetText(4)", "txt_1_numelems.SetText(40)",
                                  "txt_1_numnodes.SetText(300)", "upd_2_part.SetEnabled(1)", "upd_2_part.SetMax(2)",
                                  "upd_3_elem.SetMax(39)", "upd_4_node.SetMax(299)"}));
  // The fixed body alone: the part selector is disabled, its maximum left.
  rec.Header.NumParts = 1;
  window_.calls.clear();
  Write_Model_Info(rec);
  EXPECT_EQ(window_.From("upd_2_part"), (Calls{"upd_2_part.SetEnabled(0)", "upd_3_elem.SetMax(39)",
                                                "upd_4_node.SetMax(299)"}));
}

// A part's code and number, and the row of the predefined list expected for that pair.
struct PredefCase {
  uint8_t code, num;
  int row;
};

class PartsPredefinedRow : public PageFillers, public ::testing::WithParamInterface<PredefCase> {};

TEST_P(PartsPredefinedRow, FollowsCodeAndNumber) {
  Model3DZ rec = MakeModel(3, {{Hardpoint(1)}});
  rec.Header.NumParts = 3;
  rec.Parts.Redim(2);
  // The three coordinates are stored in the order Y, Z, X: 11, 22, 33 must show up as X 33, Y 11
  // and Z 22.
  rec.Parts(1) = Part3DZ{GetParam().code, GetParam().num, 11, 22, 33};
  // The part selector's range is 0 to 0 by design, so the maximum has to be raised before part 1
  // can be selected. These setup calls are then cleared from the list.
  window_.panel_.upd_2_part().SetMax(1);
  window_.panel_.upd_2_part().SetValue(1);
  window_.calls.clear();
  Write_Part_Info(rec);
  EXPECT_EQ(window_.calls,
            (Calls{"upd_2_x.SetValue(33)", "txt_2_x.SetText(33)", "upd_2_y.SetValue(11)", "txt_2_y.SetText(11)",
                   "upd_2_z.SetValue(22)", "txt_2_z.SetText(22)", "cbo_2_code.SetListIndex(" + N(GetParam().code) + ")",
                   "cbo_2_num.SetListIndex(" + N(GetParam().num) + ")",
                   "cbo_2_predef.SetListIndex(" + N(GetParam().row) + ")"}));
}

// Row 0 stands for pairs without a predefined entry, such as code 0 with number 5. The rows do not
// simply follow the number: for code 2, number 3 is row 4 but number 4 is row 6.
INSTANTIATE_TEST_SUITE_P(Rows, PartsPredefinedRow,
                         ::testing::Values(PredefCase{2, 0, 1}, PredefCase{2, 1, 2}, PredefCase{2, 3, 4},
                                           PredefCase{2, 4, 6}, PredefCase{2, 7, 9}, PredefCase{1, 1, 10},
                                           PredefCase{1, 2, 11}, PredefCase{1, 3, 12}, PredefCase{0, 5, 0},
                                           PredefCase{1, 0, 0}));

// Code 3 is past the three rows of cbo_2_code, so the combo throws. The fill ends there, without
// touching the number or predefined lists, and unlike the elements page it shows no message.
TEST_F(PageFillers, PartsStopSilentlyAtACodeNoRowShows) {
  Model3DZ rec = MakeModel(3, {{Hardpoint(1)}});
  rec.Header.NumParts = 2;
  rec.Parts(0) = Part3DZ{3, 0, 1, 2, 3};
  Write_Part_Info(rec);
  EXPECT_EQ(window_.From("cbo"), (Calls{"cbo_2_code.SetListIndex(3)"}));
  EXPECT_TRUE(messages_.shown.empty());
  // No moving part: nothing is shown.
  rec.Header.NumParts = 1;
  window_.calls.clear();
  Write_Part_Info(rec);
  EXPECT_TRUE(window_.calls.empty());
}

TEST_F(PageFillers, NodesShowTheSelectedNodeAndNothingWithout) {
  Model3DZ rec = MakeModel(3, {{Hardpoint(1)}});
  // Stored as Y, Z, X and then the B value, so X is 7, Y is -5 and Z is 6.
  rec.Nodes(2) = Node3DZ{-5, 6, 7, 1};
  Write_Node_Info(rec, -1);
  EXPECT_TRUE(window_.calls.empty());
  Write_Node_Info(rec, 2);
  EXPECT_EQ(window_.calls, (Calls{"upd_4_x.SetValue(7)", "txt_4_x.SetText(7)", "upd_4_y.SetValue(-5)",
                                  "txt_4_y.SetText(-5)", "upd_4_z.SetValue(6)", "txt_4_z.SetText(6)",
                                  "upd_4_b.SetValue(1)", "txt_4_b.SetText(1)"}));
  // Values the up-downs cannot hold are shown as stored, the arrows at the
  // nearest end of their range.
  rec.Nodes(2) = Node3DZ{0, 0, -32768, 300};
  // Here X -32768 is one below the up-down's minimum and B 300 is above its 255. Both are clamped
  // for the arrows only, since passing them on unclamped would make the up-down throw and end the
  // fill.
  window_.calls.clear();
  Write_Node_Info(rec, 2);
  EXPECT_EQ(window_.From("upd_4_x"), (Calls{"upd_4_x.SetValue(-32767)", "txt_4_x.SetText(-32768)",
                                             "upd_4_y.SetValue(0)", "txt_4_y.SetText(0)", "upd_4_z.SetValue(0)",
                                             "txt_4_z.SetText(0)", "upd_4_b.SetValue(255)", "txt_4_b.SetText(300)"}));
}

// The calls of step 5: every row disabled and emptied, its up-down at 0
// under wait and its maximum the last node.
Calls ClearedRows(int numNodes) {
  // Twelve rows are cleared whatever the face holds. The maximum is the last node index, so 6
  // nodes give 5.
  Calls c;
  for (int r = 0; r < 12; ++r) {
    const std::string row = "(" + N(r) + ")";
    // The wait entries are wrapped in std::string because all items of a braced list in a
    // range-for must have the same type, and the others are already strings.
    for (const std::string& call :
         {"chk_3_select" + row + ".SetEnabled(0)", "txt_3_node" + row + ".SetEnabled(0)", "txt_3_node" + row + ".SetText()",
          "upd_3_node" + row + ".SetEnabled(0)", std::string("wait=1"), "upd_3_node" + row + ".SetValue(0)",
          std::string("wait=0"), "upd_3_node" + row + ".SetMax(" + N(numNodes - 1) + ")"})
      c.push_back(call);
    for (const char* box : {"txt_3_x", "txt_3_y", "txt_3_z", "txt_3_xmap", "txt_3_ymap"}) {
      c.push_back(box + row + ".SetEnabled(0)");
      c.push_back(box + row + ".SetText()");
    }
  }
  return c;
}

Calls Concat(std::initializer_list<Calls> parts) {
  Calls all;
  for (const Calls& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// Checks the complete call list of a successful fill. The three corners are fewer than the twelve
// rows, so the scroll bar is disabled with a maximum of 1. The element has two faces, which gives
// upd_3_pb a maximum of 1.
TEST_F(PageFillers, ElementsPageOfATexturedFaceInItsOrder) {
  Model3DZ rec = MakeModel(6, {{Hardpoint(0)},
                               {MakeFace({kTypeTexturedPoly, {5, 4, 3}, {10, 20, 30}, {1, 2, 3}, 146, 9, 7, 8}),
                                MakeFace({kTypeLine, {1, 2}, {}, {}, 0, 0, 0, 0})}});
  // The normal is stored as Y, Z, X too, followed by D and B: X shows 3, Y -1 and Z 2. The plane
  // belongs to the element, here element 1, and not to the single face.
  rec.Planes(1) = Plane3DZ{-1, 2, 3, -4, 5};
  // The hundreds of the face ID give the element and the rest the face, so 100 is the first face
  // of element 1, the textured one.
  WRITE_ELEMENT_3DZ(rec, 100);
  // Corner p shows node NodeIdx(p) at X 10 k, Y -k, Z 2 k.
  Calls rows;
  // The nodes run downwards so that a row showing its own number instead of the corner's node
  // would be noticed. Row 0 shows node 5 at 50, -5, 10.
  const int nodes[] = {5, 4, 3};
  for (int r = 0; r < 3; ++r) {
    const std::string row = "(" + N(r) + ")";
    const int k = nodes[r];
    for (const std::string& call :
         {"chk_3_select" + row + ".SetEnabled(1)", "txt_3_node" + row + ".SetEnabled(1)",
          "upd_3_node" + row + ".SetEnabled(1)", "txt_3_x" + row + ".SetEnabled(1)", "txt_3_y" + row + ".SetEnabled(1)",
          "txt_3_z" + row + ".SetEnabled(1)", "txt_3_xmap" + row + ".SetEnabled(1)",
          "txt_3_ymap" + row + ".SetEnabled(1)", std::string("wait=1"), "upd_3_node" + row + ".SetValue(" + N(k) + ")",
          std::string("wait=0"), "txt_3_node" + row + ".SetText(" + N(k) + ")", "txt_3_x" + row + ".SetText(" + N(10 * k) + ")",
          "txt_3_y" + row + ".SetText(" + N(-k) + ")", "txt_3_z" + row + ".SetText(" + N(2 * k) + ")",
          "txt_3_xmap" + row + ".SetText(" + N(10 * (r + 1)) + ")", "txt_3_ymap" + row + ".SetText(" + N(r + 1) + ")"})
      rows.push_back(call);
  }
  const Calls expected = Concat({
      {"Draw_Texture_Map", "vsc_3_nodeoffset.SetValue(0)", "vsc_3_nodeoffset.SetMax(1)",
       "vsc_3_nodeoffset.SetEnabled(0)"},
      ClearedRows(6),
      {"upd_3_pb.SetMax(1)", "cmd_3_delpb.SetEnabled(1)", "cbo_3_action.SetListIndex(7)", "upd_3_flag.SetValue(9)",
       "txt_3_flag.SetText(9)", "cmd_3_add.SetEnabled(1)", "cmd_3_delete.SetEnabled(1)", "cmd_3_moveup.SetEnabled(1)",
       "cmd_3_movedown.SetEnabled(1)"},
      rows,
      {"upd_3_att1.SetValue(7)", "txt_3_att1.SetText(7)", "lbl_att1.SetCaption(Attrib 1:)", "lbl_xmap.SetCaption(X Map)",
       "upd_3_att2.SetValue(8)", "txt_3_att2.SetText(8)", "cbo_3_type.SetListIndex(4)", "upd_3_nrm_x.SetValue(3)",
       "txt_3_nrm_x.SetText(3)", "upd_3_nrm_y.SetValue(-1)", "txt_3_nrm_y.SetText(-1)", "upd_3_nrm_z.SetValue(2)",
       "txt_3_nrm_z.SetText(2)", "upd_3_nrm_d.SetValue(-4)", "txt_3_nrm_d.SetText(-4)", "upd_3_nrm_b.SetValue(5)",
       "txt_3_nrm_b.SetText(5)"},
  });
  EXPECT_EQ(window_.calls, expected);
  EXPECT_TRUE(messages_.shown.empty());
}

// For a textured face the type list is set after the attributes; for a hardpoint it comes between
// enabling the row and filling it. The texture map boxes stay disabled, the first attribute is
// labelled as a code and the second is emptied.
TEST_F(PageFillers, AHardpointSetsTheTypeBeforeItsRowIsFilled) {
  Model3DZ rec = MakeModel(3, {{MakeFace({kTypeHardpoint, {2}, {}, {}, 0, 4, 26, 0})}});
  WRITE_ELEMENT_3DZ(rec, 0);
  // The clearing step touches the same check box with SetEnabled(0), so the argument in the prefix
  // is what skips to the filling of the row.
  const Calls tail = window_.From("chk_3_select(0).SetEnabled(1)");
  EXPECT_EQ(tail, (Calls{"chk_3_select(0).SetEnabled(1)", "txt_3_node(0).SetEnabled(1)", "upd_3_node(0).SetEnabled(1)",
                         "txt_3_x(0).SetEnabled(1)", "txt_3_y(0).SetEnabled(1)", "txt_3_z(0).SetEnabled(1)",
                         "cbo_3_type.SetListIndex(1)", "wait=1", "upd_3_node(0).SetValue(2)", "wait=0",
                         "txt_3_node(0).SetText(2)", "txt_3_x(0).SetText(20)", "txt_3_y(0).SetText(-2)",
                         "txt_3_z(0).SetText(4)", "upd_3_att1.SetValue(26)", "txt_3_att1.SetText(26)",
                         "lbl_att1.SetCaption(Code:)", "txt_3_att2.SetText()", "lbl_xmap.SetCaption(X Map)",
                         "cmd_3_add.SetEnabled(0)", "cmd_3_delete.SetEnabled(0)", "cmd_3_moveup.SetEnabled(0)",
                         "cmd_3_movedown.SetEnabled(0)", "upd_3_nrm_x.SetValue(16384)", "txt_3_nrm_x.SetText(16384)",
                         "upd_3_nrm_y.SetValue(0)", "txt_3_nrm_y.SetText(0)", "upd_3_nrm_z.SetValue(0)",
                         "txt_3_nrm_z.SetText(0)", "upd_3_nrm_d.SetValue(1000)", "txt_3_nrm_d.SetText(1000)",
                         "upd_3_nrm_b.SetValue(0)", "txt_3_nrm_b.SetText(0)"}));
  // A face without an action code shows flag 0, whatever its flag byte.
  const Calls action = window_.From("cbo_3_action");
  // The face's flag is 4 but its action is 0, so the page shows 0.
  EXPECT_EQ(Calls(action.begin(), action.begin() + 3),
            (Calls{"cbo_3_action.SetListIndex(0)", "upd_3_flag.SetValue(0)", "txt_3_flag.SetText(0)"}));
}

// A face that makes one step of the fill throw. The name also becomes the suffix of the test's
// name, so it has to be a valid identifier part.
struct FailingFace {
  const char* name;
  FaceFields face;
  const char* lastCall;  // the call that failed
};

class ElementsPageStops : public PageFillers, public ::testing::WithParamInterface<FailingFace> {};

// A failure inside the fill is caught there and reported once, with the face ID in the text. The
// controls set before it keep their new values.
TEST_P(ElementsPageStops, WithTheMessageAfterTheStepThatFailed) {
  Model3DZ rec = MakeModel(6, {{Hardpoint(0)}, {MakeFace(GetParam().face)}});
  WRITE_ELEMENT_3DZ(rec, 100);
  ASSERT_FALSE(window_.calls.empty());
  EXPECT_EQ(window_.calls.back(), GetParam().lastCall);
  // The normals are the last group of a complete fill, so their absence shows that nothing ran on
  // after the failure.
  EXPECT_EQ(window_.From("upd_3_nrm_x"), Calls{});
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].text, "Error in WRITE_ELEMENT_3DZ\r\nElement: 100");
  EXPECT_EQ(messages_.shown[0].title, "Non-critical error!");
  EXPECT_EQ(messages_.shown[0].buttons, MsgButtons::OK);
  EXPECT_EQ(messages_.shown[0].icon, MsgIcon::None);
  // The rows never stay waiting.
  EXPECT_FALSE(window_.wait());
}

// Action codes map to rows by subtracting 139: 100 gives -39, which the list refuses, while 140
// gives row 1, so that case gets as far as flag 18, one past the maximum of 17. In the corner case
// the up-down's maximum is 5, so node 9 in the second row throws, and lowering wait is the last
// call noted.
INSTANTIATE_TEST_SUITE_P(
    Faces, ElementsPageStops,
    ::testing::Values(
        // Type 200 fills its rows as a textured face, then has no row in the type list.
        FailingFace{"TypeWithoutARow", {200, {1, 2, 3}, {}, {}, 146, 0, 0, 0}, "cbo_3_type.SetListIndex(199)"},
        FailingFace{"ActionWithoutARow", {kTypeColouredPoly, {1, 2, 3}, {}, {}, 100, 0, 0, 0},
                    "cbo_3_action.SetListIndex(-39)"},
        FailingFace{"FlagPastItsRange", {kTypeColouredPoly, {1, 2, 3}, {}, {}, 140, 18, 0, 0}, "upd_3_flag.SetValue(18)"},
        // A corner on node 9 of a six-node part file: the up-down refuses it
        // with wait set, and wait still goes down.
        FailingFace{"CornerPastTheNodes", {kTypeColouredPoly, {1, 9, 3}, {}, {}, 0, 0, 0, 0}, "wait=0"}),
    [](const ::testing::TestParamInfo<FailingFace>& info) { return std::string(info.param.name); });

// Three kinds of nothing to show are kept apart: face ID -1 and a model without elements return
// silently, while an ID that misses in a model that has elements is reported.
TEST_F(PageFillers, ElementsPageWithoutAFaceChangesNothing) {
  Model3DZ rec = MakeModel(6, {{Hardpoint(0)}});
  WRITE_ELEMENT_3DZ(rec, -1);
  EXPECT_TRUE(window_.calls.empty());
  EXPECT_TRUE(messages_.shown.empty());
  // A face ID that names no face: the message, and no control changed, the
  // texture window not repainted.
  WRITE_ELEMENT_3DZ(rec, 3);
  // Both IDs miss in different ways: 3 asks for a fourth face in element 0, which has one, and 100
  // asks for element 1, which does not exist.
  WRITE_ELEMENT_3DZ(rec, 100);
  EXPECT_TRUE(window_.calls.empty());
  EXPECT_EQ(messages_.Texts(), (std::vector<std::string>{"Error in WRITE_ELEMENT_3DZ\r\nElement: 3",
                                                          "Error in WRITE_ELEMENT_3DZ\r\nElement: 100"}));
  // A slot whose file could not be read holds no element: nothing to show,
  // nothing to report.
  messages_.shown.clear();
  WRITE_ELEMENT_3DZ(Model3DZ{}, 0);
  EXPECT_TRUE(window_.calls.empty());
  EXPECT_TRUE(messages_.shown.empty());
}

// With 20 corners and 12 rows the offset can go up to 20 - 12 = 8. Corner k sits on node k, so the
// text of a row tells directly which corner it shows.
TEST_F(PageFillers, ManyCornersScrollAndTheScrollBarsOwnRefillKeepsItsValue) {
  std::vector<uint8_t> corners;
  for (int k = 0; k < 20; ++k) corners.push_back(static_cast<uint8_t>(k));
  Model3DZ rec = MakeModel(20, {{MakeFace({kTypeColouredPoly, corners, {}, {}, 0, 0, 0, 0})}});
  WRITE_ELEMENT_3DZ(rec, 0);
  // The first call is Draw_Texture_Map, which is skipped here and in the second comparison.
  EXPECT_EQ(Calls(window_.calls.begin() + 1, window_.calls.begin() + 4),
            (Calls{"vsc_3_nodeoffset.SetValue(0)", "vsc_3_nodeoffset.SetMax(8)", "vsc_3_nodeoffset.SetEnabled(1)"}));
  // As the scroll bar's handler refills: wait set, the value kept, the rows
  // from corner 5 on.
  window_.panel_.vsc_3_nodeoffset().SetValue(5);
  window_.set_wait(true);
  window_.calls.clear();
  WRITE_ELEMENT_3DZ(rec, 0);
  // With wait already set on entry there is no SetValue(0), so the offset of 5 survives and only
  // the maximum and the enabled state are set again.
  EXPECT_EQ(Calls(window_.calls.begin() + 1, window_.calls.begin() + 3),
            (Calls{"vsc_3_nodeoffset.SetMax(8)", "vsc_3_nodeoffset.SetEnabled(1)"}));
  // Row r shows corner r + 5, so the last row, 11, shows corner 16.
  EXPECT_EQ(window_.panel_.txt_3_node(0).Text(), "5");
  EXPECT_EQ(window_.panel_.txt_3_node(11).Text(), "16");
  // The fill leaves wait down even though the caller had raised it, because each row lowers it
  // after setting its up-down. The scroll bar step depends on the flag's value on entry and so has
  // to come before the rows.
  EXPECT_FALSE(window_.wait());
}

}  // namespace
}  // namespace wv
