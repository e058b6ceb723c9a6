#include "app/startup.h"

#include "desktop/settings.h"
#include "model/app_globals.h"
#include "model/model.h"
#include "render/model_draw.h"
#include "render/ogl_graphics.h"
#include "render/render_frame.h"
#include "toolkit/events.h"
#include "toolkit/qt_message_sink.h"
#include "ui/frm_main.h"

namespace wv {

bool StartUp(const std::string& commandLine) {
  // OGL is a global of its own; the document is made here.
  TheModel();
  InstallModelDrawHook();
  Load_Config();
  CurrentView = kViewPerspective;

  // The first use of the main window loads it: its load step completes before
  // the rendering context is made on its 3D view.
  frm_main_t& window = frm_main();
  OGL.bRunning(OGL.Initialise(window.pic_render));

  // Loaded while the context is current, so that its texture and point sizes
  // come from it as for any other load.
  if (OGL.bRunning() && !commandLine.empty()) {
    ReplaceTheModel();
    TheModel().Load(commandLine);
  }

  window.Show();
  window.BringToForeground();
  Update_Recent_Menus();
  window.update();
  return OGL.bRunning();
}

void RunRenderLoop() {
  while (OGL.bRunning()) {
    Render_Frame();
    DoEvents();
  }
}

void ShutDown() {
  ReleaseTheModel();
  OGL.CleanUp();
  if (frm_main_exists()) {
    frm_main().Unload();
    DestroyMainWindow();
  }
  // The closing step reads the document, which makes an empty one; it goes
  // with the rest.
  ReleaseTheModel();
}

int Main(const std::string& commandLine) {
  InstallQtMessageSink();
  StartUp(commandLine);
  RunRenderLoop();
  ShutDown();
  return 0;
}

}  // namespace wv
