// The engine's lifecycle hooks are out of the game's reach and still do their job for it.
#include "engine/hooks.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using platform::Component;
using platform::Object;

// A requires-expression only asks whether the call would compile here, so a hook that game code
// cannot reach makes the concept false instead of breaking the build.
template <class T>
concept GameCanPurge = requires(T& o) {
    o.purge();
};
template <class T>
concept GameCanMarkDestroyed = requires(T& o) {
    o.markDestroyed();
};
template <class T>
concept GameCanMarkStarted = requires(T& c) {
    c.markStarted();
};
template <class T>
concept GameCanAttach = requires(T& c, Object* o) {
    c.attach(o, nullptr);
};

// Checked while compiling: opening one of these hooks to game code stops the build at its line.
static_assert(!GameCanPurge<Object>);
static_assert(!GameCanMarkDestroyed<Object>);
static_assert(!GameCanMarkDestroyed<Component>);
static_assert(!GameCanMarkStarted<Component>);
static_assert(!GameCanAttach<Component>);

TEST(EngineHooks, AttachStartDestroyAndPurgeThroughTheEngine) {
    auto root = std::make_shared<Object>("root");
    Object* child = root->addChild(std::make_shared<Object>("child"));
    auto component = std::make_shared<Component>();
    child->addComponent(component);

    engine::Hooks::attach(*component, child, nullptr);
    EXPECT_EQ(&component->object(), child);
    engine::Hooks::markStarted(*component);
    EXPECT_TRUE(component->started());

    engine::Hooks::markDestroyed(*child);
    EXPECT_TRUE(child->destroyed());
    EXPECT_TRUE(component->destroyed());
    // Marking only sets flags, on the child and on its component; the child stays in the tree, so
    // the count is still 1 until purge takes it out.
    EXPECT_EQ(root->children().size(), 1u);
    engine::Hooks::purge(*root);
    EXPECT_TRUE(root->children().empty());
}

}  // namespace
