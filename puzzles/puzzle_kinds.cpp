// Registers the component kinds of this folder.
#include "puzzles/combination_box.h"
#include "puzzles/ponpu.h"
#include "puzzles/tree_animation.h"

void registerPuzzleKinds() {
    registerBoxKinds();
    registerPumpKinds();
    registerTreeKinds();
}
