#pragma once
// The level-complete screen. A panel drops in over the snapshot of the
// finished level, Pomsy cheers and throws 18 coins, the child taps them or
// lets them fly by themselves, and their landing pays 20 coins once. Next
// goes to the map (after the coins' drop animation when they were still out),
// Home to the title menu and Replay into the level again; Home and Replay pay
// 20 more each. The controller makes a new screen for every completion.
//
// The clips inside (cheer, throw, coins, coin drop, end-game) drive the beats
// between; see level_up_clips.hpp.

#include <string>

#include "level/coin_collector.hpp"
#include "level/level_board.hpp"
#include "level/level_profile.hpp"
#include "platform/clip.hpp"

namespace level {

class LevelController;

inline constexpr int kCoinCount = 18;
inline constexpr int kLevelUpPay = 20;

class LevelUpScreen : public platform::Clip, public CoinCollector {
public:
    LevelUpScreen(const LevelProfile& profile, LevelBoard& board) : profile_(profile), board_(board) {}

    void init();
    // Starts the cheer held back by a pause, if it never started.
    void callLevelUpPomsy();
    void clickLevelupDiamonds(const std::string& coinName) override;
    // The coin drop has ended: leaves for the map if Next was pressed.
    void afterLevelEnd();
    void afterDiamondsAddedLevelUp();
    void remove();

    // The coins are collectable and the idle count runs.
    bool isLevelDiamond = false;
    int levelCounter = 0;   // idle frames
    int diamondCount = 0;   // coins tapped on this screen
    bool isNextClicked = false;
    bool isPointAdded = false;  // the landing's 20 coins are paid
    bool endGame = false;       // read and cleared by the end-game clip

private:
    void updateScore();
    void levelUpComplete();
    void startCheer();
    void setLevelDiamondTween();
    void coinsLanded();
    void onEveryFrame();
    void onPress(platform::Event& e);
    void flyCoin(platform::Node& coin, bool landsAll);

    LevelController* controller() const;
    shell::SWCClass* reachableHost() const;
    platform::Clip& panel() const;
    platform::Clip& pomsy() const;
    platform::Clip* coinTray() const;
    platform::Clip& hand() const;
    void playSound(int id);

    const LevelProfile& profile_;
    LevelBoard& board_;
};

}  // namespace level
