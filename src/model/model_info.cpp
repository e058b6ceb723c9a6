// The edit panel's refill from the document: model::WriteInfo.

#include <utility>

#include "base/failure.h"
#include "base/text.h"
#include "model/app_globals.h"
#include "model/main_window_hooks.h"
#include "model/model.h"
#include "model/page_fill.h"
#include "model/page_fillers.h"
#include "model/project_info.h"

namespace wv {

namespace {

// Tab 7 shows the project's dimensions and the corner of its reference
// images, then the first view's image path (through the view list's handler).
void Write3ViewInfo() {
  EditPanel& panel = MainWindow().Panel();
  const std::pair<TextBoxFace*, int16_t> boxes[] = {
      {&panel.txt_7_span(), Project.Span},         {&panel.txt_7_length(), Project.Length},
      {&panel.txt_7_height(), Project.Height},     {&panel.txt_7_minx(), Project.TopLeftX},
      {&panel.txt_7_miny(), Project.TopLeftY},     {&panel.txt_7_maxz(), Project.TopLeftZ},
  };
  for (const auto& entry : boxes) RunStep([&] { entry.first->SetText(TextOf(entry.second)); });
  RunStep([&] {
    // The list raises its handler only on a change of row, and the path box
    // must show the project's path even when the first row already is chosen.
    ComboBoxFace& views = panel.cbo_7_view();
    if (views.ListIndex() == 0) views.SetListIndex(-1);
    views.SetListIndex(0);
  });
}

}  // namespace

void model::WriteInfo(int32_t TabNum) {
  if (M_Type != kModel3DZ) return;
  // Whatever the settings below raise stores nothing.
  PageFill fill;
  RunStep([&] {
    auto record = [this]() -> const Model3DZ& { return m_3dz(m_curr3dz); };
    switch (TabNum) {
      case kTabModelInfo: Write_Model_Info(record()); break;
      case kTabParts: Write_Part_Info(record()); break;
      case kTabElements: WRITE_ELEMENT_3DZ(record(), m_currelem); break;
      case kTabNodes: Write_Node_Info(record(), m_currnode); break;
      // The Centre Mover's span and length come with the tab's selection.
      case kTabCentreMover: break;
      case kTabNotepad: MainWindow().Panel().txt_notepad().SetText(Project.Notes); break;
      case kTab3View: Write3ViewInfo(); break;
      default: break;
    }
  });
}

}  // namespace wv
