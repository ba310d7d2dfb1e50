/*
 * Swaps in one handler for SIGTERM and SIGINT and restores the saved actions afterwards. Flag and
 * saved actions are file-wide, so two instances must not be alive at once.
 */
#include "platform/script/StopSignals.h"

#include <csignal>

namespace gf {
namespace {

// The handler can interrupt other code, so it does no more than store to this type.
volatile std::sig_atomic_t lastSignal = 0;
struct sigaction previousTerm {};
struct sigaction previousInt {};

extern "C" void noteSignal(int signal) {
  lastSignal = signal;
}

}  // namespace

StopSignals::StopSignals() {
  lastSignal = 0;
  struct sigaction action {};
  action.sa_handler = noteSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, &previousTerm);
  sigaction(SIGINT, &action, &previousInt);
}

StopSignals::~StopSignals() {
  sigaction(SIGTERM, &previousTerm, nullptr);
  sigaction(SIGINT, &previousInt, nullptr);
}

int StopSignals::caught() {
  return lastSignal;
}

}  // namespace gf
