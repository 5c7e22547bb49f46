// Seeded tables for tests that play whole games: how many opponents, which game, which seed;
// and the tables the soak plays, so that every test that follows whole games over "every
// table of the soak" covers the same ground.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bsz::test {

struct SeededTable {
    int NumOppos;
    bool Sissy;
    uint64_t Seed;
};

// Every number of opponents, both games, three seeds each.
inline std::vector<SeededTable> SoakTables() {
    std::vector<SeededTable> tables;
    for (int n = 2; n <= 7; ++n) {
        for (bool sissy : {false, true}) {
            for (uint64_t seed : {11u, 22u, 33u}) {
                tables.push_back({n, sissy, seed * 100 + static_cast<uint64_t>(n)});
            }
        }
    }
    return tables;
}

// A test name for the table, e.g. "3OpponentsSissy1103".
inline std::string TableName(const SeededTable& table, bool withSeed = true) {
    return std::to_string(table.NumOppos) + "Opponents" + (table.Sissy ? "Sissy" : "Full") +
           (withSeed ? std::to_string(table.Seed) : std::string());
}

}  // namespace bsz::test
