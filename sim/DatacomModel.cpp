/*
 * Plays the target's side of the Datacom family: it answers commands from stored records and makes
 * up the results of running tests. Handle passes a request to the generic model and then adds the
 * events that follow from an accepted setup. Special covers commands that need more than storing,
 * such as starting a link run or editing the ping lists. Periodic moves time on: statistics,
 * gigabit BERT counters, pings, and then steps of the link run held in `run`. The optional members
 * bend single answers, for instance a forced status or count.
 */
#include "sim/DatacomModel.h"

#include "sim/OpcodeHeaders.h"
#include "src/opcodes/CDatacomOpcode.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace sim {

namespace datacom_model {

// Swaps a copy, so the caller's record stays in host order. The size override goes in before the
// swap and so reaches the wire in the same byte order as the other fields.
template <typename T> std::vector<BYTE> Wire(const T& record, std::optional<DWORD> sizeWord) {
    T copy = record;
    if (sizeWord) {
        copy.size = *sizeWord;
    }
    std::vector<BYTE> bytes(reinterpret_cast<const BYTE*>(&copy),
                            reinterpret_cast<const BYTE*>(&copy) + sizeof copy);
    records::SwapRecord(records::DescOf<T>(), bytes.data(), bytes.size(),
                        records::Direction::ToWire);
    return bytes;
}

// The port status and the statistics of both ports.
const RecordFamilySpec::Push kResults[] = {{24, 46}, {32, 123}, {33, 124}, {35, 121}, {36, 122}};

// A set command's number also serves as the number of the event that echoes its record: 3 both
// sets LINK_PERFORM and announces it.
constexpr BYTE kSetInterfaceSetup = 1;
constexpr BYTE kEventPortStatus = 24;
constexpr BYTE kInterfaceSetupCommand = 25;
constexpr BYTE kSetTrafficGen = 43;
constexpr BYTE kSetLinkPerform = 3;
constexpr BYTE kDetectRemote = 22;
constexpr BYTE kEtherbertCommand = 30;
constexpr BYTE kEventLinkMsg = 17;
constexpr BYTE kEventRateStatus = 18;
constexpr BYTE kEventSummary = 19;
constexpr BYTE kEventRemote = 21;
// The step messages of one frame size before its result.
constexpr DWORD kStepCodes[] = {12, 1, 2, 3, 6, 7, 8, 9};
constexpr int kStepsPerSize = 11;
constexpr std::array<DWORD, 7> kRfcSizes = {64, 128, 256, 512, 1024, 1280, 1518};

// Result kind, result item and its event command by run code.
struct RunKind {
    BYTE code;
    BYTE kind;
    WORD item;
    BYTE event;
};
// The kinds use the high four bits, which leaves the low four for the index of the frame size.
// Latency (0x40) at the third size gives the key 0x40 | 2 = 0x42.
constexpr RunKind kRunKinds[] = {{1, 0x10, 106, 5},
                                 {2, 0x20, 107, 7},
                                 {3, 0x30, 108, 9},
                                 {4, 0x40, 109, 11},
                                 {6, 0x60, 110, 13}};
// Answers null for a code without a row, such as 5. Special checks this before it starts a run, so
// LinkStep and PushResult can use the answer without a check of their own.
const RunKind* KindOf(BYTE code) {
    for (const RunKind& kind : kRunKinds) {
        if (kind.code == code) {
            return &kind;
        }
    }
    return nullptr;
}

// The resize makes any body length acceptable: a short body is filled up with zeros and a long one
// is cut to the record. The swap then works on exactly sizeof(T) bytes.
template <typename T> T FromWire(std::span<const BYTE> wire) {
    std::vector<BYTE> bytes(wire.begin(), wire.end());
    bytes.resize(sizeof(T));
    records::SwapRecord(records::DescOf<T>(), bytes.data(), bytes.size(),
                        records::Direction::ToHost);
    T value{};
    std::memcpy(&value, bytes.data(), sizeof(T));
    return value;
}

// The frame sizes a LINK_PERFORM runs over.
std::vector<DWORD> SizesOf(const LINK_PERFORM& link) {
    std::vector<DWORD> sizes;
    // Mode 0 gives one size, mode 1 the fixed table, and any other mode the user's list. The list
    // ends at its count, at seven entries or at the first zero: a count of 3 over 64, 0, 512
    // yields 64 alone. The result may be empty, and then no run starts.
    if (link.FrameSizeMode == 0) {
        sizes.push_back(link.ConstantFrameSize);
    } else if (link.FrameSizeMode == 1) {
        sizes.assign(kRfcSizes.begin(), kRfcSizes.end());
    } else {
        for (std::size_t i = 0; i < 7 && i < link.FrameSizeCount && link.UserFrameSizes[i] != 0;
             ++i) {
            sizes.push_back(link.UserFrameSizes[i]);
        }
    }
    return sizes;
}

// Clearing first keeps remains of an earlier text out of the field. A text as long as the field or
// longer is cut to it and ends without a zero, so readers must go by the field's size.
void CopyText(char* field, std::size_t size, const char* text) {
    std::memset(field, 0, size);
    std::memcpy(field, text, std::min(size, std::strlen(text)));
}

constexpr WORD kGigaGenerator = 129;
constexpr WORD kGigaAnalyzer = 131;
constexpr BYTE kGigaGeneratorEvent[2] = {49, 51};
constexpr BYTE kGigaAnalyzerEvent[2] = {53, 55};

// A port's analyzer condition: the record offset of its current byte (history next, seconds
// after them; the error kinds add their count and ratio).
constexpr int kAlarmOffsets[3] = {6, 12, 18};
// An error block takes 18 bytes: current, history, seconds at +2, count at +6 and a double ratio
// at +10. An alarm block stops after the seconds and takes 6, hence the different spacing of the
// two tables.
constexpr int kErrorOffsets[3] = {24, 42, 60};

// Copies the bytes instead of casting the pointer, because the fields are not aligned: the first
// error ratio lies at 24 + 10 = 34.
template <typename T> T At(const BYTE* record, int offset) {
    T value{};
    std::memcpy(&value, record + offset, sizeof value);
    return value;
}
template <typename T> void Put(BYTE* record, int offset, T value) {
    std::memcpy(record + offset, &value, sizeof value);
}

// The top byte is the leading digit, the next one the tenths, and the low 16 bits the negative
// power of ten. 0x02050003 reads as 2.5 x 10^-3, and the default 0x01000006 as 10^-6.
double RateOf(DWORD code) {
    const double digit = (code >> 24) & 0xFF;
    const double tenths = (code >> 16) & 0xFF;
    return (digit + tenths / 10.0) * std::pow(10.0, -static_cast<double>(code & 0xFFFF));
}

// The generator's defaults: PRBS 2E31-1, framed, one bit error a request, rates 1E-6.
GIGA_BERT_GENERATOR_CONFIG DefaultGenerator() {
    // The value initialisation leaves AlarmOn and RateGenerationOn at 0, so a default generator
    // sends nothing until the host switches one of them on.
    GIGA_BERT_GENERATOR_CONFIG generator{};
    generator.size = 76;
    generator.version = 1;
    generator.Framing = 2;
    generator.AlarmType = 2;
    generator.ErrorAmount = 1;
    for (std::size_t kind = 0; kind < 3; ++kind) {
        generator.ErrorRates[kind] = 0x01000006;
    }
    return generator;
}

} // namespace datacom_model

const RecordFamilySpec& DatacomSpec() {
    static const RecordFamilySpec spec{"Datacom",
                                       CDatacomOpcode::kOpcode,
                                       5,
                                       records::kDatacomRecords,
                                       {},
                                       CDatacomOpcode::Commands(),
                                       datacom_model::kResults};
    return spec;
}

// Works on record 41 as the base class set it up and writes it back whole, so fields not named
// here keep the values they had.
DatacomModel::DatacomModel() : RecordFamilyModel(DatacomSpec()) {
    // A unit starts with sizes a test can run: one 64-byte frame, or the RFC 2544 sizes.
    LINK_PERFORM link = Read<LINK_PERFORM>(41);
    link.ConstantFrameSize = 64;
    for (std::size_t i = 0; i < datacom_model::kRfcSizes.size(); ++i) {
        link.UserFrameSizes[i] = datacom_model::kRfcSizes[i];
    }
    // With a user's list, just the first of the seven sizes filled in above would run until the
    // host raises this count.
    link.FrameSizeCount = 1;
    // Each interface mode's direction is the first its list offers: master to slave, TX to RX,
    // port 1 to port 2.
    link.TestDirection[0] = 0;
    // The index is the interface mode, which Special uses to pick a run's direction. PushResult
    // treats both 5 and 3 as a test with results for the first direction alone.
    link.TestDirection[1] = 5;
    link.TestDirection[2] = 3;
    // And each test kind's settings at a value its list offers, as a unit keeps them: nothing
    // the pages or the report show reads as out of range.
    link.ThruAccuracyUnit = 1;
    link.ThruAccuracy = 1;
    link.ThruTestTimeUnit = 2;
    link.ThruTestTime = 60;
    link.ThruVerifications = 1;
    link.BurstAccuracyUnit = 8;
    link.BurstAccuracy = 1;
    link.LatencyBurstTime = 120;
    link.LatencyTrials = 20;
    link.BurstMaxTime = 2;
    link.BurstTrials = 1;
    link.FrameLossGranularity = 10;
    link.FrameLossTestTimeUnit = 2;
    link.FrameLossVerifications = 1;
    // The BERT's pattern is one of its six, its time per frame size one minute (in quarter
    // seconds), one pattern error in 10^6 bits.
    link.BertPattern = 5;
    link.BertTestTime = 240;
    link.BertErrorRate = 1000000;
    Write(41, link);
    // Both ports' gigabit BERT generators start at their defaults (one error a request).
    for (WORD port : {WORD{0}, WORD{1}}) {
        // Port 0 uses record 129 and port 1 record 130. The analyzers follow the same scheme from
        // 131.
        Write(static_cast<WORD>(datacom_model::kGigaGenerator + port),
              datacom_model::DefaultGenerator());
    }
}

std::vector<REMOTE_RUDIVUV_INFO> DatacomModel::DefaultRemoteSets() {
    std::vector<REMOTE_RUDIVUV_INFO> sets(3);
    const BYTE macs[3][6] = {{0x00, 0x50, 0xC2, 0x10, 0x00, 0x01},
                             {0x00, 0x50, 0xC2, 0x10, 0x00, 0x02},
                             {0x00, 0x50, 0xC2, 0x10, 0x00, 0x03}};
    // The first and third sets share an IP address but have different MAC addresses, so a reader
    // that tells units apart by IP address alone would merge them.
    const DWORD addresses[3] = {0xC0A8010A, 0xC0A8010B, 0xC0A8010A};
    // Texts that fill their fields leave no terminator.
    const char* companies[3] = {"Rokenta Field Services, North Division!!", "Lab B", "Again"};
    const char* users[3] = {"Alice Operator Twentyfive", "Bob", "Carol"};
    const char* phones[3] = {"+1 555 0100 extension 77", "+1 555 0101", "+1 555 0102"};
    for (std::size_t i = 0; i < sets.size(); ++i) {
        REMOTE_RUDIVUV_INFO& set = sets[i];
        set.size = 110;
        std::memcpy(set.MacAddress, macs[i], 6);
        set.IpAddress = addresses[i];
        set.SubnetMask = 0xFFFFFF00;
        datacom_model::CopyText(set.Company, sizeof set.Company, companies[i]);
        datacom_model::CopyText(set.User, sizeof set.User, users[i]);
        datacom_model::CopyText(set.Phone, sizeof set.Phone, phones[i]);
    }
    return sets;
}

// Stores the message under its result key before making the event, so each pair of test kind and
// frame size keeps its own last message. Fields not set here keep what that key held before.
void DatacomModel::PushLinkMsg(std::vector<ModelOut>& out, BYTE key, DWORD code, DWORD finished) {
    LINK_MSG message = Read<LINK_MSG>(50, key);
    message.size = 27;
    message.ResultKey = key;
    message.LinkMsgCode = code;
    message.LinkTestFinished = finished;
    Write(50, message, key);
    // Each message tells a step of the link test: a later one never takes its place.
    ModelOut event = Event(datacom_model::kEventLinkMsg, 50, key);
    event.record = 0;
    out.push_back(std::move(event));
}

// Needs a run in progress, an index within its sizes and a code known to KindOf. It writes the
// result record for that code and then pushes the event that goes with it.
void DatacomModel::PushResult(std::vector<ModelOut>& out, BYTE index) {
    const datacom_model::RunKind* kind = datacom_model::KindOf(run->code);
    const DWORD size = run->sizes[index];
    // With resultIndexNine set, results of all frame sizes go under index 9, each replacing the
    // one before; otherwise each size has its own slot.
    const BYTE slot = resultIndexNine ? 9 : index;
    // Direction 1 reports the second direction alone, 2 reports both, and any other value the
    // first alone. Figures of a direction that is not valid stay 0.
    const bool validA = run->direction != 1;
    const bool validB = run->direction == 1 || run->direction == 2;
    const double lineBits = static_cast<double>(run->lineRate) * 1e6;
    const double rate = lineBits * 0.95;
    // Each frame costs 20 bytes more on an Ethernet wire: preamble, start delimiter and the gap
    // between frames. At 1000 Mbit/s, 64-byte frames at 95 % load give 950000000 / (84 x 8), about
    // 1413690 frames a second.
    const double frameRate = rate / (static_cast<double>(size + 20) * 8.0);
    // Fills the fields that four of the result types have in common. The BERT result sets its own,
    // because its first direction is valid whatever the run's direction.
    const auto head = [&](auto& result) {
        result.FrameSize = size;
        result.FrameSizeIndex = slot;
        result.LineRate = run->lineRate;
        result.PortIndex = run->port;
        result.DirectionValid = validA ? 1 : 0;
    };
    switch (run->code) {
    case 1: {
        THRU_LINK_RESULT result{};
        records::StampRecord(records::DescOf<THRU_LINK_RESULT>(), reinterpret_cast<BYTE*>(&result));
        head(result);
        // The field has 32 bits, and converting a larger double to DWORD would be undefined. At
        // 10000 Mbit/s the rate of 9.5 x 10^9 is therefore reported as 0xFFFFFFFF, while 1000
        // Mbit/s gives 950000000 unchanged.
        const DWORD bits = rate >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<DWORD>(rate);
        result.DirectionRate = validA ? bits : 0;
        result.DirectionFrameRate = validA ? static_cast<DWORD>(frameRate) : 0;
        result.DirectionValidB = validB ? 1 : 0;
        result.DirectionRateB = validB ? bits : 0;
        result.DirectionFrameRateB = validB ? static_cast<DWORD>(frameRate) : 0;
        Write(106, result, slot);
        break;
    }
    case 2: {
        BURST_LINK_RESULT result{};
        records::StampRecord(records::DescOf<BURST_LINK_RESULT>(),
                             reinterpret_cast<BYTE*>(&result));
        head(result);
        // Bursts of one second's frames at the line rate.
        const double frames = lineBits / (static_cast<double>(size + 20) * 8.0);
        // Counts the frame's own bytes and not the 20 bytes of overhead, so the bit rate stays
        // below the line rate: 64-byte frames at 1000 Mbit/s make about 761.9 Mbit/s.
        result.BurstBitRate = validA ? static_cast<double>(size) * 8.0 * frames : 0.0;
        result.BurstFrameRate = validA ? frames : 0.0;
        result.BurstLength = validA ? frames : 0.0;
        result.DirectionValidB = validB ? 1 : 0;
        result.BurstBitRateB = validB ? static_cast<double>(size) * 8.0 * frames : 0.0;
        result.BurstFrameRateB = validB ? frames : 0.0;
        result.BurstLengthB = validB ? frames : 0.0;
        Write(107, result, slot);
        break;
    }
    case 3: {
        FRAME_LOSS_LINK_RESULT result{};
        records::StampRecord(records::DescOf<FRAME_LOSS_LINK_RESULT>(),
                             reinterpret_cast<BYTE*>(&result));
        head(result);
        LINK_PERFORM link = Read<LINK_PERFORM>(41);
        // The override replaces the configured step for this result but is not written back to
        // record 41. A step of 0 skips the loop below and leaves the loss at 0 throughout.
        const BYTE granularity = lossGranularity.value_or(link.FrameLossGranularity);
        result.LossGranularity = granularity;
        result.DirectionValidB = validB ? 1 : 0;
        result.LossGranularityB = granularity;
        // The loss at load 100 - granularity x i: the load above 90 % loses what exceeds it.
        for (std::size_t i = 0; granularity != 0 && i < 100 && i * granularity <= 100; ++i) {
            // The loop's limit keeps this from going below zero. With a step of 5 the loads 100,
            // 95 and 90 lose 10, 5 and 0 %; with a step of 1 the limit of 100 entries ends the
            // table at load 1.
            const std::size_t load = 100 - i * granularity;
            const BYTE loss = load > 90 ? static_cast<BYTE>(load - 90) : 0;
            result.LossPercent[i] = validA ? loss : 0;
            result.LossPercentB[i] = validB ? loss : 0;
        }
        Write(108, result, slot);
        break;
    }
    case 4: {
        LATENCY_LINK_RESULT result{};
        records::StampRecord(records::DescOf<LATENCY_LINK_RESULT>(),
                             reinterpret_cast<BYTE*>(&result));
        head(result);
        // Ticks of 40 ns: the frame's time on the wire plus 10 us.
        const DWORD ticks = 250 + size / 10;
        // A 64-byte frame gives 250 + 6 = 256 ticks, or 10.24 us, with 246 and 266 as its
        // extremes. Since ticks starts at 250, subtracting 10 can't wrap.
        result.LatencyAverage = validA ? ticks : 0;
        result.LatencyMinimum = validA ? ticks - 10 : 0;
        result.LatencyMaximum = validA ? ticks + 10 : 0;
        result.MeasuredUtilization = validA ? 95 : 0;
        result.DirectionValidB = validB ? 1 : 0;
        result.LatencyAverageB = validB ? ticks : 0;
        result.LatencyMinimumB = validB ? ticks - 10 : 0;
        result.LatencyMaximumB = validB ? ticks + 10 : 0;
        result.MeasuredUtilizationB = validB ? 95 : 0;
        Write(109, result, slot);
        break;
    }
    // Reached for code 6, the one code in kRunKinds without a case above.
    default: {
        ETHERBERT_LINK_RESULT result{};
        records::StampRecord(records::DescOf<ETHERBERT_LINK_RESULT>(),
                             reinterpret_cast<BYTE*>(&result));
        result.FrameSize = size;
        result.FrameSizeIndex = slot;
        result.LineRate = run->lineRate;
        result.DirectionValid = 1;
        result.DataErrorCount = run->dataErrors;
        result.DataErrorSeconds = run->dataErrors != 0 ? 1 : 0;
        // Relates the errors to one second of line bits, so 5 errors at 1000 Mbit/s give 5 x
        // 10^-9. A line rate of 0 gives a rate of 0 instead of a division by zero.
        result.DataErrorRate =
            lineBits > 0.0 ? static_cast<double>(run->dataErrors) / lineBits : 0.0;
        Write(110, result, slot);
        break;
    }
    }
    out.push_back(Event(kind->event, kind->item, slot));
}

// Moves the run on by one step and needs `run` to be set. A frame size takes eleven calls: eight
// step messages, the result, the rate record and the closing message. Two sizes therefore take 22
// calls. After the last size, or a lost link, `run` is empty.
void DatacomModel::LinkStep(std::vector<ModelOut>& out) {
    const datacom_model::RunKind* kind = datacom_model::KindOf(run->code);
    const BYTE index = static_cast<BYTE>(run->size);
    const BYTE key = static_cast<BYTE>(kind->kind | index);
    // Takes the step and counts it at once, so the early returns below need not do so.
    const int step = run->step++;
    if (step < 8) {
        // A forced loss of the link takes the place of the fifth step message of the chosen size.
        // The message goes out first because its key comes from the run, and the return keeps the
        // code below from using a run that has ended.
        if (linkDownAtSize && *linkDownAtSize == run->size && step == 4) {
            PushLinkMsg(out, key, 14, 1);
            EndLinkRun(out);
            return;
        }
        PushLinkMsg(out, key, datacom_model::kStepCodes[step], 0);
        return;
    }
    if (step == 8) {
        PushResult(out, index);
        // Each frame size is measured on its own: errors sent from now on belong to the next.
        run->dataErrors = 0;
        return;
    }
    if (step == 9) {
        // One rate record per result kind, the run's counters so far: the result dialogs read
        // it back under the kind alone.
        const BYTE kindKey = kind->kind;
        LINK_RESULT_ENTRY status = Read<LINK_RESULT_ENTRY>(53, kindKey);
        status.size = 38;
        status.ResultKey = kindKey;
        status.Iteration = 1;
        const INTERFACE_SETUP setup = Read<INTERFACE_SETUP>(40);
        status.PortSpeed1 = setup.Speed1;
        status.PortSpeed2 = setup.Speed2;
        // The counters grow with the frame size's position, as running totals would: the first
        // size reports 1000 packets for port 1 and the third 3000. Port 2 reports twice as many.
        status.PacketsTx1 = 1000 * (index + 1u);
        status.PacketsRx1 = 1000 * (index + 1u);
        status.PacketsTx2 = 2000 * (index + 1u);
        status.PacketsRx2 = 2000 * (index + 1u);
        Write(53, status, kindKey);
        out.push_back(Event(datacom_model::kEventRateStatus, 53, kindKey));
        return;
    }
    // run->size is an index, so with three sizes the run ends after index 2. The closing message
    // still carries the finished size's key, and its finished flag is 1 for the last size alone.
    const bool last = run->size + 1 >= run->sizes.size();
    PushLinkMsg(out, key, 10, last ? 1 : 0);
    run->step = 0;
    ++run->size;
    // Comes last because EndLinkRun empties `run`: the step and size must not be touched after it.
    if (last) {
        EndLinkRun(out);
    }
}

void DatacomModel::EndLinkRun(std::vector<ModelOut>& out) {
    run.reset();
    // The unit's record says no test runs any more, whether or not a result dialog is open to
    // hear the end.
    LINK_PERFORM link = Read<LINK_PERFORM>(41);
    // The event goes out only if the record still showed a running test. Clearing the field also
    // matters for the next start, which Special recognises by the change from 0 to another value.
    if (link.LinkTestRunning != 0) {
        link.LinkTestRunning = 0;
        Write(41, link);
        out.push_back(Event(datacom_model::kSetLinkPerform, 41));
    }
}

// Either of the two test slots can make a port busy. Type 64 uses port 0, 65 uses port 1 and 66
// uses both. Without a testCase source no test counts as running.
bool DatacomModel::GigaBertRuns(BYTE port) const {
    if (!testCase) {
        return false;
    }
    const TEST_CASE_CONFIG config = testCase();
    const auto uses = [port](DWORD type) { return type == 66 || type == (port == 0 ? 64u : 65u); };
    return (config.test1Running != 0 && uses(config.test1Type)) ||
           (config.test2Running != 0 && uses(config.test2Type));
}

void DatacomModel::GigaBertPeriod(std::vector<ModelOut>& out) {
    using datacom_model::At;
    using datacom_model::Put;
    const INTERFACE_SETUP setup = Read<INTERFACE_SETUP>(40);
    for (BYTE port : {BYTE{0}, BYTE{1}}) {
        // A port without a running test is passed over whole, so its counters, lamps and checked
        // bits stay as the last period left them, and no event is sent for it.
        if (!GigaBertRuns(port)) {
            continue;
        }
        const GIGA_BERT_GENERATOR_CONFIG generator = Read<GIGA_BERT_GENERATOR_CONFIG>(
            static_cast<WORD>(datacom_model::kGigaGenerator + port));
        const WORD id = static_cast<WORD>(datacom_model::kGigaAnalyzer + port);
        std::vector<BYTE>& bytes = Record(id);
        // Gives the record its full length before the writes by offset. The data pointer is taken
        // afterwards, because a resize may move the bytes.
        bytes.resize(sizeof(GIGA_BERT_ANALYZER));
        BYTE* record = bytes.data();
        // A period is one second of the line: the port checks its line rate's bits (Mbit/s).
        const DWORD speed = port == 0 ? setup.Speed1 : setup.Speed2;
        const double bitsPerPeriod = static_cast<double>(speed) * 1.0e6;
        m_bitsChecked[port] += bitsPerPeriod;
        for (int kind = 0; kind < 3; ++kind) {
            const int at = datacom_model::kAlarmOffsets[kind];
            // AlarmType names one kind, so at most one alarm is on in a period. The other kinds
            // lose their current lamp but keep history and seconds.
            const bool on = generator.AlarmOn != 0 && generator.AlarmType == kind;
            record[at] = on ? 1 : 0;
            if (on) {
                record[at + 1] = 1;
                Put<DWORD>(record, at + 2, At<DWORD>(record, at + 2) + 1);
            }
        }
        for (int kind = 0; kind < 3; ++kind) {
            const int at = datacom_model::kErrorOffsets[kind];
            DWORD errors = 0;
            if (generator.RateGenerationOn != 0 && generator.RateErrorKind == kind) {
                // At 1000 Mbit/s a period checks 10^9 bits, so the default rate of 10^-6 gives
                // 1000 errors. Rounding drops anything under half an error, and no remainder is
                // carried into the next period.
                errors = static_cast<DWORD>(std::llround(
                    datacom_model::RateOf(generator.ErrorRates[kind]) * bitsPerPeriod));
            }
            // Manual errors collected since the last period join those of the rate and are then
            // cleared, so each is counted once.
            errors += m_sentErrors[port][static_cast<std::size_t>(kind)];
            m_sentErrors[port][static_cast<std::size_t>(kind)] = 0;
            record[at] = errors != 0 ? 1 : 0;
            if (errors != 0) {
                record[at + 1] = 1;
                Put<DWORD>(record, at + 2, At<DWORD>(record, at + 2) + 1);
                Put<DWORD>(record, at + 6, At<DWORD>(record, at + 6) + errors);
            }
            // Divides the whole count by all bits checked since the last reset, not by this
            // period's alone. 1000 errors in a first period of 10^9 bits show 10^-6; a second
            // period without errors halves that. With speed 0 and no bits checked yet, the ratio
            // is 0.
            Put<double>(record, at + 10,
                        m_bitsChecked[port] > 0 ? At<DWORD>(record, at + 6) / m_bitsChecked[port]
                                                : 0.0);
        }
        // Read again after the writes by offset: this copy is stored back whole, and one taken
        // earlier would undo the new counters.
        GIGA_BERT_ANALYZER analyzer = Read<GIGA_BERT_ANALYZER>(id);
        analyzer.version = 1;
        analyzer.size = sizeof(GIGA_BERT_ANALYZER);
        // Gigabit Ethernet's 8b/10b coding sends ten bits for eight, so 1000 Mbit/s shows as 1.25
        // GHz. Other speeds are scaled plainly, 100 becoming 100000000.
        analyzer.Frequency = speed == 1000 ? 1250000000ull : ULONGLONG{speed} * 1000000;
        analyzer.FrequencyOffsetMin = 0;
        analyzer.FrequencyOffsetMax = 0;
        Write(id, analyzer);
        out.push_back(Event(datacom_model::kGigaAnalyzerEvent[port], id));
    }
}

// Answers true once it has pushed the reply itself. False leaves the reply to the caller, even
// where the command already had an effect here, as a manual error request does.
bool DatacomModel::GigaBertCommand(const OpcodeMessage& request, BYTE command,
                                   std::vector<ModelOut>& out) {
    using datacom_model::Put;
    switch (command) {
    case 49:
    case 51: {
        // A manual error request (its changed field set) sends its amount of errors of its type
        // while the port's test runs; the analyzer counts them in the current second, which the
        // next period closes (an errored second, the lamps lit). No errors, nothing to count.
        const BYTE port = command == 49 ? 0 : 1;
        const GIGA_BERT_GENERATOR_CONFIG sent =
            datacom_model::FromWire<GIGA_BERT_GENERATOR_CONFIG>(lastBody);
        // The type check keeps the index within the three error kinds. Amounts add up, so two
        // requests of 5 within one period count as 10 errors in one errored second.
        if ((sent.ChangedFields & 0x20) != 0 && sent.SendError != 0 && sent.ErrorType <= 2 &&
            GigaBertRuns(port)) {
            m_sentErrors[port][sent.ErrorType] += sent.ErrorAmount;
        }
        return false;
    }
    case 53:
    case 55: {
        // The analyzer takes the expected framing, pattern and inversion its changed fields name.
        const BYTE port = command == 53 ? 0 : 1;
        const WORD id = static_cast<WORD>(datacom_model::kGigaAnalyzer + port);
        const GIGA_BERT_ANALYZER sent = datacom_model::FromWire<GIGA_BERT_ANALYZER>(lastBody);
        GIGA_BERT_ANALYZER analyzer = Read<GIGA_BERT_ANALYZER>(id);
        // Fields are merged one by one so the stored counters and lamps survive. ChangedFields 5
        // takes over the pattern and the framing and leaves Invert alone.
        if ((sent.ChangedFields & 1) != 0) {
            analyzer.TestPattern = sent.TestPattern;
        }
        if ((sent.ChangedFields & 2) != 0) {
            analyzer.Invert = sent.Invert;
        }
        if ((sent.ChangedFields & 4) != 0) {
            analyzer.Framing = sent.Framing;
        }
        Write(id, analyzer);
        out.push_back(Reply(request, replyStatus));
        out.push_back(Event(datacom_model::kGigaAnalyzerEvent[port], id));
        return true;
    }
    case 56:
    case 58: {
        // The counters, seconds and ratios of the port's analyzer go back to 0.
        const BYTE port = command == 56 ? 0 : 1;
        std::vector<BYTE>& bytes = Record(static_cast<WORD>(datacom_model::kGigaAnalyzer + port));
        bytes.resize(sizeof(GIGA_BERT_ANALYZER));
        // Current and history lamps are not touched by this command; the history lamps have
        // commands of their own, 57 and 59.
        for (int at : datacom_model::kAlarmOffsets) {
            Put<DWORD>(bytes.data(), at + 2, 0);
        }
        for (int at : datacom_model::kErrorOffsets) {
            Put<DWORD>(bytes.data(), at + 2, 0);
            Put<DWORD>(bytes.data(), at + 6, 0);
            Put<double>(bytes.data(), at + 10, 0.0);
        }
        // The checked bits must go back together with the counts, or later ratios would be spread
        // over bits from before the reset. Errors still waiting for the next period are dropped as
        // well.
        m_bitsChecked[port] = 0;
        m_sentErrors[port] = {};
        out.push_back(Reply(request, replyStatus));
        return true;
    }
    case 57:
    case 59: {
        // The history lamps go out.
        const BYTE port = command == 57 ? 0 : 1;
        std::vector<BYTE>& bytes = Record(static_cast<WORD>(datacom_model::kGigaAnalyzer + port));
        bytes.resize(sizeof(GIGA_BERT_ANALYZER));
        for (int at : datacom_model::kAlarmOffsets) {
            // The history byte follows the current byte of each block, so the lamp of an alarm
            // still present stays lit now, and the next period sets its history again.
            bytes[static_cast<std::size_t>(at + 1)] = 0;
        }
        for (int at : datacom_model::kErrorOffsets) {
            bytes[static_cast<std::size_t>(at + 1)] = 0;
        }
        bytes[82] = 0;
        out.push_back(Reply(request, replyStatus));
        return true;
    }
    case 64:
    case 65: {
        // The generator's defaults, pushed.
        const BYTE port = command == 64 ? 0 : 1;
        const WORD id = static_cast<WORD>(datacom_model::kGigaGenerator + port);
        // Replaces the whole generator record, so alarms and error rates that were switched on
        // stop as well. The event then shows the host the values it now has to display.
        Write(id, datacom_model::DefaultGenerator());
        out.push_back(Reply(request, replyStatus));
        out.push_back(Event(datacom_model::kGigaGeneratorEvent[port], id));
        return true;
    }
    default:
        return false;
    }
}

void DatacomModel::PingPeriod(std::vector<ModelOut>& out) {
    if (!testCase) {
        return;
    }
    const TEST_CASE_CONFIG config = testCase();
    // Both conditions must hold in the same slot: a type from 61 to 63 and an options value of
    // exactly 8. Once either slot meets them, the entries of both ports are pinged.
    const auto pinging = [](DWORD type, DWORD state) {
        return type >= 61 && type <= 63 && state == 8;
    };
    if (!pinging(config.test1Type, config.test1Options) &&
        !pinging(config.test2Type, config.test2Options)) {
        return;
    }
    for (BYTE port : {BYTE{0}, BYTE{1}}) {
        std::vector<PING_STAT_ENTRY>& stats = pingStat[port];
        for (const PING_CONFIG_ENTRY& entry : pingConfig[port]) {
            if (entry.Active == 0 || entry.DestinationIp == 0) {
                continue;
            }
            // Statistics are matched by entry index, not by position, since entries can be deleted
            // and added between periods.
            auto found = std::find_if(stats.begin(), stats.end(), [&](const PING_STAT_ENTRY& s) {
                return s.EntryIndex == entry.EntryIndex;
            });
            if (found == stats.end()) {
                PING_STAT_ENTRY fresh{};
                records::StampRecord(records::DescOf<PING_STAT_ENTRY>(),
                                     reinterpret_cast<BYTE*>(&fresh));
                fresh.EntryIndex = entry.EntryIndex;
                stats.push_back(fresh);
                // push_back may move the entries, so the iterator is taken anew instead of reusing
                // the old end.
                found = stats.end() - 1;
            }
            PING_STAT_ENTRY& stat = *found;
            stat.Port = port;
            stat.DestinationIp = entry.DestinationIp;
            // Takes the configured times in turn by the number of replies: with 10 and 20 the
            // replies show 10, 20, 10 and so on. The empty case is tested first because the
            // remainder by zero is undefined.
            const DWORD time =
                roundTripsMs.empty() ? 0 : roundTripsMs[stat.Replies % roundTripsMs.size()];
            // The first reply sets the minimum outright; otherwise the 0 of a fresh entry would
            // stay the smallest value for good.
            stat.Minimum = stat.Replies == 0 ? time : std::min(stat.Minimum, time);
            stat.Maximum = std::max(stat.Maximum, time);
            // Must run before the reply is counted, as the old average stands for the old number
            // of replies. Integer division cuts each step: 10 followed by 21 gives 31 / 2 = 15.
            stat.Average = (stat.Average * stat.Replies + time) / (stat.Replies + 1);
            ++stat.Replies;
        }
        if (!stats.empty()) {
            // Sends the port's whole list, including entries that got no reply in this period, for
            // example inactive ones with older figures.
            out.push_back({EventHeaderOf(CDatacomOpcode::kOpcode), ListPayload(38, true, port)});
        }
    }
}

void DatacomModel::StatisticsPeriod() {
    if (!testCase) {
        return;
    }
    const TEST_CASE_CONFIG config = testCase();
    const INTERFACE_SETUP setup = Read<INTERFACE_SETUP>(40);
    // Types 61 and 64 load port 0, 62 and 65 port 1, and 63 and 66 both.
    const auto uses = [](DWORD type, BYTE port) {
        return type == 63 || type == 66 || type == (port == 0 ? 61u : 62u) ||
               type == (port == 0 ? 64u : 65u);
    };
    // The bucket of a frame size: < 64, 64, 65-127, ..., 1024-1518, > 1518.
    const auto bucketOf = [](DWORD size) {
        constexpr DWORD kTops[] = {63, 64, 127, 255, 511, 1023, 1518};
        std::size_t bucket = 0;
        // The bounds are inclusive: 64 falls into bucket 1, 65 into 2, 1518 into 6 and 1519 into
        // 7. The bucket is tested before the table is read, which keeps the index within its seven
        // entries.
        while (bucket < 7 && size > kTops[bucket]) {
            ++bucket;
        }
        return bucket;
    };
    for (BYTE port : {BYTE{0}, BYTE{1}}) {
        if (!((config.test1Running != 0 && uses(config.test1Type, port)) ||
              (config.test2Running != 0 && uses(config.test2Type, port)))) {
            continue;
        }
        const TRAFFIC_GEN traffic = Read<TRAFFIC_GEN>(128, port);
        const DWORD speed = port == 0 ? setup.Speed1 : setup.Speed2;
        // A traffic record that was never filled in counts as 64-byte frames at full bandwidth.
        // The size must not be 0, as the frame count divides by it.
        const DWORD size = traffic.PacketSize != 0 ? traffic.PacketSize : 64;
        const DWORD share = traffic.Bandwidth != 0 ? traffic.Bandwidth : 100;
        // One 100 ms sample.
        const ULONGLONG bytes = ULONGLONG{speed} * 1000000 / 8 * share / 100 / 10;
        // At 1000 Mbit/s and full bandwidth a sample holds 12500000 bytes, or 195312 frames of 64
        // bytes, the remainder dropped. The byte count is worked out in 64 bits because its
        // product, 125000000 x 100, exceeds 32.
        const ULONGLONG frames = bytes / size;
        const WORD sizeId = static_cast<WORD>(123 + port);
        STAT_PACKET_SIZE sizes = Read<STAT_PACKET_SIZE>(sizeId);
        records::StampRecord(records::DescOf<STAT_PACKET_SIZE>(), reinterpret_cast<BYTE*>(&sizes));
        const std::size_t bucket = bucketOf(size);
        // A period covers ten samples, hence the factor of 10: the example above adds 1953120
        // frames to its bucket and to the total.
        sizes.BucketCounts[bucket] = static_cast<DWORD>(sizes.BucketCounts[bucket] + frames * 10);
        sizes.TotalFrames += frames * 10;
        sizes.LineRate = statLineRateZero ? WORD{0} : static_cast<WORD>(speed);
        // Ten samples of 20 bytes start at byte 48, each with bytes, frames and a 32-bit value at
        // +16. They are written anew in each period, unlike the buckets, which add up.
        BYTE* samples = reinterpret_cast<BYTE*>(&sizes) + 48;
        for (int k = 0; k < 10; ++k) {
            datacom_model::Put<ULONGLONG>(samples, 20 * k, bytes);
            datacom_model::Put<ULONGLONG>(samples, 20 * k + 8, frames);
            datacom_model::Put<DWORD>(samples, 20 * k + 16, latestSampleEmpty && k == 9 ? 0 : 100);
        }
        // Placed after the adding up, so a forced total wins over the counted one in the record
        // that is stored.
        if (packetSizeTotal) {
            sizes.TotalFrames = *packetSizeTotal;
        }
        Write(sizeId, sizes);
        const WORD analyzerId = static_cast<WORD>(121 + port);
        STAT_ANALYZER analyzer = Read<STAT_ANALYZER>(analyzerId);
        records::StampRecord(records::DescOf<STAT_ANALYZER>(), reinterpret_cast<BYTE*>(&analyzer));
        // Received and transmitted grow alike, as on a line that returns its own traffic.
        analyzer.UnicastReceived += frames * 10;
        analyzer.UnicastTransmitted += frames * 10;
        analyzer.BroadcastReceived += 1;
        analyzer.MulticastTransmitted += 1;
        Write(analyzerId, analyzer);
    }
}

void DatacomModel::UpdatePortStatus(const INTERFACE_SETUP& setup) {
    PORT_STATUS status = Read<PORT_STATUS>(46);
    records::StampRecord(records::DescOf<PORT_STATUS>(), reinterpret_cast<BYTE*>(&status));
    status.StatusValid = portStatusInvalid ? 0 : 1;
    // A link counts as up as soon as its port has a speed. The module fields below follow from
    // port 1's interface kind alone.
    status.LinkUp1 = setup.Speed1 != 0 ? 1 : 0;
    status.LinkSpeed1 = setup.Speed1;
    status.LinkDuplex1 = setup.Duplex1;
    status.LinkUp2 = setup.Speed2 != 0 ? 1 : 0;
    status.LinkSpeed2 = setup.Speed2;
    status.LinkDuplex2 = setup.Duplex2;
    const bool optical = setup.InterfaceKind1 == 2;
    status.ModulePresent1 = optical ? 1 : 0;
    status.ModuleType1 = optical ? 2 : 0;
    Write(46, status);
}

std::vector<ModelOut> DatacomModel::Handle(const OpcodeMessage& request) {
    std::vector<ModelOut> out = RecordFamilyModel::Handle(request);
    // A refused request changes nothing, so no follow-up events are added for it.
    if (replyStatus != 1) {
        return out;
    }
    if (lastCommand == datacom_model::kSetInterfaceSetup && faults.count(40) == 0) {
        INTERFACE_SETUP setup = Read<INTERFACE_SETUP>(40);
        // Overwrites both VLAN identifiers in the stored record, so later reads show the forced
        // value too, not just the extra event.
        if (echoVlanId) {
            // The faulty identifier echoed again over the stored one.
            setup.VlanId1 = setup.VlanId2 = *echoVlanId;
            Write(40, setup);
            out.push_back(Event(datacom_model::kSetInterfaceSetup, 40));
        }
        // The port status is derived from the setup, so it is brought up to date with each
        // accepted setup before its event goes out.
        UpdatePortStatus(setup);
        out.push_back(Event(datacom_model::kEventPortStatus, 46));
    }
    // The set commands 49 and 51 have the same numbers as their echo events, so these constants
    // recognise the command here.
    if ((lastCommand == datacom_model::kGigaGeneratorEvent[0] ||
         lastCommand == datacom_model::kGigaGeneratorEvent[1]) &&
        (echoRateErrorKind || echoFraming)) {
        const BYTE port = lastCommand == datacom_model::kGigaGeneratorEvent[0] ? 0 : 1;
        const WORD id = static_cast<WORD>(datacom_model::kGigaGenerator + port);
        GIGA_BERT_GENERATOR_CONFIG generator = Read<GIGA_BERT_GENERATOR_CONFIG>(id);
        // Each forced value replaces its own field; a field without one keeps what the host sent.
        generator.RateErrorKind = echoRateErrorKind.value_or(generator.RateErrorKind);
        generator.Framing = echoFraming.value_or(generator.Framing);
        Write(id, generator);
        out.push_back(Event(datacom_model::kGigaGeneratorEvent[port], id));
    }
    return out;
}

std::vector<ModelOut> DatacomModel::Periodic() {
    // Comes before the inherited Periodic, so whatever that sends from the statistics records
    // already holds this period's figures.
    StatisticsPeriod();
    std::vector<ModelOut> out = RecordFamilyModel::Periodic();
    GigaBertPeriod(out);
    PingPeriod(out);
    // `run` is tested before each step because LinkStep may end it. With 11 steps a period, one
    // frame size is finished in each period.
    for (int i = 0; i < linkStepsPerPeriod && run; ++i) {
        LinkStep(out);
    }
    const INTERFACE_SETUP setup = Read<INTERFACE_SETUP>(40);
    if (setup.RemoteTestAllowed == 2) {
        // A master's test: detection, parameters, two executions, the result.
        struct Message {
            DWORD kind;
            BYTE testKind;
        };
        constexpr Message kScript[] = {{0, 0}, {1, 0}, {3, 1}, {3, 2}, {2, 0}};
        // The remainder repeats the five messages for as long as the setup allows the remote test:
        // after the fifth comes the first again. masterStep is a member, so the place in the
        // script is kept between periods.
        const Message& message = kScript[masterStep % std::size(kScript)];
        ++masterStep;
        LINK_SUMMARY summary{};
        summary.size = 23;
        summary.MessageKind = message.kind;
        summary.TestKind = message.testKind;
        summary.PacketSize = 64;
        summary.RateOrCount = message.testKind == 2 ? 1000 : 95000000;
        summary.MasterAddress = 0xC0A80163;
        Write(51, summary);
        // Each of the master's messages is logged: a later one never takes its place.
        ModelOut event = Event(datacom_model::kEventSummary, 51);
        event.record = 0;
        out.push_back(std::move(event));
    }
    return out;
}

std::vector<BYTE> DatacomModel::ListPayload(BYTE command, bool statistics, BYTE port) const {
    // Any port other than 0 selects the second list, so the index can't leave the pair of lists.
    const BYTE index = port == 0 ? 0 : 1;
    std::vector<BYTE> entries;
    std::size_t count = 0;
    if (statistics) {
        for (const PING_STAT_ENTRY& entry : pingStat[index]) {
            const std::vector<BYTE> bytes = datacom_model::Wire(entry, entrySizeWord);
            entries.insert(entries.end(), bytes.begin(), bytes.end());
        }
        count = pingStat[index].size();
    } else {
        for (const PING_CONFIG_ENTRY& entry : pingConfig[index]) {
            const std::vector<BYTE> bytes = datacom_model::Wire(entry, entrySizeWord);
            entries.insert(entries.end(), bytes.begin(), bytes.end());
        }
        count = pingConfig[index].size();
    }
    PING_LIST_HEAD head{};
    records::StampRecord(records::DescOf<PING_LIST_HEAD>(), reinterpret_cast<BYTE*>(&head));
    // A forced count goes into the head alone. The entries that follow are still those of the
    // list, so the two can be made to disagree.
    head.count = listCount.value_or(static_cast<BYTE>(count));
    std::vector<BYTE> bytes = datacom_model::Wire(head, listHeadSize);
    // The forced head size has two effects: Wire has already put it in the size field, and here a
    // smaller value also shortens the head. A larger one changes the field but adds no bytes.
    if (listHeadSize && *listHeadSize < bytes.size()) {
        bytes.resize(*listHeadSize);
    }
    std::vector<BYTE> payload = Head(command, 0);
    payload.insert(payload.end(), bytes.begin(), bytes.end());
    payload.insert(payload.end(), entries.begin(), entries.end());
    return payload;
}

// Answers true when the reply has been pushed here and false when the command is left to the
// generic handling. Some commands have an effect here and still answer false.
bool DatacomModel::Special(const OpcodeMessage& request, BYTE command, std::vector<ModelOut>& out) {
    const BYTE port = lastBody.empty() ? 0 : lastBody[0];
    // The range also takes in 61 and 63, which GigaBertCommand declines, so the protocol branch
    // below still gets them.
    if (command >= 49 && command <= 65 && GigaBertCommand(request, command, out)) {
        return true;
    }
    if (command == 44 || command == 45) {
        // 44 clears the history (lamps and samples), 45 the counters, of both ports.
        for (BYTE p : {BYTE{0}, BYTE{1}}) {
            STAT_ANALYZER analyzer = Read<STAT_ANALYZER>(static_cast<WORD>(121 + p));
            STAT_PACKET_SIZE sizes = Read<STAT_PACKET_SIZE>(static_cast<WORD>(123 + p));
            if (command == 44) {
                analyzer.ErrorHistory = analyzer.TooLongHistory = analyzer.RuntHistory = 0;
                // 200 bytes from byte 48 cover exactly the ten 20-byte samples that
                // StatisticsPeriod writes; the buckets and the total before them stay.
                std::memset(reinterpret_cast<BYTE*>(&sizes) + 48, 0, 200);
            } else {
                // Clearing whole records would also lose their version and size, so these are
                // saved and put back, along with the line rate. The history lamps and samples go
                // with the counters in this case.
                const STAT_ANALYZER head = analyzer;
                analyzer = STAT_ANALYZER{};
                analyzer.version = head.version;
                analyzer.size = head.size;
                const WORD lineRate = sizes.LineRate;
                const STAT_PACKET_SIZE sizeHead = sizes;
                sizes = STAT_PACKET_SIZE{};
                sizes.version = sizeHead.version;
                sizes.size = sizeHead.size;
                sizes.LineRate = lineRate;
            }
            Write(static_cast<WORD>(121 + p), analyzer);
            Write(static_cast<WORD>(123 + p), sizes);
        }
        out.push_back(Reply(request, replyStatus));
        return true;
    }
    if (command == datacom_model::kSetTrafficGen) {
        // One record per port, read back by the port's index.
        const TRAFFIC_GEN traffic = datacom_model::FromWire<TRAFFIC_GEN>(lastBody);
        // Any port value other than 1 is stored as port 0, the same index under which
        // StatisticsPeriod reads the record.
        const BYTE index = traffic.Port == 1 ? 1 : 0;
        Store(128, index, lastBody);
        out.push_back(Reply(request, replyStatus));
        out.push_back(Event(datacom_model::kSetTrafficGen, 128, index));
        return true;
    }
    if (command == 61 || command == 63) {
        // One protocol record per port (its own struct id) and stream.
        const TRAFFIC_PROTOCOL_IP_CONFIG protocol =
            datacom_model::FromWire<TRAFFIC_PROTOCOL_IP_CONFIG>(lastBody);
        // The stream is the key within the port's record id, so stream 2 of the second port lies
        // at 137 under key 2 and leaves the other streams alone.
        const WORD id = command == 61 ? 136 : 137;
        Store(id, protocol.StreamId, lastBody);
        out.push_back(Reply(request, replyStatus));
        out.push_back(Event(command, id, protocol.StreamId));
        return true;
    }
    if (command == datacom_model::kInterfaceSetupCommand) {
        // Notes the command's first body byte and lets the generic handling answer.
        interfaceSetupCommands.push_back(port);
        return false;
    }
    switch (command) {
    case datacom_model::kSetLinkPerform: {
        // A forced status is answered before anything is stored, so the settings and a run in
        // progress stay as they were.
        if (linkPerformSetStatus) {
            out.push_back(Reply(request, *linkPerformSetStatus));
            return true;
        }
        // Must be read before Store overwrites it: a start is the change of LinkTestRunning from 0
        // to a known code. A set that arrives during a run with another code is stored but does
        // not switch the run.
        const LINK_PERFORM before = Read<LINK_PERFORM>(41);
        const LINK_PERFORM now = datacom_model::FromWire<LINK_PERFORM>(lastBody);
        Store(41, 0, lastBody);
        out.push_back(Reply(request, replyStatus));
        out.push_back(Event(datacom_model::kSetLinkPerform, 41));
        if (before.LinkTestRunning == 0 && now.LinkTestRunning != 0 &&
            datacom_model::KindOf(now.LinkTestRunning) != nullptr) {
            const INTERFACE_SETUP setup = Read<INTERFACE_SETUP>(40);
            LinkRun started;
            started.code = now.LinkTestRunning;
            started.sizes = datacom_model::SizesOf(now);
            // The direction table has an entry for modes 0 to 2; a higher mode falls back to the
            // first entry instead of reading past it.
            started.direction =
                now.TestDirection[setup.InterfaceMode < 3 ? setup.InterfaceMode : 0];
            // Direction 4 is the one measured from port 1, and the line rate then comes from that
            // port's speed.
            started.port = started.direction == 4 ? 1 : 0;
            started.lineRate = lineRateZero ? 0 : started.port == 1 ? setup.Speed2 : setup.Speed1;
            if (!started.sizes.empty()) {
                run = std::move(started);
            }
        } else if (run && now.LinkTestRunning == 0) {
            const datacom_model::RunKind* kind = datacom_model::KindOf(run->code);
            // A stop by the host reports code 13 under the key of the size under way. The key
            // needs the run, so the message precedes the reset. Record 41 already holds the 0 just
            // stored, so EndLinkRun is not needed.
            PushLinkMsg(out, static_cast<BYTE>(kind->kind | run->size), 13, 0);
            run.reset();
        }
        return true;
    }
    case datacom_model::kDetectRemote:
        Store(43, 0, lastBody);
        out.push_back(Reply(request, replyStatus));
        for (const REMOTE_RUDIVUV_INFO& set : remoteSets) {
            // The sets share record 44, so each is written just before its own event is made.
            // Afterwards the record holds the last set.
            Write(44, set);
            // One answer per set that answered: none takes another's place.
            ModelOut answer = Event(datacom_model::kEventRemote, 44);
            answer.record = 0;
            out.push_back(std::move(answer));
        }
        return true;
    case datacom_model::kEtherbertCommand: {
        const ETHERBERT_COMMAND inject = datacom_model::FromWire<ETHERBERT_COMMAND>(lastBody);
        if (run && run->code == 6 && inject.BertCommand == 1) {
            // The count is one less than the errors wanted: 0 adds one error and 9 adds ten. They
            // show up in the result of the frame size under way, after which LinkStep clears them.
            run->dataErrors += inject.ErrorCount + 1u;
        }
        return false;
    }
    case CDatacomOpcode::kGetPingStat:
    case CDatacomOpcode::kGetPingConfig:
        out.push_back(Reply(request, replyStatus,
                            ListPayload(command, command == CDatacomOpcode::kGetPingStat, port)));
        return true;
    case CDatacomOpcode::kSetPingConfig: {
        // The entry goes into the list of its port (byte 7); an entry index is the module's once.
        const PING_CONFIG_ENTRY entry = datacom_model::FromWire<PING_CONFIG_ENTRY>(lastBody);
        // Both lists are searched, since an entry may come back with another port. Without this it
        // would be pinged on both ports and listed twice.
        for (std::vector<PING_CONFIG_ENTRY>& list : pingConfig) {
            std::erase_if(
                list, [&](const PING_CONFIG_ENTRY& e) { return e.EntryIndex == entry.EntryIndex; });
        }
        pingConfig[entry.Port == 1 ? 1 : 0].push_back(entry);
        Store(126, 0, lastBody);
        out.push_back(Reply(request, replyStatus));
        // The echo of this entry: another entry's echo never takes its place.
        ModelOut echo = Event(CDatacomOpcode::kSetPingConfig, 126);
        echo.record = 0;
        out.push_back(std::move(echo));
        return true;
    }
    case CDatacomOpcode::kDeletePing: {
        if (pingDeleteStatus) {
            // A forced status refuses the delete before the lists are touched, so the entry goes
            // on being pinged.
            out.push_back(Reply(request, *pingDeleteStatus));
            return true;
        }
        // Byte 6 is the kind, byte 7 the entry index.
        const BYTE index = lastBody.size() > 7 ? lastBody[7] : 0;
        // The delete carries no port, so both are searched. The statistics must go along with the
        // entry, or PingPeriod would keep sending its last figures.
        for (int list = 0; list < 2; ++list) {
            std::erase_if(pingConfig[list],
                          [&](const PING_CONFIG_ENTRY& e) { return e.EntryIndex == index; });
            std::erase_if(pingStat[list],
                          [&](const PING_STAT_ENTRY& e) { return e.EntryIndex == index; });
        }
        Store(127, 0, lastBody);
        out.push_back(Reply(request, replyStatus));
        // The echo of this delete: another delete's echo never takes its place.
        ModelOut echo = Event(CDatacomOpcode::kDeletePing, 127);
        echo.record = 0;
        out.push_back(std::move(echo));
        return true;
    }
    default:
        return false;
    }
}

} // namespace sim
