// The section choice: the chain of section icons comes down beside the
// trolley, Pomsy asks the child to pick a pet section, the icons still to
// visit glow, and a tap sends her out with the trolley to that rack. Each
// section can be chosen once a play; its icon shows "done" from then on.

#include <array>

#include "activities/level5/step5_marshlet.hpp"
#include "activities/level5/level5_sounds.hpp"
#include "activities/level5/level5_controller.hpp"

namespace activities::level5 {

using platform::Clip;
using S = audio::SoundController_Level5;

namespace {

struct Section {
    const char* rack;  // currentRack, also the name the racks leave in animArray
    const char* icon;
    std::string level::Level5Board::*chosen;
    std::array<const char*, 3> goods;  // what the section's rack puts in the trolley
};

const Section kSections[] = {
    {"dog", "mcDog", &level::Level5Board::dogSeObject, {"foodDogMc", "beltMc", "plateMc"}},
    {"cat", "mcCat", &level::Level5Board::catSeObject, {"nailCutterMc", "bowlPinkMc", "brushMc"}},
    {"bird", "mcBird", &level::Level5Board::birdSeObject, {"food", "cherryDabba", "pinjara"}},
};

const char* const kTrollyThings[] = {"foodDogMc", "beltMc", "plateMc", "nailCutterMc", "bowlPinkMc", "brushMc",
                                     "food",      "cherryDabba", "pinjara", "fugaMc", "feedMc", "homeMc",
                                     "bookMc",    "tableMc", "dishMc", "shampoo11"};
const char* const kHomeThings[] = {"dishMc", "tableMc", "feedMc", "homeMc", "fugaMc", "bookMc"};

const std::string kChain = "panel/panel";

void showChild(Clip& parent, const char* name, bool shown) {
    if (platform::Node* n = parent.childByName(name)) n->visible = shown;
}

}  // namespace

void Step5_Marshlet::buildChoiceCases() {
    for (const Section& sec : kSections) {
        tapCases.push_back(
            {.on = sec.icon,
             .when = [this, &sec] {
                 const Clip* f = H.figureClip();
                 return !carried() && labelOf(kChain) == N.end && b5_.*sec.chosen == N.normal &&
                        !(f && f->currentLabel() == N.comeWithTrolly);
             },
             .then = [this, &sec] {
                 playEffects(C.pomsyTalkStop);
                 clickOnBtn();
                 off(kChain + "/" + sec.icon);
                 Clip* f = H.figureClip();
                 if (!f) return;
                 f->gotoAndStop("comeWithTrolly");
                 Clip* baby = f->childAs<Clip>("baby");
                 if (!baby) return;
                 baby->gotoAndPlay(1);
                 // She pushes what the sections chosen before this one have filled.
                 if (auto* pushed = dynamic_cast<Clip*>(baby->findPath("pomsy/trollyMc"))) {
                     pushed->gotoAndStop(2);
                     currentTrolly = pushed->ref();
                     for (const char* n : kHomeThings) showChild(*pushed, n, false);
                     for (const Section& s : kSections)
                         for (const char* g : s.goods) showChild(*pushed, g, b5_.*s.chosen == N.done);
                 }
                 b5_.*sec.chosen = "done";
                 to(kChain + "/" + sec.icon, N.done);
                 b5_.currentRack = sec.rack;
             }});
    }
}

void Step5_Marshlet::appearTrolly() {
    to(N.trollyMc, 1);
    show(N.trollyMc);
    currentTrolly = part(N.trollyMc).ref();
    setTrollyVisibility();
    playFrom(kChain, 2);
    setPanelVisibility();
}

void Step5_Marshlet::setTrollyVisibility() {
    Clip* trolley = currentTrolly.as<Clip>();
    if (!trolley) return;
    for (const char* n : kTrollyThings) showChild(*trolley, n, false);
    if (b5_.currentLevel1 == 0) return;
    for (const std::string& visited : b5_.animArray) {
        // The trolley shows the bird section's shampoo where the rack shows its cherry box.
        if (visited == N.dog) for (const char* n : {"foodDogMc", "beltMc", "plateMc"}) showChild(*trolley, n, true);
        if (visited == N.cat) for (const char* n : {"nailCutterMc", "bowlPinkMc", "brushMc"}) showChild(*trolley, n, true);
        if (visited == N.bird) for (const char* n : {"food", "shampoo11", "pinjara"}) showChild(*trolley, n, true);
    }
}

void Step5_Marshlet::useTrolly(const std::string& path) {
    Clip* t = partIf(path);
    currentTrolly = t ? t->ref() : platform::NodeRef();
    setTrollyVisibility();
}

void Step5_Marshlet::setPanelVisibility() {
    for (const Section& sec : kSections)
        if (b5_.*sec.chosen == N.done) to(kChain + "/" + sec.icon, N.done);
}

void Step5_Marshlet::panelAppear() {
    holdPicks();
    if (Clip* f = H.figureClip()) f->gotoAndStop("lookPartAnim");
    later(N.H_letsSelect);
}

void Step5_Marshlet::selectCounterDone() {
    isCan = true;
    if (Clip* f = H.figureClip()) f->gotoAndStop("normal");
    // No impatience while the child chooses.
    H.pauseWaiting();
}

void Step5_Marshlet::setGlow() {
    const GlowPulse::Frame f = glow.step();
    if (f.sound) playEffects(C.glow);
    if (!f.filter) return;
    const std::pair<const char*, bool> icons[] = {
        {"mcDog", isGlowDogSec}, {"mcCat", isGlowCatSec}, {"mcBird", isGlowBirdSec}, {"mcDuck", isGlowDuckSec}};
    for (auto [icon, glows] : icons)
        if (glows) part(kChain + "/" + icon).filters = {*f.filter};
}

void Step5_Marshlet::clickOnBtn() {
    for (const Section& sec : kSections) part(kChain + "/" + sec.icon).filters.clear();
    playFrom(kChain, N.goOff);
    stopSound(S::SOUND_STEP1_POMSY_SELECT1);
    setPanelVisibility();
    playEffects(C.rightClick);
    setTrollyVisibility();
    for (const StepName& t : {N.trollyMc, N.trollyMc2}) {
        Clip& c = part(t);
        if (c.currentFrame() == 1 && c.visible) c.gotoAndStop("blank");
    }
    isCan = isGlow = false;
    isGlowDogSec = isGlowCatSec = isGlowBirdSec = false;
    // From here every tap waits for the rack.
    holdPicks();
    playEffects(C.buttonClick);
}

void Step5_Marshlet::goOutFromScr() {
    stopSound(S::SOUND_CARTMOVE);
    if (auto* s = sounds()) s->stopAllSoundEffects();
    isGone = true;
    goneCntr = 0;
}

}  // namespace activities::level5
