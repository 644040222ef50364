/*
 * Builds the throwaway world an engine test runs in: a temporary folder, a content tree inside it
 * and a headless engine reading that tree. Content owns its folder, so the tree vanishes with the
 * object and has to be kept while an engine still loads from it. Engine registers the game's kinds
 * while its store argument is worked out, then builds the engine and sets it up; load and frames
 * come after that.
 */
#include "tests/engine/scratch.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "app/engine_setup.h"
#include "app/game_kinds.h"

namespace scratch {

namespace fs = std::filesystem;

// mkdtemp replaces the X's inside the string itself, so the pattern holds the real path
// afterwards.
TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "escape-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

// The error code keeps a failed removal from throwing out of a destructor.
TempDir::~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

void writeFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

// A file that cannot be opened gives an empty text, not an error.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

namespace {
// The fixtures' room with its strip and flags but no rules or ways out: the controller
// answers to every view and close-up of the strip and to nothing else.
std::string stripOnlyRoom(const fs::path& fixtures) {
    nlohmann::json room = nlohmann::json::parse(readFile(fixtures / "rooms/roomlogic/room.json"));
    room.erase("scene");
    room["navigation"] = nlohmann::json::array();
    room["items"] = nlohmann::json::array();
    room["endings"] = nlohmann::json::array();
    return room.dump(1);
}
}  // namespace

Content::Content(const Scenes& scenes) {
    fs::path fixtures = FIXTURE_CONTENT_DIR;
    for (const char* folder : {"pictures", "sounds"})
        fs::copy(fixtures / folder, dir() / folder, fs::copy_options::recursive);
    // Must name the folder under rooms that the next line fills.
    writeFile(dir() / "settings.json", R"({"room": "scratch"})");
    writeFile(dir() / "rooms/scratch/room.json", stripOnlyRoom(fixtures));
    fs::create_directories(dir() / "scenes");
    for (auto& [name, json] : scenes) addScene(name, json);
}

void Content::addScene(const std::string& name, const std::string& json) {
    writeFile(dir() / "scenes" / (name + ".json"), json);
}

namespace {
// Runs among the constructor's arguments, which is what puts the registration ahead of the engine.
std::unique_ptr<platform::Store> orMemory(std::unique_ptr<platform::Store> store) {
    registerGameKinds();  // before the engine exists, as the app does
    return store ? std::move(store) : std::make_unique<engine::MemoryStore>();
}
}  // namespace

Engine::Engine(const fs::path& contentDir, std::unique_ptr<platform::Store> store)
    : engine(engine::Content(contentDir), orMemory(std::move(store)), backend) {
    setUpEngine(engine);
}

void Engine::load(const std::string& scene) {
    std::string error;
    ASSERT_TRUE(engine.loadSceneNow(scene, &error)) << error;
}

void Engine::frames(int count, float dt) {
    for (int i = 0; i < count; i++) engine.frame(dt);
}

}  // namespace scratch
