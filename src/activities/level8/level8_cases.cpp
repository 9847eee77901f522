// Level 8's cases: the mini-game's bunches of grass and the bag. The
// hub's cases are built beside each visit (step10_visit0.cpp,
// step10_visit1.cpp).

#include "activities/level8/step12_marshlet.hpp"

#include "activities/level8/level8_sounds.hpp"
#include "platform/runtime.hpp"

namespace activities::level8 {

using platform::Clip;
using S = audio::SoundController_Level8;

void Step12_Marshlet::buildCases() {
    // A missed bunch stays on the finger.
    tapCases = {{.on = "grassMc", .proxy = "dragMc", .flyBack = FlyBack::Stays, .then = [this] {
                     Clip& grass = part(N.grassMc);
                     grass.gotoAndStop(grass.currentFrame() + 1);
                     off(N.grassMc);
                     to(N.dragMc, N.grassMc);
                     playSound(S::SOUND_CLICK);
                     on(N.packetMc);
                     to(N.hand1, N.pocketLbl);
                     // The pulse moves from the grass to the bag, at the phase it had.
                     grass.filters.clear();
                     isGlowGrass = false;
                     isGlowPacket = true;
                     if (platform::Runtime* rt = runtime()) {
                         const platform::Point at = stageToLocal(rt->pointer().position());
                         part(N.dragMc).x = at.x;
                         part(N.dragMc).y = at.y;
                     }
                 }}};
    dropCases = {{.proxies = {"dragMc"},
                  .when = [this] { return labelOf(N.dragMc) == N.grassMc && labelOf(N.hand1) == N.pocketLbl; },
                  .area = "packetMc",
                  .then = [this] {
                      ++grassCnt;
                      Clip& bag = part(N.packetMc);
                      bag.filters.clear();
                      isGlow = false;
                      isGlowPacket = false;
                      off(N.grassMc);
                      off(N.packetMc);
                      to(N.hand1, N.blank);
                      // The bag's next frame holds the animation of this bunch going in.
                      bag.gotoAndStop(bag.currentFrame() + 1);
                      holdPicks();
                      loopCntH = 0;
                  }}};
}

}  // namespace activities::level8
