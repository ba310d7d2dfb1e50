#pragma once

#include "platform/audio/AudioClip.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace gf {

// Makes clips' samples on a thread of its own, so that no frame waits for a
// sound to be synthesised. Nothing of the game runs there: it only calls
// AudioClip::samples(), which builds from the clip's own copy of its recipe.
// The thread starts with the first request. Clips wanted now go before those
// only asked for ahead of time.
class SampleWorker {
 public:
  SampleWorker() = default;
  // Finishes the clip in hand, drops the rest and joins the thread.
  ~SampleWorker();
  SampleWorker(const SampleWorker&) = delete;
  SampleWorker& operator=(const SampleWorker&) = delete;

  enum class Urgency { Ahead, Now };
  // Queues `clip` unless it is ready or already queued; a clip wanted Now
  // that waits behind others moves to the front.
  void request(const std::shared_ptr<const AudioClip>& clip, Urgency urgency);
  // Blocks until the queue is empty and nothing is in hand (tests).
  void waitUntilIdle();
  size_t queued() const;

 private:
  void run();

  mutable std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<std::shared_ptr<const AudioClip>> queue_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace gf
