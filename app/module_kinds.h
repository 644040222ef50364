#pragma once

// Each game folder registers its component kinds in one function of its own.
void registerStateKinds();      // state/
void registerRoomKinds();       // room/
void registerCloseUpKinds();    // inventory/ (the close-up viewer)
void registerInventoryKinds();  // inventory/ (slots, icons, pictures)
void registerSoundKinds();      // ui/ (sound effects)
void registerUiKinds();         // ui/ (music, windows, labels)
void registerPuzzleKinds();     // puzzles/
void registerScreenKinds();     // screens/
void registerAdsKinds();        // ads/
