#include "screens/loading_pictures.h"

#include "platform/clock.h"

namespace {
constexpr int kIconDegreesPerSecond = 80;
}

void nowload::start() {
    loadingImg = platform::findObject("NowLoading");
}

void nowload::update() {
    time += platform::deltaTime();
    if (Del_time < time) platform::setShown(loadingImg, false);
}

void load_icon::start() {
    rotateAngle = 0;
    rotateSpeed = kIconDegreesPerSecond;
}

void load_icon::update() {
    rotateAngle += platform::deltaTime() * static_cast<float>(rotateSpeed);
    object().setRotation(rotateAngle);
}
