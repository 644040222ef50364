#include "game/screens/loading_pictures.h"

#include "platform/clock.h"

namespace {
constexpr float kIconDegreesPerSecond = 80;
}

void nowload::start() {
    loadingImg = platform::findObject("NowLoading");
}

void nowload::update() {
    time += platform::deltaTime();
    if (Del_time < time)
        platform::setShown(loadingImg, false);
    else  // a still screen sleeps between frames: ask for the one that hides the picture
        platform::wakeAt(platform::timeSinceStart() + (Del_time - time));
}

void load_icon::update() {
    rotateAngle += platform::deltaTime() * kIconDegreesPerSecond;
    object().setRotation(rotateAngle);
}
