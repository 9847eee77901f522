#include "shell/module_loader.hpp"

#include <exception>
#include <ostream>

#include "platform/runtime.hpp"
#include "shell/module_file_reader.hpp"
#include "shell/module_registry.hpp"
#include "shell/module_table.hpp"
#include "shell/screen_module.hpp"
#include "shell/swc_class.hpp"

namespace shell {

ModuleLoader::ModuleLoader(SWCClass& host, ModuleFileReader& reader, const ModuleRegistry& modules,
                           std::ostream& errors)
    : host_(host), reader_(reader), modules_(modules), errors_(errors) {}

platform::SoundGate* ModuleLoader::moduleSounds() const {
    if (gates_.empty() || !gates_.back()->isOpen()) return nullptr;
    return gates_.back().get();
}

ScreenModule* ModuleLoader::loadedObject() const { return loadedObject_.as<ScreenModule>(); }
platform::Clip* ModuleLoader::loading() const { return loading_.as<platform::Clip>(); }

void ModuleLoader::loadRequiredGame(const std::string& name) {
    if (loadedObject_) removeGame();
    addLoading();
    auto mainClass = mainClassFor(name);
    // A name outside the table loads nothing: the loading screen stays up.
    if (!mainClass) {
        errors_ << "No module is named \"" << name << "\".\n";
        return;
    }
    loadSwf(*mainClass, *mainClass);
}

void ModuleLoader::loadSwf(const std::string& file, const std::string& className) {
    classname_ = className;
    // One load at a time: a request during a read only changes which class
    // the read's completion creates.
    if (isLoaded_) return;
    isLoaded_ = true;
    myload(file);
}

void ModuleLoader::myload(const std::string& file) {
    platform::ClassSpace& space = host_.runtime()->classes();
    if (space.isKnown(classname_)) {
        completeHandler();
        return;
    }
    reading_ = true;
    reader_.start(file, [&space](const std::string& cls) { return space.isKnown(cls); });
}

void ModuleLoader::poll() {
    if (!reading_) return;
    auto result = reader_.poll();
    if (!result) return;
    reading_ = false;
    if (!result->file) {
        ioErrorHandler(result->errors);
        return;
    }
    platform::ClassSpace& space = host_.runtime()->classes();
    space.define(std::move(*result->file));
    for (auto& part : result->parts) space.define(std::move(part));
    if (bound_.insert(result->mainClass).second) modules_.bind(result->mainClass, space);
    completeHandler();
}

void ModuleLoader::completeHandler() {
    platform::Runtime& rt = *host_.runtime();
    std::unique_ptr<ScreenModule> made;
    try {
        made = rt.create<ScreenModule>(classname_);
    } catch (const std::exception& e) {
        ioErrorHandler({e.what()});
        return;
    }
    gates_.push_back(std::make_unique<platform::SoundGate>(host_.hostMixer()));
    ScreenModule* module = host_.add(std::move(made));
    loadedObject_ = module->ref();
    host_.setPortal(std::string(host_.portalCode()));
    removeLoading();
    module->Main();
    // Main may already have handed over to another module.
    if (loadedObject_.refersTo(module)) module->checkMuteOrUnmute();
}

void ModuleLoader::ioErrorHandler(const std::vector<std::string>& why) {
    // Nothing handles the error: the game stays on the loading screen, and
    // the message is written once.
    failed_ = true;
    errors_ << kLoadError << '\n';
    for (const auto& line : why) errors_ << "  " << line << '\n';
}

void ModuleLoader::removeGame() {
    ScreenModule* module = loadedObject();
    if (module && module->parent() == &host_) {
        module->clearGraphics();
        module->resetAll();
        if (!gates_.empty()) gates_.back()->close();
        // Detached now; destroyed at the end of the current event, so a
        // module that asked to leave from its own handler can finish it.
        host_.removeChild(module);
        loadedObject_ = platform::NodeRef();
    }
    isLoaded_ = false;
}

void ModuleLoader::addLoading() {
    if (loading_) return;
    platform::Runtime& rt = *host_.runtime();
    auto screen = rt.create("LoadingScreen");
    platform::Clip* shown = host_.add(std::move(screen));
    shown->gotoAndStop(2);
    loading_ = shown->ref();
    host_.GameState = "loading";
}

void ModuleLoader::removeLoading() {
    if (platform::Clip* screen = loading()) {
        screen->gotoAndStop(1);
        host_.removeChild(screen);
        loading_ = platform::NodeRef();
    }
    host_.GameState = "play";
}

}  // namespace shell
