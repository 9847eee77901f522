#include "app/monkey/monkey_mix.hpp"

namespace app::monkey {

std::uint64_t Dice::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t Dice::below(std::uint64_t n) {
    // Rejection keeps every outcome equally likely.
    const std::uint64_t limit = ~0ull - (~0ull % n);
    for (;;) {
        std::uint64_t v = next();
        if (v < limit) return v % n;
    }
}

int Dice::between(int least, int most) {
    return least + static_cast<int>(below(static_cast<std::uint64_t>(most - least + 1)));
}

bool canHappen(EventKind kind, const Situation& now) {
    switch (kind) {
        case EventKind::Ticks: return true;
        case EventKind::Foreground: return now.inBackground;
        case EventKind::Background: return !now.inBackground;
        // The device's dialog sits above the game: while it is open the
        // child can press its buttons or the back key, nothing else.
        case EventKind::AnswerDialog: return now.dialogOpen && !now.inBackground;
        case EventKind::Back: return !now.inBackground;
        // One finger: it goes down only when it is up, and lifts only when down.
        case EventKind::TapInstance:
        case EventKind::TapPoint:
        case EventKind::Press: return !now.inBackground && !now.dialogOpen && !now.fingerDown;
        case EventKind::Release: return !now.inBackground && !now.dialogOpen && now.fingerDown;
        case EventKind::Move: return !now.inBackground && !now.dialogOpen;
    }
    return false;
}

EventKind drawKind(Dice& dice, const Situation& now) {
    int total = 0;
    for (const auto& e : kMix)
        if (canHappen(e.kind, now)) total += e.weight;
    int roll = static_cast<int>(dice.below(static_cast<std::uint64_t>(total)));
    for (const auto& e : kMix) {
        if (!canHappen(e.kind, now)) continue;
        if (roll < e.weight) return e.kind;
        roll -= e.weight;
    }
    return EventKind::Ticks;
}

int drawTicks(Dice& dice) {
    int total = 0;
    for (const auto& s : kTickSpans) total += s.weight;
    int roll = static_cast<int>(dice.below(static_cast<std::uint64_t>(total)));
    for (const auto& s : kTickSpans) {
        if (roll < s.weight) return dice.between(s.least, s.most);
        roll -= s.weight;
    }
    return 1;
}

}  // namespace app::monkey
