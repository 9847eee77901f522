#pragma once
// The billing counter of level 5. Until the counter itself is built it
// hands straight on: the payment counts as done and the hub says goodbye.

#include "activities/engine/activity_step.hpp"

namespace platform {
class ClassSpace;
}
namespace level {
struct Level5Board;
}

namespace activities::level5 {

class Step6_Marshlet : public ActivityStep {
public:
    explicit Step6_Marshlet(level::Level5Board& board);

protected:
    void decideFirstAction() override;

private:
    level::Level5Board& b5_;
};

// Binds the billing counter (and a bare scene while its art is not there).
void bindStep6(platform::ClassSpace& space, level::Level5Board& board);

}  // namespace activities::level5
