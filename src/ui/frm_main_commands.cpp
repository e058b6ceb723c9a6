// The main window's Model, Project and Help commands, the toolbar's dispatch
// and its display-state buttons, and the binding of every menu and toolbar
// event to its handler.

#include <array>

#include "desktop/settings.h"
#include "base/failure.h"
#include "base/message_box.h"
#include "base/text.h"
#include "model/app_globals.h"
#include "model/model.h"
#include "ui/frm_main.h"

namespace wv {

namespace {

// Turns menu clicks and toolbar presses into calls on the model that TheModel() returns at that
// moment. BindCommandHandlers connects the events, so none of these handlers is reached through
// them until it has run. A toolbar press arrives as a text key, which either flips a menu check
// mark or is looked up in a table of handlers, many of them the same ones the menus use. Commands
// that open something replace the model first and load into it afterwards. The pilot, gear and
// wing states live in the model, and the toolbar images are set alongside them.
constexpr const char* kModelFilter = "3DZ Model|*.3dz|3DB Model|*.3db";
constexpr const char* kProjectFilter = "Wirevane Projects|*.3vw";

// The program's version as the About box shows it; kept with the version of
// the top-level CMakeLists.txt.
constexpr int kVersionMajor = 0;
constexpr int kVersionMinor = 1;

constexpr const char* kCrLf = "\r\n";

// The display states with the images and drop-down entries that belong to
// them.
struct StateEntry {
  const char* entryKey;  // also the button's image for that state
  // A pointer to member lets one loop write m_pilot, m_lg or m_wing without a branch for each.
  int32_t model::*state;
  int32_t value;
};
// Entries are found by entryKey alone, so a key must stay unique across all three groups. The
// values must also agree with those the Step methods below store, since both paths write the same
// fields.
constexpr std::array<StateEntry, 7> kStateEntries{{
    {"PilotAlive", &model::m_pilot, 0},
    {"PilotDead", &model::m_pilot, 1},
    {"PilotBailed", &model::m_pilot, 2},
    {"LGDown", &model::m_lg, 1},
    {"LGUp", &model::m_lg, 0},
    {"WingOK", &model::m_wing, 0},
    {"WingDam", &model::m_wing, 1},
}};

// The handler takes no arguments, so a command that needs an index, such as mnu_f_recent_Click,
// cannot be routed through this table.
struct ButtonRoute {
  const char* key;
  void (frm_main_t::*handler)();
};
// Every toolbar button whose action is a handler of its own; the display
// options' check buttons are handled apart (the button has already toggled).
constexpr std::array<ButtonRoute, 22> kButtonRoutes{{
    {"Open", &frm_main_t::mnu_f_load_Click},
    {"Save", &frm_main_t::mnu_f_save_Click},
    {"Pick", &frm_main_t::mnu_m_pick_Click},
    {"Move", &frm_main_t::mnu_m_move_Click},
    {"Zoom", &frm_main_t::mnu_v_zoom_Click},
    {"Pan", &frm_main_t::mnu_v_pan_Click},
    {"Rotate", &frm_main_t::mnu_v_rotate_Click},
    {"Bank", &frm_main_t::mnu_v_bank_Click},
    {"ZoomExtents", &frm_main_t::mnu_v_persp_Click},
    {"Top", &frm_main_t::mnu_v_top_Click},
    {"Left", &frm_main_t::mnu_v_left_Click},
    {"Front", &frm_main_t::mnu_v_front_Click},
    {"Underside", &frm_main_t::mnu_v_underside_Click},
    {"Right", &frm_main_t::mnu_v_right_Click},
    {"Back", &frm_main_t::mnu_v_back_Click},
    {"Persp", &frm_main_t::mnu_v_persp_Click},
    {"X", &frm_main_t::mnu_m_a_x_Click},
    {"Y", &frm_main_t::mnu_m_a_y_Click},
    {"Z", &frm_main_t::mnu_m_a_z_Click},
    {"Pilot", &frm_main_t::StepPilotState},
    {"LG", &frm_main_t::StepGearState},
    {"Wing", &frm_main_t::StepWingState},
}};

void Invert(MenuItem* item) { item->SetChecked(!item->Checked()); }

// Callers test this before they subscript. A negative index cast to size_t would become a huge
// one, and the short-circuit in their conditions keeps the array from being read with it.
bool IsRecentIndex(int16_t index) { return index >= 0 && index < kRecentShown; }

}  // namespace

// ---------------------------------------------------------------------------
// Model menu.

void frm_main_t::mnu_f_load_Click() {
  RunStep([&] {
    cmdiag.SetDialogTitle("Load Model");
    cmdiag.SetFilter(kModelFilter);
    cmdiag.SetFilterIndex(1);
    cmdiag.ShowOpen();
    // The return leaves only the lambda. With no name, ReplaceTheModel is not reached and the
    // current model stays as it was.
    if (cmdiag.FileName().empty()) return;
    const std::string chosen = cmdiag.FileName();
    ReplaceTheModel();
    // TheModel() is asked for after the replacement. A reference taken before it could still name
    // the previous model.
    TheModel().Load(chosen);
  });
}

void frm_main_t::mnu_f_save_Click() { TheModel().Save("ONE"); }

void frm_main_t::mnu_f_saveas_Click() {
  RunStep([&] {
    cmdiag.SetDialogTitle("Save Model");
    cmdiag.SetFilter(kModelFilter);
    cmdiag.SetFilterIndex(1);
    // Clearing the name first means that a name found after the dialog was given there and is not
    // left over from an earlier load.
    cmdiag.SetFileName("");
    cmdiag.ShowSave();
    if (cmdiag.FileName().empty()) return;
    TheModel().Save(cmdiag.FileName());
  });
}

void frm_main_t::mnu_f_saveall_Click() { SaveAll(); }

// Passes on the result of Save for callers that need to know the outcome; the menu handler above
// drops it.
bool frm_main_t::SaveAll() { return TheModel().Save("ALL"); }

void frm_main_t::mnu_f_recent_Click(int16_t Index) {
  // Only entries that hold a path are shown, so an empty one is never chosen;
  // taken literally it would be loaded as a file named "NONE".
  if (!IsRecentIndex(Index) || RecentFiles[static_cast<size_t>(Index)] == kNoRecent) return;
  // The path is copied out, so the load keeps its own string even if the recent list changes while
  // the model is replaced or loaded.
  const std::string path = RecentFiles[static_cast<size_t>(Index)];
  ReplaceTheModel();
  TheModel().Load(path);
}

void frm_main_t::mnu_f_exit_Click() { Unload(); }

// ---------------------------------------------------------------------------
// Project menu.

void frm_main_t::mnu_f_loadproject_Click() {
  RunStep([&] {
    cmdiag.SetDialogTitle("Load Project");
    cmdiag.SetFilter(kProjectFilter);
    cmdiag.SetFilterIndex(1);
    cmdiag.ShowOpen();
    if (cmdiag.FileName().empty()) return;
    const std::string chosen = cmdiag.FileName();
    ReplaceTheModel();
    TheModel().LoadProject(chosen);
  });
}

void frm_main_t::mnu_f_saveproject_Click() { TheModel().SaveProject(); }

void frm_main_t::mnu_p_recent_Click(int16_t Index) {
  // The same two tests as for recent models: the range first, then the placeholder, which would
  // otherwise be passed on as a project path.
  if (!IsRecentIndex(Index) || RecentProjects[static_cast<size_t>(Index)] == kNoRecent) return;
  const std::string path = RecentProjects[static_cast<size_t>(Index)];
  ReplaceTheModel();
  TheModel().LoadProject(path);
}

// ---------------------------------------------------------------------------
// Options and About.

void frm_main_t::mnu_f_options_Click() {
  // Does nothing while no callback has been set.
  if (showOptionsWindow) showOptionsWindow();
}

std::string frm_main_t::AboutText() {
  std::string t;
  t += "Wirevane For Linux";
  t += kCrLf;
  // The parts are joined as separate whole numbers, so 0 and 1 give "Version: 0.1" and a minor of
  // 10 would give "0.10".
  t += "Version: " + TextOf(static_cast<long long>(kVersionMajor)) + "." +
       TextOf(static_cast<long long>(kVersionMinor));
  t += kCrLf;
  t += "Written by the Wirevane developers";
  t += kCrLf;
  t += "Developed over many evenings and weekends";
  t += kCrLf;
  t += "Dedicated to the players who keep these aircraft flying";
  t += kCrLf;
  t += kCrLf;
  t += "Use this software at your own risk. The makers of the simulator have not endorsed this program.";
  return t;
}

void frm_main_t::mnu_h_about_Click() { MsgBox(AboutText(), MsgButtons::OK, MsgIcon::None, kProgramTitle); }

// ---------------------------------------------------------------------------
// Toolbar.

void frm_main_t::tlb_main_ButtonClick(const std::string& key) {
  // The check button has already changed its own pressed state; the menu's
  // check mark follows it, and the drawing reads the mark.
  if (key == "Texture") return Invert(mnu_v_texture);
  if (key == "Faces") return Invert(mnu_v_faces);
  if (key == "Nodes") return Invert(mnu_v_nodes);
  if (key == "RS") return Invert(mnu_v_rs);
  // The check buttons have returned by now, and their keys have no row in the table. The first
  // matching row wins, and a key without a row is ignored.
  for (const ButtonRoute& route : kButtonRoutes) {
    if (key == route.key) {
      (this->*route.handler)();
      return;
    }
  }
}

// Sets a state directly instead of stepping to it. With "Pilot" and "PilotBailed", the Pilot
// button gets the PilotBailed image and m_pilot becomes 2. buttonKey decides only which button
// changes its image; the field comes from the entry.
void frm_main_t::tlb_main_ButtonMenuClick(const std::string& buttonKey, const std::string& entryKey) {
  for (const StateEntry& entry : kStateEntries) {
    if (entryKey == entry.entryKey) {
      tlb_main->SetImage(buttonKey, entry.entryKey);
      TheModel().*entry.state = entry.value;
      return;
    }
  }
}

// Cycles 0, 1, 2 and back to 0, starting from whatever the model holds, so a press after choosing
// PilotDead from the drop-down gives PilotBailed. Any value other than 0 or 1 returns to 0.
void frm_main_t::StepPilotState() {
  model& doc = TheModel();
  if (doc.m_pilot == 0) {
    tlb_main->SetImage("Pilot", "PilotDead");
    doc.m_pilot = 1;
  } else if (doc.m_pilot == 1) {
    tlb_main->SetImage("Pilot", "PilotBailed");
    doc.m_pilot = 2;
  } else {
    tlb_main->SetImage("Pilot", "PilotAlive");
    doc.m_pilot = 0;
  }
}

void frm_main_t::StepGearState() {
  model& doc = TheModel();
  // Any value but 1 counts as up, so an unexpected value such as 5 becomes 1 on the first press,
  // and the two states alternate from there.
  if (doc.m_lg != 1) {
    tlb_main->SetImage("LG", "LGDown");
    doc.m_lg = 1;
  } else {
    tlb_main->SetImage("LG", "LGUp");
    doc.m_lg = 0;
  }
}

void frm_main_t::StepWingState() {
  model& doc = TheModel();
  // Here the test is against 0: any other value counts as damaged and is set back to 0 by the next
  // press.
  if (doc.m_wing != 0) {
    tlb_main->SetImage("Wing", "WingOK");
    doc.m_wing = 0;
  } else {
    tlb_main->SetImage("Wing", "WingDam");
    doc.m_wing = 1;
  }
}

// ---------------------------------------------------------------------------
// Binding.

void frm_main_t::BindCommandHandlers() {
  struct MenuRoute {
    MenuItem* item;
    void (frm_main_t::*handler)();
  };
  const MenuRoute routes[] = {
      {mnu_f_load, &frm_main_t::mnu_f_load_Click},
      {mnu_f_save, &frm_main_t::mnu_f_save_Click},
      {mnu_f_saveas, &frm_main_t::mnu_f_saveas_Click},
      {mnu_f_saveall, &frm_main_t::mnu_f_saveall_Click},
      {mnu_f_exit, &frm_main_t::mnu_f_exit_Click},
      {mnu_f_loadproject, &frm_main_t::mnu_f_loadproject_Click},
      {mnu_f_saveproject, &frm_main_t::mnu_f_saveproject_Click},
      {mnu_v_texwindow, &frm_main_t::mnu_v_texwindow_Click},
      {mnu_v_left, &frm_main_t::mnu_v_left_Click},
      {mnu_v_top, &frm_main_t::mnu_v_top_Click},
      {mnu_v_front, &frm_main_t::mnu_v_front_Click},
      {mnu_v_underside, &frm_main_t::mnu_v_underside_Click},
      {mnu_v_right, &frm_main_t::mnu_v_right_Click},
      {mnu_v_back, &frm_main_t::mnu_v_back_Click},
      {mnu_v_persp, &frm_main_t::mnu_v_persp_Click},
      {mnu_v_texture, &frm_main_t::mnu_v_texture_Click},
      {mnu_v_faces, &frm_main_t::mnu_v_faces_Click},
      {mnu_v_nodes, &frm_main_t::mnu_v_nodes_Click},
      {mnu_v_rs, &frm_main_t::mnu_v_rs_Click},
      {mnu_v_pan, &frm_main_t::mnu_v_pan_Click},
      {mnu_v_rotate, &frm_main_t::mnu_v_rotate_Click},
      {mnu_v_bank, &frm_main_t::mnu_v_bank_Click},
      {mnu_v_zoom, &frm_main_t::mnu_v_zoom_Click},
      {mnu_v_zoomextents, &frm_main_t::mnu_v_zoomextents_Click},
      {mnu_m_pick, &frm_main_t::mnu_m_pick_Click},
      {mnu_m_move, &frm_main_t::mnu_m_move_Click},
      {mnu_m_a_x, &frm_main_t::mnu_m_a_x_Click},
      {mnu_m_a_y, &frm_main_t::mnu_m_a_y_Click},
      {mnu_m_a_z, &frm_main_t::mnu_m_a_z_Click},
      {mnu_f_options, &frm_main_t::mnu_f_options_Click},
      {mnu_h_about, &frm_main_t::mnu_h_about_Click},
  };
  for (const MenuRoute& r : routes) {
    // The handler is copied so that the lambda holds its own value. The routes array is local and
    // gone by the time a click arrives, so capturing r by reference would leave it dangling.
    const auto handler = r.handler;
    r.item->onClick = [this, handler] { (this->*handler)(); };
  }
  for (int i = 0; i < kRecentShown; ++i) {
    // Each entry's lambda keeps its own copy of the index, in the type the handlers take. The loop
    // bound is the one IsRecentIndex checks against, so every index bound here passes that test.
    const auto index = static_cast<int16_t>(i);
    mnu_f_recent(i).onClick = [this, index] { mnu_f_recent_Click(index); };
    mnu_p_recent(i).onClick = [this, index] { mnu_p_recent_Click(index); };
  }

  // These lambdas hold a bare this, so the form must outlive any event the toolbar can still
  // raise.
  tlb_main->onButtonClick = [this](const std::string& key) { tlb_main_ButtonClick(key); };
  tlb_main->onButtonMenuClick = [this](const std::string& buttonKey, const std::string& entryKey) {
    tlb_main_ButtonMenuClick(buttonKey, entryKey);
  };

  onActivate = [this] { Form_Activate(); };
  onDeactivate = [this] { Form_Deactivate(); };
}

}  // namespace wv
