/*
 * Writes a recording to a temporary file and gives it the destination's name at the end. append()
 * only gathers bytes in memory, flush() writes them out, and close() flushes, syncs, closes,
 * checks the destination again and renames. The first failure is kept as the fault; after it
 * flush() writes nothing and close() does not rename. A descriptor of -1 marks a sink already
 * closed or discarded.
 */
#include "platform/replay/ReplaySink.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace gf::replay {
namespace {

// Why the destination cannot take a recording, or "" when it can.
std::string unusableDestination(const std::filesystem::path& file) {
  struct stat st {};
  // lstat looks at a link itself, not at its target. A missing file is fine, since the rename will
  // create it.
  if (::lstat(file.c_str(), &st) != 0) return errno == ENOENT ? std::string() : std::strerror(errno);
  if (S_ISLNK(st.st_mode)) return "it is a link, and recordings are not written through links";
  if (!S_ISREG(st.st_mode)) return "it is not a regular file";
  return {};
}

}  // namespace

std::unique_ptr<ReplaySink> ReplaySink::create(const std::filesystem::path& destination, std::string& error) {
  if (destination.empty() || !destination.has_filename()) {
    error = fmt::format("cannot record to '{}': it names no file", destination.string());
    return nullptr;
  }
  if (const std::string why = unusableDestination(destination); !why.empty()) {
    error = fmt::format("cannot record to '{}': {}", destination.string(), why);
    return nullptr;
  }
  // The temporary shares the destination's folder, because rename cannot move a file between file
  // systems.
  std::string pattern = destination.string() + ".part-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  // mkstemp creates the file itself (O_EXCL), so nothing planted there is followed.
  const int fd = ::mkstemp(name.data());
  if (fd < 0) {
    error = fmt::format("cannot record to '{}': {}", destination.string(), std::strerror(errno));
    return nullptr;
  }
  ::fchmod(fd, 0644);
  return std::unique_ptr<ReplaySink>(new ReplaySink(destination, std::filesystem::path(name.data()), fd));
}

ReplaySink::ReplaySink(std::filesystem::path destination, std::filesystem::path temporary, int fd)
    : destination_(std::move(destination)), temporary_(std::move(temporary)), fd_(fd) {}

// Destroying an open sink puts the file in place like close(); a caller that wants no file must
// call discard() first.
ReplaySink::~ReplaySink() {
  if (fd_ >= 0) close();
}

bool ReplaySink::failWith(const std::string& what) {
  // Later failures are often consequences of the first, so only the first is kept.
  if (fault_.empty()) fault_ = fmt::format("recording '{}': {}", temporary_.string(), what);
  buffer_.clear();
  return false;
}

bool ReplaySink::flush() {
  if (!fault_.empty()) return false;
  size_t done = 0;
  // write() may take only part: if it takes 4096 of 10000 bytes, the next turn goes on from byte
  // 4096. An interrupted call is simply repeated.
  while (done < buffer_.size()) {
    const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // A result of 0 sets no errno, so EIO stands in for it.
    if (n <= 0) return failWith(std::strerror(n < 0 ? errno : EIO));
    done += static_cast<size_t>(n);
  }
  buffer_.clear();
  return true;
}

void ReplaySink::discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  buffer_.clear();
  ::unlink(temporary_.c_str());
}

bool ReplaySink::close() {
  // A repeated call does no work and only tells whether a fault was kept.
  if (fd_ < 0) return fault_.empty();
  bool ok = flush();
  // Synced before the rename, so the final name is not given to data the system has yet to write
  // out.
  if (ok && ::fsync(fd_) != 0) ok = failWith(std::strerror(errno));
  if (::close(fd_) != 0 && ok) ok = failWith(std::strerror(errno));
  fd_ = -1;
  if (!ok) return false;
  // Looked at again at the last moment: a link put there meanwhile is replaced
  // by the file, never written through.
  if (const std::string why = unusableDestination(destination_);
      !why.empty() && why.find("link") == std::string::npos)
    return failWith(fmt::format("cannot replace '{}': {}", destination_.string(), why));
  if (std::rename(temporary_.c_str(), destination_.c_str()) != 0)
    return failWith(fmt::format("cannot rename it to '{}': {}", destination_.string(), std::strerror(errno)));
  return true;
}

}  // namespace gf::replay
