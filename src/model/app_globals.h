#pragma once
// The program-wide state of the main module: the settings (read from and
// written to the settings file by the application), the recent lists, and the
// current view, mouse tool, move axis and edit tab. The document, the drawing
// and the window all read them, so they live here, below all of those.

#include <array>
#include <cstdint>
#include <string>

namespace wv {

inline constexpr const char* kNone = "NONE";

// Recent model files and projects, entry 0 newest, "NONE" = empty; entry 4 is
// never used.
extern std::array<std::string, 5> RecentFiles;
extern std::array<std::string, 5> RecentProjects;

extern int16_t LineWeight;
// Red, green, blue 0..255; entry 3 stays 0.
extern std::array<int32_t, 4> LineColour;
extern std::array<int32_t, 4> SkyColour;
extern bool IncrementalSave;

// The settings as they are before any settings file is read.
inline constexpr int16_t kDefaultLineWeight = 1;
inline constexpr std::array<int32_t, 4> kDefaultLineColour{255, 255, 255, 0};
inline constexpr std::array<int32_t, 4> kDefaultSkyColour{178, 229, 255, 0};
inline constexpr bool kDefaultIncrementalSave = true;

// Puts the settings and the recent lists back to their defaults.
void SetSettingDefaults();

// View codes: 0 Left, 1 Top, 2 Front, 3 Underside, 4 Right, 5 Back, 6 Perspective.
enum : int16_t { kViewLeft = 0, kViewTop, kViewFront, kViewUnderside, kViewRight, kViewBack, kViewPerspective };
// Mouse tools.
enum : int16_t { kMousePan = 1, kMouseRotate, kMouseZoom, kMousePick, kMouseMove, kMouseBank };
// Move axes, also the pick names of the move gizmo's handles.
enum : int16_t { kAxisX = 30000, kAxisY = 30001, kAxisZ = 30002 };
// Edit tabs.
enum : int16_t { kTabModelInfo = 1, kTabParts, kTabElements, kTabNodes, kTabCentreMover, kTabNotepad, kTab3View };

extern int16_t CurrentView;
extern int16_t MouseMode;
extern int16_t ModifyAxis;
extern int16_t SelectionType;

// Puts every global back to its default: the settings and recent lists as
// SetSettingDefaults leaves them, perspective view, the Pick tool, axis X and
// the first edit tab.
void ResetAppGlobals();

}  // namespace wv
