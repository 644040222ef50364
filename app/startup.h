#pragma once

#include <memory>
#include <string>

#include "app/options.h"
#include "engine/engine.h"

// What every way of running `escape` does alike: the save store and the device options.
std::unique_ptr<engine::SqliteStore> openStore(const std::string& dataDir);
void applyDeviceOptions(const Options& options, engine::DeviceState& device);
