// The executable: a Qt application around the program's start procedure.

#include <QApplication>
#include <string>

#include "app/command_line.h"
#include "app/startup.h"
#include "ui/toolbar_images.h"

int main(int argc, char** argv) {
  // Taken before Qt removes the options it knows from the arguments.
  const std::string commandLine = wv::CommandLinePath(argc, argv);
  QApplication app(argc, argv);
  QApplication::setApplicationName("Wirevane");
  QApplication::setWindowIcon(wv::WirevaneIcon());
  return wv::Main(commandLine);
}
