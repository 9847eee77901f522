#pragma once
// The clips of the host's movie that carry scripts: the maker's intro, the
// preloader animation and its bar display with the start button, the two
// logo links, the head figure and the preloader's button graphic. The
// preloader shows no loading progress: every stage lasts a fixed number of
// frames (intro 68; animation 2 to 12; bar display 1 to 50).

#include <functional>
#include <memory>

#include "platform/class_space.hpp"
#include "platform/clip.hpp"

namespace shell {

namespace hostclass {
inline constexpr const char* kHost = "SWCClass";
inline constexpr const char* kIntro = "Mc_Logo_Intro_Animation_191";
inline constexpr const char* kPreloader = "OVB_Ovenbright_preloader_animationpre_179";
inline constexpr const char* kBarDisplay = "Deza_preloader_BarDisplay_sg_gfxprecopy_182";
inline constexpr const char* kLogoLink = "Symbol105_178";
inline constexpr const char* kTitleLink = "babypomsytext_pr_175";
inline constexpr const char* kHeadFigure = "bndesdlhead3copy3_123";
inline constexpr const char* kButtonGraphic = "buttonspre_189";
inline constexpr const char* kLoadingScreen = "LoadingScreen";
inline constexpr const char* kExitScreen = "ExitScreen";
}  // namespace hostclass

// The preloader's bar display: it rests on frame 1 until the preloader
// starts it, and on frame 50 stops and arms its start button `start2`.
class PreloaderBarDisplay : public platform::Clip {
public:
    void armStart();
    // A tap on start2: the title menu is asked for and the preloader goes;
    // then the button stops listening, so one tap acts once.
    void playGame(platform::Event& e);
};

// A logo that opens the family portal's home page when tapped.
class LogoLink : public platform::Clip {
public:
    void showAsButton();
    void onLogoClick(platform::Event& e);
};

// Binds the host's clip classes; `makeHost` builds the host itself.
void bindHostClasses(platform::ClassSpace& space, std::function<std::unique_ptr<platform::Clip>()> makeHost);

}  // namespace shell
