/*
 * Converts between UTF-8 strings and QString, and between their line breaks.
 */
#include "toolkit/qt_text.h"

namespace wv {

QString ToQString(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

std::string ToStdString(const QString& s) { return s.toStdString(); }

QString DisplayText(std::string_view s) {
  QString q = ToQString(s);
  // Pairs go first; replacing lone CRs first would turn one CR LF into two breaks.
  q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  q.replace(QChar('\r'), QChar('\n'));
  return q;
}

std::string ProgramText(const QString& s) {
  QString q = s;
  q.replace(QChar('\n'), QStringLiteral("\r\n"));
  return ToStdString(q);
}

}  // namespace wv
