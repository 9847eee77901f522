// Switches asked of the runtime: made when the handler asking returns, in the
// order asked, at once outside any handler, and still made when the handler
// fails. (What a switch means on a screen is the golden trace
// switch-waits-for-its-handler.)

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/runtime.hpp"

namespace {

TEST(Switch, WaitsForItsHandlerAndFollowsTheOrderAsked) {
    platform::Runtime rt;
    std::vector<std::string> log;
    rt.runHandler([&] {
        rt.requestSwitch([&] {
            log.push_back("first");
            // Asked while one is made: right after it, before the second.
            rt.requestSwitch([&] { log.push_back("first's own"); });
        });
        rt.requestSwitch([&] { log.push_back("second"); });
        EXPECT_TRUE(rt.switchPending());
        log.push_back("handler goes on");
    });
    EXPECT_EQ(log, (std::vector<std::string>{"handler goes on", "first", "first's own", "second"}));
    EXPECT_FALSE(rt.switchPending());
}

TEST(Switch, OutsideAnyHandlerIsMadeAtOnce) {
    platform::Runtime rt;
    bool made = false;
    rt.requestSwitch([&] { made = true; });
    EXPECT_TRUE(made);
}

TEST(Switch, AFailingHandlerStillHasItsSwitchMadeAfterTheReport) {
    platform::Runtime rt;
    rt.quietErrors = true;
    bool made = false;
    rt.runHandler([&] {
        rt.requestSwitch([&] { made = true; });
        throw std::runtime_error("handler failed");
    });
    EXPECT_TRUE(made);
    EXPECT_EQ(rt.takeErrors(), (std::vector<std::string>{"handler failed"}));
}

}  // namespace
