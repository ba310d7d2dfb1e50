/*
 * Reads the stored life count afresh on every update, so the hearts and the text follow a change
 * without being told.
 */
#include "content/home/LifeHearts.h"

#include "game/profile/ProfileKeys.h"
#include "game/tables/GameTables.h"
#include "platform/prefs/PreferenceStore.h"

#include <string>

namespace gf::content::home {

void LifeHearts::update() {
  const int lives = gf::prefs().getInt(gf::game::keys::kLife);
  // With 3 lives, hearts 0 to 2 are lit and the rest dimmed; an empty reference is skipped.
  for (size_t i = 0; i < hearts.size(); ++i)
    if (gf::Image* heart = hearts[i].get())
      heart->color =
          static_cast<int>(i) < lives ? gf::Color{1, 1, 1, 1} : gf::Color{0.25f, 0.25f, 0.28f, 0.7f};
  if (gf::Text* t = count.get())
    t->text = std::to_string(lives) + "/" + std::to_string(gf::game::economy().lives.max);
}

void LifeHearts::reflect(gf::ClassBuilder<LifeHearts>& c) {
  c.field("hearts", &LifeHearts::hearts).field("count", &LifeHearts::count);
}

}  // namespace gf::content::home
