// The edit panel as built: every page's controls in their design places, with
// their captions, lists, ranges, buddies and starting states.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTabBar>
#include <cstdlib>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "toolkit/appearance.h"
#include "toolkit/qt_text.h"
#include "toolkit/units.h"
#include "ui/edit_pages.h"

// Rectangles in failure messages as x, y, width x height.
void PrintTo(const QRect& r, std::ostream* os) {
  *os << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height();
}

namespace wv {
namespace {

// A place as the design gives it, in twips. A twip is 1/1440 inch, so 15 of them make a pixel at
// 96 dots per inch.
struct Rect {
  int left, top, width, height;
};

// Each of the four numbers is converted on its own. A right edge is therefore the converted left
// plus the converted width, which need not equal the converted sum where a number does not divide
// evenly.
QRect Pixels(Rect twips) {
  return QRect(Twips(twips.left), Twips(twips.top), Twips(twips.width), Twips(twips.height));
}

// Builds the edit panel alone on a bare widget, with no main window and no handlers, so each test
// sees the state the builder leaves. The tests look controls up by object name and compare them
// with tables; most tables are also checked in reverse, so that a control nobody listed is
// noticed.
class EditPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host_ = std::make_unique<QWidget>();
    host_->resize(800, 800);
    pages_.BuildEditPages(host_.get());
  }

  // Searches the whole tree under the panel, so it finds controls on the pages as well as those
  // directly on the panel. The result is nullptr when the name is unknown, which is why the tests
  // assert it before use.
  QWidget* Named(const std::string& name) const {
    return pages_.Pic_Edit->findChild<QWidget*>(ToQString(name));
  }
  // The up-down of that object name, nullptr when there is none.
  UpDown* UpDownNamed(const std::string& name) const {
    // The type is part of the search: the name of a text box gives nullptr here.
    return pages_.Pic_Edit->findChild<UpDown*>(ToQString(name));
  }

  // The page frame a control sits on, 0 for none.
  int PageOf(const QWidget* w) const {
    // Looks at the direct parent only. A control inside another container of the page would count
    // as being on no page.
    for (int i = 1; i <= EditPages::kPageCount; ++i)
      if (w->parentWidget() == &pages_.fra_edit(i)) return i;
    return 0;
  }

  // Every named control of the seven pages, node grid included; the
  // decorations carry no name.
  std::vector<QWidget*> PageControls() const {
    // Page by page, direct children only. Decorations are left out by their empty object names, so
    // a new line or rectangle needs no table row as long as it stays unnamed.
    std::vector<QWidget*> all;
    for (int i = 1; i <= EditPages::kPageCount; ++i)
      for (QWidget* w : pages_.fra_edit(i).findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->objectName().isEmpty()) all.push_back(w);
    return all;
  }

  // Declared before pages_ and so destroyed after it. The host is the Qt parent of the panel and
  // deletes the controls with it; pages_ keeps pointers into that tree.
  std::unique_ptr<QWidget> host_;
  EditPages pages_;
};

// Members of the node grid are named with their row: "txt_3_x(4)".
bool InNodeGrid(const QWidget* w) { return w->objectName().contains('('); }

TEST_F(EditPagesTest, PanelHoldsTheStripThePagesTheButtonAndTheHelpLabel) {
  EXPECT_EQ(pages_.Pic_Edit->parentWidget(), host_.get());
  EXPECT_EQ(pages_.Pic_Edit->geometry(), Pixels({0, 360, 5775, 10815}));
  EXPECT_FALSE(pages_.Pic_Edit->Border());
  // Without a border the inner width is the full width of the panel.
  EXPECT_EQ(pages_.Pic_Edit->ScaleWidth(), Twips(5775));

  EXPECT_EQ(pages_.Tab_Edit->parentWidget(), pages_.Pic_Edit);
  EXPECT_EQ(pages_.Tab_Edit->geometry(), Pixels({0, 0, 5535, 9615}));
  EXPECT_DOUBLE_EQ(pages_.Tab_Edit->font().pointSizeF(), 8.25);

  EXPECT_EQ(pages_.cmd_showhide->parentWidget(), pages_.Pic_Edit);
  EXPECT_EQ(pages_.cmd_showhide->geometry(), Pixels({5520, 0, 255, 9615}));
  EXPECT_EQ(pages_.cmd_showhide->Caption(), "<");
  EXPECT_TRUE(pages_.cmd_showhide->font().bold());
  EXPECT_DOUBLE_EQ(pages_.cmd_showhide->font().pointSizeF(), 9.75);

  EXPECT_EQ(pages_.lbl_help->parentWidget(), pages_.Pic_Edit);
  EXPECT_EQ(pages_.lbl_help->geometry(), Pixels({360, 9720, 4935, 495}));
  EXPECT_EQ(pages_.lbl_help->Caption(), "");
}

TEST_F(EditPagesTest, SevenTabsWithTheirCaptionsAndKeysAndTabOneSelected) {
  const char* captions[] = {"F1 - Model Info", "F2 - Parts",   "F3 - Elements",   "F4 - Nodes",
                            "F5 - Centre Mover", "F6 - Notepad", "F7 - 3-View Data"};
  const char* keys[] = {"Info", "Parts", "Elements", "Nodes", "CentreMover", "Notepad", "3ViewData"};
  // Asserted, because the loop below reads both tables by tab number. Tabs count from 1 and the
  // tables from 0, hence t - 1.
  ASSERT_EQ(pages_.Tab_Edit->TabCount(), 7);
  for (int t = 1; t <= 7; ++t) {
    EXPECT_EQ(pages_.Tab_Edit->TabCaption(t), captions[t - 1]);
    EXPECT_EQ(pages_.Tab_Edit->TabKey(t), keys[t - 1]);
  }
  EXPECT_EQ(pages_.Tab_Edit->SelectedItem(), 1);
  EXPECT_TRUE(pages_.Tab_Edit->TabsLeft());
}

TEST_F(EditPagesTest, PageFramesAreAnArrayOneToSevenInTheirDesignPlaces) {
  const Rect frames[] = {{360, 45, 2535, 6255}, {360, 120, 2295, 8415}, {360, 0, 5055, 10455},
                         {360, 120, 2295, 6255}, {360, 120, 2535, 6255}, {360, 0, 3975, 6255},
                         {360, 0, 2655, 6255}};
  // The array starts at 1 like the tabs, so tab t and frame t belong together without any shift.
  EXPECT_EQ(pages_.fra_edit.LBound(), 1);
  EXPECT_EQ(pages_.fra_edit.UBound(), 7);
  EXPECT_FALSE(pages_.fra_edit.Has(0));
  for (int i = 1; i <= 7; ++i) {
    SCOPED_TRACE(i);
    Frame& f = pages_.fra_edit(i);
    // The frames are children of the panel and not of the tab strip. Strip and pages are therefore
    // siblings, and which of them is seen depends on their stacking order.
    EXPECT_EQ(f.parentWidget(), pages_.Pic_Edit);
    EXPECT_EQ(f.geometry(), Pixels(frames[i - 1]));
    EXPECT_EQ(f.Caption(), "");
    // The pages lie on top of each other, so each one has to paint its own background, or those
    // behind would show through.
    EXPECT_TRUE(f.autoFillBackground());
    EXPECT_EQ(f.objectName().toStdString(), "fra_edit(" + std::to_string(i) + ")");
  }
  // Pages 3 and 6 have their own widths; the layout gives the others page 1's.
  EXPECT_EQ(pages_.fra_edit(1).width(), Twips(2535));
  EXPECT_EQ(pages_.fra_edit(3).width(), Twips(5055));
  EXPECT_EQ(pages_.fra_edit(6).width(), Twips(3975));
}

TEST_F(EditPagesTest, PageOneIsInFrontAndTheWidePagesBehindTheStrip) {
  // Qt keeps sibling widgets in stacking order in the list of children: the later one is painted
  // over the earlier one. A larger index from the lambda below thus means further in front.
  const QObjectList order = pages_.Pic_Edit->children();  // back to front
  auto at = [&](QWidget* w) { return order.indexOf(w); };
  for (int i = 2; i <= 7; ++i) EXPECT_GT(at(&pages_.fra_edit(1)), at(&pages_.fra_edit(i))) << i;
  EXPECT_LT(at(&pages_.fra_edit(3)), at(pages_.Tab_Edit));
  EXPECT_LT(at(&pages_.fra_edit(6)), at(pages_.Tab_Edit));
}

// Design places in twips, inside the page frame named: every control of the
// pages but the node grid's rows.
struct Place {
  // The place is relative to the page frame, as a widget's geometry is to its parent. The page
  // number is the index in fra_edit.
  const char* name;
  int page;
  Rect at;
};

// The page is given outright because a name does not settle it: cmd_3_unused sits on page 4. The
// test below checks this table both ways, so a control added to a page needs a row here, and a row
// whose control is gone fails as well.
const Place kPlaces[] = {
    {"lbl_1_radius", 1, {120, 240, 615, 255}},
    {"txt_1_radius", 1, {1200, 225, 975, 285}},
    {"lbl_1_texture", 1, {120, 615, 615, 255}},
    {"txt_1_texture", 1, {840, 600, 1590, 285}},
    {"lbl_1_numparts", 1, {120, 975, 615, 255}},
    {"txt_1_numparts", 1, {1200, 960, 975, 285}},
    {"lbl_1_numelems", 1, {120, 1335, 975, 255}},
    {"txt_1_numelems", 1, {1200, 1320, 975, 285}},
    {"lbl_1_numnodes", 1, {120, 1695, 855, 255}},
    {"txt_1_numnodes", 1, {1200, 1680, 975, 285}},
    {"lbl_1_3dz", 1, {120, 2280, 1935, 255}},
    {"cbo_1_3dz", 1, {120, 2520, 2190, 315}},
    {"chk_this3dz", 1, {120, 3000, 2190, 255}},
    {"lbl_2_part", 2, {120, 240, 855, 255}},
    {"txt_2_part", 2, {720, 225, 615, 285}},
    {"upd_2_part", 2, {1320, 225, 255, 285}},
    {"lbl_2_code", 2, {120, 840, 1455, 255}},
    {"cbo_2_code", 2, {600, 1080, 1575, 315}},
    {"lbl_2_num", 2, {120, 1575, 855, 255}},
    {"cbo_2_num", 2, {600, 1560, 1230, 315}},
    {"lbl_2_predef", 2, {120, 2055, 1935, 255}},
    {"cbo_2_predef", 2, {120, 2280, 2310, 315}},
    {"lbl_2_x", 2, {120, 2895, 855, 255}},
    {"txt_2_x", 2, {720, 2880, 615, 285}},
    {"upd_2_x", 2, {1320, 2880, 255, 285}},
    {"lbl_2_y", 2, {120, 3255, 855, 255}},
    {"txt_2_y", 2, {720, 3240, 600, 285}},
    {"upd_2_y", 2, {1320, 3240, 255, 285}},
    {"lbl_2_z", 2, {120, 3615, 855, 255}},
    {"txt_2_z", 2, {720, 3600, 600, 285}},
    {"upd_2_z", 2, {1320, 3600, 255, 285}},
    {"lbl_3_elem", 3, {225, 300, 930, 195}},
    {"txt_3_elem", 3, {1185, 240, 705, 315}},
    {"upd_3_elem", 3, {1905, 240, 255, 315}},
    {"lbl_3_pb", 3, {2265, 300, 1140, 195}},
    {"txt_3_pb", 3, {3465, 240, 705, 315}},
    {"upd_3_pb", 3, {4200, 240, 255, 315}},
    {"lbl_3_type", 3, {225, 750, 615, 255}},
    {"cbo_3_type", 3, {825, 720, 1935, 315}},
    {"lbl_3_action", 3, {225, 1110, 615, 255}},
    {"cbo_3_action", 3, {825, 1080, 1935, 315}},
    {"lbl_3_flag", 3, {2865, 1110, 495, 255}},
    {"txt_3_flag", 3, {3360, 1095, 540, 285}},
    {"upd_3_flag", 3, {3960, 1080, 255, 285}},
    {"lbl_3_select", 3, {120, 1545, 450, 195}},
    {"lbl_3_lock", 3, {660, 1560, 420, 195}},
    {"chk_3_lock", 3, {750, 1755, 255, 255}},
    {"lbl_3_all", 3, {270, 1740, 165, 195}},
    {"chk_3_all", 3, {225, 1980, 255, 255}},
    {"lbl_3_node", 3, {585, 1980, 585, 240}},
    {"lbl_3_x", 3, {1590, 1620, 150, 195}},
    {"lbl_3_length", 3, {1425, 1740, 495, 195}},
    {"lbl_3_y", 3, {2190, 1620, 150, 195}},
    {"lbl_3_span", 3, {2085, 1740, 375, 195}},
    {"lbl_3_z", 3, {2790, 1620, 150, 195}},
    {"lbl_3_height", 3, {2625, 1740, 465, 195}},
    {"lbl_xmap", 3, {3345, 1740, 465, 195}},
    {"lbl_ymap", 3, {3945, 1740, 465, 195}},
    {"upd_3_x", 3, {1425, 1980, 495, 255}},
    {"upd_3_y", 3, {2025, 1980, 495, 255}},
    {"upd_3_z", 3, {2625, 1980, 495, 255}},
    {"upd_3_xmap", 3, {3345, 1980, 495, 255}},
    {"upd_3_ymap", 3, {3945, 1980, 495, 255}},
    {"vsc_3_nodeoffset", 3, {4665, 2340, 255, 4455}},
    {"lbl_offset", 3, {4440, 2520, 120, 195}},
    {"lbl_3_nodeops", 3, {240, 6840, 1575, 255}},
    {"cmd_3_moveup", 3, {225, 7140, 975, 375}},
    {"cmd_3_movedown", 3, {1320, 7140, 975, 375}},
    {"cmd_3_add", 3, {2505, 7140, 975, 375}},
    {"cmd_3_delete", 3, {3585, 7140, 975, 375}},
    {"lbl_3_elemops", 3, {255, 7680, 1800, 255}},
    {"cmd_3_newelem", 3, {240, 7920, 975, 495}},
    {"cmd_3_newpb", 3, {1335, 7920, 975, 495}},
    {"cmd_3_delelem", 3, {2520, 7920, 975, 495}},
    {"cmd_3_delpb", 3, {3600, 7920, 975, 495}},
    {"lbl_att1", 3, {225, 8595, 855, 255}},
    {"txt_3_att1", 3, {1080, 8580, 555, 285}},
    {"upd_3_att1", 3, {1680, 8580, 255, 285}},
    {"lbl_att2", 3, {2025, 8595, 855, 255}},
    {"txt_3_att2", 3, {2880, 8580, 570, 285}},
    {"upd_3_att2", 3, {3480, 8580, 255, 285}},
    {"lbl_3_normals", 3, {225, 9060, 975, 255}},
    {"lbl_3_nrm_x", 3, {225, 9315, 855, 255}},
    {"lbl_3_nrm_y", 3, {225, 9675, 855, 255}},
    {"lbl_3_nrm_z", 3, {225, 10035, 855, 255}},
    {"txt_3_nrm_x", 3, {465, 9300, 1140, 285}},
    {"upd_3_nrm_x", 3, {1620, 9300, 255, 285}},
    {"txt_3_nrm_y", 3, {465, 9660, 1140, 285}},
    {"upd_3_nrm_y", 3, {1620, 9660, 255, 285}},
    {"txt_3_nrm_z", 3, {465, 10020, 1140, 285}},
    {"upd_3_nrm_z", 3, {1620, 10020, 255, 285}},
    {"lbl_3_nrm_d", 3, {2265, 9315, 855, 255}},
    {"txt_3_nrm_d", 3, {2505, 9300, 1140, 285}},
    {"upd_3_nrm_d", 3, {3675, 9300, 255, 285}},
    {"lbl_3_nrm_b", 3, {2265, 9675, 255, 255}},
    {"txt_3_nrm_b", 3, {2505, 9660, 1140, 285}},
    {"upd_3_nrm_b", 3, {3675, 9660, 255, 285}},
    {"cmd_3_nrm_recalc", 3, {2265, 10020, 1695, 285}},
    {"lbl_4_node", 4, {120, 240, 855, 255}},
    {"txt_4_node", 4, {960, 225, 570, 285}},
    {"upd_4_node", 4, {1560, 225, 255, 285}},
    {"lbl_4_x", 4, {120, 750, 855, 255}},
    {"txt_4_x", 4, {480, 735, 615, 285}},
    {"upd_4_x", 4, {1080, 735, 255, 285}},
    {"lbl_4_y", 4, {120, 1095, 855, 255}},
    {"txt_4_y", 4, {480, 1080, 615, 285}},
    {"upd_4_y", 4, {1080, 1080, 255, 285}},
    {"lbl_4_z", 4, {120, 1455, 855, 255}},
    {"txt_4_z", 4, {480, 1440, 615, 285}},
    {"upd_4_z", 4, {1080, 1440, 255, 285}},
    {"lbl_4_b", 4, {120, 1920, 1215, 255}},
    {"txt_4_b", 4, {480, 2160, 615, 285}},
    {"upd_4_b", 4, {1080, 2160, 255, 285}},
    {"cmd_4_add", 4, {120, 2520, 1935, 375}},
    {"cmd_4_zero", 4, {120, 3000, 1935, 375}},
    {"cmd_3_unused", 4, {120, 3480, 1935, 375}},
    {"lbl_5_centre", 5, {120, 240, 2295, 255}},
    {"lbl_5_x", 5, {120, 510, 855, 255}},
    {"txt_5_x", 5, {960, 495, 615, 285}},
    {"upd_5_x", 5, {1560, 495, 255, 285}},
    {"lbl_5_y", 5, {120, 855, 855, 255}},
    {"txt_5_y", 5, {960, 840, 600, 285}},
    {"upd_5_y", 5, {1560, 840, 255, 285}},
    {"lbl_5_z", 5, {120, 1215, 855, 255}},
    {"txt_5_z", 5, {960, 1200, 615, 285}},
    {"upd_5_z", 5, {1560, 1200, 255, 285}},
    {"cmd_5_apply", 5, {120, 1560, 1095, 375}},
    {"cmd_5_undo", 5, {1320, 1560, 1095, 375}},
    {"lbl_5_scale", 5, {120, 2160, 2370, 195}},
    {"txt_5_scale", 5, {240, 2445, 840, 285}},
    {"cmd_5_scale", 5, {1200, 2400, 1095, 375}},
    {"lbl_5_span", 5, {240, 2880, 855, 255}},
    {"txt_5_span", 5, {1080, 2865, 735, 285}},
    {"txt_5_realspan", 5, {1080, 3240, 735, 285}},
    {"lbl_5_length", 5, {240, 3615, 855, 255}},
    {"txt_5_length", 5, {1080, 3600, 735, 285}},
    {"txt_5_reallength", 5, {1080, 3960, 735, 285}},
    {"lbl_6_notepad", 6, {120, 240, 3735, 255}},
    {"txt_notepad", 6, {120, 480, 3735, 5655}},
    {"lbl_7_title", 7, {120, 240, 2295, 255}},
    {"lbl_7_span", 7, {120, 495, 855, 255}},
    {"txt_7_span", 7, {120, 720, 735, 285}},
    {"txt_7_span_m", 7, {960, 720, 735, 285}},
    {"txt_7_span_i", 7, {1800, 720, 735, 285}},
    {"lbl_7_length", 7, {120, 1080, 855, 255}},
    {"txt_7_length", 7, {120, 1320, 735, 285}},
    {"txt_7_length_m", 7, {960, 1320, 735, 285}},
    {"txt_7_length_i", 7, {1800, 1320, 735, 285}},
    {"lbl_7_height", 7, {120, 1680, 855, 255}},
    {"txt_7_height", 7, {120, 1920, 735, 285}},
    {"txt_7_height_m", 7, {960, 1920, 735, 285}},
    {"txt_7_height_i", 7, {1800, 1920, 735, 285}},
    {"lbl_7_note", 7, {120, 2280, 2415, 255}},
    {"cmd_7_frommodel", 7, {120, 2520, 2415, 375}},
    {"lbl_7_minx", 7, {120, 3120, 975, 255}},
    {"txt_7_minx", 7, {720, 3105, 735, 285}},
    {"lbl_7_miny", 7, {120, 3495, 975, 255}},
    {"txt_7_miny", 7, {720, 3480, 735, 285}},
    {"lbl_7_maxz", 7, {120, 3855, 975, 255}},
    {"txt_7_maxz", 7, {720, 3840, 735, 285}},
    {"cmd_7_minimums", 7, {1560, 3120, 975, 975}},
    {"cbo_7_view", 7, {120, 4320, 2415, 315}},
    {"txt_7_viewname", 7, {120, 4800, 2175, 285}},
    {"cmd_7_select", 7, {2280, 4800, 255, 300}},
    {"cmd_7_createproject", 7, {120, 5160, 2415, 375}},
};

TEST_F(EditPagesTest, ControlsSitOnTheirPageAtTheirDesignPlaceInPixels) {
  for (const Place& p : kPlaces) {
    SCOPED_TRACE(p.name);
    QWidget* w = Named(p.name);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(PageOf(w), p.page);
    const QRect design = Pixels(p.at);
    // Labels get a looser check: position and height are exact, but the width may exceed the
    // design. All other controls have to match in all four values.
    if (qobject_cast<Label*>(w) != nullptr) {
      // A one-line caption may widen its box to the right for a wider face.
      EXPECT_EQ(w->pos(), design.topLeft());
      EXPECT_EQ(w->height(), design.height());
      EXPECT_GE(w->width(), design.width());
    } else {
      EXPECT_EQ(w->geometry(), design);
    }
  }
  // No control beyond the table and the grid.
  std::set<std::string> listed;
  // The way back: each named control found on a page has to be in the table. The node grid is left
  // out, since its rows have a test of their own.
  for (const Place& p : kPlaces) listed.insert(p.name);
  for (QWidget* w : PageControls()) {
    if (InNodeGrid(w)) continue;
    EXPECT_EQ(listed.count(w->objectName().toStdString()), 1u) << w->objectName().toStdString();
  }
}

TEST_F(EditPagesTest, NodeGridRowsSitInTheirColumns) {
  // Only what differs between columns is listed; the top follows from the row.
  struct Column {
    const char* name;
    int left, width, height;
  };
  const Column columns[] = {{"chk_3_select", 225, 255, 255}, {"txt_3_node", 585, 495, 285},
                            {"upd_3_node", 1065, 255, 285},  {"txt_3_x", 1425, 495, 285},
                            {"txt_3_y", 2025, 495, 285},     {"txt_3_z", 2625, 495, 285},
                            {"txt_3_xmap", 3345, 495, 285},  {"txt_3_ymap", 3945, 495, 285}};
  int members = 0;
  for (const Column& c : columns) {
    for (int r = 0; r < EditPages::kNodeRows; ++r) {
      const std::string name = std::string(c.name) + "(" + std::to_string(r) + ")";
      SCOPED_TRACE(name);
      QWidget* w = Named(name);
      ASSERT_NE(w, nullptr);
      EXPECT_EQ(PageOf(w), 3);
      // Rows are 360 twips apart from 2460 on: row 0 at 2460, row 1 at 2820, row 11 at 2460 + 3960
      // = 6420. All columns share the same tops, whatever their heights.
      EXPECT_EQ(w->geometry(), Pixels({c.left, 2460 + 360 * r, c.width, c.height}));
      ++members;
    }
  }
  int inGrid = 0;
  for (QWidget* w : PageControls()) inGrid += InNodeGrid(w) ? 1 : 0;
  // Eight columns of twelve rows make 96. An equal count means the page holds no grid control
  // besides those found by name above.
  EXPECT_EQ(inGrid, members);
}

TEST_F(EditPagesTest, MembersAreTheNamedControls) {
  // Compares pointers. The tests that look up by name would still pass if a member pointed at the
  // wrong control, and the rest of the program uses the members.
  EXPECT_EQ(Named("txt_1_radius"), pages_.txt_1_radius);
  EXPECT_EQ(Named("upd_3_pb"), pages_.upd_3_pb);
  EXPECT_EQ(Named("cmd_3_unused"), pages_.cmd_3_unused);
  EXPECT_EQ(Named("txt_notepad"), pages_.txt_notepad);
  // The six text columns, walked through one table. Pointers to the arrays are kept, so the arrays
  // themselves are examined and not copies.
  const std::pair<const char*, const ControlArray<TextBox>*> textRows[] = {
      {"txt_3_node", &pages_.txt_3_node}, {"txt_3_x", &pages_.txt_3_x},       {"txt_3_y", &pages_.txt_3_y},
      {"txt_3_z", &pages_.txt_3_z},       {"txt_3_xmap", &pages_.txt_3_xmap}, {"txt_3_ymap", &pages_.txt_3_ymap}};
  for (const auto& [name, rows] : textRows) {
    EXPECT_EQ(rows->LBound(), 0) << name;
    EXPECT_EQ(rows->UBound(), 11) << name;
    for (int r = 0; r < 12; ++r) EXPECT_EQ(Named(std::string(name) + "(" + std::to_string(r) + ")"), rows->at(r));
  }
  EXPECT_EQ(pages_.chk_3_select.Count(), 12);
  EXPECT_EQ(pages_.upd_3_node.Count(), 12);
  EXPECT_EQ(Named("upd_3_node(7)"), pages_.upd_3_node.at(7));
  EXPECT_EQ(Named("chk_3_select(7)"), pages_.chk_3_select.at(7));
}

// A control's object name and the exact text it carries.
struct Caption {
  const char* name;
  const char* text;
};

// Holds every label, button and check box off the grid, including those without a text: the
// reverse check below asks for the name, so an empty caption needs its row too.
const Caption kCaptions[] = {
    {"cmd_showhide", "<"},
    {"lbl_help", ""},
    {"lbl_1_radius", "Radius:"},
    {"lbl_1_texture", "Texture:"},
    {"lbl_1_numparts", "# Parts:"},
    {"lbl_1_numelems", "# Elements:"},
    {"lbl_1_numnodes", "# Nodes:"},
    {"lbl_1_3dz", "Current 3DZ:"},
    {"chk_this3dz", "Only Show This 3DZ?"},
    {"lbl_2_part", "Part #:"},
    {"lbl_2_code", "Heading/Pitch/Roll:"},
    {"lbl_2_num", "Num:"},
    {"lbl_2_predef", "Predef. Insert Code:"},
    {"lbl_2_x", "X Pos:"},
    {"lbl_2_y", "Y Pos:"},
    {"lbl_2_z", "Z Pos:"},
    {"lbl_3_elem", "Element #:"},
    {"lbl_3_pb", "Piggyback #:"},
    {"lbl_3_type", "Type:"},
    {"lbl_3_action", "Code:"},
    {"lbl_3_flag", "Flag:"},
    {"lbl_3_select", "Select"},
    {"lbl_3_lock", "LOCK"},
    {"chk_3_lock", ""},
    {"lbl_3_all", "All"},
    {"chk_3_all", ""},
    {"lbl_3_node", "Node"},
    {"lbl_3_x", "X"},
    {"lbl_3_length", "Length"},
    {"lbl_3_y", "Y"},
    {"lbl_3_span", "Span"},
    {"lbl_3_z", "Z"},
    {"lbl_3_height", "Height"},
    {"lbl_xmap", "X Map"},
    {"lbl_ymap", "Y Map"},
    {"lbl_offset", "0"},
    {"lbl_3_nodeops", "Node Operations:"},
    {"cmd_3_moveup", "MOVE UP"},
    {"cmd_3_movedown", "MOVE DN"},
    {"cmd_3_add", "ADD"},
    {"cmd_3_delete", "DELETE"},
    {"lbl_3_elemops", "Element Operations:"},
    {"cmd_3_newelem", "Duplicate -> New Elem"},
    {"cmd_3_newpb", "Duplicate -> Piggyback"},
    {"cmd_3_delelem", "Delete Entire Elem"},
    {"cmd_3_delpb", "Delete This Piggyback"},
    {"lbl_att1", "Attrib. 1:"},
    {"lbl_att2", "Attrib. 2:"},
    {"lbl_3_normals", "NORMALS"},
    {"lbl_3_nrm_x", "X:"},
    {"lbl_3_nrm_y", "Y:"},
    {"lbl_3_nrm_z", "Z:"},
    {"lbl_3_nrm_d", "D:"},
    {"lbl_3_nrm_b", "F:"},
    {"cmd_3_nrm_recalc", "RECALCULATE"},
    {"lbl_4_node", "Node #:"},
    {"lbl_4_x", "X:"},
    {"lbl_4_y", "Y:"},
    {"lbl_4_z", "Z:"},
    {"lbl_4_b", "Parent Body:"},
    {"cmd_4_add", "Add New Node"},
    {"cmd_4_zero", "Set Unused Nodes to 0"},
    {"cmd_3_unused", "Delete Unused Nodes"},
    {"lbl_5_centre", "Change Centre Position"},
    {"lbl_5_x", "X (Length):"},
    {"lbl_5_y", "Y (Span):"},
    {"lbl_5_z", "Z (Height):"},
    {"cmd_5_apply", "APPLY"},
    {"cmd_5_undo", "UNDO"},
    {"lbl_5_scale", "Scale (%)"},
    {"cmd_5_scale", "APPLY"},
    {"lbl_5_span", "Wingspan:"},
    {"lbl_5_length", "Length:"},
    {"lbl_6_notepad", "NOTEPAD"},
    {"lbl_7_title", "3-View Data"},
    {"lbl_7_span", "Wingspan:"},
    {"lbl_7_length", "Length:"},
    {"lbl_7_height", "Height:"},
    {"lbl_7_note", "(Note: Height Include Gear)"},
    {"cmd_7_frommodel", "Get Dimensions from Model"},
    {"lbl_7_minx", "Min. X:"},
    {"lbl_7_miny", "Min. Y:"},
    {"lbl_7_maxz", "Max Z:"},
    {"cmd_7_minimums", "Get From Model"},
    {"cmd_7_select", "..."},
    {"cmd_7_createproject", "Create Project..."},
};

// Tries the three kinds of control that carry a caption. For any other kind it records a failure
// and returns an empty text; ADD_FAILURE does not end the test, so the remaining rows are still
// checked.
std::string CaptionOf(QWidget* w) {
  if (auto* l = qobject_cast<Label*>(w)) return l->Caption();
  if (auto* b = qobject_cast<Button*>(w)) return b->Caption();
  if (auto* c = qobject_cast<CheckBox*>(w)) return c->Caption();
  ADD_FAILURE() << "no caption on " << w->objectName().toStdString();
  return "";
}

TEST_F(EditPagesTest, CaptionsAreTheProgramsTexts) {
  std::set<std::string> listed;
  for (const Caption& c : kCaptions) {
    SCOPED_TRACE(c.name);
    QWidget* w = Named(c.name);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(CaptionOf(w), c.text);
    listed.insert(c.name);
  }
  // Every caption of the panel is in the table; the grid's check boxes have none.
  for (QWidget* w : pages_.Pic_Edit->findChildren<QWidget*>()) {
    // Here the whole panel is searched, not just the pages, so the show/hide button and the help
    // label are covered. Controls of other kinds have no caption to compare.
    if (qobject_cast<Label*>(w) == nullptr && qobject_cast<Button*>(w) == nullptr &&
        qobject_cast<CheckBox*>(w) == nullptr)
      continue;
    const std::string name = w->objectName().toStdString();
    if (InNodeGrid(w))
      EXPECT_EQ(CaptionOf(w), "") << name;
    else
      EXPECT_EQ(listed.count(name), 1u) << name;
  }
}

TEST_F(EditPagesTest, FontsBoldAndLargerCaptions) {
  // Names missing from a set are checked as well: they have to be plain, or of the smaller size.
  // The two sets are independent: cmd_7_select is larger but not bold, and lbl_offset is bold but
  // not larger.
  const std::set<std::string> bold = {"lbl_2_predef",  "lbl_3_node",  "lbl_offset", "lbl_3_nodeops",
                                      "lbl_3_elemops", "lbl_5_centre", "cmd_5_apply", "cmd_5_undo",
                                      "lbl_5_scale",   "cmd_5_scale", "lbl_6_notepad", "lbl_7_title",
                                      "cmd_showhide"};
  const std::set<std::string> larger = {"lbl_3_node", "cmd_7_select", "cmd_showhide"};
  std::vector<QWidget*> controls = PageControls();
  // These three sit on the panel itself, so PageControls() does not return them.
  controls.insert(controls.end(), {pages_.Tab_Edit, pages_.cmd_showhide, pages_.lbl_help});
  for (QWidget* w : controls) {
    const std::string name = w->objectName().toStdString();
    SCOPED_TRACE(name);
    EXPECT_EQ(w->font().bold(), bold.count(name) == 1);
    EXPECT_DOUBLE_EQ(w->font().pointSizeF(), larger.count(name) == 1 ? 9.75 : 8.25);
    // family() gives the family asked for and not the one the system found, so this holds on a
    // machine without that typeface too.
    EXPECT_EQ(w->font().family(), "MS Sans Serif");
  }
}

TEST_F(EditPagesTest, CaptionColoursAndAlignment) {
  const std::set<std::string> centred = {"lbl_3_x",       "lbl_3_y",     "lbl_3_z",    "lbl_5_centre",
                                         "lbl_5_scale",   "lbl_6_notepad", "lbl_7_title"};
  int labels = 0;
  for (Label* l : pages_.Pic_Edit->findChildren<Label*>()) {
    const std::string name = l->objectName().toStdString();
    SCOPED_TRACE(name);
    // The alignment also carries vertical flags; the mask leaves the horizontal part to compare.
    EXPECT_EQ(l->alignment() & Qt::AlignHorizontal_Mask, centred.count(name) == 1 ? Qt::AlignHCenter : Qt::AlignLeft);
    EXPECT_EQ(ForeColorOf(l), name == "lbl_3_node" ? RGB(0, 128, 0) : RGB(0, 0, 0));
    ++labels;
  }
  // The loop alone would pass with no labels at all. The exact count makes sure that it ran over
  // the whole panel, and it has to be raised when a label is added.
  EXPECT_EQ(labels, 63);
}

TEST_F(EditPagesTest, OneLineCaptionsShowWhole) {
  int checked = 0;
  for (Label* l : pages_.Pic_Edit->findChildren<Label*>()) {
    const QFontMetrics fm(l->font());
    // A label with room for two lines may wrap and is passed over. The others have to keep
    // wrapping off and be as wide as their text in the font really used, or the end of the caption
    // would be cut.
    if (l->height() >= 2 * fm.lineSpacing()) continue;
    SCOPED_TRACE(l->objectName().toStdString());
    EXPECT_FALSE(l->wordWrap());
    EXPECT_LE(fm.horizontalAdvance(l->text()), l->width());
    ++checked;
  }
  // Guards against a font so small that most labels count as two lines high and are skipped. At
  // least 60 of the panel's 63 labels have to reach the checks.
  EXPECT_GE(checked, 60);
  EXPECT_TRUE(pages_.lbl_help->wordWrap());
}

// The expected rows from the top. Their order counts, because the position of a row is its list
// index.
struct List {
  const char* name;
  std::vector<std::string> rows;
};

TEST_F(EditPagesTest, ComboListsInOrderWithNoRowChosen) {
  // The question marks are written with backslashes because two of them followed by a closing
  // bracket form a trigraph, which older C++ modes replace with another character. The text
  // compared holds three plain question marks.
  const List lists[] = {
      {"cbo_1_3dz", {"MAIN MODEL", "A.3DZ", "B.3DZ", "C.3DZ", "E.3DZ", "G.3DZ", "P.3DZ"}},
      {"cbo_2_code", {"0. Heading", "1. Pitch", "2. Roll"}},
      {"cbo_2_num", {"0", "1", "2", "3", "4", "5", "6", "7"}},
      {"cbo_2_predef",
       {"-- NONE --", "2-0 Wing L.G. - No Fold", "2-1 Wing L.G. - Fold Left", "2-2 Wing L.G. - Fold Right",
        "2-3 Same as 2-1", "2-4 Gear Rotates X-Axis", "2-4 Left Eng. in Twins", "2-5 Right Eng. in Twins",
        "2-6 No.1 Eng. in 4-Engs", "2-7 No.4 Eng. in 4-Engs", "1-1 Gear Retracts Rear",
        "1-2 Gear Retracts to Right", "1-3 Same as 1-2"}},
      {"cbo_3_type",
       {"1 - Coloured Line", "2 - Hardpoint", "3 - Coloured Poly", "4 - Gouraud Poly", "5 - Textured Poly",
        "6 - Transparent Poly", "255 - NULL"}},
      {"cbo_3_action",
       {"0 - NONE", "140 - Engine 4", "141 - Engine 1", "142 - Engine 3", "143 - Engine 2", "144 - ?\?\?",
        "145 - LG (Tailwheels)", "146 - Pilot Picture", "147 - V1 Engine Panels", "148 - Left Wing Damage",
        "149 - Right Wing Damage", "150 - Right Elevator (?\?\?)", "151 - Left LG", "152 - Right LG",
        "153 - Nose Art"}},
      {"cbo_7_view", {"Left View", "Top View", "Front View"}},
  };
  for (const List& l : lists) {
    SCOPED_TRACE(l.name);
    auto* c = qobject_cast<ComboBox*>(Named(l.name));
    ASSERT_NE(c, nullptr);
    // Asserted before the loop, so that the index below cannot run past the expected rows when the
    // list is longer.
    ASSERT_EQ(c->ListCount(), static_cast<int>(l.rows.size()));
    for (int r = 0; r < c->ListCount(); ++r) EXPECT_EQ(c->List(r), l.rows[r]);
    // An index of -1 means that no row is chosen yet. The list is filled but shows no value that a
    // model has not given it.
    EXPECT_EQ(c->ListIndex(), -1);
    EXPECT_FALSE(c->isEditable());
  }
}

// The starting limits of an up-down and the text box that shows its value.
struct Range {
  const char* name;
  int32_t min, max;
  const char* buddy;  // nullptr: none
  Qt::Orientation orientation;
};

// Two kinds stand out. The five horizontal ones head the coordinate and map columns and have no
// buddy. upd_2_part and upd_4_node have the range 0 to 0, so they can hold nothing but 0 until the
// limits are raised. Of the grid's rows only the first and last are listed; the test goes through
// all twelve itself.
const Range kRanges[] = {
    {"upd_2_part", 0, 0, "txt_2_part", Qt::Vertical},
    {"upd_2_x", -32767, 32767, "txt_2_x", Qt::Vertical},
    {"upd_2_y", -32767, 32767, "txt_2_y", Qt::Vertical},
    {"upd_2_z", -32767, 32767, "txt_2_z", Qt::Vertical},
    {"upd_3_elem", 0, 10, "txt_3_elem", Qt::Vertical},
    {"upd_3_pb", 0, 10, "txt_3_pb", Qt::Vertical},
    {"upd_3_flag", 0, 17, "txt_3_flag", Qt::Vertical},
    {"upd_3_x", -65535, 65535, nullptr, Qt::Horizontal},
    {"upd_3_y", -65535, 65535, nullptr, Qt::Horizontal},
    {"upd_3_z", -65535, 65535, nullptr, Qt::Horizontal},
    {"upd_3_xmap", -65535, 65535, nullptr, Qt::Horizontal},
    {"upd_3_ymap", -65535, 65535, nullptr, Qt::Horizontal},
    {"upd_3_node(0)", 0, 10, "txt_3_node(0)", Qt::Vertical},
    {"upd_3_node(11)", 0, 10, "txt_3_node(11)", Qt::Vertical},
    {"upd_3_att1", 0, 255, "txt_3_att1", Qt::Vertical},
    {"upd_3_att2", 0, 255, "txt_3_att2", Qt::Vertical},
    {"upd_3_nrm_x", -16384, 16384, "txt_3_nrm_x", Qt::Vertical},
    {"upd_3_nrm_y", -16384, 16384, "txt_3_nrm_y", Qt::Vertical},
    {"upd_3_nrm_z", -16384, 16384, "txt_3_nrm_z", Qt::Vertical},
    {"upd_3_nrm_d", -2147483647, 2147483647, "txt_3_nrm_d", Qt::Vertical},
    {"upd_3_nrm_b", -32768, 32767, "txt_3_nrm_b", Qt::Vertical},
    {"upd_4_node", 0, 0, "txt_4_node", Qt::Vertical},
    {"upd_4_x", -32767, 32767, "txt_4_x", Qt::Vertical},
    {"upd_4_y", -32767, 32767, "txt_4_y", Qt::Vertical},
    {"upd_4_z", -32767, 32767, "txt_4_z", Qt::Vertical},
    {"upd_4_b", 0, 255, "txt_4_b", Qt::Vertical},
    {"upd_5_x", -32767, 32767, "txt_5_x", Qt::Vertical},
    {"upd_5_y", -32767, 32767, "txt_5_y", Qt::Vertical},
    {"upd_5_z", -32767, 32767, "txt_5_z", Qt::Vertical},
};

TEST_F(EditPagesTest, UpDownRangesBuddiesAndOrientation) {
  for (const Range& r : kRanges) {
    SCOPED_TRACE(r.name);
    UpDown* u = UpDownNamed(r.name);
    // Asserted, since the lines below use the pointer. It fails for a missing name and also for a
    // control of that name that is no up-down.
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->Min(), r.min);
    EXPECT_EQ(u->Max(), r.max);
    EXPECT_EQ(u->Value(), 0);
    EXPECT_EQ(u->Orientation(), r.orientation);
    if (r.buddy == nullptr)
      EXPECT_EQ(u->Buddy(), nullptr);
    else
      EXPECT_EQ(u->Buddy(), Named(r.buddy));
  }
  // The middle rows of the grid, which the table leaves out, are covered here along with the outer
  // two. Each has to be tied to the text box of its own row.
  for (int r = 0; r < EditPages::kNodeRows; ++r) {
    UpDown& u = pages_.upd_3_node(r);
    EXPECT_EQ(u.Min(), 0) << r;
    EXPECT_EQ(u.Max(), 10) << r;
    EXPECT_EQ(u.Value(), 0) << r;
    EXPECT_EQ(u.Orientation(), Qt::Vertical) << r;
    EXPECT_EQ(u.Buddy(), &pages_.txt_3_node(r)) << r;
  }
  // No up-down beyond the table and the grid.
  std::set<std::string> listed;
  for (const Range& r : kRanges) listed.insert(r.name);
  // The way back for up-downs: one that is neither in the table nor in the grid is reported by its
  // name.
  for (UpDown* u : pages_.Pic_Edit->findChildren<UpDown*>()) {
    if (InNodeGrid(u)) continue;
    EXPECT_EQ(listed.count(u->objectName().toStdString()), 1u) << u->objectName().toStdString();
  }
  // These two test the lookup itself: an unknown name and the name of a text box both give
  // nullptr. Without that, the assertions above would prove little.
  EXPECT_EQ(UpDownNamed("upd_9_none"), nullptr);
  EXPECT_EQ(UpDownNamed("txt_3_elem"), nullptr);
}

TEST_F(EditPagesTest, BuddiesShowTheUpDownsValues) {
  for (const Range& r : kRanges) {
    if (r.buddy == nullptr) continue;
    SCOPED_TRACE(r.name);
    UpDown* u = UpDownNamed(r.name);
    // A range of 0 to 0 has no other value to show, so it is widened to 3 first. All other ranges
    // in the table already reach 3, which is why one expected text does for all of them.
    if (u->Max() == 0) u->SetMax(3);
    u->SetValue(u->Max() >= 3 ? 3 : u->Max());
    EXPECT_EQ(u->Buddy()->Text(), "3");
    // A second value, so that a box which merely happened to show 3 fails. Ranges that go below 0
    // get -2, which also checks that the sign is shown; the others get 1.
    u->SetValue(u->Min() < 0 ? -2 : 1);
    EXPECT_EQ(u->Buddy()->Text(), u->Min() < 0 ? "-2" : "1");
  }
  // The largest 32-bit value has to come through with all ten digits, neither narrowed nor shown
  // in another notation.
  pages_.upd_3_nrm_d->SetValue(2147483647);
  EXPECT_EQ(pages_.txt_3_nrm_d->Text(), "2147483647");
}

TEST_F(EditPagesTest, StartingTextsOfTheBoxes) {
  // Boxes missing from this map have to start empty, even where their up-down already stands at 0:
  // txt_4_x is empty while txt_4_node shows 0. A new box with a starting text belongs in here.
  const std::map<std::string, std::string> filled = {
      {"txt_2_part", "0"},  {"txt_3_elem", "0"},  {"txt_3_pb", "0"},    {"txt_3_flag", "0"},  {"txt_3_att1", "0"},
      {"txt_3_att2", "0"},  {"txt_3_nrm_x", "0"}, {"txt_3_nrm_y", "0"}, {"txt_3_nrm_z", "0"}, {"txt_3_nrm_d", "0"},
      {"txt_3_nrm_b", "0"}, {"txt_4_node", "0"},  {"txt_5_x", "0"},     {"txt_5_y", "0"},     {"txt_5_z", "0"},
      {"txt_5_scale", "100"}};
  int boxes = 0;
  for (TextBox* box : pages_.Pic_Edit->findChildren<TextBox*>()) {
    const std::string name = box->objectName().toStdString();
    SCOPED_TRACE(name);
    const auto f = filled.find(name);
    EXPECT_EQ(box->Text(), f == filled.end() ? "" : f->second);
    // The texture name is the one text with a length limit, 14 characters; for the other boxes the
    // property has to be 0.
    EXPECT_EQ(box->MaxLength(), name == "txt_1_texture" ? 14 : 0);
    EXPECT_EQ(box->MultiLine(), name == "txt_notepad");
    ++boxes;
  }
  // 46 boxes off the grid and six text columns of twelve rows, 118 in all.
  EXPECT_EQ(boxes, 46 + 6 * EditPages::kNodeRows);
}

TEST_F(EditPagesTest, ReadOnlyBoxesAndTheirBackgrounds) {
  // Boxes that only display a value, in two shades. Being locked stops the user's typing but not
  // the program, which still sets their texts.
  const std::set<std::string> buttonFace = {
      "txt_1_numparts", "txt_1_numelems", "txt_1_numnodes",   "txt_2_part",   "txt_3_pb",
      "txt_4_node",     "txt_5_span",     "txt_5_realspan",   "txt_5_length", "txt_5_reallength",
      "txt_7_span_i",   "txt_7_length_i", "txt_7_height_i"};
  const std::set<std::string> lightGrey = {"txt_7_span", "txt_7_length", "txt_7_height"};
  for (TextBox* box : pages_.Pic_Edit->findChildren<TextBox*>()) {
    const std::string name = box->objectName().toStdString();
    SCOPED_TRACE(name);
    const bool display = buttonFace.count(name) == 1 || lightGrey.count(name) == 1;
    // Locked and grey go together with one exception: txt_7_viewname is locked but keeps a white
    // background. Every box outside these names has to accept typing.
    EXPECT_EQ(box->Locked(), display || name == "txt_7_viewname");
    if (InNodeGrid(box)) continue;  // disabled at start, below
    EXPECT_TRUE(box->isEnabled());
    const int32_t back = buttonFace.count(name) == 1 ? ButtonFaceColour()
                         : lightGrey.count(name) == 1 ? RGB(224, 224, 224)
                                                      : RGB(255, 255, 255);
    EXPECT_EQ(BackColorOf(box), back);
  }
}

TEST_F(EditPagesTest, ControlsOffTheGridStartEnabledAndUnchecked) {
  for (QWidget* w : PageControls()) {
    if (InNodeGrid(w)) continue;
    EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    // Asks whether the control would be seen if its page were. Nothing is on screen in this test,
    // so isVisible() would be false for all of them.
    EXPECT_TRUE(w->isVisibleTo(w->parentWidget())) << w->objectName().toStdString();
  }
  for (CheckBox* c : pages_.Pic_Edit->findChildren<CheckBox*>())
    EXPECT_EQ(c->Value(), 0) << c->objectName().toStdString();
}

// The grid starts with all twelve rows disabled and blank, since no face is selected that could
// fill them. The check box and up-down of a row are looked at singly; the six text columns share
// one loop.
TEST_F(EditPagesTest, NodeRowsStartDisabledAndEmpty) {
  for (int r = 0; r < EditPages::kNodeRows; ++r) {
    SCOPED_TRACE(r);
    EXPECT_FALSE(pages_.chk_3_select(r).isEnabled());
    EXPECT_EQ(pages_.chk_3_select(r).Value(), 0);
    EXPECT_EQ(pages_.chk_3_select(r).Caption(), "");
    EXPECT_FALSE(pages_.upd_3_node(r).isEnabled());
    for (auto* column : {&pages_.txt_3_node, &pages_.txt_3_x, &pages_.txt_3_y, &pages_.txt_3_z, &pages_.txt_3_xmap,
                         &pages_.txt_3_ymap}) {
      EXPECT_FALSE((*column)(r).isEnabled());
      EXPECT_EQ((*column)(r).Text(), "");
      EXPECT_EQ((*column)(r).y(), Twips(2460 + 360 * r));
    }
    // The node box is white although it is disabled, so its background alone does not tell that
    // the row is unused.
    EXPECT_EQ(BackColorOf(&pages_.txt_3_node(r)), RGB(255, 255, 255));
  }
  // Everything else of the page starts enabled.
  EXPECT_TRUE(pages_.chk_3_lock->isEnabled());
  EXPECT_EQ(pages_.chk_3_lock->Value(), 0);
  EXPECT_EQ(pages_.chk_3_all->Value(), 0);
  EXPECT_EQ(pages_.chk_this3dz->Value(), 0);
  EXPECT_TRUE(pages_.cmd_3_delpb->isEnabled());
  EXPECT_TRUE(pages_.upd_3_elem->isEnabled());
  // The scroll bar starts at the top, where row r and corner r are the same.
  EXPECT_EQ(pages_.vsc_3_nodeoffset->Value(), 0);
  EXPECT_EQ(pages_.vsc_3_nodeoffset->Min(), 0);
  EXPECT_EQ(pages_.vsc_3_nodeoffset->orientation(), Qt::Vertical);
  EXPECT_EQ(BackColorOf(pages_.lbl_offset), RGB(255, 255, 255));
}

TEST_F(EditPagesTest, ColouredRectanglesAndSectionLines) {
  EXPECT_EQ(pages_.shp_3_xyz->FillColor(), RGB(255, 192, 128));
  // This rectangle ends at 1305 + 1935 = 3240 twips, 15 past the left edge of the next one at
  // 3225. That edge is also where the vertical column line is drawn.
  EXPECT_EQ(pages_.shp_3_xyz->geometry(), Pixels({1305, 1620, 1935, 5175}));
  EXPECT_EQ(pages_.shp_3_map->FillColor(), RGB(0, 192, 0));
  EXPECT_EQ(pages_.shp_3_map->geometry(), Pixels({3225, 1620, 1320, 5175}));
  // Behind every control of the page.
  const QObjectList order = pages_.fra_edit(3).children();
  // A lower index is further back. A rectangle that came later in the list would be painted over
  // the boxes and captions standing on it.
  EXPECT_LT(order.indexOf(pages_.shp_3_xyz), order.indexOf(&pages_.txt_3_x(0)));
  EXPECT_LT(order.indexOf(pages_.shp_3_map), order.indexOf(pages_.lbl_xmap));
  EXPECT_LT(order.indexOf(pages_.shp_3_map), order.indexOf(&pages_.lin_3(2)));

  // The heights of the seven lines that divide page 3 into sections, from top to bottom, in twips.
  const int sectionTops[] = {660, 1500, 2340, 6780, 7600, 8460, 8940};
  ASSERT_EQ(pages_.lin_3.Count(), 7);
  for (int i = 0; i < 7; ++i) {
    const QRect g = pages_.lin_3(i).geometry();
    // A line from 225 to 4545 includes the pixels at both ends, hence the + 1. The ends are
    // converted singly and then subtracted, so the expected width agrees with the two end points
    // even where the conversion rounds.
    EXPECT_EQ(g, QRect(Twips(225), Twips(sectionTops[i]), Twips(4545) - Twips(225) + 1, 1)) << i;
  }
  // The one upright line: a pixel wide, from 1620 down to 2220 with both ends included.
  EXPECT_EQ(pages_.lin_3_columns->geometry(), QRect(Twips(3225), Twips(1620), 1, Twips(2220) - Twips(1620) + 1));
  EXPECT_EQ(pages_.lin_5->geometry(), QRect(Twips(120), Twips(2040), Twips(2400) - Twips(120) + 1, 1));
  EXPECT_EQ(pages_.lin_7(0).y(), Twips(3000));
  EXPECT_EQ(pages_.lin_7(1).y(), Twips(4200));
  EXPECT_EQ(pages_.lin_7(1).width(), Twips(2520) - Twips(120) + 1);
}

TEST_F(EditPagesTest, EventsAreUnboundAndReachTheirControlArraysIndex) {
  // A sample of five controls whose handlers are still empty after the build. Setting values while
  // the panel is built can therefore not run any of the program's reactions.
  EXPECT_FALSE(pages_.txt_3_elem->onKeyUp);
  EXPECT_FALSE(pages_.upd_3_elem->onChange);
  EXPECT_FALSE(pages_.cbo_3_type->onClick);
  EXPECT_FALSE(pages_.Tab_Edit->onClick);
  EXPECT_FALSE(pages_.vsc_3_nodeoffset->onChange);

  std::vector<int> seen;
  // Bind gives every member of an array the same handler and passes it the member's index. The 100
  // and 200 added below mark which array an entry came from.
  pages_.txt_3_x.Bind(&TextBox::onChange, [&](int r) { seen.push_back(r); });
  pages_.upd_3_node.Bind(&UpDown::onChange, [&](int r) { seen.push_back(100 + r); });
  pages_.chk_3_select.Bind(&CheckBox::onClick, [&](int r) { seen.push_back(200 + r); });
  pages_.txt_3_x(4).SetText("12");
  pages_.upd_3_node(9).SetValue(2);
  pages_.chk_3_select(11).SetValue(1);
  // One entry for each change, in order, with the right row. Setting upd_3_node(9) also changes
  // its buddy's text, but no handler is bound to that column here, so no fourth entry appears.
  // Disabled rows report changes made by the program just the same.
  EXPECT_EQ(seen, (std::vector<int>{4, 109, 211}));
  EXPECT_EQ(pages_.txt_3_node(9).Text(), "2");
}

TEST_F(EditPagesTest, BuildingAgainChangesNothing) {
  PictureBox* panel = pages_.Pic_Edit;
  TextBox* box = pages_.txt_3_x.at(0);
  // The second call has to leave the first panel alone. Were it built anew, the pointers taken
  // above would no longer match, or the host would hold two picture boxes.
  pages_.BuildEditPages(host_.get());
  EXPECT_EQ(pages_.Pic_Edit, panel);
  EXPECT_EQ(pages_.txt_3_x.at(0), box);
  EXPECT_EQ(host_->findChildren<PictureBox*>().size(), 1);
}

// Brings page t forward as the tab strip's click does (wide pages behind, the
// strip and the panel sized around the page) and lays the panel out to the
// given height as the window's layout does.
void ShowPage(EditPages& p, int t, int panelHeight) {
  // The two wide pages go to the back first and page t comes to the front last, so that 3 or 6
  // still ends up in front when it is the page asked for.
  ZOrder(&p.fra_edit(3), 1);
  ZOrder(&p.fra_edit(6), 1);
  ZOrder(&p.fra_edit(t), 0);
  p.Tab_Edit->SetSelectedItem(t);
  // The strip takes the page's width as it is on entry. The loop below gives the narrower pages
  // the width of page 1, so from the second call on the strip is sized with that width.
  p.Tab_Edit->resize(p.fra_edit(t).width() + 32, p.Tab_Edit->height());
  // The button overlaps the strip by one pixel, so the two edges fall together. The panel's width
  // on the next line is less by the same pixel.
  p.cmd_showhide->move(p.Tab_Edit->width() - 1, 0);
  p.Pic_Edit->resize(p.Tab_Edit->width() + p.cmd_showhide->width() - 1, panelHeight);

  // The 14 are two gaps of 7 pixels, above and below the help label: the label starts 7 under the
  // strip and ends 7 above the bottom of the panel.
  p.Tab_Edit->resize(p.Tab_Edit->width(), panelHeight - p.lbl_help->height() - 14);
  p.lbl_help->move(p.lbl_help->x(), p.Tab_Edit->y() + p.Tab_Edit->height() + 7);
  // Page 1's corner serves for all pages. The gap above it is kept at the bottom too: with the
  // strip at 0 and the corner 3 pixels down, a page is 6 pixels lower than the strip.
  const QPoint corner = p.fra_edit(1).pos();
  const int pageHeight = p.Tab_Edit->height() - 2 * (corner.y() - p.Tab_Edit->y());
  for (int i = 1; i <= EditPages::kPageCount; ++i) {
    Frame& f = p.fra_edit(i);
    // Pages 3 and 6 keep their own width. Page 1 is set to the width it already has, so reading it
    // again on each turn gives the same value.
    const int width = (i == 3 || i == 6) ? f.width() : p.fra_edit(1).width();
    f.setGeometry(corner.x(), corner.y(), width, pageHeight);
    f.SetBorder(false);
  }
  p.cmd_showhide->resize(p.cmd_showhide->width(), panelHeight);
  // Comes after the button has been moved, because the label ends 7 pixels short of it.
  p.lbl_help->resize(p.cmd_showhide->x() - p.lbl_help->x() - 7, p.lbl_help->height());
}

TEST_F(EditPagesTest, EveryPageDrawsInFront) {
  // WV_PAGE_SHOTS names a folder that receives page_1.png .. page_7.png.
  const char* shots = std::getenv("WV_PAGE_SHOTS");
  // The panel's height in the window at its design size: the client area
  // below the toolbar.
  const int panelHeight = Twips(11580) - Twips(360);
  // The host has to be as large as the design's client area, or the edge of the panel would be cut
  // off by its parent.
  host_->resize(Twips(5775), Twips(11580));
  host_->show();
  pages_.lbl_help->SetCaption("Left mouse button: pick a face");
  for (int t = 1; t <= EditPages::kPageCount; ++t) {
    ShowPage(pages_, t, panelHeight);
    // Lets Qt deliver the pending layout and paint events before the picture is taken.
    QApplication::processEvents();
    const QImage shot = pages_.Pic_Edit->grab().toImage();
    // The picture is measured in device pixels and the widget in logical ones, so on a scaled
    // display the two differ by this ratio.
    EXPECT_EQ(shot.width(), pages_.Pic_Edit->width() * shot.devicePixelRatio());
    // A point in the middle of the page shows the page, not a page behind.
    const QPoint inside = pages_.fra_edit(t).geometry().topLeft() + QPoint(2, 300);
    // childAt returns the topmost visible child at the point. Two pixels in from the left edge is
    // clear of the page's controls, which start at 120 twips, so the answer has to be the frame
    // itself and not something on it.
    EXPECT_EQ(pages_.Pic_Edit->childAt(inside), &pages_.fra_edit(t)) << t;
    if (shots != nullptr) shot.save(QDir(shots).filePath(QString("page_%1.png").arg(t)));
  }
}

}  // namespace
}  // namespace wv

int main(int argc, char** argv) {
  // With no platform chosen and neither an X nor a Wayland display announced, Qt would find
  // nothing to connect to. The offscreen platform lets the tests run all the same. It has to be
  // set before the QApplication is made, which reads the variable.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr && std::getenv("DISPLAY") == nullptr &&
      std::getenv("WAYLAND_DISPLAY") == nullptr)
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // GoogleTest takes its own options out of argv before Qt sees the rest. The QApplication has to
  // exist before the first fixture makes a widget, and it lives until all tests have run.
  testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
