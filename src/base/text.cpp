/*
 * Reads numbers out of loose text and writes them back as short decimal text, with a few
 * letter-case helpers beside. Val drops the blanks, collects the longest numeric prefix in a
 * buffer and leaves the conversion to strtod; WholeNumber first checks the form of the entire text
 * and only then asks Val for the value. The writers for single and double share FormatG and differ
 * in precision alone. Both directions rely on a C locale whose decimal point is ".".
 */
#include "base/text.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>

namespace wv {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The cast matters: isdigit is undefined for a negative char, which bytes above 127 can be.
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Copies the text without blanks, as the number reader ignores them.
std::string Squeeze(std::string_view text) {
  std::string s;
  s.reserve(text.size());
  for (char c : text)
    if (!IsBlank(c)) s.push_back(c);
  return s;
}

// Starts after the prefix and stops at the first character that is no digit of the radix: "&H1F"
// gives 1 * 16 + 15 = 31, "&O18" gives 1, and "&H" alone gives 0.
double ReadRadix(const std::string& s, size_t pos, int radix) {
  double v = 0;
  for (; pos < s.size(); ++pos) {
    int c = std::tolower(static_cast<unsigned char>(s[pos]));
    // 99 lies above either radix, so any other character ends the loop.
    int d = std::isdigit(c) ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : 99;
    if (d >= radix) break;
    v = v * radix + d;
  }
  return v;
}

// Formats with printf's %G at the given precision, then writes the exponent
// the way the rest of the program shows it: "1E-05", "1.5E+20".
std::string FormatG(double v, int digits) {
  // Negative zero compares equal too, so it never prints as "-0".
  if (v == 0) return "0";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*G", digits, v);
  std::string s = buf;
  size_t e = s.find('E');
  std::string mant = e == std::string::npos ? s : s.substr(0, e);
  std::string exp = e == std::string::npos ? "" : s.substr(e);
  if (mant.find('.') != std::string::npos) {
    while (!mant.empty() && mant.back() == '0') mant.pop_back();
    if (!mant.empty() && mant.back() == '.') mant.pop_back();
  }
  if (!exp.empty()) {
    // %G gives at least two exponent digits already ("E-05"); keep them.
    return mant + exp;
  }
  return mant;
}

}  // namespace

double Val(std::string_view text) {
  std::string s = Squeeze(text);
  if (s.size() >= 2 && s[0] == '&') {
    char k = static_cast<char>(std::toupper(static_cast<unsigned char>(s[1])));
    if (k == 'H') return ReadRadix(s, 2, 16);
    if (k == 'O') return ReadRadix(s, 2, 8);
  }
  size_t i = 0;
  std::string num;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) num.push_back(s[i++]);
  bool digits = false;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
    num.push_back(s[i++]);
    digits = true;
  }
  if (i < s.size() && s[i] == '.') {
    num.push_back(s[i++]);
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
      num.push_back(s[i++]);
      digits = true;
    }
  }
  // A lone sign or point is no number.
  if (!digits) return 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    size_t j = i + 1;
    // strtod knows no D exponent, so either letter is rewritten as "e".
    std::string exp = "e";
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) exp.push_back(s[j++]);
    bool expDigits = false;
    while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) {
      exp.push_back(s[j++]);
      expDigits = true;
    }
    // An exponent without digits is dropped, not an error: "12E+" reads as 12.
    if (expDigits) num += exp;
  }
  double v = std::strtod(num.c_str(), nullptr);
  // An overflowing number such as "1E999" comes back from strtod as infinity and counts as 0.
  return std::isfinite(v) ? v : 0;
}

// Stricter than Val about blanks: "1 2" is refused here because only the outer ones are trimmed,
// while Val reads it as 12.
std::optional<double> WholeNumber(std::string_view text) {
  size_t begin = 0, end = text.size();
  while (begin < end && (text[begin] == ' ' || text[begin] == '\t')) ++begin;
  while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
  const std::string_view s = text.substr(begin, end - begin);
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  bool digits = false;
  while (i < s.size() && IsDigit(s[i])) ++i, digits = true;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, digits = true;
  }
  if (digits && i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    bool exponentDigits = false;
    while (i < s.size() && IsDigit(s[i])) ++i, exponentDigits = true;
    // Clearing the flag makes the final test refuse "1E".
    if (!exponentDigits) digits = false;
  }
  if (!digits || i != s.size()) return std::nullopt;
  return Val(s);
}

std::string TextOf(long long v) { return std::to_string(v); }

// Seven digits hide the error of the binary form, so 0.0448 prints as such after widening to
// double.
std::string TextOfSingle(float v) { return FormatG(static_cast<double>(v), 7); }

std::string TextOfDouble(double v) { return FormatG(v, 15); }

// The first digit stands at index 1 for either sign.
std::string SignedText(long long v) {
  std::string text = std::to_string(v);
  if (v >= 0) text.insert(text.begin(), ' ');
  return text;
}

std::string ToUpper(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return r;
}

std::string ToLower(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// The size test also keeps the unsigned subtraction from wrapping. The result is a view into the
// caller's text.
std::string_view RightOf(std::string_view s, size_t n) { return n >= s.size() ? s : s.substr(s.size() - n); }

}  // namespace wv
