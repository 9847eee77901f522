#pragma once
// Whoever collects the coins of a coin tray: the level-complete screen, and
// in level 5 also the hub activity that shows the task-complete popup. A
// coin reports its click to the collector six parents up.

#include <string>

namespace level {

class CoinCollector {
public:
    virtual ~CoinCollector() = default;
    virtual void clickLevelupDiamonds(const std::string& coinName) = 0;
};

}  // namespace level
