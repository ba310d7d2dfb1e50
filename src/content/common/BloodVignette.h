#pragma once

#include <memory>

namespace gf {
class Sprite;
}

namespace gf::content {

// Blood seeping in from the edges of the view: clear in the middle, dark red
// towards the rim, in uneven tongues. Made once; the overlay's tint sets how
// much of it shows.
std::shared_ptr<gf::Sprite> bloodVignette();

}  // namespace gf::content
