/*
 * Turns a recorded run into bytes and back. The encoders append fields to a growing string, and
 * encodeRecord() puts a tag and a length in front of each payload. readRecording() loads the whole
 * file, checks magic and version, then walks it record by record: a Decoder bounded to one payload
 * reads the fields, and an Assembler decides whether the record may come there and files it in the
 * Recording. No field is named on file, so each encode() and its decoding counterpart must handle
 * the same fields in the same order.
 */
#include "platform/replay/ReplayFile.h"

#include <fmt/format.h>

#include <bit>
#include <cstring>
#include <fstream>
#include <iterator>

namespace gf::replay {
namespace {

// Store values carry their type so a float never comes back as an integer.
enum class StoredType : uint8_t { Int = 1, Float = 2, Text = 3 };

// Longest text a record may hold; anything longer is a damaged length.
constexpr uint32_t kMaxText = 64u << 20;

}  // namespace

// ---------------------------------------------------------------- writing

Encoder& Encoder::u8(uint8_t v) {
  bytes_.push_back(static_cast<char>(v));
  return *this;
}

Encoder& Encoder::u32(uint32_t v) {
  // The lowest byte goes first whatever the host's own byte order: 0x01020304 is stored as 04 03
  // 02 01.
  for (int i = 0; i < 4; ++i) u8(static_cast<uint8_t>(v >> (8 * i)));
  return *this;
}

Encoder& Encoder::u64(uint64_t v) {
  for (int i = 0; i < 8; ++i) u8(static_cast<uint8_t>(v >> (8 * i)));
  return *this;
}

Encoder& Encoder::f32(float v) {
  // The bits are stored, not a decimal form, so a frame's dt comes back exactly and the replayed
  // step gets the same number.
  return u32(std::bit_cast<uint32_t>(v));
}
Encoder& Encoder::f64(double v) {
  return u64(std::bit_cast<uint64_t>(v));
}

Encoder& Encoder::text(const std::string& v) {
  // The length counts bytes and no terminator follows, so a text may itself hold zero bytes: "hi"
  // takes six bytes, 02 00 00 00 and the two letters. A text must stay within kMaxText to be
  // readable again.
  u32(static_cast<uint32_t>(v.size()));
  bytes_ += v;
  return *this;
}

Encoder& Encoder::store(const StoreContents& s) {
  u32(static_cast<uint32_t>(s.size()));
  for (const auto& [key, value] : s) {
    text(key);
    // The cast to unsigned keeps the bit pattern, so -1 is written as four FF bytes and the
    // reader's cast back gives -1. A value that is neither int nor float has to be a string, as
    // std::get would throw otherwise.
    if (const auto* i = std::get_if<int32_t>(&value))
      u8(uint8_t(StoredType::Int)).u32(static_cast<uint32_t>(*i));
    else if (const auto* f = std::get_if<float>(&value))
      u8(uint8_t(StoredType::Float)).f32(*f);
    else
      u8(uint8_t(StoredType::Text)).text(std::get<std::string>(value));
  }
  return *this;
}

std::string encodeRecord(Tag tag, const Encoder& payload) {
  Encoder head;
  // The length covers the payload alone, not these five head bytes, so an empty payload is a valid
  // record of length 0.
  head.u8(static_cast<uint8_t>(tag)).u32(static_cast<uint32_t>(payload.bytes().size()));
  return head.bytes() + payload.bytes();
}

std::string encodeFileStart() {
  Encoder e;
  for (char c : kMagic) e.u8(static_cast<uint8_t>(c));
  // The version stands outside any record, right after the eight magic bytes, so a reader can turn
  // down another format before it interprets a single record.
  e.u32(kFormatVersion);
  return e.bytes();
}

Encoder encode(const Header& h) {
  Encoder e;
  e.text(h.build).text(h.assets).text(h.mode).u64(h.seed).text(h.random).text(h.scene);
  e.vec2(h.uiSize).vec2(h.inputSize).text(h.bindings);
  // An absent clock costs one byte, a present one nine. The reader's flag() accepts only 0 or 1
  // here.
  e.u8(h.clock ? 1 : 0);
  if (h.clock) e.f64(*h.clock);
  e.store(h.store);
  return e;
}

Encoder encode(const InputCall& c) {
  Encoder e;
  // All fields are written whatever the kind, so every call has the same layout. The kind has to
  // lie in 1 to kLastKind, or decodeInput() refuses it.
  e.u8(static_cast<uint8_t>(c.kind)).text(c.name).text(c.holder).vec2(c.value);
  e.u32(static_cast<uint32_t>(c.id)).u8(c.on ? 1 : 0);
  return e;
}

Encoder encode(const Frame& f) {
  Encoder e;
  // Bit 0 announces a clock, bit 1 a screen size, and the values follow in that order. A frame
  // with neither takes 5 bytes, one with both has flags 3 and takes 21.
  e.f32(f.dt).u8((f.clock ? 1 : 0) | (f.uiSize ? 2 : 0));
  if (f.clock) e.f64(*f.clock);
  if (f.uiSize) e.vec2(*f.uiSize);
  return e;
}

Encoder encode(const FrameCheck& c) {
  Encoder e;
  e.i64(c.frame).u32(c.objectCount).u64(c.objects).u64(c.store).u64(c.random).u64(c.clock);
  return e;
}

Encoder encode(const End& end) {
  Encoder e;
  e.i64(end.frames).u64(end.fields).store(end.store);
  return e;
}

// ---------------------------------------------------------------- reading

namespace {

// Reads one payload; the first fault wins and every later read yields zeros,
// so a decoder reads its fields and checks once.
class Decoder {
 public:
  // Keeps a reference, so the string must outlive the decoder. The range from begin up to but not
  // including end must lie inside it, since later reads are checked against end alone.
  Decoder(const std::string& bytes, size_t begin, size_t end) : bytes_(bytes), at_(begin), end_(end) {}

  uint8_t u8() {
    if (!need(1)) return 0;
    return static_cast<uint8_t>(bytes_[at_++]);
  }
  uint32_t u32() {
    if (!need(4)) return 0;
    uint32_t v = 0;
    // char may be signed, so each byte becomes uint8_t before it is widened; otherwise 0xFF would
    // spread ones over all the higher bytes.
    for (int i = 0; i < 4; ++i) v |= uint32_t(static_cast<uint8_t>(bytes_[at_++])) << (8 * i);
    return v;
  }
  uint64_t u64() {
    if (!need(8)) return 0;
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= uint64_t(static_cast<uint8_t>(bytes_[at_++])) << (8 * i);
    return v;
  }
  int64_t i64() { return static_cast<int64_t>(u64()); }
  float f32() { return std::bit_cast<float>(u32()); }
  double f64() { return std::bit_cast<double>(u64()); }
  glm::vec2 vec2() {
    // x is read in a statement of its own, which fixes the order x, then y, that the encoder
    // wrote.
    const float x = f32();
    return {x, f32()};
  }
  std::string text() {
    // Kept so that a fault over an absurd length points at the length itself. need() then compares
    // the length with what the payload has left before anything is copied.
    const size_t at = at_;
    const uint32_t n = u32();
    if (n > kMaxText) return failAt(at, fmt::format("a text of {} bytes", n)), std::string();
    if (!need(n)) return {};
    std::string s = bytes_.substr(at_, n);
    at_ += n;
    return s;
  }
  bool flag() {
    const size_t at = at_;
    const uint8_t v = u8();
    if (v > 1) failAt(at, fmt::format("a yes/no byte of {}", v));
    return v == 1;
  }
  StoreContents store() {
    StoreContents s;
    const uint32_t n = u32();
    // Nothing is reserved from the count, and ok() is tested before each entry, so a damaged count
    // of billions ends at the first read past the payload. The entry being read at a fault may be
    // appended with a zero value; callers check ok() before they rely on the result.
    for (uint32_t i = 0; i < n && ok(); ++i) {
      std::string key = text();
      const size_t at = at_;
      switch (static_cast<StoredType>(u8())) {
        case StoredType::Int:
          s.emplace_back(std::move(key), static_cast<int32_t>(u32()));
          break;
        case StoredType::Float:
          s.emplace_back(std::move(key), f32());
          break;
        case StoredType::Text:
          s.emplace_back(std::move(key), text());
          break;
        default:
          // A type byte that could not be read arrives here as 0, but failAt() keeps the earlier
          // fault.
          failAt(at, "a store value of no known type");
      }
    }
    return s;
  }

  bool ok() const { return fault_.empty(); }
  // Also true after a fault, because failAt() jumps to the end; test ok() first.
  bool atEnd() const { return at_ == end_; }
  size_t offset() const { return at_; }
  const std::string& fault() const { return fault_; }
  size_t faultOffset() const { return faultAt_; }
  void failAt(size_t at, const std::string& what) {
    if (!ok()) return;
    fault_ = what;
    faultAt_ = at;
    at_ = end_;
  }

 private:
  bool need(size_t n) {
    if (!ok()) return false;
    // Subtracting cannot wrap, as at_ never passes end_, whereas at_ + n could overflow for a huge
    // n.
    if (end_ - at_ >= n) return true;
    failAt(at_, "a record that ends early");
    return false;
  }

  const std::string& bytes_;
  size_t at_, end_;
  std::string fault_;
  size_t faultAt_ = 0;
};

Header decodeHeader(Decoder& d) {
  Header h;
  h.build = d.text();
  h.assets = d.text();
  h.mode = d.text();
  h.seed = d.u64();
  h.random = d.text();
  h.scene = d.text();
  h.uiSize = d.vec2();
  h.inputSize = d.vec2();
  h.bindings = d.text();
  if (d.flag()) h.clock = d.f64();
  h.store = d.store();
  return h;
}

InputCall decodeInput(Decoder& d) {
  InputCall c;
  // Taken before the read, so the fault names the kind byte and not the one after it.
  const size_t at = d.offset();
  const uint8_t kind = d.u8();
  if (d.ok() && (kind == 0 || kind > InputCall::kLastKind))
    d.failAt(at, fmt::format("an input call of kind {}", kind));
  c.kind = static_cast<InputCall::Kind>(kind);
  c.name = d.text();
  c.holder = d.text();
  c.value = d.vec2();
  c.id = static_cast<int>(d.u32());
  c.on = d.flag();
  return c;
}

Frame decodeFrame(Decoder& d) {
  Frame f;
  f.dt = d.f32();
  const size_t at = d.offset();
  const uint8_t has = d.u8();
  // Just the two low bits have a meaning: 4 or more is a fault, after which the reads below yield
  // zeros.
  if (has > 3) d.failAt(at, fmt::format("frame flags {}", has));
  if (has & 1) f.clock = d.f64();
  if (has & 2) f.uiSize = d.vec2();
  return f;
}

FrameCheck decodeCheck(Decoder& d) {
  FrameCheck c;
  c.frame = d.i64();
  c.objectCount = d.u32();
  c.objects = d.u64();
  c.store = d.u64();
  c.random = d.u64();
  c.clock = d.u64();
  return c;
}

End decodeEnd(Decoder& d) {
  End e;
  e.frames = d.i64();
  e.fields = d.u64();
  e.store = d.store();
  return e;
}

// Where each record kind may come: the header first and once, frames after
// their calls, a check after its frame, nothing after the end.
class Assembler {
 public:
  explicit Assembler(Recording& r) : r_(r) {}
  // An error text for a record out of place, else "".
  std::string add(Tag tag, Decoder& d) {
    switch (tag) {
      case Tag::Header:
        if (haveHeader_) return "a second header";
        r_.header = decodeHeader(d);
        // A header counts only when it was read without fault to its last byte. Otherwise
        // haveHeader() stays false and readRecording() returns nothing.
        haveHeader_ = d.ok() && d.atEnd();
        return {};
      case Tag::Input:
      case Tag::Script:
      case Tag::CatchUp:
      case Tag::Frame:
      case Tag::Check:
      case Tag::End:
        break;
    }
    if (!haveHeader_) return "a record before the header";
    if (r_.end) return "a record after the end";
    switch (tag) {
      case Tag::Input:
        // Events gather in pending_ until a frame record claims them or the end takes them as
        // trailing.
        pending_.events.emplace_back(decodeInput(d));
        break;
      case Tag::Script:
        pending_.events.emplace_back(d.text());
        break;
      case Tag::CatchUp:
        pending_.events.emplace_back(PhysicsCatchUp{});
        break;
      case Tag::Frame:
        pending_.frame = decodeFrame(d);
        r_.frames.push_back(std::move(pending_));
        pending_ = {};
        // Reopens the place for one check; a second check after the same frame is refused.
        checked_ = false;
        break;
      case Tag::Check:
        if (r_.frames.empty() || checked_) return "a check with no frame before it";
        r_.frames.back().check = decodeCheck(d);
        checked_ = true;
        break;
      case Tag::End:
        r_.end = decodeEnd(d);
        r_.trailing = std::move(pending_.events);
        pending_ = {};
        break;
      case Tag::Header:
        break;
    }
    return {};
  }
  bool haveHeader() const { return haveHeader_; }

 private:
  Recording& r_;
  RecordedFrame pending_;
  bool haveHeader_ = false;
  bool checked_ = false;
};

// Must come before Assembler::add(), whose switches have no default and would let an unknown tag
// pass without an error text.
bool knownTag(uint8_t t) {
  switch (static_cast<Tag>(t)) {
    case Tag::Header:
    case Tag::Input:
    case Tag::Script:
    case Tag::CatchUp:
    case Tag::Frame:
    case Tag::Check:
    case Tag::End:
      return true;
  }
  return false;
}

}  // namespace

std::optional<Recording> readRecording(const std::filesystem::path& file, std::string& error) {
  const std::string name = file.string();
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = fmt::format("cannot read replay '{}'", name);
    return std::nullopt;
  }
  // Braces are needed: with parentheses this line would declare a function.
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) {
    error = fmt::format("cannot read replay '{}'", name);
    return std::nullopt;
  }
  auto fail = [&](size_t at, const std::string& what) {
    error = fmt::format("replay '{}', byte {}: {}", name, at, what);
    return std::nullopt;
  };
  // The size is tested first so that memcmp never reads past the end of a shorter file.
  if (bytes.size() < sizeof kMagic || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
    return fail(0, "not a Gravefire replay");
  Decoder start(bytes, sizeof kMagic, bytes.size());
  const uint32_t version = start.u32();
  if (!start.ok()) return fail(sizeof kMagic, "the file ends inside its format version");
  if (version != kFormatVersion)
    return fail(sizeof kMagic, fmt::format("recorded by another version of the game (replay format {}; this "
                                           "game reads format {})",
                                           version, kFormatVersion));

  Recording r;
  Assembler assembler(r);
  size_t at = start.offset();
  // Each pass that goes on moves ahead by five bytes plus the payload length, so even empty
  // records bring the loop to its end.
  while (at < bytes.size()) {
    const size_t recordAt = at;
    std::string fault;
    size_t faultAt = recordAt;
    Decoder head(bytes, at, bytes.size());
    const uint8_t tag = head.u8();
    const uint32_t length = head.u32();
    if (!head.ok()) {
      fault = "the file is truncated inside a record's head";
    } else if (!knownTag(tag)) {
      fault = fmt::format("malformed: a record of unknown kind {}", tag);
    } else if (bytes.size() - head.offset() < length) {
      fault = fmt::format("the file is truncated: a record of {} bytes has {} left", length,
                          bytes.size() - head.offset());
    } else {
      Decoder body(bytes, head.offset(), head.offset() + length);
      fault = assembler.add(static_cast<Tag>(tag), body);
      // A misplaced record is reported at its tag, a bad field at its own byte. body.ok() has to
      // be asked before atEnd(), since a fault also moves the body to its end.
      if (fault.empty() && !body.ok()) {
        fault = "malformed: " + body.fault();
        faultAt = body.faultOffset();
      } else if (fault.empty() && !body.atEnd()) {
        fault = "malformed: a record longer than what it holds";
        faultAt = body.offset();
      } else if (!fault.empty()) {
        fault = "malformed: " + fault;
      }
      at = head.offset() + length;
    }
    if (!fault.empty()) {
      // Without a header there is nothing to play, so the message goes to error. With one, the
      // recording is returned and the message travels in r.fault.
      if (!assembler.haveHeader()) return fail(faultAt, fault);
      r.fault = fmt::format("replay '{}', byte {}: {}", name, faultAt, fault);
      break;
    }
  }
  // Reached without a header only when the file holds no records at all, as when it stops after
  // its 12 starting bytes.
  if (!assembler.haveHeader()) return fail(at, "the file is truncated before its header");
  return r;
}

}  // namespace gf::replay
