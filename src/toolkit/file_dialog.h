#pragma once
// The common file dialog (`cmdiag`): title, filter "desc|pattern|desc|pattern",
// 1-based filter index and file name in and out. A cancelled dialog leaves the
// name empty. The dialog keeps the last chosen name, so the next open dialog
// starts from it, as one shared dialog of a window does.

#include <functional>
#include <string>
#include <utility>
#include <vector>

class QWidget;

namespace wv {

struct FileDialogRequest {
  bool save = false;
  std::string title;
  std::string filter;
  int filterIndex = 1;
  std::string fileName;
};

// A test hook answers instead of showing: the chosen name, or "" to cancel.
using FileDialogHook = std::function<std::string(const FileDialogRequest&)>;
// Installs the hook (an empty function removes it); answers the previous one.
FileDialogHook SetFileDialogHook(FileDialogHook hook);

// "3DZ Model|*.3dz|3DB Model|*.3db" -> {("3DZ Model","*.3dz"), ("3DB Model","*.3db")};
// a description without pattern is dropped. Patterns may hold several ";".
std::vector<std::pair<std::string, std::string>> SplitFilter(const std::string& filter);
// The same as Qt name filters: "3DZ Model (*.3dz)".
std::vector<std::string> QtNameFilters(const std::string& filter);

class FileDialog {
 public:
  explicit FileDialog(QWidget* parent = nullptr) : parent_(parent) {}

  void SetDialogTitle(const std::string& t) { title_ = t; }
  const std::string& DialogTitle() const { return title_; }
  void SetFilter(const std::string& f) { filter_ = f; }
  const std::string& Filter() const { return filter_; }
  // 1 = first filter; after a dialog it names the filter the user chose.
  void SetFilterIndex(int i) { filterIndex_ = i; }
  int FilterIndex() const { return filterIndex_; }
  void SetFileName(const std::string& n) { fileName_ = n; }
  const std::string& FileName() const { return fileName_; }

  // Modal; answer the chosen path, "" when cancelled (FileName follows).
  std::string ShowOpen();
  std::string ShowSave();

 private:
  std::string Run(bool save);

  QWidget* parent_;
  std::string title_;
  std::string filter_;
  int filterIndex_ = 1;
  std::string fileName_;
};

}  // namespace wv
