#include "game/random.h"

#include <chrono>

namespace bsz {

void Random::Seed(uint64_t seed) {
    engine_.seed(seed);
    script_.clear();
}

void Random::Script(std::initializer_list<double> numbers) {
    script_.insert(script_.end(), numbers.begin(), numbers.end());
}

void Random::Script(const std::vector<double>& numbers) {
    script_.insert(script_.end(), numbers.begin(), numbers.end());
}

double Random::Next() {
    if (!script_.empty()) {
        const double r = script_.front();
        script_.pop_front();
        return r;
    }
    // 53 random bits make a double in [0, 1) the same on every platform, which the
    // standard distributions do not promise.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

uint64_t ClockSeed() {
    return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace bsz
