// The billing counter's clips: the packing animations, the counter screen's
// zoom, Pomsy's card animations, the card machine's swipe, the arrow hint
// and the sign. A clip calls the counter only when it finds it where it
// expects it; anywhere else it only stops. Each row is `frame: actions`.

#include "activities/engine/step_actions.hpp"
#include "activities/level5/level5_binders.hpp"
#include "activities/level5/step6_marshlet.hpp"
#include "activities/level5/level5_controller.hpp"
#include "platform/class_space.hpp"

namespace activities::level5 {

using namespace platform;
using namespace activities::actions;
using B = Step6_Marshlet;
using depth::kOwnStep;  // one of the step's own children
using depth::kStep;     // a clip under one of the step's figures
using depth::kInPose;   // a clip inside such a pose

namespace {

// A product's frame 2 holds its packing animation: the product is its
// parent, the counter two parents up.
FrameScripts packing(int lastFrame) { return {{lastFrame, {stop(), callOwner<B>(kStep, &B::callNextItem)}}}; }

}  // namespace

void bindStep6(ClassSpace& space, level::Level5Board& board) {
    space.bind(kCounterClass, {[&board] { return std::unique_ptr<Clip>(new B(board)); }, {}});

    for (const char* n : {"dogEat", "dogEat2", "dogEat3", "dogEat4", "dogEat5", "dogEat6", "dogEat7", "dogEat8",
                          "dogEat9", "dogEat10", "dogEat11", "dogEat12", "dogEat13", "dogEat14", "dogEat15"})
        space.bindScripts(std::string("Product_") + n + "_step6", {{1, {stop(), childrenTakeNoPresses()}}, {2, {stop()}}});

    space.bindScripts("allplates2_789", packing(7));
    space.bindScripts("fdgfdgfdgfdg_763", packing(7));
    space.bindScripts("gooutblow_803", packing(7));
    space.bindScripts("goouthathodi_446", packing(8));
    space.bindScripts("home_1234_786", packing(7));
    space.bindScripts("xdvxcdvcxvcxvcxy_729", packing(16));

    // Displays that only show what they are sent to.
    for (const char* cls : {"MC_All_Products_Billing_805", "MC_All_Programmerdrag_912", "MC_LCD_704",
                            "mc_keyboardswap_747", "ScanMachine_step6", "DScanMachine_step6", "TvObject_step6",
                            "Variant_step6", "ProductHand_step6", "Hand1_step6", "Pomsy_step6", "Card_step6",
                            "CardSlot_step6", "TableObject_step6", "PauseButton_step6"})
        space.bindScripts(cls, {{1, {stop(), childrenTakeNoPresses()}}});
    space.bindScripts("Drawer_step6", {{1, {stop(), childrenTakeNoPresses()}}, {6, {stop()}}});
    // The tap hint loops over its pointing frames until it is sent to "blank".
    space.bindScripts("TapHand_step6", {{1, {stop()}}, {12, {gotoAndPlay(2)}}});

    space.bindScripts("zoomobjecttv_705", {{7, {stop(), callOwner<B>(kStep, &B::tvObjectMcDone)}}});
    space.bindScripts("Babystnd3_4_Remove_Card_On_Bag_701", {{19, {stop(), callOwner<B>(kStep, &B::cardRemoveAnimDone)}}});
    space.bindScripts("Babystnd3_4_Remove_normalwithcard_702", {{21, {stop(), holderTo("normalHoldingCard")}}});

    // The swipe in the machine's card slot: the slot, the machine, then the counter.
    space.bindScripts("visa_750", {{2, {cue<B>(kInPose, "cardSwipe")}},
                                   {6, {onOwner<B>(kInPose, [](B&, Clip& c) {
                                        if (auto* machine = c.ancestorAs<Clip>(2))
                                            if (auto* drawer = machine->childAs<Clip>("drower")) drawer->gotoAndPlay(2);
                                    })}},
                                   {7, {onOwner<B>(kInPose, [](B& b, Clip& c) {
                                        c.stop();
                                        b.cardSwapAnimDone();
                                    })}}});
    space.bindScripts("arow_754", {{1, {stop()}}, {7, {cue<B>(kOwnStep, "arrow")}}, {33, {gotoAndPlay(2)}}});
    space.bindScripts("fthdggh_756", {{1, {stop()}}, {2, {cue<B>(kOwnStep, "doller")}}, {5, {stop()}}});
}

}  // namespace activities::level5
