// The backyard's first pass by the pond: Pomsy carried there, the duckling
// that cannot swim, the flag, the leg care, the float and the hand-over to
// the swimming lesson.

#include "activities/level9/step14_marshlet.hpp"

#include "activities/level9/level9_sounds.hpp"
#include "activities/level9/level9_controller.hpp"
#include "platform/runtime.hpp"

namespace activities::level9 {

using platform::Clip;
using S = audio::SoundController_Level9;

namespace {

// One spot for Pomsy's bubble throughout her stay at the pond, so each later wish in this chain
// opens in the same place.
constexpr BubblePlace kPondBubble{505, 156, false};

}  // namespace

// Adds the pond's half of the chore chain as pairs of cases: a tap that picks something up and a
// drop that serves the wish and asks for or leads to the next one. The wish on channel H keeps the
// pairs apart, since the same names recur: DDuck is the proxy for three different drops, and
// hitDuck10place is first where the duckling is picked up and later where it is put down.
void Step14_Marshlet::buildPondCases() {
    // The drop for wantTub makes pomsy1 Pomsy's figure. Until then these cases must not match,
    // even if a place they name is already live.
    auto byPond = [this] { return pomsyIs(N.pomsy1); };

    // Appended rather than assigned, so that cases already put in the list by the other builders
    // stay.
    tapCases.insert(tapCases.end(), {
        {.on = "pomsy", .demand = {&H, {N.wantTub}, true}, .when = [this] { return pomsyIs(N.pomsy); }, .proxy = "DPomsy",
         .then = [this] {
             pickAt("DPomsy", 1);
             to(N.DPomsy_dress, 2);
             to(N.DPomsy_leg, 2);
             // The standing Pomsy goes blank while her proxy is carried, otherwise she would be
             // seen twice.
             to(N.pomsy, N.blank);
             closeBubble(H, true);
             hand1Position(N.pomsy1Lbl);
             on(N.hitPomsy1Place);
         }},
        {.on = "hitDuck10place", .demand = {&H, {N.wantDuckInWater}, true}, .when = byPond, .proxy = "DDuck",
         .then = [this] {
             to(N.duck10, N.blank);
             off(N.hitDuck10place);
             pickAt("DDuck", 1);
             stopSound(S::SOUND_WATER_MOVEMENT);
             hand1Position(N.blank);
         }},
        {.on = "hitDuck9place", .demand = {&H, {N.wantDuck9}, true}, .when = byPond, .proxy = "DDuck",
         .then = [this] {
             off(N.hitDuck9place);
             pickAt("DDuck", 1);
             to(N.duck9, N.blank);
             hand1Position(N.duck2Lbl);
             on(N.hitDuck2Place);
         }},
        {.on = "hitHandDuck", .demand = {&H, {N.wantForBandage}, true}, .when = byPond,
         .then = [this] {
             off(N.hitHandDuck);
             closeBubble(H, true);
             to(N.pomsy1, N.ExpNormalDuck);
             hand1Position(N.blank);
             playFrom(N.duckLegZoom, 2);
             playFrom(N.duckLegZoom_legMc_arrowAnim, 2);
             playEffects(C.arrow);
         }},
        // The duckling in its float, to the water.
        {.on = "hitHandDuck", .demand = {&H, {N.wantHandDuck}, true}, .when = byPond, .proxy = "DDuck",
         .then = [this] {
             off(N.hitHandDuck);
             // Frame 2 of the carried duck here, against frame 1 in the two earlier picks, because
             // by now the duckling wears its float.
             pickAt("DDuck", 2);
             to(N.pomsy1, N.normal);
             hand1Position(N.duck10Lbl);
             on(N.hitDuck10place);
         }},
    });

    // The tap for wantTub has already closed Pomsy's bubble, so its drop leaves out the
    // live-bubble condition that the other drops here carry. Adding it there would leave her with
    // nowhere to be put down.
    dropCases.insert(dropCases.end(), {
        {.proxies = {"DPomsy"}, .demand = {&H, {N.wantTub}}, .area = "hitPomsy1Place",
         .then = [this] {
             off(N.hitPomsy1Place);
             hand1Position(N.blank);
             setFigure(H, N.pomsy1);
             on(N.pomsy1);
             to(N.pomsy1, N.hLookAtPond);
             // The counter is shared with the clips' loops and may hold an old count, so it is
             // cleared before the flag starts the 30-frame wait.
             loopCntH = 0;
             isCan1 = true;
         }},
        // The duckling may be dropped anywhere on her.
        {.proxies = {"DDuck"}, .demand = {&H, {N.wantDuckInWater}, true}, .when = byPond, .area = "pomsy1",
         .then = [this] {
             served(H);
             to(N.pomsy1, N.talkWithDuck);
         }},
        {.proxies = {"DDuck"}, .demand = {&H, {N.wantDuck9}, true}, .when = byPond, .area = "hitDuck2Place",
         .then = [this] {
             off(N.hitDuck2Place);
             served(H);
             to(N.duck2, N.normal);
             to(N.pomsy1, N.ExpNormalDuck);
             ask(H, N.wantFlag, {.at = kPondBubble, .calmUntilLive = true});
         }},
        {.proxies = {"DflagMc"}, .demand = {&H, {N.wantFlag}, true}, .when = byPond, .area = "hitFlagPlace",
         .then = [this] {
             off(N.hitFlagPlace);
             served(H);
             to(N.pomsy1, N.ExpNormalDuck);
             waveFlag();
             H.serve();
             loopCntH = 0;
             isCan2 = true;
         }},
        // The float goes onto Pomsy herself.
        {.proxies = {"DfloatMc"}, .demand = {&H, {N.wantFloat}, true}, .when = byPond, .area = "pomsy1",
         .then = [this] {
             // Pomsy herself was the drop area for the float. She stops taking presses here, as
             // the next drop goes to hitDuck10place instead.
             off(N.pomsy1);
             served(H);
             to(N.pomsy1, N.pomsyWearFloat);
             waveFlag();
             ask(H, N.wantHandDuck, {.at = kPondBubble, .calmUntilLive = true});
         }},
        {.proxies = {"DDuck"}, .demand = {&H, {N.wantHandDuck}, true}, .when = byPond, .area = "hitDuck10place",
         .then = [this] {
             off(N.hitDuck10place);
             served(H);
             to(N.duck20, N.duckWithFloat);
             // Both float parts take the colour chosen in the panel, and a part that is not there
             // at this frame is skipped.
             for (const StepName& f : {N.duck20_duckIn_d1_float1, N.duck20_duckIn_d1_float2})
                 if (Clip* c = partIf(f)) c->gotoAndStop(b9_.floatColor);
             to(N.pomsy1, N.normal);
             // From here on every press is ignored, the top bar's too.
             holdPicks();
             nextScene("callSwimmingScreen");
         }},
    });
}

// Runs when the flag is planted and again when the float is put on. Playing from frame 1 restarts
// the movement, so the chosen colour is set again after it.
void Step14_Marshlet::waveFlag() {
    playFrom(N.flagMcAnim, 1);
    to(N.flagMcAnim_flag, b9_.flagColor);
}

// --- the duckling that cannot swim ------------------------------------------------------------

void Step14_Marshlet::talkWithDuckDone() {
    // Reached from more than one of Pomsy's poses, and the pose she stands in decides the branch.
    // From talkWithDuck the duckling refuses, which leads on through duckNoSay and thinkDuck to
    // illTeachu; from another pose the talk is over and she asks for duck9. The label is read
    // first because both branches change it.
    const bool firstTalk = labelOf(N.pomsy1) == N.talkWithDuck;
    loopCntH = 0;
    laughCnt = 0;
    if (firstTalk) {
        playEffects(C.duckNegative);
        to(N.pomsy1, N.duckNoSay);
        return;
    }
    setFigure(H, N.pomsy1);
    to(N.pomsy1, N.ExpNormalDuck);
    on(N.hitDuck9place);
    hand1Position(N.duck9Lbl);
    ask(H, N.wantDuck9, {.at = kPondBubble, .calmUntilLive = true});
}

void Step14_Marshlet::duckNoSayDone() {
    loopCntH = 0;
    to(N.pomsy1, N.thinkDuck);
}

void Step14_Marshlet::thinkDuckDone() {
    stopSound(S::SOUND_WATER_MOVEMENT);
    // The duck she will ask for next is shown in the water before she speaks, so it is there to be
    // picked when talkWithDuckDone opens its place.
    to(N.duck9, N.normalInWater);
    to(N.pomsy1, N.illTeachu);
}

// --- the leg -------------------------------------------------------------------------------------

void Step14_Marshlet::checkWoundDone() {
    setFigure(H, N.pomsy1);
    to(N.pomsy1, N.ExpNormalDuck);
    hand1Position(N.wantForBandage);
    // The wish below is asked without a place of its own, so the bubble is moved to the pond
    // first.
    placeBubble(H, kPondBubble);
    // Her impatience runs at once.
    ask(H, N.wantForBandage);
}

// Counts pointer moves over the leg while the close-up stands at treatment. Moves elsewhere
// neither count nor reset the count. With kRubsToHeal at 5, moves one to four return early and the
// fifth heals.
void Step14_Marshlet::onMove(platform::Event& e) {
    if (e.targetName != N.legHit || !H.is(N.wantForBandage) || labelOf(N.duckLegZoom) != N.treatment) return;
    if (++moveCnt < kRubsToHeal) return;
    moveCnt = 0;
    // Changing the wish makes the test at the top fail from now on, so further rubbing cannot
    // start the leg's animation a second time.
    H.wish(N.bandageRemoved);
    Clip& arrow = part(N.duckLegZoom_legMc_arrowAnim);
    arrow.gotoAndStop(1);
    arrow.visible = false;
    playFrom(N.duckLegZoom_legMc_innerLeg, 2);
}

void Step14_Marshlet::zoomOut() { playFrom(N.duckLegZoom, N.treatmentDone); }

void Step14_Marshlet::afterZoomOut() { to(N.pomsy1, N.woundCured); }

void Step14_Marshlet::afterCureDialog() {
    on(N.pomsy1);
    // Picks must be allowed again before the float is asked for, or the child could not tap its
    // picture.
    allowPicks();
    setFigure(H, N.pomsy1);
    to(N.pomsy1, N.ExpNormalDuck);
    ask(H, N.wantFloat, {.at = kPondBubble, .calmUntilLive = true});
}

// --- the flag and float panels ---------------------------------------------------------------------

void Step14_Marshlet::buildChoiceCases() {
    // Six flags and six floats give twelve tap cases, named flag1 to flag6 and float1 to float6.
    // The same names serve as frame labels of the pictures, so they must match the artwork.
    for (int i = 1; i <= 6; ++i) {
        buildChoice("flag" + std::to_string(i), "duckFOptions", "selectFlag", "wantFlag");
        buildChoice("float" + std::to_string(i), "duckFloatOptions", "selectFloat", "wantFloat");
    }
    struct Picture {
        const char* name;
        const char* panel;
        const char* item;
        const char* wish;
    };
    for (const Picture& p : {Picture{"flagMc", "duckFOptions", "flag", "wantFlag"},
                             Picture{"floatMc", "duckFloatOptions", "float", "wantFloat"}}) {
        // Copied into strings that the lambdas capture by value, because the cases outlive this
        // loop.
        const std::string panel = p.panel, item = p.item, name = p.name, wish = p.wish;
        // With the bubble live and the panel closed a tap opens it; any other tap carries the picture.
        tapCases.push_back({.on = name, .demand = {&H, {wish}, true},
                            .when = [this, panel] { return pomsyIs(N.pomsy1) && part(panel).currentFrame() == 1; },
                            .then = [this, panel, item, name] { openPanel(panel, item, name); }});
        // This case has no wish or condition, so it must stay behind the one above. The flag's
        // planting place opens just for a live wantFlag; the float needs no place, as it is
        // dropped on Pomsy.
        tapCases.push_back({.on = name, .proxy = "D" + name, .then = [this, name, wish] {
                                Clip& proxy = part("D" + name);
                                proxy.gotoAndStop(name == N.flagMc ? b9_.flagColor : b9_.floatColor);
                                hide(name);
                                if (name == N.flagMc && H.is(wish) && live(H)) {
                                    on(N.hitFlagPlace);
                                    hand1Position(N.flagLbl);
                                }
                            }});
    }
}

// The item answers while its panel stands at the open label, so taps during opening or closing do
// nothing and a second choice cannot follow the first.
void Step14_Marshlet::buildChoice(const std::string& item, const std::string& panel, const std::string& openLabel,
                                  const std::string& wish) {
    const std::string picture = panel == N.duckFOptions ? "flagMc" : "floatMc";
    tapCases.push_back({.on = item, .demand = {&H, {wish}},
                        .when = [this, panel, openLabel] { return labelOf(panel) == openLabel; },
                        .then = [this, item, panel, picture] { choose(item, panel, picture); }});
}

void Step14_Marshlet::openPanel(const std::string& panel, const std::string& item, const std::string& picture) {
    H.calm();
    to(N.bubbleH, 1);
    to(N.pomsy1, N.ExpNormalDuck);
    playFrom(panel, 2);
    // Each item shows the frame of its own number, for example duckFOptions/subPanel/flag3 stands
    // at frame 3.
    for (int i = 1; i <= 6; ++i) to(panel + "/subPanel/" + item + std::to_string(i), i);
    // The picture takes no taps behind the open panel. Both ways of closing, choose and
    // panelClosedEmpty, must switch it back on.
    off(picture);
}

// The choice is kept as the picture's label. Tapping flag3 sends flagMc to flag3, afterFlagPanel
// reads that label into the board's flagColor, and the carried proxy and the planted flag are then
// sent to the same label.
void Step14_Marshlet::choose(const std::string& item, const std::string& panel, const std::string& picture) {
    to(picture, item);
    playFrom(panel, N.goBack);
    part(picture).mouseEnabled = true;
    isSelected = true;
    H.cancelBubble();
    // Her impatience runs while the panel closes.
    H.startWaiting();
}

void Step14_Marshlet::afterFlagPanel() {
    b9_.flagColor = labelOf(N.flagMc);
    ask(H, N.wantFlag, {.at = kPondBubble, .calmUntilLive = true});
    showChoiceSparkle(379, 451);
    playEffects(C.objectAppear);
    isSelected = false;
}

void Step14_Marshlet::afterFloatPanel() {
    b9_.floatColor = labelOf(N.floatMc);
    ask(H, N.wantFloat, {.at = kPondBubble, .calmUntilLive = true});
    showChoiceSparkle(326, 464);
    playEffects(C.objectAppear);
    isSelected = false;
}

void Step14_Marshlet::flagF() { panelClosedEmpty("duckFOptions", "flagMc", "wantFlag"); }
void Step14_Marshlet::floatF() { panelClosedEmpty("duckFloatOptions", "floatMc", "wantFloat"); }

void Step14_Marshlet::panelClosedEmpty(const std::string& panel, const std::string& picture, const std::string& wish) {
    // Frame 1 is what the picture's tap case tests for, so the next tap with a live bubble opens
    // the panel again instead of carrying a picture nobody chose.
    to(panel, 1);
    to(N.pomsy1, N.ExpNormalDuck);
    // Asked again with her impatience running at once.
    ask(H, wish);
    part(picture).mouseEnabled = true;
}

// Acts on a panel standing fully open and does nothing while one is closed or moving. It plays the
// same goBack as a choice but leaves isSelected alone, which marks the closing as one without a
// choice.
void Step14_Marshlet::removePopup() {
    if (labelOf(N.duckFOptions) == N.selectFlag) playFrom(N.duckFOptions, N.goBack);
    if (labelOf(N.duckFloatOptions) == N.selectFloat) playFrom(N.duckFloatOptions, N.goBack);
}

bool Step14_Marshlet::panelButton(const std::string& name) {
    // Any other name is reported as not handled.
    if (name != N.panelClose) return false;
    removePopup();
    playSound(S::SOUND_SELECTION);
    return true;
}

void Step14_Marshlet::showChoiceSparkle(double x, double y) {
    Clip* sparkle = choiceSparkle_.as<Clip>();
    if (!sparkle && sparkleHeld_) {
        // On first use the clip's ownership passes from sparkleHeld_ to the scene, and from then
        // on it is found through the reference. If neither yields a clip, the sparkle is left out
        // and the story goes on.
        sparkle = add(std::move(sparkleHeld_));
        choiceSparkle_ = sparkle->ref();
    }
    if (!sparkle) return;
    bringToFront(sparkle);
    sparkle->x = x;
    sparkle->y = y;
    sparkle->gotoAndPlay(2);
}

void Step14_Marshlet::undoPick() {
    // The flag came back before it was planted: its place closes until it is picked again.
    Clip* proxy = carried();
    // The same test as the tap that opened the place. Nothing may be in hand, hence the null
    // check, and a returned float has no place to close.
    if (proxy && proxy->name == N.DflagMc && H.is(N.wantFlag) && live(H)) {
        off(N.hitFlagPlace);
        hand1Position(N.blank);
    }
}

}  // namespace activities::level9
