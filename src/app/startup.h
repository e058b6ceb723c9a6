#pragma once
// The program's spine: start-up, the render loop and the end. Main runs the
// three in order; tests drive them one by one.

#include <string>

namespace wv {

// Creates the document, reads the settings, loads the main window, creates
// the rendering context on its 3D view, opens the command line's model once
// the context exists, shows the window and fills the recent menus. Answers
// whether the rendering context was created (the loop's flag). Install the
// message sink first: the settings may report a missing file.
bool StartUp(const std::string& commandLine);

// Frame after frame, each followed by the delivery of every pending event,
// while the loop's flag is set. No timer, no wait.
void RunRenderLoop();

// Releases the document and the rendering context and unloads the main
// window (its closing step runs when it is still open).
void ShutDown();

// The whole program; commandLine is the text after the program's name.
int Main(const std::string& commandLine);

}  // namespace wv
