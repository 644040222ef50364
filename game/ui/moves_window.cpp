#include "game/ui/moves_window.h"

#include "game/sound/audio_manager.h"
#include "game/state/flag_manager.h"
#include "game/state/flags.h"
#include "game/state/persistence.h"
#include "game/ui/network_check.h"
#include "game/ui/window_slide.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "platform/store.h"

namespace {
constexpr platform::Vec2 kShown{0, 0};
constexpr float kSlideSeconds = 0.8f;         // every window's slide in and out
constexpr float kHowToFirstSlideSeconds = 1;  // the how-to window comes in slower at room start
constexpr int kSavedSound = 0;
constexpr int kNoFlag = -1;
}  // namespace

const std::vector<MovesWindow::Window>& MovesWindow::windows() {
    // clang-format off
    static const std::vector<Window> table{
        // rectangle               parked      slide              open        close
        {&MovesWindow::Howto,      {-3000, 0}, kSlideSeconds,     "HowToOP",  "HowToCL",
         flag::kHowToClosed, false},
        {&MovesWindow::MenuWindow, {3000, 0},  kSlideSeconds,     "MenuOP",   "MenuCL",
         kNoFlag, true},  // closing the menu hides the saved notice
        {&MovesWindow::SNSwindow,  {-6000, 0}, kSlideSeconds,     "SNSOpen",  "SNSClose",
         kNoFlag, false},
        {&MovesWindow::HINTwindow, {-9000, 0}, kSlideSeconds,     "HINTOpen", "HINTClose",
         kNoFlag, false},
        // The story only opens by itself at room start, and closes at once.
        {&MovesWindow::Storywindow, {-7500, 0}, 0,                "",         "CloseStory",
         flag::kStoryClosed, false},
    };
    // clang-format on
    return table;
}

bool MovesWindow::closesAWindow(const std::string& handler) const {
    for (const Window& w : windows())
        if (handler == w.closeHandler) return true;
    return false;
}

const std::vector<MovesWindow::Link>& MovesWindow::links() {
    // clang-format off
    static const std::vector<Link> table{
        {"OnBBSgoto",      "link.forum"},
        {"FollowTwitter",  "link.twitter"},
        {"FollowFacebook", "link.facebook"},
        {"GamesApp",       "link.developerPage"},
        {"HintYoutube",    "link.hintVideo"},
    };
    // clang-format on
    return table;
}

// A first visit shows the story at once and slides the how-to in; once the player has closed
// them (flags 147, 148, kept by a save) they stay away.
void MovesWindow::start() {
    platform::setShown(NetworkWindow, false);
    hideNotices();
    if (!gameFlag(flag::kHowToClosed)) slideWindow(Howto, kShown, kHowToFirstSlideSeconds);
    if (!gameFlag(flag::kStoryClosed)) slideWindow(Storywindow, kShown, 0);
}

void MovesWindow::update() {
    checkNetwork(NetworkWindow);
    followSave();
}

void MovesWindow::open(const Window& window) {
    slideWindowWithSound(this->*window.rect, kShown, window.slideSeconds);
}

void MovesWindow::close(const Window& window) {
    if (window.flagSetOnClose != kNoFlag) setGameFlag(window.flagSetOnClose, true);
    if (window.closingHidesNotice) {
        hideNotices();
        awaitingSave_ = false;  // a notice popping up over the room would belong to nothing
    }
    slideWindowWithSound(this->*window.rect, window.parked, window.slideSeconds);
}

void MovesWindow::openLink(const Link& link) {
    platform::openUrl(platform::setting(link.settingKey));
}

// Every flag goes to the store, the settings-like ones (music off, windows closed) included,
// and is put on disk at once so that the notice tells the truth: a store that cannot keep
// the save (locked, read-only, full, only in memory) gets the failure notice, and the game
// goes on with its flags in memory. Storage that persists later (a browser's) must report
// the copy done before either notice shows.
void MovesWindow::Save() {
    saveGameFlags();
    bool kept = platform::store().saveNow();
    awaitingSave_ = kept && platform::store().saveState() == platform::SaveState::Saving;
    if (awaitingSave_)
        hideNotices();
    else
        tellSaveResult(kept && platform::store().saveState() == platform::SaveState::Saved);
}

void MovesWindow::followSave() {
    if (!awaitingSave_) return;
    platform::SaveState state = platform::store().saveState();
    if (state == platform::SaveState::Saving) return;
    awaitingSave_ = false;
    tellSaveResult(state == platform::SaveState::Saved);
}

void MovesWindow::tellSaveResult(bool saved) {
    if (saved) playSoundEffect(kSavedSound);
    showSaveResult(saved);
}

void MovesWindow::hideNotices() {
    platform::setShown(seikou, false);
    platform::setShown(saveFailed, false);
}

void MovesWindow::showSaveResult(bool saved) {
    platform::setShown(seikou, saved);
    platform::setShown(saveFailed, !saved);
}
