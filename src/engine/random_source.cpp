/*
 * Supplies the local time of day and the uniform draws, either generated or taken from a queue
 * before the fallback source is asked.
 */
#include "engine/random_source.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace quillfen {

std::tm LocalTimeNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
#ifdef _WIN32
    // The two functions take their arguments in opposite order.
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    return local;
}

std::string SystemClock::TimeOfDay() const {
    const std::tm local = LocalTimeNow();
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

MersenneSource::MersenneSource(std::uint64_t initialSeed) : generator_(initialSeed) {}

double MersenneSource::Next() {
    // 53 random bits scaled into [0, 1): never 1, whatever the rounding.
    return static_cast<double>(generator_() >> 11) * 0x1.0p-53;
}

void MersenneSource::Reseed(std::uint32_t seed) {
    // A draw from the old state enters the new seed, and a seed of 0 leaves that draw as it is.
    const std::uint64_t mixed = generator_() ^ (std::uint64_t{seed} * 0x9E3779B97F4A7C15ULL);
    generator_.seed(mixed);
}

double QueuedSource::Next() {
    if (queue_.empty()) return fallback_.Next();
    const double value = queue_.front();
    queue_.pop_front();
    return value;
}

}  // namespace quillfen
