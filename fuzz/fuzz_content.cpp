// Bytes as settings.json and as countries.json: each is refused with its name or read.
#include <cstddef>
#include <cstdint>

#include "engine/content.h"
#include "engine/country_list.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietErrors();
    fuzz::contentCopy("settings.json");
    return 0;
}

namespace {
// The countries are read with the game's own settings in place.
const std::filesystem::path& countriesFolder() {
    static const std::filesystem::path dir = [] {
        auto d = fuzz::contentCopy("settings.json") / "with-settings";
        std::filesystem::create_directories(d);
        for (const char* entry : {"pictures", "scenes", "settings.json"})
            std::filesystem::create_symlink(std::filesystem::path(GAME_CONTENT_DIR) / entry,
                                            d / entry);
        return d;
    }();
    return dir;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& dir = fuzz::contentCopy("settings.json");
    fuzz::writeFile(dir / "settings.json", data, size);
    try {
        engine::Content content(dir);
        for (const auto& [key, value] : content.settings()) (void)content.setting(key);
    } catch (const std::runtime_error&) {
        // refused, by name
    }
    const auto& countries = countriesFolder();
    fuzz::writeFile(countries / "countries.json", data, size);
    engine::Content content(countries);
    std::vector<platform::Country> list;
    std::string problem = engine::readCountryList(content, list);
    if (!problem.empty() && !list.empty()) __builtin_trap();  // a refused list is empty
    return 0;
}
