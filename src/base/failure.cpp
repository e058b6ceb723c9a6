/*
 * Turns a step's Failure into false; other exceptions reach the caller.
 */
#include "base/failure.h"

namespace wv {

bool RunStep(const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (const Failure&) {
    return false;
  }
}

}  // namespace wv
