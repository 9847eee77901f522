// The circular logo of the level screens and level 1's link clips.

#include <gtest/gtest.h>

#include "links/circle_logo.hpp"
#include "links/level1_link_clips.hpp"
#include "links/link_settings.hpp"
#include "links/portal_pages.hpp"
#include "links/url_handler.hpp"
#include "platform/art/art_loader.hpp"
#include "platform/headless/headless_links.hpp"
#include "platform/runtime.hpp"
#include "support/art_builder.hpp"

namespace links {
namespace {

using testart::ClassBuilder;

// Taps link clips in a headless runtime and compares the addresses that reach the recording opener
// with the expected portal pages. Each test builds its own LinkStage, so no portal or opened
// address carries over; its constructor defines the art, binds the clip code to it, installs the
// opener and puts the GP portal in force. A test then places a clip with show, lets the runtime
// move on with a safe point or a tick, and taps at a point the runtime's own pointer can reach.
struct LinkStage {
    platform::Runtime rt;
    platform::HeadlessLinks opener;

    LinkStage() {
        rt.quietErrors = true;
        // The logo's art as the level files carry it, from its header.
        rt.classes().define(testart::file(
            "Level1", {ClassBuilder("Screen", 3).drawn(800, 480).child("circleLogo", kCircleLogoClass, 1, 3, 700, 60),
                       ClassBuilder(kCircleLogoClass).drawn(68, 68, -34, -34).child("btnLogo", "LogoBtn", 1, 1),
                       ClassBuilder("LogoBtn").drawn(52, 52, -26, -26),
                       ClassBuilder("Symbol2logo_165", 3).drawn(120, 60).child("btnLogo", "LogoBtn", 1, 3, 60, 30),
                       ClassBuilder("facebookbutonF_598", 2).drawn(60, 60).child("f", "LogoBtn", 1, 2, 30, 30),
                       ClassBuilder("mc_moregameF_596", 2).drawn(60, 60),
                       ClassBuilder("youtubebtn_178", 2).drawn(60, 60)}));
        bindCircleLogo(rt.classes());
        bindLevel1LinkClips(rt.classes());
        // The opener is handed over by address, so it has to stay alive while links can open.
        URLHandler::useOpener(rt.classes(), &opener);
        (void)URLHandler(rt.classes());
        URLHandler::setPortal(rt.classes(), "GP");
    }
    platform::Clip* show(const std::string& cls, double x = 100, double y = 100) {
        // The Handler lives until the return, so creating the clip and placing it both fall inside
        // its scope.
        platform::Runtime::Handler h(rt);
        auto* c = rt.stage().add(rt.create(cls));
        c->x = x;
        c->y = y;
        return c;
    }
    void tapAt(platform::Point p) {
        rt.pointer().press(p.x, p.y);
        rt.pointer().release(p.x, p.y);
        rt.safePoint();
    }
    void tap(const platform::Node& n) {
        // A node may have no reachable point, for instance when it is covered. The assertion then
        // leaves only this helper, and the calling test goes on without the tap.
        auto at = rt.pointer().reachablePoint(n);
        ASSERT_TRUE(at);
        tapAt(*at);
    }
    std::vector<std::string> opened() const { return opener.opened(); }
};

TEST(CircleLogo, ItsButtonOpensTheHomePageOfThePortalInForce) {
    LinkStage s;
    // At 0, 0 the logo's place in the screen is also its place on the stage: 700, 60.
    platform::Clip* screen = s.show("Screen", 0, 0);
    s.rt.safePoint();
    auto& logo = screen->clip("circleLogo");
    EXPECT_FALSE(logo.isPlaying());
    s.tap(logo.need("btnLogo"));
    // Under every store code, the family portal's home.
    URLHandler::setPortal(s.rt.classes(), "APPS");
    s.tap(logo.need("btnLogo"));
    URLHandler::setPortal(s.rt.classes(), "KMR");
    s.tap(logo.need("btnLogo"));
    // Comparing the whole list checks the order too, and that each tap opened exactly one page.
    EXPECT_EQ(s.opened(), (std::vector<std::string>{qvgLogo(), qvgLogo(), kmrLogo()}));
}

TEST(CircleLogo, ATapOnTheRingOutsideItsButtonOpensNothing) {
    LinkStage s;
    platform::Clip* screen = s.show("Screen", 0, 0);
    s.rt.safePoint();
    // The ring's corner lies outside the button's 52 by 52.
    s.tapAt({700 - 32, 60 - 32});
    // The ring spans 666 to 734 across and its button 674 to 726, so 668, 28 is on the ring alone.
    // The hit proves that the tap landed on the logo and did not simply miss it.
    EXPECT_EQ(s.rt.pointer().hitTest({700 - 32, 60 - 32}), &screen->clip("circleLogo"));
    EXPECT_TRUE(s.opened().empty());
}

TEST(CircleLogo, ItsArtIsWhatItsCodeNames) {
    auto art = platform::parseArt(R"({"classes": {
        "QVLogo_Minnowet": {"box": {"x": -34, "y": -34, "w": 68, "h": 68, "color": "#F2F2F2"},
                            "children": [{"name": "btnLogo", "class": "QVLogo_Minnowet_btn"}]},
        "QVLogo_Minnowet_btn": {"box": {"x": -26, "y": -26, "w": 52, "h": 52, "color": "#E8408A"}}}})",
                                  "Level1.json");
    ASSERT_TRUE(art.ok());
    EXPECT_TRUE(platform::checkArt(*art.file, {{circleLogoExpectation()}}).empty());
}

TEST(Level1LinkClips, EachIsArmedFromItsSecondFrameAndOpensItsPage) {
    struct Case {
        const char* cls;
        std::string opens;
        const char* tapChild;  // "" for the clip as a whole
    };
    const std::vector<Case> cases{
        {"Symbol2logo_165", kmrMore(), "btnLogo"},
        {"facebookbutonF_598", settings::kPomsyFacebookPage, ""},
        {"mc_moregameF_596", gpMore(), ""},
        {"youtubebtn_178", settings::kPomsyVideo, ""},
    };
    for (const auto& c : cases) {
        LinkStage s;
        platform::Clip* clip = s.show(c.cls);
        s.rt.safePoint();
        // An empty name has the terminator as its first character, which is zero, so the clip
        // itself becomes the target.
        const platform::Node& target = *c.tapChild ? clip->need(c.tapChild) : *clip;
        s.tap(target);  // still on its first frame
        EXPECT_TRUE(s.opened().empty()) << c.cls;
        s.rt.tick();
        EXPECT_EQ(clip->currentFrame(), 2) << c.cls;
        s.tap(target);
        // The further tick would carry a clip that still plays past frame 2, or round to frame 1.
        s.rt.tick();
        EXPECT_EQ(clip->currentFrame(), 2) << c.cls << " stops at its frame 2";
        // A single entry shows that the tap on frame 1 was not kept for later.
        EXPECT_EQ(s.opened(), std::vector<std::string>{c.opens}) << c.cls;
    }
}

TEST(Level1LinkClips, TheLogoSentStraightToItsThirdFrameOpensNothing) {
    LinkStage s;
    platform::Clip* logo = s.show("Symbol2logo_165");
    s.rt.safePoint();
    {
        platform::Runtime::Handler h(s.rt);
        // The jump passes over frame 2, where the link is armed. The button is placed on frames 1
        // to 3, so it can still be tapped here.
        logo->gotoAndStop(3);
    }
    s.tap(logo->need("btnLogo"));
    EXPECT_TRUE(s.opened().empty());
}

}  // namespace
}  // namespace links
