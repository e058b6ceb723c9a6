/*
 * Builds a toolbar whose buttons are QActions carrying their key and image key as dynamic
 * properties, so no separate table has to be kept in step. Methods that take a button key find the
 * action through Find, and ButtonAction turns a miss into a Failure. A click travels from
 * QAction::triggered to onButtonClick or onButtonMenuClick. The image list must be set before a
 * button with an image is added, and group buttons must be added one after another to share a
 * group.
 */
#include "toolkit/tool_bar.h"

#include <QAction>
#include <QActionGroup>
#include <QLayout>
#include <QMenu>
#include <QToolButton>

#include "base/failure.h"
#include "toolkit/handler_call.h"
#include "toolkit/image_list.h"
#include "toolkit/qt_text.h"

namespace wv {

namespace {
constexpr const char* kKeyProperty = "wvKey";
constexpr const char* kImageProperty = "wvImage";
}  // namespace

ToolBar::ToolBar(QWidget* parent) : QToolBar(parent) {
  setIconSize(QSize(16, 16));
  // As tall as its buttons and one line under them (24 pixels with 16-pixel
  // images): the style's own margins would take height from the window's
  // edit panel.
  setContentsMargins(0, 0, 0, 0);
  if (QLayout* l = layout()) l->setContentsMargins(2, 0, 2, 1);
  setMovable(false);
  setFloatable(false);
  setToolButtonStyle(Qt::ToolButtonIconOnly);
}

// The checks and the icon lookup run before the action is created, so a failure there leaves the
// bar and the open group as they were.
void ToolBar::AddButton(const std::string& key, ButtonStyle style, const std::string& tooltip,
                        const std::string& imageKey, bool pressed) {
  if (style == ButtonStyle::Separator) {
    addSeparator();
    openGroup_ = nullptr;
    return;
  }
  // Empty keys may repeat; a lookup by an empty key then yields the first such button.
  if (!key.empty() && Find(key)) throw Failure("Key is not unique in collection");
  QIcon icon;
  if (!imageKey.empty()) {
    if (!images_) throw Failure("Element not found");
    icon = images_->Icon(imageKey);
  }
  auto* action = new QAction(icon, QString(), this);
  action->setProperty(kKeyProperty, ToQString(key));
  action->setProperty(kImageProperty, ToQString(imageKey));
  action->setToolTip(ToQString(tooltip));
  // A run of group buttons shares one exclusive group and any other style ends it. Adding group A,
  // group B, plain C, group D gives the groups {A, B} and {D}.
  if (style == ButtonStyle::ButtonGroup) {
    if (!openGroup_) {
      openGroup_ = new QActionGroup(this);
      openGroup_->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    }
    action->setCheckable(true);
    openGroup_->addAction(action);
  } else {
    openGroup_ = nullptr;
    if (style == ButtonStyle::Check) action->setCheckable(true);
  }
  if (style == ButtonStyle::DropDown) action->setMenu(new QMenu(this));
  if (pressed && action->isCheckable()) action->setChecked(true);
  addAction(action);
  if (style == ButtonStyle::DropDown) {
    // The tool button exists only once addAction has run, so the popup mode cannot be set with the
    // menu above. In this mode the arrow opens the list and the rest of the button still clicks.
    if (auto* b = qobject_cast<QToolButton*>(widgetForAction(action))) b->setPopupMode(QToolButton::MenuButtonPopup);
  }
  const std::string k = key;
  // The pressed state has already changed (Qt toggles check and group buttons
  // before it reports the trigger).
  connect(action, &QAction::triggered, this, [this, k](bool) { detail::UserHandler(onButtonClick, k); });
}

// Entry keys are not checked for duplicates, and the same entry key may be used under different
// buttons, since the handler receives both keys.
void ToolBar::AddButtonMenu(const std::string& buttonKey, const std::string& text, const std::string& entryKey) {
  QAction* button = ButtonAction(buttonKey);
  if (!button->menu()) throw Failure("Button has no drop-down list");
  QAction* entry = button->menu()->addAction(ToQString(text));
  entry->setProperty(kKeyProperty, ToQString(entryKey));
  const std::string b = buttonKey, e = entryKey;
  connect(entry, &QAction::triggered, this, [this, b, e](bool) { detail::UserHandler(onButtonMenuClick, b, e); });
}

QAction* ToolBar::Find(const std::string& key) const {
  const QString k = ToQString(key);
  // Separators are skipped because their unset key property reads as an empty string and would
  // match an empty key.
  for (QAction* a : actions())
    if (!a->isSeparator() && a->property(kKeyProperty).toString() == k) return a;
  return nullptr;
}

QAction* ToolBar::ButtonAction(const std::string& key) const {
  QAction* a = Find(key);
  if (!a) throw Failure("Element not found");
  return a;
}

bool ToolBar::HasButton(const std::string& key) const { return Find(key) != nullptr; }

int ToolBar::Value(const std::string& key) const { return ButtonAction(key)->isChecked() ? 1 : 0; }

// setChecked emits toggled but not triggered, which is why this raises no onButtonClick;
// ClickButton goes through trigger() and does.
void ToolBar::SetValue(const std::string& key, int pressed) {
  QAction* a = ButtonAction(key);
  // Plain and drop-down buttons have no lasting pressed state.
  if (a->isCheckable()) a->setChecked(pressed != 0);
}

std::string ToolBar::Image(const std::string& key) const {
  return ToStdString(ButtonAction(key)->property(kImageProperty).toString());
}

void ToolBar::SetImage(const std::string& key, const std::string& imageKey) {
  QAction* a = ButtonAction(key);
  if (!images_) throw Failure("Element not found");
  // The icon is fetched before anything is changed, so a failed lookup keeps the old icon and the
  // old key together.
  QIcon icon = images_->Icon(imageKey);
  a->setIcon(icon);
  a->setProperty(kImageProperty, ToQString(imageKey));
}

std::string ToolBar::ToolTipText(const std::string& key) const { return ToStdString(ButtonAction(key)->toolTip()); }

bool ToolBar::ButtonEnabled(const std::string& key) const { return ButtonAction(key)->isEnabled(); }

void ToolBar::SetButtonEnabled(const std::string& key, bool on) { ButtonAction(key)->setEnabled(on); }

// Separators are actions too and are counted; drop-down entries belong to their menus and are not.
int ToolBar::ButtonCount() const { return static_cast<int>(actions().size()); }

void ToolBar::ClickButton(const std::string& key) { ButtonAction(key)->trigger(); }

void ToolBar::ClickButtonMenu(const std::string& buttonKey, const std::string& entryKey) {
  QAction* button = ButtonAction(buttonKey);
  if (button->menu()) {
    const QString k = ToQString(entryKey);
    // The first entry with the key wins. A button without a list and a list without the entry both
    // end in the failure below.
    for (QAction* e : button->menu()->actions()) {
      if (e->property(kKeyProperty).toString() == k) {
        e->trigger();
        return;
      }
    }
  }
  throw Failure("Element not found");
}

}  // namespace wv
