/*
 * Runs the Qt open or save dialog from a bar-separated filter string and carries the file name and
 * filter index across calls. ShowOpen and ShowSave both go through Run, which asks the installed
 * hook if there is one and shows a QFileDialog otherwise. Either way fileName_ ends up as the
 * answer, so a cancel also clears the name the dialog started from.
 */
#include "toolkit/file_dialog.h"

#include <utility>

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include "toolkit/qt_text.h"

namespace wv {

namespace {
// The function-local static is built on first use, so a hook can be installed during static
// initialisation.
FileDialogHook& Hook() {
  static FileDialogHook hook;
  return hook;
}
}  // namespace

FileDialogHook SetFileDialogHook(FileDialogHook hook) { return std::exchange(Hook(), std::move(hook)); }

// The loop runs while start <= size, so a trailing bar yields a last empty part. "A|*.a|B" gives
// three parts and one pair, as B has no partner; an empty filter gives no pairs.
std::vector<std::pair<std::string, std::string>> SplitFilter(const std::string& filter) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= filter.size()) {
    size_t bar = filter.find('|', start);
    if (bar == std::string::npos) {
      parts.push_back(filter.substr(start));
      break;
    }
    parts.push_back(filter.substr(start, bar - start));
    start = bar + 1;
  }
  std::vector<std::pair<std::string, std::string>> pairs;
  for (size_t i = 0; i + 1 < parts.size(); i += 2) pairs.emplace_back(parts[i], parts[i + 1]);
  return pairs;
}

std::vector<std::string> QtNameFilters(const std::string& filter) {
  std::vector<std::string> out;
  for (const auto& [desc, pattern] : SplitFilter(filter)) {
    QString p = ToQString(pattern);
    // Qt separates patterns by spaces: "*.a; *.b" becomes "*.a  *.b", and simplified() reduces the
    // double space to one.
    p.replace(QChar(';'), QChar(' '));
    out.push_back(desc + " (" + ToStdString(p.simplified()) + ")");
  }
  return out;
}

std::string FileDialog::ShowOpen() { return Run(false); }
std::string FileDialog::ShowSave() { return Run(true); }

std::string FileDialog::Run(bool save) {
  std::string chosen;
  if (Hook()) {
    chosen = Hook()(FileDialogRequest{save, title_, filter_, filterIndex_, fileName_});
  } else {
    QFileDialog dlg(parent_, ToQString(title_));
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QStringList filters;
    for (const auto& f : QtNameFilters(filter_)) filters << ToQString(f);
    if (!filters.isEmpty()) {
      dlg.setNameFilters(filters);
      if (filterIndex_ >= 1 && filterIndex_ <= filters.size()) dlg.selectNameFilter(filters[filterIndex_ - 1]);
    }
    if (!fileName_.empty()) {
      QFileInfo info(ToQString(fileName_));
      if (!info.path().isEmpty()) dlg.setDirectory(info.absolutePath());
      dlg.selectFile(info.fileName());
    }
    if (dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty()) {
      chosen = ToStdString(dlg.selectedFiles().front());
      // Without filters indexOf gives -1 and the index keeps its value.
      int i = static_cast<int>(filters.indexOf(dlg.selectedNameFilter()));
      if (i >= 0) filterIndex_ = i + 1;
    }
  }
  fileName_ = chosen;
  return chosen;
}

}  // namespace wv
