/*
 * Builds the impatience tables of Pomsy and the duckling, each a list of steps that pair a label
 * test with a move and a sound key. Each table is made at its first call and kept, so the returned
 * reference stays valid.
 */
#include "activities/level2/step2_moods.hpp"

namespace activities::level2 {

namespace {

MoodStep exactly(std::string label, std::string to, std::string key) {
    return {LabelTest::Is, {std::move(label)}, MoodMove::ToLabel, std::move(to), std::move(key)};
}
// The target label stays empty: these moves go by frame, so they depend on the order of the poses
// on the timeline.
MoodStep poseFamily(std::vector<std::string> parts, MoodMove move, std::string key) {
    return {LabelTest::Contains, std::move(parts), move, "", std::move(key)};
}

}  // namespace

const MoodLadder& pomsyImpatience() {
    static const MoodLadder ladder{
        exactly("normal", "watch", "watch"),
        exactly("watch", "tense", "tense"),
        exactly("tense", "sobbing", "sob"),
        exactly("sobbing", "tense", "tense"),
        poseFamily({"ExpNormal", "Expnormal"}, MoodMove::NextFrame, "tense"),
        poseFamily({"ExpTense", "Exptense"}, MoodMove::NextFrame, "sob"),
        poseFamily({"ExpSobbing", "Expsobbing"}, MoodMove::PrevFrame, "tense"),
    };
    return ladder;
}

const MoodLadder& duckImpatience() {
    static const MoodLadder ladder{
        exactly("normal", "quack", "ducklingCry"),
        exactly("quack", "normal", ""),
        poseFamily({"ExpNormal"}, MoodMove::NextFrame, "ducklingCry"),
        poseFamily({"ExpQuack"}, MoodMove::PrevFrame, ""),
    };
    return ladder;
}

}  // namespace activities::level2
