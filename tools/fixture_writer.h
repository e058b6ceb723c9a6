#pragma once
// Writes the files of one fixture set into a folder and tells whether every
// one of them was written. The message boxes a failed write would show stay
// hidden for as long as the writer lives.

#include <cstdint>
#include <string>
#include <vector>

#include "base/message_box.h"
#include "model/records.h"

namespace wv {

class FixtureWriter {
 public:
  // Creates the folder when it is not there; a folder that cannot be made
  // shows as files that fail.
  explicit FixtureWriter(const std::string& folder);
  ~FixtureWriter();
  FixtureWriter(const FixtureWriter&) = delete;
  FixtureWriter& operator=(const FixtureWriter&) = delete;

  // The part file `name` in the folder, with Save_3DZ.
  void Save(const Model3DZ& rec, const std::string& name);
  // A 24-bit PCX of w x h pixels 0xRRGGBB, top row first.
  void SavePcx24(const std::string& name, int w, int h, const std::vector<uint32_t>& rgb);

  // True while no file has failed.
  bool Ok() const { return ok_; }

 private:
  class Silence : public MessageSink {
   public:
    MsgAnswer Show(const std::string&, MsgButtons, MsgIcon, const std::string&) override { return MsgAnswer::OK; }
  };

  Silence silence_;
  std::string dir_;  // the folder, ending in '/' unless empty
  bool ok_ = true;
  MessageSink* previous_ = nullptr;
};

}  // namespace wv
