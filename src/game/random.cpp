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

double Random::NextScripted() {
    const double r = script_.front();
    script_.pop_front();
    return r;
}

uint64_t ClockSeed() {
    return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace bsz
