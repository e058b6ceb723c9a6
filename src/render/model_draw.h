#pragma once
// The document's drawing: the camera, every loaded part file of a .3dz model
// at its placement offset, and the project's reference images in the fixed
// views. Render_Frame draws TheModel() with it once the hook is installed.

namespace wv {

class model;

// Sets the perspective camera in view 6, draws the loaded slots (only the
// edited one while "Only Show This 3DZ?" is checked, and in a picking pass)
// and, in a fixed view outside a picking pass, the reference images. A step
// that fails is skipped.
void Draw(const model& doc);

// The Top, Front and Left reference images of the project (Project) on the
// faces of its box; they belong to the session, not to the document, and are
// drawn whatever it holds.
void Draw_3Views();

// After the call, every Render_Frame draws TheModel() (whichever object it is
// at that moment) between its clear and its swap.
void InstallModelDrawHook();

}  // namespace wv
