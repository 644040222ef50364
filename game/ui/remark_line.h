#pragma once

#include <string>

#include "platform/component.h"

// A short line the room says about the object that carries it: a plain thing tapped, a spot
// whose use changed nothing, or a view the player has just arrived at. Only data: the room's
// remark (RoomRemark) reads and shows it.
class RemarkLine : public platform::Component {
  public:
    std::string text;  // English, and the line for every other language
    std::string JapaneseText;
    std::string koreanText;
    // Said in place of the room's "does not fit" when a selected item changed nothing here:
    // a spot that looks like the place for an item can say where that place really is.
    std::string withItemText;
    std::string withItemJapaneseText;
    std::string withItemKoreanText;

    // The line in the device's language (English when that one is empty).
    const std::string& inDeviceLanguage() const;
    // The same for the line said with an item; empty when the spot has none.
    const std::string& withItemInDeviceLanguage() const;
};
