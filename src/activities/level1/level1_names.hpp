#pragma once
// The names each activity of level 1 compares with, one table an activity
// (step_names.hpp): the activity holds its table against the art when it
// starts.

#include "activities/engine/step_names.hpp"

namespace activities::level1 {

// The garden.
struct Step1Names : StepNames {
    const StepName askDucks = demand("askDucks"), askFoodBasket = demand("askFoodBasket"),
                   dirtyducks = demand("dirtyducks"), gotoPets = demand("gotoPets"), h_floor = demand("h_floor"),
                   katyAskBall = demand("katyAskBall"), katyAskRedBall = demand("katyAskRedBall"),
                   katyBallOnHead = demand("katyBallOnHead"), petAskFloor = demand("petAskFloor"),
                   petsAskPomsy = demand("petsAskPomsy"), pickBothPets = demand("pickBothPets"),
                   rocker = demand("rocker"), table1 = demand("table1"), trampo1 = demand("trampo1"),
                   videogame = demand("videogame");
    const StepName bunnyCallKaty = wish("bunnyCallKaty"), bunnyClickPlayTwo = wish("bunnyClickPlayTwo"),
                   bunnyGetsSad = wish("bunnyGetsSad"), duckKissPomsy = wish("duckKissPomsy"),
                   petOnTable = wish("petOnTable"), petsAskSeasaw = wish("petsAskSeasaw"), trampo = wish("trampo");
    const StepName petsPlay = label("petsPlay"), rockerNormal = label("rockerNormal"), showPanel = label("showPanel");
    const StepName basket1 = instance("basket1"), btnCloseFoodPanel = instance("btnCloseFoodPanel"),
                   foodPlate = instance("foodPlate");
};

}  // namespace activities::level1
