// The morning scene and its clips: the two bubbles, Pomsy's walk-in, knock
// and four lines, the clips that only dress her, and Dad's come-in and two
// lines. Each row is `frame: actions`, in the order they run. A clip under a
// figure's label finds the scene two parents up; the bubbles one.

#include "activities/engine/step_actions.hpp"
#include "activities/level9/level9_clip_actions.hpp"
#include "activities/level9/level9_binders.hpp"
#include "activities/level9/step13_marshlet.hpp"
#include "activities/level9/level9_sounds.hpp"
#include "activities/level9/level9_controller.hpp"
#include "platform/class_space.hpp"

namespace activities::level9 {

using namespace platform;
using namespace activities::actions;
using G = Step13_Marshlet;
using S = audio::SoundController_Level9;
using depth::kOwnStep;  // one of the step's own children
using depth::kStep;     // a clip under one of the step's figures
using depth::kInPose;   // a clip inside such a pose

namespace {

ScriptAction dress(int depth) { return dressFor<G>(depth); }
ScriptAction stopIfInScene(int depth) { return stopInScene<G>(depth); }

}  // namespace

void bindStep13(ClassSpace& space, level::Level9Board& b) {
    space.bind("Step13_Marshlet", {[&b] { return std::unique_ptr<Clip>(new G(b)); }, {{1, {stop()}}}});

    // The figures' holders and the scene's pictures stand until the scene sends them on.
    for (const char* cls : {"Mc_pomsy2_step13", "Mc_pomsy_step13", "Mc_dad_step13", "Mc_duck_step13",
                            "Mc_duckBack_step13", "Mc_switch_step13", "Mc_light_step13", "Mc_glow_step13",
                            "Mc_hand1_step13", "Mc_hintH_step13", "Mc_hintD_step13", "Mc_dragMc_step13", "dress_step13",
                            "leg_step13", "food_picture_step13", "food_box_step13",
                            "settingButtons_step13", "coin_counter_step13"})
        space.bindScripts(cls, {{1, {stop()}}});
    space.bindScripts("settings_dropdown_step13", {{1, {stop()}}, {6, {stop()}}});

    space.bindScripts("Pomsyhintbubble_stp88copy2_417",
                      {{1, {stop()}}, {3, {stop(), callOwner<G>(kOwnStep, &G::actHintH)}}});
    space.bindScripts("Pomsyhintbubble_stp88frbisracopy2_419",
                      {{1, {stop()}}, {3, {stop(), callOwner<G>(kOwnStep, &G::actHintD)}}});

    space.bindScripts("Mc_Step_4_POmsu_in_273",
                      {{2, {cue<G>(kStep, "appear")}}, {6, {stop(), callOwner<G>(kStep, &G::comeInHallDone)}}});
    space.bindScripts("Babyfront_Stadnd_knockknock_275",
                      {{1, {dress(kStep)}}, {8, {cue<G>(kStep, "knock")}}, {20, {stop(), callOwner<G>(kStep, &G::knockAnimDone)}}});
    space.bindScripts("Babyfrontsitting_Step_04_Heducklings_270",
                      {{1, {dress(kStep)}},
                       {4, {cue<G>(kStep, "gmduck")}},
                       {35, {stop(), cue<G>(kStep, "pomsyTalkStop"), callOwner<G>(kStep, &G::cmOutsideTalkDone)}}});
    space.bindScripts("Babyfrontsitting_Step_04_Good_Morng_277",
                      {{1, {dress(kStep)}},
                       {4, {cue<G>(kStep, "gmdad")}},
                       {30, {cue<G>(kStep, "pomsyTalkStop"), callOwner<G>(kStep, &G::gudMrngsayDone)}}});
    space.bindScripts("Babyfrontsitting_Step_04_Thankyoudad_278",
                      {{1, {dress(kStep)}},
                       {2, {cue<G>(kStep, "thanku")}},
                       {36, {stopIfInScene(kStep), cue<G>(kStep, "pomsyTalkStop"), callOwner<G>(kStep, &G::okSayDone)}}});
    space.bindScripts("Babyfrontsitting_Step_04_letsgooutside_272",
                      {{1, {dress(kStep)}},
                       {5, {cue<G>(kStep, "letsGoOutSide")}},
                       {41, {cue<G>(kStep, "pomsyTalkStop"), callOwner<G>(kStep, &G::goOutTalkDone)}}});
    space.bindScripts("BabyfrontStandhappy_lookduck_282", {{1, {dress(kStep)}}});
    space.bindScripts("Babyfront_Stadnd_normalcopy_248", {{1, {dress(kStep)}}, {6, {dress(kStep)}}});
    space.bindScripts("Mc_Zip_Pan_Setp_04_274", {{1, {dress(kInPose)}}});

    space.bindScripts("dad_Come_Anid2_331",
                      {{2, {cue<G>(kStep, "appear")}}, {6, {stop(), callOwner<G>(kStep, &G::comesInDone)}}});
    space.bindScripts("dad_Say_Goodmorning__d2_406",
                      {{2, {cue<G>(kStep, "dad1")}}, {30, {stop(), callOwner<G>(kStep, &G::wishGdMrngDone)}}});
    space.bindScripts("dad_Say_niceHoused2_408",
                      {{3, {cue<G>(kStep, "dad2")}},
                       {48, {stopSoundId(b, S::SOUND_DAD2)}},
                       {50, {stop(), callOwner<G>(kStep, &G::wishGdMrngDone)}}});
}

}  // namespace activities::level9
