#pragma once
// The numbers and names in which one activity's engine differs from
// another's. Every activity keeps the same engine and fills one of these;
// the defaults are the garden's (level 1).

#include <string>
#include <vector>

namespace activities {

// What the input gate (allowPicks / holdPicks) holds while it is closed.
// Either way the press's name is recorded first.
enum class GateHolds {
    Everything,  // every press, the top bar's included
    Picks,       // only the tap and pick cases: the top bar, drops and fly-backs still work
};

// What the hand-off does with the coin counters.
enum class LevelUpScore {
    AsItStands,    // nothing
    LevelCounter,  // the level's own counter shows the total
    CounterOnTop,  // the step's counter is brought to the front at its shown frame
};

struct StepParams {
    GateHolds gate = GateHolds::Everything;
    // Frames from init to the first demand.
    int startDelay = 3;
    // Frames from asking a demand (with the bubble at rest) to its bubble.
    int bubbleDelay = 5;
    // Frames between two steps of impatience.
    int impatiencePeriod = 50;
    // Where a used proxy is put out of sight.
    double parkedX = -300;
    // Seconds a wrongly dropped prop takes to fly back.
    double snapBackSeconds = 0.4;
    // Sound keys the engine plays itself.
    std::string pickKey = "click";
    std::string wrongDropKey = "drop";
    // The happy pause after the last success lasts this many frames at least
    // before its endings (ActivityStep::happyEndings) are tried.
    int happyWait = 40;
    // While no ending's figure shows its label the pause goes on, and the
    // ending that comes calms the first channel; false: the pause ends at its
    // count whether or not an ending matched, and the endings calm nobody.
    bool happyEndingsWait = true;
    // The hand-off saves the record first; a level whose level-complete
    // screen saves when it pays keeps its record as it is.
    bool levelUpSaves = true;
    // Sounds the hand-off stops one by one before anything else (the
    // cheer's loops).
    std::vector<int> levelUpStopsFirst;
    // Every effect stops before the level-complete screen comes; false: the
    // last laugh sounds on until the level takes the step down.
    bool levelUpStopsEffects = true;
    // The coins as the level-complete screen comes (its picture included).
    LevelUpScore levelUpScore = LevelUpScore::AsItStands;
    // Played once the level-complete screen stands (-1: none), so that
    // taking the step down does not cut it.
    int levelUpSound = -1;
    // The catalogue id the top bar plays directly (SOUND_SELECTION).
    int selectionSound = -1;
    // Proxies that stay on the finger until dropped right; every other proxy
    // is a prop, which clicks when picked and flies back when dropped wrong
    // (a pick's case may choose otherwise: TapCase::flyBack).
    std::vector<std::string> characterProxies;
    // The start delay counts after the bubbles and the impatience rather than
    // before them, so the first demand counts its bubble delay from the next
    // frame (story timers choose their place by their hook).
    bool startDelayAfterBubbles = false;
    // The loop-sound clean-up runs right after the impatience rather than
    // first thing each frame (and not while paused), so a mood sound whose
    // pose the impatience has just left stops on that same frame.
    bool loopSoundsAfterImpatience = false;
    // The step follows strokes: it listens for the release too.
    bool tracesStrokes = false;
    // The guiding hand that points by frame number (pointHand); "" for
    // none, in a step whose only guide is a hand driven by labels (hand1).
    std::string guidingHand = "hand";
    // A pause closes an open settings drop-down (false: it stays open).
    bool pauseClosesDropDown = true;
    // What init turns off for the pointer, hides and sends to "blank".
    std::vector<std::string> offAtStart;
    std::vector<std::string> hiddenAtStart;
    std::vector<std::string> blankAtStart;
};

}  // namespace activities
