#pragma once
// One demand channel: a character (or a group) that wishes for things. Its
// demand text is at once its state, the key of the activity's tap and drop
// cases and the label of the picture its bubble shows. The story asks
// (ActivityStep::ask), serves and calms it by its verbs; the engine counts
// the bubble delay and the impatience from its state every frame.

#include <string>
#include <utility>
#include <vector>

#include "activities/engine/mood_ladder.hpp"
#include "platform/node_ref.hpp"

namespace platform {
class Clip;
class Node;
}

namespace activities {

// Where a demand's bubble stands: a point of the stage and whether it is
// mirrored (drawn with horizontal scale -1).
struct BubblePlace {
    double x = 0;
    double y = 0;
    bool mirrored = false;
};

// A bubble's place that an ask may give or leave out.
struct BubbleAt {
    BubbleAt() = default;
    BubbleAt(double x, double y, bool mirrored = false) : place{x, y, mirrored}, given(true) {}
    BubbleAt(BubblePlace p) : place(p), given(true) {}  // NOLINT: a place reads as given
    BubblePlace place;
    bool given = false;
};

// How a demand is asked; every option left as it is asks it the plain way:
// the bubble where it stands, the impatience counting from now on the
// channel's ladder.
struct AskOptions {
    BubbleAt at = {};               // where the bubble stands and whether it is mirrored
    bool keepScale = false;         // with `at`: the bubble moves but keeps its mirroring
    bool fromRest = false;          // the bubble goes back to rest first, whatever it shows
    bool calmUntilLive = false;     // the impatience waits for the bubble's live frame
    const MoodLadder* impatience = nullptr;  // this demand's ladder; null: the channel's
};

// What does not change during a run of the channel.
struct ChannelSetup {
    std::string id;      // "H", "P", "M" ...; for messages and tests
    std::string bubble;  // instance name of its bubble ("bubbleH")
    const MoodLadder* impatience = nullptr;  // null: the channel never grows impatient
    const MoodLadder* wrongDrop = nullptr;   // null: a wrong drop leaves it calm
    bool wrongDropResetsWait = false;        // the heroine's count starts again at a wrong drop
    // Impatience counts only while the bubble stands at "canAct"; some
    // channels grow impatient whenever they wait.
    bool impatienceNeedsLive = true;
    std::vector<LoopSoundRule> loopSounds{};

    // A wrong drop steps the channel up `ladder` and starts its wait again.
    ChannelSetup upsetByWrongDrop(const MoodLadder& ladder) && {
        wrongDrop = &ladder;
        wrongDropResetsWait = true;
        return std::move(*this);
    }
    // The channel grows impatient whenever it waits, live bubble or not.
    ChannelSetup impatientWhileWaiting() && {
        impatienceNeedsLive = false;
        return std::move(*this);
    }
};

// The heroine's channel as the activities have it: "H" with her bubble
// "bubbleH", impatient by `impatience` while her bubble is live, her mood
// sounds kept by `loopSounds`.
inline ChannelSetup heroineChannel(const MoodLadder& impatience, std::vector<LoopSoundRule> loopSounds) {
    return {.id = "H", .bubble = "bubbleH", .impatience = &impatience, .loopSounds = std::move(loopSounds)};
}

// The label a bubble shows while its demand is live.
inline constexpr const char* kLiveLabel = "canAct";

class ActivityStep;

class DemandChannel {
public:
    explicit DemandChannel(ChannelSetup s) : setup(std::move(s)) {}

    const ChannelSetup setup;

    // --- what the story reads ----------------------------------------------------------
    const std::string& demand() const { return nextAction; }
    bool is(const std::string& d) const { return nextAction == d; }
    // Calm: waits for nothing and shows no impatience.
    bool isCalm() const { return waitsForNothing; }
    // Frames since the last impatience step.
    int waited() const { return waitingTime; }
    // The bubble is asked for and has not come up yet.
    bool bubbleAsked() const { return showBubble; }
    int bubbleFrames() const { return bubbleCnt; }
    platform::Clip* figureClip() const;
    bool figureIs(const platform::Node* n) const { return figure.refersTo(n); }
    // The name the figure's mood keys take ("cat" in "watchcat").
    const std::string& figureKeyName() const { return figureName; }

    // --- what the story does (asking is ActivityStep::ask) ----------------------------
    // The demand changes without a word: no bubble, the impatience as it is.
    void wish(const std::string& d) { nextAction = d; }
    // The demand is met or dropped: nothing is wished for.
    void serve() { nextAction.clear(); }
    // The bubble comes up after the bubble delay, or no longer does.
    void raiseBubble() { showBubble = true; }
    void cancelBubble() { showBubble = false; }
    // Calm again: no impatience, the count from 0.
    void calm() {
        waitsForNothing = true;
        waitingTime = 0;
    }
    // The impatience counts from 0.
    void startWaiting() {
        waitsForNothing = false;
        waitingTime = 0;
    }
    // The impatience stops, or goes on, where its count stands.
    void pauseWaiting() { waitsForNothing = true; }
    void resumeWaiting() { waitsForNothing = false; }
    // The count from 0, calm or not.
    void restartWait() { waitingTime = 0; }
    // Frames more waited, for a story that counts the impatience itself.
    void countWait(int frames = 1) { waitingTime += frames; }

private:
    // The engine counts the bubble delay and the impatience from these every
    // frame (activity_step.hpp gives the order).
    friend class ActivityStep;

    std::string nextAction;   // the current demand; "" for none
    bool showBubble = false;  // the bubble is asked for
    int bubbleCnt = 0;        // frames of the bubble delay
    bool waitsForNothing = true;    // true: waits for nothing, shows no impatience
    int waitingTime = 0;      // frames since the last impatience step
    // The figure whose mood the impatience changes (currentPomsy,
    // currentPet) and the name its mood keys take (currentPetName).
    platform::NodeRef figure;
    std::string figureName;
    // The ladder of the demand being asked (the channel's, unless the ask named another).
    const MoodLadder* impatience = setup.impatience;
};

}  // namespace activities
