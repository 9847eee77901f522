// Every level starts the same whatever made it start: a second visit from
// the map, Replay on the level-complete screen, and an activity handed over
// to after either, each held against the level's first start in a fresh
// game. Before leaving or Replay every field of the board is scribbled over,
// as a long play might leave it; the new start must show the board and the
// opening scene as a first start does, except the fields listed below with
// the rule that carries them.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <new>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "activities/level1/level1_board.hpp"
#include "activities/level2/level2_board.hpp"
#include "activities/level3/level3_board.hpp"
#include "activities/level4/level4_board.hpp"
#include "activities/level5/level5_controller.hpp"
#include "activities/level6/level6_board.hpp"
#include "activities/level7/level7_controller.hpp"
#include "activities/level8/level8_controller.hpp"
#include "activities/level9/level9_controller.hpp"
#include "app/game_modules.hpp"
#include "level/level_activity.hpp"
#include "level/level_controller.hpp"
#include "level/level_module.hpp"
#include "platform/headless/headless_services.hpp"
#include "platform/runtime.hpp"
#include "shell/game.hpp"
#include "support/run_helpers.hpp"

namespace {

namespace fs = std::filesystem;

// --- the fields a new start does not take back to a first start's -------------------

using Reason = level::StartReason;

enum class Carry {
    Kept,         // holds what the last play left: both runs hold `value` before the start
    ReplayKeeps,  // Replay starts again with what the play left; a new visit resets it
    NotCompared,  // made anew, counted, or written before every read: never compared
};

struct CarriedField {
    int level;  // 0: every level
    const char* field;
    Carry carry;
    const char* value;  // the carried value (Kept), as the board writes it
    const char* rule;   // why it carries
};

// Level 5's trip as Replay finds it: the hub opens in the mode the trip left.
constexpr CarriedField tripOf5(const char* field) {
    return {5, field, Carry::ReplayKeeps, "", "Replay resets nothing of the trip"};
}

// Level 9's copies of earlier levels' choices: the intro takes them from the
// host, Replay finds the host unchanged and takes them not again.
constexpr CarriedField copiedBy9(const char* field) {
    return {9, field, Carry::ReplayKeeps, "", "the intro copies it from the host; Replay does not"};
}

const CarriedField kCarried[] = {
    {0, "soundController", Carry::NotCompared, "", "every visit's Main makes a new catalogue"},
    {0, "visits", Carry::NotCompared, "", "every visit's Main counts itself"},
    {0, "musicOff", Carry::ReplayKeeps, "", "the player's mutes in the level hold until it is left (resetAll)"},
    {0, "soundOff", Carry::ReplayKeeps, "", "the player's mutes in the level hold until it is left (resetAll)"},
    {2, "prevGameState", Carry::Kept, "game", "nothing writes it: it holds \"game\" throughout"},
    tripOf5("currentLevel"),
    tripOf5("currentLevel1"),
    tripOf5("currentRack"),
    tripOf5("returnFronStep2"),
    tripOf5("animArray"),
    tripOf5("dogSeObject"),
    tripOf5("catSeObject"),
    tripOf5("birdSeObject"),
    tripOf5("dogObjDone"),
    tripOf5("catObjDone"),
    tripOf5("birdObjDone"),
    tripOf5("isSmallDuck1"),
    tripOf5("isSmallDuck2"),
    tripOf5("isBigDuck"),
    tripOf5("dogProduct2"),
    tripOf5("catProduct"),
    tripOf5("birdProduct"),
    tripOf5("HomeColor"),
    tripOf5("FugaColor"),
    tripOf5("PlateColor"),
    tripOf5("TableColor"),
    {5, "L5Score", Carry::Kept, "0", "nothing raises it and nothing resets it"},
    {6, "woodColor", Carry::Kept, "wood3",
     "the wood last tapped is never reset: the trolley and the carried board keep it into the next visit"},
    {6, "productName", Carry::NotCompared, "", "written and read in the same drop into the trolley"},
    {7, "activityDoneCnt", Carry::ReplayKeeps, "", "Replay plays the hub's last visit again"},
    {7, "lTime", Carry::NotCompared, "", "written by the mini-games, read by nobody, never reset"},
    {7, "starFlag", Carry::NotCompared, "", "written by the mini-games, read by nobody, never reset"},
    {7, "isReplay", Carry::Kept, "true", "set by Replay; nothing reads or clears it"},
    {8, "isReplay", Carry::Kept, "true", "once set nothing clears it for the rest of the run"},
    {8, "duckFood", Carry::Kept, "food1", "the level never changes it"},
    {8, "starFlag", Carry::NotCompared, "", "written by both activities, read by nobody, never reset"},
    copiedBy9("currentHColor9"),
    copiedBy9("currentTColor9"),
    copiedBy9("currentPColor9"),
    copiedBy9("currentFColor9"),
    copiedBy9("currentWColor9"),
    copiedBy9("currentSColor9"),
    {9, "flagColor", Carry::ReplayKeeps, "", "Replay keeps the last choice until the backyard's first pass"},
    {9, "floatColor", Carry::ReplayKeeps, "", "Replay keeps the last choice until the backyard's first pass"},
};

const CarriedField* carried(int level, const std::string& field) {
    for (const CarriedField& c : kCarried)
        if ((c.level == 0 || c.level == level) && field == c.field) return &c;
    return nullptr;
}

// The field keeps what the last play left when the level starts for `reason`.
bool carriedOn(int level, const std::string& field, Reason reason) {
    const CarriedField* c = carried(level, field);
    return c && (c->carry != Carry::ReplayKeeps || reason == Reason::Replay);
}

// --- the board's fields, read, scribbled and placed --------------------------------

std::string join(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& e : v) s += (s.empty() ? "" : ",") + e;
    return "[" + s + "]";
}

// Every field's value as text, by name.
class ReadFields final : public level::BoardFields {
public:
    std::map<std::string, std::string> values;
    void field(const char* n, bool& v) override { values[n] = v ? "true" : "false"; }
    void field(const char* n, int& v) override { values[n] = std::to_string(v); }
    void field(const char* n, double& v) override { values[n] = std::to_string(v); }
    void field(const char* n, std::string& v) override { values[n] = "\"" + v + "\""; }
    void field(const char* n, const std::string& v) override { values[n] = "\"" + v + "\""; }
    void field(const char* n, std::vector<std::string>& v) override { values[n] = join(v); }
    void field(const char* n, std::unique_ptr<audio::SoundCatalogue>& v) override {
        values[n] = v ? "catalogue" : "none";
    }
};

// Writes over every field what a long play could leave there; a carried field
// gets its carried value.
class ScribbleFields final : public level::BoardFields {
public:
    ScribbleFields(int level, Reason reason) : level_(level), reason_(reason) {}
    void field(const char* n, bool& v) override {
        if (!keep(n, v)) v = !v;
    }
    void field(const char* n, int& v) override {
        if (!keep(n, v)) v += 7;
    }
    void field(const char* n, double& v) override {
        if (!keep(n, v)) v += 7;
    }
    void field(const char* n, std::string& v) override {
        if (!keep(n, v)) v = "stale";
    }
    void field(const char*, const std::string&) override {}
    void field(const char* n, std::vector<std::string>& v) override {
        if (!keep(n, v)) v.push_back("stale");
    }
    void field(const char*, std::unique_ptr<audio::SoundCatalogue>&) override {}

private:
    template <class T>
    bool keep(const char* n, T& v) {
        if (!carriedOn(level_, n, reason_)) return false;
        if (carried(level_, n)->carry == Carry::Kept) setCarried(v, carried(level_, n)->value);
        return true;
    }
    static void setCarried(bool& v, const std::string& s) { v = s == "true"; }
    static void setCarried(int& v, const std::string& s) { v = std::stoi(s); }
    static void setCarried(double& v, const std::string& s) { v = std::stod(s); }
    static void setCarried(std::string& v, const std::string& s) { v = s; }
    static void setCarried(std::vector<std::string>& v, const std::string& s) { v = {s}; }
    int level_;
    Reason reason_;
};

// Sets the carried fields alone, as a first start that follows a play.
class CarryFields final : public level::BoardFields {
public:
    explicit CarryFields(int level) : scribble_(level, Reason::SecondVisit), level_(level) {}
    void field(const char* n, bool& v) override { pass(n, v); }
    void field(const char* n, int& v) override { pass(n, v); }
    void field(const char* n, double& v) override { pass(n, v); }
    void field(const char* n, std::string& v) override { pass(n, v); }
    void field(const char*, const std::string&) override {}
    void field(const char* n, std::vector<std::string>& v) override { pass(n, v); }
    void field(const char*, std::unique_ptr<audio::SoundCatalogue>&) override {}

private:
    template <class T>
    void pass(const char* n, T& v) {
        if (const CarriedField* c = carried(level_, n); c && c->carry == Carry::Kept) scribble_.field(n, v);
    }
    ScribbleFields scribble_;
    int level_;
};

// Where each field lies in the board, by name.
class PlaceFields final : public level::BoardFields {
public:
    struct Place {
        std::string name;
        std::size_t offset, size, align;
    };
    explicit PlaceFields(const void* board) : board_(static_cast<const char*>(board)) {}
    std::vector<Place> places;
    void field(const char* n, bool& v) override { at(n, v); }
    void field(const char* n, int& v) override { at(n, v); }
    void field(const char* n, double& v) override { at(n, v); }
    void field(const char* n, std::string& v) override { at(n, v); }
    void field(const char* n, const std::string& v) override { at(n, v); }
    void field(const char* n, std::vector<std::string>& v) override { at(n, v); }
    void field(const char* n, std::unique_ptr<audio::SoundCatalogue>& v) override { at(n, v); }

private:
    template <class T>
    void at(const char* n, const T& v) {
        places.push_back({n, static_cast<std::size_t>(reinterpret_cast<const char*>(&v) - board_), sizeof(T),
                          alignof(T)});
    }
    const char* board_;
};

// The fields a board names cover every byte of it but the pointer to its
// class and the padding its layout needs: a field it does not name leaves a
// hole, or, where it fits in what would be padding, writes its start value
// there. Returns what is wrong, or "".
template <class B>
std::string unnamedBytes() {
    // A member of a class derived from B starts where B's own data ends
    // (its tail padding is reused).
    struct After : B {
        char next;
    };
    std::ostringstream wrong;
    // The bytes no named field covers, and which of them construction wrote.
    std::vector<int> written(sizeof(After), 0);
    std::vector<bool> named(sizeof(After), false);
    std::size_t end = 0;
    for (unsigned char fill : {0xA5, 0x5A}) {
        alignas(After) unsigned char bytes[sizeof(After)];
        std::fill(std::begin(bytes), std::end(bytes), fill);
        After* probe = new (bytes) After;
        B& board = *probe;
        const auto* base = reinterpret_cast<const unsigned char*>(&board);
        end = static_cast<std::size_t>(reinterpret_cast<const unsigned char*>(&probe->next) - base);
        PlaceFields placed(&board);
        board.eachField(placed);
        auto places = placed.places;
        std::sort(places.begin(), places.end(), [](const auto& x, const auto& y) { return x.offset < y.offset; });
        std::size_t cursor = sizeof(void*);  // the class pointer
        for (const auto& p : places) {
            const std::size_t aligned = (cursor + p.align - 1) / p.align * p.align;
            if (fill == 0xA5 && p.offset != aligned)
                wrong << "unnamed bytes " << cursor << ".." << p.offset << " before " << p.name << "; ";
            for (std::size_t i = p.offset; i < p.offset + p.size; ++i) named[i] = true;
            cursor = std::max(cursor, p.offset + p.size);
        }
        if (fill == 0xA5 && cursor != end) wrong << "unnamed bytes " << cursor << ".." << end << " at the end; ";
        for (std::size_t i = sizeof(void*); i < end; ++i)
            if (!named[i] && base[i] != fill) ++written[i];
        probe->~After();
    }
    for (std::size_t i = sizeof(void*); i < end; ++i)
        if (written[i] == 2) wrong << "byte " << i << " is set by a field the board does not name; ";
    return wrong.str();
}

TEST(LevelStarts, EveryBoardNamesEachOfItsFields) {
    EXPECT_EQ(unnamedBytes<level::LevelBoard>(), "");
    EXPECT_EQ(unnamedBytes<level::Level1Board>(), "") << "level 1";
    EXPECT_EQ(unnamedBytes<level::Level2Board>(), "") << "level 2";
    EXPECT_EQ(unnamedBytes<level::Level3Board>(), "") << "level 3";
    EXPECT_EQ(unnamedBytes<level::Level4Board>(), "") << "level 4";
    EXPECT_EQ(unnamedBytes<level::Level5Board>(), "") << "level 5";
    EXPECT_EQ(unnamedBytes<level::Level6Board>(), "") << "level 6";
    EXPECT_EQ(unnamedBytes<level::Level7Board>(), "") << "level 7";
    EXPECT_EQ(unnamedBytes<level::Level8Board>(), "") << "level 8";
    EXPECT_EQ(unnamedBytes<level::Level9Board>(), "") << "level 9";
}

TEST(LevelStarts, EveryCarriedFieldIsOneOfItsBoards) {
    for (const CarriedField& c : kCarried) {
        bool found = false;
        for (const level::LevelModule* m : app::levelModules()) {
            if (c.level != 0 && c.level != m->profile.number) continue;
            platform::ClassSpace space;
            ReadFields read;
            m->board(space).eachField(read);
            found = found || read.values.count(c.field);
        }
        EXPECT_TRUE(found) << "level " << c.level << " has no field " << c.field;
    }
}

// --- one game ------------------------------------------------------------------------

// How far the opening scene plays before it is looked at.
constexpr int kSettleTicks = 3;

// What a start shows: every board field but the unread ones, and the frame
// and label of every clip of the activity, by its path.
struct Look {
    std::map<std::string, std::string> board;
    std::map<std::string, std::string> scene;
};

void lookAt(const platform::Node& n, const std::string& path, std::map<std::string, std::string>& out) {
    std::map<std::string, int> seen;
    for (std::size_t i = 0; i < n.numChildren(); ++i) {
        const platform::Node& c = *n.childAt(i);
        std::string p = path + "/" + c.name;
        if (int k = seen[c.name]++) p += "#" + std::to_string(k);
        if (auto* clip = dynamic_cast<const platform::Clip*>(&c))
            out[p] = "frame=" + std::to_string(clip->currentFrame()) + " label=" + clip->currentLabel();
        lookAt(c, p, out);
    }
}

struct Game {
    const level::LevelModule& module;
    int number;
    fs::path dir;
    std::unique_ptr<platform::HeadlessServices> hs;
    std::unique_ptr<platform::Runtime> rt = std::make_unique<platform::Runtime>();
    std::unique_ptr<shell::Game> game;

    Game(const level::LevelModule& m, std::uint64_t seed) : module(m), number(m.profile.number) {
        static int runs = 0;
        dir = fs::path(::testing::TempDir()) /
              ("featherly_starts_" + std::to_string(::getpid()) + "_" + std::to_string(runs++));
        fs::remove_all(dir);
        fs::create_directories(dir);
        hs = platform::makeHeadlessServices(dir, seed);
        rt->quietErrors = true;
        shell::GameOptions options;
        options.modules = app::gameModules();
        game = std::make_unique<shell::Game>(*rt, hs->services(), hs->sound, std::move(options));
    }
    ~Game() {
        for (const auto& e : rt->takeErrors()) ADD_FAILURE() << "level " << number << ": runtime reported: " << e;
        game.reset();
        rt.reset();
        hs.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    level::LevelBoard& board() { return module.board(rt->classes()); }
    level::LevelController* level() { return dynamic_cast<level::LevelController*>(game->host().loadedModule()); }

    void ticks(int n) {
        for (int i = 0; i < n; ++i) game->tick();
    }
    // Ticks until a finger reaches the instance, then taps it.
    bool tapWhenReachable(const std::string& name, int limit) {
        for (int i = 0; i <= limit; ++i) {
            if (platform::Node* n = testplay::findOn(rt->stage(), name, testplay::Pick::TopmostVisible))
                if (auto at = testplay::fingerPoint(*rt, *n, true)) {
                    rt->pointer().press(at->x, at->y);
                    rt->safePoint();
                    rt->pointer().release(at->x, at->y);
                    rt->safePoint();
                    game->betweenTicks();
                    return true;
                }
            game->tick();
        }
        ADD_FAILURE() << "level " << number << ": no finger reaches " << name;
        return false;
    }
    bool waitForModule(const std::string& name, int limit) {
        for (int i = 0; i <= limit && game->moduleName() != name; ++i) game->tick();
        return game->moduleName() == name;
    }
    template <class Fn>
    void act(Fn fn) {
        rt->runHandler(fn);
        rt->safePoint();
        game->betweenTicks();
    }

    // Opens the level from the map and presses Start.
    bool start() {
        game->load(number == 1 ? "level1" : "Level" + std::to_string(number));
        game->betweenTicks();
        if (!waitForModule(module.mainClass(), 60)) {
            ADD_FAILURE() << "level " << number << " did not load";
            return false;
        }
        return tapWhenReachable("btnStart", 300);
    }
    void scribble(Reason reason) {
        ScribbleFields s(number, reason);
        board().eachField(s);
    }
    bool leaveAndComeBack() {
        scribble(Reason::SecondVisit);
        act([&] { level()->requestModule("selection"); });
        if (!waitForModule("Selection", 60)) {
            ADD_FAILURE() << "level " << number << " did not leave for the map";
            return false;
        }
        return start();
    }
    bool replay() {
        act([&] {
            board().isLevelUp = true;
            level()->createLevelUp();
        });
        for (int i = 0; i < 600 && !reachable("btnReplay"); ++i) game->tick();
        scribble(Reason::Replay);
        return tapWhenReachable("btnReplay", 0);
    }
    bool reachable(const std::string& name) {
        platform::Node* n = testplay::findOn(rt->stage(), name, testplay::Pick::TopmostVisible);
        return n && testplay::fingerPoint(*rt, *n, true);
    }
    void handOver(level::ActivityId id) {
        act([&] { level()->requestActivity(id); });
    }

    Look look() {
        ticks(kSettleTicks);
        Look l;
        ReadFields read;
        board().eachField(read);
        for (auto& [name, value] : read.values)
            if (const CarriedField* c = carried(number, name); !c || c->carry != Carry::NotCompared) l.board[name] = value;
        if (level::LevelController* c = level())
            if (level::LevelActivity* a = c->container()) lookAt(*a, a->className(), l.scene);
        return l;
    }
};

// --- the table -----------------------------------------------------------------------

struct StartCase {
    int level;
    // The activities handed over to after the opening one, in order.
    std::vector<level::ActivityId> handOvers;
};

std::ostream& operator<<(std::ostream& os, const StartCase& c) { return os << "level " << c.level; }

const level::LevelModule& moduleOf(int n) {
    for (const level::LevelModule* m : app::levelModules())
        if (m->profile.number == n) return *m;
    throw std::runtime_error("no level " + std::to_string(n));
}

// The opening start and each hand-over after it, each looked at.
std::vector<Look> play(Game& g, const StartCase& c) {
    std::vector<Look> looks{g.look()};
    for (const auto& id : c.handOvers) {
        g.handOver(id);
        looks.push_back(g.look());
    }
    return looks;
}

std::vector<Look> firstStart(const StartCase& c, std::uint64_t seed) {
    Game g(moduleOf(c.level), seed);
    CarryFields carry(c.level);
    g.board().eachField(carry);
    if (!g.start()) return {};
    return play(g, c);
}

std::vector<Look> startFor(const StartCase& c, Reason reason) {
    Game g(moduleOf(c.level), 11);
    if (!g.start()) return {};
    g.look();
    const bool started = reason == Reason::SecondVisit ? g.leaveAndComeBack() : g.replay();
    if (!started) return {};
    return play(g, c);
}

std::string differences(const std::map<std::string, std::string>& want, const std::map<std::string, std::string>& got,
                        const std::set<std::string>& skip) {
    std::ostringstream out;
    for (const auto& [k, v] : want) {
        if (skip.count(k)) continue;
        auto it = got.find(k);
        if (it == got.end())
            out << "  " << k << ": " << v << " on a first start, missing now\n";
        else if (it->second != v)
            out << "  " << k << ": " << v << " on a first start, " << it->second << " now\n";
    }
    for (const auto& [k, v] : got)
        if (!want.count(k) && !skip.count(k)) out << "  " << k << ": missing on a first start, " << v << " now\n";
    return out.str();
}

// Instances whose frame or label a chance decides: they differ between two
// first starts with other seeds.
std::set<std::string> chanceDecided(const std::vector<Look>& a, const std::vector<Look>& b, std::set<std::string> into) {
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        for (const auto& [k, v] : a[i].scene) {
            auto it = b[i].scene.find(k);
            if (it == b[i].scene.end() || it->second != v) into.insert(std::to_string(i) + k);
        }
        for (const auto& [k, v] : b[i].scene)
            if (!a[i].scene.count(k)) into.insert(std::to_string(i) + k);
    }
    return into;
}

std::set<std::string> forStep(const std::set<std::string>& keys, std::size_t step) {
    std::set<std::string> out;
    const std::string prefix = std::to_string(step);
    for (const auto& k : keys)
        if (k.rfind(prefix, 0) == 0) out.insert(k.substr(prefix.size()));
    return out;
}

class LevelStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(LevelStart, SecondVisitAndReplayStartAsTheFirstStartDoes) {
    const StartCase& c = GetParam();
    const std::vector<Look> first = firstStart(c, 11);
    ASSERT_EQ(first.size(), c.handOvers.size() + 1);
    std::set<std::string> chance;
    for (std::uint64_t seed : {12, 13}) chance = chanceDecided(first, firstStart(c, seed), chance);

    for (Reason reason : {Reason::SecondVisit, Reason::Replay}) {
        const char* why = reason == Reason::SecondVisit ? "second visit" : "Replay";
        const std::vector<Look> now = startFor(c, reason);
        ASSERT_EQ(now.size(), first.size()) << why;
        for (std::size_t i = 0; i < first.size(); ++i) {
            const std::string at = i == 0 ? "the opening activity" : "the hand-over to " + c.handOvers[i - 1].str();
            std::set<std::string> kept;
            for (const auto& [name, value] : first[i].board)
                if (carriedOn(c.level, name, reason) && carried(c.level, name)->carry != Carry::Kept) kept.insert(name);
            EXPECT_EQ(differences(first[i].board, now[i].board, kept), "")
                << "level " << c.level << ", " << why << ", " << at << ": the board";
            EXPECT_EQ(differences(first[i].scene, now[i].scene, forStep(chance, i)), "")
                << "level " << c.level << ", " << why << ", " << at << ": the scene";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelStart,
                         ::testing::Values(StartCase{1, {}}, StartCase{2, {}}, StartCase{3, {}}, StartCase{4, {}},
                                           StartCase{5, {level::kBillingCounter, level::kShopHub}},
                                           StartCase{6, {}}, StartCase{7, {level::kToolGames, level::kPondHub}},
                                           StartCase{8, {level::kGrassAndSewing, level::kHouseHub}},
                                           StartCase{9, {level::kBackyard, level::kSwimmingLesson, level::kBackyard}}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

}  // namespace
