#include "audio/toggle_table.hpp"

namespace audio {

const std::vector<ToggleRow>& toggleTable() {
    using T = ToggleTrigger;
    // In an activity screen and on the map the chain is toggle, inbtns,
    // BtnSetting, screen, module, host; the title menu has its button panel
    // welBtns in between.
    static const std::vector<ToggleRow> table{
        {"Level1", "SoundSymbol_Level1", "SoundSymbol1_Level1", 4, 5, T::Press, T::Tap},
        {"Level2", "SoundSymbol_Level2", "SoundSymbol1_Level2", 4, 5, T::Press, T::Tap},
        {"Level3", "SoundSymbol_Level3", "SoundSymbol1_Level3", 4, 5, T::Press, T::Tap},
        {"Level4", "SoundSymbol_Level4", "SoundSymbol1_Level4", 4, 5, T::Press, T::Tap},
        {"Level5", "SoundSymbol_Level5", "SoundSymbol1_Level5", 4, 5, T::Press, T::Tap},
        {"Level6", "SoundSymbol_Level6", "SoundSymbol1_Level6", 0, 0, T::Plain, T::Plain},
        {"Level7", "SoundSymbol_Level7", "SoundSymbol1_Level7", 4, 5, T::Press, T::Tap},
        {"Level8", "SoundSymbol_Level8", "SoundSymbol1_Level8", 4, 5, T::Press, T::Tap},
        {"Level9", "SoundSymbol_Level9", "SoundSymbol1_Level9", 4, 5, T::Press, T::Tap},
        {"Selection", "SoundSymbol_Selection", "SoundSymbol1_Selection", 4, 5, T::Press, T::Tap},
        {"Welcome", "SoundSymbol_Featherly", "SoundSymbol1_Featherly", 5, 6, T::Tap, T::Tap},
    };
    return table;
}

const ToggleRow* toggleRowFor(std::string_view module) {
    for (const auto& row : toggleTable())
        if (row.module == module) return &row;
    return nullptr;
}

}  // namespace audio
