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
std::vector<std::pair<std::string, int>> RowsOf(const std::string& part) {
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
        if (fields.size() < 5 || fields[1] != part) {
            continue;
        }
        if (rows.empty() || rows.back().first != fields[2]) {
            rows.emplace_back(fields[2], 0);
        }
        ++rows.back().second;
    }
    return rows;
}

std::vector<int> Counts(const std::string& part) {
    std::vector<int> counts;
    for (const auto& [name, rows] : RowsOf(part)) {
        counts.push_back(rows);
    }
    return counts;
}

TEST(HandlerFiguresTest, RowsPerHandler) {
    const struct {
        const char* part;
        std::vector<int> rows;
    } cases[] = {
        {"20.104", {4, 2, 8, 80}},
        {"20.114", {7, 33}},
        {"20.120", {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}},
        {"20.130", {5, 5, 5, 5, 3, 7, 7, 7, 7, 7, 5, 5, 5, 5, 8, 8}},
        {"20.150", {2, 1, 1, 1, 2, 1, 1, 6, 3, 5, 6, 3, 3}},
        {"20.151", {16, 8, 9, 8}},
        {"20.152", {14, 32, 2, 65, 8, 35}},
        // Commands, clock slips, then detection and spare bits.
        {"20.153", {6, 3, 3, 3, 1, 1, 3, 3, 3, 14}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Counts(c.part), c.rows) << c.part;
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
