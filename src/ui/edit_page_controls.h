#pragma once
// Makers of the edit pages' controls from their design places in twips. Each
// control gets its name as its Qt object name. Used by the page builders and
// by the small windows (texture, options), which are laid out the same way.

#include <cstdint>
#include <initializer_list>
#include <string>

#include "toolkit/button.h"
#include "toolkit/check_box.h"
#include "toolkit/combo_box.h"
#include "toolkit/label.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/shape.h"
#include "toolkit/text_box.h"
#include "toolkit/up_down.h"

class QWidget;

namespace wv::edit_page {

// A design rectangle in twips: left, top, width, height.
struct Twip {
  int left, top, width, height;
};

// The name of a control-array member as its object name: "txt_3_x(4)".
std::string Indexed(const char* name, int index);

Label* NewLabel(QWidget* page, const std::string& name, const std::string& caption, Twip at);
Label* NewBoldLabel(QWidget* page, const std::string& name, const std::string& caption, Twip at);
// The design's captions were measured in a narrower face than this system may
// have: a one-line caption is kept on its line and its box widened to the
// right when the text needs it. Call again after changing the font.
void FitOneLineCaption(Label* l);

TextBox* NewTextBox(QWidget* page, const std::string& name, const std::string& text, Twip at);
// Shows values only: read-only on the system's button face.
TextBox* NewDisplayBox(QWidget* page, const std::string& name, const std::string& text, Twip at);

// Value 0, step 1; with a buddy the value is shown in it from its first change.
UpDown* NewUpDown(QWidget* page, const std::string& name, Twip at, int32_t min, int32_t max,
                  TextBox* buddy = nullptr);
// Wider than high: the arrows point left and right.
UpDown* NewSideUpDown(QWidget* page, const std::string& name, Twip at, int32_t min, int32_t max);

// A drop-down list with these rows and no row chosen.
ComboBox* NewComboBox(QWidget* page, const std::string& name, Twip at, std::initializer_list<const char*> rows);

CheckBox* NewCheckBox(QWidget* page, const std::string& name, const std::string& caption, Twip at);
Button* NewButton(QWidget* page, const std::string& name, const std::string& caption, Twip at);
// A button whose fixed caption is broken into lines in its width, as the
// design's narrow two-line buttons show it. The caption stays the button's text.
Button* NewWrappedButton(QWidget* page, const std::string& name, const std::string& caption, Twip at);
ScrollBar* NewVScrollBar(QWidget* page, const std::string& name, Twip at);
ScrollBar* NewHScrollBar(QWidget* page, const std::string& name, Twip at);

// A thin grey line between two points in twips.
LineShape* NewLine(QWidget* page, int x1, int y1, int x2, int y2);
// A filled rectangle behind the page's controls.
Shape* NewRectangle(QWidget* page, int32_t colour, Twip at);

}  // namespace wv::edit_page
