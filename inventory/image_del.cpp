/*
 * Drives room pictures from the shared flags in two ways: update hides Kesi1 to Kesi4 by a rule
 * table, while the switch flips its flag and sets Kesi5 to match, both at start and through the
 * Del4 handler.
 */
#include "inventory/image_del.h"

#include "inventory/hide_rules.h"
#include "platform/numbered.h"
#include "state/flag_manager.h"
#include "state/flags.h"
#include "ui/audio_manager.h"

namespace {
constexpr int kSwitchSound = 30;

const platform::NumberedRefs<ImageDel, 5> kPictures{
    &ImageDel::Kesi1, &ImageDel::Kesi2, &ImageDel::Kesi3, &ImageDel::Kesi4, &ImageDel::Kesi5};

// Del1, Del2, Del3 in that order.
const std::vector<pictures::HideRule<ImageDel>>& changedSpots() {
    // Kesi5 has no rule here: rules run on every update and would hide it again after a flip had
    // shown it.
    static const std::vector<pictures::HideRule<ImageDel>> table = {
        {{108}, {&ImageDel::Kesi1}},
        {{118}, {&ImageDel::Kesi2}},
        {{119}, {&ImageDel::Kesi3, &ImageDel::Kesi4}},
    };
    return table;
}
}  // namespace

void ImageDel::start() {
    flipPumpSwitch();
}

void ImageDel::update() {
    if (FlagManager* store = FlagManager::Instance())
        pictures::applyHideRules(*this, store->flags, changedSpots());
}

void ImageDel::Del4() {
    flipPumpSwitch();
    playSoundEffect(kSwitchSound);
}

void ImageDel::flipPumpSwitch() {
    FlagManager* store = FlagManager::Instance();
    if (!store) return;
    // A flag that was false becomes true and Kesi5 is hidden; the next flip reverses both.
    bool onBall2 = !store->flags[flag::kPumpOnBall2];
    store->flags[flag::kPumpOnBall2] = onBall2;
    platform::setShown(Kesi5, !onBall2);
}

void registerImageDelKind() {
    platform::Kind<ImageDel> kind("ImageDel");
    platform::addNumberedFields(kind, "Kesi", kPictures);
    kind.handler("Del4", &ImageDel::Del4);
    platform::registerKind(std::move(kind));
}
