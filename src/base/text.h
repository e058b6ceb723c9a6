#pragma once
// Text rules: the numeric value of a text, the plain decimal text of a number,
// and the text with the leading blank that a non-negative number carries.

#include <optional>
#include <string>
#include <string_view>

namespace wv {

// The leading number of a text. Blanks, tabs and line feeds are skipped
// wherever they stand; an optional sign, digits, one decimal point and an
// exponent (E or D) are read; "&H" and "&O" prefixes read hexadecimal and
// octal. Reading stops at the first other character; no number gives 0.
double Val(std::string_view text);

// The value of a text that is a number as a whole: blanks and tabs around it,
// an optional sign, digits with at most one decimal point, and an optional
// exponent (E or D) with its own digits. Nothing for any other text ("",
// "abc", "12cm", "1E").
std::optional<double> WholeNumber(std::string_view text);

// Plain decimal text without a leading blank ("5", "-12").
std::string TextOf(long long v);
// Shortest text of a single-precision value with up to 7 significant digits
// ("0.0448", "12.5", "1E-05"); the same with 15 digits for a double.
std::string TextOfSingle(float v);
std::string TextOfDouble(double v);

// The text of a number with a blank in place of the sign when it is not
// negative (" 5", "-1"): the form the face-ID decoding reads.
std::string SignedText(long long v);

std::string ToUpper(std::string_view s);
std::string ToLower(std::string_view s);
bool EqualsNoCase(std::string_view a, std::string_view b);
// The last n characters (all of them when shorter).
std::string_view RightOf(std::string_view s, size_t n);

}  // namespace wv
