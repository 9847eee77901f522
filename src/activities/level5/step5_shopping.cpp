// The duck-home shopping after the task-up coins: the child carries Pomsy to
// the middle of the shop, brings her the trolley and a book, then buys the
// five things she asks for in a random order. The house, the slide, the
// plate and the table first open the colour panel; the colour chosen is kept
// by the level and by the host for the later levels. Then Pomsy cheers and
// is carried to the cash counter, and the billing counter takes over.

#include "activities/level5/step5_marshlet.hpp"

#include <algorithm>

#include "activities/level5/level5_sounds.hpp"
#include "activities/level5/level5_controller.hpp"
#include "shell/swc_class.hpp"

namespace activities::level5 {

using platform::Clip;

namespace {

const char* const kThings[] = {"feedMc", "homeMc", "fugaMc", "dishMc", "tableMc"};
const char* const kColours[] = {"col1", "col2", "col3", "col4", "col5", "col6"};

bool isColourable(const std::string& thing) { return thing != namesOf<Step5Names>().feedMc; }

// The picture that takes a thing's colour, below the thing itself.
std::string colourPart(const std::string& thing) {
    return thing == namesOf<Step5Names>().tableMc ? thing + "/tablePlate" : thing;
}

}  // namespace

// Points into the level's board, so a write through the result is kept at once. feedMc and unknown
// names give null, which a caller must test unless it passes only the four coloured things.
std::string* Step5_Marshlet::colourOf(const std::string& thing) const {
    if (thing == N.homeMc) return &b5_.HomeColor;
    if (thing == N.fugaMc) return &b5_.FugaColor;
    if (thing == N.dishMc) return &b5_.PlateColor;
    if (thing == N.tableMc) return &b5_.TableColor;
    return nullptr;
}

void Step5_Marshlet::buildShoppingCases() {
    itemArray1.assign(std::begin(kThings), std::end(kThings));
    auto handAt = [this](const char* place) {
        return [this, place] { return labelOf(N.hand1) == place; };
    };
    // Picking up the trolley puts hand1 on frame 44 and the trolley's drop tests for the same 44,
    // so the two numbers must change together.
    auto handAtFrame = [this](int frame) {
        return [this, frame] {
            const Clip* h = partIf(N.hand1);
            return h && h->currentFrame() == frame;
        };
    };
    std::vector<TapCase> taps = {
        {.on = "btnNextTaskUp", .then = [this] {
             to(N.hand1, 1);
             // Set before the coins fly: their landing reaches afterDiamondsAddedTaskUp, which
             // closes the popup only when this flag is up.
             isNextClickedTaskup = true;
             stopSound(audio::SoundController_Level5::SOUND_DIAMONDS);
             playSound(audio::SoundController_Level5::SOUND_SELECTION);
             stopSound(audio::SoundController_Level5::SOUND_WELLAUGH);
             setLevelDiamondTween();
         }},
        // Pomsy to the middle of the shop.
        {.on = "pomsy6", .demand = {&H, {N.pickDuckHer}, true}, .proxy = "DPomsy", .then = [this] {
             pickedFrom(H);
             pickFigure("DPomsy", 2);
             // afterDiamondsAddedTaskUp reads this blank label as Pomsy having been lifted, so
             // coins that land during the drag don't ask for her again.
             to(N.pomsy6, N.blank);
             // The label of hand1 tells the two DPomsy drops apart: dropNearBasket goes with
             // hitMiddle, pomsyNearRec with hitPomsyNearRec.
             hand1Position(N.dropNearBasket);
             on(N.hitMiddle);
         }},
        // ... and from there to the cash counter.
        {.on = "pomsy2", .demand = {&H, {N.pickDuckHer}, true}, .proxy = "DPomsy", .then = [this] {
             pickedFrom(H);
             pickFigure("DPomsy", 5);
             to(N.pomsy2, N.blank);
             hand1Position(N.pomsyNearRec);
             on(N.hitPomsyNearRec);
             to(N.trollyMc, N.blank);
         }},
        {.on = "trollyMc2", .demand = {&H, {N.askTrolly}, true}, .proxy = "Dtrolly", .then = [this] {
             playEffects(C.click);
             to(N.trollyMc2, N.blank);
             pickFigure("Dtrolly", 1);
             to(N.hand1, 44);
             on(N.hitTrolly);
         }},
        {.on = "hitBook", .demand = {&H, {N.pickBook}, true}, .proxy = "DBook", .then = [this] {
             playEffects(C.click);
             off(N.hitBook);
             pickFigure("DBook", 1);
             on(N.pomsy2);
             hide(N.book);
         }},
    };
    for (const char* thing : kThings)
        taps.push_back({.on = thing, .demand = {&H, {thing}, true}, .then = [this, thing] { takeThing(thing); }});
    for (const char* key : kColours) taps.push_back({.on = key, .then = [this, key] { chooseColour(key); }});
    tapCases.insert(tapCases.end(), taps.begin(), taps.end());

    std::vector<DropCase> drops = {
        {.proxies = {"DPomsy"}, .when = handAt("dropNearBasket"), .area = "hitMiddle", .then = [this] {
             to(N.hand1, 1);
             setFigure(H, N.pomsy2);
             to(N.pomsy2, N.normal);
             ask(H, N.askTrolly, {.at = {335, 210, true}});
             on(N.hitTrolly);
         }},
        {.proxies = {"Dtrolly"}, .demand = {&H, {N.askTrolly}, true}, .when = handAtFrame(44), .area = "hitTrolly",
         .then = [this] {
             closeBubble(H);
             H.serve();
             to(N.hand1, 1);
             off(N.hitTrolly);
             to(N.trollyMc, 1);
             show(N.trollyMc);
             useTrolly("trollyMc");
             to(N.pomsy2, N.normal);
             ask(H, N.pickBook);
             on(N.hitBook);
         }},
        {.proxies = {"DBook"}, .area = "pomsy2", .then = [this] {
             closeBubble(H, true);
             H.serve();
             happyCount = 0;
             to(N.pomsy2, N.readBookAnim);
         }},
        {.proxies = {"Dobj"}, .when = handAt("inTrolly"), .area = "hitTrolly", .then = [this] {
             // takeThing put Dobj on the label of the carried thing, so one drop case serves all
             // five.
             const std::string thing = labelOf(N.Dobj);
             closeBubble(H, true);
             H.serve();
             to(N.hand1, 1);
             to(N.pomsy2, N.normal);
             off(N.hitTrolly);
             const std::string inTrolly = "trollyMc/" + thing;
             show(inTrolly);
             // feedMc has no colour and is skipped. For tableMc the path becomes
             // trollyMc/tableMc/tablePlate, as the colour sits on a part of the table.
             if (const std::string* colour = colourOf(thing)) to("trollyMc/" + colourPart(thing), *colour);
             randomAsk();
         }},
        {.proxies = {"DPomsy"}, .when = handAt("pomsyNearRec"), .area = "hitPomsyNearRec", .then = [this] {
             off(N.hitPomsyNearRec);
             to(N.hand1, 1);
             H.serve();
             setFigure(H, N.pomsy4);
             to(N.pomsy4, N.lookAtPomsyBack);
             to(N.trollyMc3, 1);
             // trollyMc3 is a separate clip, so its things are coloured again from the board
             // before it is shown. feedMc stays out of this list because colourOf would give null
             // and the line below dereferences the result.
             for (const char* thing : {"homeMc", "fugaMc", "dishMc", "tableMc"})
                 to("trollyMc3/" + colourPart(thing), *colourOf(thing));
             show(N.trollyMc3);
             waitCnt = 10;
             later(N.callScanScr);
         }},
    };
    dropCases.insert(dropCases.end(), drops.begin(), drops.end());
}

// Asks for one of the things left and strikes it off the list, so none is drawn twice. An empty
// list means the shopping is over, and Pomsy cheers instead.
void Step5_Marshlet::randomAsk() {
    if (itemArray1.empty()) {
        to(N.pomsy2, N.hurray);
        for (const StepName& d : {N.basketMc_duck4, N.basketMc_duck5, N.basketMc_duck6}) to(d, N.jumpAnim);
        return;
    }
    const auto at = static_cast<std::size_t>(chance() * static_cast<double>(itemArray1.size()));
    // With five things left a draw of 0.5 gives 2.5, cut to index 2. Should chance() return 1, the
    // index would be 5, and this holds it at 4.
    const std::size_t i = std::min(at, itemArray1.size() - 1);
    const std::string thing = itemArray1[i];
    itemArray1.erase(itemArray1.begin() + static_cast<std::ptrdiff_t>(i));
    ask(H, thing);
}

// A coloured thing needs two taps: the first opens the colour panel, the second, once a choice has
// left the panel on its end label, starts the drag. feedMc goes straight to the drag.
void Step5_Marshlet::takeThing(const std::string& thing) {
    Clip& panel = part(N.duckHomeOptions);
    if (isColourable(thing) && panel.currentLabel() != N.end) {
        // First the colour.
        if (Clip* counter = partIf(N.diamondMc)) bringToFront(counter);
        panel.gotoAndPlay(2);
        to(N.duckHomeOptions_subPanel, thing);
        for (int i = 1; i <= 6; ++i) to("duckHomeOptions/subPanel/col" + std::to_string(i), i);
        return;
    }
    // Takes the panel off end. Left there, the next coloured thing would pass for one already
    // chosen and skip its panel.
    if (isColourable(thing)) panel.gotoAndStop(1);
    playEffects(C.click);
    hide(thing);
    attachDragObject({.on = thing, .proxy = "Dobj", .then = {}});
    to(N.Dobj, thing);
    pickFigure("Dobj", part(N.Dobj).currentFrame());
    if (Clip* home = partIf(N.Dobj_home)) home->gotoAndStop(b5_.HomeColor);
    if (Clip* plate = partIf(N.Dobj_table_tablePlate)) plate->gotoAndStop(b5_.TableColor);
    if (Clip* dish = partIf(N.Dobj_dish)) dish->gotoAndStop(b5_.PlateColor);
    hand1Position(N.inTrolly);
    on(N.hitTrolly);
}

void Step5_Marshlet::chooseColour(const std::string& key) {
    closeBubble(H, true);
    const std::string thing = H.demand();
    std::string* colour = colourOf(thing);
    if (!colour) return;
    // The same thing is asked for again, not drawn anew, because the child still has to tap it a
    // second time to carry it to the trolley.
    ask(H, thing);
    to(N.pomsy2, N.normal);
    playFrom(N.duckHomeOptions, N.goBack);
    *colour = key;
    if (thing == N.dishMc) {
        for (const StepName& d : {N.dishMc_d1, N.dishMc_d2, N.dishMc_d3}) to(d, key);
    } else {
        to(colourPart(thing), key);
    }
    if (shell::SWCClass* h = host()) {
        if (thing == N.homeMc) h->currentHomeColor = key;
        if (thing == N.fugaMc) h->currentSliderColor = key;
        if (thing == N.dishMc) h->currentPlateColor = key;
        if (thing == N.tableMc) h->currentTableColor = key;
    }
    // The panel's end script reads and clears this. When it is set, the panel rests on end and the
    // next tap takes the thing; otherwise the panel returns to frame 1.
    isSelected = true;
}

// Closes the panel without a choice. isSelected isn't set here, so the panel falls back to frame 1
// and a later tap opens it again. Labels other than selectOptions are left alone, so a closing
// panel isn't restarted.
void Step5_Marshlet::removePopup() {
    if (labelOf(N.duckHomeOptions) == N.selectOptions) playFrom(N.duckHomeOptions, N.goBack);
}

// Moves Pomsy on from the pose with this label: reading, then dropping the book, then the first
// wish. The later wishes come from the Dobj drop. False means the label isn't one of these poses.
bool Step5_Marshlet::afterShoppingPose(const std::string& label) {
    if (label == N.readBookAnim) {
        to(N.pomsy2, N.removeBook);
        return true;
    }
    if (label == N.removeBook) {
        to(N.pomsy2, N.normal);
        randomAsk();
        return true;
    }
    if (label == N.shoppingDone) {
        for (const StepName& d : {N.basketMc_duck4, N.basketMc_duck5, N.basketMc_duck6}) to(d, N.normal);
        to(N.pomsy2, N.normal);
        off(N.hitMiddle);
        // The wish is the same one as at the basket, but H's figure is now pomsy2, so the tap case
        // that leads to the cash counter picks her up.
        ask(H, N.pickDuckHer);
        on(N.pomsy2);
        return true;
    }
    return false;
}

}  // namespace activities::level5
