/*
 * Chooses a remark's wording by device language; both getters share one helper and differ only in
 * the fields they pass.
 */
#include "game/ui/remark_line.h"

#include "platform/device.h"

namespace {
// Returns one of its arguments by reference, so the strings passed in must outlive the result.
const std::string& inLanguage(const std::string& english, const std::string& japanese,
                              const std::string& korean) {
    switch (platform::deviceLanguage()) {
        case platform::Language::Japanese:
            return japanese.empty() ? english : japanese;
        case platform::Language::Korean:
            return korean.empty() ? english : korean;
        case platform::Language::Other:
            break;
    }
    return english;
}
}  // namespace

const std::string& RemarkLine::inDeviceLanguage() const {
    return inLanguage(text, JapaneseText, koreanText);
}

const std::string& RemarkLine::withItemInDeviceLanguage() const {
    return inLanguage(withItemText, withItemJapaneseText, withItemKoreanText);
}
