#include "platform/audio/SampleWorker.h"

#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace gf {
namespace {

// Clips that note the order they are made in; the first one holds the
// worker until it is let go, so the queue behind it is known exactly.
struct Recorder {
  std::mutex mutex;
  std::vector<std::string> made;
  std::shared_ptr<AudioClip> clip(const std::string& name, std::shared_future<void> gate = {}) {
    return std::make_shared<AudioClip>(name, 1, 10, [this, name, gate] {
      if (gate.valid()) gate.wait();
      std::lock_guard lock(mutex);
      made.push_back(name);
      return std::vector<float>(10, 0.5f);
    });
  }
};

TEST(SampleWorker, MakesClipsWantedNowBeforeThoseAskedForAhead) {
  Recorder r;
  std::promise<void> release;
  auto held = r.clip("held", release.get_future().share());
  auto a = r.clip("a"), b = r.clip("b"), now = r.clip("now");
  SampleWorker worker;
  worker.request(held, SampleWorker::Urgency::Now);
  // Once the worker has taken "held" it cannot finish it until let go.
  while (worker.queued() != 0) std::this_thread::yield();
  worker.request(a, SampleWorker::Urgency::Ahead);
  worker.request(b, SampleWorker::Urgency::Ahead);
  worker.request(a, SampleWorker::Urgency::Ahead);  // already queued: once
  worker.request(b, SampleWorker::Urgency::Now);    // moves to the front
  worker.request(now, SampleWorker::Urgency::Now);
  release.set_value();
  worker.waitUntilIdle();
  EXPECT_EQ(r.made, (std::vector<std::string>{"held", "now", "b", "a"}));
  for (const auto& c : {held, a, b, now}) EXPECT_TRUE(c->ready()) << c->name;
  worker.request(a, SampleWorker::Urgency::Now);  // ready: nothing to do
  EXPECT_EQ(worker.queued(), 0u);
}

}  // namespace
}  // namespace gf
