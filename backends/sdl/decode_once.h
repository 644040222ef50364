#pragma once

#include <map>
#include <set>
#include <string>

namespace sdl {

// Files decoded at most once by name: what decoded is kept, and a file that failed is not
// tried again (its error was reported the first time).
template <class Handle>
struct DecodeOnce {
    std::map<std::string, Handle> made;
    std::set<std::string> failed;

    template <class Decode>
    Handle get(const std::string& name, Decode decode) {
        if (auto it = made.find(name); it != made.end()) return it->second;
        if (failed.count(name)) return nullptr;
        Handle handle = decode(name);
        if (handle)
            made[name] = handle;
        else
            failed.insert(name);
        return handle;
    }
};

}  // namespace sdl
