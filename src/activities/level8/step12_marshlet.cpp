// The mini-game: the start wait, the two bunches of grass, the glow pulse,
// the transition, the sewing swipe and the hand-back to the hub.

#include "activities/level8/step12_marshlet.hpp"

#include "activities/level8/level8_sounds.hpp"
#include "activities/level8/level8_controller.hpp"
#include "platform/runtime.hpp"

namespace activities::level8 {

using platform::Clip;
using S = audio::SoundController_Level8;

namespace {

// Length of each of the three waits, in calls of waits(). The counter is raised before the test,
// so a wait that starts from 0 ends on the 20th call.
constexpr int kWait = 20;

}  // namespace

StepParams Step12_Marshlet::stepParams() {
    StepParams p;
    // The top bar works whatever the gate says.
    p.gate = GateHolds::Picks;
    p.startDelay = 10;
    // The click is played by id at the pick.
    p.pickKey = "";
    p.selectionSound = S::SOUND_SELECTION;
    // hand1 guides by its labels; there is no numbered hand.
    p.guidingHand = "";
    p.tracesStrokes = true;
    return p;
}

Step12_Marshlet::Step12_Marshlet(level::Level8Board& board) : ActivityStep(stepParams()), b8_(board) {
    setSoundCues(soundCueTable());
    useNames(N);
    useCueKeys(C);
    allowPicks();
    // Every mini-game built moves the story on by one hub visit.
    ++b8_.activityDoneCnt1;
    buildCases();
}

void Step12_Marshlet::setUpScene() {
    b8_.starFlag = false;
    // The constructor has already raised the count, so a count that began at 0 reads 1 here for
    // the first mini-game built.
    if (b8_.activityDoneCnt1 == 1) {
        gotoAndStop(2);
        off(N.grassMc);
        off(N.packetMc);
    }
}

void Step12_Marshlet::decideFirstAction() {
    if (b8_.activityDoneCnt1 != 1) return;
    holdPicks();
    loopCntH = 0;
    isCan = true;
    // The wait counts this very frame.
    waits();
}

void Step12_Marshlet::storyTimers() {
    // The glow steps before the waits, so a pulse that waits() switches on first shows on the next
    // timer call.
    if (isGlow) setGlow();
    waits();
}

// All three waits count in loopCntH, so only one flag may be up at a time, and whoever raises one
// zeroes the counter with it. Two flags up together would advance it twice a call.
void Step12_Marshlet::waits() {
    if (isCan && ++loopCntH >= kWait) {
        isCan = false;
        loopCntH = 0;
        allowPicks();
        isGlow = true;
        isGlowGrass = true;
        if (b8_.activityDoneCnt1 == 1) on(N.grassMc);
    }
    if (isCan1 && ++loopCntH >= kWait) {
        isCan1 = false;
        loopCntH = 0;
        holdPicks();
        playFrom(N.screenGoes, 2);
    }
    if (isCan2 && ++loopCntH >= kWait) {
        isCan2 = false;
        loopCntH = 0;
        handBack();
    }
}

void Step12_Marshlet::setGlow() {
    const GlowPulse::Frame f = glow.step();
    if (f.sound) playEffects(C.glow);
    if (!f.filter) return;
    if (isGlowGrass) part(N.grassMc).filters = {*f.filter};
    if (isGlowPacket) part(N.packetMc).filters = {*f.filter};
}

void Step12_Marshlet::leafGoesInDone() {
    // At two bunches picks are held and the wait leads to the transition. Otherwise picks and glow
    // come back for the next bunch.
    if (grassCnt == 2) {
        holdPicks();
        loopCntH = 0;
        isCan1 = true;
    } else {
        allowPicks();
        isGlow = true;
        isGlowGrass = true;
        on(N.grassMc);
    }
}

void Step12_Marshlet::screenChangeDone() {
    allowPicks();
    loopCntH = 0;
    gotoAndStop(1);
    isLine = true;
    playFrom(N.arrHit2, 1);
}

bool Step12_Marshlet::inside(const std::string& area, double x, double y) const {
    Clip* c = partIf(area);
    return c && c->hitTestPoint({x, y});
}

void Step12_Marshlet::onMove(platform::Event& e) {
    if (!isLine || !e.buttonDown) return;
    const double x = e.stageX, y = e.stageY;
    // The areas must be reached in order: h2 needs h1, and h3 needs both. Lifting the button
    // midway clears nothing, so a later drag carries on from the last area reached.
    if (inside("arrHit2/hitA1", x, y) && !h1 && !h2 && !h3) h1 = true;
    if (inside("arrHit2/hitA2", x, y) && h1) h2 = true;
    if (inside("arrHit2/hitA3", x, y) && h1 && h2) {
        h3 = true;
        isLine = false;
        checkArrHit = true;
    }
}

void Step12_Marshlet::onUp(platform::Event&) {
    // Sewing starts on the release, not on reaching the third area. onMove has by then closed the
    // swipe and set checkArrHit, which is cleared below so that a second release does nothing.
    if (isLine || !checkArrHit || !(h1 && h2 && h3)) return;
    playEffects(C.stopArrow);
    to(N.arrHit2, N.blank);
    h1 = h2 = h3 = false;
    checkArrHit = false;
    playFrom(N.machine_niddleMc, 2);
    holdPicks();
    playFrom(N.silaiAnim, 2);
}

void Step12_Marshlet::silaiAnimDone() {
    to(N.machine_niddleMc, 1);
    to(N.silaiAnim_leafBag, N.end);
    to(N.pomsy, N.keepTalk);
}

void Step12_Marshlet::keepTalkDone() {
    to(N.pomsy, N.normal);
    loopCntH = 0;
    isCan2 = true;
}

void Step12_Marshlet::handBack() {
    holdPicks();
    if (auto* s = sounds()) s->stopAllSoundEffects();
    b8_.isReplay = true;
    handOverTo(level::kHouseHub);
}

}  // namespace activities::level8
