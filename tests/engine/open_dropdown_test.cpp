// The open drop-down that the window draws over everything and that takes the next tap: the
// drop-downs are gathered once and read every frame, so a gathering that went stale (one
// added, hidden, destroyed or kept since) would draw a list that is not there or miss one.
#include <gtest/gtest.h>

#include "engine/dropdown_popup.h"
#include "engine/hooks.h"
#include "platform/kinds.h"
#include "platform/widgets.h"
#include "tests/engine/scratch.h"

namespace {

using platform::Dropdown;
using platform::Object;

const char* kTwoLists = R"({"objects": [
    {"name": "Panel", "children": [
      {"name": "First", "size": [400, 100], "components": [{"kind": "Dropdown"}]}]},
    {"name": "Second", "size": [400, 100], "components": [{"kind": "Dropdown"}]}]})";

struct Game {
    Game() : content(scratch::Scenes{{"s", kTwoLists}}), game(content.dir()) {
        game.load("s");
        game.frames(1);
    }
    Object& at(const char* path) { return *game.engine.findObject(path); }
    Dropdown& list(const char* path) { return *at(path).get<Dropdown>(); }
    Object* open() { return engine::openDropdown(game.engine); }
    scratch::Content content;
    scratch::Engine game;
};

TEST(OpenDropdown, FollowsTheTreesAsTheyChangeAfterTheFirstLook) {
    struct Case {
        const char* name;
        void (*change)(Game&);
        const char* expected;  // the path of the open list found, or "" for none
    };
    const Case cases[] = {
        {"none open", [](Game&) {}, ""},
        {"one open", [](Game& g) { g.list("Panel/First").open = true; }, "Panel/First"},
        {"the later of two in drawing order",
         [](Game& g) { g.list("Panel/First").open = g.list("Second").open = true; }, "Second"},
        {"under a hidden parent",
         [](Game& g) {
             g.list("Panel/First").open = true;
             g.at("Panel").setShown(false);
         },
         ""},
        {"its object destroyed",
         [](Game& g) {
             g.list("Second").open = true;
             g.at("Second").destroy();
         },
         ""},
        {"a kept one is drawn after the scene's",
         [](Game& g) {
             g.list("Panel/First").open = g.list("Second").open = true;
             g.at("Panel").keepAcrossLoads();
         },
         "Panel/First"},
        {"one added to an object after the first look",
         [](Game& g) {
             Object* late = g.at("Panel").addChild(std::make_shared<Object>("Late"));
             const platform::KindInfo* info = platform::Registry::instance().find("Dropdown");
             auto list = info->make();
             engine::Hooks::attach(*list, late, info);
             late->addComponent(list);
             late->get<Dropdown>()->open = true;
         },
         "Panel/Late"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game g;
        ASSERT_EQ(g.open(), nullptr) << "the first look, before the change";
        c.change(g);
        Object* found = g.open();
        EXPECT_EQ(found ? found->path() : "", c.expected);
    }
}

}  // namespace
