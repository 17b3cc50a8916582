/*
 * Draws a problem's two values, flips their signs, keeps the score and pulls nearly whole results
 * onto whole numbers. The methods pass their results through one state record, so order matters:
 * GenerateValues overwrites both values, and RandomizeSigns has to follow it.
 */
#include "engine/drill.h"

#include <cmath>
#include <cstdint>

namespace quillfen {

void Drill::ReseedFromClock() {
    const std::string time = clock_.TimeOfDay();
    std::uint32_t seconds = 0;
    // Only the last two characters count: "12:34:56" gives 56, and a text shorter than two gives
    // 0.
    if (time.size() >= 2) {
        for (char c : time.substr(time.size() - 2))
            if (c >= '0' && c <= '9') seconds = seconds * 10 + static_cast<std::uint32_t>(c - '0');
    }
    random_.Reseed(seconds);
}

void Drill::GenerateValues() {
    ReseedFromClock();
    // With RangeMax 10, a draw of 0.37 gives floor(5.7) = 5.
    state_.ValueA = std::floor(state_.RangeMax * random_.Next() + 2);
    state_.ValueB = std::floor(state_.RangeMax * random_.Next() + 2);
}

void Drill::RandomizeSigns() {
    const double d1 = std::floor(random_.Next() * 2) + 1;
    const double d2 = std::floor(random_.Next() * 2) + 1;
    if (d1 != 1) state_.ValueA = -state_.ValueA;
    if (d2 != 1) state_.ValueB = -state_.ValueB;
}

void Drill::UpdateScore() {
    state_.TotalCount = state_.RightCount + state_.WrongCount;
    // The product is formed in 64 bits, since an int would overflow past 21474836 right answers; 2
    // of 3 gives 66, cut off, not rounded.
    state_.PercentRight =
        state_.TotalCount > 0
            ? static_cast<int>(std::int64_t{state_.RightCount} * 100 / state_.TotalCount)
            : 0;
}

void Drill::CountCheck(bool right) {
    if (right)
        ++state_.RightCount;
    else
        ++state_.WrongCount;
    UpdateScore();
}

void Drill::ResetScore() {
    state_.RightCount = 0;
    state_.WrongCount = 0;
    state_.TotalCount = 0;
    state_.PercentRight = 0;
}

void Drill::SnapToInteger() {
    const double value = state_.SnapValue;
    // The sign is set aside so that floor treats both sides alike: -2.995 is split as 2.995 and
    // becomes -3.
    const double sign = value > 0 ? 1 : (value < 0 ? -1 : 0);
    const double magnitude = value * sign;
    const double whole = std::floor(magnitude);
    const double fraction = magnitude - whole;
    // A value within a hundredth above 0 keeps every digit: pulling it to 0 would
    // lose the problem, and no step could bring it back.
    if (fraction < 0.01 && whole != 0) {
        state_.SnapValue = whole * sign;
    } else if (fraction > 0.99) {
        state_.SnapValue = (whole + 1) * sign;
    }
}

double Drill::Snap(double value) {
    state_.SnapValue = value;
    SnapToInteger();
    return state_.SnapValue;
}

}  // namespace quillfen
