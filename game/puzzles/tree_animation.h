#pragma once

#include "platform/component.h"
#include "platform/numbered.h"
#include "platform/object.h"
#include "platform/room.h"
#include "platform/solvable.h"

// What sets one tree animation apart from the other: its kind, and from the room's data the
// flag an item use sets to ask for a run and the flag set when a run starts (star-button
// rules test it).
struct TreeMember {
    const char* kind;  // the component's class name, as scenes name it
};

// A timed animation, one run per request: seven objects vanish at two-second steps, the room
// strip jumps to the room's final tree view at 16 s and the objects come back at 17 s. The steps
// are delayed calls of this component's own handlers "m1".."m9", so they end with the scene.
class TreeAnimation : public platform::Component, public platform::Solvable {
  public:
    static constexpr int kObjectCount = 7;
    // The view the room's trees end on; 0 without a room or trees in it.
    static int finalView();

    platform::ObjectRef PanelRooms;
    platform::ObjectRef mo1, mo2, mo3, mo4, mo5, mo6, mo7;

    void update() override;

    // The steps, reached by name through the delayed calls.
    void hideObject(int number);  // m1..m7: object 1..7
    void showFinalView();         // m8
    void showAllObjects();        // m9

    static const platform::NumberedRefs<TreeAnimation, kObjectCount> kObjects;

    // An item use sets it going; the player only waits for it, so it has nothing to tap.
    std::string solvingMove() const override { return "wait for " + kindName(); }
    std::vector<Control> solvingControls() const override { return {}; }
    Step driveOneStep() override { return {}; }
    bool isSolved() const override { return true; }
    std::string unsolved() const override { return ""; }
    std::vector<int> viewsShown() const override { return {finalView()}; }

  protected:
    explicit TreeAnimation(const TreeMember& member) : member_(member) {}

  private:
    void startRun(const platform::RoomTree& tree);

    const TreeMember& member_;
};

class TreeAmime1 : public TreeAnimation {
  public:
    TreeAmime1();
};

class TreeAmime2 : public TreeAnimation {
  public:
    TreeAmime2();
};

void registerTreeKinds();
