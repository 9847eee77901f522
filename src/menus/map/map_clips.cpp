#include "menus/map/map_clips.hpp"

#include <optional>
#include <string>
#include <vector>

#include "menus/map/map_sounds.hpp"
#include "menus/map/selection.hpp"
#include "menus/map/selection_screen.hpp"
#include "platform/frame_script.hpp"
#include "platform/runtime.hpp"

namespace menus {

namespace {

using Sounds = audio::SoundController_Selection;

// How far up the map's clips find their owners.
constexpr int kWalkToMap = 1;      // Pomsy's walk, on the map screen
constexpr int kPoseToMap = 3;      // her pose, in the speech or standing clip, in the walk, on the screen
constexpr int kBonusToModule = 2;  // the starter-bonus panel, on the screen, in the map's module
constexpr int kCoinToBonus = 2;    // the coin animation, in the panel's pannelMC
constexpr int kCoinToMap = 3;      // the screen above that panel

Sounds* mapSounds(const platform::Node& n) {
    platform::Runtime* rt = n.runtime();
    return rt ? Selection::statics(rt->classes()).soundController.get() : nullptr;
}

}  // namespace

// --- the starter-bonus panel -------------------------------------------------------------

SelectionScreen* StarterBonus::screen() const { return dynamic_cast<SelectionScreen*>(parent()); }

Selection* StarterBonus::module() const { return screen() ? ancestorAs<Selection>(kBonusToModule) : nullptr; }

void StarterBonus::waitForChild() {
    stop();
    platform::Clip& inner = panel();
    if (platform::Node* anim = inner.childByName("diamondAnim")) inner.bringToFront(anim);
    Selection* m = module();
    if (!m) return;
    m->updateScore();
    m->statics().GameState = "bonus";
    m->selection()->clip("diamondMc").gotoAndStop(2);
    if (waiting()) inner.clip("diamondMc").gotoAndStop(2);
}

void StarterBonus::closed() {
    stop();
    if (Selection* m = module()) m->removeBonus();
}

// --- the coin animation ----------------------------------------------------------------------

SelectionScreen* CoinDrop::screen() const {
    platform::Node* inner = parent();
    if (!inner || inner->name != "pannelMC") return nullptr;
    if (!dynamic_cast<StarterBonus*>(inner->parent())) return nullptr;
    return ancestorAs<SelectionScreen>(kCoinToMap);
}

void CoinDrop::coinsAdded() {
    if (!screen()) return;
    if (Sounds* sc = mapSounds(*this)) sc->playSound(Sounds::SOUND_COINS_ADDED);
}

void CoinDrop::landed() {
    stop();
    SelectionScreen* map = screen();
    if (!map) return;
    auto* panel = ancestorAs<StarterBonus>(kCoinToBonus);
    map->updateBonus();
    panel->gotoAndPlay("ani2");
}

// --- Pomsy's speech poses ---------------------------------------------------------------------------

namespace {

// One spoken pose of the speech clip `inpomsy`, frames counted within the
// pose. A frame of 0 means the pose has no such step.
struct SpeechPose {
    const char* label;
    const char* className;
    std::optional<int> voice;  // the line
    int voiceAt;
    int handHiddenAt;
    int voiceStoppedAt;
    int lastFrame;  // stops; then the greeting goes on to "comealong", every other pose ends the hint
};

// The level 1 hint has no spoken line: the hand alone points at level 1,
// and the pose ends the hint like the others.
const std::vector<SpeechPose>& speechPoses() {
    static const std::vector<SpeechPose> poses{
        {"hi", "Babyfront_Stadnd_d1_215", Sounds::SOUND_HI, 7, 0, 0, 55},
        {"comealong", "Babyfront_Stadnd_d2_218", Sounds::SOUND_COMEALONG, 5, 15, 54, 55},
        {"Level1", "Babyfront_Stadnd_d1l_227", std::nullopt, 0, 0, 0, 50},
        {"Level2", "Babyfront_Stadnd_d22_219", Sounds::SOUND_L2D, 6, 16, 45, 50},
        {"Level3", "Babyfront_Stadnd_d3l_220", Sounds::SOUND_L3D, 5, 20, 45, 50},
        {"Level4", "Babyfront_Stadnd_d4l_221", Sounds::SOUND_L4D, 6, 18, 50, 55},
        {"Level5", "Babyfront_Stadnd_d5l_222", Sounds::SOUND_L5D, 6, 20, 49, 54},
        {"Level6", "Babyfront_Stadnd_d6l_223", Sounds::SOUND_L6D, 6, 16, 45, 50},
        {"Level7", "Babyfront_Stadnd_d7l_224", Sounds::SOUND_L7D, 6, 18, 48, 53},
        {"Level8", "Babyfront_Stadnd_d8l_225", Sounds::SOUND_L8D, 6, 16, 49, 54},
        {"Level9", "Babyfront_Stadnd_d9l_226", Sounds::SOUND_L9D, 6, 18, 50, 55},
    };
    return poses;
}

// An action of a spoken pose, where it sits in the speech clip, in the walk
// clip, on the map screen.
template <class Fn>
platform::ScriptAction onMapOfPose(Fn fn) {
    return platform::onOwner<SelectionScreen>(kPoseToMap, [fn](SelectionScreen& map, platform::Clip& pose) {
        if (pose.ancestor(2) == &map.walkClip() && pose.parent() == map.speechClip()) fn(map);
    });
}

platform::ScriptAction voice(int id, bool start) {
    return [id, start](platform::Clip& pose) {
        Sounds* sc = mapSounds(pose);
        if (!sc) return;
        start ? sc->playSound(id) : sc->stopSound(id);
    };
}

platform::ScriptAction hideHand() {
    return onMapOfPose([](SelectionScreen& map) { map.need("hand").visible = false; });
}

platform::ScriptAction greetingDone() {
    return onMapOfPose([](SelectionScreen& map) {
        map.clip("hand").gotoAndStop(2);
        map.speechClip()->gotoAndStop("comealong");
    });
}

platform::ScriptAction hintDone() {
    return onMapOfPose([](SelectionScreen& map) { map.endOfHint(); });
}

platform::FrameScripts scriptsOf(const SpeechPose& p) {
    using namespace platform;
    FrameScripts rows;
    if (p.voice) rows.push_back({p.voiceAt, {voice(*p.voice, true)}});
    if (p.handHiddenAt) rows.push_back({p.handHiddenAt, {hideHand()}});
    if (p.voice && p.voiceStoppedAt) rows.push_back({p.voiceStoppedAt, {voice(*p.voice, false)}});
    bool greeting = std::string(p.label) == "hi";
    rows.emplace_back(p.lastFrame, std::vector<ScriptAction>{stop(), greeting ? greetingDone() : hintDone()});
    return rows;
}

}  // namespace

void bindMapClips(platform::ClassSpace& space) {
    using namespace platform;
    using namespace mapclass;

    // The module adds its screen, the screen the bonus panel; the panel and
    // the coins inside call up through both.
    space.placesByCode(kScreen, kModule);
    space.placesByCode(kBonus, kScreen);
    space.bindClass<StarterBonus>(kBonus, FrameScripts{
        {1, {stop()}},
        {3, {looksFor<Selection>(kBonusToModule, callSelf(&StarterBonus::waitForChild))}},
        {5, {looksFor<Selection>(kBonusToModule, callSelf(&StarterBonus::closed))}},
    });
    space.bindClass<CoinDrop>(kCoinDrop, FrameScripts{
        {1, {stop()}},
        {4, {looksFor<SelectionScreen>(kCoinToMap, callSelf(&CoinDrop::coinsAdded))}},
        {10, {looksFor<SelectionScreen>(kCoinToMap,
                                        looksFor<StarterBonus>(kCoinToBonus, callSelf(&CoinDrop::landed)))}},
    });

    // Her walk: away at 1, in at 2, arrived at 3, out from "goback", gone at 5.
    space.bindScripts(kWalk, FrameScripts{
        {1, {stop()}},
        {3, {stop(), callOwner<SelectionScreen>(kWalkToMap, &SelectionScreen::afterPomsyCome)}},
        {5, {stop(), callOwner<SelectionScreen>(kWalkToMap, &SelectionScreen::afterPomsyGone), run([](Clip& c) {
                 c.gotoAndStop(1);
             })}},
    });
    space.bindScripts(kSpeech, FrameScripts{{1, {stop()}}});
    for (const SpeechPose& p : speechPoses()) space.bindScripts(p.className, scriptsOf(p));
    // A standing pose: at its end she is there, when its holder's holder
    // stands on the map screen.
    space.bindScripts(kStanding,
                      FrameScripts{{13, {stop(), callOwner<SelectionScreen>(kPoseToMap, &SelectionScreen::afterPomsyCome)}}});

    // The map's other clips rest where the code sends them.
    // The lock takes no pointer input itself.
    space.bindScripts(kLock, FrameScripts{{1, {stop(), run([](Clip& c) { c.mouseEnabled = false; })}}});
    for (const char* cls : {kTag, kLevel1Button, kLevelButton, kHand, kTutorial, kCounter, kSettings})
        space.bindScripts(cls, FrameScripts{{1, {stop()}}});
    space.bindScripts(kDropDown, FrameScripts{{1, {stop()}}, {"open", {stop()}}});
}

}  // namespace menus
