#pragma once
// Peak resident memory of the test process over one piece of work, from the
// kernel's own high-water mark (what getrusage reports as ru_maxrss). The mark
// is lowered to the present size first, so that the reading covers only what
// runs after Start.

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace wv::test {

class PeakMemory {
 public:
  // Lowers the high-water mark to the present size; false when the kernel
  // does not allow it (the reading would then cover the whole run).
  bool Start() {
    {
      std::ofstream reset("/proc/self/clear_refs");
      reset << "5";
      reset.flush();
      if (!reset) return false;
    }
    base_ = ResidentBytes();
    return true;
  }

  // How far the peak rose above the size at Start.
  long long GrowthBytes() const { return PeakBytes() - base_; }

  static long long PeakBytes() {
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return static_cast<long long>(ru.ru_maxrss) * 1024;
  }

  static long long ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
  }

 private:
  long long base_ = 0;
};

inline constexpr long long kMiB = 1024 * 1024;

}  // namespace wv::test
