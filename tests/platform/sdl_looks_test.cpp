// How the renderer picks and draws a clip's look: the rules of the look
// table, key-framed motion, legible outlines, and drawings painted over the
// clip's box on a software renderer (hit areas invisible, names only for
// developers, buttons that do not act yet greyed).

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/draw_signature.hpp"
#include "platform/sdl/drawing_cache.hpp"
#include "platform/sdl/game_looks.hpp"
#include "platform/sdl/ink_contrast.hpp"
#include "platform/sdl/look_place.hpp"
#include "platform/sdl/look_table.hpp"
#include "platform/sdl/motion.hpp"
#include "platform/sdl/stage_renderer.hpp"

using namespace platform;

namespace {

// The table most of the tests below share, both those that ask for a look and those that paint, so
// a changed rule can move expected pixels as well as expected names. Order carries meaning: the
// "blank" rule stands before the pomsy and button rules, so a blank pomsy draws nothing, and the
// named btn* rules stand before the general one that would otherwise take their clips.
const char* kTable = R"({
  "motions": {"hop": [{"frame": 1}, {"frame": 5, "dy": -40}, {"frame": 9}]},
  "poses": [
    {"hint": ["*laugh*"], "show": ["face-laugh"], "hide": ["face-happy"], "motion": "hop"},
    {"hint": ["*mud*"], "show": ["mud"]}
  ],
  "bar": ["diamondMc"],
  "rules": [
    {"class": "hitarea*", "draw": "nothing"},
    {"class": "wish_*", "label": "", "draw": "nothing", "withChildren": true},
    {"class": "shade_*", "draw": "box", "hidesBarBelow": true},
    {"class": "night_*", "draw": "box", "colour": "#000080", "opacity": 0.5},
    {"class": "*", "label": "blank", "draw": "nothing"},
    {"class": "hint_picture_*", "parentLabel": "askBall", "drawing": "ball"},
    {"class": "hint_picture_*", "parentLabel": ["askFood*", "eat"], "drawing": "plate"},
    {"class": "tiny_*", "drawing": "ball", "least": 60},
    {"class": "picbutton_*", "drawing": "button", "tint": true, "stretch": true, "icon": "ball", "captionText": true},
    {"class": "idle_*", "drawing": "button", "tint": true, "stretch": true, "idle": "hop"},
    {"class": "body_*", "parentName": "mcDog", "drawing": "dog"},
    {"class": "Mc_pomsy_*", "label": "*cheer*", "drawing": "pomsy", "show": ["arms-up"], "motion": "hop"},
    {"class": "Mc_pomsy_*", "drawing": "pomsy"},
    {"class": "btn*", "name": "start1", "drawing": "feather"},
    {"class": "btn*", "name": "p2", "drawing": "button", "colour": "#AA00AA", "stretch": true},
    {"class": "btn*", "drawing": "button", "tint": true, "stretch": true, "word": "GO", "inactiveBeforeParentFrame": 5},
    {"class": "backdrop", "draw": "box"},
    {"figure": "cat", "who": ["*katy*"]}
  ]
})";

// A parse fault is noted with EXPECT rather than ASSERT because gtest's ASSERT macros return
// without a value and cannot be used in a function that returns a table.
LookTable table() {
    std::string error;
    LookTable t = LookTable::parse(kTable, &error);
    EXPECT_EQ(error, "");
    return t;
}

TEST(LookTable, TheFirstMatchingRuleGivesTheLook) {
    LookTable t = table();
    // One clip and its parent as the table sees them, with the outcome folded into a single string
    // so that a missing rule, an invisible clip, a plain box and a drawing can be compared alike.
    struct Case {
        const char* cls;
        const char* name;
        const char* label;
        const char* parentLabel;
        const char* drawing;  // "" for no rule, "-" for nothing drawn, "=" for the plain box
        const char* parentName = "";
    };
    // The three pomsy rows share class and name and differ by label. "blank" stops at the blank
    // rule, "handsUpcheer" matches *cheer*, and "sit" falls through to the pomsy rule without a
    // label. "rocker" matches neither hint_picture rule, so no look comes back, which is a
    // different result from a look that draws nothing.
    const Case cases[] = {
        {"hitarea_26", "tableHit", "", "", "-"},
        {"Mc_pomsy_table_step1", "pomsy1", "blank", "", "-"},
        {"Mc_pomsy_table_step1", "pomsy1", "handsUpcheer", "", "pomsy"},
        {"Mc_pomsy_table_step1", "pomsy1", "sit", "", "pomsy"},
        {"hint_picture_step1", "picture", "", "askBall", "ball"},
        {"hint_picture_step1", "picture", "", "askFood3", "plate"},
        {"hint_picture_step1", "picture", "", "eat", "plate"},
        {"hint_picture_step1", "picture", "", "rocker", ""},
        {"btnPlay", "start1", "", "", "feather"},
        {"btnPlay", "start2", "", "", "button"},
        {"backdrop", "", "", "", "="},
        {"Mc_duck", "duck1", "", "", ""},
        {"body_green", "body", "", "", "dog", "mcDog"},
        {"body_green", "body", "", "", "", "mcCat"},
    };
    for (const auto& c : cases) {
        // The fields go in as class, name, label, parent class, parent label, parent name. The
        // parent class is left empty here; the figure test below covers it.
        const Look* look = t.find({c.cls, c.name, c.label, "", c.parentLabel, c.parentName});
        // A null look has to be tested first, since it means no rule matched and there is no kind
        // to read.
        std::string got = !look                                   ? ""
                          : look->kind == Look::Kind::Nothing     ? "-"
                          : look->kind == Look::Kind::Placeholder ? "="
                                                                  : look->drawing;
        EXPECT_EQ(got, c.drawing) << c.cls << " " << c.name << " " << c.label << " under " << c.parentName << " at " << c.parentLabel;
    }
    // Both pomsy rules name the same drawing, so the rows above cannot tell them apart. The
    // arms-up group and the motion prove that the label rule was the one chosen.
    const Look* cheer = t.find({"Mc_pomsy_x", "p", "cheer", "", ""});
    ASSERT_NE(cheer, nullptr);
    EXPECT_EQ(cheer->show, std::vector<std::string>{"arms-up"});
    ASSERT_NE(cheer->motion, nullptr);
    // The names come sorted and without repeats, though "button" stands in four rules. "cat" is
    // there too, so a figure rule counts like a rule with a "drawing".
    EXPECT_EQ(t.drawingNames(), (std::vector<std::string>{"ball", "button", "cat", "dog", "feather", "plate", "pomsy"}));
}

TEST(LookTable, AFigureIsFoundByItsClassOrItsPoseHolderAndPosedByTheFirstMatchingHint) {
    LookTable t = table();
    struct Case {
        const char* cls;
        const char* name;
        const char* label;
        const char* parentClass;
        const char* parentLabel;
        const char* drawing;
        const char* shows;  // the groups switched on, joined by '+'
    };
    // Row two finds the cat through its parent's class because the clip is named "pose"; row three
    // is the same clip named "ball" and gets no look. "KATY_laughing_12" matches *katy* despite
    // its capitals, and its own class supplies the laugh hint. "katyLaughMud" fits both hints, and
    // laugh wins because it stands first in "poses", so the mud group stays off.
    const Case cases[] = {
        {"Mc_katy_table_step1", "katy3", "normal", "Step1", "", "cat", ""},
        {"standjumpchiraring_315", "pose", "", "Mc_katy_table_step1", "cheering", "cat", ""},
        {"standjumpchiraring_315", "ball", "", "Mc_katy_table_step1", "cheering", "", ""},
        {"KATY_laughing_12", "pose", "", "holder", "", "cat", "face-laugh"},
        {"katy_pose_step1", "pose", "", "Mc_katy_bike", "katyLaughMud", "cat", "face-laugh"},
        {"katy_pose_step1", "pose", "", "Mc_katy_bike", "ExpNormalMud", "cat", "mud"},
    };
    for (const auto& c : cases) {
        const Look* look = t.find({c.cls, c.name, c.label, c.parentClass, c.parentLabel});
        // Both strings stay empty when there is no look, so a row for an unmatched clip is
        // compared without touching a null pointer.
        std::string drawing = look ? look->drawing : "", shows;
        if (look)
            for (const auto& g : look->show) shows += (shows.empty() ? "" : "+") + g;
        EXPECT_EQ(drawing, c.drawing) << c.cls << " as " << c.name << " under " << c.parentClass;
        EXPECT_EQ(shows, c.shows) << c.cls << " under " << c.parentLabel;
    }
    // The groups to hide and the motion come from the same pose entry as the groups to show, so
    // choosing a pose has to carry over its three parts together.
    const Look* laugh = t.find({"KATY_laughing_12", "pose", "", "", ""});
    ASSERT_NE(laugh, nullptr);
    EXPECT_EQ(laugh->hide, std::vector<std::string>{"face-happy"});
    EXPECT_NE(laugh->motion, nullptr);
}

TEST(LookTable, AFaultyTableSaysWhichRuleAndStaysEmpty) {
    struct Case {
        const char* json;
        const char* says;
    };
    // Rules are counted from one: in the first row the sound rule is 1 and the one with the
    // unknown motion is 2. That row also shows that a table is taken whole or not at all, since
    // its good first rule does not survive the fault in the second.
    const Case cases[] = {
        {R"({"rules": [{"class": "a", "drawing": "x"}, {"class": "b", "drawing": "y", "motion": "spin"}]})",
         "rule 2: no motion \"spin\""},
        {R"({"rules": [{"class": "a", "draw": "sometimes"}]})", "rule 1: \"draw\" is"},
        {R"({"rules": [{"class": 7, "drawing": "x"}]})", "rule 1: \"class\" must be"},
        {R"({"rules": [{"class": "a"}]})", "rule 1:"},
        {R"({"rules": [{"class": "a", "drawing": "x", "colour": "pink"}]})", "rule 1: \"colour\" is"},
        {R"({"rules": [{"class": "a", "drawing": "x", "withChildren": true}]})", "rule 1: \"withChildren\" goes"},
        {R"({"rules": )", ""},
    };
    for (const auto& c : cases) {
        std::string error;
        LookTable t = LookTable::parse(c.json, &error);
        EXPECT_TRUE(t.empty()) << c.json;
        EXPECT_NE(error, "") << c.json;
        // Searching backwards from position 0 can match only at the start, so this is a
        // starts-with test. The rest of the message may be reworded freely, but the rule number
        // and the named key must come first.
        EXPECT_EQ(error.rfind(c.says, 0), 0u) << error;
    }
    std::string error;
    // The returned table is not needed here; what counts is that the message names the path that
    // could not be read.
    LookTable::load("/nonexistent/looks.json", &error);
    EXPECT_NE(error.find("/nonexistent/looks.json"), std::string::npos);
    // A file past the cap is never read whole.
    const auto huge = std::filesystem::temp_directory_path() / ("featherly-looks-" + std::to_string(::getpid()) + ".json");
    // The temporary stream closes at the end of the statement, so the file exists with its one
    // byte written before it is resized.
    std::ofstream(huge) << "{";
    // The suffix makes the shift 64 bits wide; 64 shifted by 30 does not fit a 32-bit int. The
    // result is 64 GiB, far beyond what a test could afford to have read into memory.
    std::filesystem::resize_file(huge, 64ull << 30);  // sparse
    // The message from the missing file is cleared so that the text checked below can come only
    // from this load.
    error.clear();
    EXPECT_TRUE(LookTable::load(huge.string(), &error).empty());
    // The limit in the expected text is built from the constant, so changing the cap needs no
    // change here.
    EXPECT_NE(error.find(huge.string() + " is larger than " + std::to_string(LookTable::kMaxFileBytes) + " bytes"),
              std::string::npos)
        << error;
    std::filesystem::remove(huge);
}

TEST(LookTable, GlobPatterns) {
    struct Case {
        const char* pattern;
        const char* text;
        bool match;
    };
    // A pattern must cover the whole text: "duck" does not match "duck1", and "Mc_*_step1" fails
    // on "step12" because a character is left over. A star may stand for nothing, while a question
    // mark takes exactly one character, so "a?c" fails on "ac".
    const Case cases[] = {
        {"*", "", true},          {"Mc_*_step1", "Mc_pomsy_table_step1", true}, {"Mc_*_step1", "Mc_pomsy_step12", false},
        {"a?c", "abc", true},     {"a?c", "ac", false},                          {"*Mud*", "ExpNormalMud", true},
        {"duck", "duck1", false}, {"*a*b", "xaxxab", true},                      {"", "x", false},
    };
    for (const auto& c : cases) EXPECT_EQ(globMatch(c.pattern, c.text), c.match) << c.pattern << " ~ " << c.text;
}

TEST(Motion, RunsStraightBetweenKeysAndStartsAgainAfterTheLast) {
    // A pose is written as dx, dy, sx, sy and a fifth value that stays 0 here. Empty braces give
    // the rest pose, with no shift and a scale of 1.
    Motion hop({{1, {}}, {5, {0, -40, 1, 1.2, 0}}, {9, {}}});
    struct Case {
        int frame;
        double dy;
        double sy;
    };
    // Frame 3 is halfway from key 1 to key 5, so dy is -20 and sy is 1.1. The cycle is 9 - 1 = 8
    // frames long, so frame 11 shows what frame 3 did and frame 13 what frame 5 did. The first and
    // last keys hold the same pose, so the restart does not jump.
    const Case cases[] = {{1, 0, 1}, {3, -20, 1.1}, {5, -40, 1.2}, {7, -20, 1.1}, {9, 0, 1}, {11, -20, 1.1}, {13, -40, 1.2}};
    for (const auto& c : cases) {
        MotionPose p = hop.at(c.frame);
        EXPECT_NEAR(p.dy, c.dy, 1e-9) << "frame " << c.frame;
        EXPECT_NEAR(p.sy, c.sy, 1e-9) << "frame " << c.frame;
        EXPECT_NEAR(p.sx, 1, 1e-9);
    }
    // A motion without keys must give a scale of 1, since a scale of zero would make the drawing
    // vanish.
    EXPECT_NEAR(Motion().at(4).sx, 1, 1e-9);
    // With a single key the cycle has no length, so frame 30 must hold that key's pose instead of
    // being wrapped into an empty span.
    EXPECT_NEAR(Motion(std::vector<MotionKey>{{1, {5, 0, 1, 1, 0}}}).at(30).dx, 5, 1e-9);
}

TEST(InkContrast, EveryWordColourGetsAnOutlineAtLeastFourAndAHalfToOne) {
    // Black on white is the largest ratio there is: (1 + 0.05) / (0 + 0.05) = 21. A colour against
    // itself gives the smallest, 1.
    EXPECT_NEAR(contrastRatio(0x000000, 0xFFFFFF), 21, 1e-6);
    EXPECT_NEAR(contrastRatio(0x43B047, 0x43B047), 1, 1e-9);
    // This grey just misses 4.5 against pure white, which makes it a hard case for the outline
    // choice; the list below has it beside 0x767676, one step darker.
    EXPECT_NEAR(contrastRatio(0x777777, 0xFFFFFF), 4.48, 0.01);
    for (std::uint32_t c : {0x000000u, 0xFFFFFFu, 0x777777u, 0x767676u, 0x808080u, 0x43B047u, 0xFFC83Du, 0x1E88E5u,
                            0xE53935u, 0x3B5998u, 0x00FF00u, 0x0000FFu, 0xFF0000u})
        EXPECT_GE(contrastRatio(c, outlineFor(c)), 4.5) << std::hex << c;
    EXPECT_EQ(outlineFor(0xFFFFFF), kDarkInk);
    EXPECT_EQ(outlineFor(0x1E1E1E), kLightInk);
}

TEST(DrawingLook, SwitchesGroupsTintsAndSizesTheSvg) {
    // Two groups begin in opposite states, one shown and one hidden, so a single call must both
    // take a display attribute away and add one. FILL and SHADE are the placeholders that a tint
    // replaces.
    std::string svg =
        R"(<svg viewBox="0 0 10 10"><g id="arms-down"><path fill="FILL"/></g><g id="arms-up" display="none"><path stroke="SHADE"/></g></svg>)";
    Look look;
    look.drawing = "pomsy";
    look.show = {"arms-up"};
    look.hide = {"arms-down"};
    look.tinted = true;
    // The tint 0x64C8FA is 100, 200, 250. The shade expected below is 0x468CAF, or 70, 140, 175,
    // which is seven tenths of each channel.
    std::string out = svgForLook(svg, look, 0x64C8FA, 120, 80);
    // "xMidYMax meet" keeps the drawing's proportions, centres it across the box and stands it on
    // the bottom edge. The output is compared as text, so the order of the attributes matters to
    // this test.
    EXPECT_NE(out.find(R"(<svg width="120" height="80" preserveAspectRatio="xMidYMax meet" viewBox)"), std::string::npos)
        << out;
    EXPECT_NE(out.find(R"(<g id="arms-up"><path stroke="#468CAF"/>)"), std::string::npos) << out;
    EXPECT_NE(out.find(R"(<g id="arms-down" display="none"><path fill="#64C8FA"/>)"), std::string::npos) << out;
    // Resetting the look also drops the groups and the tint, so what follows depends on the
    // stretch flag alone.
    look = {};
    look.stretch = true;
    // With stretch the drawing fills its box without regard to proportions. The colour handed in
    // is ignored because the look is not tinted.
    out = svgForLook(svg, look, 0, 5, 5);
    EXPECT_NE(out.find(R"(preserveAspectRatio="none")"), std::string::npos);
    EXPECT_NE(out.find("FILL"), std::string::npos) << "an untinted look keeps its own colours";
}

// A software renderer on an 800 by 480 surface, with a drawings folder of
// its own: a red disc on a transparent square and a tinted full square.
struct DrawnLooks : ::testing::Test {
    // The process id keeps test runs going on at the same time out of each other's folder. Tests
    // within one process reuse the path, which works because TearDown removes it after each test.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("featherly-looks-" + std::to_string(::getpid()));
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    LookTable looks;
    std::unique_ptr<StageRenderer> painter;

    // The drawings are on disk and the table is parsed before the painter is built from them. A
    // fatal failure here makes gtest skip the test body but still run TearDown.
    void SetUp() override {
        std::filesystem::create_directories(dir);
        // The disc leaves a margin of a tenth on each side: in a 200-point box at 100, 100 it
        // reaches from 120 to 280. The tests pick their sample points by this.
        std::ofstream(dir / "ball.svg") << R"(<svg viewBox="0 0 100 100"><circle cx="50" cy="50" r="40" fill="#FF0000"/></svg>)";
        std::ofstream(dir / "button.svg") << R"(<svg viewBox="0 0 100 100"><rect width="100" height="100" fill="FILL"/></svg>)";
        std::string error;
        looks = LookTable::parse(kTable, &error);
        surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_ARGB8888);
        // This renderer draws straight into the surface's memory, so a test can read pixels from
        // the surface without copying them back from a graphics card.
        sdl = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(sdl, nullptr) << SDL_GetError();
        painter = std::make_unique<StageRenderer>(sdl, looks, dir);
    }
    // Things go in the reverse order of their making: the painter works on the renderer, and the
    // renderer draws into the surface. The null checks matter when SetUp stopped early.
    void TearDown() override {
        painter.reset();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (surface) SDL_FreeSurface(surface);
        // With an error code the removal reports failure there instead of throwing out of
        // TearDown.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // Builds a clip whose place in the tree is given by its path: "bubble/picture" is a child of
    // the item with path "bubble". For a path without a slash, rfind gives npos, and adding 1
    // wraps to 0, so the name is the whole path.
    static DrawItem clip(const std::string& path, const std::string& cls, double x, double y, double w, double h,
                         std::uint32_t color = 0x3366CC) {
        DrawItem d;
        d.path = path;
        d.name = path.substr(path.rfind('/') + 1);
        d.className = cls;
        // Scale 1 and a shift to x, y, with the box itself starting at the origin. Tests that
        // resize a clip replace this matrix and leave the box as it is.
        d.toStage = Matrix{1, 0, 0, 1, x, y};
        d.box = {0, 0, w, h, color};
        return d;
    }
    // Rows are stepped in bytes because the pitch may be larger than width times four. The mask
    // drops alpha, so results compare with plain 0xRRGGBB values. Nothing checks the range: x must
    // stay below 800 and y below 480.
    std::uint32_t at(int x, int y) const {
        auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
    }
    // SDL may hold back draw commands in a batch, so without the flush the surface could still
    // show the picture from before. The painter starts from white on each call, which is why tests
    // can paint again and expect old pixels to be gone.
    void paint(const std::vector<DrawItem>& items) {
        painter->paint(items, 800, 480);
        SDL_RenderFlush(sdl);
    }
};

TEST_F(DrawnLooks, ADrawingStandsForItsBoxAndHitAreasDrawNothing) {
    // The bubble has no size and is there for its label, which the picture's rules read as the
    // parent label.
    std::vector<DrawItem> items = {clip("bubble", "MC_bubble", 0, 0, 0, 0),
                                   clip("bubble/picture", "hint_picture_step1", 100, 100, 200, 200),
                                   clip("hit", "hitarea_26", 400, 100, 200, 200),
                                   clip("plain", "Mc_duck", 650, 100, 100, 100, 0x22AA44)};
    items[0].label = "askBall";
    paint(items);
    EXPECT_EQ(at(200, 200), 0xFF0000u) << "the ball, in the middle of the picture's box";
    // The corner point is about 134 from the disc's centre, and the disc's radius is 80.
    EXPECT_EQ(at(105, 105), 0xFFFFFFu) << "the ball's round edge leaves the box's corner empty";
    EXPECT_EQ(at(500, 200), 0xFFFFFFu) << "a hit area is invisible";
    EXPECT_EQ(at(700, 150), 0x22AA44u) << "no drawing: the plain box";
    items[0].label = "rocker";  // a label with no picture yet
    paint(items);
    EXPECT_EQ(at(105, 105), 0x3366CCu);
}

// The bubble's rule is marked withChildren, and the tool shows that this reaches down the whole
// branch, not just to direct children.
TEST_F(DrawnLooks, ABubblePutAwayLeavesOutItsPictureAndItsPicturesParts) {
    std::vector<DrawItem> items = {clip("bubble", "wish_1", 0, 0, 0, 0),
                                   clip("bubble/picture", "hint_picture_step1", 100, 100, 200, 200),
                                   clip("bubble/picture/tool", "Mc_duck", 150, 150, 50, 50, 0x22AA44),
                                   clip("after", "Mc_duck", 500, 100, 100, 100, 0x22AA44)};
    items[0].label = "";
    paint(items);
    EXPECT_EQ(at(250, 250), 0xFFFFFFu) << "the picture of a bubble put away";
    EXPECT_EQ(at(170, 170), 0xFFFFFFu) << "and what the picture holds";
    EXPECT_EQ(at(550, 150), 0x22AA44u) << "the clip after the bubble still shows";
    // The list of drawn pieces must agree with what was painted, so it leaves out the same branch.
    std::vector<DrawnPiece> pieces = drawnPieces(items, looks);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].item->path, "after");
    items[0].label = "askBall";  // out again
    paint(items);
    // The tool comes after the picture in the list and so lies on top of the ball. The next point
    // is about 71 from the ball's centre and outside the tool, so the ball shows there.
    EXPECT_EQ(at(170, 170), 0x22AA44u);
    EXPECT_EQ(at(250, 250), 0xFF0000u);
}

TEST_F(DrawnLooks, ALookWithItsOwnColourTellsApartClipsOfOneClass) {
    std::vector<DrawItem> items = {clip("shelf", "shelf", 0, 0, 0, 0),
                                   clip("shelf/p1", "btnItem", 100, 100, 100, 100, 0x00C000),
                                   clip("shelf/p2", "btnItem", 300, 100, 100, 100, 0x00C000),
                                   clip("night", "night_1", 500, 300, 100, 100, 0xFF0000)};
    // Only p1 depends on this: its general button rule has the parent-frame condition, while p2 is
    // caught earlier by the rule with its name and colour.
    items[0].frame = 5;  // the buttons act
    paint(items);
    // Sampled near a corner because this button's rule also writes the word GO on it.
    EXPECT_EQ(at(105, 105), 0x00C000u) << "tinted by its box";
    EXPECT_EQ(at(305, 105), 0xAA00AAu) << "in the look's own colour, whatever its box says";
    // Red is 0 at half strength plus 255 at half, about 0x80; blue is 128 at half plus 255 at
    // half, about 0xC0. The clip's own red box would give a red channel of 0xFF.
    std::uint32_t night = at(550, 350);  // navy at half strength over white
    EXPECT_NEAR(int(night >> 16), 0x80, 2) << std::hex << night;
    EXPECT_NEAR(int(night & 0xFF), 0xC0, 2) << std::hex << night;
}

TEST_F(DrawnLooks, ASeeThroughFillBlendedInMemoryLooksAsSdlBlendsIt) {
    // The second fill is not a whole number of eight pixels wide.
    std::vector<DrawItem> items = {clip("under", "backdrop", 100, 100, 300, 200, 0xE04020),
                                   clip("dim", "backdrop", 0, 0, 800, 400, 0x3366CC),
                                   clip("strip", "backdrop", 3, 402, 301, 70, 0x20C040)};
    items[1].alpha = 0.55;
    items[2].alpha = 0.3;
    paint(items);
    // The points are the dim fill over another colour, the same fill over white, untouched ground,
    // and the first and last columns of the strip. The strip is 301 wide, 37 groups of eight and 5
    // over, so its last column falls in the remainder.
    const std::uint32_t bySdl[] = {at(200, 200), at(600, 200), at(600, 450), at(3, 440), at(303, 440)};
    // Once the painter is given the surface it can blend see-through fills in memory itself. The
    // same items are then painted again for comparison.
    painter->setTarget([this] { return surface; });
    paint(items);
    const std::uint32_t inMemory[] = {at(200, 200), at(600, 200), at(600, 450), at(3, 440), at(303, 440)};
    for (int i = 0; i < 5; ++i)
        for (int shift : {16, 8, 0})
            EXPECT_LE(std::abs(int((bySdl[i] >> shift) & 0xFF) - int((inMemory[i] >> shift) & 0xFF)), 1)
                << i << ": " << std::hex << bySdl[i] << " " << inMemory[i];
    EXPECT_EQ(inMemory[2], 0xFFFFFFu) << "below the fill nothing changes";
}

TEST_F(DrawnLooks, AScreenOverTheLevelLeavesOutTheLevelsBarButNotItsOwn) {
    auto counter = [](const std::string& path, double y) { return clip(path, "Mc_counter", 10, y, 100, 40, 0xFF0000); };
    // The counter is part of the bar because its name, diamondMc, is in the table's "bar" list.
    // The coin is not listed and goes only because the counter holds it.
    std::vector<DrawItem> level = {counter("level/diamondMc", 10), clip("level/diamondMc/coin", "Mc_coin", 20, 20, 20, 20, 0x00FF00),
                                   clip("level/table", "Mc_table", 300, 10, 100, 40, 0xFF0000)};
    paint(level);
    EXPECT_EQ(at(50, 45), 0xFF0000u) << "no screen over the level: its bar shows";

    DrawItem shade = clip("over/shade", "shade_1", 0, 0, 800, 480, 0x000000);
    shade.alpha = 0.5;
    // The list is in painting order: the level, then the shade that hides the bar below it, then
    // the screen's own counter, which has the same name as the hidden one.
    std::vector<DrawItem> covered = level;
    covered.push_back(shade);
    covered.push_back(counter("over/diamondMc", 100));
    paint(covered);
    // White under a half-strength black shade stays neutral, with equal channels, whereas a red or
    // green box under it keeps a colour cast. Equal channels therefore show that nothing was
    // painted beneath the shade.
    auto grey = [](std::uint32_t c) { return (c >> 16) == ((c >> 8) & 0xFF) && (c >> 16) == (c & 0xFF); };
    EXPECT_TRUE(grey(at(50, 45))) << std::hex << at(50, 45) << ": the level's counter is left out";
    EXPECT_TRUE(grey(at(25, 25))) << std::hex << at(25, 25) << ": and what it holds";
    EXPECT_FALSE(grey(at(350, 30))) << "the rest of the level shows dimmed";
    EXPECT_EQ(at(50, 120), 0xFF0000u) << "the screen's own counter";

    // A picture of the level kept behind the screen leaves it out the same way.
    DrawItem picture = clip("level", "", 0, 0, 0, 0);
    picture.kind = DrawItem::Kind::Snapshot;
    // The snapshot holds a whole list of items inside one item, so the bar has to be left out
    // within that nested list as well.
    picture.snapshot = std::make_shared<const std::vector<DrawItem>>(level);
    std::vector<DrawItem> overPicture = {picture, shade, counter("over/diamondMc", 100)};
    paint(overPicture);
    EXPECT_TRUE(grey(at(50, 45))) << std::hex << at(50, 45);
    EXPECT_FALSE(grey(at(350, 30)));
}

TEST_F(DrawnLooks, AMotionMovesTheDrawingButAStillClipStaysPut) {
    auto pomsy = [](int frame, const char* label) {
        DrawItem d = clip("pomsy", "Mc_pomsy_garden", 300, 200, 100, 100);
        d.frame = frame;
        d.label = label;
        return d;
    };
    // The file is written after the painter was built but before the first paint, which works
    // because a drawing is read when it is first needed.
    std::ofstream(dir / "pomsy.svg") << R"(<svg viewBox="0 0 10 10"><rect width="10" height="10" fill="#00AA00"/></svg>)";
    // At frame 5 the hop's dy is -40, so the box from 200 to 300 is drawn from 160 to 260: 170 is
    // inside and 280 is outside.
    paint({pomsy(5, "cheer")});  // 40 points up at the top of the hop
    EXPECT_EQ(at(350, 170), 0x00AA00u);
    EXPECT_EQ(at(350, 280), 0xFFFFFFu);
    // The frame is the same, but "sit" leads to the pomsy rule without a motion, so the drawing
    // fills its own box again.
    paint({pomsy(5, "sit")});
    EXPECT_EQ(at(350, 170), 0xFFFFFFu);
    EXPECT_EQ(at(350, 280), 0x00AA00u);
}

// The window paints again on a new frame only where the picture follows it.
TEST_F(DrawnLooks, TheFramesAPaintFollowsAreAMovingFigureAndTheParentOfAGreyedButton) {
    std::vector<DrawItem> items = {clip("pomsy", "Mc_pomsy_garden", 300, 200, 100, 100),
                                   clip("shelf", "shelf", 0, 0, 0, 0),
                                   clip("shelf/p1", "btnItem", 100, 100, 100, 100),
                                   clip("duck", "Mc_duck", 650, 100, 100, 100)};
    items[0].label = "cheer";
    // frameShowed answers for the latest paint, so a changed label counts only after painting
    // again, as is done further down.
    paint(items);
    EXPECT_TRUE(painter->frameShowed(items[0])) << "its hop plays on its frames";
    // The parent is reported, not the button, because the button's look depends on its parent's
    // frame.
    EXPECT_TRUE(painter->frameShowed(items[1])) << "its button acts from its fifth frame";
    EXPECT_FALSE(painter->frameShowed(items[2]));
    EXPECT_FALSE(painter->frameShowed(items[3])) << "a plain box looks the same on every frame";
    items[0].label = "sit";
    paint(items);
    EXPECT_FALSE(painter->frameShowed(items[0])) << "sitting, it has no motion";
}

TEST_F(DrawnLooks, AButtonThatDoesNotActYetIsGreyedAndNamesShowOnlyForDevelopers) {
    std::vector<DrawItem> items = {clip("bar", "bar", 0, 0, 0, 0), clip("bar/go", "btnGo", 100, 100, 200, 100, 0x00C000)};
    // The rule's limit is parent frame 5 and that frame already counts as active; frame 4, used
    // below, is the last greyed one.
    items[0].frame = 5;
    paint(items);
    EXPECT_EQ(at(110, 110), 0x00C000u) << "armed: the button in its own colour";
    // Counts the pixels in a rectangle that differ from the ground colour. The right and bottom
    // edges are left out, and each comparison adds 0 or 1.
    auto inked = [&](int x0, int y0, int x1, int y1, std::uint32_t ground) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += at(x, y) != ground;
        return n;
    };
    EXPECT_GT(inked(150, 120, 250, 180, 0x00C000), 40) << "the button's word";
    EXPECT_EQ(inked(101, 101, 140, 112, 0x00C000), 0) << "no name by default";
    items[0].frame = 4;
    paint(items);
    std::uint32_t grey = at(110, 110);
    int r = grey >> 16, g = (grey >> 8) & 0xFF, b = grey & 0xFF;
    // The active green is 0, 192, 0, which would make this sum 384. A value under 24 means the
    // colour is nearly gone.
    EXPECT_LT(std::abs(r - g) + std::abs(g - b), 24) << "greyed: " << std::hex << grey;
    EXPECT_GT(r, 0x80) << "and pale: " << std::hex << grey;
    painter->setDebugNames(true);
    // The button must be active again, because the count below takes its full green as the ground
    // and would count a greyed button as ink throughout.
    items[0].frame = 5;
    paint(items);
    EXPECT_GT(inked(101, 101, 140, 112, 0x00C000), 10) << "the instance name, for developers";
}

TEST_F(DrawnLooks, ASmallThingIsDrawnAtItsLeastSizeAboutItsFeetAndMeasuredWhereItIsDrawn) {
    std::vector<DrawItem> items = {clip("star", "tiny_star", 100, 100, 20, 20), clip("hit", "hitarea_26", 100, 100, 20, 20),
                                   clip("big", "tiny_ball", 300, 100, 100, 100)};
    paint(items);
    // 60 points across, its feet where the box's are: 80..140 by 60..120.
    EXPECT_EQ(at(110, 90), 0xFF0000u);
    // The enlarged disc has its centre at 110, 90 and a radius of 24, so this point, 20 to the
    // left, is inside it although the clip's box begins at 100.
    EXPECT_EQ(at(90, 90), 0xFF0000u) << "past the clip's own box";
    EXPECT_EQ(at(110, 130), 0xFFFFFFu) << "grown upwards from its feet, not below them";
    EXPECT_EQ(at(350, 150), 0xFF0000u);
    EXPECT_EQ(at(306, 150), 0xFFFFFFu) << "a big one keeps its own size";
    // The pieces carry the rectangle really drawn, after the least size is applied. The hit area
    // has no piece, so index 1 is the big ball.
    std::vector<DrawnPiece> pieces = drawnPieces(items, looks);
    ASSERT_EQ(pieces.size(), 2u) << "a hit area shows nothing";
    EXPECT_EQ(pieces[0].item->path, "star");
    EXPECT_DOUBLE_EQ(pieces[0].stage.x, 80);
    EXPECT_DOUBLE_EQ(pieces[0].stage.y, 60);
    EXPECT_DOUBLE_EQ(pieces[0].stage.width, 60);
    EXPECT_DOUBLE_EQ(pieces[1].stage.width, 100);
}

// The text field is the button's child and has a large box of its own, which the caption rule must
// overrule.
TEST_F(DrawnLooks, APictureButtonShowsItsPictureAndWritesItsOwnTextSmallUnderIt) {
    DrawItem label = clip("home/label", "", 110, 110, 180, 80);
    label.kind = DrawItem::Kind::Text;
    label.text = "Home";
    std::vector<DrawItem> items = {clip("home", "picbutton_1", 100, 100, 200, 100, 0x00C000), label};
    paint(items);
    if (!painter->hasText()) GTEST_SKIP() << "no font: the caption cannot be seen";
    EXPECT_EQ(at(200, 141), 0xFF0000u) << "the picture, in the button's upper part";
    // Counts whatever is neither pure button green nor pure ball red. The blended pixels on the
    // ball's edge would count too, so the rectangles have to keep clear of it.
    auto inked = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += at(x, y) != 0x00C000 && at(x, y) != 0xFF0000;
        return n;
    };
    EXPECT_EQ(inked(112, 112, 160, 160), 0) << "the text is not written large where the field lies";
    EXPECT_GT(inked(170, 176, 230, 196), 20) << "but small along the bottom";
}

TEST_F(DrawnLooks, AnIdleMotionPlaysOnTheRenderersOwnClock) {
    // The rule uses the tinted button drawing, so the moving square takes the green of its box.
    // The item's frame is left unset, since the clock drives this motion.
    std::vector<DrawItem> items = {clip("pomsy", "idle_pomsy", 300, 200, 100, 100, 0x00AA00)};
    paint(items);
    EXPECT_TRUE(painter->showedIdleMotion());
    EXPECT_EQ(at(350, 290), 0x00AA00u) << "a fresh renderer's clock: at rest";
    // The clock starts at 0 for frame 1, so 4 means frame 5. The square then covers 160 to 260,
    // which takes it off y 290 and puts it on y 170.
    painter->setClock(4);  // the fifth frame: 40 points up
    paint(items);
    EXPECT_EQ(at(350, 290), 0xFFFFFFu);
    EXPECT_EQ(at(350, 170), 0x00AA00u);
    // The answer belongs to the latest paint, so one paint without an idle look clears it.
    paint({clip("still", "Mc_duck", 0, 0, 10, 10)});
    EXPECT_FALSE(painter->showedIdleMotion());
}

TEST_F(DrawnLooks, EachLookIsRasterisedOncePerSize) {
    std::vector<DrawItem> items = {clip("bubble", "MC_bubble", 0, 0, 0, 0),
                                   clip("bubble/picture", "hint_picture_step1", 100, 100, 200, 200)};
    items[0].label = "askBall";
    for (int i = 0; i < 5; ++i) paint(items);
    EXPECT_EQ(painter->drawings().rasterisedCount(), 1u);
    // The box stays 200 wide but the matrix doubles it to 400 on the stage. It is the size on the
    // stage that calls for a new raster, and the second paint at that size reuses it.
    items[1].toStage = Matrix{2, 0, 0, 2, 100, 100};
    paint(items);
    paint(items);
    EXPECT_EQ(painter->drawings().rasterisedCount(), 2u);
}

// The window rasterises aside: a look it has no picture of leaves the frame
// incomplete until the workers are done with it (nothing painted for it, no
// box either); once it has a picture, a new size shows that one scaled at
// once while the new one is drawn aside, so a growing drawing never waits.
TEST_F(DrawnLooks, RasterisedAsideAGrowingLookShowsItsPictureScaledWhileTheNewOneIsDrawn) {
    painter->rasteriseAside(0);
    std::vector<DrawItem> items = {clip("bubble", "MC_bubble", 0, 0, 0, 0),
                                   clip("bubble/picture", "hint_picture_step1", 100, 100, 200, 200)};
    items[0].label = "askBall";
    paint(items);
    // Painting again is what picks up finished work. The loop gives up after 500 rounds of 2 ms,
    // about a second, so a stuck worker fails the test instead of hanging it.
    for (int i = 0; i < 500 && !painter->complete(); ++i) {
        // The loop condition was checked after the latest paint, so this pixel belongs to a frame
        // known to be incomplete.
        EXPECT_EQ(at(200, 200), 0xFFFFFFu) << "nothing stands for a look not drawn yet";
        SDL_Delay(2);
        paint(items);
    }
    ASSERT_TRUE(painter->complete());
    EXPECT_EQ(at(200, 200), 0xFF0000u) << "the ball, once drawn";
    // The count so far is kept as a base, so the check at the end sees only what the new size
    // adds.
    const std::size_t drawn = painter->drawings().rasterisedCount();

    // At one and a half times the size the picture reaches from 100 to 400, which moves its centre
    // to 250, 250.
    items[1].toStage = Matrix{1.5, 0, 0, 1.5, 100, 100};
    paint(items);
    EXPECT_TRUE(painter->complete()) << "the picture at its first size stands in";
    EXPECT_EQ(at(250, 250), 0xFF0000u) << "scaled to the new size";
    for (int i = 0; i < 500 && painter->drawings().rasterisedCount() == drawn; ++i) {
        SDL_Delay(2);
        paint(items);
    }
    EXPECT_EQ(painter->drawings().rasterisedCount(), drawn + 1) << "and the new size is drawn aside";
}

TEST(DrawSignature, ChangesWithEverythingThatIsPaintedAndOnlyThen) {
    // Builds the items afresh on each call, so equal signatures must come from equal contents and
    // not from shared objects.
    auto scene = [] {
        DrawItem d;
        d.path = "pomsy";
        d.className = "Mc_pomsy";
        d.box = {0, 0, 70, 140, 0xF4A6C6};
        DrawItem t;
        t.kind = DrawItem::Kind::Text;
        t.path = "coins";
        t.text = "100";
        return std::vector<DrawItem>{d, t};
    };
    const std::uint64_t still = drawSignature(scene());
    EXPECT_EQ(drawSignature(scene()), still);
    using Change = void (*)(std::vector<DrawItem>&);
    // Each entry changes one thing that affects the painting. The lambdas capture nothing, which
    // lets them be stored as plain function pointers.
    const Change changes[] = {
        [](std::vector<DrawItem>& s) { s[0].frame = 2; },
        [](std::vector<DrawItem>& s) { s[0].label = "cheer"; },
        [](std::vector<DrawItem>& s) { s[0].toStage.tx = 1; },
        [](std::vector<DrawItem>& s) { s[0].alpha = 0.5; },
        [](std::vector<DrawItem>& s) { s[0].box.color = 0; },
        [](std::vector<DrawItem>& s) { s[1].text = "120"; },
        [](std::vector<DrawItem>& s) { s.pop_back(); },
        [](std::vector<DrawItem>& s) { s[0].snapshot = std::make_shared<std::vector<DrawItem>>(1); },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        // A fresh scene for each change keeps one change from adding to the one before or hiding
        // it.
        auto s = scene();
        changes[i](s);
        EXPECT_NE(drawSignature(s), still) << "change " << i;
    }
}

// The second argument is asked, item by item, whether its frame counts. It has the same form as
// the painter's frameShowed, which knows this from the latest paint.
TEST(DrawSignature, CountsAFrameOnlyWhereThePictureFollowsIt) {
    DrawItem fill;
    fill.path = "mc2/bar1";
    fill.className = "PreloaderBarFill";
    fill.box = {-150, -8, 300, 16, 0xFFD23F};
    std::vector<DrawItem> before{fill}, after{fill};
    after[0].frame = 15;
    auto never = [](const DrawItem&) { return false; };
    auto always = [](const DrawItem&) { return true; };
    EXPECT_EQ(drawSignature(before, never), drawSignature(after, never));
    EXPECT_NE(drawSignature(before, always), drawSignature(after, always));
    // Leaving the frame out affects nothing else: a new label changes the signature even when no
    // frame counts.
    after[0].label = "full";
    EXPECT_NE(drawSignature(before, never), drawSignature(after, never));
}

}  // namespace

namespace {

// The game's own table: a drawing it names but the folder lacks would leave
// its clips as plain boxes without a word.
TEST(GameLooks, EveryDrawingTheTableNamesIsInTheDrawingsFolderAndDraws) {
    const LookTable& looks = gameLooks();
    // An empty table would name no drawings, and the loop below would then pass without checking
    // anything.
    ASSERT_FALSE(looks.empty());
    std::filesystem::path folder = gameDrawingsFolder();
    for (const auto& name : looks.drawingNames()) {
        std::filesystem::path file = folder / (name + ".svg");
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
        SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
        ASSERT_NE(rw, nullptr) << file;
        // Rasterising at a small size is enough to show that the file can be read as SVG. This
        // call does not close the stream, so the test closes it on the next line.
        SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, 40, 40);
        SDL_RWclose(rw);
        // EXPECT lets the loop go on, so one run reports each drawing that will not rasterise; a
        // missing file above ends the test at once.
        EXPECT_NE(s, nullptr) << file << ": " << IMG_GetError();
        if (s) SDL_FreeSurface(s);
    }
}

}  // namespace
