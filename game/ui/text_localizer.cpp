/*
 * At scene start, overwrites the label beside this component according to the device language,
 * with one helper applying text and size for both translated languages.
 */
#include "game/ui/text_localizer.h"

#include "platform/device.h"
#include "platform/object.h"
#include "platform/widgets.h"

namespace {
void apply(platform::Label& label, const std::string& text, int fontSize) {
    label.text = text;
    if (fontSize != 0) label.fontSize = fontSize;
}
}  // namespace

void TextLocalizer::start() {
    auto* label = object().get<platform::Label>();
    // Without a label on this object there is nothing to translate.
    if (!label) return;
    switch (platform::deviceLanguage()) {
        case platform::Language::Korean:
            apply(*label, koreanText, koreanFontSize);
            break;
        case platform::Language::Japanese:
            apply(*label, JapaneseText, JapaneseFontSize);
            break;
        case platform::Language::Other:
            break;
    }
}
