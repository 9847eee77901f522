#pragma once
// How a waiting figure's mood steps on: a ladder is a list of rows tried in
// order against the label the figure shows; the first row that matches moves
// the figure (to a label, or one frame on or back, for figures that wait in a
// pose family laid out on consecutive frames) and names a sound key. A label
// that no row matches leaves the figure as it is.
//
// The same rows serve the impatience of a waiting character and its reaction
// to a wrongly dropped prop; the engine's own ladders are below and a level
// may bring others.

#include <string>
#include <vector>

namespace platform {
class Clip;
}

namespace activities {

enum class LabelTest { Is, Contains };
enum class MoodMove { ToLabel, NextFrame, PrevFrame };

struct MoodStep {
    LabelTest test = LabelTest::Is;
    std::vector<std::string> labels;  // any of these
    MoodMove move = MoodMove::ToLabel;
    std::string to;                   // the new label, for ToLabel
    std::string key;                  // sound key; "" plays nothing
    bool keyTakesName = false;        // the figure's name follows the key ("watch" + "cat")
    int soundId = -1;                 // a catalogue id played as it stands, beside the key; -1 none
};

using MoodLadder = std::vector<MoodStep>;

// The first matching row, or null.
const MoodStep* findMoodStep(const MoodLadder& ladder, const std::string& label);
// Moves the figure by the row and returns the sound key to play ("" for none).
std::string takeMoodStep(platform::Clip& figure, const MoodStep& step, const std::string& figureName);

// The engine's ladders.
// Heroine: normal -> watch -> tense -> sobbing -> tense -> sobbing ...
const MoodLadder& heroineImpatience();
// Pets: normal -> watch -> tense -> watch -> tense ..., keys followed by the pet's name.
const MoodLadder& petImpatience();
// Mom and dad: normal -> tense, and one frame on in a pose family; silent.
const MoodLadder& momImpatience();
const MoodLadder& dadImpatience();
// Heroine in the later levels: her pose families have no watch frame, so
// from one she goes straight to tense; otherwise as heroineImpatience.
const MoodLadder& heroineLaterImpatience();
// One step up after a wrong drop, without coming back down.
const MoodLadder& heroineWrongDrop();
const MoodLadder& petWrongDrop();

// The same rungs for a figure whose poses carry a suffix ("normal1",
// "watchWithHiddenBrisa"): the whole-label rows with the suffix on every
// label they test and move to. Pose-family rows are left out, as a family
// row already matches the suffixed poses of its family.
MoodLadder withSuffix(const MoodLadder& ladder, const std::string& suffix);
// A ladder's rows, then another's: the first row that matches wins, so rows
// put first override the later ones for their labels.
MoodLadder joined(MoodLadder first, const MoodLadder& then);
// A ladder's rows, then each suffixed variant of them.
MoodLadder withVariants(const MoodLadder& ladder, const std::vector<std::string>& suffixes);

// A mood sound that plays on only while the figure still shows that mood:
// the sound stops unless the figure's label contains one of `keepWhile`.
// `figureNameHas` narrows the rule to figures whose instance name contains
// it ("" for any figure).
struct LoopSoundRule {
    std::string figureNameHas;
    int soundId = -1;
    std::vector<std::string> keepWhile;
};

}  // namespace activities
