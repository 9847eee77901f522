// The window build's dialog and link opener: answers reach the game only
// after the box has closed, and only web addresses leave the game.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/sdl_dialog.hpp"
#include "platform/sdl/sdl_links.hpp"

using namespace platform;

namespace {

TEST(SdlLinks, OnlyAbsoluteWebAddressesAreHandedOn) {
    struct Case {
        const char* url;
        bool opened;
    };
    const Case cases[] = {
        {"https://example.com/app?id=1", true},
        {"HTTP://Example.com", true},
        {"market://details?id=x", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"https://", false},
        {"https:///path", false},
        {"http://-oProxy=x", false},
        {"http://a b", false},
        {"https://x.com/\"; rm -rf ~", false},
        {"www.example.com", false},
    };
    for (const auto& c : cases) {
        std::vector<std::string> handed;
        SdlLinks links;
        links.setOpener([&](const char* url) {
            handed.push_back(url);
            return 0;
        });
        EXPECT_EQ(links.open(c.url), c.opened) << c.url;
        // A refused address must never reach the opener, which the return value alone would not
        // show.
        EXPECT_EQ(handed.size(), c.opened ? 1u : 0u) << c.url;
    }
    SdlLinks failing;
    failing.setOpener([](const char*) { return -1; });
    EXPECT_FALSE(failing.open("https://example.com"));
}

struct MessageBoxDialog : ::testing::Test {
    SdlDialog dialog;
    std::vector<std::string> log;
    // The box shower reads these two fields when a box opens, so a test can change them between
    // boxes.
    int answer = SdlDialog::kYesButton;
    int result = 0;

    MessageBoxDialog() {
        // Takes the place of SDL's own message box: the pressed button goes out through the
        // pointer, and the return value tells whether the box could be shown.
        dialog.setBoxShower([this](const SDL_MessageBoxData& d, int* button) {
            log.push_back(std::string("box:") + d.title + "|" + d.buttons[0].text + "|" + d.buttons[1].text);
            *button = answer;
            return result;
        });
    }
    // Plays one turn of the window's loop. The marks around fn show in the log whether an answer
    // ran inside a handler or outside it.
    void runLoopTurn() {
        dialog.showPending([this](const std::function<void()>& fn) {
            log.push_back("handler{");
            fn();
            log.push_back("}");
        });
    }
};

TEST_F(MessageBoxDialog, TheBoxOpensBetweenEventsAndItsAnswerIsAHandlerOfItsOwn) {
    dialog.show("Do you really want to exit?", "", "YES!", "NO!", [&](const std::string& l) { log.push_back(l); });
    EXPECT_TRUE(log.empty()) << "nothing happens inside the game's own handler";
    EXPECT_TRUE(dialog.hasPending());
    runLoopTurn();
    EXPECT_EQ(log, (std::vector<std::string>{"box:Do you really want to exit?|YES!|NO!", "handler{", "YES!", "}"}));
    EXPECT_FALSE(dialog.hasPending());
}

TEST_F(MessageBoxDialog, AnythingButYesIsNo) {
    struct Case {
        int button;
        int result;
        const char* label;
    };
    // -1 stands for a box closed without a button. In the last row the button says yes but the box
    // failed, and the failure wins.
    const Case cases[] = {{SdlDialog::kNoButton, 0, "NO!"}, {-1, 0, "NO!"}, {SdlDialog::kYesButton, -1, "NO!"}};
    for (const auto& c : cases) {
        answer = c.button;
        result = c.result;
        // Fresh for each case: all three expect the same label, so an answer left over from the
        // case before would hide a missing one.
        std::string got;
        dialog.show("t", "", "YES!", "NO!", [&](const std::string& l) { got = l; });
        runLoopTurn();
        EXPECT_EQ(got, c.label) << c.button << "/" << c.result;
    }
}

TEST_F(MessageBoxDialog, ABoxAskedForByAnAnswerWaitsForTheNextTurn) {
    dialog.show("first", "", "y", "n", [&](const std::string&) {
        dialog.show("second", "", "y", "n", [&](const std::string&) { log.push_back("second answered"); });
    });
    runLoopTurn();
    EXPECT_TRUE(dialog.hasPending());
    // Drops the first turn's entries, so that index 2 below is the answer, after the box and the
    // opening mark.
    log.clear();
    runLoopTurn();
    EXPECT_EQ(log.front(), "box:second|y|n");
    EXPECT_EQ(log[2], "second answered");
}

}  // namespace
