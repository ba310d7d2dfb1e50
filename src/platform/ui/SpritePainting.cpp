#include "platform/ui/SpritePainting.h"

#include <algorithm>
#include <system_error>

namespace gf {

SpritePainting::SpritePainting(std::vector<std::shared_ptr<Sprite>> sprites, int workers) {
  // Each sprite once, and only those with something left to paint.
  std::sort(sprites.begin(), sprites.end());
  sprites.erase(std::unique(sprites.begin(), sprites.end()), sprites.end());
  std::erase_if(sprites, [](const std::shared_ptr<Sprite>& s) { return !s || !s->painter; });
  sprites_ = std::move(sprites);
  const size_t threads = std::min(sprites_.size(), static_cast<size_t>(std::max(workers, 0)));
  for (size_t i = 0; i < threads; ++i) {
    try {
      workers_.push_back(std::async(std::launch::async, [this] { work(); }));
    } catch (const std::system_error&) {
      // Fewer helpers, or none: whatever they leave is painted when drawn.
      break;
    }
  }
}

SpritePainting::~SpritePainting() {
  finish();
}

void SpritePainting::work() {
  for (size_t i = next_++; i < sprites_.size(); i = next_++) {
    Sprite& sprite = *sprites_[i];
    try {
      sprite.ensurePixels();
    } catch (...) {
      // Out of memory, say: the picture shows as a plain tint, as a sprite
      // with no pixels does, and the frame goes on.
      sprite.pixels.clear();
    }
  }
}

void SpritePainting::finish() {
  for (std::future<void>& w : workers_)
    if (w.valid()) w.get();
  workers_.clear();
}

}  // namespace gf
