/*
 * Builds the main window, lays it out, and carries it from first use to closing. The constructor
 * makes the menus, toolbar, edit pages and 3D view, gives the window its size, and only then
 * attaches handlers and bridges. The load step runs afterwards from frm_main(), once the window
 * can be found through the global pointer. Changes of size, tab or panel visibility all end in
 * Form_Resize, which works out positions from the toolbar height, the panel's width and the
 * caption of the show/hide button.
 */
#include "ui/frm_main.h"

#include <QLayout>
#include <QShowEvent>
#include <algorithm>
#include <cmath>

#include "desktop/registry.h"
#include "desktop/settings.h"
#include "base/message_box.h"
#include "base/text.h"
#include "model/app_globals.h"
#include "model/model.h"
#include "model/page_fill.h"
#include "render/ogl_graphics.h"
#include "toolkit/appearance.h"
#include "toolkit/units.h"
#include "ui/frm_main_bridges.h"
#include "ui/frm_options.h"
#include "ui/frm_texture.h"
#include "ui/toolbar_images.h"

namespace wv {

namespace {

// Owned here: null until frm_main() first runs and again after DestroyMainWindow().
frm_main_t* g_frm_main = nullptr;

constexpr const char* kExitQuestion = "Do you wish to save the current file(s) before exiting?";
// These captions are also the panel's state: Form_Resize and cmd_showhide_Click compare the
// button's caption with kPanelShown to tell whether the panel is open, and no separate flag
// exists.
constexpr const char* kPanelShown = "<";
constexpr const char* kPanelHidden = ">";

struct ToolbarButton {
  // Other code addresses a button by this key, as Tab_Edit_Click does with "Nodes" and the state
  // images do with "Pilot", "LG" and "Wing". Separators leave it empty.
  const char* key;
  ButtonStyle style;
  const char* tooltip;
  const char* image;
  // The state at start-up. X, Pick, Texture and Persp begin pressed, matching the four menu items
  // BuildMenus checks; change both places together.
  bool pressed;
};

// Left to right.
constexpr ToolbarButton kToolbar[] = {
    {"Open", ButtonStyle::Default, "Open File", "Open", false},
    {"Save", ButtonStyle::Default, "Save File", "Save", false},
    {"", ButtonStyle::Separator, "", "", false},
    {"X", ButtonStyle::ButtonGroup, "Modify X Axis (X)", "X", true},
    {"Y", ButtonStyle::ButtonGroup, "Modify Y Axis (Y)", "Y", false},
    {"Z", ButtonStyle::ButtonGroup, "Modify Z Axis (Z)", "Z", false},
    {"", ButtonStyle::Separator, "", "", false},
    {"Pick", ButtonStyle::ButtonGroup, "Pick (A)", "Pick", true},
    {"Move", ButtonStyle::ButtonGroup, "Move (M)", "Move", false},
    {"Zoom", ButtonStyle::ButtonGroup, "Zoom the View (Q)", "Zoom", false},
    {"Pan", ButtonStyle::ButtonGroup, "Pan the View (R)", "Pan", false},
    {"Rotate", ButtonStyle::ButtonGroup, "Rotate the View", "Rotate", false},
    {"Bank", ButtonStyle::ButtonGroup, "Bank the Aircraft (B)", "Bank", false},
    {"", ButtonStyle::Separator, "", "", false},
    {"ZoomExtents", ButtonStyle::Default, "Zoom Extents (E)", "ZoomExtents", false},
    {"", ButtonStyle::Separator, "", "", false},
    {"Texture", ButtonStyle::Check, "Toggle Texture On/Off (V)", "Texture", true},
    {"Faces", ButtonStyle::Check, "Toggle Faces On/Off (W)", "Faces", false},
    {"Nodes", ButtonStyle::Check, "Toggle Nodes On/Off (N)", "Nodes", false},
    {"RS", ButtonStyle::Check, "Toggle Rendering Sequence On/Off", "RS", false},
    {"", ButtonStyle::Separator, "", "", false},
    {"Top", ButtonStyle::ButtonGroup, "Top View (T)", "Top", false},
    {"Left", ButtonStyle::ButtonGroup, "Left View (L)", "Left", false},
    {"Front", ButtonStyle::ButtonGroup, "Front View (F)", "Front", false},
    {"Underside", ButtonStyle::ButtonGroup, "Underside View", "Underside", false},
    {"Right", ButtonStyle::ButtonGroup, "Right View", "Right", false},
    {"Back", ButtonStyle::ButtonGroup, "Back View", "Back", false},
    {"Persp", ButtonStyle::ButtonGroup, "Perpsective View (P)", "Persp", true},
    {"", ButtonStyle::Separator, "", "", false},
    {"Pilot", ButtonStyle::DropDown, "Pilot State (C)", "PilotAlive", false},
    {"LG", ButtonStyle::DropDown, "Landing Gear State (G)", "LGDown", false},
    {"Wing", ButtonStyle::DropDown, "Wing Damage State (D)", "WingOK", false},
};

// One row of a drop-down button's menu. The button field must repeat a key from kToolbar, and the
// key of each button's first row equals that button's starting image, for example LGDown for LG.
struct ButtonMenuEntry {
  const char* button;
  const char* text;
  const char* key;
};

constexpr ButtonMenuEntry kToolbarMenus[] = {
    {"Pilot", "Alive", "PilotAlive"}, {"Pilot", "Dead", "PilotDead"}, {"Pilot", "Bailed Out", "PilotBailed"},
    {"LG", "Down", "LGDown"},         {"LG", "Up", "LGUp"},           {"Wing", "Undamaged", "WingOK"},
    {"Wing", "Damaged", "WingDam"},
};

// Picture holders: design places in twips (the layout never uses them).
struct HolderPlace {
  int left, top;
};
constexpr HolderPlace kHolderPlaces[8] = {{3000, 480},  {7440, 3240}, {7440, 3240}, {7440, 3240},
                                          {7440, 3240}, {7440, 3240}, {7440, 3240}, {7200, 5040}};

}  // namespace

// The order matters. Controls must exist before the Bind steps dereference them, and the layout
// events are bound after the window has its size, so building it cannot run Form_Resize on a
// half-made window.
frm_main_t::frm_main_t() : cmdiag(this) {
  SetCaption(kProgramTitle);
  setWindowIcon(WirevaneIcon());
  BuildMenus();
  BuildToolbar();
  BuildEditPages(Client());
  BuildViewAndHolders();
  SetClientSize(kMainClientWidth, kMainClientHeight);
  // Applies the pending layout at once, so the children have their real sizes before any handler
  // can measure them.
  if (QLayout* l = layout()) l->activate();
  BindLayoutEvents();
  // The bridges are in place before frm_main() runs the load step, so the document can already
  // reach the window there.
  bridges_ = std::make_unique<FrmMainBridges>(*this);
  bridges_->Install();
  BindCommandHandlers();
  BindPanelHandlers();
  BindButtonHandlers();
  BindViewInput();
  AttachTextureWindow(*this);
  AttachOptionsWindow(*this);
}

frm_main_t::~frm_main_t() {
  // The document, the drawing and the loader must not reach controls that are
  // about to go.
  bridges_.reset();
}

void frm_main_t::BuildMenus() {
  mnu_file = AddMenu("&Model");
  mnu_f_load = mnu_file->AddItem("&Load Model...", "Ctrl+O");
  mnu_f_save = mnu_file->AddItem("&Save Model", "Ctrl+S");
  mnu_f_saveas = mnu_file->AddItem("Save Model &As...", "F12");
  mnu_f_saveall = mnu_file->AddItem("Save A&ll");
  mnu_f_5 = mnu_file->AddSeparator();
  // The recent entries are made once, blank and hidden; the RecentMenus bridge later captions and
  // shows them. Each item's index equals its place in the control array.
  for (int i = 0; i < kRecentShown; ++i) {
    MenuItem* item = mnu_file->AddItem("");
    item->SetIndex(i);
    item->SetVisible(false);
    mnu_f_recent.Add(i, item);
  }
  mnu_f_2 = mnu_file->AddSeparator();
  // Hidden while there are no recent files, as two separators would otherwise stand together above
  // Exit. The bridge shows it along with the entries.
  mnu_f_2->SetVisible(false);
  mnu_f_exit = mnu_file->AddItem("E&xit");

  mnu_project = AddMenu("&Project");
  mnu_f_loadproject = mnu_project->AddItem("Load &Project...");
  mnu_f_saveproject = mnu_project->AddItem("Save Project...");
  mnu_p_1 = mnu_project->AddSeparator();
  mnu_p_1->SetVisible(false);
  for (int i = 0; i < kRecentShown; ++i) {
    MenuItem* item = mnu_project->AddItem("");
    item->SetIndex(i);
    item->SetVisible(false);
    mnu_p_recent.Add(i, item);
  }

  mnu_view = AddMenu("&View");
  mnu_v_texwindow = mnu_view->AddItem("Texture &Window...");
  mnu_v_3 = mnu_view->AddSeparator();
  mnu_v_view = mnu_view->AddSubmenu("&Views");
  mnu_v_left = mnu_v_view->AddItem("&Left View", "Ctrl+L");
  mnu_v_top = mnu_v_view->AddItem("&Top View", "Ctrl+T");
  mnu_v_front = mnu_v_view->AddItem("&Front View", "Ctrl+F");
  mnu_v_underside = mnu_v_view->AddItem("&Underside View");
  mnu_v_right = mnu_v_view->AddItem("&Right View");
  mnu_v_back = mnu_v_view->AddItem("&Back View");
  mnu_v_v_1 = mnu_v_view->AddSeparator();
  mnu_v_persp = mnu_v_view->AddItem("&Persepctive View", "Ctrl+P");
  mnu_v_1 = mnu_view->AddSeparator();
  mnu_v_texture = mnu_view->AddItem("Text&ured Faces");
  mnu_v_faces = mnu_view->AddItem("&Face Outlines");
  mnu_v_nodes = mnu_view->AddItem("&Nodes");
  mnu_v_rs = mnu_view->AddItem("&Rendering Sequence");
  // The toolbar button RS still switches the drawing of the sequence.
  mnu_v_rs->SetEnabled(false);

  mnu_tools = AddMenu("&Tools");
  mnu_v_pan = mnu_tools->AddItem("P&an");
  mnu_v_rotate = mnu_tools->AddItem("&Rotate");
  mnu_v_bank = mnu_tools->AddItem("&Bank");
  mnu_v_zoom = mnu_tools->AddItem("&Zoom");
  mnu_v_zoomextents = mnu_tools->AddItem("Zoom E&xtents");
  mnu_v_2 = mnu_tools->AddSeparator();
  mnu_m_pick = mnu_tools->AddItem("&Pick");
  mnu_m_move = mnu_tools->AddItem("&Move");
  mnu_m_axis = mnu_tools->AddSubmenu("Modify &Axis");
  mnu_m_a_x = mnu_m_axis->AddItem("&X");
  mnu_m_a_y = mnu_m_axis->AddItem("&Y");
  mnu_m_a_z = mnu_m_axis->AddItem("&Z");
  mnu_f_1 = mnu_tools->AddSeparator();
  mnu_f_options = mnu_tools->AddItem("&Options...");

  mnu_help = AddMenu("&Help");
  mnu_h_about = mnu_help->AddItem("&About...");

  // The groups are filled before the first item is checked. Tool and axis are separate groups, so
  // Pick and X can be checked together, while choosing Pan unchecks Pick and leaves X alone.
  for (MenuItem* item : {mnu_v_left, mnu_v_top, mnu_v_front, mnu_v_underside, mnu_v_right, mnu_v_back, mnu_v_persp})
    mnu_views_group.Add(item);
  for (MenuItem* item : {mnu_v_pan, mnu_v_zoom, mnu_v_rotate, mnu_v_bank, mnu_m_pick, mnu_m_move})
    mnu_tools_group.Add(item);
  for (MenuItem* item : {mnu_m_a_x, mnu_m_a_y, mnu_m_a_z}) mnu_axes_group.Add(item);

  // The start-up state: perspective, textured faces, the Pick tool, axis X.
  mnu_v_persp->SetChecked(true);
  mnu_v_texture->SetChecked(true);
  mnu_m_pick->SetChecked(true);
  mnu_m_a_x->SetChecked(true);
}

// The image list is filled and attached before the buttons name their images, and the drop-down
// rows come after the buttons because each row finds its button by key.
void frm_main_t::BuildToolbar() {
  ImgLst_Toolbar = new ImageList(this);
  ImgLst_Toolbar->SetMaskColor(RGB(192, 192, 192));
  AddToolbarImages(*ImgLst_Toolbar);

  tlb_main = new ToolBar(Client());
  tlb_main->setObjectName("tlb_main");
  tlb_main->SetImageList(ImgLst_Toolbar);
  for (const ToolbarButton& b : kToolbar) tlb_main->AddButton(b.key, b.style, b.tooltip, b.image, b.pressed);
  for (const ButtonMenuEntry& e : kToolbarMenus) tlb_main->AddButtonMenu(e.button, e.text, e.key);
  SetTopToolBar(tlb_main);
}

void frm_main_t::BuildViewAndHolders() {
  pic_render = new PictureBox(Client());
  pic_render->setObjectName("pic_render");
  pic_render->SetBorder(false);
  pic_render->SetBackColor(RGB(0, 0, 0));
  // A design place only; Form_Resize moves the view beside the edit panel and gives it the
  // remaining width.
  PlaceTwips(pic_render, 10560, 2040, 3015, 2385);
  // Keys typed over the 3D view go to it.
  pic_render->setFocusPolicy(Qt::StrongFocus);

  // The index is the id the texture loader uses: its bridge turns Holder(id) into Texture(id), so
  // the order of these boxes must not change.
  for (int k = 0; k < 8; ++k) {
    auto* holder = new PictureBox(Client());
    holder->setObjectName(QStringLiteral("Texture(%1)").arg(k));
    PlaceTwips(holder, kHolderPlaces[k].left, kHolderPlaces[k].top, 660, 585);
    holder->SetBackColor(RGB(255, 255, 255));
    holder->MakeHolder();
    Texture.Add(k, holder);
  }
  // Qt stacks a new child above its older siblings, so the view and holders just made would cover
  // the toolbar wherever they overlap it.
  tlb_main->raise();
}

void frm_main_t::BindLayoutEvents() {
  onLoad = [this] { Form_Load(); };
  onUnload = [this](int16_t& cancel) { Form_Unload(cancel); };
  onResize = [this] { Form_Resize(); };
  Tab_Edit->onClick = [this] { Tab_Edit_Click(); };
  cmd_showhide->onClick = [this] { cmd_showhide_Click(); };
}

// Centres the window once, on the first showing the program asks for. Spontaneous show events come
// from the window system, such as a restore from the task bar, and must not move a window the user
// has placed.
void frm_main_t::showEvent(QShowEvent* e) {
  Form::showEvent(e);
  if (!centred_ && !e->spontaneous()) {
    centred_ = true;
    CentreOnScreen();
  }
}

// ---------------------------------------------------------------------------
// Loading and closing.

void frm_main_t::Form_Load() {
  Register_File_Types();
  // No click has happened yet, so the handler is run by hand to size the panel, fill the page and
  // set SelectionType.
  Tab_Edit_Click();
  // The mouse mode and the help label must agree with the Pick button and menu item that start out
  // set.
  MouseMode = kMousePick;
  lbl_help->SetCaption("Left Mouse: PICK");
  ReplaceTheModel();
}

void frm_main_t::Form_Unload(int16_t& Cancel) {
  // The question depends on a model being loaded, not on whether it has been edited.
  if (TheModel().M_Type != kModelNone) {
    switch (MsgBox(kExitQuestion, MsgButtons::YesNoCancel, MsgIcon::None, kProgramTitle)) {
      case MsgAnswer::Yes:
        // The writer has told the user what failed; closing now would lose
        // the work, so the window stays as after Cancel.
        if (!SaveAll()) {
          Cancel = 1;
          return;
        }
        break;
      case MsgAnswer::Cancel: Cancel = 1; return;
      // No ends up here and closes without saving.
      default: break;
    }
  }
  // Reached with no model loaded, after No, or after a save that succeeded. Both ways of keeping
  // the window open have already returned, so neither writes the settings nor stops the render
  // loop.
  Save_Config();
  // Every file is opened and closed within the step that reads or writes it,
  // so none is left open here.
  OGL.bRunning(false);
}

// ---------------------------------------------------------------------------
// Layout. Positions and sizes are pixels; only the window's outer height is
// in twips.

void frm_main_t::Form_Resize() {
  if (WindowState() == FormState::Minimized) {
    // Both callbacks are empty until the texture window sets them, and calling an empty
    // std::function throws.
    if (minimiseTextureWindow) minimiseTextureWindow();
    return;
  }
  // Tab changes and the show/hide button also come through here, so this callback must bear being
  // run repeatedly on a window that is already restored.
  if (restoreTextureWindow) restoreTextureWindow();
  const int bar = tlb_main->height();
  const int clientWidth = ClientWidth();
  const int clientHeight = ClientHeight();

  Pic_Edit->move(Pic_Edit->x(), bar);
  // With no room below the toolbar the panel keeps its old height instead of taking a negative
  // one.
  if (bar < clientHeight) Pic_Edit->resize(Pic_Edit->width(), clientHeight - bar);
  // The button sits at the panel's right edge. Hidden, the panel moves left until only the button
  // shows: a button 12 wide in a panel 300 wide inside gives x = -288.
  if (cmd_showhide->Caption() == kPanelShown)
    Pic_Edit->move(0, Pic_Edit->y());
  else
    Pic_Edit->move(cmd_showhide->width() - Pic_Edit->ScaleWidth(), Pic_Edit->y());

  // A window shrunk below the panel's fixed parts leaves sizes of 0, never
  // negative ones.
  Tab_Edit->resize(Tab_Edit->width(), std::max(0, Pic_Edit->ScaleHeight() - lbl_help->height() - 14));
  lbl_help->move(lbl_help->x(), Tab_Edit->y() + Tab_Edit->height() + 7);

  // Page 1 is the pattern for the others. Its own position is written back unchanged, so repeated
  // layouts do not make the pages drift.
  Frame& first = fra_edit(1);
  const int pageLeft = first.x();
  // The offset of the page below the strip's top is taken off twice, once for the bottom. With the
  // strip at 0 and 700 high and the page at 24, the pages become 652 high.
  const int pageTop = first.y();
  // The pages take the whole height of the strip beside its tabs: the
  // Elements page's controls need nearly all of it at the window's default
  // size, and a page shorter than the strip would leave a band of the strip
  // showing under it.
  const int pageHeight = std::max(0, Tab_Edit->height() - 2 * (pageTop - Tab_Edit->y()));
  for (int i = 1; i <= kPageCount; ++i) {
    Frame& page = fra_edit(i);
    page.setGeometry(pageLeft, pageTop, page.width(), pageHeight);
    page.SetBorder(false);
  }
  // Pages 3 and 6 are left out and keep their own widths, which Tab_Edit_Click reads to size the
  // panel.
  for (int i : {2, 4, 5, 7}) fra_edit(i).resize(first.width(), fra_edit(i).height());

  cmd_showhide->resize(cmd_showhide->width(), Pic_Edit->ScaleHeight());
  lbl_help->resize(std::max(0, cmd_showhide->x() - lbl_help->x() - 7), lbl_help->height());
  // The subtraction is done in twips and then converted: at 15 twips to the pixel, an outer height
  // of 12000 leaves 9000 twips, or 600 pixels.
  txt_notepad->resize(txt_notepad->width(), std::max(0, Twips(OuterHeightTwips() - 3000)));

  pic_render->move(pic_render->x(), bar);
  if (bar < clientHeight) pic_render->resize(pic_render->width(), clientHeight - bar);
  // Must follow the panel's move above. When the panel slides out its right edge moves left, and
  // the view takes over the freed width.
  pic_render->move(Pic_Edit->x() + Pic_Edit->width(), pic_render->y());
  if (clientWidth > pic_render->x()) pic_render->resize(clientWidth - pic_render->x(), pic_render->height());

  // Before the rendering context exists there is no projection to set; the
  // first showing lays the window out again once it does.
  if (!OGL.Context()) return;
  // Widget sizes are logical pixels but the GL surface is measured in device pixels: 600 wide at a
  // ratio of 1.5 becomes 900.
  const double ratio = OGL.DevicePixelRatio();
  OGL.ReSizeGLScene(static_cast<int32_t>(std::lround(pic_render->ScaleWidth() * ratio)),
                    static_cast<int32_t>(std::lround(pic_render->ScaleHeight() * ratio)));
  // A fixed view needs its orthographic projection set again after the resize, from the document's
  // own zoom and position, so that resizing does not shift the picture.
  if (CurrentView != kViewPerspective) SetOrtho(TheModel().m_zoom, TheModel().m_xpos, TheModel().m_ypos);
}

void frm_main_t::cmd_showhide_Click() {
  if (cmd_showhide->Caption() == kPanelShown) {
    Pic_Edit->move(cmd_showhide->width() - Pic_Edit->ScaleWidth(), Pic_Edit->y());
    cmd_showhide->SetCaption(kPanelHidden);
  } else {
    Pic_Edit->move(0, Pic_Edit->y());
    cmd_showhide->SetCaption(kPanelShown);
  }
  // Comes after the caption has changed, because the layout reads the caption to decide where the
  // panel goes.
  Form_Resize();
}

void frm_main_t::Tab_Edit_Click() {
  // One number, counted from 1, serves as the page index, the page WriteInfo fills and the value
  // of SelectionType.
  const int t = Tab_Edit->SelectedItem();
  // The selected page may itself be 3 or 6, so it is brought to the front after these two have
  // gone to the back.
  ZOrder(&fra_edit(3), 1);
  ZOrder(&fra_edit(6), 1);
  ZOrder(&fra_edit(t), 0);

  // The button overlaps the strip by one pixel. A page 300 wide gives a strip of 332 and a button
  // at 331; if the button is 12 wide, the panel is 343, ending exactly where the button does.
  Tab_Edit->resize(fra_edit(t).width() + 32, Tab_Edit->height());
  cmd_showhide->move(Tab_Edit->width() - 1, cmd_showhide->y());
  Pic_Edit->resize(Tab_Edit->width() + cmd_showhide->width() - 1, Pic_Edit->height());
  Form_Resize();

  TheModel().WriteInfo(t);
  SelectionType = static_cast<int16_t>(t);

  // The drawing reads the menu's check mark through the ViewOptions bridge, so the menu item is
  // set as well as the button. Leaving the tab does not switch the nodes off again.
  if (t == kTabNodes) {
    tlb_main->SetValue("Nodes", 1);
    mnu_v_nodes->SetChecked(true);
  }
  if (t == kTabCentreMover) {
    // A move made earlier stays in the nodes; the movers count from 0 again.
    // The remembered values go first, and the zeroing is a page fill: the
    // movers move nothing.
    centre_last_x = 0;
    centre_last_y = 0;
    centre_last_z = 0;
    {
      // The fill lasts until the closing brace, covering just the three movers.
      PageFill fill;
      upd_5_x->SetValue(0);
      upd_5_y->SetValue(0);
      upd_5_z->SetValue(0);
    }
    // Setting these boxes runs their change handlers, which work out the sizes in metres beside
    // them.
    txt_5_span->SetText(TextOf(TheModel().GetSpan(true, 2)));
    txt_5_length->SetText(TextOf(TheModel().GetLength(true, 2)));
  }
}

// ---------------------------------------------------------------------------

frm_main_t& frm_main() {
  if (!g_frm_main) {
    // The pointer is set before Load() runs, so code in the load step that calls frm_main() gets
    // this window instead of building a second one.
    g_frm_main = new frm_main_t;
    g_frm_main->Load();
  }
  return *g_frm_main;
}

bool frm_main_exists() { return g_frm_main != nullptr; }

void DestroyMainWindow() {
  // Deleting null does nothing, so this may be called when no window was made. Clearing the
  // pointer lets a later frm_main() build a new one.
  delete g_frm_main;
  g_frm_main = nullptr;
}

}  // namespace wv
