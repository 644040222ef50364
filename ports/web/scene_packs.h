#pragma once

#include <map>
#include <set>
#include <string>

namespace engine {
class Engine;
}

namespace web {

// The packs of content that the page fetches after its first frame, and the scenes that wait
// for them. The engine holds every scene load; a held scene whose pack is in loads at once,
// one whose pack is still coming waits, and the page's frames stop stepping the game
// meanwhile: the fade that asked for the scene has left the screen black, and the page shows
// the pack's loading bar over it.
class ScenePacks {
  public:
    // The page's own list (web/packs.json as web/make_site.mjs wrote it into the page).
    void readFromPage();
    void arrived(const std::string& pack) { arrived_.insert(pack); }
    // Loads a held scene whose pack is in. False while the game must wait.
    bool letHeldSceneIn(engine::Engine& engine);

  private:
    std::map<std::string, std::string> packOfScene_;
    std::set<std::string> arrived_;
    bool waiting_ = false;
};

}  // namespace web
