// Draws the simulator's win rates as a bar chart in SVG: one bar per player, sorted from
// the strongest, with its 95 % interval as a whisker. Reads the rows brimstone-sim --csv
// writes.
//
//   brimstone-chart STATS.csv CHART.svg
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One row of the figures; Rate, Low and High are fractions, 0.25 for 25 %.
struct Bar {
    std::string Player;
    long Games = 0;
    double Rate = 0;
    double Low = 0;
    double High = 0;
};

// Every comma splits, as quotes have no special meaning, so a player's name must not contain one.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, ',')) {
        fields.push_back(field);
    }
    return fields;
}

bool ReadBars(const char* path, std::vector<Bar>& bars) {
    std::ifstream in(path);
    std::string line;
    // The first line holds the column names and is read only to get past it. The same test catches
    // a file that did not open or is empty.
    if (!std::getline(in, line)) {
        return false;
    }
    while (std::getline(in, line)) {
        const std::vector<std::string> f = Fields(line);
        // Columns after the fifth are ignored. A blank line gives no fields, so it too makes the
        // whole read fail.
        if (f.size() < 5) {
            return false;
        }
        // stol and stod throw when a field does not start with a number or its value is out of
        // range.
        try {
            bars.push_back(
                {f[0], std::stol(f[1]), std::stod(f[2]), std::stod(f[3]), std::stod(f[4])});
        } catch (const std::exception&) {
            return false;
        }
    }
    return !bars.empty();
}

// Names are the game's own, but an ampersand or an angle bracket would break the file.
std::string Escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// 100000 as "100,000".
std::string Grouped(long number) {
    std::string digits = std::to_string(number);
    // Working from the right keeps the positions still to come valid: 1234567 becomes 1234,567 and
    // then 1,234,567. The position is signed because it drops to 0 or below for three digits or
    // fewer, which ends the loop without a leading comma.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), ",");
    }
    return digits;
}

// The bars come by value, so sorting leaves the caller's order alone; equal rates keep their order
// from the file.
void WriteChart(std::ostream& out, std::vector<Bar> bars) {
    std::stable_sort(bars.begin(), bars.end(),
                     [](const Bar& a, const Bar& b) { return a.Rate > b.Rate; });
    long games = 0;
    for (const Bar& b : bars) {
        // One game counts in the row of every player at the table, so adding the rows up would
        // count it several times; the largest row is used instead.
        games = std::max(games, b.Games);
    }
    // Starting above 0 keeps the division in x valid when every rate is 0. A highest whisker of
    // 0.43 gives 8.6 steps, rounded up to 9, so the scale ends at 0.45.
    double top = 0.05;
    for (const Bar& b : bars) {
        top = std::max(top, b.High);
    }
    top = std::ceil(top * 20) / 20;  // the scale ends on a 5 % step

    constexpr int kLeft = 150, kTop = 56, kRow = 30, kWidth = 440, kBar = 18;
    const int height = kTop + kRow * static_cast<int>(bars.size()) + 44;
    // Maps a rate to a horizontal position: with top at 0.5, a rate of 0.25 lands at 150 + 220 =
    // 370.
    const auto x = [&](double rate) { return kLeft + rate / top * kWidth; };
    char buffer[512];
    const auto print = [&](const char* format, auto... values) {
        // Each call must fit in the buffer with its closing zero, as longer text is cut off and
        // would leave a broken tag. The text is always a format, so a literal per cent sign is
        // doubled even without values.
        std::snprintf(buffer, sizeof buffer, format, values...);
        out << buffer;
    };

    print(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" "
        "font-family=\"DejaVu Sans, Arial, sans-serif\" font-size=\"13\">\n",
        kLeft + kWidth + 40, height);
    print("<rect width=\"100%%\" height=\"100%%\" fill=\"#ffffff\"/>\n");
    print(
        "<text x=\"%d\" y=\"24\" font-size=\"16\" font-weight=\"bold\">Win rate by player"
        "</text>\n",
        kLeft);
    print(
        "<text x=\"%d\" y=\"42\" fill=\"#555\">%s simulated games; whiskers: 95 %% "
        "interval</text>\n",
        kLeft, Grouped(games).c_str());
    // The small margin keeps the last line when rounding puts it just past top: 3 * 0.05 comes out
    // slightly above 0.15. SVG paints in order, so the grid goes before the bars that cover it.
    for (int step = 0; step * 0.05 <= top + 1e-9; ++step) {
        const double gx = x(step * 0.05);
        print("<line x1=\"%.1f\" y1=\"%d\" x2=\"%.1f\" y2=\"%d\" stroke=\"#ddd\"/>\n", gx, kTop - 4,
              gx, height - 36);
        print("<text x=\"%.1f\" y=\"%d\" text-anchor=\"middle\" fill=\"#555\">%d %%</text>\n", gx,
              height - 18, step * 5);
    }
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const Bar& b = bars[i];
        const int y = kTop + kRow * static_cast<int>(i);
        // Must match the text PlayerLabel gives index 0, or the human's bar loses its own colour.
        const bool human = b.Player == "Automatic human";
        print("<text x=\"%d\" y=\"%d\" text-anchor=\"end\">%s</text>\n", kLeft - 8, y + kBar - 4,
              Escaped(b.Player).c_str());
        print("<rect x=\"%d\" y=\"%d\" width=\"%.1f\" height=\"%d\" fill=\"%s\"/>\n", kLeft, y,
              x(b.Rate) - kLeft, kBar, human ? "#c0392b" : "#1e7b34");
        const double mid = y + kBar / 2.0;
        // One path draws the whisker from Low to High and then a 10 pixel tick across each end.
        print(
            "<path d=\"M%.1f %.1fH%.1fM%.1f %.1fV%.1fM%.1f %.1fV%.1f\" stroke=\"#000\" "
            "fill=\"none\"/>\n",
            x(b.Low), mid, x(b.High), x(b.Low), mid - 5, mid + 5, x(b.High), mid - 5, mid + 5);
        // The figure stands beyond the whisker's upper end to stay clear of it, but shows the rate
        // itself.
        print("<text x=\"%.1f\" y=\"%d\" fill=\"#333\">%.1f %%</text>\n", x(b.High) + 6,
              y + kBar - 4, 100 * b.Rate);
    }
    out << "</svg>\n";
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "usage: brimstone-chart STATS.csv CHART.svg\n";
        return 2;
    }
    std::vector<Bar> bars;
    // The figures are read before the output is opened, so bad input leaves an existing chart
    // untouched.
    if (!ReadBars(argv[1], bars)) {
        std::cerr << "cannot read the figures in " << argv[1] << "\n";
        return 2;
    }
    std::ofstream out(argv[2]);
    WriteChart(out, bars);
    // Closing flushes what is still buffered, so the test after it catches late write errors as
    // well as a failed open.
    out.close();
    if (!out) {
        std::cerr << "cannot write " << argv[2] << "\n";
        return 2;
    }
    return 0;
}
