#include "game/puzzles/tree_animation.h"

#include <string>

#include "game/room/view_strip.h"
#include "game/state/flag_manager.h"
#include "platform/kinds.h"
#include "platform/numbered.h"
#include "platform/room.h"

namespace {

constexpr int kStepCount = 9;
// Delay of step "m1".."m9" after the request is seen: the objects at 2, 4 .. 14 s, the view
// at 16 s, the objects back at 17 s.
constexpr std::array<float, kStepCount> kStepDelays{2, 4, 6, 8, 10, 12, 14, 16, 17};

const TreeMember kTree1{"TreeAmime1"};
const TreeMember kTree2{"TreeAmime2"};

const platform::RoomTree* roomTree(const TreeMember& member) {
    const platform::Room* room = platform::currentRoom();
    return room ? room->tree(member.kind) : nullptr;
}

std::string stepName(int step) {
    return platform::numberedName("m", step);
}

}  // namespace

const platform::NumberedRefs<TreeAnimation, TreeAnimation::kObjectCount> TreeAnimation::kObjects{
    &TreeAnimation::mo1, &TreeAnimation::mo2, &TreeAnimation::mo3, &TreeAnimation::mo4,
    &TreeAnimation::mo5, &TreeAnimation::mo6, &TreeAnimation::mo7};

TreeAmime1::TreeAmime1() : TreeAnimation(kTree1) {}
TreeAmime2::TreeAmime2() : TreeAnimation(kTree2) {}

// The request is polled: nothing tells this component that an item use has set it.
void TreeAnimation::update() {
    const platform::RoomTree* tree = roomTree(member_);
    if (tree && gameFlag(tree->requestFlag)) startRun(*tree);
}

int TreeAnimation::finalView() {
    const platform::Room* room = platform::currentRoom();
    return room ? room->treeFinalView : 0;
}

// A run already pending is left alone; a second request adds a second full run.
void TreeAnimation::startRun(const platform::RoomTree& tree) {
    for (int step = 1; step <= kStepCount; step++) invoke(stepName(step), kStepDelays[step - 1]);
    setGameFlag(tree.playedFlag, true);
    setGameFlag(tree.requestFlag, false);
}

void TreeAnimation::hideObject(int number) {
    platform::setShown(this->*kObjects.at(number - 1), false);
}

void TreeAnimation::showFinalView() {
    views::showRoomView(PanelRooms, finalView());
}

void TreeAnimation::showAllObjects() {
    for (auto member : kObjects) platform::setShown(this->*member, true);
}

namespace {

template <class Tree>
void registerTree(const TreeMember& m) {
    platform::Kind<Tree> kind(m.kind);
    kind.field("PanelRooms", static_cast<platform::ObjectRef Tree::*>(&Tree::PanelRooms));
    platform::addNumberedFields(kind, "mo", TreeAnimation::kObjects);
    for (int k = 1; k <= TreeAnimation::kObjectCount; k++)
        kind.handler(stepName(k), [k](Tree& tree) { tree.hideObject(k); });
    kind.handler(stepName(8), &Tree::showFinalView);
    kind.handler(stepName(9), &Tree::showAllObjects);
    platform::registerKind(std::move(kind));
}

}  // namespace

void registerTreeKinds() {
    registerTree<TreeAmime1>(kTree1);
    registerTree<TreeAmime2>(kTree2);
}
