#pragma once

#include <optional>
#include <string>

// The command line of `escape`. Options are a public interface: add, never rename.
struct Options {
    bool headless = false;
    std::string script;
    std::string dataDir;
    std::string contentDir;
    std::string screenshot;
    std::string platform;  // "android" makes the desktop build behave as on Android
    std::string language;  // ja, ko, en
    bool offline = false;
    // The simulated ad services in a window (a build without an ad network shows no ads;
    // headless runs always simulate them, as scripts and tests expect).
    bool simulatedAds = false;
    bool check = false;           // prove the room winnable instead of playing
    std::string scene = "room1";  // the room --check plays
    long maxStates = 3000000;     // --check stops there and fails
    long threads = 0;             // --check plays on that many threads; 0: one per core
};

// Returns the options, or nullopt after printing why to stderr.
std::optional<Options> parseOptions(int argc, char** argv);
std::string defaultContentDir();
std::string defaultDataDir();
