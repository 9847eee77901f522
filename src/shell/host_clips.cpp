#include "shell/host_clips.hpp"

#include "shell/build_settings.hpp"
#include "shell/swc_class.hpp"

namespace shell {

using namespace platform;

namespace {

// How far up the host's clips find the host.
constexpr int kIntroToHost = 1;  // the intro, on the host
constexpr int kBarToHost = 2;    // the preloader's bar display, in the preloader, on the host

ScriptAction playChild(std::string child) {
    return [child = std::move(child)](Clip& c) {
        if (auto* k = c.childAs<Clip>(child)) k->play();
    };
}

// The intro's jingle ends with the intro, if it is still sounding.
ScriptAction stopJingle() {
    return [](Clip& c) {
        if (SWCClass* host = hostOf(c)) host->soundController().stopSound(audio::HostSoundController::SOUND_ZANDOR_LOGO);
    };
}

}  // namespace

void PreloaderBarDisplay::armStart() {
    if (auto* start = childAs<Clip>("start2")) start->addEventListener(EventType::Click, this, &PreloaderBarDisplay::playGame);
}

void PreloaderBarDisplay::playGame(Event& e) {
    // The start button reaches the host as the owner of its owner.
    NodeRef start = e.currentTarget ? e.currentTarget->ref() : NodeRef();
    if (auto* host = ancestorAs<SWCClass>(kBarToHost)) host->removePreloaderCompletly();
    if (Node* s = start.get()) s->removeEventListener(EventType::Click, this, &PreloaderBarDisplay::playGame);
}

void LogoLink::showAsButton() {
    buttonMode = true;
    addEventListener(EventType::Click, this, &LogoLink::onLogoClick);
}

void LogoLink::onLogoClick(Event&) {
    // A refusal by the device changes nothing in the game.
    if (SWCClass* host = hostOf(*this)) host->services().links.open(settings::kFamilyPortalHomePage);
}

void bindHostClasses(ClassSpace& space, std::function<std::unique_ptr<Clip>()> makeHost) {
    space.bind(hostclass::kHost, {std::move(makeHost), {{1, {stop()}}}});

    space.bindScripts(hostclass::kIntro, {
        {68, {stop(), stopJingle(), callOwner<SWCClass>(kIntroToHost, &SWCClass::removeIntroZandor)}},
    });
    space.bindScripts(hostclass::kPreloader, {
        {1, {stop()}},
        {12, {stop(), playChild("bar1"), playChild("bar")}},
    });
    space.bindClass<PreloaderBarDisplay>(hostclass::kBarDisplay, {
        {1, {stop()}},
        // The start button it arms calls the host when pressed.
        {50, {stop(), looksFor<SWCClass>(kBarToHost, callSelf(&PreloaderBarDisplay::armStart))}},
    });
    space.bindClass<LogoLink>(hostclass::kLogoLink, {{1, {callSelf(&LogoLink::showAsButton)}}});
    space.bindClass<LogoLink>(hostclass::kTitleLink, {{1, {callSelf(&LogoLink::showAsButton)}}});
    space.bindScripts(hostclass::kHeadFigure, {
        {1, {stop(), run([](Clip& head) { head.mouseChildren = false; })}},
    });
    space.bindScripts(hostclass::kButtonGraphic, {{1, {run([](Clip& c) { c.buttonMode = true; })}}});
}

}  // namespace shell
