#pragma once

#include "platform/core/Component.h"

namespace gf {

// The ears of the scene, usually on the main camera. 3D sources are heard
// from the first active listener; with none, they are heard flat.
class AudioListener : public Component {
  GF_COMPONENT(AudioListener, Component)
 public:
  AudioListener() { receivesUpdates_ = false; }
};

}  // namespace gf
