#include "puzzles/puzzle_services.h"

#include "room/view_strip.h"
#include "state/flag_manager.h"
#include "ui/audio_manager.h"

namespace puzzles {

bool flagIsSet(int index) {
    FlagManager* fm = FlagManager::Instance();
    return fm && fm->flags.at(index);
}

void setFlag(int index, bool value) {
    if (FlagManager* fm = FlagManager::Instance()) fm->flags.at(index) = value;
}

void playEffect(int soundNumber) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySE(soundNumber);
}

void showRoomView(const platform::ObjectRef& panelRooms, int view) {
    if (platform::Object* panel = panelRooms.get())
        panel->setLocalPosition(views::roomViewPosition(view));
}

}  // namespace puzzles
