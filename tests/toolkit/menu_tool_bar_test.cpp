/*
 * Exercises menu items, the tool bar and the image list without a user: clicks are made by
 * triggering actions or calling the click methods, and handlers note what they were told. The menu
 * tests follow state between a MenuItem and its QAction, alone, in a radio group and in a control
 * array. The tool bar tests share a fixture whose bar draws its pictures from an image list by
 * key, and they check the pressed state as it stands when the click event runs.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <string>
#include <vector>

#include "base/failure.h"
#include "toolkit/control_array.h"
#include "toolkit/form.h"
#include "toolkit/image_list.h"
#include "toolkit/menu_item.h"
#include "toolkit/tool_bar.h"

namespace wv {
namespace {

// A 16 by 16 picture in one colour, for places where only the key or the size of an image matters.
QImage Solid(QColor c) {
  QImage img(16, 16, QImage::Format_RGB32);
  img.fill(c);
  return img;
}

// Values are set through the MenuItem and read from its QAction, or the other way round, so a copy
// kept beside the action would show up as a difference.
TEST(MenuItem, CaptionShortcutAndStateLiveInTheAction) {
  QMenuBar bar;
  MenuItem* file = MenuItem::AddMenu(&bar, "&Model");
  MenuItem* save = file->AddItem("&Save Model", "Ctrl+S");
  MenuItem* saveAs = file->AddItem("Save Model &As...", "F12");
  MenuItem* sep = file->AddSeparator();
  EXPECT_EQ(file->Caption(), "&Model");
  EXPECT_EQ(save->Shortcut(), "Ctrl+S");
  EXPECT_EQ(saveAs->Action()->shortcut(), QKeySequence(Qt::Key_F12));
  EXPECT_TRUE(sep->Action()->isSeparator());
  // A separator is captioned "-" but draws its line only: a style may draw
  // an action's text beside the line.
  EXPECT_EQ(sep->Caption(), "-");
  EXPECT_TRUE(sep->Action()->text().isEmpty());
  sep->SetVisible(false);
  EXPECT_FALSE(sep->Visible());
  save->SetEnabled(false);
  EXPECT_FALSE(save->Action()->isEnabled());
}

// A checkable QAction flips its own mark when triggered. Here both items keep the mark they had,
// the unchecked one and the checked one alike, and only the handler is told.
TEST(MenuItem, UserClickDoesNotToggleTheCheckMark) {
  QMenuBar bar;
  MenuItem* view = MenuItem::AddMenu(&bar, "&View");
  MenuItem* nodes = view->AddItem("&Nodes");
  MenuItem* texture = view->AddItem("Text&ured Faces");
  texture->SetChecked(true);
  int clicks = 0;
  nodes->onClick = [&] { ++clicks; };
  texture->onClick = [&] { ++clicks; };
  nodes->Action()->trigger();
  texture->Action()->trigger();
  EXPECT_EQ(clicks, 2);
  EXPECT_FALSE(nodes->Checked());
  EXPECT_TRUE(texture->Checked());
  // The handler decides.
  nodes->onClick = [&] { nodes->SetChecked(!nodes->Checked()); };
  nodes->Action()->trigger();
  EXPECT_TRUE(nodes->Checked());
  nodes->Action()->trigger();
  EXPECT_FALSE(nodes->Checked());
}

// Checking y takes the mark from x. The group may also be left with no mark at all: unchecking y
// makes CheckedItem null and does not pick another item.
TEST(MenuItem, RadioGroupKeepsOneCheckMark) {
  QMenuBar bar;
  MenuItem* axis = MenuItem::AddMenu(&bar, "Modify &Axis");
  MenuRadioGroup group;
  MenuItem* x = axis->AddItem("&X");
  MenuItem* y = axis->AddItem("&Y");
  MenuItem* z = axis->AddItem("&Z");
  for (MenuItem* i : {x, y, z}) group.Add(i);
  x->SetChecked(true);
  y->SetChecked(true);
  EXPECT_FALSE(x->Checked());
  EXPECT_TRUE(y->Checked());
  EXPECT_FALSE(z->Checked());
  EXPECT_EQ(group.CheckedItem(), y);
  y->SetChecked(false);
  EXPECT_EQ(group.CheckedItem(), nullptr);
}

TEST(MenuItem, WithoutAGroupCheckMarksAreIndependent) {
  QMenuBar bar;
  MenuItem* m = MenuItem::AddMenu(&bar, "&View");
  MenuItem* a = m->AddItem("a");
  MenuItem* b = m->AddItem("b");
  a->SetChecked(true);
  b->SetChecked(true);
  EXPECT_TRUE(a->Checked());
  EXPECT_TRUE(b->Checked());
}

TEST(MenuItem, ArrayDeliversTheIndex) {
  QMenuBar bar;
  MenuItem* file = MenuItem::AddMenu(&bar, "&Model");
  ControlArray<MenuItem> recent;
  for (int i = 0; i < 4; ++i) {
    // Each entry starts without a caption and hidden, and gets its index before it joins the
    // array, where it is found by the same number.
    MenuItem* item = file->AddItem("");
    item->SetIndex(i);
    item->SetVisible(false);
    recent.Add(i, item);
  }
  std::vector<int> got;
  // One handler serves all four items and is passed the index of the one clicked.
  recent.Bind(&MenuItem::onClick, [&](int index) { got.push_back(index); });
  recent(2).SetCaption("&3 plane.3dz");
  recent(2).SetVisible(true);
  // The calls from here give {2, 0}: item 2 is visible and reports, item 0 is ignored while hidden
  // and reports once it is shown.
  recent(2).Action()->trigger();
  recent(0).Click();  // hidden: cannot be chosen
  recent(0).SetVisible(true);
  recent(0).Click();
  EXPECT_EQ(got, (std::vector<int>{2, 0}));
  EXPECT_EQ(recent(2).Index(), 2);
}

TEST(MenuItem, ShortcutTriggersTheItemInItsWindow) {
  Form f;
  MenuItem* file = f.AddMenu("&Model");
  MenuItem* save = file->AddItem("&Save Model", "Ctrl+S");
  int clicks = 0;
  save->onClick = [&] { ++clicks; };
  f.Show();
  f.activateWindow();
  // ExactMatch requires the whole key sequence to agree, not just its beginning.
  EXPECT_TRUE(save->Action()->shortcut().matches(QKeySequence("Ctrl+S")) == QKeySequence::ExactMatch);
  save->Click();
  EXPECT_EQ(clicks, 1);
  f.Unload();
}

// The bar holds a pointer to the image list, so images is declared first and thereby destroyed
// last. The handlers capture this, so a fixture must stay where it was built and not be copied.
struct BarFixture {
  ImageList images;
  ToolBar bar;
  std::vector<std::string> clicks;
  std::vector<std::pair<std::string, std::string>> menuClicks;
  BarFixture() {
    images.SetMaskColor(0xC0C0C0);
    for (const char* k : {"Open", "X", "Y", "Z", "Texture", "PilotAlive", "PilotDead", "PilotBailed"})
      images.Add(k, Solid(Qt::red));
    bar.SetImageList(&images);
    bar.AddButton("Open", ButtonStyle::Default, "Open File", "Open");
    bar.AddButton("", ButtonStyle::Separator);
    // The final true makes X start pressed. Texture below starts pressed the same way, and buttons
    // without it start at 0.
    bar.AddButton("X", ButtonStyle::ButtonGroup, "Modify X Axis (X)", "X", true);
    bar.AddButton("Y", ButtonStyle::ButtonGroup, "Modify Y Axis (Y)", "Y");
    bar.AddButton("Z", ButtonStyle::ButtonGroup, "Modify Z Axis (Z)", "Z");
    bar.AddButton("", ButtonStyle::Separator);
    bar.AddButton("Texture", ButtonStyle::Check, "Toggle Texture On/Off (V)", "Texture", true);
    bar.AddButton("Pilot", ButtonStyle::DropDown, "Pilot State (C)", "PilotAlive");
    bar.AddButtonMenu("Pilot", "Alive", "PilotAlive");
    bar.AddButtonMenu("Pilot", "Dead", "PilotDead");
    bar.AddButtonMenu("Pilot", "Bailed Out", "PilotBailed");
    // The value is read while the event runs and stored behind the key, as in "Z:1". The tests can
    // thus tell that the state had changed before the handler was called.
    bar.onButtonClick = [this](const std::string& k) { clicks.push_back(k + ":" + std::to_string(bar.Value(k))); };
    bar.onButtonMenuClick = [this](const std::string& b, const std::string& e) { menuClicks.emplace_back(b, e); };
  }
};

TEST(ToolBar, ButtonsByKeyWithTooltipAndImage) {
  BarFixture f;
  // Open, X, Y, Z, Texture and Pilot make six, and the two separators bring it to eight.
  EXPECT_EQ(f.bar.ButtonCount(), 8);  // separators count as buttons
  EXPECT_EQ(f.bar.ToolTipText("Y"), "Modify Y Axis (Y)");
  EXPECT_EQ(f.bar.Image("Pilot"), "PilotAlive");
  f.bar.SetImage("Pilot", "PilotDead");
  EXPECT_EQ(f.bar.Image("Pilot"), "PilotDead");
  // An unknown image key is refused before anything changes, so the button keeps PilotDead.
  EXPECT_THROW(f.bar.SetImage("Pilot", "NoSuchImage"), Failure);
  EXPECT_EQ(f.bar.Image("Pilot"), "PilotDead");
  EXPECT_THROW(f.bar.Value("Nope"), Failure);
  // A key can be used once. The separators are exempt, as the fixture adds two of them with an
  // empty key.
  EXPECT_THROW(f.bar.AddButton("X", ButtonStyle::Default), Failure);
}

TEST(ToolBar, PressingAGroupButtonReleasesItsGroup) {
  BarFixture f;
  EXPECT_EQ(f.bar.Value("X"), 1);
  f.bar.ClickButton("Z");
  EXPECT_EQ(f.bar.Value("X"), 0);
  EXPECT_EQ(f.bar.Value("Z"), 1);
  f.bar.ClickButton("Z");  // the pressed one stays pressed and still clicks
  EXPECT_EQ(f.bar.Value("Z"), 1);
  EXPECT_EQ(f.clicks, (std::vector<std::string>{"Z:1", "Z:1"}));
  // By code: no event, the group still follows.
  f.bar.SetValue("Y", 1);
  EXPECT_EQ(f.bar.Value("Y"), 1);
  EXPECT_EQ(f.bar.Value("Z"), 0);
  EXPECT_EQ(f.clicks.size(), 2u);
  EXPECT_EQ(f.bar.Value("Texture"), 1);  // another group is untouched
}

// Texture starts pressed, so the first click reports 0 and the second 1: the handler sees the new
// state, not the old one.
TEST(ToolBar, CheckButtonToggledBeforeTheClickEvent) {
  BarFixture f;
  f.bar.ClickButton("Texture");
  f.bar.ClickButton("Texture");
  EXPECT_EQ(f.clicks, (std::vector<std::string>{"Texture:0", "Texture:1"}));
  f.bar.SetValue("Texture", 0);
  EXPECT_EQ(f.bar.Value("Texture"), 0);
}

TEST(ToolBar, PlainAndDropDownButtonsAndEntries) {
  BarFixture f;
  f.bar.ClickButton("Open");
  f.bar.ClickButton("Pilot");
  // The entry is addressed by the third argument given to AddButtonMenu, not by its caption
  // "Bailed Out". Choosing it reaches the menu handler alone and adds nothing to the button
  // clicks.
  f.bar.ClickButtonMenu("Pilot", "PilotBailed");
  EXPECT_EQ(f.clicks, (std::vector<std::string>{"Open:0", "Pilot:0"}));
  EXPECT_EQ(f.menuClicks, (std::vector<std::pair<std::string, std::string>>{{"Pilot", "PilotBailed"}}));
  EXPECT_THROW(f.bar.ClickButtonMenu("Pilot", "Nope"), Failure);
}

TEST(ImageList, ByKeyWithMaskAndCursor) {
  ImageList list;
  list.SetMaskColor(0xC0C0C0);
  QImage img(16, 16, QImage::Format_RGB32);
  img.fill(QColor(192, 192, 192));
  // One blue pixel in a picture otherwise filled with the mask colour: 0xC0 is 192 in each
  // channel. The grey must turn transparent and the blue stay opaque.
  img.setPixel(3, 4, qRgb(0, 0, 255));
  list.Add("CUR_PAN", img);
  list.Add("Bank", Solid(Qt::green));
  EXPECT_EQ(list.Count(), 2);
  // Bank would come first in alphabetical order, so this shows that keys keep the order in which
  // they were added.
  EXPECT_EQ(list.Keys().front(), "CUR_PAN");
  const QImage back = list.Pixmap("CUR_PAN").toImage().convertToFormat(QImage::Format_ARGB32);
  EXPECT_EQ(qAlpha(back.pixel(0, 0)), 0);
  EXPECT_EQ(back.pixel(3, 4), qRgb(0, 0, 255));
  const QCursor c = list.Cursor("CUR_PAN");
  EXPECT_EQ(c.shape(), Qt::BitmapCursor);
  // The hot spot is the middle of the 16 pixel picture, 16 / 2 = 8 each way.
  EXPECT_EQ(c.hotSpot(), QPoint(8, 8));
  EXPECT_THROW(list.Icon("CUR_ZOOM"), Failure);
}

}  // namespace
}  // namespace wv
