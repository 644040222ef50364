/*
 * Applies the room's hide rules to its pictures every frame, and flips the pump switch on scene
 * start and on each tap. The flag holds the switch's state; the picture is derived from it at each
 * flip.
 */
#include "game/inventory/image_del.h"

#include "game/inventory/hide_rules.h"
#include "game/sound/audio_manager.h"
#include "game/state/flag_manager.h"
#include "platform/numbered.h"
#include "platform/room.h"

namespace {
constexpr int kSwitchSound = 30;

const platform::NumberedRefs<ImageDel, 5> kPictures{
    &ImageDel::Kesi1, &ImageDel::Kesi2, &ImageDel::Kesi3, &ImageDel::Kesi4, &ImageDel::Kesi5};

}  // namespace

void ImageDel::start() {
    flipPumpSwitch();
}

void ImageDel::update() {
    if (FlagManager* store = FlagManager::Instance()) pictures::applyHideRules(*this, store->flags);
}

void ImageDel::Del4() {
    flipPumpSwitch();
    playSoundEffect(kSwitchSound);
}

void ImageDel::flipPumpSwitch() {
    FlagManager* store = FlagManager::Instance();
    const platform::Room* room = platform::currentRoom();
    // A switch flag of 0 means the room has no pump switch, so flag 0 cannot serve as one.
    if (!store || !room || !room->pump.switchFlag) return;
    // With the flag false, a flip stores true and hides Kesi5; the next flip stores false and
    // shows it again.
    bool onBall2 = !store->flags[room->pump.switchFlag];
    store->flags[room->pump.switchFlag] = onBall2;
    platform::setShown(Kesi5, !onBall2);
}

void registerImageDelKind() {
    platform::Kind<ImageDel> kind("ImageDel");
    platform::addNumberedFields(kind, "Kesi", kPictures);
    kind.handler("Del4", &ImageDel::Del4);
    platform::registerKind(std::move(kind));
}
