#pragma once
// The one error type of the program. Conversions, 16-bit sums and list access
// throw it where the file formats and editing rules call a value out of range;
// RunStep catches it where a procedure skips a failed step and goes on.

#include <stdexcept>
#include <string>
#include <utility>

namespace wv {

class Failure : public std::runtime_error {
 public:
  explicit Failure(const std::string& what) : std::runtime_error(what) {}
};

// Runs one step of a procedure whose rule is "a step that fails is skipped and
// the procedure goes on". Answers true when the step completed. Only Failure is
// swallowed here: anything else is a real bug and keeps propagating.
//
// The step is called where it stands, never copied: the drawing runs a few
// steps per face, thousands of faces a frame, and a step wrapped in a
// std::function would go to the heap as soon as it captures more than a couple
// of references.
template <class Step>
bool RunStep(Step&& step) {
  try {
    std::forward<Step>(step)();
    return true;
  } catch (const Failure&) {
    return false;
  }
}

}  // namespace wv
