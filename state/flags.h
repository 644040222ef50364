#pragma once

#include <array>

// Indices into FlagManager::flags. The numbers are the save keys and never change.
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

// Variant flags of each item, in variant order; 0 where the item has no such variant.
// Item 3's do not ascend: its variant 2 is 107 and its variant 3 is 84.
inline constexpr std::array<std::array<int, 3>, kItemCount + 1> kVariants{{
    {0, 0, 0},
    {78, 79, 80},
    {81, 82, 106},
    {83, 107, 84},
    {85, 86, 0},
    {87, 88, 0},
    {89, 90, 0},
    {91, 104, 0},
    {92, 0, 0},
    {93, 105, 0},
    {94, 95, 0},
}};
constexpr int variant(int item, int v) {
    return kVariants[item][v - 1];
}

// Spots changed by an item use.
inline constexpr int kItem7UsedAtView9 = 108;
inline constexpr int kItem1UsedAtSpot2 = 109;
inline constexpr int kItem6UsedAtView46 = 110;
inline constexpr int kItem10UsedAtView55 = 111;
inline constexpr int kItem1UsedAtSpot3 = 112;
inline constexpr int kItem6UsedAtView16 = 113;
inline constexpr int kItem5UsedAtView77 = 114;
inline constexpr int kItem1UsedAtSpot4 = 115;
inline constexpr int kItem5UsedAtView107 = 118;
inline constexpr int kItem4UsedAtItsSpot = 119;

// Tree animations: played, and asked to play.
inline constexpr int kTree1Played = 116;
inline constexpr int kTree2Played = 117;
inline constexpr int kTree1Request = 120;
inline constexpr int kTree2Request = 121;

inline constexpr int kPumpOnBall2 = 122;
// Set as the room is left for an ending: the hint window's memory that it was reached, read
// by nothing else.
inline constexpr int kLeftForEnding1 = 123;
inline constexpr int kLeftForEnding2 = 124;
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
