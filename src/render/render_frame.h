#pragma once
// One frame of the 3D view: clear, draw, present. The render loop, the view
// and mouse handlers and both picking passes call it.

#include <functional>

namespace wv {

// What a frame draws between the clear and the swap; the document installs
// model.Draw on TheModel. Without a hook the frame shows the clear colour only.
void SetDrawHook(std::function<void()> draw);

// Clears colour and depth, runs the draw hook, swaps the 3D view's buffers
// (not in a picking pass, which has nothing to show). A failure of the hook
// propagates to the caller.
void Render_Frame();

}  // namespace wv
