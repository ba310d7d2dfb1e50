#pragma once

#include <string>
#include <string_view>

namespace gf {

// A key as one step of a JSON pointer ("/children/0/components/a~1b"):
// "~" and "/" are escaped as the pointer syntax requires.
inline std::string jsonPointerKey(std::string_view key) {
  std::string out;
  for (char c : key) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out += c;
  }
  return out;
}

}  // namespace gf
