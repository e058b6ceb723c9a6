#pragma once
// Controls that belong to no window: what the document sees while no main
// window is installed (tools, tests, start-up before the window exists).
// Whatever is set on them is dropped, and they answer what an empty control
// holds at design time: enabled, no text, value 0, no rows and no row chosen,
// the first tab. One of each kind serves every control of that kind.

#include "controls/control_faces.h"

namespace wv {

TextBoxFace& DetachedTextBox();
LabelFace& DetachedLabel();
ButtonFace& DetachedButton();
CheckBoxFace& DetachedCheckBox();
ComboBoxFace& DetachedComboBox();
UpDownFace& DetachedUpDown();
ScrollBarFace& DetachedScrollBar();
TabStripFace& DetachedTabStrip();
FrameFace& DetachedFrame();

}  // namespace wv
