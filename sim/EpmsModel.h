#pragma once
// The target's side of the performance-monitoring standards family: each read is answered with
// the record that the target holds for it, carrying the keys the request sent (the target's
// echo); the data read without waiting comes back as event 8, a threshold write as event 7.
// Where the PM information is set, it is answered by its keys as a unit does: the signal types
// of each test, each signal's description (its path names the signal and its interface) and the
// standards each signal supports.

#include "sim/RecordFamilyModel.h"
#include "src/opcodes/records/EpmsRecords.h"
#include "src/opcodes/records/TestCaseRecords.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace sim {

const RecordFamilySpec& EpmsSpec();

// The first of the two figure masks of a PM_DATA answer (the second follows it).
inline constexpr std::size_t kPmDataFirstMask = 41 + 120;

class EpmsModel : public RecordFamilyModel {
public:
    EpmsModel();

    // The host-order record the target answers a read of `desc` with (its figures), made from
    // the defaults when new.
    std::vector<BYTE>& Answer(const records::RecordDesc& desc);
    // Faults of every answer.
    std::optional<WORD> answerVersion;
    std::optional<DWORD> answerSizeWord;
    DWORD lastCommand6Key = 0;
    // The PM information (empty: the stored answers as they are). The figures and masks of
    // PM_DATA are those of Answer(PM_DATA); its keys are the request's.
    std::map<DWORD, std::uint64_t> signalTypesOf;       // test -> available signal types
    std::map<std::uint64_t, std::uint64_t> interfaceOf; // signal type -> its interface's
    std::map<std::uint64_t, DWORD> standardsOf;         // signal type -> supported standards
    // The unit's test case. Where no PM information is set, each test offers, as a unit does,
    // the signal of its PDH line interface (DS1, E1, DS3, E3, E4), carried by that interface,
    // with the PDH standards; other tests offer none.
    std::function<TEST_CASE_CONFIG()> testCase;
    static std::uint64_t PdhSignalOf(DWORD testType);
    // The signals a test offers: its line's PDH signal and, in an M13 test, the DS1 it carries.
    static std::uint64_t PdhSignalsOf(DWORD testType);
    // The interface that carries a signal of a test (the M13 test's DS1: its DS3).
    static std::uint64_t PdhInterfaceOf(DWORD testType, std::uint64_t signal);
    // The unit's measured figures of (test, signal, standard code), written into a host-order
    // PM_DATA record; false where it measures none (the stored answer stands). Asked only where
    // no PM information is set.
    std::function<bool(DWORD test, std::uint64_t signal, DWORD standard, std::vector<BYTE>& record)>
        figuresOf;
    static constexpr DWORD kPdhStandards = 0x83; // G.821 OOSM, G.826 ISM, M.2100 ISM
    // How many PM_DATA requests arrived (the polling of the selections).
    std::size_t pmDataRequests = 0;

    // The payload of `command` carrying the answer of `desc` with the keys of `keys` (host).
    std::vector<BYTE> AnswerPayload(BYTE command, const records::RecordDesc& desc,
                                    const std::vector<BYTE>& keys);

protected:
    bool Special(const OpcodeMessage& request, BYTE command, std::vector<ModelOut>& out) override;

private:
    DWORD TestTypeOf(const std::vector<BYTE>& record) const;
    void ApplyPmInformation(const records::RecordDesc& desc, std::vector<BYTE>& record) const;
    std::map<const records::RecordDesc*, std::vector<BYTE>> m_answers;
};

} // namespace sim
