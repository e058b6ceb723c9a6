#pragma once
// The lines of a text file held in memory, taken one at a time as views into
// it, so that reading a file costs no copy per line. The program writes CR LF;
// a lone CR or LF ends a line as well, so that a file edited with another
// editor reads the same. Text after the last line end is a last line of its
// own; nothing after it is no line.

#include <cstddef>
#include <optional>
#include <string_view>

namespace wv {

class TextLines {
 public:
  explicit TextLines(std::string_view text) : text_(text) {}

  // The next line without its line end, or nothing at the end of the text.
  std::optional<std::string_view> Next() {
    if (pos_ >= text_.size()) return std::nullopt;
    const size_t end = text_.find_first_of("\r\n", pos_);
    if (end == std::string_view::npos) {
      std::string_view last = text_.substr(pos_);
      pos_ = text_.size();
      return last;
    }
    std::string_view line = text_.substr(pos_, end - pos_);
    pos_ = end + 1;
    if (text_[end] == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    return line;
  }

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

}  // namespace wv
