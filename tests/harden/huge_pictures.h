#pragma once

#include <string>
#include <vector>

namespace harden {

// A picture file of a few dozen bytes whose header claims a size no screen needs.
struct HugePicture {
    std::string name;  // file name below pictures/, its extension the format's
    std::string bytes;
    long long width, height;
};
// One for each format the game reads, each claiming more than 4096 on a side.
const std::vector<HugePicture>& hugePictures();
// A header of the format claiming exactly `width` x `height`, nothing after it.
std::string pngHeader(unsigned width, unsigned height);

}  // namespace harden
