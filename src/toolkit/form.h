#pragma once
// A window. Controls go on Client() (the area inside the menu bar), in pixels.
// The load step runs once, before first use (Load, Show); closing by any means
// runs onUnload with a 16-bit Cancel, and 1 keeps the window open. A window
// that closed is loaded again by its next use. onResize runs on every change
// of size or window state, the first showing included; onActivate and
// onDeactivate when the window gains or loses the focus.

#include <QMainWindow>
#include <cstdint>
#include <functional>
#include <string>

namespace wv {

class MenuItem;
class ToolBar;

enum class FormState { Normal = 0, Minimized = 1, Maximized = 2 };
enum class FormBorder { Sizable, FixedDialog, FixedToolWindow };

class Form : public QMainWindow {
  Q_OBJECT
 public:
  explicit Form(QWidget* parent = nullptr);

  QWidget* Client() const { return client_; }

  // Runs onLoad when not loaded yet; nothing otherwise.
  void Load();
  bool IsLoaded() const { return loaded_; }
  // Loads, then shows not modal (the first showing delivers a resize).
  void Show();
  void Hide() { hide(); }
  // Closes through onUnload; answers true when the window closed.
  bool Unload();

  void SetCaption(const std::string& c);
  std::string Caption() const;
  FormState WindowState() const;
  void SetWindowState(FormState s);
  void SetBorder(FormBorder b);
  // Keeps the window above every ordinary window (or not), keeping position,
  // size and visibility.
  void SetOnTop(bool on);
  bool OnTop() const;
  // Raises the window and gives it the focus.
  void BringToForeground();
  void CentreOnScreen();

  // Client area in pixels.
  int ClientWidth() const;
  int ClientHeight() const;
  void SetClientSize(int width, int height);
  // Outer size (frame included) in twips.
  int OuterWidthTwips() const;
  int OuterHeightTwips() const;
  void SetOuterWidthTwips(int twips);
  // 0 shrinks to the smallest height the window system allows.
  void SetOuterHeightTwips(int twips);

  // A top-level menu on the window's menu bar.
  MenuItem* AddMenu(const std::string& caption);
  // A toolbar kept at the client area's top edge, as wide as the client area
  // (laid out before onResize runs).
  void SetTopToolBar(ToolBar* bar);

  std::function<void()> onLoad;
  std::function<void(int16_t& cancel)> onUnload;
  std::function<void()> onResize;
  std::function<void()> onActivate;
  std::function<void()> onDeactivate;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void Resized();

  QWidget* client_;
  ToolBar* topBar_ = nullptr;
  bool loaded_ = false;
  bool loading_ = false;
  FormBorder border_ = FormBorder::Sizable;
};

}  // namespace wv
