#include "shell/screen_module.hpp"

#include "shell/swc_class.hpp"

namespace shell {

SWCClass* ScreenModule::host() const { return dynamic_cast<SWCClass*>(parent()); }

void ScreenModule::setMusicF(bool flag) {
    if (SWCClass* h = host()) h->MUSIC_OFF = flag;
}

void ScreenModule::setSoundF(bool flag) {
    if (SWCClass* h = host()) h->SOUND_OFF = flag;
}

}  // namespace shell
