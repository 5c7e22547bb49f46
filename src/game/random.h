// The random generator of the game: uniform in [0, 1). The front end seeds it once from
// the clock; tests seed it, or script the next numbers it returns. A seeding takes effect at
// the first number drawn: a playout of the coach, seeded afresh each time, often draws none.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

namespace bsz {

// The generator's whole state, as text and numbers: the engine in the standard's text form,
// which every platform reads alike, and the scripted numbers still to come.
struct RandomState {
    std::string Engine;
    std::vector<double> Script;
};

class Random {
public:
    explicit Random(uint64_t seed = 1) : engine_(seed) {}

    // The numbers from the seed on are the same whether drawn at once or later.
    void Seed(uint64_t seed);
    // The given numbers are returned first, in order, before the generator's own.
    void Script(std::initializer_list<double> numbers);
    void Script(const std::vector<double>& numbers);
    bool ScriptEmpty() const { return script_.empty(); }

    RandomState State() const;
    // Goes on from a state taken before; false, and nothing changed, when the engine's text
    // is not one an engine wrote.
    bool Restore(const RandomState& state);

    double Next() {
        if (detour_) [[unlikely]] {
            return NextDetour();
        }
        return NextOfEngine();
    }
    // Int(r * k): an integer in 0..k-1.
    int Below(int k) { return static_cast<int>(Next() * k); }

private:
    // A scripted number, or the engine's first after its seeding.
    double NextDetour();
    // 53 random bits make a double in [0, 1) the same on every platform, which the
    // standard distributions do not promise.
    double NextOfEngine() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
    void Redirect() { detour_ = seedPending_ || !script_.empty(); }

    std::mt19937_64 engine_;
    std::deque<double> script_;
    uint64_t pendingSeed_ = 0;
    bool seedPending_ = false;
    // Numbers are scripted or the engine is still to be seeded: Next takes the slower way.
    bool detour_ = false;
};

// A seed from the clock, for the one seeding at start-up.
uint64_t ClockSeed();

}  // namespace bsz
