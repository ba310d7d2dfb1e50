/*
 * Encodes an RGBA picture as a PNG in memory, then puts it at its path by way of a temporary file
 * and a rename. writePng() checks the size, the parent folder and, through replaceable(), what
 * already stands at the path before it encodes anything. stb hands the encoded bytes to
 * appendBytes(), and writeAll() moves them into the temporary. A failure returns false with the
 * reason in why, and once the temporary exists a failure also removes it.
 */
#include "platform/render/PngFile.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace gf {
namespace {

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

std::string errnoText(int code) {
  return std::error_code(code, std::generic_category()).message();
}

// Nothing is replaced but an earlier picture: a path that names a link, a
// folder or a file of another kind is refused rather than overwritten.
bool replaceable(const std::string& path, std::string& why) {
  // lstat reports on a link itself rather than on what it points at, which the link check below
  // needs.
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) return true;
    why = "cannot check " + path + ": " + errnoText(errno);
    return false;
  }
  if (S_ISLNK(st.st_mode)) {
    why = path + " is a symbolic link; not replacing it";
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    why = path + " is not a regular file; not replacing it";
    return false;
  }
  // O_NOFOLLOW makes the open fail if a link has taken the file's place since the check above.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    why = "cannot check " + path + ": " + errnoText(errno);
    return false;
  }
  unsigned char head[sizeof kPngSignature] = {};
  const ssize_t got = ::read(fd, head, sizeof head);
  ::close(fd);
  // A file shorter than the eight signature bytes, even an empty one, counts as not a PNG.
  if (got != static_cast<ssize_t>(sizeof head) || std::memcmp(head, kPngSignature, sizeof head) != 0) {
    why = path + " exists and is not a PNG; not replacing it";
    return false;
  }
  return true;
}

// stb may call this several times for one picture, so the bytes are added at the end.
void appendBytes(void* context, void* data, int size) {
  auto* bytes = static_cast<std::vector<unsigned char>*>(context);
  const auto* from = static_cast<const unsigned char*>(data);
  bytes->insert(bytes->end(), from, from + size);
}

bool writeAll(int fd, const std::vector<unsigned char>& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    // A signal may interrupt a write before anything is written, so it is tried again. A partial
    // write only moves done forward.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

bool writePng(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba,
              std::string& why) {
  // The cast comes first so the product is worked out in size_t, not int. A 1280 x 720 picture
  // needs 3,686,400 bytes.
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) {
    why = "no image to save";
    return false;
  }
  const std::filesystem::path target(path);
  std::error_code ec;
  if (target.has_parent_path() && !std::filesystem::is_directory(target.parent_path(), ec)) {
    why = "no such directory: " + target.parent_path().string();
    return false;
  }
  if (!replaceable(path, why)) return false;
  std::vector<unsigned char> png;
  if (!stbi_write_png_to_func(appendBytes, &png, width, height, 4, rgba.data(), width * 4)) {
    why = "cannot encode the picture";
    return false;
  }
  // The temporary gets a fresh name, created exclusively: an existing file
  // or link there is never written through.
  std::string temp = path + ".part.XXXXXX";
  // mkstemp fills in the X's in place, so temp then holds the real name. Being in the target's
  // folder keeps the rename within one file system.
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    why = "cannot create a file beside " + path + ": " + errnoText(errno);
    return false;
  }
  // The mask can only be read by setting it, so it is put back at once. mkstemp makes files
  // private to the user; with a mask of 022 the picture gets 0644 instead.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  bool written = ::fchmod(fd, 0666 & ~mask) == 0 && writeAll(fd, png);
  // Kept now because close() and unlink() may change errno before the message is made.
  int error = written ? 0 : errno;
  // close() can be the first to report a failed write, so the rename waits for its result.
  if (::close(fd) != 0 && written) written = false, error = errno;
  if (written && ::rename(temp.c_str(), path.c_str()) != 0) written = false, error = errno;
  if (!written) {
    ::unlink(temp.c_str());
    why = "cannot write " + path + ": " + errnoText(error);
    return false;
  }
  return true;
}

}  // namespace gf
