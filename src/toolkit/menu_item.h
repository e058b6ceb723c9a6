#pragma once
// Menu items. A MenuItem is a top-level menu, a submenu or a command; caption
// "-" makes a separator (which can be hidden and shown like any item). "&"
// marks the access key. The check mark is the item's own state: a click does
// not toggle it; the handlers set it. Items live as long as their menu bar.

#include <QObject>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace wv {

class MenuRadioGroup;

class MenuItem : public QObject {
  Q_OBJECT
 public:
  // A top-level menu on a menu bar.
  static MenuItem* AddMenu(QMenuBar* bar, const std::string& caption);

  // A command under this menu; "Ctrl+S", "F12" etc. as the shortcut.
  MenuItem* AddItem(const std::string& caption, const std::string& shortcut = "");
  // A submenu under this menu.
  MenuItem* AddSubmenu(const std::string& caption);
  MenuItem* AddSeparator() { return AddItem("-"); }

  void SetCaption(const std::string& c);
  std::string Caption() const;
  bool Checked() const;
  // Checking an item of a radio group clears the group's other items.
  void SetChecked(bool on);
  bool Enabled() const;
  void SetEnabled(bool on);
  bool Visible() const;
  void SetVisible(bool on);
  void SetShortcut(const std::string& keys);
  std::string Shortcut() const;

  // The position in a control array, -1 for a single item.
  int Index() const { return index_; }
  void SetIndex(int i) { index_ = i; }

  // As the user's choice of the item: runs onClick, except for an item that
  // is disabled or hidden, which cannot be chosen.
  void Click();

  QAction* Action() const { return action_; }
  QMenu* Menu() const { return menu_; }

  std::function<void()> onClick;

 private:
  friend class MenuRadioGroup;
  MenuItem(QObject* parent, QAction* action, QMenu* menu);
  void Triggered();

  QAction* action_;
  QMenu* menu_;
  int index_ = -1;
  MenuRadioGroup* group_ = nullptr;
};

// Items of which at most one is checked: checking one clears the others. The
// user's click still only runs onClick.
class MenuRadioGroup {
 public:
  void Add(MenuItem* item);
  const std::vector<MenuItem*>& Items() const { return items_; }
  // The checked item, nullptr when none.
  MenuItem* CheckedItem() const;

 private:
  friend class MenuItem;
  void Checked(MenuItem* item);
  std::vector<MenuItem*> items_;
};

}  // namespace wv
