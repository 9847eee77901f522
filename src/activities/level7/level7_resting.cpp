// Level 7's figures, holders and props whose labels are poses the code
// sends them to: they rest on their first frame until then.

#include "activities/level7/level7_binders.hpp"
#include "activities/engine/step_actions.hpp"
#include "platform/class_space.hpp"

namespace activities::level7 {

void bindLevel7Resting(platform::ClassSpace& space) {
    using platform::gotoAndPlay;
    using platform::stop;
    static const char* const kResting[] = {
        "pomsy_step8",
        "pomsy1_step8",
        "pomsy5_step8",
        "hurrayWord_step8",
        "holder_step8",
        "brisa_step8",
        "brisa1_step8",
        "dad1_step8",
        "dad2_step8",
        "duckling_step8",
        "duckling2_step8",
        "duckling3_step8",
        "duckA_step8",
        "duckB_step8",
        "duckC_step8",
        "duckSwim_step8",
        "duckSit_step8",
        "eagle_step8",
        "tubBlank_step8",
        "trolly_step8",
        "tool_step8",
        "slider_step8",
        "sliderIn_step8",
        "pipeWater_step8",
        "tap_step8",
        "soil_step8",
        "mainDoor_step8",
        "hint_art_step8",
        "hand1_step8",
        "pointer_step8",
        "DPomsy_step8",
        "Ddad_step8",
        "dragMc_step8",
        "hitarea_step8",
        "bigHand_step8",
        "toggle_step8",
        "settingsFace_step8",
        "homeButton_step8",
        "counter_step8",
        "panel_step8",
        "tub_step9",
        "tool_step9",
        "glue_step9",
        "hammer_step9",
        "ghost_step9",
        "plank_step9",
        "woodenBox_step9",
        "nail_step9",
        "pumpAnim_step9",
        "zone_step9",
        "icon_step9",
        "woodPile_step9",
        "hand1_step9",
        "dragMc_step9",
    };
    for (const char* cls : kResting) space.bindScripts(cls, {{1, {stop()}}});
    // The settings drop-down takes presses on its toggles only while open.
    space.bindScripts("settings_step8", {{1, {stop(), actions::childrenTakeNoPresses()}},
                                         {2, {stop(), actions::childrenTakePresses()}}});
    space.bindScripts("inbtns_step8", {{1, {stop()}}, {"opened", {stop()}}});
    // The swipe arrow loops (its last shown frame, 11, goes back to its
    // first) until it is sent to "blank", frame 12, however long the child
    // waits before swiping.
    space.bindScripts("arrow_step9", {{11, {gotoAndPlay(1)}}, {"blank", {stop()}}});
}

}  // namespace activities::level7
