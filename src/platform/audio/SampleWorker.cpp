#include "platform/audio/SampleWorker.h"

#include <algorithm>

namespace gf {

SampleWorker::~SampleWorker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void SampleWorker::request(const std::shared_ptr<const AudioClip>& clip, Urgency urgency) {
  if (!clip || clip->ready()) return;
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    auto it = std::find(queue_.begin(), queue_.end(), clip);
    if (it != queue_.end()) {
      if (urgency == Urgency::Ahead || it == queue_.begin()) return;
      queue_.erase(it);
    }
    if (urgency == Urgency::Now)
      queue_.push_front(clip);
    else
      queue_.push_back(clip);
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
  }
  wake_.notify_one();
}

void SampleWorker::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) break;
    std::shared_ptr<const AudioClip> clip = std::move(queue_.front());
    queue_.pop_front();
    busy_ = true;
    // Synthesis happens outside the lock: the main thread may queue more,
    // and nothing that plays sound ever waits on it.
    lock.unlock();
    try {
      clip->samples();
    } catch (...) {
      // Out of memory, say: the clip stays unmade, and whoever reads it
      // next on the main thread meets the failure there.
    }
    clip.reset();
    lock.lock();
    busy_ = false;
    if (queue_.empty()) idle_.notify_all();
  }
  busy_ = false;
  idle_.notify_all();
}

void SampleWorker::waitUntilIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return (queue_.empty() && !busy_) || stopping_; });
}

size_t SampleWorker::queued() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

}  // namespace gf
