#pragma once
// Proves that code and art agree: the code lists what it names in each clip
// class (instances, labels, frames), and the check returns one message per
// thing the loaded art lacks. A test per module runs it over the module's
// file, so a renamed instance fails a test instead of a child's game.

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/art/art_model.hpp"

namespace platform {

// What the code names in one clip class.
struct ClassExpectation {
    // Every member has an initializer, so a designated list may name only
    // what it needs: {.className = "Coin", .usedBy = "the coin", .labels = {"spin"}}.
    std::string className{};
    std::string usedBy{};                   // for messages: "the level's hint code"
    std::vector<std::string> instances{};   // instance names, or paths "a/b" down through child clips
    std::vector<std::string> textFields{};  // instances (or paths) that must be text fields
    std::vector<std::string> labels{};
    std::vector<int> frames{};              // frame numbers the code goes to or scripts
};

struct ArtExpectation {
    std::vector<ClassExpectation> classes;
};

// A class as the loaded art has it, and the module whose file defined it.
struct ArtClassRef {
    const ArtClass* art = nullptr;  // null: no file defines the class
    std::string module;
};
using ArtClassLookup = std::function<ArtClassRef(const std::string& className)>;

// One message per missing thing, in the order of the expectation, e.g.
// `art: Level1.json: class Step1_Marshlet has no instance "hand" (the level's
// hint code reaches for it; add it to "children")`. Empty when all is there.
std::vector<std::string> checkArt(const ArtClassLookup& lookup, const ArtExpectation& expected);
// Over loaded files; as in the game, the first definition of a class wins.
std::vector<std::string> checkArt(std::span<const ArtFile> files, const ArtExpectation& expected);
std::vector<std::string> checkArt(const ArtFile& file, const ArtExpectation& expected);

}  // namespace platform
