#pragma once

#include "platform/replay/ReplayFile.h"

#include <string>

namespace gf {
class World;
class PreferenceStore;
}  // namespace gf

namespace gf::replay {

// The state a frame ended in, as digests that two runs agree on only when
// they agree to the last bit: every object's name, activity, position,
// rotation and scale in the world's order and the active scene; every key and
// value of the store; the random generator's whole state and last seed; the
// game and fixed clocks and the frame count.
FrameCheck digestFrame(const World& world, const PreferenceStore& store);

// Every plain field (numbers, flags, texts, vectors, enumerations, whether a
// reference is set) of every component of every object: counters such as
// kills and ammunition that no position shows. Too slow for every frame.
uint64_t digestFields(const World& world);

// What differs between two checks of the same frame, in words
// ("the object positions (1043 objects, recorded 1042), the random state").
std::string describeDifference(const FrameCheck& replayed, const FrameCheck& recorded);

// The first key whose value differs, in words, or "" when both are the same.
std::string describeStoreDifference(const StoreContents& replayed, const StoreContents& recorded);

}  // namespace gf::replay
