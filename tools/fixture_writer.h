#pragma once
// Writes the files of one fixture set into a folder and tells whether every
// one of them was written. Save_3DZ reports a file it could not write only
// through a message box, so the writer watches the boxes for as long as it
// lives; nothing is shown meanwhile.

#include <cstdint>
#include <string>
#include <vector>

#include "base/message_box.h"
#include "model/records.h"

namespace wv {

class FixtureWriter : public MessageSink {
 public:
  // Creates the folder when it is not there; a folder that cannot be made
  // shows as files that fail.
  explicit FixtureWriter(const std::string& folder);
  ~FixtureWriter() override;
  FixtureWriter(const FixtureWriter&) = delete;
  FixtureWriter& operator=(const FixtureWriter&) = delete;

  // The part file `name` in the folder, with Save_3DZ.
  void Save(const Model3DZ& rec, const std::string& name);
  // A 24-bit PCX of w x h pixels 0xRRGGBB, top row first.
  void SavePcx24(const std::string& name, int w, int h, const std::vector<uint32_t>& rgb);

  // True while no file has failed.
  bool Ok() const { return ok_; }

  MsgAnswer Show(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title) override;

 private:
  std::string dir_;  // the folder, ending in '/' unless empty
  bool ok_ = true;
  MessageSink* previous_ = nullptr;
};

}  // namespace wv
