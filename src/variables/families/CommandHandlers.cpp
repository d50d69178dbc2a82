// The transmit command page's handlers: the APS bytes K1 and K2 in their ring and linear forms,
// the synchronization message in S1 and the signal label in C2, the pointer adjustments and the
// receive resets. They edit fields of the transmit overhead record, each keeping the bits of its
// byte that it does not own.

#include "src/opcodes/records/SonetRecords.h"
#include "src/variables/families/FamilyRows.h"
#include "src/variables/families/FamilyTables.h"

namespace command_handlers {

using family_rows::HandlerTable;
using family_rows::kNoChange;
using family_rows::Row;
using family_rows::Shape;
namespace ids = handler_ids;

constexpr auto kSize = static_cast<std::uint16_t>(sizeof(SONET_OVERHEAD_STRUCT));
constexpr std::uint16_t kK1 = 31;
constexpr std::uint16_t kK2 = 32;
constexpr std::uint16_t kS1 = 33;
constexpr std::uint16_t kC2 = 99;
constexpr std::uint16_t kH1 = 13;

constexpr Row Bits(std::int32_t slot, std::uint16_t offset, std::uint16_t mask,
                   std::uint16_t shift) {
    return {slot, Shape::BitsCode, offset, 1, kNoChange, shift, mask};
}

// APS rows, SONET or SDH slots in the order ring request, destination, source, bridge request,
// operation mode, linear request, channel, protected channel, architecture, operation mode, send.
constexpr std::array<Row, 11> ApsRows(std::array<std::int32_t, 11> s) {
    return {{
        Bits(s[0], kK1, 0xF0, 4),
        Bits(s[1], kK1, 0x0F, 0),
        Bits(s[2], kK2, 0xF0, 4),
        Bits(s[3], kK2, 0x08, 3),
        Bits(s[4], kK2, 0x07, 0),
        Bits(s[5], kK1, 0xF0, 4),
        Bits(s[6], kK1, 0x0F, 0),
        Bits(s[7], kK2, 0xF0, 4),
        Bits(s[8], kK2, 0x08, 3),
        Bits(s[9], kK2, 0x07, 0),
        {s[10], Shape::SendRecord},
    }};
}
constexpr auto kSonetAps =
    ApsRows({4623, 4624, 4625, 4626, 4627, 4628, 4629, 4630, 4631, 4632, 4641});
constexpr auto kSdhAps =
    ApsRows({10696, 10697, 10698, 10699, 10700, 10701, 10702, 10703, 10704, 10705, 10706});

// Message, message send, label, label send.
constexpr std::array<Row, 4> SynchRows(std::array<std::int32_t, 4> s) {
    return {{
        Bits(s[0], kS1, 0x0F, 0),
        {s[1], Shape::SendRecord},
        {s[2], Shape::ListCode, kC2},
        {s[3], Shape::SendRecord},
    }};
}
constexpr auto kSonetSynch = SynchRows({4642, 4643, 4633, 4634});
constexpr auto kSdhSynch = SynchRows({10707, 10708, 10709, 10710});

constexpr auto kReceiveReset = static_cast<std::uint16_t>(uds::Command::SendSonetCommand2209);
constexpr auto kReceiveHistory = static_cast<std::uint16_t>(uds::Command::SendSonetCommand2210);

// The SONET handler clears the changed-field word on every item and sends the STS-1 pointer
// adjustment with 0x1400; its history reset sends the record after the command.
constexpr Row kSonetCommand[] = {
    {4644, Shape::ListCode, 121, 4, 0},
    {4645, Shape::ListCode, 125, 4, 0},
    {4646, Shape::SendRecord, 0, 1, 0},
    {4647, Shape::NewDataFlag, kH1, 1, 0},
    {4648, Shape::SendRecord, 0, 1, 0x1400},
    {4649, Shape::SendRecord, 0, 1, 0},
    {4650, Shape::SendRecord, 0, 1, 0},
    {4651, Shape::SendRecord, 0, 1, 0},
    {4652, Shape::NewDataFlag, kH1, 1, 0},
    {4653, Shape::SendRecord, 0, 1, 0},
    {4594, Shape::Command, 0, 1, kNoChange, kReceiveReset},
    {4595, Shape::CommandThenSend, 0, 1, 0, kReceiveHistory},
};
constexpr Row kSdhCommand[] = {
    {10711, Shape::SendRecord},
    {10712, Shape::SendRecord},
    {10713, Shape::SendRecord},
    {10714, Shape::NewDataFlag, kH1},
    {10715, Shape::SendRecord},
    {10716, Shape::SendRecord},
    {10717, Shape::SendRecord},
    {10718, Shape::SendRecord},
    {10719, Shape::NewDataFlag, kH1},
    {10720, Shape::SendRecord},
    {10721, Shape::Command, 0, 1, kNoChange, kReceiveReset},
    {10722, Shape::Command, 0, 1, kNoChange, kReceiveHistory},
};

constexpr HandlerTable Table(HandlerId id, const char* name, std::span<const Row> rows) {
    return {"overhead-command",
            id,
            name,
            uds::Accessor::GetSonetTxOverheadConfig,
            uds::Accessor::SetSonetTxOverheadConfig,
            kSize,
            213,
            4,
            handler_frame::kPrefixStatus,
            nullptr,
            handler_frame::EchoForm::NameValue,
            family_rows::Lookup::First,
            rows};
}

constexpr HandlerTable kTables[] = {
    Table(ids::kSonetCommandAPSVariable, "SonetCommandAPSVariableHandler", kSonetAps),
    Table(ids::kSdhCommandAPSVariable, "SdhCommandAPSVariableHandler", kSdhAps),
    Table(ids::kSonetCommandSynchMessagingVariable, "SonetCommandSynchMessagingVariableHandler",
          kSonetSynch),
    Table(ids::kSdhCommandSynchMessagingVariable, "SdhCommandSynchMessagingVariableHandler",
          kSdhSynch),
    Table(ids::kSonetCommandVariable, "SonetCommandVariableHandler", kSonetCommand),
    Table(ids::kSdhCommandVariable, "SdhCommandVariableHandler", kSdhCommand),
};

constexpr auto kBindings = family_rows::TableBindings<SONET_OVERHEAD_STRUCT, kTables>();

} // namespace command_handlers

std::span<const family_rows::HandlerTable> CommandTables() {
    return command_handlers::kTables;
}

std::span<const HandlerBinding> CommandBindings() {
    return command_handlers::kBindings;
}
