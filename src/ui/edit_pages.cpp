#include "ui/edit_pages.h"

#include <QFont>
#include <QTabBar>

#include "toolkit/appearance.h"
#include "toolkit/qt_text.h"
#include "ui/edit_page_controls.h"

namespace wv {

using edit_page::Twip;

namespace {

struct PageDesign {
  const char* caption;
  const char* key;
  Twip frame;
};

// Index 0 is tab 1. The frames start 360 twips right of the strip's left edge,
// beside the column of tabs.
constexpr PageDesign kPages[EditPages::kPageCount] = {
    {"F1 - Model Info", "Info", {360, 45, 2535, 6255}},
    {"F2 - Parts", "Parts", {360, 120, 2295, 8415}},
    {"F3 - Elements", "Elements", {360, 0, 5055, 10455}},
    {"F4 - Nodes", "Nodes", {360, 120, 2295, 6255}},
    {"F5 - Centre Mover", "CentreMover", {360, 120, 2535, 6255}},
    {"F6 - Notepad", "Notepad", {360, 0, 3975, 6255}},
    {"F7 - 3-View Data", "3ViewData", {360, 0, 2655, 6255}},
};

constexpr double kLargePoints = 9.75;

}  // namespace

void EditPages::BuildEditPages(QWidget* parent) {
  if (Pic_Edit != nullptr) return;
  BuildPanel(parent);
  BuildPage1(&fra_edit(1));
  BuildPage2(&fra_edit(2));
  BuildPage3(&fra_edit(3));
  BuildPage4(&fra_edit(4));
  BuildPage5(&fra_edit(5));
  BuildPage6(&fra_edit(6));
  BuildPage7(&fra_edit(7));

  // Tab 1 selected with page 1 in front. The two wide pages go behind the tab
  // strip, so that no part of them shows beside a narrower page.
  ZOrder(&fra_edit(3), 1);
  ZOrder(&fra_edit(6), 1);
  ZOrder(&fra_edit(1), 0);
}

void EditPages::BuildPanel(QWidget* parent) {
  Pic_Edit = new PictureBox(parent);
  Pic_Edit->setObjectName("Pic_Edit");
  // The strip and the panel button fill the panel's width exactly.
  Pic_Edit->SetBorder(false);
  PlaceTwips(Pic_Edit, 0, 360, 5775, 10815);
  SetDesignFont(Pic_Edit);

  Tab_Edit = new TabStrip(Pic_Edit);
  Tab_Edit->setObjectName("Tab_Edit");
  PlaceTwips(Tab_Edit, 0, 0, 5535, 9615);
  Tab_Edit->SetTabsLeft(true);
  // All seven tabs stay in view in a short panel: their captions shorten
  // rather than scroll out of sight.
  Tab_Edit->Bar()->setUsesScrollButtons(false);
  Tab_Edit->Bar()->setElideMode(Qt::ElideRight);
  for (const PageDesign& p : kPages) Tab_Edit->AddTab(p.caption, p.key);
  Tab_Edit->SetSelectedItem(1);

  for (int i = 1; i <= kPageCount; ++i) {
    const Twip& at = kPages[i - 1].frame;
    auto* page = new Frame(Pic_Edit);
    page->setObjectName(ToQString(edit_page::Indexed("fra_edit", i)));
    PlaceTwips(page, at.left, at.top, at.width, at.height);
    // Pages lie on one spot: the one in front hides the others.
    page->setAutoFillBackground(true);
    fra_edit.Add(i, page);
  }

  cmd_showhide = edit_page::NewButton(Pic_Edit, "cmd_showhide", "<", {5520, 0, 255, 9615});
  SetFont(cmd_showhide, kLargePoints, true);
  lbl_help = edit_page::NewLabel(Pic_Edit, "lbl_help", "", {360, 9720, 4935, 495});
}

}  // namespace wv
