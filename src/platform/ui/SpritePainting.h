#pragma once

#include "platform/ui/Sprite.h"

#include <atomic>
#include <future>
#include <memory>
#include <vector>

namespace gf {

// Paints sprites whose pixels are still to be made (Sprite::painter) on
// worker threads, while the thread that started it gets on with other work.
// Each sprite is painted by one worker; nothing else may touch those sprites
// until finish() has returned. A sprite whose painting fails is left without
// pixels, as if it had none to show. Where no thread can be had, the sprites
// are left as they were, to be painted when first drawn.
class SpritePainting {
 public:
  // At most `workers` threads, and no more than there are sprites to paint.
  SpritePainting(std::vector<std::shared_ptr<Sprite>> sprites, int workers);
  ~SpritePainting();  // finishes first
  SpritePainting(const SpritePainting&) = delete;
  SpritePainting& operator=(const SpritePainting&) = delete;

  // Waits until every worker is done.
  void finish();
  // Sprites that had a painter when handed over.
  size_t count() const { return sprites_.size(); }

 private:
  void work();

  std::vector<std::shared_ptr<Sprite>> sprites_;
  std::atomic<size_t> next_{0};
  std::vector<std::future<void>> workers_;
};

}  // namespace gf
