/*
 * Both components add up frame time in update, one to decide when to hide a picture, the other to
 * set an angle.
 */
#include "screens/loading_pictures.h"

#include "platform/clock.h"

namespace {
constexpr float kIconDegreesPerSecond = 80;
}

void nowload::start() {
    loadingImg = platform::findObject("NowLoading");
}

void nowload::update() {
    time += platform::deltaTime();
    if (Del_time < time) platform::setShown(loadingImg, false);
}

void load_icon::update() {
    rotateAngle += platform::deltaTime() * kIconDegreesPerSecond;
    object().setRotation(rotateAngle);
}
