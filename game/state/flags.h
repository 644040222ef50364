#pragma once

// Indices into FlagManager::flags. The numbers are the save keys and never change. What the
// room's own flags mean is the room's data (rooms/NAME/room.json); these are the game's.
namespace flag {

inline constexpr int kNoNetwork = 0;

// Item n (1..10): taken n, selected 10 + n, used up 20 + n.
constexpr int taken(int item) {
    return item;
}
constexpr int selected(int item) {
    return 10 + item;
}
constexpr int usedUp(int item) {
    return 20 + item;
}
inline constexpr int kItemCount = 10;

// Item n is in the bar while taken and not used up, and in hand while also selected. A used-up
// item may leave its selected flag behind (a key left in its lock): that hand holds nothing.
inline bool held(const std::vector<bool>& flags, int item) {
    return flags[taken(item)] && !flags[usedUp(item)];
}
inline bool inHand(const std::vector<bool>& flags, int item) {
    return held(flags, item) && flags[selected(item)];
}

inline constexpr int kStoryClosed = 147;
inline constexpr int kHowToClosed = 148;
inline constexpr int kMusicOff = 149;
inline constexpr int kVideoAdShown = 150;

}  // namespace flag

// Indices into GdManager::flags.
namespace consent {
inline constexpr int kCountryConfirmed = 0;
inline constexpr int kAgreedNonPersonalised = 1;
}  // namespace consent
