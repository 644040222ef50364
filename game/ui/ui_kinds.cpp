// Registers the component kinds of this folder: the music, the room's windows and the
// localised labels. (The sound effects register in audio_manager.cpp.)
#include "game/sound/bgm_manager.h"
#include "game/ui/hint_board.h"
#include "game/ui/moves_window.h"
#include "game/ui/remark_line.h"
#include "game/ui/room_remark.h"
#include "game/ui/text_localizer.h"
#include "platform/kinds.h"

using platform::Kind;

namespace {
// Ties each name to a member of BgmManager. SetVolume alone goes through floatHandler, so it is
// the one handler here that is given a number.
void registerBgmManager() {
    platform::registerKind(Kind<BgmManager>("BgmManager")
                               .field("BgmWindow", &BgmManager::BgmWindow)
                               .field("BgmSource", &BgmManager::BgmSource)
                               .field("slider3", &BgmManager::slider3)
                               .handler("BgmPlay", &BgmManager::BgmPlay)
                               .handler("BgmStop", &BgmManager::BgmStop)
                               .floatHandler("SetVolume", &BgmManager::SetVolume)
                               .handler("click_slider", &BgmManager::click_slider)
                               .handler("OpenBgmWindow", &BgmManager::OpenBgmWindow)
                               .handler("CloseBgmWindow", &BgmManager::CloseBgmWindow));
}

// Fields and Save are listed by hand, while the window and link handlers come from MovesWindow's
// own tables, so a row added there gets its handlers without a change here.
void registerMovesWindow() {
    auto kind = Kind<MovesWindow>("MovesWindow")
                    .field("Storywindow", &MovesWindow::Storywindow)
                    .field("seikou", &MovesWindow::seikou)
                    .field("saveFailed", &MovesWindow::saveFailed)
                    .field("Howto", &MovesWindow::Howto)
                    .field("MenuWindow", &MovesWindow::MenuWindow)
                    .field("NetworkWindow", &MovesWindow::NetworkWindow)
                    .field("SNSwindow", &MovesWindow::SNSwindow)
                    .field("HINTwindow", &MovesWindow::HINTwindow)
                    .handler("Save", &MovesWindow::Save);
    // The lambdas keep a reference to the table row. That holds because windows() returns a static
    // table that is built once; a table returned by value would leave them dangling.
    for (const MovesWindow::Window& w : MovesWindow::windows()) {
        // The menu's row yields MenuOP and MenuCL; a row without an open handler, like the
        // story's, yields only its close handler.
        if (!w.openHandler.empty())
            kind.handler(w.openHandler, std::function([&w](MovesWindow& m) { m.open(w); }));
        kind.handler(w.closeHandler, std::function([&w](MovesWindow& m) { m.close(w); }));
    }
    // links() is a static table too, so the captured rows stay valid. The address is looked up
    // when the handler runs, not here.
    for (const MovesWindow::Link& l : MovesWindow::links())
        kind.handler(l.handler, std::function([&l](MovesWindow& m) { m.openLink(l); }));
    // The kind is moved away here, so every handler has to be added before this line.
    platform::registerKind(std::move(kind));
}

void registerTextLocalizer() {
    auto notNegative = [](int size) { return size >= 0; };
    platform::registerKind(Kind<TextLocalizer>("TextLocalizer")
                               .field("JapaneseText", &TextLocalizer::JapaneseText)
                               .field("JapaneseFontSize", &TextLocalizer::JapaneseFontSize)
                               .field("koreanText", &TextLocalizer::koreanText)
                               .field("koreanFontSize", &TextLocalizer::koreanFontSize)
                               .check([notNegative](const TextLocalizer& t) -> std::string {
                                   // 0 passes because TextLocalizer takes it as "keep the scene's
                                   // size". The first bad field is reported and the second is then
                                   // not looked at.
                                   if (!notNegative(t.JapaneseFontSize))
                                       return "JapaneseFontSize: must be 0 or more";
                                   if (!notNegative(t.koreanFontSize))
                                       return "koreanFontSize: must be 0 or more";
                                   return "";
                               }));
}
// Gives an empty string when the count is right, else a message that starts with the field's name.
// Only the count is checked: an empty translation is allowed, since RoomRemark::pick() then uses
// the English line.
std::string threeLanguages(const char* field, const std::vector<std::string>& lines) {
    return lines.size() == 3 ? "" : std::string(field) + ": needs 3 lines (en, ja, ko)";
}

// Registers RoomRemark together with RemarkLine, the data component it reads its lines from. The
// check stops at the first problem found.
void registerRoomRemark() {
    platform::registerKind(
        Kind<RoomRemark>("RoomRemark")
            .field("Remark", &RoomRemark::Remark)
            .field("RemarkText", &RoomRemark::RemarkText)
            .field("PanelRooms", &RoomRemark::PanelRooms)
            .field("PanelItems", &RoomRemark::PanelItems)
            .field("showFor", &RoomRemark::showFor)
            .field("failSound", &RoomRemark::failSound)
            .field("refusalSounds", &RoomRemark::refusalSounds)
            .field("nothingSpecial", &RoomRemark::nothingSpecial)
            .field("doesNotFit", &RoomRemark::doesNotFit)
            .field("variantFlags", &RoomRemark::variantFlags)
            .field("variantLines", &RoomRemark::variantLines)
            .field("combineInCloseUp", &RoomRemark::combineInCloseUp)
            .handler("Say", &RoomRemark::Say)
            .handler("AfterUse", &RoomRemark::AfterUse)
            .handler("AfterSlot", &RoomRemark::AfterSlot)
            .check([](const RoomRemark& r) -> std::string {
                // say() copies showFor into the countdown, and update() hides the panel only when
                // a countdown above 0 runs out. With 0 the panel would come up and stay until
                // something else hid it.
                if (r.showFor <= 0) return "showFor: must be positive";
                if (auto bad = threeLanguages("nothingSpecial", r.nothingSpecial); !bad.empty())
                    return bad;
                if (auto bad = threeLanguages("doesNotFit", r.doesNotFit); !bad.empty()) return bad;
                // This line is optional: AfterSlot() stays silent when the list is empty, so only
                // a list that has entries must have all three.
                if (!r.combineInCloseUp.empty())
                    if (auto bad = threeLanguages("combineInCloseUp", r.combineInCloseUp);
                        !bad.empty())
                        return bad;
                // watchVariants() reads the lines for flag i from index 3 * i, so the third flag
                // uses 6, 7 and 8. One line missing in the middle would shift every later flag
                // onto the wrong language or text.
                if (r.variantLines.size() != 3 * r.variantFlags.size())
                    return "variantLines: needs 3 lines (en, ja, ko) for each of variantFlags";
                for (int flag : r.variantFlags)
                    if (flag < 0 || flag > 255) return "variantFlags: a flag lies in 0..255";
                return "";
            }));
    // No check is needed for empty strings here: an empty translation gives way to English, and
    // RoomRemark::say() shows nothing for an empty line.
    platform::registerKind(Kind<RemarkLine>("RemarkLine")
                               .field("text", &RemarkLine::text)
                               .field("JapaneseText", &RemarkLine::JapaneseText)
                               .field("koreanText", &RemarkLine::koreanText)
                               .field("withItemText", &RemarkLine::withItemText)
                               .field("withItemJapaneseText", &RemarkLine::withItemJapaneseText)
                               .field("withItemKoreanText", &RemarkLine::withItemKoreanText));
}
}  // namespace

// The way in to the helpers above, which are local to this file; the hint board's kind is
// registered by its own source file and only called from here.
void registerUiKinds() {
    registerBgmManager();
    registerMovesWindow();
    registerTextLocalizer();
    registerHintBoardKind();
    registerRoomRemark();
}
