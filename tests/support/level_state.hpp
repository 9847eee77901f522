#pragma once
// What the play-through tests read beyond the driver's state line: each
// level's own words for the `state` answer (fields a player does not see but
// a test of the story reads), and the choices of earlier levels set on the
// host before a run.

#include <functional>
#include <string>
#include <vector>

#include "activities/level9/step14_marshlet.hpp"
#include "activities/level5/level5_controller.hpp"
#include "activities/level8/level8_controller.hpp"
#include "activities/level9/level9_controller.hpp"
#include "platform/runtime.hpp"
#include "shell/game.hpp"
#include "shell/swc_class.hpp"
#include "support/script_play.hpp"

namespace testplay {

// What the host holds from earlier levels when the run starts.
struct EarlierChoices {
    std::string food = "food1";  // level 8
    std::string home = "col1";   // level 5's duck house, table, plates, slide
    std::string table = "col1";
    std::string plate = "col1";
    std::string slider = "col1";
    std::string wood = "wood1";  // level 6
};

inline void setChoices(shell::SWCClass& host, const EarlierChoices& choices) {
    host.currentFoodColor2 = choices.food;
    host.currentHomeColor = choices.home;
    host.currentTableColor = choices.table;
    host.currentPlateColor = choices.plate;
    host.currentSliderColor = choices.slider;
    host.currentWoodColor = choices.wood;
}

// The game with those choices on the host and `words` added to its state answer.
inline app::GameStarter startWith(const EarlierChoices& choices, std::function<std::string(shell::Game&)> words) {
    return gameStarter({.moreState = std::move(words), .before = [choices](shell::Game& g) { setChoices(g.host(), choices); }});
}

// Level 5's trip: the activity, the sections done, the racks visited and
// the goods chosen.
inline std::string level5Words(shell::Game& g) {
    auto& b = g.runtime().classes().shared<level::Level5Board>();
    auto flag = [](bool v) { return v ? "1" : "0"; };
    std::string visited;
    for (const auto& n : b.animArray) visited += (visited.empty() ? "" : ",") + n;
    return "activity=" + b.currentLevel + " sections=" + std::to_string(b.currentLevel1) +
           " changed=" + flag(b.levelChanged) + " visited=" + (visited.empty() ? "-" : visited) +
           " done=" + flag(b.dogObjDone) + flag(b.catObjDone) + flag(b.birdObjDone) + " products=" + b.dogProduct2 +
           "," + b.catProduct + "," + b.birdProduct;
}

// Level 8's food, the visit and whether the level is replayed.
inline std::string level8Words(shell::Game& g) {
    auto& b = g.runtime().classes().shared<level::Level8Board>();
    return "food2=" + g.host().currentFoodColor2 + " fcolor2=" + b.currentFColor2 + " duckFood=" + b.duckFood +
           " visit=" + std::to_string(b.activityDoneCnt1) + " replay=" + (b.isReplay ? "1" : "0");
}

inline activities::level9::Step14_Marshlet* backyard(platform::Node& from) {
    if (auto* s = dynamic_cast<activities::level9::Step14_Marshlet*>(&from)) return s;
    for (std::size_t i = 0; i < from.numChildren(); ++i)
        if (auto* s = backyard(*from.childAt(i))) return s;
    return nullptr;
}

// Level 9's food copied from level 8, the chosen flag and float, the coin
// total and, while the backyard shows, Pomsy's and Dad's demands.
inline std::string level9Words(shell::Game& g) {
    auto& b = g.runtime().classes().shared<level::Level9Board>();
    std::string line = "food9=" + b.currentFColor9 + " flag=" + b.flagColor + " float=" + b.floatColor +
                       " coins=" + std::to_string(g.host().gameData.TotalDiamonds);
    if (auto* yard = backyard(g.runtime().stage())) line += " H=" + yard->H.demand() + " D=" + yard->D.demand();
    return line;
}

}  // namespace testplay
