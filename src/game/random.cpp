/*
 * Draws come from three sources in a fixed order: scripted numbers, then a pending seed, then the
 * running engine. Any change to the first two must end in Redirect, or Next would read the engine
 * past them.
 */
#include "game/random.h"

#include <chrono>
#include <locale>
#include <sstream>

namespace bsz {

// Seeding the engine writes its 312 words of state; that waits for the first number.
void Random::Seed(uint64_t seed) {
    pendingSeed_ = seed;
    seedPending_ = true;
    // Numbers scripted before the seeding are dropped; those scripted after it still come first.
    script_.clear();
    Redirect();
}

void Random::Script(std::initializer_list<double> numbers) {
    script_.insert(script_.end(), numbers.begin(), numbers.end());
    Redirect();
}

void Random::Script(const std::vector<double>& numbers) {
    script_.insert(script_.end(), numbers.begin(), numbers.end());
    Redirect();
}

double Random::NextDetour() {
    if (!script_.empty()) {
        const double r = script_.front();
        script_.pop_front();
        Redirect();
        return r;
    }
    // With the script empty, only a pending seed can have led here.
    engine_.seed(pendingSeed_);
    seedPending_ = false;
    Redirect();
    return NextOfEngine();
}

RandomState Random::State() const {
    std::ostringstream engine;
    engine.imbue(std::locale::classic());
    // A pending seed is written as the engine it will become, so taking the state leaves the
    // generator untouched.
    engine << (seedPending_ ? std::mt19937_64(pendingSeed_) : engine_);
    return {engine.str(), {script_.begin(), script_.end()}};
}

bool Random::Restore(const RandomState& state) {
    std::istringstream text(state.Engine);
    text.imbue(std::locale::classic());
    // Parsing into a local engine keeps the current one intact if the text is refused, as it is
    // when anything but white space follows.
    std::mt19937_64 engine;
    text >> engine;
    if (text.fail() || !(text >> std::ws).eof()) {
        return false;
    }
    engine_ = engine;
    // A seed still pending would overwrite the restored engine at the next draw.
    seedPending_ = false;
    script_.assign(state.Script.begin(), state.Script.end());
    Redirect();
    return true;
}

uint64_t ClockSeed() {
    return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace bsz
