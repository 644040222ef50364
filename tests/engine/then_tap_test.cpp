// A button may call a second handler after its first: both run in order on one tap, also when
// the first one destroys the button.
#include <gtest/gtest.h>

#include "platform/kinds.h"
#include "platform/object.h"
#include "tests/engine/scratch.h"

namespace {

// One list serves the components that the engine creates and the tests that check them. It lives
// as long as the process, so SetUp has to empty it for each test.
std::vector<std::string>& calls() {
    static std::vector<std::string> list;
    return list;
}

// This component sits on the object "Order", not on the button, so destroying the button leaves
// the target of the second handler alive.
struct TapOrder : platform::Component {
    void first() { calls().push_back("first"); }
    void second() { calls().push_back("second"); }
    void destroyButton() {
        calls().push_back("destroyButton");
        if (auto* button = platform::findObject("Button")) button->destroy();
    }
};

// `button` is pasted into the Button component as raw JSON members, such as "onTap":
// "TapOrder.first", and must not end with a comma.
std::string scene(const std::string& button) {
    return R"({"objects": [
        {"name": "Order", "components": [{"kind": "TapOrder"}]},
        {"name": "Button", "size": [200, 200], "components": [
            {"kind": "Image"}, {"kind": "Button", )" +
           button + "}]}]}";
}

class ThenTap : public ::testing::Test {
  protected:
    // The kind must be known before a scene that names it is loaded, so it is registered ahead of
    // tapButtonOf.
    void SetUp() override {
        platform::registerKind(platform::Kind<TapOrder>("TapOrder")
                                   .handler("first", &TapOrder::first)
                                   .handler("second", &TapOrder::second)
                                   .handler("destroyButton", &TapOrder::destroyButton));
        calls().clear();
    }
    void tapButtonOf(const std::string& button) {
        content = std::make_unique<scratch::Content>(scratch::Scenes{{"tap", scene(button)}});
        game = std::make_unique<scratch::Engine>(content->dir());
        game->load("tap");
        // The tap goes to the origin, which the button covers: it is 200 by 200 and the scene
        // gives it no position.
        game->engine.tapControl({0, 0});
        game->frames(1);
    }
    std::unique_ptr<scratch::Content> content;
    // Declared after `content`, so the engine is destroyed before the folder it was made from.
    std::unique_ptr<scratch::Engine> game;
};

TEST_F(ThenTap, OneTapCallsBothHandlersInOrder) {
    tapButtonOf(R"("onTap": "TapOrder.first", "thenTap": "TapOrder.second")");
    EXPECT_EQ(calls(), (std::vector<std::string>{"first", "second"}));
}

TEST_F(ThenTap, WithoutThenTapOnlyTheFirstRuns) {
    tapButtonOf(R"("onTap": "TapOrder.first")");
    EXPECT_EQ(calls(), (std::vector<std::string>{"first"}));
}

TEST_F(ThenTap, TheSecondRunsWhenTheFirstDestroysTheButton) {
    tapButtonOf(R"("onTap": "TapOrder.destroyButton", "thenTap": "TapOrder.second")");
    EXPECT_EQ(calls(), (std::vector<std::string>{"destroyButton", "second"}));
    EXPECT_EQ(platform::findObject("Button"), nullptr);
}

}  // namespace
