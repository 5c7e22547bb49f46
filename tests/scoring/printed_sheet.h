// The score sheet's lines as comparable values: each text with its column.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "cards/controls_model.h"

namespace bsz::test {

using PrintedLine = std::vector<std::pair<int, std::string>>;

inline std::vector<PrintedLine> Printed(const ScoreSheet& sheet) {
    std::vector<PrintedLine> lines;
    for (const SheetLine& line : sheet.Lines) {
        PrintedLine& printed = lines.emplace_back();
        for (const SheetText& text : line) {
            printed.emplace_back(text.Column, text.Text);
        }
    }
    return lines;
}

}  // namespace bsz::test
