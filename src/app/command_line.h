#pragma once
// The command line of the program: one model file path, taken as the whole
// text that follows the program's name.

#include <string>

namespace wv {

// The arguments after the program's name joined by single blanks, unchanged
// otherwise (quotes stay); empty when there are none.
std::string CommandLinePath(int argc, const char* const* argv);

}  // namespace wv
