#pragma once

#include "platform/ui/Graphic.h"

#include <string>

namespace gf {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
GF_ENUM_NAMES(TextAnchor, {"UpperLeft", 0}, {"UpperCenter", 1}, {"UpperRight", 2}, {"MiddleLeft", 3},
              {"MiddleCenter", 4}, {"MiddleRight", 5}, {"LowerLeft", 6}, {"LowerCenter", 7},
              {"LowerRight", 8})

enum class FontStyle { Normal, Bold };
GF_ENUM_NAMES(FontStyle, {"Normal", 0}, {"Bold", 1})

// A text label.
class Text : public Graphic {
  GF_COMPONENT(Text, Graphic)
 public:
  // Labels sit on buttons and panels; letting pointers through them is what
  // a layout almost always wants.
  Text() { raycastTarget = false; }

  std::string text;
  int fontSize = 24;  // canvas units
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::MiddleCenter;

  static void reflect(ClassBuilder<Text>& c);
};

}  // namespace gf
