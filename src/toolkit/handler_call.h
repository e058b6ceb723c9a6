#pragma once
// How the controls run their event handlers (private to the toolkit).
//
// A change made by code runs the handler directly in the caller's stack, after
// the Qt widget has finished its own update with its signals blocked, so a
// Failure reaches the code that set the property: setting a value is a call
// that can fail like any other. A change made by the user arrives through Qt's event
// delivery: a Failure there ends that handler only (through RunStep, the one
// place a failed step is swallowed) instead of unwinding through Qt.

#include <functional>

#include "base/failure.h"

namespace wv::detail {

template <class... P, class... A>
void CallHandler(const std::function<void(P...)>& handler, A&&... args) {
  if (handler) handler(std::forward<A>(args)...);
}

template <class... P, class... A>
void UserHandler(const std::function<void(P...)>& handler, A&&... args) {
  if (handler) RunStep([&] { handler(args...); });
}

}  // namespace wv::detail
