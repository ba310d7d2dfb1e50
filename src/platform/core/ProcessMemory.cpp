#include "platform/core/ProcessMemory.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#endif

namespace gf {
namespace {

constexpr size_t kHugePage = size_t{2} << 20;
// What a start and a level's first frames use, with room: the heap grows by
// this much at once, so that the stretch asked for in huge pages is there.
constexpr size_t kHeapStretch = size_t{64} << 20;

}  // namespace

void backHeapWithLargePages() {
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
  // Blocks below this come from the heap (the driver's textures and frame
  // buffers, a model file's text) rather than a fresh mapping each.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  mallopt(M_TOP_PAD, static_cast<int>(kHeapStretch));
  // The loading and painting workers' blocks land in the same pages; a heap
  // of their own would start on small pages again.
  mallopt(M_ARENA_MAX, 1);
  // A block larger than the heap's free top makes it grow, by the pad with
  // it: the stretch above the block is fresh and untouched.
  void* probe = std::malloc(size_t{1} << 20);
  if (!probe) return;
  const auto at = reinterpret_cast<uintptr_t>(probe);
  const uintptr_t from = (at + kHugePage - 1) & ~(kHugePage - 1);
  const uintptr_t to = (at + kHeapStretch) & ~(kHugePage - 1);
  std::free(probe);
  // A hint: refused (no such support, or memory too fragmented), pages are
  // simply small.
  if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#endif
}

long residentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) != 0) continue;
    try {
      return std::stol(line.substr(6));
    } catch (const std::exception&) {
      return 0;
    }
  }
  return 0;
}

}  // namespace gf
