/*
 * Checks the wiring of the home scene rather than its behaviour: that references are filled in,
 * that button calls can be carried out and that the scene starts with its popups closed. It walks
 * the engine's type information and the buttons found in the scene, so a new reference field on a
 * listed component, or a new button, is covered without a change here. The names in the first test
 * are registry names, and a renamed component must be renamed there too.
 */
#include "HomeWorld.h"
#include "content/Scenes.h"
#include "game/menus/Button_Controllers.h"
#include "game/menus/LoadingBarScript.h"
#include "platform/app/AppServices.h"
#include "platform/app/LocalAdProvider.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioService.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/InputService.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using HomeScene = HomeWorld;

// Every reference the menu controller, the loading screen, the player upgrade
// popup and the settings rely on is set
// by the scene, so none of their steps is skipped for a missing object.
TEST_F(HomeScene, SetsEveryDesignerReferenceOfTheMenuAndTheLoadingScreen) {
  for (const char* type : {"Button_Controllers", "LoadingBarScript", "Item_Ability", "Info_Ability",
                           "Settings_Controller", "Selected_Gun", "Guns_Level_Controller"}) {
    auto* info = gf::TypeRegistry::find(type);
    ASSERT_NE(info, nullptr);
    gf::Component* c = world.findObjectOfType(*info, true);
    ASSERT_NE(c, nullptr) << type;
    info->forEachField([&](const gf::FieldInfo& f) {
      // Only single references are checked; a field of another kind, such as a list, is passed
      // over. Returning leaves the lambda, so the walk goes on with the next field.
      if (!f.type || f.type->kind != gf::Kind::Ref) return;
      const gf::Value v = f.get(c);
      const auto* ref = std::get_if<gf::RefValue>(&v);
      ASSERT_NE(ref, nullptr);
      // Resolving the handle also catches a reference whose object no longer exists, which a plain
      // test for an empty field could miss.
      EXPECT_NE(gf::Object::resolve(ref->handle), nullptr) << type << "." << f.name << " is not set";
    });
  }
}

// A button whose call names a missing operation would do nothing when tapped.
TEST_F(HomeScene, EveryButtonCallsAnOperationItsTargetHas) {
  int calls = 0;
  for (gf::Button* b : world.findObjectsOfType<gf::Button>(true)) {
    for (const gf::PersistentCall& call : b->onClickCalls) {
      gf::Component* target = call.target.get();
      ASSERT_NE(target, nullptr) << b->gameObject().name;
      const gf::OpInfo* op = target->type().findOp(call.method);
      ASSERT_NE(op, nullptr) << b->gameObject().name << " calls " << target->type().name << "."
                             << call.method;
      // An argument may be stored as a value or as an object. Either one requires an operation
      // with exactly one parameter, and neither requires one with none.
      const bool hasArgument = !std::holds_alternative<std::monostate>(call.argument) || call.objectArgument;
      EXPECT_EQ(op->arity, hasArgument ? 1u : 0u) << call.method;
      ++calls;
    }
  }
  // Without this count, a scene that lost all its button calls would pass, since the loops would
  // have nothing to check.
  EXPECT_GT(calls, 0);
}

TEST_F(HomeScene, StartsWithEveryPopupClosedAndTheLoadingScreenHidden) {
  auto* menu = gf::game::Button_Controllers::instance.get();
  ASSERT_NE(menu, nullptr);
  // A closed popup is scaled to zero on x and y, not deactivated, so the scale is what tells open
  // from closed. The level selection keeps a width of 0.001 and is checked apart.
  for (const gf::ObjRef* panel :
       {&menu->CoinShop, &menu->Exit, &menu->GunShop, &menu->Setting, &menu->PlayerUpgrade, &menu->Life_popup,
        &menu->RatePopup, &menu->NewLifeShop})
    EXPECT_EQ((*panel)->transform().localScale, glm::vec3(0, 0, 1)) << (*panel)->name;
  EXPECT_EQ(menu->SelectLevel->transform().localScale, glm::vec3(0.001f, 0, 1));
  auto* loader = world.findObjectOfType<gf::game::LoadingBarScript>(true);
  ASSERT_NE(loader, nullptr);
  EXPECT_FALSE(loader->LoadingScreen->activeInHierarchy());
  // The log was cleared before the scene was loaded, so this covers messages from loading and from
  // the first frame.
  EXPECT_EQ(gf::Log::count("is not set"), 0);
}

}  // namespace
