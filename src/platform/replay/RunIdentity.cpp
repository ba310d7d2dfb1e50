/*
 * Names what a run was made of: the program by the GNU build ID in its loaded ELF notes, the data
 * folder by a hash of its files. The build ID is looked up once per process, while the folder is
 * read again at each call.
 */
#include "platform/replay/RunIdentity.h"

#include <fmt/format.h>
#include <link.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace gf::replay {
namespace {

constexpr uint32_t kGnuBuildIdNote = 3;  // NT_GNU_BUILD_ID

int findBuildId(dl_phdr_info* info, size_t, void* out) {
  // The first object listed is the program itself.
  auto& id = *static_cast<std::string*>(out);
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const auto& ph = info->dlpi_phdr[i];
    if (ph.p_type != PT_NOTE) continue;
    const char* p = reinterpret_cast<const char*>(info->dlpi_addr + ph.p_vaddr);
    const char* end = p + ph.p_memsz;
    // Each note is a header, a name and a description, the last two padded to four bytes: a length
    // of 5 takes 8, a length of 20 stays 20.
    while (p + sizeof(ElfW(Nhdr)) <= end) {
      ElfW(Nhdr) note;
      std::memcpy(&note, p, sizeof note);
      const char* name = p + sizeof note;
      const char* desc = name + ((note.n_namesz + 3) & ~3u);
      const char* next = desc + ((note.n_descsz + 3) & ~3u);
      // A note that claims to run past its segment ends the walk before its contents are read.
      if (next > end) break;
      if (note.n_type == kGnuBuildIdNote && note.n_namesz == 4 && std::memcmp(name, "GNU", 4) == 0) {
        for (uint32_t b = 0; b < note.n_descsz; ++b)
          id += fmt::format("{:02x}", static_cast<unsigned char>(desc[b]));
        return 1;
      }
      p = next;
    }
  }
  // Any non-zero result stops dl_iterate_phdr. Returning 0 here would go on to the libraries and
  // take one of their IDs for the program's.
  return 1;
}

}  // namespace

std::string buildIdentity() {
  static const std::string id = [] {
    std::string found;
    dl_iterate_phdr(findBuildId, &found);
    return found.empty() ? std::string("unknown") : found;
  }();
  return id;
}

std::string assetsIdentity(const std::filesystem::path& root) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    if (it->is_regular_file(ec)) files.push_back(it->path());
  // Directory order is unspecified; sorting makes the same files give the same hash.
  std::sort(files.begin(), files.end());
  uint64_t h = 14695981039346656037ull;
  auto mix = [&h](const std::string& bytes) {
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    h = (h ^ 0xff) * 1099511628211ull;  // a separator, so names and contents cannot slide into each other
  };
  for (const auto& file : files) {
    // Relative to the root, so moving the whole folder does not change the result.
    mix(file.lexically_relative(root).generic_string());
    std::ifstream in(file, std::ios::binary);
    mix(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
  }
  return fmt::format("{:016x} ({} files)", h, files.size());
}

}  // namespace gf::replay
