#pragma once
// Event delivery for the render loop and for handlers that must let the window
// system catch up.

namespace wv {

// Hands every pending event to its handler and returns; handlers run nested.
void DoEvents();

}  // namespace wv
