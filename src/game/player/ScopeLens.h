#pragma once

#include <memory>

namespace gf {
class Sprite;
}

namespace gf::game {

// The picture through a rifle scope, drawn once in code: black all round a
// clear round lens with a shaded rim, a duplex reticle (thick posts out at
// the rim, fine cross-hairs in the middle, range dots on them) and a red
// centre dot. Square; the lens spans kScopeLensFraction of its side (a
// picture a little over twice the screen's height leaves the lens nearly as
// tall as the screen; black bars fill what a wide screen leaves at the sides).
inline constexpr float kScopeLensFraction = 0.40f;
std::shared_ptr<gf::Sprite> scopeLensSprite();

}  // namespace gf::game
