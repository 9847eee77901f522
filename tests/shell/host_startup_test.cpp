// The host's start-up: the record, the reminder, analytics, the jingle, the
// build platform's settings, foreground and background, and the orientation
// guard.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "shell/build_settings.hpp"
#include "shell/daily_reminder.hpp"
#include "shell/support/shell_run.hpp"

using namespace shelltest;

namespace {

// The record as recordText() gives it: key=value pairs separated by single spaces, without the
// kinds that the file on disk holds. Three tests compare it whole, so order and spacing matter as
// much as the values.
const char* kFirstRunRecord =
    "numberOfDiamonds=0 bonus=true isLevel1Played=false isLevel2Played=false isLevel3Played=false "
    "isLevel4Played=false isLevel5Played=false isLevel6Played=false isLevel7Played=false isLevel8Played=false "
    "isLevel9Played=false SpinTimerStarted1=false FreeSpinStart=NaN FreeSpinEnd=NaN FreeSpinCount=1 "
    "SpinTimerStarted2=false VideoSpinStart=NaN VideoSpinEnd=NaN VideoSpinCount=0";

// Matches whole entries, so an event with another name or a longer text does not count.
bool contains(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

}  // namespace

// Follows a start on an empty folder through each service it touches: the record, analytics, sound
// and notifications.
TEST(HostStartup, FirstStartWritesTheRecordSchedulesOneReminderAndPlaysTheJingle) {
    ShellRun run;
    run.start();
    EXPECT_EQ(run.game->hostState(), "menu");
    EXPECT_EQ(run.game->moduleName(), "none");
    EXPECT_EQ(run.game->moduleGameState(), "-");
    EXPECT_EQ(run.game->recordText(), kFirstRunRecord);
    // Comparing the whole list fixes the order, tracker before screen view, and rules out any
    // further event.
    EXPECT_EQ(run.hs->analytics.events(),
              (std::vector<std::string>{"tracker:" + std::string(shell::settings::kTrackingIdAndroid),
                                        "screen:QVWrenhollow"}));
    EXPECT_TRUE(contains(run.hs->sound.takeEvents(), "play:ZandorLogoSound"));

    auto pending = run.hs->notifications.pending();
    // Asserted, not just expected, because the lines below index the first entry.
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].id, 2);
    EXPECT_EQ(pending[0].title, "Baby Pomsy Featherly");
    // 86400 seconds is 24 times 3600, so the reminder first comes one day after the start and then
    // once a day.
    EXPECT_EQ(pending[0].firstSecondsFromNow, 86400);
    EXPECT_EQ(pending[0].everySeconds, 86400);
    const auto& texts = shell::DailyReminder::kTexts;
    // The test does not know which text was picked, so it checks only that the text belongs to the
    // list.
    EXPECT_NE(std::find(texts.begin(), texts.end(), pending[0].text), texts.end());

    const auto& data = run.host().gameData;
    EXPECT_FALSE(data.isReturnL1 || data.isReturnL8 || data.isSkip);
    EXPECT_TRUE(run.errors.str().empty()) << run.errors.str();
}

// The second start reads a record instead of creating one, so equal text shows that each value
// survives being written and parsed.
TEST(HostStartup, ASecondStartReadsTheSameValuesBackAndKeepsOneReminder) {
    ShellRun run;
    run.start();
    run.restart();
    EXPECT_EQ(run.game->recordText(), kFirstRunRecord);
    const auto& data = run.host().gameData;
    // The NaN values have to pass through the file as well, and only isnan can confirm them.
    EXPECT_TRUE(std::isnan(data.Free_Spin_Start) && std::isnan(data.Free_Spin_End) &&
                std::isnan(data.Video_Spin_Start) && std::isnan(data.Video_Spin_End));
    EXPECT_EQ(data.Free_Spin_Count, 1);
    EXPECT_TRUE(data.getOneTimeBonus);
    // One reminder is pending, although the log below has two entries: starting again replaces the
    // reminder and does not add another.
    EXPECT_EQ(run.hs->notifications.pending().size(), 1u);
    EXPECT_EQ(run.hs->notifications.log().size(), 2u) << "the second start cancelled the first one before scheduling";
}

TEST(HostStartup, TheBuildPlatformPicksTrackerScreenViewPortalAndFrameRate) {
    struct Case {
        shell::BuildPlatform platform;
        const char* os;
        std::vector<std::string> analytics;
        const char* portal;
        double frameRate;
    };
    const std::string android = shell::settings::kTrackingIdAndroid;
    const std::string ios = shell::settings::kTrackingIdIos;
    const std::string amz = shell::settings::kTrackingIdAmz;
    // The Android row carries an iPad name and still runs at 30, so the device name counts only on
    // iOS. There iPad6,3 gives 15, iPad4,1 and iPhone3,1 give 22, and the name "iPhone OS 9" gives
    // 18. The iOS rows also expect no screen view.
    const std::vector<Case> cases{
        {shell::BuildPlatform::Android, "iPad6,3", {"tracker:" + android, "screen:QVWrenhollow"}, "GP", 30},
        {shell::BuildPlatform::Amz, "Linux", {"tracker:" + amz, "screen:QVWrenhollow"}, "AZS", 30},
        {shell::BuildPlatform::Ios, "iPad6,3", {"tracker:" + ios}, "APPS", 15},
        {shell::BuildPlatform::Ios, "iPad4,1", {"tracker:" + ios}, "APPS", 22},
        {shell::BuildPlatform::Ios, "iPhone3,1", {"tracker:" + ios}, "APPS", 22},
        {shell::BuildPlatform::Ios, "iPhone OS 9", {"tracker:" + ios}, "APPS", 18},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(shell::platformName(c.platform)) + " on " + c.os);
        ShellRun run;
        // The platform and the system name must be set before start(), as the start-up makes its
        // choices from them.
        run.platform = c.platform;
        run.hs->lifecycle.setOperatingSystem(c.os);
        run.start();
        EXPECT_EQ(run.hs->analytics.events(), c.analytics);
        EXPECT_EQ(run.rt->stage().frameRate, c.frameRate);
        run.game->load("welcome");
        run.ticks(1);
        // Entry 0 of the log is the making of the module, so the portal call is entry 1. The
        // checked at() throws if the module did not start, which fails the test instead of reading
        // past the end.
        EXPECT_EQ(run.log().calls.at(1), "Welcome.setPortal " + std::string(c.portal) + " attached loading state=loading");
    }
    // Compares lengths only, so an id that loses or gains a character is noticed even though the
    // table above uses the same constants on both sides.
    EXPECT_EQ(std::string(shell::settings::kTrackingIdAndroid).size(), 14u);
    EXPECT_EQ(std::string(shell::settings::kTrackingIdIos).size(), 14u);
    EXPECT_EQ(std::string(shell::settings::kTrackingIdAmz).size(), 13u);
}

// Both services say they are unavailable. The start must leave them alone and still write the full
// first-run record.
TEST(HostStartup, WithoutAnalyticsOrNotificationsStartUpGoesOn) {
    ShellRun run;
    run.hs->analytics.setAvailable(false);
    run.hs->notifications.setAvailable(false);
    run.start();
    EXPECT_TRUE(run.hs->analytics.events().empty());
    EXPECT_TRUE(run.hs->notifications.log().empty());
    EXPECT_EQ(run.game->recordText(), kFirstRunRecord);
}

TEST(HostLifecycle, BackgroundSilencesTheJingleAndForegroundRaisesItOnlyDuringTheIntro) {
    ShellRun run;
    // The jingle has to be still playing when the intro ends, or there would be nothing to stop on
    // tick 67.
    run.hs->sound.setAssetLength("ZandorLogoSound", 10000);
    run.start();
    // Drops the events of the start, so the next comparison sees just what going to the background
    // causes.
    run.hs->sound.takeEvents();
    EXPECT_TRUE(run.host().gameIsActive);

    run.background();
    EXPECT_FALSE(run.host().gameIsActive);
    // The only event is a volume of 0: the jingle is silenced but not stopped, which lets it be
    // heard again on return.
    EXPECT_EQ(run.hs->sound.takeEvents(), std::vector<std::string>{"volume:ZandorLogoSound=0.00"});
    run.foreground();
    EXPECT_TRUE(run.host().gameIsActive);
    EXPECT_TRUE(run.hs->lifecycle.keepAwake());
    EXPECT_EQ(run.hs->sound.takeEvents(), std::vector<std::string>{"volume:ZandorLogoSound=0.80"})
        << "the jingle plays on at 80 while the intro shows";

    // The intro starts on frame 1 and these 67 ticks bring it to frame 68, where it leaves and
    // stops the jingle.
    run.ticks(67);
    ASSERT_EQ(run.host().zandorIntro(), nullptr);
    EXPECT_EQ(run.hs->sound.takeEvents(), std::vector<std::string>{"stop:ZandorLogoSound"});
    run.background();
    run.foreground();
    // Going to the background set the volume to 0, and without an intro the return leaves it
    // there.
    EXPECT_EQ(run.host().soundController().soundMaster(), 0) << "after the intro the host's volume is not raised";
}

// A second listener notes the host's flag at the moment it is called. It sees false on leaving and
// true on returning, so the host had already updated the flag. In the reverse order it would see
// true, then false.
TEST(HostLifecycle, TheHostHearsEachNoticeBeforeTheModule) {
    ShellRun run;
    run.start();
    run.game->load("welcome");
    run.ticks(1);
    // A module subscribes in its Main, after the host did in its constructor.
    std::vector<bool> seen;
    run.hs->lifecycle.subscribe(platform::ListenerKey::tagged(&seen, 0),
                                [&](platform::LifecycleNotice) { seen.push_back(run.host().gameIsActive); });
    run.background();
    run.foreground();
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    // The listener refers to seen, which is destroyed before run, so it is removed while both
    // still exist.
    run.hs->lifecycle.unsubscribe(platform::ListenerKey::tagged(&seen, 0));
}

TEST(HostLifecycle, OnArmLandscapeRefusesTurnsToPortrait) {
    struct Case {
        const char* arch;
        const char* current;
        const char* after;
        bool allowed;
    };
    // From a landscape position on ARM, both upright positions are refused, but the turn to the
    // other landscape side is allowed. Starting upright, or on another processor, nothing is
    // refused.
    const std::vector<Case> cases{
        {"ARM", "rotatedLeft", "default", false},   {"ARM", "rotatedLeft", "upsideDown", false},
        {"ARM", "rotatedRight", "default", false},  {"ARM", "rotatedLeft", "rotatedRight", true},
        {"ARM", "default", "upsideDown", true},     {"x86_64", "rotatedLeft", "default", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.arch) + " " + c.current + " -> " + c.after);
        ShellRun run;
        // Set before the start, since the guard depends on the processor.
        run.hs->lifecycle.setProcessorArchitecture(c.arch);
        run.start();
        run.foreground();  // installing the guard again changes nothing
        // The starting position is assigned directly, so the guard is not asked about it and
        // judges only the request below.
        run.rt->stage().orientation = c.current;
        EXPECT_EQ(run.rt->stage().requestOrientation(c.after), c.allowed);
    }
}
