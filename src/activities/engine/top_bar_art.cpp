/*
 * Fills one expectation with the top bar's instance paths and text field under whichever activity
 * class is passed in, so one list serves different activities.
 */
#include "activities/engine/top_bar_art.hpp"

namespace activities {

platform::ClassExpectation topBarArt(const std::string& activityClass) {
    return {.className = activityClass,
            .usedBy = "the engine's top bar",
            .instances = {"BtnSetting", "BtnSetting/inbtns", "BtnSetting/inbtns/musicBnEffects",
                          "BtnSetting/inbtns/soundBnEffects", "diamondMc", "circleLogo"},
            .textFields = {"diamondMc/txtDiamonds"}};
}

}  // namespace activities
