/*
 * Walks a figure's mood by table. findMoodStep picks the row for the label shown, and takeMoodStep
 * moves the figure by it and hands back a sound key without playing it. The built-in ladders are
 * static, so rows found in them stay valid while the program runs. The functions at the end build
 * new ladders by copying rows.
 */
#include "activities/engine/mood_ladder.hpp"

#include "platform/clip.hpp"

namespace activities {

namespace {

MoodStep is(std::vector<std::string> labels, std::string to, std::string key, bool named = false) {
    return {LabelTest::Is, std::move(labels), MoodMove::ToLabel, std::move(to), std::move(key), named};
}
// The target label stays empty because a family row moves by frame; the part is matched with its
// case, anywhere in the label.
MoodStep family(std::string part, MoodMove move, std::string key, bool named = false) {
    return {LabelTest::Contains, {std::move(part)}, move, "", std::move(key), named};
}

}  // namespace

// The result points into the ladder, so the ladder must outlive it and stay unchanged while the
// row is in use.
const MoodStep* findMoodStep(const MoodLadder& ladder, const std::string& label) {
    for (const auto& row : ladder) {
        for (const auto& l : row.labels) {
            bool hit = row.test == LabelTest::Is ? label == l : label.find(l) != std::string::npos;
            if (hit) return &row;
        }
    }
    return nullptr;
}

std::string takeMoodStep(platform::Clip& figure, const MoodStep& step, const std::string& figureName) {
    switch (step.move) {
        case MoodMove::ToLabel: figure.gotoAndStop(step.to); break;
        // Relies on the art keeping a family's moods on neighbouring frames: from frame 12 the
        // figure goes to 13, whatever its label.
        case MoodMove::NextFrame: figure.gotoAndStop(figure.currentFrame() + 1); break;
        case MoodMove::PrevFrame: figure.gotoAndStop(figure.currentFrame() - 1); break;
    }
    // Tested before the name is added, or a silent row that takes the name would return the bare
    // name as a key.
    if (step.key.empty()) return {};
    return step.keyTakesName ? step.key + figureName : step.key;
}

// Whole-label rows cannot catch a family pose: "ExpNormal" is not equal to "normal", so it falls
// through to its family row.
const MoodLadder& heroineImpatience() {
    static const MoodLadder ladder{
        is({"normal"}, "watch", "watch"),
        is({"watch", "lookAtDucksSad"}, "tense", "tense"),
        is({"tense"}, "sobbing", "sob"),
        is({"sobbing"}, "tense", "tense"),
        family("ExpNormal", MoodMove::NextFrame, "watch"),
        family("ExpWatch", MoodMove::NextFrame, "tense"),
        family("ExpTense", MoodMove::NextFrame, "sob"),
        family("ExpSobbing", MoodMove::PrevFrame, "tense"),
    };
    return ladder;
}

// The top rung is tense, and from there both kinds of row step back to watch.
const MoodLadder& petImpatience() {
    static const MoodLadder ladder{
        is({"normal"}, "watch", "watch", true),
        is({"watch"}, "tense", "tense", true),
        is({"tense"}, "watch", "watch", true),
        family("ExpNormal", MoodMove::NextFrame, "watch", true),
        family("ExpWatch", MoodMove::NextFrame, "tense", true),
        family("ExpTense", MoodMove::PrevFrame, "watch", true),
    };
    return ladder;
}

// Tense has no row, so a figure already there gets null from findMoodStep and stays.
const MoodLadder& momImpatience() {
    static const MoodLadder ladder{
        is({"normal"}, "tense", ""),
        {LabelTest::Contains, {"ExpNormal", "Expnormal"}, MoodMove::NextFrame, "", "", false},
    };
    return ladder;
}

const MoodLadder& dadImpatience() {
    static const MoodLadder ladder{
        is({"normal"}, "tense", ""),
        family("ExpNormal", MoodMove::NextFrame, ""),
    };
    return ladder;
}

// The ExpNormal row makes the same one-frame move as in heroineImpatience; its key differs because
// the next frame is already the tense one.
const MoodLadder& heroineLaterImpatience() {
    static const MoodLadder ladder{
        is({"normal"}, "watch", "watch"),
        is({"watch"}, "tense", "tense"),
        is({"tense"}, "sobbing", "sob"),
        is({"sobbing"}, "tense", "tense"),
        family("ExpNormal", MoodMove::NextFrame, "tense"),
        family("ExpTense", MoodMove::NextFrame, "sob"),
        family("ExpSobbing", MoodMove::PrevFrame, "tense"),
    };
    return ladder;
}

// Sobbing matches nothing here, so a further wrong drop leaves her sobbing.
const MoodLadder& heroineWrongDrop() {
    static const MoodLadder ladder{
        is({"normal", "watch"}, "tense", "tense"),
        is({"tense"}, "sobbing", "sob"),
        family("ExpNormal", MoodMove::NextFrame, "tense"),
        family("ExpTense", MoodMove::NextFrame, "sob"),
    };
    return ladder;
}

const MoodLadder& petWrongDrop() {
    static const MoodLadder ladder{
        is({"normal"}, "watch", "watch", true),
        is({"watch"}, "tense", "tense", true),
        family("ExpNormal", MoodMove::NextFrame, "watch", true),
        family("ExpWatch", MoodMove::NextFrame, "tense", true),
    };
    return ladder;
}

// The sound key keeps its plain form: with suffix "1", normal to watch becomes normal1 to watch1,
// still with the key "watch".
MoodLadder withSuffix(const MoodLadder& ladder, const std::string& suffix) {
    MoodLadder out;
    for (const MoodStep& row : ladder) {
        if (row.test != LabelTest::Is) continue;
        MoodStep variant = row;
        for (auto& l : variant.labels) l += suffix;
        if (variant.move == MoodMove::ToLabel) variant.to += suffix;
        out.push_back(std::move(variant));
    }
    return out;
}

MoodLadder joined(MoodLadder first, const MoodLadder& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// Each variant is made from the original ladder, not from the growing result, so suffixes never
// pile up. petImpatience with two suffixes gives 6 + 3 + 3 = 12 rows.
MoodLadder withVariants(const MoodLadder& ladder, const std::vector<std::string>& suffixes) {
    MoodLadder out = ladder;
    for (const auto& suffix : suffixes) out = joined(std::move(out), withSuffix(ladder, suffix));
    return out;
}

}  // namespace activities
