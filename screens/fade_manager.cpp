#include "screens/fade_manager.h"

#include "platform/scenes.h"

// For now the scene changes at once; the fade itself comes with the screens.
void FadeManager::LoadLevel(const std::string& scene, float /*interval*/) {
    platform::loadScene(scene);
}
