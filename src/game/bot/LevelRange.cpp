/*
 * Turns text such as 3-20 into a checked pair of level numbers. Digits are eaten from the front of
 * a shrinking view, so anything left over marks the text as malformed. Form is checked first, then
 * bounds, then order, and the first failure fills the reason.
 */
#include "game/bot/LevelRange.h"

#include <charconv>

namespace gf::game {
namespace {

// A whole number without sign or spaces, consumed from the front of `text`.
std::optional<int> leadingNumber(std::string_view& text) {
  // from_chars would accept a leading minus, so the first character must be a digit.
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{}) return std::nullopt;
  text.remove_prefix(static_cast<size_t>(end - text.data()));
  return value;
}

}  // namespace

std::optional<LevelRange> parseLevelRange(std::string_view text, int highest, std::string& why) {
  const std::string shown = "'" + std::string(text) + "'";
  std::string_view rest = text;
  const std::optional<int> first = leadingNumber(rest);
  std::optional<int> last = first;
  if (first && !rest.empty() && rest.front() == '-') {
    rest.remove_prefix(1);
    last = leadingNumber(rest);
  }
  if (!first || !last || !rest.empty()) {
    why = shown + " is not a range of levels such as 1-20";
    return std::nullopt;
  }
  // Both ends are tested against both bounds, so 5-0 is reported as outside, not as reversed.
  if (*first < 1 || *last > highest || *last < 1 || *first > highest) {
    why = shown + " reaches outside levels 1 to " + std::to_string(highest);
    return std::nullopt;
  }
  if (*last < *first) {
    why = shown + " ends before it starts";
    return std::nullopt;
  }
  return LevelRange{*first, *last};
}

}  // namespace gf::game
