/*
 * Has the window draw the current slot's texture map, for 3DZ models only.
 */
#include "model/main_window_hooks.h"
#include "model/model.h"

namespace wv {

void model::DrawTextureLines() {
  if (M_Type != kModel3DZ) return;
  MainWindow().Draw_Texture_Map(m_3dz(m_curr3dz));
}

}  // namespace wv
