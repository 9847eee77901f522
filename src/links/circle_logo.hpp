#pragma once
// The circular logo `circleLogo` that sits on every level screen (intro,
// pause, level-complete and task-complete screens and every activity): a
// one-frame clip of class QVLogo_Minnowet holding one button, `btnLogo`. At
// its frame 1 it stops and starts listening for clicks; a click whose target
// is its own `btnLogo` opens the current home page (the family portal's
// under every store code). A click elsewhere on the clip opens nothing, and
// the logo changes nothing in the screen that holds it.
//
// Its art class, the same in every module file that places it (the first
// definition read in a run wins, so identical copies do no harm):
//
//   "QVLogo_Minnowet": {
//     "box": {"x": -34, "y": -34, "w": 68, "h": 68, "color": "#F2F2F2"},
//     "children": [
//       {"name": "btnLogo", "class": "QVLogo_Minnowet_btn"}
//     ]
//   },
//   "QVLogo_Minnowet_btn": {"box": {"x": -26, "y": -26, "w": 52, "h": 52, "color": "#E8408A"}}

#include "platform/art/art_check.hpp"
#include "platform/class_space.hpp"
#include "platform/clip.hpp"

namespace links {

inline constexpr const char* kCircleLogoClass = "QVLogo_Minnowet";

class QVLogo_Minnowet : public platform::Clip {
public:
    void listen();
    void onLogoClick(platform::Event& e);
};

// Binds the logo's behaviour; every module whose art places a circleLogo
// calls it from its binder (binding twice is harmless).
void bindCircleLogo(platform::ClassSpace& space);
// What the logo's code names in its art, for a module's art test.
platform::ClassExpectation circleLogoExpectation();

}  // namespace links
