#include "game/screens/scene_exit.h"

#include "game/screens/fade_manager.h"

bool SceneExit::leave(const std::string& scene, float interval) {
    if (leaving_) return false;
    leaving_ = true;
    fadeTo(scene, interval);
    return true;
}

// A scene that loads ends this screen in the frame of the load, so a screen that sees its
// own fade over was not replaced. The loader has logged the file and its fault.
void SceneExit::update(const platform::ObjectRef& damagedNotice) {
    if (!leaving_) return;
    if (FadeManager* fade = FadeManager::Instance(); fade && fade->underWay() > 0) return;
    leaving_ = false;
    platform::setShown(damagedNotice, true);
}
