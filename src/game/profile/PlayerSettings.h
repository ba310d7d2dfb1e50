#pragma once

#include "platform/render/RenderSettings.h"

#include <string>

namespace gf {
class World;
}

// The player's input and graphics settings, kept in the profile beside the
// music and sound switches and read at the moment they are needed. Values
// out of the settings table's range (an edited or old profile) read as the
// nearest allowed one.
namespace gf::game::settings {

// The factor on the camera's turning speeds; the table's default when absent.
float lookSensitivity();
void setLookSensitivity(float factor);

bool invertLook();
void setInvertLook(bool on);

// The graphics choice: an index into the table's choices, low to high.
int graphicsQuality();
void setGraphicsQuality(int index);
// Its name ("LOW"), or "" when the table has no choices.
std::string graphicsQualityName(int index);
// What the renderer draws at for that choice.
RenderQuality renderQualityFor(int index);

// Puts the stored invert setting (once the player has chosen one) into the
// input and the stored graphics choice into the renderer, at once. Does nothing for a service the world
// does not have.
void applyToWorld(World& world);

}  // namespace gf::game::settings
