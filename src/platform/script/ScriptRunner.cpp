/*
 * Runs a script against a World, one line at a time, and counts what passed and failed. run reads
 * the lines; line splits each into words, replaces {QUERY} parts by their values and acts on the
 * first word. query reads the game's state for expansion, print, until and expect, and the last
 * two hand the result to compare. The world is stepped here only by stepFrames, so no frame runs
 * between commands. Input, clicks and screenshots go through hooks, which may be unset. A failed
 * line does not end the run, but a stop signal does.
 */
#include "platform/script/ScriptRunner.h"

#include "platform/character/FirstPersonController.h"

#include "platform/core/Log.h"
#include "platform/core/PrefabLibrary.h"
#include "platform/core/Random.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/script/Inspector.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

namespace gf {

namespace {

// True when one of the object's components has a field "IsDead" that reads as true. A component
// without the field is passed over, so an object with no such field counts as living.
bool reportsDead(GameObject& g, const Inspector& insp) {
  for (const auto& c : g.components()) {
    std::string ignored;
    if (auto v = insp.get(c.get(), "IsDead", ignored))
      if (auto dead = asBool(*v); dead && *dead) return true;
  }
  return false;
}

// The closest active object with `tag` that is not dead.
GameObject* nearestLiving(const std::string& tag, const glm::vec3& from, const Inspector& insp) {
  GameObject* best = nullptr;
  float bestDistance = 0;
  for (GameObject* g : insp.world().allObjects()) {
    if (!g->compareTag(tag) || g->isDestroying() || !g->activeInHierarchy() || reportsDead(*g, insp))
      continue;
    const float d = glm::distance(g->transform().position(), from);
    // The first candidate is taken through !best, so the starting 0 is not compared, and the
    // strict comparison keeps the earlier of two equally near objects.
    if (!best || d < bestDistance) best = g, bestDistance = d;
  }
  return best;
}

}  // namespace

// Splits a line at blanks. A word that starts with a quote keeps that one mark in front and loses
// the closing one, so isQuoted can later tell the text "5" from the number 5. For example, set "A
// b" 5 # note gives set, "A b and 5.
std::vector<std::string> splitWords(const std::string& line) {
  std::vector<std::string> words;
  std::string cur;
  bool inWord = false, quoted = false;
  int braces = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    char ch = line[i];
    if (quoted) {
      // \n and \t become a line break and a tab; any other character after a backslash stands for
      // itself, so \" puts a quote into the text.
      if (ch == '\\' && i + 1 < line.size()) {
        char n = line[++i];
        cur += n == 'n' ? '\n' : n == 't' ? '\t' : n;
      } else if (ch == '"') {
        quoted = false;
      } else {
        cur += ch;
      }
      continue;
    }
    if (ch == '{') ++braces;
    if (ch == '}') --braces;
    // Inside braces, blanks, quotes and '#' are ordinary characters, so {field "A b" x} stays one
    // word. expand splits it again when it runs the query.
    if (braces == 0 && ch == '#') break;
    if (braces == 0 && (ch == ' ' || ch == '\t' || ch == '\r')) {
      if (inWord) words.push_back(cur), cur.clear(), inWord = false;
      continue;
    }
    if (ch == '"' && braces == 0) {
      quoted = true;
      if (!inWord) cur = "\"";  // marker: this word was quoted
      inWord = true;
      continue;
    }
    cur += ch;
    inWord = true;
  }
  if (inWord) words.push_back(cur);
  return words;
}

bool isQuoted(const std::string& w) {
  return !w.empty() && w[0] == '"';
}
std::string unquote(const std::string& w) {
  return isQuoted(w) ? w.substr(1) : w;
}

// Reads a word as the first type that fits the whole of it: 12 is an int, 12.5 a float, and 12abc
// stays text. A whole number too large for an int, such as 3000000000, becomes a float. A quoted
// word is text whatever it holds.
Value parseLiteral(const std::string& w) {
  if (isQuoted(w)) return Value{w.substr(1)};
  if (w == "true") return Value{true};
  if (w == "false") return Value{false};
  if (w == "none") return Value{};
  int i = 0;
  auto r = std::from_chars(w.data(), w.data() + w.size(), i);
  if (r.ec == std::errc() && r.ptr == w.data() + w.size()) return Value{i};
  float f = 0;
  auto rf = std::from_chars(w.data(), w.data() + w.size(), f);
  if (rf.ec == std::errc() && rf.ptr == w.data() + w.size()) return Value{f};
  return Value{w};
}

ScriptRunner::ScriptRunner(World& world, ScriptHooks hooks, std::ostream& out)
    : world_(world), hooks_(std::move(hooks)), out_(out) {}

int ScriptRunner::runText(const std::string& text) {
  std::istringstream in(text);
  return run(in);
}

namespace {
// One line of at most `limit` characters; the rest of a longer line is
// skipped (so it costs no memory) and `tooLong` is set. False at the end.
bool readLine(std::istream& in, std::string& text, size_t limit, bool& tooLong) {
  text.clear();
  tooLong = false;
  std::streambuf* buf = in.rdbuf();
  if (!buf) return false;
  bool any = false;
  for (;;) {
    const auto c = buf->sbumpc();
    if (c == std::char_traits<char>::eof()) {
      in.setstate(std::ios::eofbit);
      // A last line without a line break still counts; false comes only when nothing at all was
      // read.
      return any;
    }
    any = true;
    if (c == '\n') return true;
    if (text.size() < limit)
      text += static_cast<char>(c);
    else
      tooLong = true;
  }
}
}  // namespace

int ScriptRunner::run(std::istream& script) {
  std::string text;
  int number = 0;
  bool tooLong = false;
  while (readLine(script, text, kMaxLineLength, tooLong)) {
    ++number;
    // Asked after a line is read and before it runs, so the failure names the first line that was
    // left out.
    if (stopping(number)) break;
    if (tooLong) {
      fail(number, "the line is longer than " + std::to_string(kMaxLineLength) + " characters");
      continue;
    }
    line(number, text);
  }
  // A signal that arrives during the last line still ends the run as stopped.
  if (!stoppedBy_ && hooks_.stopSignal && hooks_.stopSignal() != 0) stopping(number);
  out_ << passed_ << " passed, " << failed_ << " failed" << std::endl;
  return failed_;
}

// The signal is kept in stoppedBy_, so the stop is reported as a failure once and later calls only
// answer true. An unset hook counts as no signal.
bool ScriptRunner::stopping(int number) {
  if (stoppedBy_ != 0) return true;
  const int signal = hooks_.stopSignal ? hooks_.stopSignal() : 0;
  if (signal == 0) return false;
  stoppedBy_ = signal;
  fail(number, "stopped by signal " + std::to_string(signal) + "; the rest of the script was not run");
  return true;
}

// std::endl flushes each result, so the lines so far are written out even if a later command ends
// the process.
void ScriptRunner::fail(int number, const std::string& message) {
  ++failed_;
  out_ << "FAIL line " << number << ": " << message << std::endl;
}

void ScriptRunner::pass(int number, const std::string& message) {
  ++passed_;
  out_ << "ok line " << number << ": " << message << std::endl;
}

// May run fewer than n frames: it ends early when the world asks to quit or a signal arrives. It
// does not report the signal; run does that through stopping.
void ScriptRunner::stepFrames(long n) {
  for (long i = 0; i < n && !world_.quitRequested(); ++i) {
    if (hooks_.stopSignal && hooks_.stopSignal() != 0) return;
    world_.step(frameTime_);
  }
}

// Seconds of game time as a count of frames; nothing (with the reason) for a
// duration that is not a finite number of seconds from 0 to kMaxFrames frames.
std::optional<long> ScriptRunner::framesFor(float seconds, std::string& why) const {
  if (!std::isfinite(seconds) || seconds < 0) {
    why = "a duration is a finite number of seconds, 0 or more";
    return std::nullopt;
  }
  // Rounded, because the division need not land on a whole number: 1 second at a frame time of
  // 0.02 is 50 frames. The limit is checked on the double, before a huge value could overflow the
  // cast.
  const double frames = std::round(static_cast<double>(seconds) / frameTime_);
  if (frames > static_cast<double>(kMaxFrames)) {
    why = "a duration is at most " + std::to_string(kMaxFrames) + " frames";
    return std::nullopt;
  }
  return static_cast<long>(frames);
}

// Replaces each {QUERY} with the query's current value as it would print;
// an inner query is answered first and its value becomes part of the outer
// one. Kept on an explicit stack: a script is a bug report from anyone, and
// no nesting of braces may exhaust the call stack.
std::string ScriptRunner::expand(const std::string& text, std::string& error) {
  long open = 0;
  for (char ch : text) {
    if (ch == '{') ++open;
    if (ch == '}' && open > 0) --open;
  }
  if (open != 0) {
    error = "unbalanced '{'";
    return {};
  }
  std::vector<std::string> pending{std::string{}};  // [0] is the text outside any braces
  for (char ch : text) {
    if (ch == '{') {
      // pending also holds the outside text, so its size is the open braces plus one, and exactly
      // kMaxQueryNesting levels are allowed.
      if (pending.size() > kMaxQueryNesting) {
        error = "'{' nested deeper than " + std::to_string(kMaxQueryNesting);
        return {};
      }
      pending.emplace_back();
    } else if (ch == '}' && pending.size() > 1) {
      const std::string inner = std::move(pending.back());
      pending.pop_back();
      // In {pref Lvl{count Zombie}}, an inner answer printed as 3 is appended to "pref Lvl", and
      // the outer query then runs as pref Lvl3.
      auto r = query(splitWords(inner), error);
      if (!r) return {};
      pending.back() += r->absent ? "<absent>" : formatValue(r->value);
    } else {
      pending.back() += ch;
    }
  }
  return pending.front();
}

// Answers one query from its words. nullopt means the query itself went wrong and error says why;
// absent in the Result is a valid answer, given for a preference key that is not stored.
std::optional<ScriptRunner::Result> ScriptRunner::query(const std::vector<std::string>& w,
                                                        std::string& error) {
  if (w.empty()) {
    error = "empty query";
    return std::nullopt;
  }
  Inspector insp(world_);
  const std::string& q = w[0];
  auto need = [&](size_t n) {
    if (w.size() == n) return true;
    error = "query '" + q + "' takes " + std::to_string(n - 1) + " argument(s)";
    return false;
  };
  if (q == "pref") {
    if (!need(2)) return std::nullopt;
    const std::string key = unquote(w[1]);
    auto& p = prefs();
    switch (p.typeOf(key)) {
      case PreferenceStore::Type::None:
        return Result{{}, true};
      case PreferenceStore::Type::Int:
        return Result{Value{static_cast<int>(p.getInt(key))}};
      case PreferenceStore::Type::Float:
        return Result{Value{p.getFloat(key)}};
      case PreferenceStore::Type::Text:
        return Result{Value{p.getString(key)}};
    }
  }
  if (q == "has") {
    if (!need(2)) return std::nullopt;
    return Result{Value{prefs().hasKey(unquote(w[1]))}};
  }
  if (q == "field") {
    if (!need(3)) return std::nullopt;
    Object* t = insp.resolveTarget(unquote(w[1]), error);
    if (!t) return std::nullopt;
    auto v = insp.get(t, unquote(w[2]), error);
    if (!v) return std::nullopt;
    return Result{*v};
  }
  if (q == "text") {
    if (!need(2)) return std::nullopt;
    Object* t = insp.resolveTarget(unquote(w[1]), error);
    if (!t) return std::nullopt;
    auto s = insp.labelText(t);
    if (!s) {
      error = "no text label on '" + unquote(w[1]) + "'";
      return std::nullopt;
    }
    return Result{Value{*s}};
  }
  // A missing object answers false here instead of failing, so a script can wait with until for
  // something that does not exist yet.
  if (q == "active" || q == "exists") {
    if (!need(2)) return std::nullopt;
    GameObject* g = world_.findAny(unquote(w[1]));
    if (q == "exists") return Result{Value{g != nullptr}};
    return Result{Value{g != nullptr && g->activeInHierarchy()}};
  }
  if (q == "count") {
    if (!need(2)) return std::nullopt;
    const TypeInfo* t = TypeRegistry::find(unquote(w[1]));
    if (!t) {
      error = "unknown component type '" + unquote(w[1]) + "'";
      return std::nullopt;
    }
    return Result{Value{static_cast<int>(world_.liveComponents(*t).size())}};
  }
  if (q == "scene") {
    if (!need(1)) return std::nullopt;
    return Result{Value{world_.activeSceneName()}};
  }
  if (q == "timescale") {
    if (!need(1)) return std::nullopt;
    return Result{Value{world_.time().timeScale}};
  }
  if (q == "time") {
    if (!need(1)) return std::nullopt;
    return Result{Value{static_cast<float>(world_.time().time)}};
  }
  if (q == "logcount") {
    if (!need(2)) return std::nullopt;
    return Result{Value{Log::count(unquote(w[1]))}};
  }
  error = "unknown query '" + q + "'";
  return std::nullopt;
}

namespace {
std::string display(const Value& v) {
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  std::string f = formatValue(v);
  if (f.size() >= 2 && f.front() == '"' && f.back() == '"') return f.substr(1, f.size() - 2);
  return f;
}
// Only int and float count as numbers; other values, true and false among them, are compared as
// text.
std::optional<double> number(const Value& v) {
  if (auto* i = std::get_if<int>(&v)) return *i;
  if (auto* f = std::get_if<float>(&v)) return *f;
  return std::nullopt;
}
}  // namespace

// False with an empty error means the comparison did not hold; false with a message means it could
// not be made. Callers must look at error to tell them apart.
bool ScriptRunner::compare(const Result& actual, const std::string& op, const std::string& expectedWord,
                           std::string& error) {
  const bool expectAbsent = expectedWord == "<absent>";
  if (op == "==" || op == "!=") {
    bool eq;
    if (actual.absent || expectAbsent) {
      // Absent equals only <absent>, so for a missing key != 5 holds.
      eq = actual.absent && expectAbsent;
    } else {
      Value e = parseLiteral(expectedWord);
      auto a = number(actual.value), b = number(e);
      // Numbers are compared as doubles, so an int 2 equals 2.0. Quoting the expected word asks
      // for a text comparison instead.
      if (a && b && !isQuoted(expectedWord))
        eq = *a == *b;
      else
        eq = display(actual.value) == display(e);
    }
    return op == "==" ? eq : !eq;
  }
  if (op == "contains")
    return !actual.absent && display(actual.value).find(unquote(expectedWord)) != std::string::npos;
  // An ordering with an absent value is false without an error, so until goes on waiting for the
  // key to appear.
  if (actual.absent || expectAbsent) return false;
  Value e = parseLiteral(expectedWord);
  auto a = number(actual.value), b = number(e);
  if (op == "~=") {
    if (!a || !b) {
      error = "~= compares numbers";
      return false;
    }
    // The tolerance is absolute: 0.50005 matches 0.5, but 0.501 does not.
    return std::fabs(*a - *b) <= 1e-4;
  }
  if (op == "<" || op == "<=" || op == ">" || op == ">=") {
    if (a && b) {
      if (op == "<") return *a < *b;
      if (op == "<=") return *a <= *b;
      if (op == ">") return *a > *b;
      return *a >= *b;
    }
    // If either side is no number, both are ordered as text, where "10" comes before "9".
    const std::string x = display(actual.value), y = display(e);
    if (op == "<") return x < y;
    if (op == "<=") return x <= y;
    if (op == ">") return x > y;
    return x >= y;
  }
  error = "unknown comparison '" + op + "'";
  return false;
}

// Commands that change the game without going through its input.
static bool changesGameDirectly(const std::string& cmd) {
  return cmd == "seed" || cmd == "profile" || cmd == "pref" || cmd == "load" || cmd == "click" ||
         cmd == "call" || cmd == "set" || cmd == "aim" || cmd == "spawn";
}

// until and expect ask this before they query, so an operator added to compare must be added here
// too.
static bool isComparison(const std::string& w) {
  return w == "==" || w == "!=" || w == "<" || w == "<=" || w == ">" || w == ">=" || w == "~=" ||
         w == "contains";
}

// Runs one line. A branch that goes wrong calls fail and returns; only expect and until call pass,
// so other commands add nothing to the passed count.
void ScriptRunner::line(int number, const std::string& raw) {
  std::string error;
  auto rawWords = splitWords(raw);
  if (rawWords.empty()) return;
  // Expand {QUERY} inside each word (quoted or not).
  std::vector<std::string> w;
  // Expansion comes after splitting, so a value with blanks in it stays one word.
  for (auto& word : rawWords) {
    if (word.find('{') == std::string::npos) {
      w.push_back(word);
      continue;
    }
    // The marker is taken off for expansion and put back after it, so "{count Zombie}" stays text
    // even when it expands to digits.
    const bool q = isQuoted(word);
    std::string e = expand(q ? word.substr(1) : word, error);
    if (!error.empty()) return fail(number, error);
    // An expanded text value keeps its quotes off when compared.
    if (e.size() >= 2 && e.front() == '"' && e.back() == '"' && !q) e = "\"" + e.substr(1, e.size() - 2);
    w.push_back(q ? "\"" + e : e);
  }
  // A reference into w, so w must not grow or shrink from here on.
  const std::string& cmd = w[0];
  // The hook gets the line as written, before its arguments are checked, so it also hears of
  // commands that then fail.
  if (hooks_.outsideInput && changesGameDirectly(cmd)) hooks_.outsideInput(raw);
  auto args = [&](size_t min, size_t max) {
    if (w.size() - 1 >= min && w.size() - 1 <= max) return true;
    fail(number,
         "'" + cmd + "' takes " + std::to_string(min) + (max != min ? " or more" : "") + " argument(s)");
    return false;
  };
  auto parseFloat = [&](const std::string& s, float& out) {
    auto v = asFloat(parseLiteral(s));
    if (!v)
      fail(number, "'" + s + "' is not a number");
    else
      out = *v;
    return v.has_value();
  };
  Inspector insp(world_);

  if (cmd == "seed") {
    if (!args(1, 1)) return;
    auto v = asInt(parseLiteral(w[1]));
    if (!v) return fail(number, "seed takes an integer");
    // The cast wraps a negative seed round: -1 becomes the largest 64-bit value.
    Random::seed(static_cast<uint64_t>(*v));
  } else if (cmd == "frametime") {
    if (!args(1, 1)) return;
    float f;
    if (!parseFloat(w[1], f)) return;
    // framesFor divides by this value, so zero must not get in.
    if (!std::isfinite(f) || f <= 0) return fail(number, "frametime must be a positive number of seconds");
    frameTime_ = f;
  } else if (cmd == "profile") {
    if (!args(1, 1)) return;
    if (w[1] != "fresh") return fail(number, "profile takes 'fresh'");
    if (hooks_.freshProfile)
      hooks_.freshProfile();
    else
      prefs().deleteAll();
  } else if (cmd == "pref") {
    if (w.size() >= 2 && w[1] == "delete") {
      if (!args(2, 2)) return;
      prefs().deleteKey(unquote(w[2]));
    } else if (w.size() >= 2 && w[1] == "set") {
      if (!args(4, 4)) return;
      const std::string key = unquote(w[2]), type = w[3], value = unquote(w[4]);
      if (type == "int") {
        auto v = asInt(parseLiteral(value));
        if (!v) return fail(number, "'" + value + "' is not an integer");
        prefs().setInt(key, *v);
      } else if (type == "float") {
        auto v = asFloat(parseLiteral(value));
        if (!v || !std::isfinite(*v)) return fail(number, "'" + value + "' is not a finite number");
        prefs().setFloat(key, *v);
      } else if (type == "text") {
        prefs().setString(key, value);
      } else {
        return fail(number, "pref set takes int, float or text");
      }
    } else {
      return fail(number, "pref takes 'set' or 'delete'");
    }
  } else if (cmd == "load") {
    if (!args(1, 1)) return;
    const std::string name = unquote(w[1]);
    bool ok;
    // A bare whole number loads by index; a quoted one, as in load "2", is a scene name.
    if (auto i = asInt(parseLiteral(w[1])); i && !isQuoted(w[1]))
      ok = world_.loadScene(*i);
    else
      ok = world_.loadScene(name);
    if (!ok) return fail(number, "no scene '" + name + "'");
    // The load is expected to finish in a later frame, so frames run until the count changes. Ten
    // at most, so a load that does not finish cannot hang the script.
    const int before = world_.sceneLoadCount();
    for (int guard = 0; guard < 10 && world_.sceneLoadCount() == before; ++guard) stepFrames(1);
    stepFrames(1);  // the new scene's first frame
  } else if (cmd == "frames") {
    if (!args(1, 1)) return;
    auto v = asInt(parseLiteral(w[1]));
    if (!v || *v < 0) return fail(number, "frames takes a count");
    stepFrames(*v);
  } else if (cmd == "run") {
    if (!args(1, 1)) return;
    float s;
    if (!parseFloat(w[1], s)) return;
    const auto n = framesFor(s, error);
    if (!n) return fail(number, "run '" + w[1] + "': " + error);
    stepFrames(*n);
  } else if (cmd == "until") {
    // until QUERY... OP VALUE within S
    if (w.size() < 6 || w[w.size() - 2] != "within")
      return fail(number, "until QUERY OP VALUE within SECONDS");
    // For until count Zombie == 0 within 5 there are 7 words, so the operator is at 3 and the
    // query is words 1 and 2.
    const size_t opAt = w.size() - 4;
    if (!isComparison(w[opAt])) return fail(number, "until needs a comparison before its value");
    float limit;
    if (!parseFloat(w.back(), limit)) return;
    std::vector<std::string> qw(w.begin() + 1, w.begin() + static_cast<long>(opAt));
    const auto within = framesFor(limit, error);
    if (!within) return fail(number, "within '" + w.back() + "': " + error);
    const long maxFrames = *within;
    const std::string desc = raw.substr(raw.find_first_not_of(" \t"));
    // The condition is tested before the first frame and again after the last, so a limit of 0
    // still tests it once. f counts turns and not frames run, so the loop ends even when a quit
    // request keeps stepFrames from running.
    for (long f = 0;; ++f) {
      error.clear();
      auto r = query(qw, error);
      // A query that fails ends the wait at once. To wait for an object that is not there yet, a
      // script needs exists and not field.
      if (!r) return fail(number, error);
      if (compare(*r, w[opAt], w[opAt + 1], error)) return pass(number, desc);
      if (!error.empty()) return fail(number, error);
      if (f >= maxFrames || stoppedBy_ != 0 || (hooks_.stopSignal && hooks_.stopSignal() != 0))
        return fail(number, desc + " (still " + (r->absent ? "<absent>" : formatValue(r->value)) + ")");
      stepFrames(1);
    }
  } else if (cmd == "hold" || cmd == "release" || cmd == "press") {
    if (!args(1, 1)) return;
    auto& hook = cmd == "hold" ? hooks_.hold : cmd == "release" ? hooks_.release : hooks_.press;
    if (!hook) return fail(number, "input is not available");
    hook(unquote(w[1]));
  } else if (cmd == "axis") {
    if (!args(3, 3)) return;
    float x, y;
    if (!parseFloat(w[2], x) || !parseFloat(w[3], y)) return;
    // "nan" reads as a number but would spread through the camera.
    if (!std::isfinite(x) || !std::isfinite(y)) return fail(number, "axis takes finite numbers");
    if (!hooks_.axis) return fail(number, "input is not available");
    hooks_.axis(unquote(w[1]), x, y);
  } else if (cmd == "click") {
    if (!args(1, 1)) return;
    GameObject* g = world_.findAny(unquote(w[1]));
    if (!g) return fail(number, "no object at '" + unquote(w[1]) + "'");
    if (!g->activeInHierarchy()) return fail(number, "'" + unquote(w[1]) + "' is not active");
    if (!hooks_.click) return fail(number, "the UI is not available");
    std::string why;
    if (!hooks_.click(*g, why)) return fail(number, "cannot click '" + unquote(w[1]) + "': " + why);
  } else if (cmd == "call") {
    if (!args(2, 64)) return;
    Object* t = insp.resolveTarget(unquote(w[1]), error);
    if (!t) return fail(number, error);
    std::vector<Value> callArgs;
    for (size_t i = 3; i < w.size(); ++i) callArgs.push_back(parseLiteral(w[i]));
    Value result;
    if (!insp.call(t, unquote(w[2]), callArgs, result, error)) return fail(number, error);
  } else if (cmd == "set") {
    if (!args(3, 3)) return;
    Object* t = insp.resolveTarget(unquote(w[1]), error);
    if (!t) return fail(number, error);
    // A vector is one quoted word, as in "1 0 2"; Inspector turns it into numbers.
    if (!insp.set(t, unquote(w[2]), parseLiteral(w[3]), error)) return fail(number, error);
  } else if (cmd == "aim") {
    // aim TARGET [HEIGHT], aim nearest TAG [HEIGHT]: the player looks at an
    // object (HEIGHT metres above its origin), as the mouse or the right
    // stick would turn them; "nearest" takes the closest active object with
    // that tag that does not report itself dead (a field "IsDead"), and does
    // nothing when there is none.
    if (!args(1, 3)) return;
    auto* player = world_.findObjectOfType<FirstPersonController>();
    if (!player) return fail(number, "no first-person player in the scene");
    // A quoted "nearest" still carries its marker and does not match, so an object of that name
    // can be aimed at.
    const bool nearest = w[1] == "nearest";
    if (nearest && w.size() < 3) return fail(number, "aim nearest needs a tag");
    GameObject* g = nullptr;
    if (nearest) {
      // None left: the player keeps looking where they look.
      g = nearestLiving(unquote(w[2]), player->transform().position(), insp);
      if (!g) return;
    } else {
      Object* t = insp.resolveTarget(unquote(w[1]), error);
      if (!t) return fail(number, error);
      g = dynamic_cast<GameObject*>(t);
      if (!g)
        if (auto* c = dynamic_cast<Component*>(t)) g = &c->gameObject();
      if (!g) return fail(number, "'" + unquote(w[1]) + "' is not an object");
    }
    float height = 0;
    // The height is optional, so its presence is told by the word count: 4 after nearest and a
    // tag, 3 after a target.
    if (w.size() == (nearest ? 4u : 3u)) {
      const std::string& h = w.back();
      if (std::from_chars(h.data(), h.data() + h.size(), height).ec != std::errc{} || !std::isfinite(height))
        return fail(number, "the height '" + h + "' is not a finite number");
    }
    player->lookAt(g->transform().position() + glm::vec3(0, height, 0));
  } else if (cmd == "spawn") {
    // spawn PREFAB [PARENT]: a live copy of the scene's template of a prefab.
    if (!args(1, 2)) return;
    const std::string name = unquote(w[1]);
    if (!PrefabLibrary::has(name)) return fail(number, "no usable prefab named '" + name + "'");
    GameObject* parent = nullptr;
    // The parent is looked up before anything is spawned, so a wrong path leaves no copy behind.
    if (w.size() == 3 && !(parent = world_.findAny(unquote(w[2]))))
      return fail(number, "no object at '" + unquote(w[2]) + "'");
    if (!(parent ? PrefabLibrary::spawn(world_, name, parent)
                 : PrefabLibrary::spawn(world_, name, {0, 0, 0}, {1, 0, 0, 0})))
      return fail(number, "prefab '" + name + "' could not be placed");
  } else if (cmd == "print") {
    if (!args(1, 64)) return;
    auto r = query({w.begin() + 1, w.end()}, error);
    if (!r) return fail(number, error);
    out_ << (r->absent ? "<absent>" : formatValue(r->value)) << std::endl;
  } else if (cmd == "expect") {
    if (w.size() < 4) return fail(number, "expect QUERY OP VALUE");
    const std::string& op = w[w.size() - 2];
    if (!isComparison(op)) return fail(number, "unknown comparison '" + op + "'");
    // The last two words are the operator and the value, and the words between them and the
    // command are the query: count Zombie in expect count Zombie > 0.
    auto r = query({w.begin() + 1, w.end() - 2}, error);
    if (!r) return fail(number, error);
    const std::string actual = r->absent ? "<absent>" : formatValue(r->value);
    const std::string desc = raw.substr(raw.find_first_not_of(" \t"));
    if (compare(*r, op, w.back(), error)) return pass(number, desc);
    if (!error.empty()) return fail(number, error);
    return fail(number, desc + " (expected " + op + " " + unquote(w.back()) + ", actual " + actual + ")");
  } else if (cmd == "screenshot") {
    if (!args(1, 1)) return;
    if (!hooks_.screenshot)
      return fail(number, "screenshots need a renderer (run with --offscreen or a window)");
    std::string why;
    if (!hooks_.screenshot(unquote(w[1]), why)) return fail(number, "screenshot failed: " + why);
  } else if (cmd == "log") {
    // Writes a note into the debug log (useful in bug reports).
    std::string msg;
    // Words are joined by single blanks, so wider spacing survives only inside quotes.
    for (size_t i = 1; i < w.size(); ++i) msg += (i > 1 ? " " : "") + unquote(w[i]);
    Log::info(msg);
  } else {
    // A misspelt command counts as a failure and is not skipped.
    fail(number, "unknown command '" + cmd + "'");
  }
}

}  // namespace gf
