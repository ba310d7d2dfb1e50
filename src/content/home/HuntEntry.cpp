#include "content/home/HuntEntry.h"

#include "game/flow/DDOL.h"
#include "game/menus/Button_Controllers.h"
#include "game/menus/Level_Menu.h"
#include "game/menus/LoadingBarScript.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace gf::content::home {

void HuntEntry::Start_Hunt() {
  using gf::game::Level_Menu;
  // A load under way already took its life and its scene.
  if (Level_Menu::isLoad) return;
  auto* menu = gf::game::Button_Controllers::instance.get();
  auto* loader = world().findObjectOfType<gf::game::LoadingBarScript>(true);
  if (!menu || !loader) {
    reportOnce("no Button_Controllers.instance or LoadingBarScript in the scene; the hunt cannot start");
    return;
  }
  gf::game::DDOL* context = gf::game::DDOL::Inst.get();
  const int chosen = context ? context->Selected_Level : 0;
  menu->Start_Game();
  if (context) context->Selected_Level = chosen;
  // Without a life the purchase opened instead, and PLAY must still load
  // the wave levels afterwards.
  if (Level_Menu::isLoad) loader->LoadingSceneName = sceneName;
}

void HuntEntry::reflect(gf::ClassBuilder<HuntEntry>& c) {
  c.field("sceneName", &HuntEntry::sceneName).op("Start_Hunt", &HuntEntry::Start_Hunt);
}

}  // namespace gf::content::home
