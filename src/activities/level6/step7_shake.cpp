// The shake hint: after an idle spell one of the tools still outside the
// trolley rocks to and fro, drawn at random from a pool that is worked
// through without repeats. The rocking runs on a per-frame handler of the
// tool itself, which goes on even while the level is paused.

#include <cmath>

#include "activities/level6/step7_marshlet.hpp"
#include "platform/runtime.hpp"

namespace activities::level6 {

using platform::Clip;

namespace {

constexpr int kClockFrames = 30;
constexpr int kRestartFrames = 10;
constexpr int kDegreesPerStep = 5;
constexpr int kPeaks = 3;

platform::ListenerKey shakeKey(Step7_Marshlet* step) {
    return platform::ListenerKey::of(step, &Step7_Marshlet::giveShakeEffects);
}

}  // namespace

void Step7_Marshlet::shakeTimers() {
    if (iconFlag) {
        ++iconCnt;
        if (iconCnt == kClockFrames) {
            iconFlag = false;
            iconCnt = 0;
            if (tiltArr1.empty()) tiltArr1 = tiltArr11;
            if (!tiltArr1.empty()) {
                const std::size_t n = tiltArr1.size();
                const std::size_t i =
                    std::min(n - 1, static_cast<std::size_t>(std::floor(chance() * static_cast<double>(n))));
                const std::string name = tiltArr1[i];
                tiltArr1.erase(tiltArr1.begin() + static_cast<std::ptrdiff_t>(i));
                // A tool in the child's hand is hidden, and does not shake.
                if (Clip* tool = partIf(name); tool && tool->visible) shakeMc(*tool);
            }
        }
    }
    if (isRepeat) {
        ++shakeCnt2;
        if (shakeCnt2 == kRestartFrames) {
            isRepeat = false;
            shakeCnt2 = 0;
            iconCnt = 0;
            iconFlag = true;
        }
    }
}

void Step7_Marshlet::shakeMc(Clip& tool) {
    if (tiltHintObj.refersTo(&tool)) return;
    platform::Runtime* rt = runtime();
    if (!rt) return;
    tiltRotation = static_cast<int>(tool.rotation);
    tiltHintObj = tool.ref();
    rt->addEnterFrame(tool, shakeKey(this), [self = ref()] {
        if (auto* s = self.as<Step7_Marshlet>()) s->giveShakeEffects();
    });
}

void Step7_Marshlet::giveShakeEffects() {
    Clip* tool = tiltHintObj.as<Clip>();
    if (!tool) {
        stopShake();
        return;
    }
    tiltHintObjCnt += rytDir ? 1 : -1;
    if (tiltHintObjCnt * kDegreesPerStep > kDegreesPerStep) {
        ++tiltCnt;
        rytDir = false;
    } else if (tiltHintObjCnt * kDegreesPerStep < -kDegreesPerStep) {
        rytDir = true;
    }
    tool->rotation = tiltHintObjCnt * kDegreesPerStep + tiltRotation;
    playEffects(C.shake);
    if (tiltCnt == kPeaks) {
        stopShake();
        tiltCnt = 0;
        tool->rotation = tiltRotation;
        tiltHintObjCnt = 0;
        H.startWaiting();
        shakeCnt2 = 0;
        iconFlag = true;
        isRepeat = true;
    }
}

void Step7_Marshlet::stopShake() {
    if (platform::Runtime* rt = runtime()) rt->removeEnterFrame(shakeKey(this));
    tiltHintObj = platform::NodeRef();
}

}  // namespace activities::level6
