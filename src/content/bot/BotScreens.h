#pragma once

#include "game/bot/BotJourney.h"

namespace gf::content {

// Where the bot player finds, on our scenes' screens, what it reads and the
// buttons it taps: the wave levels ("Play"), the hunt ("Hunt") and the home
// screen's menu, map and shops.
game::BotJourney::Screens botScreens();

}  // namespace gf::content
