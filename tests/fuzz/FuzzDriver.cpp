// The fuzz targets without libFuzzer (gcc builds, the default test suite):
// replays a corpus, then a fixed number of mutations of it drawn from a
// seeded generator, through the same entry function. The same seed gives the
// same inputs, so a failure found here is found again.
//
//   fuzz_NAME [--mutations N] [--seed S] [--max-len BYTES] [--artifacts DIR] PATH...
//
// PATH is a corpus file or folder. An input that crashes is written to
// DIR/crash-NAME-SEED-INDEX before the process dies.
#include "FuzzTarget.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

struct Options {
  long mutations = 2000;
  uint64_t seed = 1;
  size_t maxLen = 64 * 1024;
  fs::path artifacts = ".";
  std::vector<fs::path> paths;
};

// Fragments that parsers of JSON and of the scenario language trip on.
const char* const kTokens[] = {
    "null",
    "true",
    "false",
    "-1",
    "0",
    "1e39",
    "-1e39",
    "1e400",
    "2147483648",
    "-2147483649",
    "0.5",
    "-0",
    "\"\"",
    "[]",
    "{}",
    "[[[[",
    "}}}}",
    "\"\\u0000\"",
    "\"\\ud800\"",
    "\xff\xfe",
    ",",
    ":",
    "\"name\"",
    "\"prefab\"",
    "\"extends\"",
    "\"format\": 1",
    "\"parent\"",
    "{",
    "}",
    "#",
    "\"",
    "\\",
    "\n",
    "nan",
    "inf",
    "expect ",
    "until ",
    "within ",
    "run ",
    "frames ",
    "call ",
    "set ",
    "load ",
    "@Probe ",
    "Probe.instance ",
    "Panel/Dial:Probe ",
    "{time}",
    "{field @Probe level}",
    "==",
    "~=",
    "<absent>",
    "pref set ",
    "aim nearest Enemy ",
    "spawn ",
    "frametime ",
};

// What the crash handler writes: set before each input runs.
char gArtifact[4096];
const uint8_t* gData = nullptr;
size_t gSize = 0;

void saveCurrentInput() {
  if (!gData || gArtifact[0] == '\0') return;
  const int fd = ::open(gArtifact, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return;
  for (size_t done = 0; done < gSize;) {
    const ssize_t n = ::write(fd, gData + done, gSize - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  ::close(fd);
  static const char kSaid[] = "fuzz driver: the crashing input is in ";
  (void)!::write(2, kSaid, sizeof kSaid - 1);
  (void)!::write(2, gArtifact, std::strlen(gArtifact));
  (void)!::write(2, "\n", 1);
}

void onFatalSignal(int signal) {
  saveCurrentInput();
  std::raise(signal);  // the default action now (SA_RESETHAND)
}

bool readFile(const fs::path& file, Bytes& out) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

bool collect(const Options& o, std::vector<Bytes>& corpus) {
  std::vector<fs::path> files;
  for (const fs::path& p : o.paths) {
    std::error_code ec;
    if (fs::is_directory(p, ec)) {
      for (const auto& e : fs::recursive_directory_iterator(p, ec))
        if (e.is_regular_file()) files.push_back(e.path());
    } else if (fs::is_regular_file(p, ec)) {
      files.push_back(p);
    } else {
      std::fprintf(stderr, "fuzz driver: %s: no such corpus file or folder\n", p.c_str());
      return false;
    }
  }
  std::sort(files.begin(), files.end());  // the same order on every machine
  for (const fs::path& f : files) {
    Bytes b;
    if (!readFile(f, b)) {
      std::fprintf(stderr, "fuzz driver: %s: cannot read\n", f.c_str());
      return false;
    }
    corpus.push_back(std::move(b));
  }
  return true;
}

class Mutator {
 public:
  Mutator(uint64_t seed, const std::vector<Bytes>& corpus) : rng_(seed), corpus_(corpus) {}

  Bytes next(size_t maxLen) {
    Bytes b = corpus_.empty() ? Bytes{} : corpus_[below(corpus_.size())];
    const int steps = 1 + static_cast<int>(below(4));
    for (int i = 0; i < steps; ++i) mutate(b);
    if (b.size() > maxLen) b.resize(maxLen);
    return b;
  }

 private:
  size_t below(size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(rng_); }

  void mutate(Bytes& b) {
    const size_t at = below(b.size() + 1);
    switch (below(8)) {
      case 0:  // flip a bit
        if (!b.empty()) b[below(b.size())] ^= static_cast<uint8_t>(1u << below(8));
        break;
      case 1:  // a byte of anything
        if (!b.empty()) b[below(b.size())] = static_cast<uint8_t>(below(256));
        break;
      case 2: {  // a few bytes of anything
        Bytes junk(1 + below(8));
        for (auto& c : junk) c = static_cast<uint8_t>(below(256));
        b.insert(b.begin() + static_cast<long>(at), junk.begin(), junk.end());
        break;
      }
      case 3: {  // a token
        const char* t = kTokens[below(std::size(kTokens))];
        b.insert(b.begin() + static_cast<long>(at), t, t + std::strlen(t));
        break;
      }
      case 4: {  // lose a stretch
        const size_t n = std::min(b.size() - std::min(at, b.size()), 1 + below(64));
        b.erase(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at + n));
        break;
      }
      case 5: {  // repeat a stretch elsewhere
        if (b.empty()) break;
        const size_t from = below(b.size());
        const size_t n = std::min(b.size() - from, 1 + below(128));
        const Bytes piece(b.begin() + static_cast<long>(from), b.begin() + static_cast<long>(from + n));
        b.insert(b.begin() + static_cast<long>(at), piece.begin(), piece.end());
        break;
      }
      case 6:  // cut short
        b.resize(at);
        break;
      default: {  // this one's start, another one's end
        if (corpus_.empty()) break;
        const Bytes& other = corpus_[below(corpus_.size())];
        const size_t from = below(other.size() + 1);
        b.resize(at);
        b.insert(b.end(), other.begin() + static_cast<long>(from), other.end());
        break;
      }
    }
  }

  std::mt19937_64 rng_;
  const std::vector<Bytes>& corpus_;
};

void run(const Bytes& input, const std::string& name) {
  std::snprintf(gArtifact, sizeof gArtifact, "%s", name.c_str());
  gData = input.data();
  gSize = input.size();
  LLVMFuzzerTestOneInput(input.data(), input.size());
  gData = nullptr;
}

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--mutations" && hasValue)
      o.mutations = std::strtol(argv[++i], nullptr, 10);
    else if (a == "--seed" && hasValue)
      o.seed = std::strtoull(argv[++i], nullptr, 10);
    else if (a == "--max-len" && hasValue)
      o.maxLen = std::strtoull(argv[++i], nullptr, 10);
    else if (a == "--artifacts" && hasValue)
      o.artifacts = argv[++i];
    else if (a.rfind("--", 0) == 0)
      return std::fprintf(stderr, "fuzz driver: unknown or incomplete option '%s'\n", a.c_str()), false;
    else
      o.paths.emplace_back(a);
  }
  if (o.mutations < 0 || o.maxLen == 0) return std::fprintf(stderr, "fuzz driver: bad counts\n"), false;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!parse(argc, argv, o)) return 2;
  std::vector<Bytes> corpus;
  if (!collect(o, corpus)) return 2;
  std::error_code ec;
  fs::create_directories(o.artifacts, ec);
  const std::string target = fs::path(argv[0]).filename().string();
  // On a stack of its own, so a stack overflow still saves its input.
  static std::vector<char> altStack(1 << 16);
  stack_t ss{};
  ss.ss_sp = altStack.data();
  ss.ss_size = altStack.size();
  sigaltstack(&ss, nullptr);
  struct sigaction sa {};
  sa.sa_handler = onFatalSignal;
  sa.sa_flags = SA_ONSTACK | SA_RESETHAND;
  for (int s : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) sigaction(s, &sa, nullptr);
  if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(saveCurrentInput);
  LLVMFuzzerInitialize(&argc, &argv);

  const std::string stem = (o.artifacts / ("crash-" + target + "-" + std::to_string(o.seed) + "-")).string();
  for (size_t i = 0; i < corpus.size(); ++i) run(corpus[i], stem + "corpus" + std::to_string(i));
  Mutator mutator(o.seed, corpus);
  for (long i = 0; i < o.mutations; ++i) run(mutator.next(o.maxLen), stem + std::to_string(i));
  std::printf("%s: %zu corpus inputs and %ld mutations (seed %llu), no crash\n", target.c_str(),
              corpus.size(), o.mutations, static_cast<unsigned long long>(o.seed));
  return 0;
}
