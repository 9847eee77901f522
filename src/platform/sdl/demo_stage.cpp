/*
 * Puts a backdrop, a title, three clickable boxes and a turning box on the stage, nearly all of
 * them through one helper that builds a node and hands its ownership to the stage. The click and
 * frame callbacks hold raw pointers to their own nodes, so a node must live as long as its
 * callback can run.
 */
#include "platform/sdl/demo_stage.hpp"

#include <memory>

namespace platform {

namespace {

Node* addBox(Node& parent, const char* name, double x, double y, double w, double h, std::uint32_t color) {
    auto n = std::make_unique<Node>();
    n->name = name;
    n->x = x;
    n->y = y;
    // Centred on the node's origin, so x and y place the middle: 800 by 480 at (400, 240) covers 0
    // to 800 and 0 to 480.
    n->box = {-w / 2, -h / 2, w, h, color};
    return parent.addChild(std::move(n));
}

}  // namespace

void putDemoOnStage(Runtime& rt) {
    Stage& stage = rt.stage();
    Node* sky = addBox(stage, "sky", 400, 240, 800, 480, 0xBFE6FF);
    sky->mouseEnabled = false;
    auto title = std::make_unique<TextField>();
    title->name = "title";
    title->text = "Featherly - no game in this build yet; tap a duck";
    title->box = {0, 0, 760, 30, 0x234B6E};
    title->x = 20;
    title->y = 16;
    stage.addChild(std::move(title));
    for (int i = 0; i < 3; ++i) {
        const char* names[] = {"duck1", "duck2", "duck3"};
        Node* duck = addBox(stage, names[i], 200 + 200 * i, 260, 120, 90, 0xFFD84A);
        duck->addEventListener(EventType::Click, ListenerKey::tagged(duck, 0), [duck](Event&) {
            duck->box.color = duck->box.color == 0xFFD84A ? 0xFF9A3C : 0xFFD84A;
        });
    }
    Node* pond = addBox(stage, "pond", 400, 420, 160, 40, 0x3C8CD8);
    pond->mouseEnabled = false;
    rt.addEnterFrame(*pond, ListenerKey::tagged(pond, 0), [pond] { pond->rotation += 2; });
}

}  // namespace platform
