#pragma once
// Defaults for Google Benchmark's own flags that a benchmark program takes
// unless its command line gives the flag: a plain run measures as long as the
// numbers need to settle, while the test suite's smoke run passes short
// values of the same flags and is done in moments.

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace wv::bench {

// benchmark::Initialize on the command line with each default ("--name=value")
// put in front of the given arguments when none of them sets that flag.
inline void InitializeWithDefaults(int argc, char** argv, std::initializer_list<const char*> defaults) {
  static std::vector<std::string> added;
  static std::vector<char*> args;
  args.assign(argv, argv + argc);
  for (const char* flag : defaults) {
    const std::string_view f(flag);
    const std::string_view name = f.substr(0, f.find('=') + 1);
    bool given = false;
    for (int k = 1; k < argc; ++k) given = given || std::string_view(argv[k]).starts_with(name);
    if (!given) added.emplace_back(flag);
  }
  for (std::string& flag : added) args.insert(args.begin() + 1, flag.data());
  args.push_back(nullptr);
  int count = static_cast<int>(args.size()) - 1;
  benchmark::Initialize(&count, args.data());
}

}  // namespace wv::bench
