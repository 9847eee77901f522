// The scene's taps, picks and drops. A missed shopping item flies back to
// the trolley, a missed loose object to where it lay.

#include "activities/level6/step7_marshlet.hpp"

namespace activities::level6 {

void Step7_Marshlet::buildTapCases() {
    // The shopping in the trolley's bag, while Pomsy asks for it.
    for (const char* item : {"cat1", "cat2", "cat3", "dog1", "dog2", "dog3", "bird1", "bird2", "bird3", "homeMc",
                             "plateMc", "tableMc", "fugaMc"})
        tapCases.push_back({.on = item, .demand = {&H, {N.shopping}}, .proxy = "Dobj",
                            .flyBack = FlyBack::ToPoint, .flyBackTo = {kShopBackX, kShopBackY},
                            .then = [this] { pickShopping(); }});
    // The loose objects of the tools phase (they take taps only then); the
    // board is served apart, since it first asks for its wood.
    for (const char* loose : {"pumpMc", "nutBoltMc", "drillMachineMc", "hammerMc", "drillMc", "pipeMc", "nailingMc",
                              "wrong1", "wrong2", "wrong3"})
        tapCases.push_back({.on = loose, .proxy = "dragMc", .then = [this] { pickLoose(); }});
    tapCases.push_back({.on = "woodenMc", .then = [this] { tapBoard(); }});
    for (int i = 1; i <= 6; ++i) {
        const std::string key = "wood" + std::to_string(i);
        tapCases.push_back({.on = key, .then = [this, key] { chooseWood(key); }});
    }
    // Pomsy herself, while she stands as the scene's figure.
    auto onPomsy = [this] { return H.figureIs(partIf(N.pomsy)); };
    tapCases.push_back({.on = "pomsy", .demand = {&H, {N.clickMeFrList}, true}, .when = onPomsy,
                        .then = [this] { readList(); }});
    tapCases.push_back({.on = "pomsy", .demand = {&H, {N.pickMeFrTrolly}, true}, .when = onPomsy,
                        .then = [this] { carryPomsy(); }});
}

void Step7_Marshlet::buildDropCases() {
    // Nothing is put down while the input waits.
    auto open = [this] { return picksAllowed(); };
    dropCases = {
        {.proxies = {"DPomsy"}, .demand = {&H, {N.pickMeFrTrolly}}, .when = open, .area = "hitPomsy1Place",
         .then = [this] { checkAct(); }},
        // The first slot under the finger that fits the item takes it.
        {.proxies = {"Dobj"}, .demand = {&H, {N.shopping}}, .when = open, .slots = shelfSlots(),
         .fits = [this](platform::Clip& slot) { return slotFits(slot); },
         .then = [this] { shelve(part(droppedOn())); }},
        {.proxies = {"dragMc"},
         .when = [this, open] { return open() && isTool(labelOf(N.dragMc)) && H.figureIs(partIf(N.pomsy)); },
         .area = "hitDropTrolly", .then = [this] { dropTool(); }},
    };
}

}  // namespace activities::level6
