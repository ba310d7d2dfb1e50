/*
 * Binds each bot flag straight to a field of an options struct the caller owns, so the struct has
 * to outlive the parse, and a flag left out keeps the value its field already had.
 */
#pragma once

#include "content/bot/Autoplay.h"

#include <CLI/CLI.hpp>

namespace gf {

// The bot player's flags on the game's command line.
inline void addAutoplayFlags(CLI::App& app, content::AutoplayOptions& o) {
  app.add_flag("--autoplay", o.on, "The bot plays: headless or in the window");
  app.add_option("--levels", o.levels,
                 "With --autoplay: play levels A-B in order on a fresh profile unlocked up to A");
  app.add_option("--report", o.report,
                 "With --levels: write a CSV row per level to FILE and its plot beside it (FILE with .png)");
  app.add_option("--kind", o.kind, "With --levels: waves (the level map, default) or hunt");
}

}  // namespace gf
