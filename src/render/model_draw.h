#pragma once
// The document's drawing (model::Draw and model::Draw_3Views) lives in
// model_draw.cpp. This connects the frame to it: after the call, every
// Render_Frame draws TheModel() (whichever object it is at that moment)
// between its clear and its swap.

namespace wv {

void InstallModelDrawHook();

}  // namespace wv
