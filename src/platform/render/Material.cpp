/*
 * Hands out material ids from 1 upwards, unique across threads.
 */
#include "platform/render/Material.h"

#include <atomic>

namespace gf {

uint64_t Material::nextId() {
  static std::atomic<uint64_t> next{1};
  return next++;
}

}  // namespace gf
