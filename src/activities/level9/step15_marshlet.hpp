#pragma once
// The swimming lesson, level 9's third activity: the duckling on the pond in
// the float chosen in the backyard, the flag chosen there, and two circles
// that each hold one of its legs. The child taps the left circle and that leg
// paddles, then the right, and the duckling swims one stroke across the
// pond; after three strokes the lesson hands back to the backyard. There are
// no bubbles, no impatience and no guiding hand: a yellow glow pulses on the
// circle whose turn it is.

#include <functional>
#include <string>

#include "activities/engine/activity_step.hpp"
#include "activities/level9/level9_names.hpp"
#include "activities/engine/glow_pulse.hpp"

namespace level {
class LevelController;
struct Level9Board;
}  // namespace level
namespace platform {
class ClassSpace;
}

namespace activities::level9 {

class Step15_Marshlet : public ActivityStep {
public:
    // The activity's sound keys (its levelN_cues.cpp).
    static SoundCueTable soundCueTable();
    // What the lesson asks of its level once the third stroke has settled:
    // the backyard's second pass in its place.
    using HandBack = std::function<void(Step15_Marshlet&)>;

    Step15_Marshlet(level::Level9Board& board, HandBack handBack);

    // --- what the clips call -------------------------------------------------------
    // Once at the end of every leg animation, the left leg's and the right's.
    void leftLegAnimDone();
    void firstSwimDone();
    void secondSwimDone();
    void thirdSwimDone();

    // --- the lesson's state ----------------------------------------------------------
    // "clickFrLeg" from the first turn on; the circles answer only to it.
    std::string nextActionH;
    bool isGlow = false;
    bool isGlowLeftCir = false;
    bool isGlowRightCir = false;
    // Leg animations finished in the current stroke.
    int legCnt = 0;
    bool isFirst = false;
    bool isSec = false;
    bool isThird = false;
    // The wait after the third stroke.
    bool isCan = false;
    int loopCntH = 0;

    const GlowPulse& glowPulse() const { return glow_; }

    static constexpr int kStartDelay = 10;
    static constexpr int kClosingWait = 20;

    const Step15Cues& C = namesOf<Step15Cues>();  // the sound keys the story and its clips play

protected:
    void setScreen() override;
    void decideFirstAction() override;
    void storyTimers() override;

private:
    const Step15Names& N = namesOf<Step15Names>();  // the names the story compares with
    struct Stroke;
    static constexpr int kStrokeCount = 3;
    static const Stroke kStrokes[kStrokeCount];
    static StepParams stepParams();
    void buildCases();
    void legTapped(const std::string& circle, const std::string& duckLeg, bool& circleGlows);
    void startStroke(const Stroke& s);
    void strokeDone(const Stroke& s);
    void glowStep();
    void closingWait();
    std::string floatLabel() const;

    level::Level9Board& b9_;
    HandBack handBack_;
    GlowPulse glow_;
};

// Binds the lesson and its clips (after the level's frame and the morning
// scene, whose top bar classes it shares); `handBack` is what the lesson
// asks of the level at its end.
void bindStep15(platform::ClassSpace& space, level::Level9Board& board, Step15_Marshlet::HandBack handBack);

}  // namespace activities::level9
