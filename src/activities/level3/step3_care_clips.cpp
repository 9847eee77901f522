// The clips of the care turns and the closing scenes: Pomsy's poses, the
// brushing, feeding and toy scenes of the ducks, the foam shake-off, the
// shelf family, the care options panel and the crab. Each row is
// `frame: actions`, in the order they run.

#include "activities/engine/step_actions.hpp"
#include "activities/level3/level3_binders.hpp"
#include "activities/level3/step3_marshlet.hpp"
#include "activities/level3/level3_sounds.hpp"
#include "activities/level3/level3_controller.hpp"
#include "platform/class_space.hpp"

namespace activities::level3 {

using namespace platform;
using namespace activities::actions;
using St = Step3_Marshlet;
using S = audio::SoundController_Level3;
using Step = void (St::*)();

namespace {

using depth::kOwnStep;  // one of the step's own children (the panel, the crab)
using depth::kStep;     // a pose inside a figure of the step

// Holds the picks from inside a scene. Some scenes replay from frame 1, where this action sits, so
// holdPicks has to bear being called several times before the one allowPicks at the end of a
// routine.
ScriptAction gateOff() {
    return onOwner<St>(kStep, [](St& s, Clip&) { s.holdPicks(); });
}
ScriptAction brushSound() { return cue<St>(kStep, "brush"); }
ScriptAction eatSound() { return cue<St>(kStep, "duckeat"); }

// Plays on from a label, unless the call before has taken the clip off its figure.
ScriptAction playOnFrom(std::string label) {
    // The label is moved into the action because the action is kept and run long after this
    // function has returned.
    return [label = std::move(label)](Clip& c) {
        if (c.onStage()) c.gotoAndPlay(label);
    };
}

// A brushing loop's counting frame: at the count the next step of the
// routine, below it the scene again from `loop` (or from frame 1).
ScriptAction brushCount(int count, Step next, bool fromFirstFrame = false) {
    // The order matters. The clip stops first, then the routine takes its next step, which may
    // give the figure another pose and so remove this clip. Only a clip that is still on stage
    // goes on to its "cont" tail. With a count of 3, the first two passes replay the scene and the
    // third one runs this list.
    std::vector<ScriptAction> done{stop(), callOwner<St>(kStep, next), playOnFrom("cont")};
    if (fromFirstFrame) return countedLoop<St>(kStep, &St::animCnt, count, 1, std::move(done));
    return countedLoopFrom<St>(kStep, &St::animCnt, count, "loop", std::move(done));
}

// A scene that ends at its last frame by calling the routine on.
FrameScript endsWith(int frame, Step next) { return {frame, {stop(), callOwner<St>(kStep, next)}}; }

// A toy scene's pass counted in animCnt1 (shared by three toys): at 3 the
// routine goes on, below it the scene plays again.
ScriptAction toyPass(std::vector<ScriptAction> done, std::vector<ScriptAction> again) {
    // The callers hand over both branches whole, so a scene may call the routine at once or first
    // play a tail that does so at its end. As the counter is shared, two of these scenes must not
    // run at the same time.
    return countTo<St>(kStep, &St::animCnt1, 3, std::move(done), std::move(again));
}

// Pomsy's poses mostly count their passes at one frame and then either put the figure that holds
// them back to another pose or call the step on. The board is needed here because some poses stop
// a running sound by its id. Several poses count in animCnt, the same field the brush scenes use,
// so a pose left halfway can leave a count behind.
void bindPoses(ClassSpace& space, level::Level3Board& b) {
    space.bindScripts("Baby_stnd_flattering_her_hands_295",
                      {{9, {countTo<St>(kStep, &St::animCnt, 3,
                                        {stopSoundId(b, S::SOUND_LAUGH), stop(), holderTo("normal")})}}});
    space.bindScripts("Baby_stnd_good_duckies_298", {{4, {cue<St>(kStep, "pomsyTalk")}},
                                                     {24, {cue<St>(kStep, "pomsyTalkStop")}},
                                                     {26, {stop(), holderTo("normal")}}});
    space.bindScripts("Baby_stnd_laughHoldingStomach_297",
                      {{9, {countTo<St>(kStep, &St::animCnt, 3, {stop(), holderTo("normal")})}}});
    space.bindScripts("Babystnd3_4claping_Step03_299",
                      {{9, {countedLoop<St>(kStep, &St::loopCntH1, 2, 0, {holderTo("normal")})}}});
    space.bindScripts("Babystnd3_4claping_Step_02copy_200",
                      {{9, {countTo<St>(kStep, &St::animCnt, 5, {stop(), callOwner<St>(kStep, &St::pomsyAskShelfDuck)})}}});
    // This pose counts in animCnt2, apart from the animCnt used by the brush scenes and the other
    // poses. The third pass opens free play through pomsyClapDone.
    space.bindScripts("Babystnd3_4claping_lookduks_276",
                      {{9, {countTo<St>(kStep, &St::animCnt2, 3,
                                        {stopSoundId(b, S::SOUND_CLAP), stop(), callOwner<St>(kStep, &St::pomsyClapDone)})}}});
    // The stop cue at frame 40 repeats the one at 38, so the talk has ended before the step is
    // called even if the clip was sent straight to its last frame.
    space.bindScripts("Babystnd3_4douwanttoply_326",
                      {{3, {cue<St>(kStep, "pomsyTalk")}},
                       {38, {cue<St>(kStep, "pomsyTalkStop")}},
                       {40, {stop(), cue<St>(kStep, "pomsyTalkStop"), callOwner<St>(kStep, &St::afterPlayTalk)}}});
    // The laugh has its own counter and leads into the "playtalk" pose instead of back to normal.
    space.bindScripts("Babystnd3_4lookingelephantlaugh_323",
                      {{9, {countedLoop<St>(kStep, &St::laughCount, 3, 0,
                                            {stopSoundId(b, S::SOUND_LAUGH), holderTo("playtalk")})}}});
    space.bindScripts("Babystnd3_4pamparing_duck_step3_289",
                      {{15, {onOwner<St>(kStep, [](St& s, Clip& c) {
                            // Passes one and two go back to "loop". The third clears the counter
                            // before calling the step, so whatever the step starts next counts
                            // from zero.
                            if (++s.animCnt == 3) {
                                s.animCnt = 0;
                                s.tellAbtFirstAid();
                                // The call above may have changed Pomsy's pose and taken this clip
                                // away, so the tail is played only if the clip is still on stage.
                                if (c.onStage()) c.gotoAndPlay("end");
                            } else {
                                c.gotoAndPlay("loop");
                            }
                        })}},
                       {20, {stop()}}});
    space.bindScripts("Babystnd3_4shoked_322",
                      {{9, {countedLoop<St>(kStep, &St::shockCount, 3, 0, {callOwner<St>(kStep, &St::pickInjuredDuck)})}}});
    // Like the other talk pose, this one cues the stop twice and hands on at its last frame, here
    // to askShower.
    space.bindScripts("Babystnd3_4talk_2_290",
                      {{3, {cue<St>(kStep, "pomsyTalk")}},
                       {28, {cue<St>(kStep, "pomsyTalkStop")}},
                       {30, {stop(), cue<St>(kStep, "pomsyTalkStop"), callOwner<St>(kStep, &St::askShower)}}});
    space.bindScripts("Babystndshakebody_293",
                      {{25, {countTo<St>(kStep, &St::animCnt, 3, {stop(), holderTo("normal")})}}});
}

// Each brush is a chain of clips, one per duck, joined by the Brush_n_Activity_m step that each
// clip calls. The numbers at the end of the class names do not give the playing order; follow the
// calls. For the beak, 421 calls step 1, 422 calls step 2 and 420 calls step 3. Only the opening
// clip of a chain holds the picks on frame 1.
void bindBrushes(ClassSpace& space) {
    // This loop returns to frame 1, so the hold and the brush sound run again on each of the three
    // passes.
    space.bindScripts("mc_duckbaby_rubback_412",
                      {{1, {gateOff()}}, {2, {brushSound()}}, {18, {brushCount(3, &St::Brush_1_Activity_1, true)}}});
    space.bindScripts("mc_duckbaby_toduks_415",
                      {{7, {brushSound()}}, {16, {brushCount(3, &St::Brush_1_Activity_2)}}, {20, {stop()}}});
    // Frame 16 holds the picks, yet Brush_1_Activity_3 has allowed them by the time the tail could
    // play. The stage test in playOnFrom matters here: the step has moved the mother to another
    // pose, and running the tail after that could shut the picks again.
    space.bindScripts("mc_duckbaby_todukscopy_416",
                      {{7, {brushSound()}}, {12, {brushCount(3, &St::Brush_1_Activity_3)}}, {16, {stop(), gateOff()}}});
    // This scene plays once and counts nothing. It clears animCnt at its end because Pomsy's poses
    // may have advanced that counter meanwhile, and a leftover would shorten the loops later in
    // this routine.
    space.bindScripts("mc_duckbaby_rubunderwing_417",
                      {{1, {gateOff()}},
                       {2, {brushSound()}},
                       {7, {brushSound()}},
                       {22, {brushSound()}},
                       {27, {brushSound()}},
                       {40, {setStepField<St>(kStep, &St::animCnt, 0), stop(), callOwner<St>(kStep, &St::Brush_2_Activity_1)}}});
    space.bindScripts("mc_duckbaby_todukscopy2_418",
                      {{5, {brushSound()}}, {16, {brushSound()}}, endsWith(24, &St::Brush_2_Activity_2)});
    // Two inner loops use the same counter one after the other. Frame 8 sends the first pass back
    // to "loop1" and lets the second go on at "cont1"; frame 18 does the same with "loop2". The
    // counter has to be back at zero between them. The routine is called only at frame 23.
    space.bindScripts("mc_duckbaby_todukscopy3_419",
                      {{5, {brushSound()}},
                       {8, {countedLoopFrom<St>(kStep, &St::animCnt, 2, "loop1", {playOnFrom("cont1")})}},
                       {15, {brushSound()}},
                       {18, {countedLoopFrom<St>(kStep, &St::animCnt, 2, "loop2", {playOnFrom("cont2")})}},
                       endsWith(23, &St::Brush_2_Activity_3)});
    space.bindScripts("mc_duckbaby_rubbeackcopy_421", {{1, {gateOff()}},
                                                      {5, {brushSound()}},
                                                      {9, {brushCount(3, &St::Brush_3_Activity_1)}},
                                                      {13, {stop()}}});
    space.bindScripts("mc_duckbaby_rubbeackcopy2_422",
                      {{5, {brushSound()}}, {9, {brushCount(3, &St::Brush_3_Activity_2)}}, {14, {stop()}}});
    space.bindScripts("mc_duckbaby_rubbeack_420",
                      {{5, {brushSound()}}, {9, {brushCount(3, &St::Brush_3_Activity_3)}}, {12, {stop()}}});
    // The sparkle stands in every duck; whichever pass brings the count to 3 calls on.
    space.bindScripts("mc_duckbaby_swiming_twinkle_423",
                      {{9, {countedLoop<St>(kStep, &St::animCnt, 3, 0, {callOwner<St>(kStep, &St::Brush_3_Activity_4)})}}});
    space.bindScripts("mc_duckbaby_rubbumcopy_425", {{1, {gateOff()}},
                                                    {5, {brushSound()}},
                                                    {9, {brushCount(3, &St::Brush_4_Activity_1)}},
                                                    {13, {stop()}}});
    space.bindScripts("mc_duckbaby_rubbumcopy2_426",
                      {{5, {brushSound()}}, {9, {brushCount(3, &St::Brush_4_Activity_2)}}, {12, {stop()}}});
    space.bindScripts("mc_duckbaby_rubbum_424",
                      {{1, {brushSound()}}, {12, {brushCount(3, &St::Brush_4_Activity_3)}}, {18, {stop()}}});
    space.bindScripts("mc_duckbaby_rubneckcopy_428", {{1, {gateOff()}},
                                                     {5, {brushSound()}},
                                                     {9, {brushCount(3, &St::Brush_5_Activity_1)}},
                                                     {13, {stop()}}});
    space.bindScripts("mc_duckbaby_rubneckcopy4_429",
                      {{5, {brushSound()}}, {9, {brushCount(3, &St::Brush_5_Activity_2)}}, {13, {stop()}}});
    space.bindScripts("mc_duckbaby_rubneck_427",
                      {{1, {brushSound()}}, {14, {brushCount(3, &St::Brush_5_Activity_3)}}, {20, {stop()}}});
    // The two splash clips end at frames 12 and 13 and call the same step. That step gives both
    // ducklings a new pose, so the splash still running is dropped before it can call again.
    space.bindScripts("mc_duckbaby_slpashing_water1_544", {endsWith(12, &St::Brush_5_Activity_4)});
    space.bindScripts("mc_duckbaby_slpashing_water_370", {endsWith(13, &St::Brush_5_Activity_4)});
    // The three head clips have no brush cue; their rows only count passes and, in the opening
    // clip, hold the picks.
    space.bindScripts("mc_duckbaby_rubhead2_433",
                      {{1, {gateOff()}}, {9, {brushCount(3, &St::Brush_6_Activity_1)}}, {13, {stop()}}});
    space.bindScripts("mc_duckbaby_rubhead2copy_434", {{9, {brushCount(3, &St::Brush_6_Activity_2)}}, {13, {stop()}}});
    space.bindScripts("mc_duckbaby_rubhead_432", {{14, {brushCount(3, &St::Brush_6_Activity_3)}}, {19, {stop()}}});
}

// The feeding scenes differ only in their frame numbers and the step they call, so they are listed
// in a table and their rows are built in a loop. To add a scene, add a table line; the order of
// clips within a meal comes from the steps, not from the table.
void bindFood(ClassSpace& space) {
    struct Clip3 {
        const char* name;
        // Frames that cue the eating sound; the list may be empty, as for the tomato.
        std::vector<int> eats;
        int last;
        Step next;
        // True for the clip that opens a meal, which gets an extra row on frame 1 to hold the
        // picks.
        bool first;
    };
    const Clip3 clips[] = {
        {"mc_duckbaby_eating_letus_1_455", {6, 30}, 43, &St::Food_1_Activity_1, true},
        {"mc_duckbaby_eating_letus_2_456", {9, 29}, 43, &St::Food_1_Activity_2, false},
        {"mc_duckbaby_eating_letus_3_457", {7, 23}, 37, &St::Food_1_Activity_3, false},
        {"mc_duckbaby_eating_carrot_472", {6}, 21, &St::Food_2_Activity_1, true},
        {"mc_duckbaby_eating_carrot2_473", {8}, 21, &St::Food_2_Activity_2, false},
        {"mc_duckbaby_eating_carrot_3_474", {6}, 22, &St::Food_2_Activity_3, false},
        {"mc_duckbaby_feeding_beans_458", {13}, 37, &St::Food_3_Activity_1, true},
        {"mc_duckbaby_feeding_beanscopy_464", {12}, 30, &St::Food_3_Activity_2, false},
        {"mc_duckbaby_eating_beans_beans_465", {9}, 25, &St::Food_3_Activity_3, false},
        {"mc_duckbaby_tomato_475", {}, 17, &St::Food_4_Activity_1, true},
        {"mc_duckbaby_eating_brocoli_480", {46}, 72, &St::Food_5_Activity_1, true},
        {"mc_duckbaby_eating_brocoli2_482", {7}, 19, &St::Food_5_Activity_2, false},
        {"mc_duckbaby_eating_brocoli3_483", {5}, 19, &St::Food_5_Activity_3, false},
        {"mc_duckbaby_feeding_seed_466", {11}, 34, &St::Food_6_Activity_1, true},
        {"mc_duckbaby_feeding_seeds2_470", {12}, 32, &St::Food_6_Activity_2, false},
        {"mc_duckbaby_eating_beans_seed_471", {9}, 25, &St::Food_6_Activity_3, false},
    };
    // The first lettuce clip becomes four rows: the hold at 1, eating sounds at 6 and 30, and the
    // stop with its call at 43. The tomato clip has no eating frames and gets two rows, at 1 and
    // 17.
    for (const Clip3& c : clips) {
        FrameScripts rows;
        // Built in place: a temporary row here trips GCC's uninitialised-use guess.
        if (c.first) rows.emplace_back(1, std::vector<ScriptAction>{gateOff()});
        for (int f : c.eats) rows.emplace_back(f, std::vector<ScriptAction>{eatSound()});
        rows.push_back(endsWith(c.last, c.next));
        space.bindScripts(c.name, std::move(rows));
    }
    // The family eats on and on; the third pass hands on to the elephant.
    space.bindScripts("mc_duck_alleatinganicopy_398",
                      {{9, {countedLoop<St>(kStep, &St::loopCntH, 3, 0, {callOwner<St>(kStep, &St::pomsyAskForFood)})}}});
    space.bindScripts("jump_1_388", {endsWith(28, &St::duckOnElephant)});
    // The splash is cued at frame 21, seven frames before the clip ends and Pomsy asks for a toy.
    space.bindScripts("return_389", {{21, {cue<St>(kStep, "waterSplashOnMumma")}}, endsWith(28, &St::pomsyAskForToy)});
}

// The toy scenes come in two shapes: some play once and call the routine at their last frame,
// others count passes first. Like the poses, this group needs the board to stop a sound by its id.
void bindToys(ClassSpace& space, level::Level3Board& b) {
    const ScriptAction splash = cue<St>(kStep, "waterSplashOnMumma");
    const ScriptAction splashStop = stopSoundId(b, S::SOUND_WATER_SPLASH_MUMMA);
    space.bindScripts("mc_duckbaby_swiming_back3_435", {endsWith(5, &St::allToysCommonActivity)});
    space.bindScripts("mc_duckbaby_swiming_back5_436", {endsWith(6, &St::comeCloseMDuck3)});
    // Passes below 3 go back to "loop". The third goes on at "cont" and runs to frame 33, and it
    // is that frame which calls the routine, not the counting one.
    space.bindScripts("mc_duckbabycaring_ducktoy_437",
                      {{1, {gateOff()}},
                       {19, {toyPass({playOnFrom("cont")}, {playOnFrom("loop")})}},
                       endsWith(33, &St::Toy_2_Activity_2)});
    // Each splash start is followed by a stop: 4 and 12, 14 and 22, 24 and 35. The last stop
    // stands before the count at frame 35, so the sound ends whether the scene plays again or the
    // routine goes on.
    space.bindScripts("mc_duckbaby_ballpassing_440",
                      {{1, {gateOff()}},
                       {4, {splash}},
                       {12, {splashStop}},
                       {14, {splash}},
                       {22, {splashStop}},
                       {24, {splash}},
                       {35, {splashStop, toyPass({stop(), callOwner<St>(kStep, &St::Toy_3_Activity_2)}, {gotoAndPlay(1)})}}});
    space.bindScripts("mc_duckbaby_eating_fish_442", {{1, {gateOff()}}, endsWith(37, &St::Toy_4_Activity_2)});
    // Frame 20 shows the crab before it changes the pose, as the new pose replaces this clip.
    space.bindScripts("mc_duckbaby_scared_446",
                      {{1, {gateOff()}}, {20, {stop(), stepChildShown<St>(kStep, "toy5"), holderTo("crabAnim")}}});
    space.bindScripts("mc_duckbaby_scared1_449",
                      {{9, {onOwner<St>(kStep, [](St& s, Clip& c) {
                            // Two passes replay from frame 1. The third clears the counter and
                            // stops the clip before clickCrab, so the ducks rest here and the
                            // count does not run on.
                            if (++s.animCnt == 3) {
                                s.animCnt = 0;
                                c.stop();
                                s.clickCrab();
                            } else {
                                c.gotoAndPlay(1);
                            }
                        })}}});
    // The crab is the step's own child.
    space.bindScripts("suikey_toy_disAppear_447",
                      {{1, {stop(), childrenTakeNoPresses()}}, {15, {stop(), callOwner<St>(kOwnStep, &St::crabGone)}}});
    space.bindScripts("mc_duckbaby_scared_goback_452", {endsWith(17, &St::Toy_5_Activity_2)});
    // The third splash is stopped at frame 32, one frame before the count, so a replay from frame
    // 1 starts without it.
    space.bindScripts("mc_duckbaby_toypassing_453",
                      {{1, {gateOff()}},
                       {5, {splash}},
                       {13, {splashStop}},
                       {14, {splash}},
                       {23, {splashStop}},
                       {25, {splash}},
                       {32, {splashStop}},
                       {33, {toyPass({stop(), callOwner<St>(kStep, &St::Toy_6_Activity_2)}, {gotoAndPlay(1)})}}});
}

void bindSpongeAndShelf(ClassSpace& space) {
    // The foam shake-offs: the third layer flies off, the last frame hands on.
    struct Shake {
        const char* name;
        int flies;  // 0: no flying layer
        int last;
    };
    // The six shake-offs share one ending but differ in length and in the frame where the loose
    // layer leaves. The sixth has 0 there and so gets no row for it.
    const Shake shakes[] = {{"mc_duckbaby_foam_shakeoff_496", 11, 26}, {"mc_duckbaby_foam_shakeoff2_505", 8, 25},
                            {"mc_duckbaby_foam_shakeoff3_515", 9, 24}, {"mc_duckbaby_foam_shakeoff4_522", 10, 25},
                            {"mc_duckbaby_foam_shakeoff5_531", 7, 23}, {"mc_duckbaby_foam_shakeoff6_537", 0, 26}};
    for (const Shake& s : shakes) {
        FrameScripts rows;
        if (s.flies) rows.push_back({s.flies, {run([](Clip& c) {
                                         // A flying layer rests on frame 1, so starting it at
                                         // frame 2 sets it off. If the scene has no "foam3" child,
                                         // nothing happens.
                                         if (auto* f = c.childAs<Clip>("foam3")) f->gotoAndPlay(2);
                                     })}});
        // The name is a C string, so it is wrapped in std::string to compare the text and not the
        // pointers. This row, for frame 5, is added after the one for frame 10, so the rows are
        // not in frame order.
        if (std::string(s.name) == "mc_duckbaby_foam_shakeoff4_522")
            rows.push_back({5, {callOwner<St>(kStep, &St::shakingColor)}});
        rows.push_back(endsWith(s.last, &St::afterDuckShake));
        space.bindScripts(s.name, std::move(rows));
    }
    // A foam layer grows one frame per rub; a flying one plays off and rests.
    space.bindScripts("foam_grow_step3", {{1, {stop()}}});
    // The second row is keyed by the label "gone" and not by a frame number, so it follows the
    // label if the timeline changes.
    space.bindScripts("foam_fly_step3", {{1, {stop()}}, {"gone", {stop()}}});

    // wetDucksPomsy runs at frame 19, while the ducks are still shaking, and wetDucks follows when
    // the clip ends at 28.
    space.bindScripts("mc_duckbaby_shaking_out_water_541",
                      {{19, {callOwner<St>(kStep, &St::wetDucksPomsy)}}, endsWith(28, &St::wetDucks)});
    space.bindScripts("mc_duckbaby_Normal_momDucksWings_542", {endsWith(7, &St::afterWipe)});
}

// Frames 10 and 15 have no stop of their own: optionsItemsUp and optionsKindsAgain decide.
// Normally they stop the panel, but when skipOptions is set they let it run on, through to frame
// 19, where optionsGone stops it and clears the flag. Adding a stop to those rows would leave a
// skipped panel standing open. Frame 1 hides the kind page, which is how takeItem closes the
// panel.
void bindPanelAndScene(ClassSpace& space) {
    // The care options panel: kind page (2-5), items page (6-10), back to
    // the kind page (11-15), away (16-19). Closed, it shows nothing.
    space.bindScripts("item_shelf1_608",
                      {{1, {stop(), childShown("option1", false)}},
                       {2, {cue<St>(kOwnStep, "appear"), childShown("option1", true)}},
                       {5, {stop(), setStepField<St>(kOwnStep, &St::takeClk, true)}},
                       {6, {cue<St>(kOwnStep, "appear")}},
                       {10, {callOwner<St>(kOwnStep, &St::optionsItemsUp)}},
                       {15, {callOwner<St>(kOwnStep, &St::optionsKindsAgain)}},
                       {19, {callOwner<St>(kOwnStep, &St::optionsGone)}}});
    space.bindScripts("care_items_step3", {{1, {stop()}}});
    // The tick stays on frame 1 until the step sends it to frame 2.
    space.bindScripts("care_tick_step3", {{1, {stop()}}});
    // The children take no presses, so a press counts for the button as a whole and not for
    // something drawn inside it.
    space.bindScripts("care_button_step3", {{1, {stop(), childrenTakeNoPresses(), showsAsButton()}}});
    space.bindScripts("care_item_step3", {{1, {stop(), childrenTakeNoPresses()}}});
    // A carried item rests on frame 1 until takeItem sends it to the label of the chosen item.
    space.bindScripts("care_proxy_step3", {{1, {stop()}}});

    // The elephant's state runs by itself to "on" and rests there.
    space.bindScripts("elephant_shower_step3", {{1, {stop(), childrenTakeNoPresses()}}});
    space.bindScripts("elephant_state_step3", {{"on", {stop()}}, {"off", {stop()}}});
    // Both frames stop, so the waterfall has two resting states; careButton sends it back to frame
    // 1 when the elephant's water is switched off.
    space.bindScripts("waterfall_step3", {{1, {stop()}}, {2, {stop()}}});
    space.bindScripts("toy_whale_step3", {{1, {stop(), childrenTakeNoPresses()}}});
    space.bindScripts("fountain_step3", {{1, {stop()}}, {2, {stop()}}});
    space.bindScripts("toy_step3", {{1, {stop(), childrenTakeNoPresses()}}});
    space.bindScripts("towel_step3", {{1, {stop(), childrenTakeNoPresses()}}});
    for (const char* cls : {"DbothDucks_step3", "DbothDucksWet_step3", "Dtowel_step3"}) space.bindScripts(cls, {{1, {stop()}}});
}

}  // namespace

// Binds all groups in one call. No class name is bound twice among them, so their order does not
// matter.
void bindStep3CareClips(ClassSpace& space, level::Level3Board& board) {
    bindPoses(space, board);
    bindBrushes(space);
    bindFood(space);
    bindToys(space, board);
    bindSpongeAndShelf(space);
    bindPanelAndScene(space);
}

}  // namespace activities::level3
