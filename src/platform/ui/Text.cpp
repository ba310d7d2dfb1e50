/*
 * Lists the label's text, size, style and alignment for reflection by name.
 */
#include "platform/ui/Text.h"

namespace gf {

void Text::reflect(ClassBuilder<Text>& c) {
  c.field("text", &Text::text)
      .field("fontSize", &Text::fontSize)
      .field("fontStyle", &Text::fontStyle)
      .field("alignment", &Text::alignment);
}

}  // namespace gf
