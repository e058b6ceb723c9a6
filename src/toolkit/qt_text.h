#pragma once
// Text crossing between our code (UTF-8 std::string, CR LF line breaks as the
// program writes them) and Qt (QString, LF line breaks).

#include <QString>
#include <string>
#include <string_view>

namespace wv {

QString ToQString(std::string_view s);
std::string ToStdString(const QString& s);

// "a\r\nb" -> "a\nb": Qt widgets break lines at LF only; a lone CR also breaks.
QString DisplayText(std::string_view s);
// The reverse, for reading a caption back as the program wrote it.
std::string ProgramText(const QString& s);

}  // namespace wv
