#pragma once

#include "engine/drill_state.h"
#include "engine/random_source.h"

namespace quillfen {

// The drill engine: the shared state and the routines that act on it. The
// random source and the clock are handed in so that tests can drive them.
class Drill {
public:
    Drill(UniformSource& random, const Clock& clock) : random_(random), clock_(clock) {}

    DrillState& State() { return state_; }
    const DrillState& State() const { return state_; }
    UniformSource& Random() { return random_; }

    // Reseeds the random source with the seconds of the time of day.
    void ReseedFromClock();
    // Reseeds from the clock's seconds, then draws ValueA and ValueB as whole
    // numbers from 2 to RangeMax + 1.
    void GenerateValues();
    // Negates ValueA and ValueB independently, each with even odds.
    void RandomizeSigns();
    // TotalCount and PercentRight from RightCount and WrongCount.
    void UpdateScore();
    // One check counted into the score, right or wrong, then UpdateScore.
    void CountCheck(bool right);
    void ResetScore();
    // Pulls SnapValue onto the whole number within 0.01 of it.
    void SnapToInteger();

    // Stores value in SnapValue, snaps it and gives back the result.
    double Snap(double value);

private:
    DrillState state_;
    UniformSource& random_;
    const Clock& clock_;
};

}  // namespace quillfen
