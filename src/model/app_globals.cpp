#include "model/app_globals.h"

namespace wv {

std::array<std::string, 5> RecentFiles{kNone, kNone, kNone, kNone, kNone};
std::array<std::string, 5> RecentProjects{kNone, kNone, kNone, kNone, kNone};
int16_t LineWeight = 1;
std::array<int32_t, 4> LineColour{255, 255, 255, 0};
std::array<int32_t, 4> SkyColour{178, 229, 255, 0};
bool IncrementalSave = true;

int16_t CurrentView = kViewPerspective;
int16_t MouseMode = kMousePick;
int16_t ModifyAxis = kAxisX;
int16_t SelectionType = kTabModelInfo;

void ResetAppGlobals() {
  RecentFiles = {kNone, kNone, kNone, kNone, kNone};
  RecentProjects = {kNone, kNone, kNone, kNone, kNone};
  LineWeight = 1;
  LineColour = {255, 255, 255, 0};
  SkyColour = {178, 229, 255, 0};
  IncrementalSave = true;
  CurrentView = kViewPerspective;
  MouseMode = kMousePick;
  ModifyAxis = kAxisX;
  SelectionType = kTabModelInfo;
}

}  // namespace wv
