/*
 * Checks that a Signal calls its handlers in order of connection and that a Subscription controls
 * how long each stays connected. The harder cases change connections from inside a handler, or let
 * the signal go before the subscription.
 */
#include "platform/app/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gf {
namespace {

TEST(Signal, HandlersRunInOrderUntilTheirSubscriptionGoes) {
  Signal<int> s;
  std::vector<std::string> heard;
  Subscription a = s.connect([&](int v) { heard.push_back("a" + std::to_string(v)); });
  // Wrapped in an optional so that the test can end this subscription's life early.
  std::optional<Subscription> b = s.connect([&](int v) { heard.push_back("b" + std::to_string(v)); });
  s.emit(1);
  b.reset();
  s.emit(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "a2"}));
}

// An owner that handles events only while it lives.
struct Listener {
  explicit Listener(Signal<>& s, int& count) : sub(s.connect([&count] { ++count; })) {}
  Subscription sub;
};

TEST(Signal, SubscriptionDiesWithItsOwner) {
  Signal<> s;
  int count = 0;
  auto owner = std::make_unique<Listener>(s, count);
  s.emit();
  owner.reset();
  s.emit();
  EXPECT_EQ(count, 1);
  EXPECT_EQ(s.size(), 0u);
}

TEST(Signal, HandlerMayDisconnectOthersDuringAnEmission) {
  Signal<> s;
  std::vector<int> heard;
  Subscription second;
  Subscription first = s.connect([&] {
    heard.push_back(1);
    second.reset();
  });
  second = s.connect([&] { heard.push_back(2); });
  s.emit();
  EXPECT_EQ(heard, std::vector<int>{1});
}

TEST(Signal, HandlerMayDropItselfAndConnectionsMadeDuringAnEmissionWait) {
  Signal<> s;
  int self = 0, late = 0;
  Subscription lateSub;
  Subscription mine;
  mine = s.connect([&] {
    // The handler disconnects itself and then goes on using its captures, so the signal must keep
    // it alive until it returns. The connection made here waits for the next emission.
    ++self;
    mine.reset();
    lateSub = s.connect([&] { ++late; });
  });
  s.emit();
  EXPECT_EQ(self, 1);
  EXPECT_EQ(late, 0);
  s.emit();
  EXPECT_EQ(self, 1);
  EXPECT_EQ(late, 1);
}

TEST(Signal, SubscriptionMayOutliveItsSignal) {
  Subscription sub;
  {
    Signal<> s;
    sub = s.connect([] {});
  }
  // The signal is already gone, so disconnecting must not reach back into it.
  sub.reset();
  EXPECT_FALSE(sub.connected());
}

}  // namespace
}  // namespace gf
