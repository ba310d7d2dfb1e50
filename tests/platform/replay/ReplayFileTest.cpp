/*
 * Covers the replay format and the files that hold it: reading a recording back, surviving cuts
 * and damage, choosing the next run's name, and writing through a sink. The reading tests start
 * from one recording built in memory by sample(), which they store whole, shortened or with single
 * bytes changed before handing it to readRecording. That call has two ways to complain: no
 * recording plus an error, or a recording whose fault tells where reading stopped.
 */
#include "platform/replay/ReplayFile.h"
#include "platform/replay/ReplaySession.h"
#include "platform/replay/ReplaySink.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <set>

namespace gf::replay {
namespace {

namespace fs = std::filesystem;

class ReplayFileTest : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    // The test's own name is part of the folder, so tests running at once or one after another
    // never share files.
    dir = fs::temp_directory_path() / ("gf_replay_file_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // A file that can't be opened reads as an empty string.
  static std::string bytesOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  fs::path writeBytes(const std::string& name, const std::string& bytes) {
    const fs::path p = dir / name;
    // The stream is a temporary, closed at the end of the statement, so the bytes are written out
    // before the path is returned.
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }

  // A small recording: a header with every kind of store value, two frames
  // with calls and a scenario line, the end.
  static std::string sample() {
    Header h;
    h.build = "b1";
    h.assets = "a1";
    h.mode = "window";
    h.seed = 77;
    h.random = "1 2 3";
    h.scene = "Home";
    h.uiSize = {1280, 720};
    h.inputSize = {1280, 720};
    h.bindings = "{}";
    h.clock = 1.5e9;
    h.store = {{"Doller", int32_t(1000)}, {"Sens", 0.25f}, {"Name", std::string("Ann")}};
    InputCall press;
    press.kind = InputCall::Kind::Press;
    press.name = "Fire";
    InputCall axis;
    axis.kind = InputCall::Kind::SetAxis;
    axis.name = "Movement";
    axis.value = {0.5f, -1};
    Frame f1;
    f1.dt = 1.f / 60;
    f1.clock = 1.5e9 + 0.016;
    f1.uiSize = glm::vec2(800, 600);
    // The numbers differ from field to field and between the two checks, so a swapped field or
    // frame shows up when read back.
    FrameCheck c1{1, 10, 11, 12, 13, 14};
    FrameCheck c2{2, 10, 21, 22, 23, 24};
    Encoder line;
    line.text("load Play");
    End end{2, 99, {{"Doller", int32_t(1010)}}};
    // Order carries meaning here: input calls and script lines come before the frame they belong
    // to, and its check comes after. The press and "load Play" thus land in the first frame, the
    // axis in the second. The second frame has neither clock nor size, to cover absent values.
    return encodeFileStart() + encodeRecord(Tag::Header, encode(h)) +
           encodeRecord(Tag::Input, encode(press)) + encodeRecord(Tag::Script, line) +
           encodeRecord(Tag::Frame, encode(f1)) + encodeRecord(Tag::Check, encode(c1)) +
           encodeRecord(Tag::Input, encode(axis)) + encodeRecord(Tag::Frame, encode(Frame{0.02f, {}, {}})) +
           encodeRecord(Tag::Check, encode(c2)) + encodeRecord(Tag::End, encode(end));
  }
};

TEST_F(ReplayFileTest, ARecordingReadsBackAsWritten) {
  std::string error;
  auto r = readRecording(writeBytes("a.gfr", sample()), error);
  ASSERT_TRUE(r) << error;
  EXPECT_EQ(r->fault, "");
  EXPECT_EQ(r->header.scene, "Home");
  EXPECT_EQ(r->header.seed, 77u);
  ASSERT_TRUE(r->header.clock);
  EXPECT_EQ(*r->header.clock, 1.5e9);
  ASSERT_EQ(r->header.store.size(), 3u);
  // Compares the stored type along with the value, so a float that came back as another kind would
  // fail.
  EXPECT_EQ(r->header.store[1].second, PreferenceStore::Stored(0.25f));
  EXPECT_EQ(r->header.store[2].second, PreferenceStore::Stored(std::string("Ann")));
  ASSERT_EQ(r->frames.size(), 2u);
  ASSERT_EQ(r->frames[0].events.size(), 2u);
  EXPECT_EQ(std::get<InputCall>(r->frames[0].events[0]).name, "Fire");
  EXPECT_EQ(std::get<std::string>(r->frames[0].events[1]), "load Play");
  EXPECT_EQ(r->frames[0].frame.uiSize, glm::vec2(800, 600));
  EXPECT_EQ(r->frames[1].frame.dt, 0.02f);
  // An absent clock has to stay absent and not turn into zero.
  EXPECT_FALSE(r->frames[1].frame.clock);
  EXPECT_EQ(std::get<InputCall>(r->frames[1].events[0]).value, glm::vec2(0.5f, -1));
  EXPECT_EQ(r->frames[1].check->store, 22u);
  ASSERT_TRUE(r->end);
  EXPECT_EQ(r->end->fields, 99u);
}

// Cut anywhere, a file is refused (inside its start or header) or keeps the
// whole frames before the cut; it never reads past its end.
TEST_F(ReplayFileTest, AFileCutAnywhereIsRefusedOrKeepsItsWholeFrames) {
  const std::string full = sample();
  std::string error;
  const auto whole = readRecording(writeBytes("whole.gfr", full), error);
  ASSERT_TRUE(whole);
  // Stays 0 until the first cut that can be read, then holds that length. From there on a refusal
  // is an error, since a longer piece contains the same whole header.
  size_t headerEnd = 0;
  // Stops one byte short of the full file, so the end record is never complete and r->end must
  // stay empty.
  for (size_t cut = 0; cut < full.size(); ++cut) {
    SCOPED_TRACE("cut at " + std::to_string(cut));
    error.clear();
    auto r = readRecording(writeBytes("cut.gfr", full.substr(0, cut)), error);
    if (!r) {
      EXPECT_NE(error.find("cut.gfr"), std::string::npos) << error;
      EXPECT_NE(error.find("byte "), std::string::npos) << error;
      EXPECT_EQ(headerEnd, 0u) << "refused after a whole header was read";
      continue;
    }
    if (headerEnd == 0) headerEnd = cut;
    EXPECT_FALSE(r->end);
    EXPECT_LE(r->frames.size(), 2u);
    // Cut inside a record: named, with its offset. Cut between records: clean.
    if (!r->fault.empty()) {
      EXPECT_NE(r->fault.find("truncated"), std::string::npos) << r->fault;
    }
  }
  // The file start alone takes 12 bytes, so a header can't be complete at or before that length.
  EXPECT_GT(headerEnd, 12u);
}

TEST_F(ReplayFileTest, ForeignAndDamagedFilesAreNamedWithTheirByte) {
  const std::string good = sample();
  std::string otherVersion = good;
  otherVersion[8] = 9;  // format version 9
  std::string unknownRecord = good;
  // The first record after the header gets a tag no version writes.
  const size_t headerLength =
      static_cast<unsigned char>(good[13]) | (static_cast<unsigned char>(good[14]) << 8);
  // After the 12 bytes of file start comes a five-byte record head: the tag at byte 12, then the
  // length from byte 13, low byte first. With a header of 200 bytes the first call's tag would be
  // at 217 and its kind, the first byte of its content, at 222. Reading two length bytes is enough
  // while the header stays below 65536.
  const size_t firstCall = 12 + 5 + headerLength;
  unknownRecord[firstCall] = 'Z';
  std::string badKind = good;
  badKind[firstCall + 5] = 99;  // the input call's kind
  struct Case {
    const char* what;
    std::string bytes;
    bool refused;       // nothing to play at all
    std::string words;  // in the message
  };
  const std::vector<Case> cases = {
      {"empty", "", true, "byte 0: not a Gravefire replay"},
      {"a text file", "hello, this is not a replay at all", true, "byte 0: not a Gravefire replay"},
      {"another format version", otherVersion, true, "byte 8: recorded by another version of the game"},
      {"an unknown record", unknownRecord, false, "byte " + std::to_string(firstCall) + ": malformed"},
      {"an input call of no kind", badKind, false, "byte " + std::to_string(firstCall + 5) + ": malformed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    auto r = readRecording(writeBytes("bad.gfr", c.bytes), error);
    // Damage before the end of the header leaves no recording, so the words are in error; later
    // damage keeps what was read and puts them in fault.
    const std::string message = r ? r->fault : error;
    EXPECT_EQ(!r, c.refused);
    EXPECT_NE(message.find("bad.gfr"), std::string::npos) << message;
    EXPECT_NE(message.find(c.words), std::string::npos) << message;
  }
  std::string error;
  EXPECT_FALSE(readRecording(dir / "missing.gfr", error));
  EXPECT_NE(error.find("missing.gfr"), std::string::npos);
}

TEST_F(ReplayFileTest, TheReplaysFolderKeepsTheNewestRunsAndNothingElseIsTouched) {
  for (int n = 1; n <= 12; ++n) writeBytes("run-" + std::to_string(n) + ".gfr", "x");
  writeBytes("run-13.gfr.part-Ab3xYz", "a run that died");
  writeBytes("notes.txt", "mine");
  writeBytes("run-old.gfr", "not a run number");
  // The unfinished run-13 claims its number, so the next is 14 even though the highest finished
  // run is 12.
  EXPECT_EQ(ReplaySession::nextRunFile(dir), dir / "run-14.gfr");
  std::set<std::string> left;
  for (const auto& e : fs::directory_iterator(dir)) left.insert(e.path().filename().string());
  // Nine kept, so that with the new run there are ten.
  const std::set<std::string> expected = {"run-5.gfr",  "run-6.gfr",  "run-7.gfr",
                                          "run-8.gfr",  "run-9.gfr",  "run-10.gfr",
                                          "run-11.gfr", "run-12.gfr", "run-13.gfr.part-Ab3xYz",
                                          "notes.txt",  "run-old.gfr"};
  // Runs 5 to 12 are eight files and the unfinished run-13 is the ninth, so runs 1 to 4 go. Age
  // has to follow the number, as sorting by text would put run-10 before run-5. The other two
  // names don't match the pattern and stay.
  EXPECT_EQ(left, expected);
  // A folder that does not exist yet starts at run 1.
  EXPECT_EQ(ReplaySession::nextRunFile(dir / "empty-folder"), dir / "empty-folder" / "run-1.gfr");
}

TEST_F(ReplayFileTest, TheSinkWritesBesideAndRenamesAtTheEndNeverThroughALink) {
  std::string error;
  auto sink = ReplaySink::create(dir / "out.gfr", error);
  ASSERT_TRUE(sink) << error;
  sink->append("frame one");
  ASSERT_TRUE(sink->flush());
  // Flushed frames are on disk before the end: a run that dies leaves them.
  EXPECT_EQ(bytesOf(sink->temporary()), "frame one");
  // The final name appears only on close, so a file found under it is a finished one.
  EXPECT_FALSE(fs::exists(dir / "out.gfr"));
  sink->append(", two");
  ASSERT_TRUE(sink->close()) << sink->fault();
  EXPECT_EQ(bytesOf(dir / "out.gfr"), "frame one, two");
  EXPECT_FALSE(fs::exists(sink->temporary()));

  writeBytes("target.txt", "precious");
  fs::create_symlink(dir / "target.txt", dir / "link.gfr");
  EXPECT_FALSE(ReplaySink::create(dir / "link.gfr", error));
  EXPECT_NE(error.find("link"), std::string::npos) << error;
  // A folder as the target is refused as well, and below, a missing parent is reported instead of
  // created.
  EXPECT_FALSE(ReplaySink::create(dir, error));
  EXPECT_FALSE(ReplaySink::create(dir / "no-such-folder" / "x.gfr", error));
  EXPECT_NE(error.find("no-such-folder"), std::string::npos) << error;
  EXPECT_EQ(bytesOf(dir / "target.txt"), "precious");
}

}  // namespace
}  // namespace gf::replay
