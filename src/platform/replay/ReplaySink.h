#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace gf::replay {

// Where a recording goes: a temporary file beside the destination that
// takes every frame as it ends (so a run that dies leaves a file that plays up
// to there) and becomes the destination only when the run ends. Never writes
// through a link: a destination that is one is refused, and the temporary is
// created fresh, exclusively.
class ReplaySink {
 public:
  // Nothing, with a reason naming the file, when it cannot be recorded there.
  static std::unique_ptr<ReplaySink> create(const std::filesystem::path& destination, std::string& error);
  ~ReplaySink();
  ReplaySink(const ReplaySink&) = delete;
  ReplaySink& operator=(const ReplaySink&) = delete;

  void append(const std::string& bytes) { buffer_ += bytes; }
  // Hands what was appended to the system. False (and `fault()`) once that fails.
  bool flush();
  // Flushes, syncs and renames into place. False (and `fault()`) on failure;
  // the temporary then stays.
  bool close();
  // Removes the temporary: the run never started.
  void discard();

  const std::filesystem::path& destination() const { return destination_; }
  const std::filesystem::path& temporary() const { return temporary_; }
  const std::string& fault() const { return fault_; }

 private:
  ReplaySink(std::filesystem::path destination, std::filesystem::path temporary, int fd);
  bool failWith(const std::string& what);

  std::filesystem::path destination_;
  std::filesystem::path temporary_;
  int fd_ = -1;
  std::string buffer_;
  std::string fault_;
};

}  // namespace gf::replay
