// Registers the component kinds of this folder.
#include "game/puzzles/combination_box.h"
#include "game/puzzles/ponpu.h"
#include "game/puzzles/tree_animation.h"

void registerPuzzleKinds() {
    registerBoxKinds();
    registerPumpKinds();
    registerTreeKinds();
}
