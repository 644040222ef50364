// Registers the component kinds of this folder.
void registerPuzzleKinds() {}
