#include "shell/swc_class.hpp"

#include <iostream>

#include "platform/runtime.hpp"
#include "shell/build_settings.hpp"
#include "shell/module_loader.hpp"
#include "shell/orientation_guard.hpp"
#include "shell/screen_module.hpp"

namespace shell {

namespace {

constexpr const char* kExitTitle = "Do you really want to exit?";
constexpr const char* kExitYes = "YES!";
constexpr const char* kExitNo = "NO!";

platform::ListenerKey lifecycleKey(const SWCClass* host) { return platform::ListenerKey::tagged(host, 1); }

}  // namespace

SWCClass::SWCClass(HostSetup setup)
    : gameData(setup.services->storage, setup.errors),
      setup_(setup),
      reminder_(setup.services->notifications, setup.services->random) {}

SWCClass::~SWCClass() {
    setup_.services->lifecycle.unsubscribe(lifecycleKey(this));
    // The stage may be going away with us; its handle is dead by then.
    if (platform::Node* stage = stage_.get()) {
        stage->removeEventListener(platform::EventType::KeyBack, this, &SWCClass::onBackPressed);
        stage->removeEventListener(platform::EventType::OrientationChanging, this,
                                   &SWCClass::onOrientationChanging);
    }
}

void SWCClass::constructed() {
    platform::Runtime& rt = *runtime();
    platform::Services& sv = services();
    stage_ = rt.stage().ref();
    zandorIntro_ = need("zandorIntro").ref();
    mc2_ = need("mc2").ref();
    bar_ = need("bar").ref();

    // 1. The timeline stays on its first frame for the whole run.
    stop();
    // 2. The host's catalogue and the maker's jingle.
    auto& shared = rt.classes().shared<HostShared>();
    shared.soundController = std::make_unique<audio::HostSoundController>(mixer());
    shared.soundController->playSound(audio::HostSoundController::SOUND_ZANDOR_LOGO);
    // 3. Clicks anywhere below the host (the exit screen's buttons).
    addEventListener(platform::EventType::Click, this, &SWCClass::onDown);
    // 4. Analytics.
    if (sv.analytics.available()) {
        sv.analytics.createTracker(std::string(trackingId(setup_.platform)));
        if (sendsStartScreenView(setup_.platform)) sv.analytics.sendScreenView(settings::kStartScreenName);
    }
    // 5. Landscape is kept on ARM devices.
    if (onArm()) installOrientationGuard();
    // 6. Foreground and background, before any module subscribes, so a
    // module's handler already sees the new gameIsActive.
    sv.lifecycle.subscribe(lifecycleKey(this), [ref = this->ref()](platform::LifecycleNotice notice) {
        auto* host = ref.as<SWCClass>();
        if (!host) return;
        host->runtime()->runHandler([&] {
            if (notice == platform::LifecycleNotice::Foreground)
                host->handleActive();
            else
                host->handleDeactive();
        });
    });
    // 7. The 800 by 480 stage; the platform stretches it to fill the screen
    // both ways (exact fit).
    clipRect = platform::Rect{0, 0, platform::Stage::kWidth, platform::Stage::kHeight};
    // 8. The build platform's settings.
    checkOs();
    // 9. The module loader.
    initLoader();
    // 10. The daily reminder.
    initCoreMobileFeatures();
    // 11. The persisted record.
    gameData.initSharedObject();
    // 12. The back key.
    rt.stage().addEventListener(platform::EventType::KeyBack, this, &SWCClass::onBackPressed);
}

bool SWCClass::onArm() const { return services().lifecycle.processorArchitecture() == "ARM"; }

void SWCClass::checkOs() {
    // The Android and Amazon builds leave the frame rate alone.
    if (setup_.platform != BuildPlatform::Ios) return;
    runtime()->stage().frameRate = iosFrameRateFor(services().lifecycle.operatingSystem());
}

void SWCClass::initLoader() {
    loader_ = std::make_unique<ModuleLoader>(*this, *setup_.reader, *setup_.modules,
                                             setup_.errors ? *setup_.errors : std::cerr);
}

void SWCClass::installOrientationGuard() {
    // Adding the same listener twice changes nothing.
    runtime()->stage().addEventListener(platform::EventType::OrientationChanging, this,
                                        &SWCClass::onOrientationChanging);
}

void SWCClass::onOrientationChanging(platform::Event& e) {
    const platform::Stage& stage = runtime()->stage();
    if (refusesOrientationChange(platform::Stage::kWidth, platform::Stage::kHeight, stage.orientation,
                                 e.afterOrientation))
        e.preventDefault();
}

// --- shared operations --------------------------------------------------------------

void SWCClass::loadRequiredGame(const std::string& name) { loader_->loadRequiredGame(name); }

void SWCClass::updateSharedObject() { gameData.updateSharedObject(); }

void SWCClass::setPortal(const std::string& code) {
    if (ScreenModule* module = loadedModule()) module->setPortal(code);
}

platform::SoundMixer& SWCClass::mixer() const {
    if (loader_)
        if (platform::SoundGate* gate = loader_->moduleSounds()) return *gate;
    return *setup_.mixer;
}

ScreenModule* SWCClass::loadedModule() const { return loader_ ? loader_->loadedObject() : nullptr; }

audio::HostSoundController& SWCClass::soundController() const {
    return *runtime()->classes().shared<HostShared>().soundController;
}

// --- lifecycle --------------------------------------------------------------------------

void SWCClass::handleActive() {
    services().lifecycle.setKeepAwake(true);
    if (onArm()) installOrientationGuard();
    // Only the intro's jingle is brought back; after the intro the host plays
    // nothing, so its volume is left as it is.
    if (platform::Clip* intro = zandorIntro(); intro && intro->parent() == this) soundController().setSoundVolume(80);
    gameIsActive = true;
}

void SWCClass::handleDeactive() {
    soundController().setSoundVolume(0);
    gameIsActive = false;
}

// --- intro and preloader --------------------------------------------------------------------

void SWCClass::removeIntroZandor() {
    if (platform::Clip* intro = zandorIntro()) removeChild(intro);
    zandorIntro_ = platform::NodeRef();
    if (platform::Clip* m = mc2()) m->gotoAndPlay(2);
    if (platform::Clip* b = bar()) b->gotoAndPlay(2);
}

void SWCClass::removePreloaderCompletly() {
    loadRequiredGame("welcome");
    if (platform::Clip* m = mc2()) removeChild(m);
    if (platform::Clip* b = bar()) removeChild(b);
    mc2_ = platform::NodeRef();
    bar_ = platform::NodeRef();
}

// --- back key, exit dialog, exit screen ------------------------------------------------------

void SWCClass::onBackPressed(platform::Event& e) {
    if (e.type != platform::EventType::KeyBack) return;
    // The key never closes the application by itself.
    e.preventDefault();
    if (GameState == "play") {
        if (ScreenModule* module = loadedModule()) module->onBackPressed_Game();
    } else if (GameState == "menu") {
        closeGame();
    } else if (GameState == "menu1") {
        callExitScreen();
    } else if (GameState == "loading" && loader_->failed()) {
        // A module that could not be loaded leaves the loading screen up for
        // good; the child can still leave.
        closeGame();
    }
}

void SWCClass::closeGame(bool exitNow) {
    if (exitNow)
        exitApplication();
    else
        showModalExitQuestionDialog();
}

void SWCClass::exitApplication() {
    exited_ = true;
    services().lifecycle.requestExit();
}

void SWCClass::showModalExitQuestionDialog() {
    platform::NativeDialog& dialog = services().dialog;
    // A device without the dialog keeps the child in the game; one dialog at
    // a time.
    if (!dialog.available() || dialogOpen_) return;
    dialogOpen_ = true;
    dialog.show(kExitTitle, "", kExitYes, kExitNo, [ref = this->ref()](const std::string& chosen) {
        auto* host = ref.as<SWCClass>();
        if (!host) return;
        host->runtime()->runHandler([&] {
            host->dialogOpen_ = false;
            // The reminder stays scheduled on this way out.
            if (chosen == kExitYes) host->closeGame(true);
        });
    });
}

void SWCClass::callExitScreen() {
    if (exitScreen_) return;
    platform::Runtime& rt = *runtime();
    platform::Clip* screen = add(rt.create("ExitScreen"));
    exitScreen_ = screen->ref();
    platform::Node& patch = screen->need("blackPatch");
    platform::Node& popup = screen->need("exitpopup");
    patch.alpha = 0;
    popup.x = 400;
    popup.y = -240;
    rt.tweens().to(popup, {{platform::TweenProp::X, 400}, {platform::TweenProp::Y, 265}}, 0.6,
                   platform::Ease::BackOut, [ref = this->ref()] {
                       if (auto* host = ref.as<SWCClass>()) host->exitComplete();
                   });
    rt.tweens().to(patch,
                   {{platform::TweenProp::X, 400}, {platform::TweenProp::Y, 240}, {platform::TweenProp::Alpha, 0.9}},
                   0.2, platform::Ease::BackOut);
}

void SWCClass::exitComplete() { canClick = true; }

void SWCClass::removeExitScreen() {
    if (platform::Clip* screen = exitScreen()) {
        removeChild(screen);
        exitScreen_ = platform::NodeRef();
        GameState = "menu1";
    }
}

void SWCClass::onDown(platform::Event& e) {
    // Clicks from anywhere below the host arrive here; only the exit
    // screen's two buttons count, and only once its panel has slid in.
    if (e.targetName == "btnYes") {
        if (!canClick) return;
        cancelRepeatingNotification();
        closeGame(true);
    } else if (e.targetName == "btnNo") {
        if (!canClick) return;
        canClick = false;
        removeExitScreen();
    }
}

SWCClass* hostOf(const platform::Node& node) {
    for (platform::Node* n = node.parent(); n; n = n->parent())
        if (auto* host = dynamic_cast<SWCClass*>(n)) return host;
    return nullptr;
}

}  // namespace shell
