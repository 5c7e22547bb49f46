#include "game/random.h"

#include <chrono>
#include <locale>
#include <sstream>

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

RandomState Random::State() const {
    std::ostringstream engine;
    engine.imbue(std::locale::classic());
    engine << engine_;
    return {engine.str(), {script_.begin(), script_.end()}};
}

bool Random::Restore(const RandomState& state) {
    std::istringstream text(state.Engine);
    text.imbue(std::locale::classic());
    std::mt19937_64 engine;
    text >> engine;
    if (text.fail() || !(text >> std::ws).eof()) {
        return false;
    }
    engine_ = engine;
    script_.assign(state.Script.begin(), state.Script.end());
    return true;
}

uint64_t ClockSeed() {
    return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace bsz
