/*
 * Writes files into one folder and folds their outcomes into a single flag: one failure sets it to
 * false for good, yet later files are still tried.
 */
#include "tools/fixture_writer.h"

#include <filesystem>
#include <system_error>

#include "base/failure.h"
#include "base/files.h"
#include "model/mod_3dz_io.h"
#include "tools/pcx_encode.h"

namespace wv {

FixtureWriter::FixtureWriter(const std::string& folder)
    : dir_(folder.empty() || folder.back() == '/' ? folder : folder + "/") {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // Kept for the destructor, so nested writers must end in reverse order of creation.
  previous_ = SetMessageSink(&silence_);
}

FixtureWriter::~FixtureWriter() { SetMessageSink(previous_); }

void FixtureWriter::Save(const Model3DZ& rec, const std::string& name) {
  if (!Save_3DZ(rec, dir_ + name)) ok_ = false;
}

void FixtureWriter::SavePcx24(const std::string& name, int w, int h, const std::vector<uint32_t>& rgb) {
  if (!RunStep([&] { ReplaceFile(dir_ + name, EncodePcx24(w, h, rgb)); })) ok_ = false;
}

}  // namespace wv
