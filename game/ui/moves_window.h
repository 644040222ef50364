#pragma once

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/geometry.h"
#include "platform/object.h"
#include "platform/room_parts.h"

// The room's windows: the opening story, how-to-play, the menu with the save button, the
// social links and the hints. Each is shown at (0, 0) of its parent and parked off screen;
// the handlers only slide them. Also shows the no-network notice and saves the game.
class MovesWindow : public platform::Component, public platform::OpeningWindows {
  public:
    platform::ObjectRef Storywindow;
    platform::ObjectRef seikou;      // "saved" notice
    platform::ObjectRef saveFailed;  // shown in its place when the save could not be kept
    platform::ObjectRef Howto;
    platform::ObjectRef MenuWindow;
    platform::ObjectRef NetworkWindow;
    platform::ObjectRef SNSwindow;
    platform::ObjectRef HINTwindow;

    // One window: its rectangle, its parking place, how long its slides take, its handlers
    // and what closing it does besides parking it.
    struct Window {
        platform::ObjectRef MovesWindow::*rect;
        platform::Vec2 parked;
        float slideSeconds;
        std::string openHandler;  // "" when no control opens it (the story)
        std::string closeHandler;
        int flagSetOnClose;  // -1: none
        bool closingHidesNotice;
    };
    static const std::vector<Window>& windows();

    // A link handler and the settings key of the address it opens.
    struct Link {
        std::string handler;
        std::string settingKey;
    };
    static const std::vector<Link>& links();

    void start() override;
    void update() override;

    void open(const Window& window);
    void close(const Window& window);
    void openLink(const Link& link);
    void Save();

    bool closesAWindow(const std::string& handler) const override;

  private:
    void hideNotices();
    void showSaveResult(bool saved);
    void tellSaveResult(bool saved);
    void followSave();

    bool awaitingSave_ = false;  // a save still being copied to the device's storage
};
