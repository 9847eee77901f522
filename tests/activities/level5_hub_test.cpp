// The shop hub on a bare runtime: what reaches it while the child carries
// a figure across the shop, and its top bar's settings button.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/level5/level5_binders.hpp"
#include "activities/level5/step5_marshlet.hpp"
#include "activities/support/activity_run.hpp"
#include "activities/level5/level5_controller.hpp"

using namespace activitytest;
using activities::level5::Step5_Marshlet;

namespace {

// The hub alone, with its art and clips, on a bare runtime.
Step5_Marshlet* startHub(ActivityRun& run, level::Level5Board& b5) {
    run.loadArt(modulesFolder() / "Level5.json");
    run.loadArt(modulesFolder() / "Level5.activity.json");
    activities::level5::bindStep5(run.rt.classes(), b5);
    activities::level5::bindStep5FigureClips(run.rt.classes(), b5);
    return run.start<Step5_Marshlet>("Step5_Marshlet");
}

// A carried proxy takes no input, yet the place under it must still hear
// the finger come and go: the drops of the hub are tested against what
// lies under the copy on the finger.
TEST(ShopHub, OverAndOutReachThePlaceUnderACarriedFigure) {
    ActivityRun run;
    level::Level5Board b5;
    Step5_Marshlet* hub = startHub(run, b5);
    std::vector<std::string> heard;
    for (auto type : {platform::EventType::MouseOver, platform::EventType::MouseOut})
        hub->addEventListener(type, platform::ListenerKey::tagged(&heard, static_cast<int>(type)),
                              [&heard, type](platform::Event& e) {
                                  heard.push_back((type == platform::EventType::MouseOver ? "over:" : "out:") +
                                                  e.targetName);
                              });
    ASSERT_TRUE(run.tickUntil([&] { return run.label("container/bubbleM") == "canAct"; }, 40));
    ASSERT_TRUE(run.tap("hitPomsyPlace"));
    ASSERT_EQ(run.clip("DPomsy"), hub->carried());

    const platform::Point place = run.find("hitPomsy1Place")->stageBounds().centre();
    run.rt.pointer().move(place.x, place.y);
    run.rt.pointer().move(60, 300);
    EXPECT_NE(std::find(heard.begin(), heard.end(), "over:hitPomsy1Place"), heard.end()) << ::testing::PrintToString(heard);
    EXPECT_NE(std::find(heard.begin(), heard.end(), "out:hitPomsy1Place"), heard.end()) << ::testing::PrintToString(heard);
    for (const auto& h : heard) EXPECT_EQ(h.find("DPomsy"), std::string::npos) << "the copy itself is never the target";
}

// The settings button stays as it was left: shut until the child taps it,
// then open with its drop-down slid out, frame after frame.
TEST(ShopHub, TheSettingsButtonRestsShutAndStaysOpenOnceTapped) {
    ActivityRun run;
    level::Level5Board b5;
    startHub(run, b5);
    ASSERT_TRUE(run.tickUntil([&] { return run.label("container/bubbleM") == "canAct"; }, 40));
    platform::Clip* settings = run.clip("container/BtnSetting");
    ASSERT_NE(settings, nullptr);
    for (int i = 0; i < 12; ++i, run.tick()) ASSERT_EQ(settings->currentFrame(), 1) << "shut, tick " << i;

    ASSERT_TRUE(run.tap("container/BtnSetting"));
    for (int i = 0; i < 12; ++i, run.tick()) ASSERT_EQ(settings->currentFrame(), 2) << "open, tick " << i;
    EXPECT_EQ(run.label("container/BtnSetting/inbtns"), "opened");
    EXPECT_FALSE(run.clip("container/BtnSetting/inbtns")->isPlaying());
}

}  // namespace
