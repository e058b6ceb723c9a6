// e2e_clipboard: prints the text on the X display's clipboard (what the
// editor's Ctrl+C put there), for the end-to-end runs to read what a box of
// the editor shows.

#include <QClipboard>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QString text = QGuiApplication::clipboard()->text(QClipboard::Clipboard);
  std::printf("%s\n", text.toLocal8Bit().constData());
  return 0;
}
