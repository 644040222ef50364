// Bytes as a save store file: opening it never throws; a file that is not used as it is
// is kept aside byte for byte; what the game writes afterwards reads back.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>

#include "engine/sqlite_store.h"
#include "fuzz/fuzz_support.h"

namespace {
std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const auto dir =
        std::filesystem::temp_directory_path() / ("escape-fuzz-store-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    auto file = dir / "save.db";
    fuzz::writeFile(file, data, size);
    std::string input(reinterpret_cast<const char*>(data), size);
    {
        engine::SqliteStore store(file, [](const std::string&) {});
        if (!store.setAside().empty() && bytesOf(store.setAside()) != input) __builtin_trap();
        for (int i = 0; i < 4; i++) (void)store.getInt("flag00" + std::to_string(i));
        store.setInt("flag001", 1);
        store.setInt("gd000", 7);
        bool saved = store.saveNow();
        if (store.getInt("flag001") != 1 || store.getInt("gd000") != 7) __builtin_trap();
        if (saved) {
            engine::SqliteStore again(file, [](const std::string&) {});
            if (again.getInt("gd000") != 7) __builtin_trap();
        }
    }
    std::filesystem::remove_all(dir);
    return 0;
}
