// The placeholder picture of the stage, painted without a window and read
// back from the PNG: colours where the boxes are, opacity held to 0..1,
// turned boxes drawn turned, clip rectangles, snapshots, glow and edges.

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/bitmap.hpp"
#include "platform/runtime.hpp"
#include "platform/sdl/offscreen_render.hpp"
#include "platform/sdl/text_painter.hpp"

using namespace platform;

namespace {

// Each test hangs plain nodes on the runtime's stage with box(), then calls shoot(), which renders
// to a PNG, loads it again and hands back a Picture to sample by pixel. One test may shoot several
// times, since each call paints the stage as it stands and writes to the same path. Solid fills
// are compared exactly, while blended colours and outlines go through channelDistance() with a
// tolerance. Sample points are stage coordinates, so they hold only while the image is 800 by 480.
constexpr std::uint32_t kWhite = 0xFFFFFF;

// Owns its surface and frees it at the end, so it is handed around by unique_ptr and not copied.
struct Picture {
    SDL_Surface* s = nullptr;
    ~Picture() {
        if (s) SDL_FreeSurface(s);
    }
    // The pitch counts bytes and may exceed four times the width, so the row is found in bytes
    // before x counts pixels. The alpha byte is masked off, leaving 0xRRGGBB. The surface must be
    // loaded and the point inside it, as nothing is checked here.
    std::uint32_t at(int x, int y) const {
        auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
        return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
    }
};

// The largest difference of the three channels, not their sum, so a tolerance bounds each one:
// 0x808080 against 0x7F8082 differs by 1, 0 and 2 and gives 2.
int channelDistance(std::uint32_t a, std::uint32_t b) {
    int d = 0;
    for (int shift : {16, 8, 0}) d = std::max(d, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
    return d;
}

struct OffscreenPicture : ::testing::Test {
    Runtime rt;
    // The process id keeps test processes running side by side from overwriting each other's
    // picture.
    std::filesystem::path png =
        std::filesystem::temp_directory_path() / ("featherly-offscreen-" + std::to_string(::getpid()) + ".png");

    ~OffscreenPicture() override {
        // The overload taking an error code does not throw when the file cannot be removed, which
        // matters inside a destructor.
        std::error_code ec;
        std::filesystem::remove(png, ec);
    }

    // The position goes into x and y while the rectangle starts at the node's own origin. The
    // parent owns the node, and the returned pointer lasts as long as the node does. A width and
    // height of 0 make a bare container.
    Node* box(Node& parent, const std::string& name, double x, double y, double w, double h, std::uint32_t color) {
        auto n = std::make_unique<Node>();
        n->name = name;
        n->x = x;
        n->y = y;
        n->box = {0, 0, w, h, color};
        n->mouseEnabled = false;  // no press edge unless a test asks for one
        return parent.addChild(std::move(n));
    }

    // Renders the stage to the PNG and reads it back.
    std::unique_ptr<Picture> shoot(bool debugNames = false) {
        std::string error;
        EXPECT_TRUE(renderStageToPng(rt, png.string(), &error, debugNames)) << error;
        auto pic = std::make_unique<Picture>();
        SDL_Surface* loaded = IMG_Load(png.string().c_str());
        EXPECT_NE(loaded, nullptr) << IMG_GetError();
        // ASSERT_ macros need a function returning void, so a failed load is recorded by EXPECT_
        // and ends here with an empty Picture.
        if (!loaded) return pic;
        // Fixes the layout that at() reads, whatever pixel format the PNG was loaded in.
        pic->s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        EXPECT_EQ(pic->s->w, 800);
        EXPECT_EQ(pic->s->h, 480);
        return pic;
    }
};

TEST_F(OffscreenPicture, ABoxShowsItsColourInsideAndTheStageShowsAroundIt) {
    box(rt.stage(), "", 100, 100, 200, 100, 0x3366CC);
    auto pic = shoot();
    EXPECT_EQ(pic->at(250, 170), 0x3366CCu);
    EXPECT_EQ(pic->at(101, 101), 0x3366CCu);
    EXPECT_EQ(pic->at(50, 50), kWhite);
    // The box ends at x 300 and y 200, so this sample and the next lie 5 pixels beyond its right
    // and lower edges.
    EXPECT_EQ(pic->at(305, 150), kWhite);
    EXPECT_EQ(pic->at(250, 205), kWhite);
}

TEST_F(OffscreenPicture, OpacityIsHeldBetweenNoneAndFull) {
    struct Case {
        const char* what;
        double parentAlpha;
        double alpha;
        bool visible;
        std::uint32_t expected;  // black over the white stage
    };
    // Each opacity must be held to 0..1 before parent and child are multiplied. Holding only the
    // product would give 0.5 * 3 = 1.5 and 4 * 0.5 = 2, both fully black instead of half.
    const Case cases[] = {
        {"above one draws fully opaque", 1, 1.7, true, 0x000000},
        {"below zero draws nothing", 1, -0.5, true, kWhite},
        {"a child above one under a half parent is half", 0.5, 3, true, 0x808080},
        {"a parent above one does not lift a half child", 4, 0.5, true, 0x808080},
        {"hidden draws nothing", 1, 1, false, kWhite},
    };
    for (const auto& c : cases) {
        rt.stage().removeAllChildren();
        // Lets go of the nodes just removed before the next case builds its tree.
        rt.safePoint();
        Node* parent = box(rt.stage(), "parent", 0, 0, 0, 0, 0);
        parent->alpha = c.parentAlpha;
        Node* b = box(*parent, "", 300, 200, 200, 100, 0x000000);
        b->alpha = c.alpha;
        b->visible = c.visible;
        auto pic = shoot();
        // Half black over white is 127.5, so a painter may round either way.
        EXPECT_LE(channelDistance(pic->at(450, 270), c.expected), 2)
            << c.what << ": got " << std::hex << pic->at(450, 270);
    }
}

TEST_F(OffscreenPicture, ATurnedBoxIsDrawnTurned) {
    // 200 by 40 around (400, 240), turned a quarter: it now stands upright.
    Node* bar = box(rt.stage(), "", 400, 240, 200, 40, 0x22AA44);
    // Centres the rectangle on the node's origin, which is the point it turns about. After a
    // quarter turn it covers x 380 to 420 and y 140 to 340.
    bar->box = {-100, -20, 200, 40, 0x22AA44};
    bar->rotation = 90;
    auto pic = shoot();
    EXPECT_EQ(pic->at(400, 320), 0x22AA44u);  // below the centre, outside the unturned box
    EXPECT_EQ(pic->at(480, 240), kWhite);     // right of the centre, inside the unturned box
    // Turned by 45 degrees, the corners of the unturned box are left empty.
    bar->rotation = 45;
    // The turned square's corners lie 50 * sqrt(2), about 70.7, from the centre along the axes.
    // The point 65 to the right is therefore inside, while (45, 45) is outside because 45 + 45
    // exceeds 70.7.
    bar->box = {-50, -50, 100, 100, 0x22AA44};
    pic = shoot();
    EXPECT_EQ(pic->at(400, 240), 0x22AA44u);
    EXPECT_EQ(pic->at(400 + 45, 240 + 45), kWhite);
    EXPECT_EQ(pic->at(400 + 65, 240), 0x22AA44u);  // the corner now points right
}

TEST_F(OffscreenPicture, AClipRectangleCutsOffWhatLiesOutside) {
    Node* window = box(rt.stage(), "", 100, 100, 0, 0, 0);
    // The rectangle is in the node's own coordinates, so on the stage it spans 100 to 200 both
    // ways. The child spans 150 to 350, leaving only 150 to 200 to be seen.
    window->clipRect = Rect{0, 0, 100, 100};
    box(*window, "", 50, 50, 200, 200, 0xAA2222);
    auto pic = shoot();
    EXPECT_EQ(pic->at(180, 180), 0xAA2222u);
    EXPECT_EQ(pic->at(220, 180), kWhite);
    EXPECT_EQ(pic->at(180, 220), kWhite);
}

TEST_F(OffscreenPicture, ASnapshotShowsThePictureItHoldsAfterTheSceneMoved) {
    Node* scene = box(rt.stage(), "scene", 0, 0, 0, 0, 0);
    box(*scene, "", 100, 100, 100, 100, 0x884422);
    auto bitmap = std::make_unique<Bitmap>();
    // Must come before the scene is hidden: the bitmap has to keep what was visible at this
    // moment.
    bitmap->draw(*scene);
    Bitmap* shot = rt.stage().add(std::move(bitmap));
    shot->box = {0, 0, 400, 240, kWhite};
    shot->x = 400;  // the picture, moved right by 400 and cut to its own size
    scene->visible = false;
    auto pic = shoot();
    EXPECT_EQ(pic->at(150, 150), kWhite);
    // Stage x 550 is x 150 in the picture, inside the brown box at 100 to 200.
    EXPECT_EQ(pic->at(550, 150), 0x884422u);
}

TEST_F(OffscreenPicture, WithDeveloperNamesPressableBoxesHaveADarkEdgeAndAGlowIsAnOutline) {
    Node* plain = box(rt.stage(), "", 100, 100, 100, 100, 0xE0C040);
    Node* button = box(rt.stage(), "", 400, 100, 100, 100, 0xE0C040);
    // The only difference in input between the two boxes; it is what earns this one an edge when
    // names are shown.
    button->mouseEnabled = true;
    plain->filters.push_back(GlowFilter{0x00FF00});
    // A glowing clip that draws nothing itself outlines what its children draw.
    Node* group = box(rt.stage(), "group", 600, 300, 0, 0, 0);
    group->filters.push_back(GlowFilter{0x0000FF});
    box(*group, "", 0, 0, 60, 60, 0xE0C040);
    auto pic = shoot(true);
    // Two pixels left of the child's box, which starts at x 600. The wide tolerance leaves room
    // for an outline that is partly blended.
    EXPECT_LE(channelDistance(pic->at(598, 330), 0x0000FF), 60);
    EXPECT_EQ(pic->at(630, 330), 0xE0C040u);
    EXPECT_EQ(pic->at(101, 180), 0xE0C040u);  // no edge
    EXPECT_GT(channelDistance(pic->at(401, 180), 0xE0C040), 60);
    EXPECT_EQ(pic->at(450, 180), 0xE0C040u);
    EXPECT_LE(channelDistance(pic->at(98, 180), 0x00FF00), 60);  // just outside the glowing box
    // Ten pixels outside the box the glow must have ended.
    EXPECT_EQ(pic->at(90, 180), kWhite);
}

TEST_F(OffscreenPicture, DeveloperNamesLabelsAndTextFieldsShowAsText) {
    if (!std::filesystem::exists(kPlaceholderFontPath)) GTEST_SKIP() << "no font at " << kPlaceholderFontPath;
    box(rt.stage(), "", 0, 0, 800, 480, 0xFFFFFF);
    box(rt.stage(), "duckHouse", 100, 100, 200, 100, 0xFFFFFF);
    auto field = std::make_unique<TextField>();
    field->text = "120";
    field->box = {0, 0, 100, 40, 0x000000};
    field->x = 500;
    field->y = 100;
    rt.stage().addChild(std::move(field));
    auto pic = shoot(true);
    // Counts pixels in a half-open rectangle with a channel more than 100 away from white, so the
    // faint rims of smoothed letters do not count.
    auto inked = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += channelDistance(pic->at(x, y), kWhite) > 100;
        return n;
    };
    EXPECT_GT(inked(100, 100, 200, 116), 20) << "the instance name in the box's corner";
    EXPECT_EQ(inked(100, 130, 300, 200), 0) << "the rest of the box stays plain";
    EXPECT_GT(inked(500, 100, 560, 140), 40) << "the text field's digits";
}

}  // namespace

namespace {

TEST_F(OffscreenPicture, LargeSeeThroughFillsMixTheirColourWithWhatLiesUnder) {
    struct Case {
        std::uint32_t under, over;
        double alpha;
        std::uint32_t expected;
    };
    // Each channel is under + alpha * (over - under). In the third case green is 64 + 0.25 * 64 =
    // 80 (0x50) and blue is 96 + 0.25 * 159 = 135.75, near 0x88, giving 0x205088.
    const Case cases[] = {
        {0xFFFFFF, 0x000000, 0.5, 0x808080},  // a dimmed screen
        {0xFFFFFF, 0xFF0000, 0.5, 0xFF8080},
        {0x204060, 0x2080FF, 0.25, 0x2050 << 8 | 0x88},
        {0x000000, 0xFFFFFF, 0.75, 0xBFBFBF},
    };
    for (const auto& c : cases) {
        rt.stage().removeAllChildren();
        rt.safePoint();
        box(rt.stage(), "", 0, 0, 800, 480, c.under);
        Node* dim = box(rt.stage(), "", 100, 50, 600, 380, c.over);
        dim->alpha = c.alpha;
        auto pic = shoot();
        EXPECT_LE(channelDistance(pic->at(400, 240), c.expected), 3) << std::hex << c.over << " over " << c.under
                                                                      << ": got " << pic->at(400, 240);
        // Compared exactly, since no blending may touch pixels beyond the fill.
        EXPECT_EQ(pic->at(50, 20), c.under) << "outside the fill";
    }
}

}  // namespace
