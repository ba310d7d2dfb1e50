// Scene data and scripts address engine components by these field names, so
// a rename anywhere in the engine must fail here rather than in a level.
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include "platform/core/Reflect.h"

#include <gtest/gtest.h>

namespace {

// Each row pairs a component's reflected type with the names looked up in it by string. Only
// presence is checked: a field that changes its C++ type or meaning under the same name still
// passes, and extra fields on a component are ignored. A new name that scenes or scripts come to
// rely on has to be added here by hand, since nothing derives the table from them.
TEST(EngineReflection, ComponentsExposeTheFieldNamesScenesUse) {
  const struct {
    const gf::TypeInfo& type;
    std::vector<const char*> fields;
  } table[] = {
      {gf::Text::staticType(), {"text"}},
      {gf::Image::staticType(), {"sprite", "color", "fillAmount"}},
      {gf::RawImage::staticType(), {"color"}},
      {gf::Button::staticType(), {"interactable"}},
      {gf::Slider::staticType(), {"value"}},
      {gf::Scrollbar::staticType(), {"value"}},
      {gf::AudioSource::staticType(), {"clip", "mute", "loop", "volume", "isPlaying"}},
      {gf::ParticleSystem::staticType(), {"isStopped"}},
      {gf::Light::staticType(), {"enabled", "intensity", "color"}},
      {gf::Camera::staticType(), {"fieldOfView"}},
      {gf::Rigidbody::staticType(), {"isKinematic", "useGravity", "velocity", "drag"}},
      {gf::BoxCollider::staticType(), {"enabled", "isTrigger"}},
      {gf::NavMeshAgent::staticType(),
       {"enabled", "speed", "angularSpeed", "isStopped", "destination", "remainingDistance", "pathPending",
        "velocity"}},
      {gf::Animator::staticType(), {"state", "normalizedTime"}},
  };
  // EXPECT rather than ASSERT keeps both loops going, so one run names every lost field, printed
  // as the type's name, a dot and the field.
  for (const auto& row : table)
    for (const char* f : row.fields) EXPECT_NE(row.type.findField(f), nullptr) << row.type.name << "." << f;
}

}  // namespace
