/*
 * Opens the save database with its error lines sent to stderr, and lays the run's options over the
 * device state.
 */
#include "app/startup.h"

#include <filesystem>
#include <iostream>

std::unique_ptr<engine::SqliteStore> openStore(const std::string& dataDir) {
    return std::make_unique<engine::SqliteStore>(
        std::filesystem::path(dataDir) / "save.db",
        [](const std::string& line) { std::cerr << "error: " << line << std::endl; });
}

// An option with no matching value leaves the field as it was, so this must run after the device
// is read. Offline can only switch the network off, never on.
void applyDeviceOptions(const Options& o, engine::DeviceState& device) {
    if (o.offline) device.network = false;
    if (o.language == "ja") device.language = platform::Language::Japanese;
    if (o.language == "ko") device.language = platform::Language::Korean;
    if (o.language == "en") device.language = platform::Language::Other;
    if (o.platform == "android") device.platform = platform::RunningPlatform::Android;
    if (o.platform == "desktop") device.platform = platform::RunningPlatform::Other;
}
