#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace gf {

// Keeps one handler connected for as long as it lives. Destroying (or
// resetting) it disconnects the handler, so a component that holds its
// subscriptions as members can never be called after it is gone.
class Subscription {
 public:
  Subscription() = default;
  Subscription(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
  ~Subscription() { reset(); }
  Subscription(Subscription&& o) noexcept : disconnect_(std::exchange(o.disconnect_, {})) {}
  Subscription& operator=(Subscription&& o) noexcept {
    if (this != &o) {
      reset();
      disconnect_ = std::exchange(o.disconnect_, {});
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;

  void reset() {
    if (auto d = std::exchange(disconnect_, {})) d();
  }
  bool connected() const { return bool(disconnect_); }

 private:
  std::function<void()> disconnect_;
};

// A list of handlers called in connection order. Handlers may connect or
// disconnect others (or themselves) while it emits: one disconnected during
// an emission is not called afterwards; one connected during it waits for
// the next emission. A Subscription may outlive its signal safely.
template <class... Args>
class Signal {
 public:
  Signal() : slots_(std::make_shared<Slots>()) {}
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  [[nodiscard]] Subscription connect(std::function<void(Args...)> handler) {
    const std::uint64_t id = slots_->nextId++;
    slots_->entries.push_back({id, std::make_shared<std::function<void(Args...)>>(std::move(handler))});
    std::weak_ptr<Slots> weak = slots_;
    return Subscription([weak, id] {
      if (auto s = weak.lock()) std::erase_if(s->entries, [id](const Entry& e) { return e.id == id; });
    });
  }

  void emit(Args... args) const {
    const std::vector<Entry> snapshot = slots_->entries;
    for (const Entry& e : snapshot) {
      if (!connectedNow(e.id)) continue;
      auto fn = e.fn;  // keeps the handler alive while it runs, even if it disconnects itself
      (*fn)(args...);
    }
  }

  size_t size() const { return slots_->entries.size(); }

 private:
  struct Entry {
    std::uint64_t id;
    std::shared_ptr<std::function<void(Args...)>> fn;
  };
  struct Slots {
    std::vector<Entry> entries;
    std::uint64_t nextId = 1;
  };
  bool connectedNow(std::uint64_t id) const {
    for (const Entry& e : slots_->entries)
      if (e.id == id) return true;
    return false;
  }
  std::shared_ptr<Slots> slots_;
};

}  // namespace gf
