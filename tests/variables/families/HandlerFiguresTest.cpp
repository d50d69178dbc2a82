// The dump's rows per handler, in dump order, for the interface, TCM, capture, disruption-time
// and E-carrier families: each handler serves the slots its registrations give it.

#include "src/variables/families/FamilyHandlers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace handler_figures_test {

// The handlers of one group, with their rows, in the order of the dump.
std::vector<std::pair<std::string, int>> RowsOf(const std::string& group) {
    std::ostringstream dump;
    DumpHandlerTables(dump);
    std::istringstream lines(dump.str());
    std::vector<std::pair<std::string, int>> rows;
    std::string line;
    while (std::getline(lines, line)) {
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string field; std::getline(split, field, '|');) {
            fields.push_back(field);
        }
        if (fields.size() < 5 || fields[1] != group) {
            continue;
        }
        if (rows.empty() || rows.back().first != fields[2]) {
            rows.emplace_back(fields[2], 0);
        }
        ++rows.back().second;
    }
    return rows;
}

std::vector<int> Counts(const std::string& group) {
    std::vector<int> counts;
    for (const auto& [name, rows] : RowsOf(group)) {
        counts.push_back(rows);
    }
    return counts;
}

TEST(HandlerFiguresTest, RowsPerHandler) {
    const struct {
        const char* group;
        std::vector<int> rows;
    } cases[] = {
        {"tcm-frequency-offset", {4, 2, 8, 80}},
        {"capture", {7, 33}},
        {"disruption-time", {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}},
        {"interface", {5, 5, 5, 5, 3, 7, 7, 7, 7, 7, 5, 5, 5, 5, 8, 8}},
        {"e-generator", {2, 1, 1, 1, 2, 1, 1, 6, 3, 5, 6, 3, 3}},
        {"e-error", {16, 8, 9, 8}},
        {"e0", {14, 32, 2, 65, 8, 35}},
        // Commands, clock slips, then detection and spare bits.
        {"e-command", {6, 3, 3, 3, 1, 1, 3, 3, 3, 14}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Counts(c.group), c.rows) << c.group;
    }
}

TEST(HandlerFiguresTest, EveryLineHasItsFiveFields) {
    std::ostringstream dump;
    DumpHandlerTables(dump);
    std::istringstream lines(dump.str());
    for (std::string line; std::getline(lines, line);) {
        EXPECT_EQ(std::count(line.begin(), line.end(), '|'), 4) << line;
    }
}

TEST(HandlerFiguresTest, FrequencyOffsetSlotsOfEveryInterface) {
    std::map<std::string, std::vector<int>> slots;
    std::ostringstream dump;
    DumpHandlerTables(dump);
    std::istringstream lines(dump.str());
    int first = 0;
    int count = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.find("|FrequencyOffsetVariableHandler|") == std::string::npos) {
            continue;
        }
        const int slot = std::stoi(line.substr(line.find("Handler|") + 8));
        if (count % 5 == 0) {
            first = slot;
        }
        EXPECT_EQ(slot, first + count % 5) << line;
        ++count;
    }
    EXPECT_EQ(count, 80);
}

} // namespace handler_figures_test
