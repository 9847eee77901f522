// What the garden's code names in its art, class by class, so that a test
// can hold the art file against it.

#include <string>
#include <vector>

#include "activities/level1/level1_binders.hpp"
#include "links/circle_logo.hpp"

namespace activities::level1 {

namespace {

// The numbering runs from 1 to 6 inclusive and the prefix goes in front of the whole word:
// foods("eat") gives "eatfood1" to "eatfood6", and foods("") gives plain "food1" to "food6".
// Labels and instance names are both built with it, so a change to the count or the spelling
// reaches the plate, the carried treat, the panel, the bubble and Pomsy at once.
std::vector<std::string> foods(const std::string& prefix) {
    std::vector<std::string> out;
    for (int i = 1; i <= 6; ++i) out.push_back(prefix + "food" + std::to_string(i));
    return out;
}

// Takes the first list by value, so a shared constant passed in is never altered. The second list
// follows in its own order and repeats are kept: plus({"playTrampo"}, kPomsyMoods) has five
// entries, "playTrampo" first and "sobbing" last.
std::vector<std::string> plus(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Only Pomsy's list has "sobbing". Giving it to a cat or bunny class would ask that class for a
// label its entry does not name now, so pick the list by the figure. Both lists are built at
// program start, before ordinary code calls the function below.
const std::vector<std::string> kPomsyMoods{"normal", "watch", "tense", "sobbing"};
const std::vector<std::string> kPetMoods{"normal", "watch", "tense"};

}  // namespace

// Builds the whole list anew on each call: the step with its instances, the figures, the props and
// panels, then the animations from a compact table and the logo last. An entry names just what its
// class is held to, and omitted fields keep their defaults. The named fields must stay in their
// declared order (className, usedBy, instances, labels, frames) or the entry does not compile.
platform::ArtExpectation level1ArtExpectation() {
    using platform::ClassExpectation;
    std::vector<ClassExpectation> c;

    // A slash leads to an instance inside another, so "pomsy1/hitPomsy" and "pomsy2/hitPomsy" are
    // two separate requirements. "BtnSetting/BtnSetting" is the inner clip of the same name; the
    // outer one is in topBarArt. "hand" has to agree with StepParams::guidingHand, by which
    // pointHand finds it, and "bigHand" is the clip showLevelUp moves to parkedX.
    c.push_back({.className = "Step1_Marshlet",
                 .usedBy = "the garden's step",
                 .instances = {"kidbike",     "rocker",      "trampolin",   "trampolin/pomsy", "trampolin/trampoAnim",
                               "seasaw",      "katy1",       "rabbit1",     "hitPickBoth",     "petSeasawHit",
                               "pomsy2",      "pomsy2/hitPomsy", "pomsy2hit", "pomsyTrampoHit", "pomsy1",
                               "pomsy1/hitPomsy", "pomsyTableHit", "foodbasket", "foodPanel", "foodPanel/innerPanel",
                               "foodPanel/btnCloseFoodPanel", "foodPlate", "videogame", "canonGameInZoom",
                               "tableHit",    "katy3",       "rabbit3",     "table1",          "katy4",
                               "rabbit2",     "basket1",     "canon2",      "katyHit",         "redBall1",
                               "blueBall1",   "blueBall2",   "greenBall3",  "mudSplash",       "katy5",
                               "rabbit4",     "duck1",       "duck2",       "duck4",           "dirtyduckhit",
                               "placedirtyduck", "duck11",   "duck22",      "pomsy3",          "pomsyPetsHit",
                               "rabbitHit",   "pomsyRockerHit", "katyTwoHit", "btnhit",         "bubbleH",
                               "bubbleH/hint", "bubbleP",    "bubbleP/hint", "hand",           "bigHand",
                               "Dpets",       "Dpomsy1",     "Dpomsy2",     "Ddirtyduck",      "Dduck",
                               "Dfood",       "Dvideogame",  "Dred",        "BtnSetting/BtnSetting",
                               "BtnHome"}});

    // Figures and their labels.
    c.push_back({.className = "Mc_kidbike_step1", .usedBy = "the bike's story",
                 .labels = {"blank", "pomsyEnter", "ExpNormalBike", "ExpWatchBike", "ExpTenseBike", "ExpSobbingBike",
                            "normal"}});
    // The mood poses have a prefix and a suffix here, "ExpTenseRocker" rather than "tense", so
    // kPomsyMoods cannot supply them and each is spelled out.
    c.push_back({.className = "Mc_rocker_step1", .usedBy = "the rocker's story",
                 .labels = {"rockerNormal", "playRocker", "ExpNormalRocker", "ExpWatchRocker", "ExpTenseRocker",
                            "ExpSobbingRocker"}});
    // Labels and frame numbers are held separately: this clip must have the label "play" and also
    // frame 1.
    c.push_back({.className = "jumping_5", .usedBy = "the trampoline's story", .labels = {"play"}, .frames = {1}});
    c.push_back({.className = "Mc_trampo_pomsy_step1", .usedBy = "Pomsy on the trampoline",
                 .labels = plus({"playTrampo"}, kPomsyMoods)});
    c.push_back({.className = "trampo_bounce_step1", .usedBy = "the trampoline's story", .labels = {"stop"},
                 .frames = {1}});
    // The inner plus joins ten story labels with the four moods, and the outer one adds the six
    // eating labels, which makes twenty, ending with "eatfood6".
    c.push_back({.className = "Mc_pomsy_table_step1", .usedBy = "Pomsy at the table",
                 .labels = plus(plus({"blank", "gamewow", "gamelaugh", "playGame", "playGameZoom2",
                                      "rabbitSnatchVideo", "continueGame", "continueGameFood", "lookAtDucksSad",
                                      "shock"},
                                     kPomsyMoods),
                                foods("eat"))});
    c.push_back({.className = "Mc_pomsy_floor_step1", .usedBy = "Pomsy on the floor",
                 .labels = plus({"blank", "hungry", "foodthink"}, kPomsyMoods)});
    c.push_back({.className = "Mc_pomsy_pets_step1", .usedBy = "Pomsy with the ducklings",
                 .labels = plus({"blank", "pomsyDontHurt", "pamperDuck", "IWillTakeCare", "duckKiss", "endLaugh"},
                                kPomsyMoods)});
    // The frames are a set of single numbers, not a range: frame 2 is left out here. The labels
    // come to five, two of the see-saw's own and the three pet moods.
    c.push_back({.className = "see_saw_474", .usedBy = "the see-saw's story",
                 .labels = plus({"petsPlay", "normalWithoutPets"}, kPetMoods), .frames = {1, 3, 4, 5}});
    c.push_back({.className = "Mc_Rabbit_step1garden_3_447", .usedBy = "the bunny's first wait",
                 .labels = kPetMoods, .frames = {1, 9}});
    // Of the moods only "normal" is named for the cat and the bunny at the table, so neither entry
    // uses kPetMoods, which would also require "watch" and "tense".
    c.push_back({.className = "Mc_katy_table_step1", .usedBy = "the cat at the table",
                 .labels = {"blank", "cheeringPomsy", "normal", "think", "jump"}});
    c.push_back({.className = "Mc_rabbit_table_step1", .usedBy = "the bunny at the table",
                 .labels = {"blank", "cheeringPomsy", "getsSad", "lookAtCat", "normal", "jump"}});
    // Three sets of moods stand side by side: the turn poses, the ball-on-head poses and the plain
    // ones from kPetMoods. A mood added to kPetMoods extends just the plain set; the two prefixed
    // sets are written out and need their own new labels.
    c.push_back({.className = "Mc_katy_cannon_step1", .usedBy = "the cat by the cannon",
                 .labels = plus({"blank", "callbunny", "ExpNormalTurn", "ExpWatchTurn", "ExpTenseTurn", "catturn",
                                 "laugh", "ExpNormalballOnHead", "ExpWatchballOnHead", "ExpTenseballOnHead",
                                 "cheeringPomsyTwo", "scaredDucks"},
                                kPetMoods)});
    c.push_back({.className = "Mc_rabbit_cannon_step1", .usedBy = "the bunny by the cannon",
                 .labels = plus({"blank", "playCanonOne", "cheeringPomsy", "duckEntry", "jumpnearcat"}, kPetMoods)});
    // An instance listed in StepParams::blankAtStart is sent to "blank" by init, so the class of
    // such an instance needs that label in its entry.
    c.push_back({.className = "Mc_katy_bike_step1", .usedBy = "the frightened cat", .labels = {"blank", "scared", "endsob"}});
    c.push_back({.className = "Mc_rabbit_scared_step1", .usedBy = "the frightened bunny",
                 .labels = {"blank", "rabbitShock", "endsob"}});
    c.push_back({.className = "Mc_duck_mud_step1", .usedBy = "the muddy ducklings",
                 .labels = {"blank", "getUpMud", "normalMud"}});
    c.push_back({.className = "Mc_duck_floor_step1", .usedBy = "the fallen duckling", .labels = {"blank", "onFloor"}});
    c.push_back({.className = "Mc_duck_clean_step1", .usedBy = "the ducklings at their place",
                 .labels = {"blank", "normal"}});

    // Props and panels.
    c.push_back({.className = "foodbasket_step1", .usedBy = "the food basket", .labels = {"open", "close"},
                 .frames = {1}});
    c.push_back({.className = "basket_step1", .usedBy = "the ball basket", .labels = {"red", "start"}});
    // The same six names serve in two roles: the plate holds an instance "food1" and also has a
    // label "food1", and so on up to "food6".
    c.push_back({.className = "food_plate_465", .usedBy = "the plate", .instances = foods(""), .labels = foods(""),
                 .frames = {1}});
    c.push_back({.className = "plate_food_step1", .usedBy = "a treat on the plate", .frames = {1, 2}});
    c.push_back({.className = "Dfood_step1", .usedBy = "the carried treat", .labels = foods("")});
    c.push_back({.className = "cannon_shooting_game_511", .usedBy = "the zoomed game", .instances = {"video"},
                 .labels = {"play", "done"}, .frames = {1, 3}});
    c.push_back({.className = "mini_game_video_512", .usedBy = "the zoomed game's picture", .frames = {4, 7, 14, 18}});
    c.push_back({.className = "treet_panel_572", .usedBy = "the food panel",
                 .labels = {"showPanel", "foodPanelDisappear", "end"}, .frames = {1, 2, 3, 4, 5}});
    // The treats run from 1 to 6 but the locks from 2 to 6, as "food1" has none. The locks are
    // therefore written out, and the list comes to eleven instances.
    c.push_back({.className = "food_inner_panel_step1", .usedBy = "the food panel's choices",
                 .instances = plus(foods(""), {"food2Lock", "food3Lock", "food4Lock", "food5Lock", "food6Lock"})});
    c.push_back({.className = "food_lock_step1", .usedBy = "a treat's lock tag", .labels = {"blank"}});
    // Frame 1 is the resting place to which ask, closeBubble and pickedFrom send a channel's
    // bubble, so it has to stay in the list beside the label.
    c.push_back({.className = "HintBubble_Pomsy_step1_504", .usedBy = "the demand bubble", .instances = {"hint"},
                 .labels = {"canAct"}, .frames = {1, 2}});
    // A demand that a bubble shows is a label of this picture, so a new one belongs here as well
    // as in the names table. The fifteen written out and the six from foods("ask") make
    // twenty-one.
    c.push_back({.className = "MC_bubble_pomsy_step1_505", .usedBy = "the bubble's picture",
                 .instances = {"incake", "randomFood"},
                 .labels = plus({"pickBothPets", "rocker", "trampo1", "h_floor", "table1", "askFoodBasket",
                                 "videogame", "petsAskPomsy", "petAskFloor", "katyAskBall", "katyBallOnHead",
                                 "katyAskRedBall", "gotoPets", "dirtyducks", "askDucks"},
                                foods("ask"))});
    // pointHand takes bare numbers, which no names table checks, so this list is where they are
    // held against the art. Up to 26 it leaves out 3, 9, 10, 11, 13 and 16; a story that points to
    // one of those has to add it.
    c.push_back({.className = "Mc_hand_step1", .usedBy = "the guiding hand",
                 .frames = {1, 2, 4, 5, 6, 7, 8, 12, 14, 15, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26}});
    c.push_back({.className = "settingButtons_01copy_582", .usedBy = "the settings drop-down", .frames = {1, 2}});
    c.push_back({.className = "settings_dropdown_step1", .usedBy = "the drop-down's opening", .frames = {1, 2}});
    // Frame 2 is where callNoVideo sends the counter, and showLevelUp too when the score setting
    // is CounterOnTop.
    c.push_back({.className = "Mc_coin_counter_step1", .usedBy = "the coin counter", .frames = {2}});
    // The two toggles name different instances, "s1" and "s2" here against "s3" and "s4" in the
    // next entry, so one entry cannot stand for both.
    c.push_back({.className = "SoundSymbol_Level1", .usedBy = "the music toggle", .instances = {"s1", "s2"},
                 .frames = {1, 2}});
    c.push_back({.className = "SoundSymbol1_Level1", .usedBy = "the effects toggle", .instances = {"s3", "s4"},
                 .frames = {1, 2}});
    c.push_back({.className = "closeLBUTTON__227", .usedBy = "the panel's close button", .instances = {"hitCircle"}});
    c.push_back({.className = "click_star_4copy_501", .usedBy = "the sparkle", .frames = {14}});

    // Animations: every frame their scripts sit on.
    struct Anim {
        const char* cls;
        std::vector<int> frames;
        // The empty default lets a row stop after its frames; only "standthinkcannon_434" gives a
        // label as well.
        std::vector<std::string> labels{};
    };
    // Each number is one frame that must exist: {3, 21} asks for frames 3 and 21 and nothing
    // between them. When an animation is retimed in the art, its row has to follow the frames its
    // scripts moved to.
    const std::vector<Anim> anims{
        {"pomsy_bike_ridding_394", {30}},
        {"Babyfront_jump_34", {2, 11}},
        {"rocker_2copy2_500", {2, 14}},
        {"QV_Lollypop_365", {3, 21}},
        {"QV_Lollypopcopy_372", {3, 21}},
        {"QV_Normalcake_375", {5, 20}},
        {"QV_Normallolypop_373", {5, 20}},
        {"QV_iceeat_359", {3, 13}},
        {"bodyBabyeat_363", {3, 19}},
        {"Babyfront_Stadnd_haapyloookgame_384", {9}},
        {"Babygamelaugh_385", {9}},
        {"Babyfront_playing_game_336", {1, 13}},
        {"Babyfront_playing_2_381", {17}},
        {"Babyfront_playing_game_SNACHING_GAME_339", {7, 18, 37}},
        {"Babyfront_shoklookatcat_380", {9}},
        {"Babyfront_Stadnd_hungrry_530", {9}},
        {"Babyfront_Stadnd_thinkfood_531", {25}},
        {"Babyfront_Stadnd_talktobunnyandkaty_255", {5, 36, 38}},
        {"Babyfront_Stadnd_pampering_ducks_259", {2, 3, 9}},
        {"Babyfront_Stadnd_pampering_sayDialog_269", {4, 38, 39}},
        {"Babyfront_Stadnd_kissing_duck_270", {5, 11}},
        {"standjumpchiraring_315", {18}},
        {"standthinkcannon_434", {15, 19}, {"playAnim"}},
        {"catjump1_439", {4, 16}},
        {"callingbunny_330", {19}},
        {"catjumpinflipback_329", {25}},
        {"standlaugh_310", {7}},
        {"katymovesnearbike_326", {20}},
        {"Mc_rabbit_sad_1_428", {9}},
        {"banny_rujumpnearcanon_431", {4, 16, 26}},
        {"Mc_rabbit_pulling_thestreeng_449", {6, 9, 25}},
        {"Mc_rabbit_pulling_thestreengcopy_454", {22, 33}},
        {"banny_rujumpnearkaty_455", {12}},
        {"mc_duckbaby_Out_Mudsad_282", {9}},
        {"mc_duckbaby_fallendown_295", {10}},
        {"seesawseatnormal_482", {9}},
    };
    // Each row becomes an ordinary entry, so the animations are checked in the same way as the
    // classes above; they share one usedBy text, and className tells them apart.
    for (const auto& a : anims)
        c.push_back({.className = a.cls, .usedBy = "its frame scripts", .labels = a.labels, .frames = a.frames});

    // topBarArt asks only that the step places an instance "circleLogo"; the expectation added
    // here comes from the logo's own code, so its details are kept there and not repeated in this
    // list.
    c.push_back(links::circleLogoExpectation());
    return {c};
}

}  // namespace activities::level1
