#pragma once

#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

namespace harden {

// What a mutant must do when it is loaded: some damage may or may not leave a usable scene,
// some must be refused, one must load.
enum class Expect { Either, Refused, Loads };

struct Mutant {
    std::string what;  // the damage done, for the failure message
    std::string text;  // the scene file as written
    Expect expect;
    std::string saying = {};  // a part of the refusal's message, when it must be refused
};

// Damages one scene file in many ways, each time starting again from the sound file. Seeded,
// so a failure names a mutant that the next run makes again.
class SceneMutator {
  public:
    SceneMutator(const nlohmann::json& scene, unsigned seed);
    Mutant next();
    // How many values of the scene the mutants may change.
    size_t places() const { return leaves_.size(); }

  private:
    using Pointer = nlohmann::json::json_pointer;
    void collect(const nlohmann::json& node, const Pointer& at);
    const Pointer& pick(const std::vector<Pointer>& from);
    std::string pickOne(const std::vector<std::string>& from);
    bool mutate(int kind, Mutant& m);

    bool deleteKey(Mutant& m);
    bool changeType(Mutant& m);
    bool truncate(Mutant& m);
    bool extremeNumber(Mutant& m);
    bool emptyString(Mutant& m);
    bool dotDotObjectPath(Mutant& m);
    bool dotDotPicture(Mutant& m);
    bool deepNesting(Mutant& m);
    bool duplicateName(Mutant& m);
    bool noSuchHandler(Mutant& m);
    bool intHandlerAsTap(Mutant& m);
    bool emptyObjects(Mutant& m);
    bool unknownKind(Mutant& m);
    bool unknownKey(Mutant& m);
    bool swapValues(Mutant& m);

    bool changed(nlohmann::json doc, const std::string& what, Expect expect, Mutant& m,
                 const std::string& saying = "");

    nlohmann::json scene_;
    std::string text_;
    std::mt19937 random_;
    std::vector<Pointer> members_, leaves_, numbers_, strings_, objectLists_, records_;
    std::vector<Pointer> objectPaths_, pictures_, bindings_, taps_, kinds_;
    std::vector<std::string> intHandlers_;  // "Kind.Handler" of kinds in this scene
};

}  // namespace harden
