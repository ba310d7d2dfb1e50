#pragma once

#include "platform/core/World.h"

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace gf {

// What the runner needs from services it does not own. The application fills
// these in; a missing hook makes its command an error line.
struct ScriptHooks {
  std::function<void(const std::string&)> press;
  std::function<void(const std::string&)> hold;
  std::function<void(const std::string&)> release;
  std::function<void(const std::string&, float, float)> axis;
  // Presses the UI button on the object; false with a reason when it cannot.
  std::function<bool(GameObject&, std::string& why)> click;
  std::function<bool(const std::string& file, std::string& why)> screenshot;
  // Empties the preference store in use.
  std::function<void()> freshProfile;
  // Told of each line whose command changes the game directly rather than
  // through its input (load, pref, click, aim, set, call, ...), as written and
  // before it runs, so a recording can run it again at the same moment.
  std::function<void(const std::string& line)> outsideInput;
  // The number of a signal that asks the run to end, or 0. Polled between
  // lines and frames; a stopped run fails and skips its remaining lines.
  std::function<int()> stopSignal;
};

// Runs a scenario script against a world: one command a line, see the README
// ("Scenario scripts") for the language. Deterministic: every frame is the
// fixed frame time.
class ScriptRunner {
 public:
  ScriptRunner(World& world, ScriptHooks hooks, std::ostream& out);

  // Runs every line; returns the number of failures.
  int run(std::istream& script);
  int runText(const std::string& text);
  int passed() const { return passed_; }
  int failed() const { return failed_; }
  float frameTime() const { return frameTime_; }
  // The signal that ended the run early, or 0.
  int stoppedBy() const { return stoppedBy_; }

  // Lines beyond this length are a fault of the script, not a command.
  static constexpr size_t kMaxLineLength = 64 * 1024;
  static constexpr size_t kMaxQueryNesting = 32;
  // About a year of game time at 60 frames a second: beyond it a duration is
  // a typing slip.
  static constexpr long kMaxFrames = 2'000'000'000;

  // A query's value, or nothing (with an error message) when it is malformed.
  struct Result {
    Value value;
    bool absent = false;
  };
  std::optional<Result> query(const std::vector<std::string>& words, std::string& error);

 private:
  void line(int number, const std::string& text);
  void fail(int number, const std::string& message);
  void pass(int number, const std::string& message);
  void stepFrames(long n);
  bool stopping(int number);
  std::optional<long> framesFor(float seconds, std::string& why) const;
  std::string expand(const std::string& text, std::string& error);
  bool compare(const Result& actual, const std::string& op, const std::string& expected, std::string& error);

  World& world_;
  ScriptHooks hooks_;
  std::ostream& out_;
  float frameTime_ = 1.f / 60.f;
  int passed_ = 0;
  int failed_ = 0;
  int stoppedBy_ = 0;
};

// Splits a script line into words: spaces separate, double quotes group (with
// \n, \" and \\ escapes), # starts a comment outside quotes. Quoted words keep
// a leading '"' marker so callers can tell "3" from 3.
std::vector<std::string> splitWords(const std::string& line);
// A literal as a value: integers, floats, true/false, none, quoted text, else text.
Value parseLiteral(const std::string& word);
bool isQuoted(const std::string& word);
std::string unquote(const std::string& word);

}  // namespace gf
