/*
 * Compares art files parsed from JSON text with what game code says it needs from them, and pins
 * the resulting messages word for word. Art text goes through parseArt by way of a small helper,
 * the files are then handed to checkArt together with an ArtExpectation, and checkArt answers with
 * a list of strings that is empty when nothing is lacking. The order of the files matters, because
 * a class can be defined in more than one of them.
 */
#include "platform/art/art_check.hpp"

#include <gtest/gtest.h>

#include "platform/art/art_loader.hpp"

namespace platform {
namespace {

// The callback vouches for classes the text uses but does not define. A text that fails to parse
// marks the test as failed and yields an empty ArtFile, so the caller goes on without touching an
// empty optional.
ArtFile load(const char* text, const char* fileName, const ArtKnownClass& known = {}) {
    ArtLoadResult r = parseArt(text, fileName, known);
    EXPECT_TRUE(r.ok()) << (r.errors.empty() ? "" : r.errors[0]);
    return r.file.value_or(ArtFile{});
}

// The two "pose" children may share a name because their spans, frame 1 and frame 2, do not meet.
// Button is used but not defined here, so parsing this text needs a callback that knows it.
const char* kLevel1 = R"({"classes": {
    "Step1_Marshlet": {"frames": 2, "labels": {"blank": 1, "normal": 2}, "children": [
        {"name": "pose", "class": "Pomsy", "frames": 1},
        {"name": "pose", "class": "PomsyHappy", "frames": 2},
        {"name": "txtDiamonds", "text": "0"},
        {"name": "bn", "class": "Button"}]},
    "Pomsy": {"children": [{"name": "face", "class": "Face"}]},
    "PomsyHappy": {"children": [{"name": "smile", "text": ""}]},
    "Face": {}}})";

TEST(ArtCheck, SaysWhatTheArtLacksAndWhereToAddIt) {
    ArtFile common = load(R"({"classes": {"Button": {"frames": 3}}})", "Common.json");
    ArtFile level = load(kLevel1, "Level1.json", [](const std::string& n) { return n == "Button"; });
    const std::vector<ArtFile> files{level, common};

    ArtExpectation need{{
        {.className = "Step1_Marshlet",
         .usedBy = "the level's hint code",
         // "pose" is two clips on different frames; a path through either counts.
         .instances = {"hand", "pose/face", "pose/smile", "pose/nose", "txtDiamonds/x", "bn/icon"},
         .textFields = {"txtDiamonds", "pose/smile", "bn"},
         .labels = {"normal", "canAct"},
         .frames = {2, 3, 0}},
        {.className = "Button", .usedBy = "the menu", .labels = {"down"}, .frames = {3}},
        {.className = "Ghost"},
    }};
    // Messages follow the order of the needs, and within a class go instances, text fields,
    // labels, frames. Of six instance paths four fail: "pose/face" is found through Pomsy and
    // "pose/smile" through PomsyHappy, while "pose/nose" is in neither and is reported against
    // Pomsy, the first of the two. Ghost has no usedBy, so its message says "the code".
    const std::vector<std::string> expected = {
        R"(art: Level1.json: class Step1_Marshlet has no instance "hand" (the level's hint code reaches for it; add it to "children"))",
        R"(art: Level1.json: class Pomsy has no instance "nose" (the level's hint code reaches for "pose/nose" from class Step1_Marshlet; add it to "children"))",
        R"(art: Level1.json: class Step1_Marshlet: instance "txtDiamonds" is a text field, so it holds no "x" (the level's hint code reaches for "txtDiamonds/x"; make it a clip or fix the path))",
        R"(art: Common.json: class Button has no instance "icon" (the level's hint code reaches for "bn/icon" from class Step1_Marshlet; add it to "children"))",
        R"(art: Level1.json: class Step1_Marshlet: instance "bn" is a clip of class Button, not a text field (the level's hint code writes text into it; give it "text" in place of "class"))",
        R"(art: Level1.json: class Step1_Marshlet has no label "canAct" (the level's hint code names it; add it to "labels"))",
        R"(art: Level1.json: class Step1_Marshlet has 2 frames but the level's hint code names frame 3 (raise "frames" to at least 3))",
        R"(art: Level1.json: class Step1_Marshlet: the level's hint code names frame 0, but frames count from 1 (fix the frame number in the code))",
        R"(art: Common.json: class Button has no label "down" (the menu names it; add it to "labels"))",
        R"(art: class Ghost is not defined in any module file (the code names it; define it under "classes" in its module's file))",
    };
    EXPECT_EQ(checkArt(files, need), expected);
}

TEST(ArtCheck, TheFirstDefinitionOfAClassWins) {
    ArtFile first = load(R"({"classes": {"Coin": {"frames": 2}}})", "Level1.json");
    ArtFile later = load(R"({"classes": {"Coin": {"frames": 9, "labels": {"spin": 9}}}})", "Level2.json");
    ArtExpectation need{{{.className = "Coin", .usedBy = "the coin", .labels = {"spin"}}}};
    // With the later file in front its Coin counts, and that one has the label "spin". Swapped,
    // the Coin without labels counts and the same need gives one message.
    EXPECT_EQ(checkArt(std::vector<ArtFile>{later, first}, need), std::vector<std::string>{});
    ASSERT_EQ(checkArt(std::vector<ArtFile>{first, later}, need).size(), 1u);
    EXPECT_TRUE(checkArt(first, ArtExpectation{}).empty());
}

TEST(ArtCheck, PathsThroughClassesNoFileDefinesSaySo) {
    // Answering true for any name lets the child of class Elsewhere through the parser, although
    // no file handed to checkArt defines that class.
    ArtFile level = load(R"({"classes": {"A": {"children": [{"name": "b", "class": "Elsewhere"}]}}})", "Level1.json",
                         [](const std::string&) { return true; });
    // "b" itself exists in A and gives no message. Only "b/c" has to look inside Elsewhere, so one
    // message is expected, not two.
    ArtExpectation need{{{.className = "A", .usedBy = "the hint", .instances = {"b", "b/c"}}}};
    EXPECT_EQ(checkArt(level, need),
              std::vector<std::string>{
                  R"(art: class Elsewhere is not defined in any module file (instance "b" of class A is one, and the hint reaches for "b/c" through it; define it under "classes"))"});
}

}  // namespace
}  // namespace platform
