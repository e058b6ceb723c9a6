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

// The stand-in of a kind of control, by its face: DetachedControl<UpDownFace>().
template <class Face>
Face& DetachedControl();
template <> inline TextBoxFace& DetachedControl<TextBoxFace>() { return DetachedTextBox(); }
template <> inline LabelFace& DetachedControl<LabelFace>() { return DetachedLabel(); }
template <> inline ButtonFace& DetachedControl<ButtonFace>() { return DetachedButton(); }
template <> inline CheckBoxFace& DetachedControl<CheckBoxFace>() { return DetachedCheckBox(); }
template <> inline ComboBoxFace& DetachedControl<ComboBoxFace>() { return DetachedComboBox(); }
template <> inline UpDownFace& DetachedControl<UpDownFace>() { return DetachedUpDown(); }
template <> inline ScrollBarFace& DetachedControl<ScrollBarFace>() { return DetachedScrollBar(); }
template <> inline TabStripFace& DetachedControl<TabStripFace>() { return DetachedTabStrip(); }
template <> inline FrameFace& DetachedControl<FrameFace>() { return DetachedFrame(); }

}  // namespace wv
