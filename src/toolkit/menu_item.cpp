/*
 * Wraps a QAction, and for menus its QMenu, so that the check mark belongs to the program and not
 * to Qt's toggling. A user's choice arrives as the triggered signal and runs onClick through
 * Triggered, while Click runs it directly, so a Failure reaches the caller. Checking an item tells
 * its radio group, which unchecks the others. Items are owned through the chain of parents up to
 * the menu bar.
 */
#include "toolkit/menu_item.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>

#include "base/failure.h"
#include "toolkit/handler_call.h"
#include "toolkit/qt_text.h"

namespace wv {

MenuItem::MenuItem(QObject* parent, QAction* action, QMenu* menu) : QObject(parent), action_(action), menu_(menu) {
  // Qt sends triggered when an item is chosen and not when setChecked changes the mark, so
  // SetChecked never runs onClick.
  connect(action_, &QAction::triggered, this, [this] { Triggered(); });
}

MenuItem* MenuItem::AddMenu(QMenuBar* bar, const std::string& caption) {
  auto* menu = new QMenu(ToQString(caption), bar);
  QAction* action = bar->addMenu(menu);
  return new MenuItem(bar, action, menu);
}

MenuItem* MenuItem::AddItem(const std::string& caption, const std::string& shortcut) {
  // Only items made by AddMenu or AddSubmenu have a menu; adding below a command or a separator
  // fails.
  if (!menu_) throw Failure("Menu item has no submenu");
  QAction* action;
  if (caption == "-") {
    // The caption stays off the action: some styles draw a separator's text
    // beside its line.
    action = menu_->addSeparator();
  } else {
    action = menu_->addAction(ToQString(caption));
    if (!shortcut.empty()) action->setShortcut(QKeySequence(ToQString(shortcut)));
  }
  // A separator takes this path too, and a shortcut passed with it is ignored.
  return new MenuItem(this, action, nullptr);
}

MenuItem* MenuItem::AddSubmenu(const std::string& caption) {
  if (!menu_) throw Failure("Menu item has no submenu");
  auto* sub = new QMenu(ToQString(caption), menu_);
  QAction* action = menu_->addMenu(sub);
  return new MenuItem(this, action, sub);
}

void MenuItem::SetCaption(const std::string& c) {
  action_->setText(ToQString(c));
  if (menu_) menu_->setTitle(ToQString(c));
}

std::string MenuItem::Caption() const {
  // The action of a separator was given no text, so the caption is derived from its kind.
  if (action_->isSeparator()) return "-";
  return ToStdString(action_->text());
}

bool MenuItem::Checked() const { return action_->isChecked(); }

void MenuItem::SetChecked(bool on) {
  // Only a checked item is checkable, so the unchecked ones show no empty box
  // and a click never changes the mark by itself.
  action_->setCheckable(on);
  action_->setChecked(on);
  // Unchecking does not notify the group, which ends the recursion: checking B calls the group,
  // which calls A->SetChecked(false), and that stops here.
  if (on && group_) group_->Checked(this);
}

bool MenuItem::Enabled() const { return action_->isEnabled(); }
void MenuItem::SetEnabled(bool on) { action_->setEnabled(on); }
bool MenuItem::Visible() const { return action_->isVisible(); }
void MenuItem::SetVisible(bool on) { action_->setVisible(on); }

void MenuItem::SetShortcut(const std::string& keys) { action_->setShortcut(QKeySequence(ToQString(keys))); }

std::string MenuItem::Shortcut() const { return ToStdString(action_->shortcut().toString(QKeySequence::PortableText)); }

void MenuItem::Click() {
  if (action_->isEnabled()) detail::CallHandler(onClick);
}

void MenuItem::Triggered() {
  // Qt has just toggled a checkable item; the mark belongs to the handlers.
  if (action_->isCheckable() && !action_->isChecked()) {
    // Restoring the mark is no real change, so listeners to the action get no signal. An unchecked
    // item is not checkable, so Qt has toggled nothing there.
    QSignalBlocker block(action_);
    action_->setChecked(true);
  }
  detail::UserHandler(onClick);
}

// Both sides keep plain pointers and the group owns no items, so it must outlive any later
// SetChecked(true) on them. An item knows one group, the last it was added to.
void MenuRadioGroup::Add(MenuItem* item) {
  items_.push_back(item);
  item->group_ = this;
}

MenuItem* MenuRadioGroup::CheckedItem() const {
  for (MenuItem* i : items_)
    if (i->Checked()) return i;
  return nullptr;
}

void MenuRadioGroup::Checked(MenuItem* item) {
  for (MenuItem* i : items_)
    if (i != item && i->Checked()) i->SetChecked(false);
}

}  // namespace wv
