#pragma once

#include <string>

#include "platform/component.h"

// Gives the label on its own object its Japanese or Korean text (and font size, unless 0)
// once, when the scene starts; other languages keep the scene's text. The text is replaced
// as it stands, so an empty one empties the label.
class TextLocalizer : public platform::Component {
  public:
    std::string JapaneseText;
    int JapaneseFontSize = 0;  // 0 keeps the scene's size
    std::string koreanText;
    int koreanFontSize = 0;

    void start() override;
};
