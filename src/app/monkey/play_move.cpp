#include "app/monkey/play_move.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "activities/engine/activity_step.hpp"
#include "level/level_controller.hpp"
#include "level/level_up_screen.hpp"
#include "platform/runtime.hpp"
#include "platform/stage.hpp"

namespace app::monkey {

namespace {

using activities::ActivityStep;

// The running activities on the stage, bottom first.
std::vector<ActivityStep*> runningActivities(platform::Node& stage) {
    std::vector<ActivityStep*> out;
    std::vector<platform::Node*> stack{&stage};
    while (!stack.empty()) {
        platform::Node* n = stack.back();
        stack.pop_back();
        if (!n->visible) continue;
        if (auto* a = dynamic_cast<ActivityStep*>(n)) {
            if (!a->handedOn() && a->onStage()) out.push_back(a);
            continue;  // an activity holds no other activity
        }
        for (std::size_t i = n->numChildren(); i-- > 0;) stack.push_back(n->childAt(i));
    }
    std::reverse(out.begin(), out.end());
    return out;
}

// Where a press lands with a given name as its target (the name the press
// handler reads), on an instance of that name below the activity; looked up
// once a name per move, as finding such a point takes many hit tests.
class Reach {
public:
    Reach(platform::Runtime& rt, platform::Node& below) : rt_(rt), below_(below) {}

    std::optional<platform::Point> of(const std::string& name, bool thorough = false) {
        auto known = found_.find(name);
        if (known != found_.end() && (known->second || !thorough)) return known->second;
        std::optional<platform::Point> out;
        std::vector<platform::Node*> stack{&below_};
        while (!stack.empty() && !out) {
            platform::Node* n = stack.back();
            stack.pop_back();
            if (!n->visible) continue;
            if (n->name == name && n->onStage()) out = pressPoint(*n, name, thorough ? 5 : 3);
            for (std::size_t i = 0; i < n->numChildren(); ++i) stack.push_back(n->childAt(i));
        }
        found_[name] = out;
        return out;
    }

private:
    // The centre of its box, else a grid of points across it (`grid` a
    // side; a finer one for a small or half-covered instance that a demand
    // waits for): where a child would put a finger. A few dozen hit tests at
    // most, not a fine search.
    std::optional<platform::Point> pressPoint(const platform::Node& n, const std::string& name, int grid) const {
        platform::Rect b = n.stageBounds();
        if (b.empty()) return std::nullopt;
        std::vector<platform::Point> tries{b.centre()};
        for (int i = 0; i < grid; ++i)
            for (int j = 0; j < grid; ++j)
                tries.push_back({b.x + b.width * (i + 0.5) / grid, b.y + b.height * (j + 0.5) / grid});
        for (platform::Point p : tries) {
            if (p.x < 0 || p.y < 0 || p.x > platform::Stage::kWidth || p.y > platform::Stage::kHeight) continue;
            platform::Node* hit = rt_.pointer().hitTest(p);
            if (hit && hit->name == name) return p;
        }
        return std::nullopt;
    }

    platform::Runtime& rt_;
    platform::Node& below_;
    std::map<std::string, std::optional<platform::Point>> found_;
};

bool allowed(const std::function<bool()>& when) { return !when || when(); }

std::string demandText(const activities::DemandTest& t) {
    if (!t.channel) return "";
    return " for " + t.channel->setup.id + "=" + t.channel->demand();
}

// The story's own tests run only where the press handler would run them:
// for a drop, on any press while the proxy is carried (or on a press on its
// `pressedOn`); for a tap, on a press on its instance. So whatever they
// throw, a child's press would make them throw too.
std::optional<PlayMove> dropMove(platform::Runtime& rt, ActivityStep& step, Dice& dice) {
    Reach reach(rt, step);
    std::vector<PlayMove> moves;
    for (const auto& c : step.dropCaseList()) {
        bool carried = std::any_of(c.proxies.begin(), c.proxies.end(), [&](const std::string& p) { return step.carrying(p); });
        if (!carried) continue;
        std::optional<platform::Point> at;
        if (!c.pressedOn.empty()) {
            at = reach.of(c.pressedOn, true);
            if (!at) continue;
        }
        if (!step.demandMatches(c.demand) || !allowed(c.when)) continue;
        std::string place = c.pressedOn;
        if (c.pressedOn.empty()) {
            // A case without an area offers its slots in order: the first
            // that would take the drop is where a child puts it.
            for (const std::string& path : c.places()) {
                platform::Clip* area = step.partBelow(path);
                platform::Rect b = area ? area->stageBounds() : platform::Rect{};
                if (b.empty() || (c.fits && !c.fits(*area))) continue;
                at = b.centre();
                place = path;
                break;
            }
            if (!at) continue;
        }
        moves.push_back({*at, "play: drop on " + place + demandText(c.demand)});
    }
    if (moves.empty()) return std::nullopt;
    return moves[dice.below(moves.size())];
}

std::optional<PlayMove> tapMove(platform::Runtime& rt, ActivityStep& step, Dice& dice, const std::string& unanswered) {
    // A press on an instance runs the first case of its name that passes, so
    // that case is what a tap there does. What a demand waits for comes
    // first; the story's other taps only when no demand waits for anything
    // on the stage, or when the tap it waits for was made long ago and the
    // demand still waits: the story asks for something else first (a
    // colour for the thing, from the panel that tap opened).
    Reach reach(rt, step);
    std::optional<PlayMove> madeBefore;
    for (bool asked : {true, false}) {
        std::vector<PlayMove> moves;
        std::vector<std::string> decided;
        for (const auto& c : step.tapCaseList()) {
            if (std::find(decided.begin(), decided.end(), c.on) != decided.end()) continue;
            if (!step.demandMatches(c.demand)) continue;
            auto at = reach.of(c.on, asked);
            if (!at || !allowed(c.when)) continue;
            decided.push_back(c.on);
            if ((c.demand.channel != nullptr) != asked) continue;
            PlayMove m{*at, std::string("play: ") + (c.proxy.empty() ? "tap " : "pick ") + c.on + demandText(c.demand)};
            if (asked && m.what == unanswered) {
                madeBefore = std::move(m);
                continue;
            }
            moves.push_back(std::move(m));
        }
        if (!moves.empty()) return moves[dice.below(moves.size())];
    }
    return madeBefore;
}

// The named parts of the scene a child could put something on or rub over:
// the centres of its named clips on the stage, never the top bar's buttons
// nor the carried thing itself. Sorted by what they look like: a live hit
// area (drawn invisible, taking presses: the story switches one on where
// the carried thing goes), a half-seen ghost of a place (the scene's hint of
// where things go), and the rest.
struct Places {
    std::vector<PlayMove> hitAreas, ghosts, others;

    explicit Places(ActivityStep& step) {
        static const std::array<std::string, 2> kTopBar{"BtnHome", "BtnSetting"};
        const platform::Rect stageRect{0, 0, platform::Stage::kWidth, platform::Stage::kHeight};
        std::vector<platform::Node*> stack;
        for (std::size_t i = 0; i < step.numChildren(); ++i) stack.push_back(step.childAt(i));
        while (!stack.empty()) {
            platform::Node* n = stack.back();
            stack.pop_back();
            if (!n->visible || n == step.carried()) continue;
            if (std::find(kTopBar.begin(), kTopBar.end(), n->name) != kTopBar.end()) continue;
            if (!n->name.empty() && n->kind() == platform::NodeKind::Clip) {
                platform::Rect b = n->stageBounds();
                if (!b.empty() && stageRect.contains(b.centre())) {
                    auto& to = n->alpha == 0 ? (n->mouseEnabled ? hitAreas : others)
                               : n->alpha < 1 ? ghosts
                                              : others;
                    to.push_back({b.centre(), "play: try " + n->name});
                }
            }
            for (std::size_t i = 0; i < n->numChildren(); ++i) stack.push_back(n->childAt(i));
        }
    }

    // A ghost first, else a live hit area; now and then any place.
    std::optional<PlayMove> pick(Dice& dice) const {
        const std::vector<PlayMove>* from = &others;
        if (dice.below(4) != 0) {
            if (!ghosts.empty()) from = &ghosts;
            else if (!hitAreas.empty()) from = &hitAreas;
        }
        if (from->empty()) return any(dice);
        return (*from)[dice.below(from->size())];
    }
    std::optional<PlayMove> any(Dice& dice) const {
        const std::size_t n = hitAreas.size() + ghosts.size() + others.size();
        if (n == 0) return std::nullopt;
        std::size_t i = dice.below(n);
        if (i < hitAreas.size()) return hitAreas[i];
        i -= hitAreas.size();
        if (i < ghosts.size()) return ghosts[i];
        return others[i - ghosts.size()];
    }
};

// Some stories take a drop where no case names it (their own tests before the
// cases: a shelf that fits the item, a bottle the dropper touches). A child
// with something on the finger then tries the places of the scene.
std::optional<PlayMove> tryPlace(ActivityStep& step, Dice& dice) { return Places(step).pick(dice); }

// Some stories wait for the finger to rub over a figure (a shower over a
// muddy duck, a towel over the ducklings, a finger over a sore leg), with or
// without something carried. A child who does not know which rubs back and
// forth between two places of the scene, passing whatever lies between.
std::optional<PlayMove> rub(ActivityStep& step, Dice& dice) {
    Places places(step);
    auto from = places.pick(dice);
    auto to = places.any(dice);
    if (!from || !to) return std::nullopt;
    constexpr int kPasses = 4, kSteps = 8;
    PlayMove m{from->at, "play: rub from " + from->what.substr(10) + " to " + to->what.substr(10), {}, true};
    for (int pass = 0; pass < kPasses; ++pass) {
        platform::Point a = pass % 2 == 0 ? from->at : to->at, b = pass % 2 == 0 ? to->at : from->at;
        for (int i = 1; i <= kSteps; ++i)
            m.stroke.push_back({a.x + (b.x - a.x) * i / kSteps, a.y + (b.y - a.y) * i / kSteps});
    }
    return m;
}

// Some stories wait for the carried thing to be brought onto a figure and
// held there a while (a scanner over a product): a child moves it in from
// elsewhere and keeps still.
constexpr int kRestFrames = 8;

PlayMove restOn(platform::Point from, platform::Point onto, const std::string& what) {
    return PlayMove{from, "play: rest on " + what, {onto}, true, kRestFrames};
}

// A figure that just moved into the scene catches the eye: the activity's
// own named figures, by where they stand, the carried thing aside.
void look(ActivityStep& step, PlayMemory& memory) {
    if (memory.lookedAt != &step) {
        memory.lookedAt = &step;
        memory.stood.clear();
        memory.lastMoved.clear();
    }
    for (std::size_t i = 0; i < step.numChildren(); ++i) {
        platform::Node* n = step.childAt(i);
        if (n->name.empty() || n == step.carried() || n->kind() != platform::NodeKind::Clip) continue;
        const platform::Point at{n->x, n->y};
        auto [known, fresh] = memory.stood.try_emplace(n->name, at);
        if (!fresh && (known->second.x != at.x || known->second.y != at.y)) memory.lastMoved = n->name;
        known->second = at;
    }
}

std::optional<PlayMove> restOver(ActivityStep& step, Dice& dice, const PlayMemory& memory) {
    const platform::Rect stageRect{0, 0, platform::Stage::kWidth, platform::Stage::kHeight};
    if (platform::Clip* moved = memory.lastMoved.empty() ? nullptr : step.partBelow(memory.lastMoved);
        moved && moved->visible && dice.below(4) != 0) {
        platform::Rect f = moved->stageBounds();
        if (!f.empty() && stageRect.contains(f.centre()))
            return restOn({f.x - 40, f.y - 40}, f.centre(), memory.lastMoved + " (it moved)");
    }
    Places places(step);
    auto from = places.any(dice);
    auto onto = places.any(dice);
    if (!from || !onto) return std::nullopt;
    return restOn(from->at, onto->at, onto->what.substr(10));
}

// The guiding hand shows a child where to act next; where it points (the
// middle of its drawing) is where a child who follows it presses. The press
// goes through the hand, which takes none itself. A hand whose label names
// a figure of the scene points at that figure: with something carried, the
// child brings it there.
std::optional<PlayMove> followHand(ActivityStep& step) {
    const platform::Rect stageRect{0, 0, platform::Stage::kWidth, platform::Stage::kHeight};
    for (const std::string& name : {step.params().guidingHand, std::string("hand1")}) {
        if (name.empty()) continue;
        auto* hand = dynamic_cast<platform::Clip*>(step.childByName(name));
        if (!hand || !hand->visible || hand->currentFrame() == 1) continue;
        if (platform::Clip* named = step.carried() ? step.partBelow(hand->currentLabel()) : nullptr;
            named && named->visible && named != step.carried()) {
            platform::Rect f = named->stageBounds();
            if (!f.empty() && stageRect.contains(f.centre()))
                return restOn({f.x - 40, f.y - 40}, f.centre(), hand->currentLabel() + " (" + name + ")");
        }
        platform::Rect b = hand->stageBounds();
        if (!b.empty() && stageRect.contains(b.centre()))
            return PlayMove{b.centre(), std::string("play: follow ") + name + " (" + hand->currentLabel() + ")"};
    }
    return std::nullopt;
}

// A story that follows strokes (an arrow to trace through its zones) waits
// for the finger to pass them in order. A child who does not know the way
// sweeps the whole picture, row by row or column by column, in one of four
// directions: some sweep passes the zones in the order of the arrow.
// Sweeping rows back to their start with the finger down passes the zones
// backwards too, which such a story ignores.
PlayMove sweep(Dice& dice) {
    constexpr double kStep = 24;
    const double w = platform::Stage::kWidth, h = platform::Stage::kHeight;
    const int direction = static_cast<int>(dice.below(4));
    const bool rows = direction < 2, reversed = direction % 2 == 1;
    std::vector<platform::Point> path;
    const double across = rows ? h : w, along = rows ? w : h;
    for (double a = kStep / 2; a < across; a += kStep)
        for (double b = 0; b <= along; b += kStep) {
            double u = reversed ? across - a : a, v = reversed ? along - b : b;
            path.push_back(rows ? platform::Point{v, u} : platform::Point{u, v});
        }
    static const char* const kNames[] = {"rows from the top", "rows from the bottom", "columns from the left",
                                         "columns from the right"};
    // Down and up in the middle of the picture, away from the top bar's
    // buttons in its corners.
    const platform::Point middle{w / 2, h / 2};
    path.push_back(middle);
    return PlayMove{middle, std::string("play: sweep a stroke through ") + kNames[direction], std::move(path)};
}

// The level-complete screen of the level on the stage, while it shows.
level::LevelUpScreen* shownLevelComplete(platform::Node& stage) {
    std::vector<platform::Node*> stack{&stage};
    while (!stack.empty()) {
        platform::Node* n = stack.back();
        stack.pop_back();
        if (!n->visible) continue;
        if (auto* l = dynamic_cast<level::LevelController*>(n)) {
            level::LevelUpScreen* screen = l->levelUp();
            return screen && screen->visible && screen->onStage() ? screen : nullptr;
        }
        for (std::size_t i = 0; i < n->numChildren(); ++i) stack.push_back(n->childAt(i));
    }
    return nullptr;
}

}  // namespace

PlayAdvice findPlayMove(platform::Runtime& rt, Dice& dice, PlayMemory& memory) {
    PlayAdvice out;
    // A finished level: the child takes Next to the map once it can be
    // pressed, as the screen's hand shows, and waits until then.
    if (level::LevelUpScreen* done = shownLevelComplete(rt.stage())) {
        out.levelComplete = true;
        if (auto at = Reach(rt, *done).of("btnNext", true)) out.move = PlayMove{*at, "play: tap btnNext (the level is done)"};
        return out;
    }
    auto running = runningActivities(rt.stage());
    out.activityRunning = !running.empty();
    // The topmost first: a mini-game over its hub takes the taps.
    for (auto it = running.rbegin(); it != running.rend() && !out.move; ++it) {
        ActivityStep& step = **it;
        if (it == running.rbegin()) look(step, memory);
        if (step.carried()) {
            out.move = dropMove(rt, step, dice);
            if (!out.move && dice.coin()) out.move = followHand(step);
            if (!out.move && dice.below(3) == 0) out.move = dice.coin() ? rub(step, dice) : restOver(step, dice, memory);
            if (!out.move) out.move = tryPlace(step, dice);
        } else if (step.params().tracesStrokes && dice.below(3) == 0) {
            // Whether a stroke is awaited is the story's own secret: a
            // stroke now and then, a tap otherwise.
            out.move = sweep(dice);
        } else if (step.picksAllowed() && !step.finished()) {
            out.move = tapMove(rt, step, dice, memory.unanswered);
            if (!out.move && dice.coin()) out.move = followHand(step);
            // Nothing asked for answers a tap: now and then the child pokes
            // a live hit area or rubs over the scene, else waits.
            if (!out.move && dice.below(4) == 0) out.move = dice.coin() ? rub(step, dice) : Places(step).pick(dice);
        }
    }
    return out;
}

}  // namespace app::monkey
