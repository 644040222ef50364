#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/content_files.h"

namespace engine {

// The largest picture side content may use: a decoded 4096 x 4096 picture already takes
// 64 MB, and phones give no texture larger than this for certain.
constexpr int kMaxPictureSide = 4096;

struct PictureHeader {
    std::string format;  // "PNG", "JPG", "BMP", "GIF" or "WEBP", as SDL_image names them
    long long width = 0;
    long long height = 0;
};

// The format and size a picture file states, read from its first bytes without decoding.
// nullopt when the file is none of the formats above or ends inside its header.
std::optional<PictureHeader> readPictureHeader(const std::filesystem::path& file);
std::optional<PictureHeader> readPictureHeader(const ContentFiles& files,
                                               const std::filesystem::path& file);

// "" when a picture of that size may be drawn: at least 1 and at most `maxSide` on each
// side. Otherwise what its header says, for a message that names the file.
std::string sizeProblem(const PictureHeader& header, long long maxSide = kMaxPictureSide);

// "" when the file may be decoded: a known format, at most `maxSide` on each side. Otherwise
// why not, for a message that names the file.
std::string pictureProblem(const std::filesystem::path& file, long long maxSide = kMaxPictureSide);
std::string pictureProblem(const ContentFiles& files, const std::filesystem::path& file,
                           long long maxSide = kMaxPictureSide);

}  // namespace engine
