// The frame scripts of level 7's clips: the bubbles, Dad's, Pomsy's and
// Brisa's animations of visits 0 and 1, the door, knock and bell, the
// roaming ducklings, the tool animations of the mini-games and the wood and
// slide skins.

#include "activities/engine/step_actions.hpp"
#include "activities/level7/level7_binders.hpp"
#include "activities/level7/step8_marshlet.hpp"
#include "activities/level7/step9_marshlet.hpp"
#include "activities/level7/level7_sounds.hpp"
#include "activities/level7/level7_controller.hpp"
#include "platform/class_space.hpp"

namespace activities::level7 {

using namespace platform;
using namespace activities::actions;
using Hub = Step8_Marshlet;
using Game = Step9_Marshlet;
using S = audio::SoundController_Level7;

namespace {

// Attaches actions to numbered frames of named clips, so that the animations themselves move the
// level on. The hub or a mini-game sends a figure to a label, the clip there plays, and its frames
// cue sounds and finally call a method of the step or send the holder to its next label. Those
// methods start the next clip, which closes the circle. Frame numbers, clip names and labels must
// agree with the art. The two depths tell an action how far up its owner sits, so a clip moved to
// another level of nesting needs the other one.
constexpr int kOnHub = depth::kOwnStep;     // a clip placed on the step itself
constexpr int kInFigure = depth::kStep;  // a clip under one of the step's figures

// The holder shows the label, when the holder's holder is the hub.
ScriptAction holderNext(std::string label) {
    // Lets a chain of poses run by itself: the ending clip picks the label that follows, and no
    // hub method is involved.
    return inOwner<Hub>(kInFigure, {holderTo(std::move(label))});
}

ScriptAction hubCall(void (Hub::*fn)()) { return callOwner<Hub>(kInFigure, fn); }
// Keys are plain strings, so the compiler does not catch a misspelt one, whereas hubCall takes a
// checked member pointer.
ScriptAction hubKey(std::string key) { return cue<Hub>(kInFigure, std::move(key)); }

// A skin shows the colour the level's static holds when its frame 1 first runs.
ScriptAction showColour(const std::string* key) {
    // The pointer is kept and read when the frame runs, not when it is bound, so a colour copied
    // into the board before the activity is attached is the one shown. With the default wood
    // colour the clip goes to the label wood1. A later change is not seen until frame 1 runs
    // again.
    return [key](Clip& c) {
        c.stop();
        c.gotoAndStop(*key);
    };
}

}  // namespace

// Nothing plays here; the scripts are stored for later. The skins keep pointers into the board, so
// it must outlive them.
void bindLevel7Clips(ClassSpace& space, level::Level7Board& b) {
    // --- bubbles ------------------------------------------------------------------------------
    space.bindScripts("Pomsyhintbubble_stp44_525", {{1, {stop()}}, {3, {stop(), callOwner<Hub>(kOnHub, &Hub::actHintH)}}});
    // The hint bubbles rest on frame 1 and report from frame 3, each to the method for its own
    // demand. stop() stands before the call, so it cannot halt a bubble that the method has just
    // sent elsewhere.
    space.bindScripts("Pomsyhintbubble_stp44frbisra_529",
                      {{1, {stop()}}, {3, {stop(), callOwner<Hub>(kOnHub, &Hub::actHintK)}}});
    space.bindScripts("dadhintstep8_571", {{1, {stop()}}, {3, {stop(), callOwner<Hub>(kOnHub, &Hub::actHintD)}}});
    space.bindScripts("Mc_Pomsyhintbubble_stp4_526", {{1, {stop(), childrenTakeNoPresses()}}});

    // --- Dad -----------------------------------------------------------------------------------
    space.bindScripts("dad_digging__140", {{4, {hubKey("dig")}}, {18, {hubKey("dig")}}, {33, {hubKey("dig")}},
                                           {41, {stop(), hubCall(&Hub::dadSoilRemovedDone)}}});
    // One link of a spoken exchange: the voice starts on frame 3, is cut on 54, and frame 56 hands
    // over to pomsySayYes. Her yes clip in turn ends in dadSayMakeMarshlet.
    space.bindScripts("dadtalk_1_146", {{3, {hubKey("greatDad")}}, {54, {stopSoundId(b, S::SOUND_GREAT_DAD)}},
                                        {56, {stop(), hubCall(&Hub::pomsySayYes)}}});
    // The voice is cut two frames before the hand-over, on 36 against 38, so this line is over
    // before the next step can start another.
    space.bindScripts("dadnormalokkletsmake_180",
                      {{3, {hubKey("letsBuildPond")}}, {36, {stopSoundId(b, S::SOUND_LETS_BUILD_POND)}},
                       {38, {stop(), hubCall(&Hub::dadSayMakeMarshletDone)}}});
    // The phone call runs from clip to clip through labels: talkOnPhone1 on frame 21, then
    // talkOnPhone2, putPhoneBack and needAnyHelp. Renaming one of these labels in the art breaks
    // the chain at that point.
    space.bindScripts("dad_picking_phone_154", {{21, {holderNext("talkOnPhone1")}}});
    space.bindScripts("dad_talkingonphone_156", {{26, {holderNext("talkOnPhone2")}}});
    space.bindScripts("dad_talkingonphone__167", {{19, {holderNext("putPhoneBack")}}});
    space.bindScripts("dad_keeping_insidephone_171", {{22, {holderNext("needAnyHelp")}}});
    space.bindScripts("dadnormalokktaklk2_176", {{3, {hubKey("momNeedsHelp")}},
                                                 {57, {stopSoundId(b, S::SOUND_MOM_NEEDS_HELP)}},
                                                 {59, {holderNext("needAnyHelp1")}}});
    // Dad's turn with the rake and his walk back; the art may show them
    // between his labelled poses.
    space.bindScripts("dad_digging_lookatpmy_144", {{9, {hubCall(&Hub::dadRakeInTrolly)}}});
    space.bindScripts("dad_going_back_149", {{6, {stop()}}});
    // Dad's last line before he goes in; Pomsy's okay clip answers it and ends in dadGoInHomeHint.
    space.bindScripts("dadnormalokktaklk2copy2_177",
                      {{3, {hubKey("continueBuilding")}}, {59, {stop(), hubCall(&Hub::dadGoInHomePomsyOk)}}});

    // --- Pomsy -----------------------------------------------------------------------------------
    space.bindScripts("MC_comewithtrollycopy_512", {{1, {stop()}},
                                                    {2, {cue<Hub>(kOnHub, "appearSound")}},
                                                    {9, {stop(), callOwner<Hub>(kOnHub, &Hub::comeWithTrollyDone)}},
                                                    {10, {stop()}}});
    // On the last frame the talk is stopped before the hub method is called, so the stop cannot
    // cut off anything that method starts.
    space.bindScripts("Babystnd_Say_yes1copy_436", {{4, {hubKey("thankUDad")}}, {31, {stopSoundId(b, S::SOUND_POMSY_TALK)}},
                                                    {33, {stop(), hubKey("stopPomsyTalk"), hubCall(&Hub::dadSayMakeMarshlet)}}});
    // The clip plays twice, with loopCntH telling the passes apart. At 0, frame 5 sounds the cheer
    // and frame 17 raises the count to 1 and starts again from frame 1. At 1, frame 5 hides the
    // word, and frame 17 then stops and calls dadDropBehind. The count has to be 0 when the clip
    // starts, or the first cheer is lost.
    space.bindScripts("Babystnd3_4laugh_Step_02hurry_438",
                      {{5, {onOwner<Hub>(kInFigure, [](Hub& hub, Clip& c) {
                            // The second pass is silent and without the word.
                            if (hub.loopCntH == 1) {
                                // The child may be absent, in which case there is nothing to hide.
                                if (auto* word = c.childByName("hurrayMC")) word->visible = false;
                            } else {
                                hub.playEffects(hub.C.hurray);
                            }
                        })}},
                       {17, {countedLoop<Hub>(kInFigure, &Hub::loopCntH, 2, 1, {stop(), hubCall(&Hub::dadDropBehind)})}}});
    space.bindScripts("Babystnd_Say_OKDad_441", {{4, {hubKey("okayDad")}}, {29, {stopSoundId(b, S::SOUND_POMSY_TALK)}},
                                                 {31, {stop(), hubKey("stopPomsyTalk"), hubCall(&Hub::dadGoInHomeHint)}}});
    space.bindScripts("Babystnd_Say_Someoneatdoor_385",
                      {{4, {hubKey("pomsyTalk")}}, {56, {stopSoundId(b, S::SOUND_POMSY_TALK)}},
                       {58, {stop(), hubKey("stopPomsyTalk"), hubCall(&Hub::someOneAtDoorDone)}}});
    space.bindScripts("Babystnd_Say_hibrisa_358", {{2, {hubKey("pomsyTalk")}}, {45, {stopSoundId(b, S::SOUND_POMSY_TALK)}},
                                                   {47, {stop(), hubKey("stopPomsyTalk"), hubCall(&Hub::makingPondDone)}}});
    // Ends what the cap drop began: the fixing sound comes on frame 8, and capApplyAnimDone is
    // called on 28, while picks are still held by that drop.
    space.bindScripts("Babystnd3_4_Drop_Nutbold_On_Tub_304",
                      {{8, {hubKey("fixNutbold")}}, {28, {stop(), hubCall(&Hub::capApplyAnimDone)}}});

    // --- Brisa -----------------------------------------------------------------------------------
    space.bindScripts("BRISA_Zip__230", {{1, {childrenTakeNoPresses()}}, {6, {stop(), hubCall(&Hub::brisaComeInDone)}}});
    space.bindScripts("BRISAsayok_232", {{2, {hubKey("brisaHiPomsy")}}, {35, {stop(), hubCall(&Hub::watuDngDone)}}});
    space.bindScripts("BRISAsay_wow_235", {{5, {hubKey("brisaWow")}}, {12, {stop(), hubCall(&Hub::nicePondDone)}}});
    // The turn is started by the drop on hitPomsy1Place, and the story waits for flipBrisaDone on
    // its last step.
    space.bindScripts("BRISA_Turn__238", {{4, {stop(), hubCall(&Hub::flipBrisaDone)}}});

    // --- doors and calls at the door ---------------------------------------------------------------
    space.bindScripts("door_104", {{1, {stop(), childrenTakeNoPresses()}},
                                   {2, {stop(), onOwner<Hub>(kOnHub, [](Hub& hub, Clip&) {
                                            // The door may reach its open frame at other times, so
                                            // the entry runs just while comePomsy is the current
                                            // demand. The homeDoor pick relies on this check being
                                            // made inside its own call.
                                            if (hub.H.is("comePomsy")) hub.pomsyEntry();
                                        })}}});
    // At rest on frame 1. Once sent past it, the clip loops over frames 2 to 39 and knocks on 17
    // each time. It returns to 2, not 1, because frame 1 would stop it; sending it to 1 is how the
    // hub ends the knocking.
    space.bindScripts("knock_106", {{1, {stop()}}, {17, {cue<Hub>(kOnHub, "knock")}}, {39, {gotoAndPlay(2)}}});
    // The ring sits on frame 2, which is also where the loop returns, so every pass rings. The
    // bell is nested in the door, hence the deeper owner lookup.
    space.bindScripts("mc_bell_102", {{1, {stop()}}, {2, {hubKey("doorBell")}}, {17, {gotoAndPlay(2)}}});

    // --- roaming ducklings -------------------------------------------------------------------------
    space.bindScripts("mc_duckbaby_comingin_120", {{20, {stop(), holderNext("roamAround")}}});
    // Runs twice, starting again from frame 2, and then leaves through goOut. The three running
    // clips count in genCnt1, genCnt2 and genCnt, so ducklings on screen together do not add to
    // each other's passes.
    space.bindScripts("mc_duckbaby_Norrun32_126",
                      {{11, {hubKey("smallDuck")}},
                       {32, {stop(), countedLoop<Hub>(kInFigure, &Hub::genCnt1, 2, 2, {holderNext("goOut")})}}});
    space.bindScripts("mc_duckbaby_Norrun_122",
                      {{38, {stop(), countedLoop<Hub>(kInFigure, &Hub::genCnt2, 2, 2, {holderNext("goOut")})}}});
    space.bindScripts("mc_duckbaby_Norruninjured_108",
                      {{11, {hubKey("smallDuck")}},
                       {37, {stop(), countedLoop<Hub>(kInFigure, &Hub::genCnt, 2, 2, {holderNext("goOut")})}}});
    // The clips for leaving end by sending their holder to blank, so no duckling is left standing
    // at the edge.
    space.bindScripts("mc_duckbaby_goingout_123", {{3, {hubKey("bigDuck")}}, {34, {stop(), holderNext("blank")}}});
    space.bindScripts("mc_duckbaby_goingout2_124", {{25, {stop(), holderNext("blank")}}});
    space.bindScripts("mc_duckbaby_Norrungoibgout_119", {{20, {stop(), holderNext("blank")}}});

    // --- the mini-games' tools -------------------------------------------------------------------------
    space.bindScripts("mc_drillmachine_Ani_574",
                      {{3, {cue<Game>(kOnHub, "drillMachine")}},
                       {19, {stop(), callOwner<Game>(kOnHub, &Game::drillMachineAnimDone),
                             cue<Game>(kOnHub, "stopdrillMachine")}},
                       {20, {stop()}}});
    // Four drops of glue, on frames 8, 26, 39 and 54; the game hears of it on 64, after the last
    // of them.
    space.bindScripts("MC_Drop_Gun_593", {{8, {cue<Game>(kInFigure, "glue")}}, {26, {cue<Game>(kInFigure, "glue")}},
                                          {39, {cue<Game>(kInFigure, "glue")}}, {54, {cue<Game>(kInFigure, "glue")}},
                                          {64, {stop(), callOwner<Game>(kInFigure, &Game::gluGunMcAnimDone)}}});
    // A function rather than one stored action, so each frame in the table below gets an action of
    // its own.
    auto hammer = [] { return cue<Game>(kInFigure, "hammer"); };
    auto drive = [](const char* ghost) { return stepChildTo<Game>(kInFigure, ghost, "driven"); };
    // Each nail takes two blows and then sinks: blows on 2 and 6, aN1 driven on 9. The order is
    // aN1, aN2, aN4, aN3, which has to follow the hammer's path in the art rather than the
    // numbers.
    space.bindScripts("MC_Drop_Guncopy_598",
                      {{2, {hammer()}}, {6, {hammer()}}, {9, {drive("aN1")}}, {16, {hammer()}}, {20, {hammer()}},
                       {23, {drive("aN2")}}, {31, {hammer()}}, {35, {hammer()}}, {38, {drive("aN4")}},
                       {46, {hammer()}}, {50, {hammer()}}, {52, {drive("aN3")}},
                       {60, {stop(), callOwner<Game>(kInFigure, &Game::hammerAnimDone)}}});
    // One stroke of the pump: it rests on 1, sounds on 2 and reports on 5. The game must send it
    // off again for another stroke.
    space.bindScripts("All0_603", {{1, {stop(), childrenTakeNoPresses()}},
                                   {2, {cue<Game>(kInFigure, "airPress")}},
                                   {5, {stop(), callOwner<Game>(kInFigure, &Game::pumpAnimDone)}}});
    // Four resting stages, three frames apart. Playing on from frame 1 halts at 4, then at 7 and
    // 10, so each stage needs a new start.
    space.bindScripts("mc_slidernormal_611",
                      {{1, {stop(), childrenTakeNoPresses()}}, {4, {stop()}}, {7, {stop()}}, {10, {stop()}}});

    // --- skins ----------------------------------------------------------------------------------------
    space.bindScripts("g_582", {{1, {showColour(&b.currentWColor), childrenTakeNoPresses()}}});
    // Reads the same wood colour as g_582, so both show one choice, but leaves presses on its
    // children as they are.
    space.bindScripts("mc_Wood_196", {{1, {showColour(&b.currentWColor)}}});
    space.bindScripts("ghf_612", {{1, {showColour(&b.currentSColor), childrenTakeNoPresses()}}});
    // The slide counterpart, sharing its colour with ghf_612.
    space.bindScripts("mc_slider_1_200", {{1, {showColour(&b.currentSColor)}}});
}

}  // namespace activities::level7
