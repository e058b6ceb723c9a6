#pragma once
// Message boxes for MsgBox (base/message_box.h): the modal Qt dialog used by
// the running program, and a scripted sink for tests that answers without
// showing anything and records every box.

#include <deque>
#include <string>
#include <vector>

#include "base/message_box.h"

namespace wv {

// Modal QMessageBox over the active window. Buttons OK / Yes No /
// Yes No Cancel, icon none / information / question / exclamation, the
// title "Wirevane" when none is given; CR LF in the text breaks lines.
class QtMessageSink : public MessageSink {
 public:
  MsgAnswer Show(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title) override;
};

// Installs one process-wide QtMessageSink into MsgBox; answers the sink it
// replaced. The program's start-up calls it; tests do not.
MessageSink* InstallQtMessageSink();

// Answers from a queue (then the default: OK, or Yes) and records each box.
// Installs itself on construction and puts the previous sink back when it
// goes, so a test just declares one.
class ScriptedMessageSink : public MessageSink {
 public:
  struct Box {
    std::string text;
    MsgButtons buttons;
    MsgIcon icon;
    std::string title;
  };

  ScriptedMessageSink();
  ~ScriptedMessageSink() override;
  ScriptedMessageSink(const ScriptedMessageSink&) = delete;
  ScriptedMessageSink& operator=(const ScriptedMessageSink&) = delete;

  void Answer(MsgAnswer a) { answers_.push_back(a); }
  const std::vector<Box>& Shown() const { return shown_; }
  void Clear() { shown_.clear(); answers_.clear(); }

  MsgAnswer Show(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title) override;

 private:
  std::deque<MsgAnswer> answers_;
  std::vector<Box> shown_;
  MessageSink* previous_ = nullptr;
};

}  // namespace wv
