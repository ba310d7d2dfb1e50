/*
 * Ends the process with SIGABRT on a broken property, the signal FuzzDriver catches to save the
 * input, and manages the shared log.
 */
#include "FuzzTarget.h"

#include "AllComponentTypes.h"
#include "platform/core/Log.h"

#include <cstdio>
#include <cstdlib>

namespace gf::fuzz {

void broken(std::string_view what) {
  std::fprintf(stderr, "fuzz target: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

void quietStart() {
  Log::setEcho(false);
  registerAllComponentTypes();
}

void forgetLog() {
  Log::clear();
}

}  // namespace gf::fuzz
