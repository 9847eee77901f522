// The mini-game itself and its clips: the bag's grass animation, the
// transition, the swipe arrow, the sewing machine and Pomsy's thanks. Each
// row is `frame: actions`, in the order they run.

#include "activities/engine/step_actions.hpp"
#include "activities/level8/level8_binders.hpp"
#include "activities/level8/step12_marshlet.hpp"
#include "activities/level8/level8_controller.hpp"
#include "platform/class_space.hpp"

namespace activities::level8 {

using namespace platform;
using namespace activities::actions;
using G = Step12_Marshlet;
using depth::kOwnStep;  // one of the step's own children
using depth::kStep;     // a clip under one of the step's figures

void bindStep12(ClassSpace& space, level::Level8Board& b) {
    // Both scenes of the step's timeline hold.
    space.bind("Step12_Marshlet", {[&b] { return std::unique_ptr<Clip>(new G(b)); }, {{1, {stop()}}, {2, {stop()}}}});

    for (const char* cls : {"Mc_grass_step12", "Mc_packet_step12", "Mc_hand1_step12", "Mc_pomsy_step12", "leafBag_step12",
                            "Mc_dragGrass_step12"})
        space.bindScripts(cls, {{1, {stop()}}});
    // The bag stands inside the step; its animation one deeper.
    space.bindScripts("mc_Ani_546", {{4, {stop(), callOwner<G>(kStep, &G::leafGoesInDone)}}});
    // The transition never takes a press itself, so the scenes below it do.
    space.bindScripts("tran_anime_539", {{1, {stop(), takesNoPresses()}},
                                         {7, {stop(), callOwner<G>(kOwnStep, &G::screenChangeDone), play()}},
                                         {14, {run([](Clip& c) { c.gotoAndStop(1); })}}});
    // Frames 1 to 13 loop, the arrow sounding once a loop, until the step sends it to "blank".
    space.bindScripts("arrow1copy5_519", {{2, {cue<G>(kOwnStep, "arrow")}}, {14, {gotoAndPlay(1)}}, {15, {stop()}}});
    space.bindScripts("needle_step12", {{1, {stop()}}, {6, {gotoAndPlay(2)}}});
    space.bindScripts("MC_All_Animation_Sewingmachine_513",
                      {{1, {stop()}},
                       {2, {cue<G>(kOwnStep, "sewingMachine")}},
                       {9, {cue<G>(kOwnStep, "stopsewingMachine")}},
                       // Elsewhere than on the mini-game the sewing plays on.
                       {10, {onOwner<G>(kOwnStep, [](G& g, Clip& c) {
                            c.stop();
                            g.silaiAnimDone();
                        })}}});
    space.bindScripts("Babyfrontsitting_Keepitupcopy2_525",
                      {{4, {cue<G>(kStep, "thankU")}}, {29, {stop(), callOwner<G>(kStep, &G::keepTalkDone)}}});
}

}  // namespace activities::level8
