// What the duck bath's code names in its art, class by class, so that a test
// can hold the art file against it.

#include <string>
#include <vector>

#include "activities/level2/level2_binders.hpp"
#include "links/circle_logo.hpp"

namespace activities::level2 {

namespace {

// The six tune names are used three times below: as labels of the tune icon, as labels of the tune
// buttons, and as instance names on the music panel's face. The tap cases in level2_cases.cpp keep
// their own list of the same six, and the cue keys are "music" plus the name, as in "musicm1". A
// tune added here alone would have neither a tap nor a sound.
const std::vector<std::string> kTunes{"m1", "m2", "m3", "m4", "m5", "m6"};

}  // namespace

// Builds one row per art class, with who uses it and the instances, labels and frames the code
// relies on. A row says nothing of the rest of a clip's timeline, and a list that is left out
// stays empty. When code starts to pose a new label or frame, its row must grow too, or the art is
// not held to it.
platform::ArtExpectation level2ArtExpectation() {
    using platform::ClassExpectation;
    std::vector<ClassExpectation> c;

    c.push_back({.className = "Step2_Marshlet",
                 .usedBy = "the duck bath's step",
                 .instances = {"pomsy1", "duck1", "duck2", "MDuck1", "MDuck2", "MDuck3", "mirror", "mirror/MDuck2",
                               "dustbin", "bathTub", "bathTub/tap", "bathTub/tub", "bathTub/elephShower",
                               "bathTub/elephShower/elephShowerOne", "soap", "handShower", "hittap", "hitTubDuck",
                               "hitDustbin", "hitMummaDuck", "hitDance", "DbothDucks", "bubbleP", "bubbleP/hint",
                               "hint", "hint/hint", "hand", "musicString", "musicString/MusicIcon", "MusicOptns",
                               "disco", "discoBG", "bigHand", "BtnSetting/BtnSetting",
                               "BtnSetting/inbtns/BtnHome", "bubbles"}});

    // Figures and their labels.
    c.push_back({.className = "Mc_Pomsy_Step2_screen1_248", .usedBy = "Pomsy's story",
                 .labels = {"blank", "comeinwithduck", "duckjumpout", "laugh", "bathtalk", "Expnormalduck",
                            "ExpTenseduck", "ExpSobbingduck", "lookatduck", "sayno", "shocked", "momlaugh",
                            "lookmomduck", "tensetalk", "think", "dance", "letsHaveBath", "pamper", "endLaugh"}});
    // The end of the path "pomsy1/pomsyIn/basket/ADuck2" from Step2Names. The step's row above
    // lists only its first leg, "pomsy1".
    c.push_back({.className = "Mc_pomsyIn_step2", .usedBy = "Pomsy looking at the ducks", .instances = {"basket/ADuck2"}});
    // The tub's tap sends this clip to frame 2 in the same action that poses duck1 at "flyOnTub",
    // so the two must change together.
    c.push_back({.className = "Mc_ADuck2_step2", .usedBy = "the duckling leaving the basket", .frames = {1, 2}});
    c.push_back({.className = "Mc_duck1_step2", .usedBy = "the duckling's story",
                 .labels = {"blank", "ExpNormalMud", "jump", "flyOnTub", "ExpNormalDance", "babyDance",
                            "ExpNormalMudLeft", "happyQuack"}});
    // The taps pose "eatSoap", "takesShower" and "blank" directly, the last when both ducks are
    // picked up from the dustbin.
    c.push_back({.className = "Mc_duck2_step2", .usedBy = "the duckling in the tub",
                 .labels = {"blank", "ExpNormalMud", "ExpQuackMud", "eatSoap", "spitSoap", "duckWeird",
                            "takeTurnForShower", "ExpNormalMudRight", "takesShower", "spitWaterOnDuck",
                            "ExpNormalMudLeft", "lookAtMirrorMom", "laughLeft"}});
    c.push_back({.className = "Mc_MDuck1_step2", .usedBy = "the mother's story",
                 .labels = {"blank", "ExpNormalMud", "jump", "eating", "legMove", "mudGayab", "jumpatmirror",
                            "mummaDance", "happyQuack"}});
    c.push_back({.className = "Mc_MDuck2_step2", .usedBy = "the mother at the mirror",
                 .labels = {"blank", "lookAtMirror", "scareWithReflection", "duckFallDown"}});
    // Three of these labels match those of the mother at the mirror in the row above. Only the
    // fourth differs: "mirrorDuck" here, "blank" there.
    c.push_back({.className = "Mc_reflection_step2", .usedBy = "the mirror's reflection",
                 .labels = {"mirrorDuck", "lookAtMirror", "scareWithReflection", "duckFallDown"}});
    c.push_back({.className = "Mc_MDuck3_step2", .usedBy = "the step's set-up", .labels = {"blank"}});
    c.push_back({.className = "Mc_mirror_step2", .usedBy = "the mirror", .labels = {"one", "two"}});
    // Three taps drive this clip: "duckComeOut" from the dustbin, "capFallDown" from the lid, and
    // "normal" when both ducks are picked up.
    c.push_back({.className = "Mc_dustbin_step2", .usedBy = "the dustbin's story",
                 .labels = {"soapIn", "dustbinOpen", "shakeDustbin", "duckComeOut", "duckNormalCap", "capFallDown",
                            "sadduckWithoutCap", "dustbinLookAtShelf", "normal"}});
    // This MDuck2 sits inside the dustbin clip. The step's row also names an MDuck2 of its own and
    // one inside the mirror, so the name alone does not say which clip is meant.
    c.push_back({.className = "dust_binsoapcopy3_139", .usedBy = "the mother climbing out", .instances = {"MDuck2"},
                 .frames = {6, 9, 20}});
    c.push_back({.className = "Mc_binDuck_step2", .usedBy = "the mother in the dustbin", .frames = {9}});
    c.push_back({.className = "Mc_tap_step2", .usedBy = "the tub's tap", .frames = {1, 2}});
    c.push_back({.className = "Mc_showerOne_step2", .usedBy = "the step's set-up", .frames = {1}});
    // The tub's tap starts this clip playing from frame 2, while the tap clip itself is only sent
    // to its frame 2.
    c.push_back({.className = "tub01_108", .usedBy = "the tub filling", .frames = {1, 2, 7}});
    c.push_back({.className = "Mc_soap_step2", .usedBy = "the soap", .frames = {2}});
    c.push_back({.className = "Mc_handShower_step2", .usedBy = "the hand shower", .frames = {1, 2}});
    c.push_back({.className = "Mc_hand_step2", .usedBy = "the guiding hand", .frames = {1, 4, 5, 6, 7}});
    c.push_back({.className = "mc_duckhead_Wid_Mud_147", .usedBy = "the mud rule", .frames = {1, 2}});
    c.push_back({.className = "mc_wing_Wid_Mudcopy2_200", .usedBy = "the mud rule", .frames = {1, 2}});

    // The bubbles.
    c.push_back({.className = "HintBubble_pomsy_step2_358", .usedBy = "Pomsy's hint", .instances = {"hint"},
                 .labels = {"end"}, .frames = {1, 2}});
    // The tap cases pass these labels to hintLive, and the tune buttons compare the picture's
    // current label with "hangingString". A label renamed in the art but not in the code would
    // leave its tap unanswered.
    c.push_back({.className = "MC_bubble_pomsy_step2_359", .usedBy = "the hint's pictures",
                 .instances = {"musicHint"},
                 .labels = {"h_tap", "shower", "clickDustBin", "hangingString", "h_ducks", "hangingString1"}});
    c.push_back({.className = "dfgsdg_360", .usedBy = "the hint's tune", .instances = {"MusicIconHint"}});
    c.push_back({.className = "music_icon_step2", .usedBy = "the chosen tune's icon", .labels = kTunes});
    c.push_back({.className = "HintBubble_Ducks_step2_355", .usedBy = "the ducks' bubble", .instances = {"hint"},
                 .labels = {"canAct"}, .frames = {1, 2}});
    // "eatSoap" is the one name Step2Names declares with demand(). The other things asked of the
    // ducks are declared with wish(), and no picture is listed for them.
    c.push_back({.className = "MC_bubble_ducks_step2", .usedBy = "the ducks' demand", .labels = {"eatSoap"}});

    // The music panel and the lights.
    c.push_back({.className = "music_selection_panelcopy_454", .usedBy = "the music panel",
                 .instances = {"MusicOptns"}, .labels = {"opts", "goBack"}, .frames = {1, 2, 3, 5}});
    // A copy, because the six names are also used unchanged as labels and the panel's face needs
    // more instances than the tunes.
    std::vector<std::string> face = kTunes;
    // The lock tags start at m2, so m1 has none. Five locks and the close button join the six
    // tunes, which makes twelve instances.
    for (const char* tag : {"m2Lock", "m3Lock", "m4Lock", "m5Lock", "m6Lock", "musicPopUpClose"}) face.push_back(tag);
    c.push_back({.className = "musicoptionscopy_456", .usedBy = "the music panel's face", .instances = face});
    // One class serves all six buttons, so it must carry every tune's label.
    c.push_back({.className = "music_button_step2", .usedBy = "a tune's button", .labels = kTunes, .frames = {1}});
    c.push_back({.className = "music_lock_step2", .usedBy = "a tune's lock tag", .labels = {"blank"}});
    c.push_back({.className = "dfgsdgcopy_176", .usedBy = "the hanging string", .instances = {"MusicIcon"},
                 .frames = {1}});
    c.push_back({.className = "disco1_220", .usedBy = "the room light", .labels = {"goBack"}, .frames = {1, 2, 3, 5}});
    // Nearly the same row as the room light's, but the last frame is 6 here and 5 there, so the
    // two can't share one list.
    c.push_back({.className = "disco1copy_426", .usedBy = "the spotlight", .labels = {"goBack"}, .frames = {1, 2, 3, 6}});

    // The top bar.
    c.push_back({.className = "settingButtons_step2", .usedBy = "the settings drop-down", .frames = {1, 2}});
    c.push_back({.className = "settings_dropdown_step2", .usedBy = "the drop-down's opening", .labels = {"opened"},
                 .frames = {1, 2}});
    c.push_back({.className = "SoundSymbol_Level2", .usedBy = "the music toggle", .instances = {"s1", "s2"},
                 .frames = {1, 2}});
    c.push_back({.className = "SoundSymbol1_Level2", .usedBy = "the effects toggle", .instances = {"s3", "s4"},
                 .frames = {1, 2}});
    c.push_back({.className = "Mc_coin_counter_step2", .usedBy = "the coin counter", .frames = {2}});

    // Animations: every frame and label their scripts sit on.
    struct Anim {
        // Rows are filled by position: class, frames, labels, instances.
        const char* cls;
        std::vector<int> frames;
        // The default lets a row stop after its frames. A row with instances but no labels still
        // needs empty braces here: in {13, 17}, {}, {"wing"} the middle pair keeps "wing" from
        // being read as a label.
        std::vector<std::string> labels{};
        std::vector<std::string> instances{};
    };
    const std::vector<Anim> anims{
        {"POMSY_COMING_WITHBASKET_293", {3}},
        {"Babystnd3_4ducksjumpout_326", {9, 11}},
        {"Babystnd3_4ducksjumplaugh_328", {12}},
        {"Babystnd3_4ducksjumpitsyourbathingtime_329", {3, 44, 45}},
        {"Babynorma_withduckShock_352", {9}},
        {"Babystnd3_4lookatmomlaugh_339", {9}},
        {"Babystnd3_4imadehimtens_346", {3, 53, 54}},
        {"Babynorma_withduckbasketihnk_349", {17}},
        {"Babystnd3_4_dance_290", {17}},
        {"Babystnd3_4talk_1_250", {2, 55, 56}},
        {"Babystnd3_4pamparing_duck_289", {16, 22}, {"loop", "end"}},
        {"MC_Duck_Calling_Duckcopy_205", {3, 12, 15}, {"ani1"}},
        {"MC_Duck_Calling_Duck_243", {12}, {"ani1"}},
        {"falling_downcopy2_227", {13, 17}, {}, {"wing"}},
        {"mc_duckbaby_pickandeatsoap_226", {8, 11, 14, 28}, {"loop"}},
        {"mc_duckbaby_trow_soap_230", {7, 13}},
        {"mc_duckbaby_Normal_Wid_Mudcopy_231", {16}},
        {"mc_duckbaby_taking_waterinmouth_234", {1, 10}, {}, {"Dshower"}},
        {"mc_duckbaby_sraywater_238", {6, 9, 17}},
        {"mc_duckbaby_Normal_Wid_Mudremove_213", {9}},
        {"falling_downcopy_198", {14}},
        {"mc_duckbaby_Normal_Wid_mud_lookAtmirror_232", {15}},
        {"mc_duckbaby_Normal_Wid_MudLOOKATGLASS_245", {9}},
        {"mc_duckbaby_Normal_Wid_Mud_Scares_246", {9}},
        {"falling_down_247", {6, 11}, {}, {"wing"}},
        {"mc_duckbaby_laugh_159", {7}},
        {"duckling_laughLeft_step2", {1}, {}, {"laugh"}},
        {"mc_duckbaby_Dancecopy_203", {11}},
        {"falling_downcopy3_217", {14}, {}, {"wing"}},
        {"dust_binsoap_134", {1, 15}},
        {"dust_binsoapcopy_137", {15}},
        {"dust_bin_capfalldown_163", {12}},
        {"basketcopy_295", {1}, {}, {"ADuck2"}},
        {"pipe_117", {1}, {}, {"elephShowerOne", "tap"}},
        {"Mc_Ducking_step21bathroomsmall_225", {1}, {}, {"Jump"}},
        {"Mc_Ducking_inbasketinjured_264", {1}, {}, {"d4"}},
        {"mc_duckbaby_swiminglaugh_foam_404", {1}, {}, {"f10"}},
        {"color_bubeles_1_436", {1}, {}, {"green", "magenta", "aqua", "red", "Dgreen", "Dmagenta", "Daqua", "Dred"}},
        {"color_440", {1}, {}, {"bubbleIn"}},
    };
    // The fields are named here because the order changes: Anim holds frames, labels, instances,
    // while ClassExpectation takes instances, labels, frames. Designated initializers must follow
    // the order of declaration.
    for (const auto& a : anims)
        c.push_back({.className = a.cls,
                     .usedBy = "its frame scripts",
                     .instances = a.instances,
                     .labels = a.labels,
                     .frames = a.frames});

    // The circle logo's row comes from the links code, so its names are kept there and not
    // repeated here.
    c.push_back(links::circleLogoExpectation());
    return {c};
}

}  // namespace activities::level2
