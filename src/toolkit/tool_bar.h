#pragma once
// Toolbar of buttons found by key, each with an image (by key from its image
// list) and a tooltip. Styles: plain button, check (stays pressed until clicked
// again), group (adjacent group buttons between separators: exactly one
// pressed; pressing one releases the others), separator, drop-down (a button
// with a list of entries of text and key). Value 1 = pressed. Setting Value by
// code raises no event; the user's click changes the pressed state first and
// then runs onButtonClick with the key; choosing a drop-down entry runs
// onButtonMenuClick with the button's key and the entry's key.

#include <QToolBar>
#include <functional>
#include <string>

class QAction;

namespace wv {

class ImageList;

enum class ButtonStyle { Default, Check, ButtonGroup, Separator, DropDown };

class ToolBar : public QToolBar {
  Q_OBJECT
 public:
  explicit ToolBar(QWidget* parent = nullptr);

  void SetImageList(const ImageList* images) { images_ = images; }

  // Appends a button; a separator needs no key, image or tooltip. Keys of
  // buttons are unique; an empty image key shows no image.
  void AddButton(const std::string& key, ButtonStyle style, const std::string& tooltip = "",
                 const std::string& imageKey = "", bool pressed = false);
  // Appends an entry to a drop-down button's list.
  void AddButtonMenu(const std::string& buttonKey, const std::string& text, const std::string& entryKey);

  bool HasButton(const std::string& key) const;
  // Pressed state 0 / 1. An unknown key fails with "Element not found".
  int Value(const std::string& key) const;
  void SetValue(const std::string& key, int pressed);
  std::string Image(const std::string& key) const;
  void SetImage(const std::string& key, const std::string& imageKey);
  std::string ToolTipText(const std::string& key) const;
  bool ButtonEnabled(const std::string& key) const;
  void SetButtonEnabled(const std::string& key, bool on);
  int ButtonCount() const;

  // As the user's click on a button and the user's choice of an entry.
  void ClickButton(const std::string& key);
  void ClickButtonMenu(const std::string& buttonKey, const std::string& entryKey);

  QAction* ButtonAction(const std::string& key) const;

  std::function<void(const std::string& key)> onButtonClick;
  std::function<void(const std::string& buttonKey, const std::string& entryKey)> onButtonMenuClick;

 private:
  QAction* Find(const std::string& key) const;
  const ImageList* images_ = nullptr;
  class QActionGroup* openGroup_ = nullptr;  // the group a new group button joins
};

}  // namespace wv
