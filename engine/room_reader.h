#pragma once

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "platform/room.h"

namespace engine {

// Turns the parsed text of one room file into the room, refusing with the file, the row and
// the field whatever does not fit: unknown keys, kinds and effects, flags outside the store or
// the room's list, views and close-ups off the strip, a handler named twice.
class RoomReader {
  public:
    explicit RoomReader(std::string file) : file_(std::move(file)) {}

    platform::Room read(const nlohmann::json& j);

    [[noreturn]] void refuse(const std::string& where, const std::string& why) const;

  private:
    using json = nlohmann::json;

    void keys(const json& j, const std::string& where, const std::set<std::string>& known,
              const std::set<std::string>& required) const;
    int whole(const json& j, const std::string& key, const std::string& where, int lo,
              int hi) const;
    std::string text(const json& j, const std::string& key, const std::string& where) const;
    const json& list(const json& j, const std::string& key, const std::string& where) const;

    int flag(const json& f, const std::string& where) const;
    int view(int number, const std::string& where) const;

    void strip(const json& j);
    void flags(const json& j);
    void rules(const json& j, const std::string& key, std::vector<platform::RoomRule>& out);
    platform::RoomRow row(const json& j, const std::string& where) const;
    platform::RoomFlagTest test(const json& j, const std::string& where) const;
    platform::RoomEffect effect(const json& j, const std::string& where) const;
    void handlerName(const std::string& handler, const std::string& where);
    void endings(const json& j);
    void boxes(const json& j);
    void pump(const json& j);
    void trees(const json& j);
    void hides(const json& j);
    void knownKind(const std::string& kind, const std::string& where) const;

    std::string file_;
    platform::Room room_;
    std::set<int> listed_;
    std::set<std::string> handlers_;
};

}  // namespace engine
