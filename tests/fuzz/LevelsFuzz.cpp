// The level table (assets/levels/levels.json) from any bytes: it is refused
// with a message, or read whole with one row of every list per level.
#include "FuzzTarget.h"

#include "content/LevelData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  gf::fuzz::quietStart();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  const gf::content::LevelData levels =
      gf::content::parseLevelData(gf::fuzz::text(data, size), "levels.json", error);
  const size_t n = levels.levelCount();
  // The error text is the only sign of refusal, since the table comes back by value either way; a
  // refused one must therefore be empty.
  if (!error.empty()) {
    if (n != 0 || !levels.Enemy_Kinds.empty() || !levels.Enemy_Counts.empty())
      gf::fuzz::broken("a refused level table left rows behind");
    // rfind from position 0 can match only at the start, so the message has to begin with the name
    // given to the parser.
    if (error.rfind("levels.json", 0) != 0) gf::fuzz::broken("a refusal that does not name the file");
  } else {
    if (n == 0) gf::fuzz::broken("a level table read with no levels");
    // The loop below indexes these lists up to n, so their lengths are settled first; broken never
    // returns.
    if (levels.Coins_Gift.size() != n || levels.Lifes.size() != n || levels.Enemy_Counts.size() != n)
      gf::fuzz::broken("the level lists have different lengths");
    if (static_cast<int>(levels.Enemy_Kinds.size()) < gf::content::kLeastEnemyKinds)
      gf::fuzz::broken("too few enemy kinds accepted");
    for (size_t i = 0; i < n; ++i) {
      // Rows are levels and columns are kinds: with 3 kinds, each row must hold exactly 3 counts.
      if (levels.Enemy_Counts[i].size() != levels.Enemy_Kinds.size())
        gf::fuzz::broken("a level without one count per enemy kind");
      if (levels.Zombie_Numbers[i] < 0 || levels.Coins_Gift[i] < 0 || levels.Lifes[i] < 0)
        gf::fuzz::broken("a negative count accepted");
    }
  }
  gf::fuzz::forgetLog();
  return 0;
}
