// The real binary, as a player or a CI job starts it.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// The code is -1 when the process did not exit by itself, for example when a signal ended it, so a
// crash can't pass for an expected exit code.
struct Outcome {
  int code;
  std::string output;
};

Outcome run(const std::string& args) {
  // Tests of this file may run in parallel processes: one output file each.
  static int calls = 0;
  const fs::path out = fs::temp_directory_path() /
                       ("gf_cli_out_" + std::to_string(::getpid()) + "_" + std::to_string(++calls) + ".txt");
  // The arguments go to the shell as they are: callers can redirect input, and must quote whatever
  // contains spaces. Both output streams end up in one file, so messages are found whichever one
  // they were written to.
  const std::string cmd = std::string(GF_BINARY) + " " + args + " > " + out.string() + " 2>&1";
  const int status = std::system(cmd.c_str());
  std::ifstream in(out);
  std::stringstream text;
  text << in.rdbuf();
  fs::remove(out);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

// Clears the folder on each call, so a second call with the same name in one process wipes what
// the first one held.
fs::path freshDir(const std::string& name) {
  fs::path d = fs::temp_directory_path() / ("gf_cli_" + name + "_" + std::to_string(::getpid()));
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

// Exit code 2 stands for a command line that can't be used, as opposed to 1 for a script that ran
// and failed.
TEST(CommandLine, UnknownFlagsAndScenesAreClearErrors) {
  const auto dir = freshDir("flags");
  auto bad = run("--headless --warp-speed");
  EXPECT_EQ(bad.code, 2);
  EXPECT_NE(bad.output.find("--warp-speed"), std::string::npos) << bad.output;
  auto scene = run("--headless --profile " + dir.string() + " --scene Moon");
  EXPECT_EQ(scene.code, 2);
  EXPECT_NE(scene.output.find("Moon"), std::string::npos) << scene.output;
  auto help = run("--help");
  EXPECT_EQ(help.code, 0);
  for (const char* flag : {"--headless", "--script", "--seed", "--profile", "--scene"})
    EXPECT_NE(help.output.find(flag), std::string::npos) << flag;
}

TEST(CommandLine, ASizeIsWidthByHeightInPixels) {
  const auto dir = freshDir("size");
  auto phone = run("--headless --size 2340x1080 --frames 1 --profile " + dir.string());
  EXPECT_EQ(phone.code, 0) << phone.output;
  // Covers missing halves, a capital X, zero and negative sizes, a third number, inner spaces, a
  // width too big for a 32-bit integer and one that parses but is refused as too large.
  for (const char* bad : {"2340", "2340x", "x1080", "2340X1080", "0x720", "-1280x720", "1280x720x2",
                          "1280 x720", "99999999999x720", "20000x720", "wide"}) {
    // The single quotes keep "1280 x720" one argument; without them the shell would split it and
    // the test would check something else.
    auto r = run(std::string("--headless --frames 1 --profile ") + dir.string() + " --size '" + bad + "'");
    EXPECT_EQ(r.code, 2) << bad << ": " << r.output;
    EXPECT_NE(r.output.find("--size"), std::string::npos) << bad << ": " << r.output;
  }
}

TEST(CommandLine, ScriptResultsBecomeTheExitCode) {
  const auto dir = freshDir("script");
  const fs::path pass = dir / "pass.scn", fail = dir / "fail.scn";
  // Passes because a run without --scene starts in Home; the other script expects Play and so must
  // fail.
  std::ofstream(pass) << "expect scene == \"Home\"\n";
  std::ofstream(fail) << "expect scene == \"Play\"\n";
  auto ok = run("--headless --profile " + (dir / "p").string() + " --script " + pass.string());
  EXPECT_EQ(ok.code, 0) << ok.output;
  EXPECT_NE(ok.output.find("1 passed, 0 failed"), std::string::npos) << ok.output;
  auto bad = run("--headless --profile " + (dir / "p").string() + " --script " + fail.string());
  EXPECT_EQ(bad.code, 1) << bad.output;
  // A dash as the script name reads the script from standard input, which the shell fills from the
  // same passing file.
  auto stdinScript = run("--headless --profile " + (dir / "p").string() + " --script - < " + pass.string());
  EXPECT_EQ(stdinScript.code, 0) << stdinScript.output;
}

TEST(CommandLine, AnUnreadableProfileStopsTheGameAndIsLeftAsItWas) {
  const auto dir = freshDir("corrupt");
  // Whatever file name the store uses, a directory full of junk in its place
  // must not be "repaired"; write junk into every file the store created.
  auto first = run("--headless --frames 1 --profile " + dir.string());
  ASSERT_EQ(first.code, 0) << first.output;
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.is_regular_file() && e.path().extension() != ".json") files.push_back(e.path());
  // With no file to damage, the rest of the test would pass without checking anything.
  ASSERT_FALSE(files.empty());
  const std::string junk = "this is not a preference store, it is a shopping list\n";
  for (const auto& f : files) std::ofstream(f, std::ios::trunc) << junk;

  // Starting on the damaged profile must fail with the folder's path in the output, and the loop
  // below compares each file with the junk byte for byte, so a store that was reset or rewritten
  // is caught.
  auto second = run("--headless --frames 1 --profile " + dir.string());
  EXPECT_EQ(second.code, 1) << second.output;
  EXPECT_NE(second.output.find(dir.string()), std::string::npos) << "names the file: " << second.output;
  for (const auto& f : files) {
    std::ifstream in(f);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), junk) << f;
  }
}

}  // namespace
