/*
 * Keeps one row per argument-free command, so that its name, request, offline answer and interface
 * word are changed in one place. The enumerators of Command are expanded from the rows here, in
 * row order. CommandRow is the shape a row has at run time, and RowOf leads from an enumerator to
 * it. CommandService::RunCommand takes the same enumerator, so a caller names a command without
 * knowing its request.
 */
#pragma once
// The commands of CUpdateDataStruct that only forward to one request without arguments:
//   COMMAND_(Name, Request, offline answer, interface word)
// Offline answer: One (1, nothing sent) or Own (sent without testing the connection: the
// request's own status). The interface word is the detection requests' first argument (0 for
// the others). The members are generated from these rows.

#include "platform/base/Types.h"
#include "src/data/UdsRequests.h"

// The four DS3 detection rows send the same requests as the four DS1 rows, so the interface word
// alone tells them apart: 0x4000 for DS1, 1024 (0x400) for DS3. The request column decides what is
// sent, not the name: ResetDS1History sends ResetDS1History2API. Each row but the last ends in a
// backslash, and a line comment put inside the list would swallow the rows after it, because lines
// are joined before comments are removed.
#define SUI_UDS_COMMANDS(COMMAND_)                                                                 \
    COMMAND_(StartDS1AutoDetection, StartAutoDetectionAPI, One, 0x4000)                            \
    COMMAND_(StopDS1AutoDetection, StopAutoDetectionAPI, One, 0x4000)                              \
    COMMAND_(CancelDS1AutoDetection, CancelAutoDetectionAPI, One, 0x4000)                          \
    COMMAND_(SynchronizeDS1Generator, SynchronizeGeneratorAPI, One, 0x4000)                        \
    COMMAND_(StartDS3AutoDetection, StartAutoDetectionAPI, One, 1024)                              \
    COMMAND_(StopDS3AutoDetection, StopAutoDetectionAPI, One, 1024)                                \
    COMMAND_(CancelDS3AutoDetection, CancelAutoDetectionAPI, One, 1024)                            \
    COMMAND_(SynchronizeDS3Generator, SynchronizeGeneratorAPI, One, 1024)                          \
    COMMAND_(ResetDS1Results, ResetDS1ResultsAPI, Own, 0)                                          \
    COMMAND_(ResetDS1SignalAnalyserResults, ResetDS1SignalAnalyserResultsAPI, Own, 0)              \
    COMMAND_(ResetDS1History, ResetDS1History2API, Own, 0)                                         \
    COMMAND_(ResetDS3Results, ResetDS3ResultsAPI, Own, 0)                                          \
    COMMAND_(ResetDS3SignalAnalyserResults, ResetDS3SignalAnalyserResultsAPI, Own, 0)              \
    COMMAND_(ResetDS3History, ResetDS3HistoryAPI, Own, 0)                                          \
    COMMAND_(ResetFeacResults, ResetFeacResultsAPI, One, 0)                                        \
    COMMAND_(ResetFeacHistory, ResetFeacHistoryAPI, One, 0)                                        \
    COMMAND_(ResetM13MuxResults, ResetM13MuxResultsAPI, One, 0)                                    \
    COMMAND_(ResetM13MuxHistory, ResetM13MuxHistoryAPI, One, 0)                                    \
    COMMAND_(ResetSonetResults, ResetSonetResultsAPI, One, 0)                                      \
    COMMAND_(ResetSonetHistory, ResetSonetHistoryAPI, One, 0)                                      \
    COMMAND_(ResetSonetSignalAnalyserResults, ResetSonetSignalAnalyserResultsAPI, One, 0)          \
    COMMAND_(ResetSonetSignalAnalyserResults2, ResetSonetSignalAnalyserResults2API, One, 0)        \
    COMMAND_(SendSonetCommand2189, TargetSonetCmd23API, One, 0)                                    \
    COMMAND_(SendSonetCommand2190, TargetSonetCmd22API, One, 0)                                    \
    COMMAND_(SendSonetCommand2209, TargetSonetCmd24API, One, 0)                                    \
    COMMAND_(SendSonetCommand2210, TargetSonetCmd25API, One, 0)                                    \
    COMMAND_(ResetE1Results, ResetE1ResultsAPI, One, 0)                                            \
    COMMAND_(ResetE1SignalAnalyserResults, ResetE1SignalAnalyserResultsAPI, One, 0)                \
    COMMAND_(ResetE1History, ResetE1HistoryAPI, One, 0)                                            \
    COMMAND_(ResetE3Results, ResetE3ResultsAPI, One, 0)                                            \
    COMMAND_(ResetE3SignalAnalyserResults, ResetE3SignalAnalyserResultsAPI, One, 0)                \
    COMMAND_(ResetE3History, ResetE3HistoryAPI, One, 0)                                            \
    COMMAND_(ResetE123Results, ResetE123ResultsAPI, One, 0)                                        \
    COMMAND_(ResetE123History, ResetE123HistoryAPI, One, 0)                                        \
    COMMAND_(ResetE4Results, ResetE4ResultsAPI, One, 0)                                            \
    COMMAND_(ResetE4SignalAnalyserResults, ResetE4SignalAnalyserResultsAPI, One, 0)                \
    COMMAND_(ResetE4History, ResetE4HistoryAPI, One, 0)                                            \
    COMMAND_(RequestPRMInfo, RequestPRMInfoAPI, One, 0)                                            \
    COMMAND_(RequestLastBOMReceived, RequestLastBOMReceivedAPI, One, 0)                            \
    COMMAND_(ClearSystemManagerTimeout, ClearRudivuvModeAPI, One, 0)                               \
    COMMAND_(ResetFreqOffset, ResetFreqOffsetAPI, Own, 0)                                          \
    COMMAND_(TargetDatacomCmd29API, TargetDatacomCmd29API, One, 0)                                 \
    COMMAND_(TargetDatacomCmd28API, TargetDatacomCmd28API, One, 0)                                 \
    COMMAND_(TargetDatacomCmd44API, TargetDatacomCmd44API, One, 0)                                 \
    COMMAND_(TargetDatacomCmd45API, TargetDatacomCmd45API, One, 0)

namespace uds {

// The third column of a row is one of these names without its scope, so an expansion that uses the
// column has to add Offline:: itself. The DS1 and DS3 resets and ResetFreqOffset are Own; the
// other rows, the FEAC, M13, SONET and E-carrier resets among them, are One.
enum class Offline : BYTE { One, Own };

// Keeps the first column and drops the other three. The comma it leaves after each name is what
// lets Count follow the last row. It is undefined right after use, so files that include this
// header don't inherit it.
#define SUI_UDS_COMMAND_ID(name, request, offline, word) name,
// Values run from 0 in row order: StartDS1AutoDetection is 0, ResetDS1Results is 8, and Count
// equals the number of rows, now 45. Inserting or moving a row renumbers the ones after it, so a
// stored number does not stay tied to its command. The BYTE base leaves room for 255 rows beside
// Count.
enum class Command : BYTE { SUI_UDS_COMMANDS(SUI_UDS_COMMAND_ID) Count };
#undef SUI_UDS_COMMAND_ID

// Holds the four columns in the order the table gives them. A reordering of the fields has to be
// matched wherever rows are turned into this struct by position.
struct CommandRow {
    const char* name;
    Request request;
    Offline offline;
    DWORD word;
};

// The answer is a reference, which leaves no way to say that there is no such row. Pass an
// enumerator that came from a row; Count is only the number of rows.
const CommandRow& RowOf(Command command);

} // namespace uds
