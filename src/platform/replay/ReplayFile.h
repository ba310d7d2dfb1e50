#pragma once

#include "platform/input/InputCall.h"
#include "platform/prefs/PreferenceStore.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace gf::replay {

// The file form of a recorded run ("GFREPLAY", then records). Each record is
// a tag byte, a 32-bit payload length and the payload; numbers are little
// endian, floats their exact bits, texts a 32-bit length and the bytes. The
// records follow the run: the header, then per frame the calls that reached
// the input service before it, the frame itself and the state it ended in,
// and at the end the whole store.
inline constexpr char kMagic[8] = {'G', 'F', 'R', 'E', 'P', 'L', 'A', 'Y'};
inline constexpr uint32_t kFormatVersion = 1;
inline constexpr const char* kExtension = ".gfr";

enum class Tag : uint8_t {
  Header = 'H',
  Input = 'I',
  Script = 'S',   // a scenario line that changed the game directly
  CatchUp = 'P',  // the physics brought up to date between frames (by a query)
  Frame = 'F',
  Check = 'C',
  End = 'E',
};

using StoreContents = std::vector<std::pair<std::string, PreferenceStore::Stored>>;

// What a frame ended in, as digests: every object's place, the store, the
// random generator and the clocks.
struct FrameCheck {
  int64_t frame = 0;
  uint32_t objectCount = 0;
  uint64_t objects = 0;
  uint64_t store = 0;
  uint64_t random = 0;
  uint64_t clock = 0;
  friend bool operator==(const FrameCheck&, const FrameCheck&) = default;
};

struct Header {
  std::string build;    // identity of the game binary that recorded
  std::string assets;   // digest of the game data it ran on
  std::string mode;     // "window", "offscreen" or "headless"
  uint64_t seed = 0;    // the generator's last seed
  std::string random;   // the generator's whole state
  std::string scene;    // the first scene
  glm::vec2 uiSize{0};  // the layout's screen size at start
  glm::vec2 inputSize{0};
  std::string bindings;  // input bindings, file form
  std::optional<double> clock;
  StoreContents store;  // the profile at start
};

struct Frame {
  float dt = 0;
  std::optional<double> clock;      // the wall clock the frame saw (window runs)
  std::optional<glm::vec2> uiSize;  // the layout's new screen size
};

struct End {
  int64_t frames = 0;
  uint64_t fields = 0;  // every plain field of every component
  StoreContents store;
};

// One frame of a recording: what was fed before it, the frame, and the check
// of its end (missing only when the file stops short).
struct PhysicsCatchUp {
  friend bool operator==(const PhysicsCatchUp&, const PhysicsCatchUp&) = default;
};
struct RecordedFrame {
  using Event = std::variant<InputCall, std::string, PhysicsCatchUp>;
  std::vector<Event> events;
  Frame frame;
  std::optional<FrameCheck> check;
};

// Builds payloads.
class Encoder {
 public:
  Encoder& u8(uint8_t v);
  Encoder& u32(uint32_t v);
  Encoder& u64(uint64_t v);
  Encoder& i64(int64_t v) { return u64(static_cast<uint64_t>(v)); }
  Encoder& f32(float v);
  Encoder& f64(double v);
  Encoder& text(const std::string& v);
  Encoder& vec2(glm::vec2 v) { return f32(v.x).f32(v.y); }
  Encoder& store(const StoreContents& s);
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

std::string encodeRecord(Tag tag, const Encoder& payload);
std::string encodeFileStart();
Encoder encode(const Header& h);
Encoder encode(const InputCall& c);
Encoder encode(const Frame& f);
Encoder encode(const FrameCheck& c);
Encoder encode(const End& e);

// A recording read back. A file that stops at a record boundary (a run that
// died) is complete up to there; one that stops inside a record is truncated.
struct Recording {
  Header header;
  std::vector<RecordedFrame> frames;
  std::optional<End> end;
  // Calls and lines between the last frame and the end (a script's closing lines).
  std::vector<RecordedFrame::Event> trailing;
  std::string fault;  // why reading stopped early (names the file and the byte), or ""
};

// The whole file, or nothing with a message naming the file, the byte offset
// and what is wrong (not a replay, another format version, malformed,
// truncated). A file whose header is whole but whose later part is broken is
// returned with `fault` set: the frames before the fault still play.
std::optional<Recording> readRecording(const std::filesystem::path& file, std::string& error);

}  // namespace gf::replay
