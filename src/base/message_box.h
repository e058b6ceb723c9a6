#pragma once
// Message boxes as the document and file code ask for them. The window layer
// installs the real dialog; tests install a recorder. Without a sink a box
// answers its default (OK, or Yes) and shows nothing.

#include <memory>
#include <string>

namespace wv {

enum class MsgButtons { OK, YesNo, YesNoCancel };
enum class MsgIcon { None, Information, Question, Exclamation };
enum class MsgAnswer { OK, Yes, No, Cancel };

inline constexpr const char* kProgramTitle = "Wirevane";

class MessageSink {
 public:
  virtual ~MessageSink() = default;
  virtual MsgAnswer Show(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title) = 0;
};

// Installs the sink used by MsgBox; answers the previous one.
MessageSink* SetMessageSink(MessageSink* sink);

MsgAnswer MsgBox(const std::string& text, MsgButtons buttons = MsgButtons::OK, MsgIcon icon = MsgIcon::None,
                 const std::string& title = kProgramTitle);

}  // namespace wv
