/*
 * Keeps one process-wide sink pointer that is never deleted here, so a sink must outlive its
 * installation.
 */
#include "base/message_box.h"

#include <utility>

namespace wv {

namespace {
MessageSink* g_sink = nullptr;
}

MessageSink* SetMessageSink(MessageSink* sink) { return std::exchange(g_sink, sink); }

MsgAnswer MsgBox(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title) {
  // An empty title counts as none given.
  if (g_sink) return g_sink->Show(text, buttons, icon, title.empty() ? kProgramTitle : title);
  return buttons == MsgButtons::OK ? MsgAnswer::OK : MsgAnswer::Yes;
}

}  // namespace wv
