#pragma once
// The target's side of the event logger family: two logs of entries a test fills, whose status
// and ranges it answers (or pushes as events 1 and 5 when the host does not wait), and the
// configuration of each logger, kept by its index.

#include "sim/GeneratorLoop.h"
#include "sim/RecordFamilyModel.h"
#include "src/opcodes/records/LoggerRecords.h"

#include <optional>
#include <vector>

namespace sim {

const RecordFamilySpec& LoggerSpec();

class LoggerModel : public RecordFamilyModel {
public:
    LoggerModel();

    std::vector<LOGGER_ENTRY> log[2]; // host order, entry k numbered k
    // Faults of the status and entry answers: another status size word, fewer entries carried
    // than the range holds.
    std::optional<DWORD> statusSizeWord;
    std::optional<std::size_t> entriesCarried;

    // The status record of `logger` and, with `withEntries`, its entries first to last (last
    // 0xFFFFFFFF: to the end of the log), as a payload of `command`.
    std::vector<BYTE> StatusPayload(BYTE command, DWORD logger, DWORD first, DWORD last,
                                    bool withEntries) const;
    // A test of the unit started (its log begins anew with the start event) or stopped (the
    // stop event ends it), at `seconds` of the unit's clock.
    void LogTestRun(int test, bool started, DWORD seconds);
    // What an analyser of a running test received, at `seconds` of the unit's clock, in that
    // test's log under `layer`: a burst of errors with its count (one errored second); an alarm
    // from its start, its seconds pending until it ends.
    void LogAnalyserEvent(int test, BYTE layer, const LoopEvent& event, DWORD seconds);

protected:
    bool Special(const OpcodeMessage& request, BYTE command, std::vector<ModelOut>& out) override;

private:
    DWORD m_startedAt[2] = {}; // the clock's reading at each test's start
};

} // namespace sim
