// The swimming lesson's engine data, its turns and its three strokes.

#include "activities/level9/step15_marshlet.hpp"

#include "activities/level9/level9_sounds.hpp"
#include "audio/sound_catalogue.hpp"
#include "level/level_controller.hpp"
#include "activities/level9/level9_controller.hpp"

namespace activities::level9 {

using platform::Clip;
using S = audio::SoundController_Level9;

struct Step15_Marshlet::Stroke {
    bool Step15_Marshlet::*started;
    const StepName Step15Names::*label;  // duck1's label, holding the stroke animation
    const char* anim;
    double duckX, duckY;  // where the duckling rests after the stroke
    double rippleX, rippleY;
    bool last;
};

namespace {

using G = Step15_Marshlet;

// The glow on the circles: yellow, widening from a blur of 7.
constexpr GlowLook kCircleGlow{.color = 0xFFFF00, .blurAtRest = 7, .blurPerStep = 0.8, .strengthPerStep = 0.8,
                               .quality = 3};

// A lesson made without a choice from the backyard shows the intro's.
std::string chosen(const std::string& label, const StepName& fallback) { return label.empty() ? fallback : label; }

}  // namespace

// Three strokes across the pond, each one further to the right and nearer.
const Step15_Marshlet::Stroke Step15_Marshlet::kStrokes[kStrokeCount] = {
    {&G::isFirst, &Step15Names::firstSwim, "duckIn", 352, 190, 346, 248, false},
    {&G::isSec, &Step15Names::secondSwim, "duckIn2", 436, 217, 430, 277, false},
    {&G::isThird, &Step15Names::thirdSwim, "duckIn3", 519, 271, 503, 325, true},
};

StepParams Step15_Marshlet::stepParams() {
    StepParams p;
    // The top bar answers at any time, also while a leg or a stroke plays.
    p.gate = GateHolds::Picks;
    p.startDelay = kStartDelay;
    p.pickKey = "";
    p.selectionSound = S::SOUND_SELECTION;
    // A pause leaves the settings open as the child left them.
    p.pauseClosesDropDown = false;
    return p;
}

Step15_Marshlet::Step15_Marshlet(level::Level9Board& board, HandBack handBack)
    : ActivityStep(stepParams()), b9_(board), handBack_(std::move(handBack)), glow_(kCircleGlow) {
    setSoundCues(soundCueTable());
    useNames(N);
    useCueKeys(C);
    buildCases();
}

std::string Step15_Marshlet::floatLabel() const { return chosen(b9_.floatColor, N.float1); }

void Step15_Marshlet::setScreen() {
    to(N.flagAnim_flag, chosen(b9_.flagColor, N.flag1));
    to(N.duck1, N.blank);
    part(N.duck1).mouseEnabled = false;
    part(N.duck1).mouseChildren = false;
    to(N.duck_float1, floatLabel());
    to(N.duck_float2, floatLabel());
    // A circle takes a tap only in its turn, and always as a whole.
    for (const StepName& c : {N.leftCircleMc, N.rightCircleMc}) {
        part(c).mouseEnabled = false;
        part(c).mouseChildren = false;
    }
}

void Step15_Marshlet::decideFirstAction() {
    on(N.leftCircleMc);
    allowPicks();
    nextActionH = N.clickFrLeg;
    isGlow = true;
    isGlowLeftCir = true;
}

void Step15_Marshlet::buildCases() {
    auto myTurn = [this] { return nextActionH == N.clickFrLeg; };
    tapCases = {
        {.on = N.leftCircleMc, .when = myTurn, .then = [this] { legTapped(N.leftCircleMc, N.duck_leftLeg, isGlowLeftCir); }},
        {.on = N.rightCircleMc, .when = myTurn, .then = [this] { legTapped(N.rightCircleMc, N.duck_rightLeg, isGlowRightCir); }},
    };
}

void Step15_Marshlet::legTapped(const std::string& circle, const std::string& duckLeg, bool& circleGlows) {
    isGlow = false;
    circleGlows = false;
    playFrom(circle + "/leg", 2);
    off(circle);
    playEffects(C.paddle1);
    part(circle).filters.clear();
    holdPicks();
    to(duckLeg, 2);
}

void Step15_Marshlet::leftLegAnimDone() {
    ++legCnt;
    if (legCnt == 1) {
        on(N.rightCircleMc);
        isGlow = true;
        isGlowRightCir = true;
        to(N.duck_leftLeg, 1);
        allowPicks();
        return;
    }
    if (legCnt != 2) return;
    legCnt = 0;
    // The left circle is live again at once; the gate holds it until the stroke ends.
    on(N.leftCircleMc);
    to(N.duck_rightLeg, 1);
    hide(N.duck);
    for (const Stroke& s : kStrokes)
        if (!(this->*s.started)) {
            startStroke(s);
            return;
        }
}

void Step15_Marshlet::startStroke(const Stroke& s) {
    this->*s.started = true;
    to(N.duck1, N.*s.label);
    const std::string inner = std::string("duck1/") + s.anim + "/duck/";
    to(inner + "float1", floatLabel());
    to(inner + "float2", floatLabel());
    to(N.ripple, N.blank);
}

void Step15_Marshlet::firstSwimDone() { strokeDone(kStrokes[0]); }
void Step15_Marshlet::secondSwimDone() { strokeDone(kStrokes[1]); }
void Step15_Marshlet::thirdSwimDone() { strokeDone(kStrokes[2]); }

void Step15_Marshlet::strokeDone(const Stroke& s) {
    Clip& duck = part(N.duck);
    duck.x = s.duckX;
    duck.y = s.duckY;
    duck.visible = true;
    to(N.duck_float1, floatLabel());
    to(N.duck_float2, floatLabel());
    to(N.duck1, N.blank);
    Clip& ripple = part(N.ripple);
    ripple.x = s.rippleX;
    ripple.y = s.rippleY;
    ripple.gotoAndPlay(2);
    if (!s.last) {
        isGlow = true;
        isGlowLeftCir = true;
        allowPicks();
        return;
    }
    holdPicks();
    loopCntH = 0;
    isCan = true;
}

void Step15_Marshlet::storyTimers() {
    if (isGlow) glowStep();
    closingWait();
}

void Step15_Marshlet::glowStep() {
    // The pulse runs on from where it last stopped: a circle just lit shows
    // nothing until the next renewal.
    const auto filter = glow_.step().filter;
    if (!filter) return;
    if (isGlowLeftCir) part(N.leftCircleMc).filters = {*filter};
    if (isGlowRightCir) part(N.rightCircleMc).filters = {*filter};
}

void Step15_Marshlet::closingWait() {
    if (!isCan || ++loopCntH < kClosingWait) return;
    loopCntH = 0;
    isCan = false;
    b9_.isPrevBackYard = true;
    holdPicks();
    if (auto* s = sounds()) s->stopAllSoundEffects();
    handOn();
    if (controller() && handBack_) handBack_(*this);
}

}  // namespace activities::level9
