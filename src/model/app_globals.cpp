/*
 * Defines the shared settings and view state, initialised from the same constants the reset
 * functions assign, so start-up and reset agree; a changed default must be changed in both places.
 */
#include "model/app_globals.h"

namespace wv {

std::array<std::string, 5> RecentFiles{kNone, kNone, kNone, kNone, kNone};
std::array<std::string, 5> RecentProjects{kNone, kNone, kNone, kNone, kNone};
int16_t LineWeight = kDefaultLineWeight;
std::array<int32_t, 4> LineColour = kDefaultLineColour;
std::array<int32_t, 4> SkyColour = kDefaultSkyColour;
bool IncrementalSave = kDefaultIncrementalSave;

int16_t CurrentView = kViewPerspective;
int16_t MouseMode = kMousePick;
int16_t ModifyAxis = kAxisX;
int16_t SelectionType = kTabModelInfo;

// Leaves the view, mouse tool, axis and tab alone; ResetAppGlobals sets those four itself.
void SetSettingDefaults() {
  RecentFiles.fill(kNone);
  RecentProjects.fill(kNone);
  LineWeight = kDefaultLineWeight;
  LineColour = kDefaultLineColour;
  SkyColour = kDefaultSkyColour;
  IncrementalSave = kDefaultIncrementalSave;
}

void ResetAppGlobals() {
  SetSettingDefaults();
  CurrentView = kViewPerspective;
  MouseMode = kMousePick;
  ModifyAxis = kAxisX;
  SelectionType = kTabModelInfo;
}

}  // namespace wv
