// Registers the component kinds of this folder: the music, the room's windows and the
// localised labels. (The sound effects register in audio_manager.cpp.)
#include "platform/kinds.h"
#include "ui/bgm_manager.h"
#include "ui/moves_window.h"
#include "ui/text_localizer.h"

using platform::Kind;

namespace {
// SetVolume needs floatHandler because it takes the volume as its argument. click_slider takes
// none and reads the slider itself, so it is bound like the plain actions.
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

// Only Save is bound by hand. The open, close and link handlers come from the tables in
// MovesWindow, so a new row there is picked up without a change here, while a new ObjectRef still
// needs its own field line.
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
    // The lambdas keep a reference to the row, not a copy. That holds because windows() returns a
    // static table that is never changed; iterating over a local copy would leave the handlers
    // dangling.
    for (const MovesWindow::Window& w : MovesWindow::windows()) {
        // The menu's row gives two handlers, MenuOP and MenuCL; the story's row has no open
        // handler and gives only CloseStory.
        if (!w.openHandler.empty())
            kind.handler(w.openHandler, std::function([&w](MovesWindow& m) { m.open(w); }));
        kind.handler(w.closeHandler, std::function([&w](MovesWindow& m) { m.close(w); }));
    }
    // The same lifetime rule applies: links() is static too, so the captured rows stay valid.
    for (const MovesWindow::Link& l : MovesWindow::links())
        kind.handler(l.handler, std::function([&l](MovesWindow& m) { m.openLink(l); }));
    // This moves kind away, so all fields and handlers must be added above.
    platform::registerKind(std::move(kind));
}

void registerTextLocalizer() {
    // Zero has to pass because it means keeping the scene's size: 0 and 24 are accepted, -1 is
    // reported.
    auto notNegative = [](int size) { return size >= 0; };
    platform::registerKind(Kind<TextLocalizer>("TextLocalizer")
                               .field("JapaneseText", &TextLocalizer::JapaneseText)
                               .field("JapaneseFontSize", &TextLocalizer::JapaneseFontSize)
                               .field("koreanText", &TextLocalizer::koreanText)
                               .field("koreanFontSize", &TextLocalizer::koreanFontSize)
                               .check([notNegative](const TextLocalizer& t) -> std::string {
                                   // The first failure returns, so when both sizes are negative
                                   // only the Japanese one is named.
                                   if (!notNegative(t.JapaneseFontSize))
                                       return "JapaneseFontSize: must be 0 or more";
                                   if (!notNegative(t.koreanFontSize))
                                       return "koreanFontSize: must be 0 or more";
                                   return "";
                               }));
}
}  // namespace

// The three functions above are local to this file, so other code reaches them only through this
// one; another register function added there needs its call here.
void registerUiKinds() {
    registerBgmManager();
    registerMovesWindow();
    registerTextLocalizer();
}
