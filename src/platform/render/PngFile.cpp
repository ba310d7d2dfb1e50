#include "platform/render/PngFile.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

#include <filesystem>
#include <system_error>

namespace gf {

bool writePng(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba,
              std::string& why) {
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
  const std::filesystem::path temp = target.string() + ".part";
  if (!stbi_write_png(temp.c_str(), width, height, 4, rgba.data(), width * 4)) {
    std::filesystem::remove(temp, ec);
    why = "cannot write " + temp.string();
    return false;
  }
  std::filesystem::rename(temp, target, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    why = "cannot write " + path + ": " + ec.message();
    return false;
  }
  return true;
}

}  // namespace gf
