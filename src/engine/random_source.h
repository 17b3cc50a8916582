#pragma once

#include <cstdint>
#include <ctime>
#include <deque>
#include <random>
#include <string>

namespace quillfen {

// A uniform pseudo-random source on [0, 1) that can be reseeded.
class UniformSource {
public:
    virtual ~UniformSource() = default;
    virtual double Next() = 0;
    virtual void Reseed(std::uint32_t seed) = 0;
};

std::tm LocalTimeNow();

class Clock {
public:
    virtual ~Clock() = default;
    // Eight characters, "HH:MM:SS" on a 24-hour clock.
    virtual std::string TimeOfDay() const = 0;
};

class SystemClock final : public Clock {
public:
    std::string TimeOfDay() const override;
};

// A clock that always shows the same time; for tests.
class FixedClock final : public Clock {
public:
    explicit FixedClock(std::string time) : time_(std::move(time)) {}
    std::string TimeOfDay() const override { return time_; }
    void Set(std::string time) { time_ = std::move(time); }

private:
    std::string time_;
};

// Mersenne twister. A reseed mixes the new seed with the generator's own state,
// so two reseeds with the same seconds still lead to different draws.
class MersenneSource final : public UniformSource {
public:
    explicit MersenneSource(std::uint64_t initialSeed = std::random_device{}());
    double Next() override;
    void Reseed(std::uint32_t seed) override;

private:
    std::mt19937_64 generator_;
};

// Hands out queued numbers first, then falls back to another source. The
// scenario runner and tests use it to decide what a draw gives.
class QueuedSource final : public UniformSource {
public:
    explicit QueuedSource(UniformSource& fallback) : fallback_(fallback) {}
    void Queue(double value) { queue_.push_back(value); }
    bool Empty() const { return queue_.empty(); }
    double Next() override;
    void Reseed(std::uint32_t seed) override { fallback_.Reseed(seed); }

private:
    UniformSource& fallback_;
    std::deque<double> queue_;
};

}  // namespace quillfen
