#pragma once
// Level 2, the duck bath, in the whole game: headless services over a fresh
// data folder, the host and the level module from assets/modules (the level's
// frame and its activity art), the intro's Start, and the moves a child
// makes through the story. Instances are named as the headless driver names
// them (paths, `@Class`).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "activities/level2/step2_marshlet.hpp"
#include "app/driver/name_resolver.hpp"
#include "app/game_modules.hpp"
#include "level/support/level_game_run.hpp"
#include "activities/level2/level2_controller.hpp"
#include "platform/runtime.hpp"
#include "support/run_helpers.hpp"

namespace duckbath {

using activities::level2::Step2_Marshlet;

using testplay::has;

struct DuckBath : leveltest::LevelGameRun {
    // Level 2 asked for as the map asks, and started from its intro.
    explicit DuckBath(bool start = true) : LevelGameRun("duckbath", 1) {
        shell::GameOptions options;
        options.modules = app::gameModules();
        launch(std::move(options));
        game->load("Level2");
        game->betweenTicks();
        if (!start) return;
        tick();
        tap("btnStart");
        sounds();
    }

    level::Level2Board& board() const { return rt->classes().shared<level::Level2Board>(); }
    Step2_Marshlet* step() const { return level() ? dynamic_cast<Step2_Marshlet*>(level()->container()) : nullptr; }

    // --- looking -------------------------------------------------------------------------
    platform::Node* find(const std::string& name, app::Pick pick = app::Pick::ForLook) const {
        return app::resolveName(rt->stage(), rt->pointer(), name, pick).node;
    }
    platform::Clip* clip(const std::string& name) const { return dynamic_cast<platform::Clip*>(find(name)); }
    std::string label(const std::string& name) const {
        platform::Clip* c = clip(name);
        return c ? c->currentLabel() : "(no " + name + ")";
    }
    int frame(const std::string& name) const {
        platform::Clip* c = clip(name);
        return c ? c->currentFrame() : -1;
    }
    // The hint bubble itself (its picture is also named "hint").
    platform::Clip* hint() const { return clip("@Step2_Marshlet/hint"); }
    std::string hintPicture() const { return label("@Step2_Marshlet/hint/hint"); }
    bool hintLive(const std::string& picture) const {
        return hint() && hint()->currentLabel() == "end" && hintPicture() == picture;
    }

    // --- acting --------------------------------------------------------------------------
    void tick(int n = 1) { ticks(n); }
    // Ticks until the condition holds; false after `limit` ticks.
    bool until(const std::function<bool()>& done, int limit) {
        return testplay::stepsUntil(limit, [this] { tick(); }, done) >= 0;
    }
    bool untilLabel(const std::string& name, const std::string& wanted, int limit) {
        return until([&] { return label(name) == wanted; }, limit);
    }
    // Leaving reads the next module's file, which arrives between frames.
    bool untilModule(const std::string& name, int limit = 10) {
        game->betweenTicks();
        return until([&] { return moduleName() == name; }, limit);
    }
    bool untilHint(const std::string& picture, int limit = 400) {
        return until([&] { return hintLive(picture); }, limit);
    }

    // Press and release where a finger reaches the instance; false when no
    // point of it can be reached.
    bool tap(const std::string& name) {
        platform::Node* n = find(name, app::Pick::ForTap);
        auto at = n ? testplay::fingerPoint(*rt, *n) : std::nullopt;
        if (!at) return false;
        tapAt(at->x, at->y);
        return true;
    }
    // At the centre of the instance's box, whatever takes the press there.
    void tapIn(const std::string& name) {
        platform::Node* n = find(name);
        ASSERT_NE(n, nullptr) << name;
        platform::Point c = n->stageBounds().centre();
        tapAt(c.x, c.y);
    }
    void tapAt(double x, double y) {
        rt->pointer().move(x, y);
        rt->safePoint();
        rt->pointer().press(x, y);
        rt->safePoint();
        rt->pointer().release(x, y);
        rt->safePoint();
    }
};

// --- the story's moves, each asserting what the child would see ------------------------------

// The arrival, the laugh, the bath talk and the calls: the tap's hint is live.
inline void toTheTap(DuckBath& d) { ASSERT_TRUE(d.untilHint("h_tap", 300)); }

inline void openTheTap(DuckBath& d) {
    toTheTap(d);
    ASSERT_TRUE(d.tap("hittap"));
    ASSERT_EQ(d.label("duck1"), "flyOnTub");
}

// The duckling in the tub asks for the soap.
inline void toTheSoap(DuckBath& d) {
    openTheTap(d);
    ASSERT_TRUE(d.untilLabel("bubbleP", "canAct", 40));
    ASSERT_EQ(d.label("bubbleP/hint"), "eatSoap");
}

inline void toTheShower(DuckBath& d) {
    toTheSoap(d);
    ASSERT_TRUE(d.tap("hitTubDuck"));
    ASSERT_EQ(d.label("duck2"), "eatSoap");
    ASSERT_TRUE(d.untilHint("shower", 200));
}

// The spray, the mirror and the fall: the dustbin's hint is live.
inline void toTheDustbin(DuckBath& d) {
    toTheShower(d);
    ASSERT_TRUE(d.tap("handShower"));
    ASSERT_EQ(d.label("duck2"), "takesShower");
    ASSERT_TRUE(d.untilHint("clickDustBin", 300));
}

// The mother out of the dustbin and the laugh: the lid may come off.
inline void toTheLid(DuckBath& d) {
    toTheDustbin(d);
    ASSERT_TRUE(d.tap("hitDustbin"));
    ASSERT_EQ(d.label("dustbin"), "duckComeOut");
    ASSERT_TRUE(d.until([&] { return d.step()->P.is("clickDustBinDuckCap"); }, 200));
}

// The lid off, the talk and the thinking: the string's hint is live.
inline void toTheString(DuckBath& d) {
    toTheLid(d);
    ASSERT_TRUE(d.tap("hitMummaDuck"));
    ASSERT_EQ(d.label("dustbin"), "capFallDown");
    ASSERT_TRUE(d.untilHint("hangingString", 200));
}

inline void openThePanel(DuckBath& d) {
    ASSERT_TRUE(d.tap("musicString"));
    ASSERT_TRUE(d.untilLabel("@Step2_Marshlet/MusicOptns", "opts", 5));
}

// A tune chosen, both ducks on the dance floor: the string's second hint is live.
inline void toTheDisco(DuckBath& d, const std::string& tune) {
    toTheString(d);
    openThePanel(d);
    ASSERT_TRUE(d.tap("MusicOptns/" + tune));
    ASSERT_TRUE(d.untilHint("h_ducks", 20));
    ASSERT_TRUE(d.tap("hitMummaDuck"));
    ASSERT_TRUE(d.step()->carrying("DbothDucks"));
    d.tapIn("hitDance");
    ASSERT_FALSE(d.step()->carried());
    ASSERT_TRUE(d.untilHint("hangingString1", 20));
}

}  // namespace duckbath
