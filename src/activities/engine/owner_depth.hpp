#pragma once
// How far up, in display parents, the clips of an activity find the
// activity itself (its step), named once for every level: the frame-script
// actions take these, and the art check proves that the art puts the step
// there for every clip that counts on it.

namespace activities::depth {

inline constexpr int kOwnStep = 1;  // one of the step's own children (a figure, a door, a bubble)
inline constexpr int kStep = 2;     // a clip inside one of them: a pose under a figure's label
inline constexpr int kInPose = 3;   // a clip inside such a pose (a laugh, a tool's part)
inline constexpr int kInPosePart = 4;  // a clip inside one of those (the food a held box tips out)
// The coin throw of a task-up popup the step adds: the popup, its panel,
// Pomsy's holder, Pomsy, her throw.
inline constexpr int kTaskUpThrow = 5;

}  // namespace activities::depth
