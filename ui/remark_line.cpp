/*
 * Picks the remark for the device's language, falling back to text when the Japanese or Korean one
 * is empty.
 */
#include "ui/remark_line.h"

#include "platform/device.h"

const std::string& RemarkLine::inDeviceLanguage() const {
    switch (platform::deviceLanguage()) {
        case platform::Language::Japanese:
            return JapaneseText.empty() ? text : JapaneseText;
        case platform::Language::Korean:
            return koreanText.empty() ? text : koreanText;
        case platform::Language::Other:
            break;
    }
    return text;
}
