/*
 * Builds the record catalogue at compile time and answers lookups in it. The place list of the
 * header is expanded into one row per storage place, while Build fills one row per struct id that
 * names a place, a slot, a storage kind, an update rule and a poll request. A lookup normally goes
 * from an id to its channel row, and from that row's place to the layout of the slot. The tables
 * are constant and shared by every caller, so reading them needs no lock. A third table holds the
 * values that differ from zero in a freshly cleared cache.
 */
#include "src/data/UdsCatalogue.h"

#include "src/data/UdsAllRecords.h"
#include "src/data/UdsRecordNames.h"

#include <array>

namespace uds_catalogue {

using uds::ChannelRow;
using uds::Place;
using uds::Request;
using uds::Storage;
using uds::Update;

// Gives the layout of a record type, or null while the type has no declaration. The test is an if
// constexpr, so the branch not taken is discarded and DescOf is never instantiated for an
// undeclared type. The list can therefore name records ahead of their declarations and still
// compile.
template <typename T> constexpr const records::RecordDesc* DescIf() {
    if constexpr (uds::Declared<T>) {
        return &records::DescOf<T>();
    } else {
        // A null here makes PlaceRow::SlotSize fall back to the size given in the place list.
        return nullptr;
    }
}

// Turns one entry of the place list into a PlaceRow initialiser. The values go in by position, so
// their order must match the fields of PlaceRow: name, layout, slots, given size. The name is the
// record type as text, for example "LINK_MSG" for the place LinkMsg.
#define SUI_UDS_PLACE_ROW(place, record, slots, size) {#record, DescIf<record>(), slots, size},
// Comes from the same list as the Place enumeration, so the row of a place sits at the index equal
// to its enumerator value. PlaceOf depends on this.
constexpr uds::PlaceRow kPlaces[] = {SUI_UDS_PLACES(SUI_UDS_PLACE_ROW)};
#undef SUI_UDS_PLACE_ROW
// Stops the build if the table and the enumeration ever differ in length, since PlaceOf would then
// index wrongly.
static_assert(std::size(kPlaces) == uds::kPlaceCount);

// The starting trace text of every id. It stays on each id that gets neither a poll request nor a
// text of its own.
constexpr const char* kNotImplemented = "This structure is not yet implemented";
// Given to the environment-alarm and log ids in the loop near the end of Build.
constexpr const char* kCannotPoll = "This structure cannot be polled";

using Table = std::array<ChannelRow, uds::kChannelCount>;

// Scratch table for Build. Its methods index the rows by struct id without a check of their own,
// but they run during constant evaluation, where an id of 223 or more is a compile error and not a
// stray write.
struct Builder {
    // The empty braces give each row the default values of ChannelRow: no place, no storage, the
    // Tail rule and no poll.
    Table t{};

    // A record kept under the generic compare rule (or `update`), polled with `poll`.
    constexpr void Keep(WORD id, Place place, BYTE slot, Request poll,
                        Update update = Update::Generic, Storage storage = Storage::Single) {
        // Five fields are written and three are left alone: slotByte, pollIndex and trace. Those
        // can be set directly on the row, and a second Keep for the same id would not reset them.
        t[id].place = place;
        t[id].slot = slot;
        t[id].storage = storage;
        t[id].update = update;
        t[id].poll = poll;
    }
    // Registers an id whose records are spread over several slots, the target slot being named by
    // a byte inside the record itself. Such an id starts at slot 0 and has no poll request. With
    // slotByte 17, as for id 106, the byte at offset 17 of the arriving record selects one of the
    // 16 ThruLinkResult slots.
    constexpr void Slots(WORD id, Place place, BYTE slotByte, Update update) {
        Keep(id, place, 0, Request::None, update, Storage::PerSlot);
        t[id].slotByte = slotByte;
    }
};

// Works in three steps whose order matters: give every row the "not implemented" text, register
// the ids and replace some texts, then remove the text from each row that has a request.
// Afterwards a row has either a request or a text, never both and never neither.
constexpr Table Build() {
    Builder b;
    // Has to run before the registrations, or it would overwrite the special texts set among them.
    // Ids that are not mentioned below, such as 7 and 8, keep this text and the default row.
    for (auto& row : b.t) {
        row.trace = kNotImplemented;
    }
    using P = Place;
    using R = Request;
    b.Keep(1, P::DS1Generator, 0, R::GetDS1GeneratorConfigAPI);
    b.Keep(2, P::DS1Analyser, 0, R::GetDS1AnalyserConfigAPI);
    b.Keep(3, P::DS3Generator, 0, R::GetFromTargetDS3GeneratorConfigAPI);
    b.Keep(4, P::DS3Analyser, 0, R::GetFromTargetDS3AnalyserConfigAPI);
    // Ids 5 and 6 hold the same record type, so they share one place: transmit in slot 0, receive
    // in slot 1. The host defaults for the overhead address slot 0 only, so swapping the slots
    // would give them to the receive side.
    b.Keep(5, P::SonetOverhead, 0, R::GetFromTargetSonetTxOverheadConfigAPI);
    b.Keep(6, P::SonetOverhead, 1, R::GetFromTargetSonetRxOverheadConfigAPI);
    b.Keep(9, P::SonetInject, 0, R::GetFromTargetSonetOverheadInjectAPI);
    b.Keep(10, P::SonetAnalyser, 0, R::GetFromTargetSonetAnalyserConfigAPI);
    b.Keep(11, P::SonetPattern, 0, R::GetFromTargetPatternConfigAPI);
    b.Keep(12, P::DS0Generator, 0, R::GetFromTargetDS0GeneratorConfigAPI);
    b.Keep(13, P::DS0Analyser, 0, R::GetFromTargetDS0AnalyzerConfigAPI);
    // The slot does not follow the id order here: receive signaling, id 14, is slot 1, and
    // transmit, id 15, is slot 0. The E0 pair 84 and 85 is laid out the same way.
    b.Keep(14, P::DS0Signaling, 1, R::GetFromTargetDS0RxSignalingAPI);
    b.Keep(15, P::DS0Signaling, 0, R::GetFromTargetDS0TxSignalingAPI);
    b.Keep(16, P::DS0RxData, 0, R::GetFromTargetDS0RxDataAPI);
    b.Keep(19, P::M13Generator, 0, R::GetFromTargetM13GeneratorConfigAPI);
    b.Keep(20, P::M13Analyser, 0, R::GetFromTargetM13MuxAnalyserConfigAPI);
    // Ids 21 and 62 are two names for one cached record, the same place and the same slot, hence
    // Shared. Only 62 is polled. Because 21 has no request, the text set on the next line survives
    // the final loop.
    b.Keep(21, P::DS3Feac, 0, R::None, Update::Generic, Storage::Shared);
    b.t[21].trace = "The DS3FEAC id is no longer used to get the DS3_FEAC_CONFIG structure use "
                    "DS3FEACGENERATOR instead";
    b.Keep(62, P::DS3Feac, 0, R::GetFromTargetDS3FeacConfigAPI, Update::Generic, Storage::Shared);
    b.Keep(24, P::PatternAnalyser, 0, R::GetFromTargetPatternAnalyserAPI);
    b.Keep(25, P::DS1Connector, 0, R::GetDS1ConnectorConfigAPI);
    b.Keep(26, P::DS3Connector, 0, R::GetDS3ConnectorConfigAPI);
    b.Keep(27, P::EC1Connector, 0, R::GetFromTargetEC1ConnectorConfigAPI);
    // Four ids, one record type: 28 to 31 take slots 0 to 3, which uses up the four slots of
    // OCConnector. A further rate would need a larger slot count in the place list.
    b.Keep(28, P::OCConnector, 0, R::GetFromTargetOC3ConnectorConfigAPI);
    b.Keep(29, P::OCConnector, 1, R::GetFromTargetOC12ConnectorConfigAPI);
    b.Keep(30, P::OCConnector, 2, R::GetFromTargetOC48ConnectorConfigAPI);
    b.Keep(31, P::OCConnector, 3, R::GetFromTargetOC192ConnectorConfigAPI);
    b.Keep(32, P::OC3Mux, 0, R::GetFromTargetSTS3MuxConfigAPI);
    b.Keep(33, P::OC12Mux, 0, R::GetFromTargetSTS12MuxConfigAPI);
    b.Keep(34, P::OC48Mux, 0, R::GetFromTargetSTS48MuxConfigAPI);
    b.Keep(35, P::OC192Mux, 0, R::GetFromTargetSTS192MuxConfigAPI);
    b.Keep(36, P::M13Mux, 0, R::GetFromTargetM13MuxConfigAPI);
    // Ids 37 and 197 both use slot 0 with the same request, so storing through one changes what
    // the other reads. PdhMux therefore needs only four slots for five ids: 37 and 197 in slot 0,
    // then 92, 93 and 183 in slots 1 to 3.
    b.Keep(37, P::PdhMux, 0, R::GetFromTargetVT15MuxConfigAPI, Update::Generic, Storage::Shared);
    b.Keep(197, P::PdhMux, 0, R::GetFromTargetVT15MuxConfigAPI, Update::Generic, Storage::Shared);
    b.Keep(38, P::TestCase, 0, R::GetFromTargetTestCaseConfigAPI, Update::Special);
    b.Keep(39, P::ConnectorActivity, 0, R::GetFromTargetConnectorActivityAPI);
    b.Keep(40, P::InterfaceSetup, 0, R::None, Update::NoCompare);
    b.Keep(41, P::LinkPerform, 0, R::None, Update::NoCompare);
    b.Keep(44, P::RemoteInfo, 0, R::None, Update::NoCompare);
    b.Keep(46, P::PortStatus, 0, R::None, Update::NoCompare);
    b.Keep(48, P::NegociationStatus, 0, R::None, Update::NoCompare);
    // The byte at offset 4 of a link message names its slot among the 35 of the place. Id 53 uses
    // the same offset and the same number of slots.
    b.Slots(50, P::LinkMsg, 4, Update::PortSlot);
    b.Keep(51, P::LinkSummary, 0, R::None, Update::NoCompare);
    b.Keep(52, P::BitsConnector, 0, R::GetFromTargetBitsConnectorConfigAPI);
    b.Slots(53, P::LinkResultEntry, 4, Update::PortSlot);
    // Only the text is set. The id keeps no place and no storage, and the Tail rule.
    b.t[54].trace = "There is no get opcode for the LOGGER_CONFIG structure";
    // Ids 55 and 56 are polled with the same request, and pollIndex tells them apart. Here it
    // stays at its default of 0.
    b.Keep(55, P::LoggerConfig, 0, R::GetFromTargetLoggerConfigAPI, Update::Generic,
           Storage::PerSlot);
    b.Keep(56, P::LoggerConfig, 1, R::GetFromTargetLoggerConfigAPI, Update::Generic,
           Storage::PerSlot);
    // Without this, polling id 56 would pass the same index as id 55.
    b.t[56].pollIndex = 1;
    b.Keep(57, P::DS1SignalAnalyser, 0, R::GetFromTargetDS1SignalAnalyserConfigAPI);
    b.Keep(58, P::DS3SignalAnalyser, 0, R::GetFromTargetDS3SignalAnalyserConfigAPI);
    b.Keep(59, P::EC1SignalAnalyser, 0, R::GetFromTargetSTS1SignalAnalyserConfigAPI);
    b.Keep(60, P::DigitizerConfig, 0, R::GetFromTargetDigitizerConfigAPI);
    b.Keep(61, P::DigitizerResult, 0, R::TargetDigitizerCmd10API);
    b.Keep(65, P::DS3FeacResult, 0, R::GetFromTargetDS3FeacResultAPI);
    b.Keep(68, P::E3Generator, 0, R::GetFromTargetE3GeneratorConfigAPI);
    b.Keep(69, P::E3Analyser, 0, R::GetFromTargetE3AnalyserConfigAPI);
    b.Keep(70, P::E3Connector, 0, R::GetFromTargetE3ConnectorConfigAPI);
    b.Keep(71, P::E3SignalAnalyser, 0, R::GetFromTargetE3SignalAnalyserConfigAPI);
    b.Keep(72, P::E1Generator, 0, R::GetFromTargetE1GeneratorConfigAPI);
    b.Keep(73, P::E1Analyser, 0, R::GetFromTargetE1AnalyserConfigAPI);
    b.Keep(74, P::E1Connector, 0, R::GetFromTargetE1ConnectorConfigAPI);
    b.Keep(75, P::E1SignalAnalyser, 0, R::GetFromTargetE1SignalAnalyserConfigAPI);
    b.Keep(76, P::E123Generator, 0, R::GetFromTargetE123GeneratorConfigAPI);
    b.Keep(77, P::E123Analyser, 0, R::GetFromTargetE123AnalyserConfigAPI);
    b.Keep(78, P::E13Mux, 0, R::GetFromTargetE123MuxConfigAPI);
    b.Keep(82, P::E0Generator, 0, R::GetFromTargetE0GeneratorConfigAPI);
    b.Keep(83, P::E0Analyser, 0, R::GetFromTargetE0AnalyzerConfigAPI);
    b.Keep(84, P::E0Signaling, 1, R::GetFromTargetE0RxSignalingAPI);
    b.Keep(85, P::E0Signaling, 0, R::GetFromTargetE0TxSignalingAPI);
    b.Keep(86, P::E0RxData, 0, R::GetFromTargetE0RxDataAPI);
    b.t[87].trace = "There is no get opcode for the AUTOMATIC_DETECTION_CONFIG structure";
    // Copies the pointer from row 87, so it must stay below the line that sets it.
    b.t[88].trace = b.t[87].trace;
    // The four rates take slots 0 to 3 although their ids are not consecutive: 89, 90, 91 and then
    // 118.
    b.Keep(89, P::StmConnector, 0, R::GetFromTargetSTM1ConnectorConfigAPI);
    b.Keep(90, P::StmConnector, 1, R::GetFromTargetSTM4ConnectorConfigAPI);
    b.Keep(91, P::StmConnector, 2, R::GetFromTargetSTM16ConnectorConfigAPI);
    b.Keep(118, P::StmConnector, 3, R::GetFromTargetSTM64ConnectorConfigAPI);
    b.Keep(92, P::PdhMux, 1, R::GetFromTargetVC12MuxConfigAPI);
    b.Keep(93, P::PdhMux, 2, R::GetFromTargetVC11MuxConfigAPI);
    b.Keep(183, P::PdhMux, 3, R::GetFromTargetVT2MuxConfigAPI);
    // The slot is the distance from 94, so id 94 takes slot 0, id 97 slot 3 and id 99 slot 5. The
    // cast is there because the subtraction yields an int while the slot is a BYTE.
    for (WORD id = 94; id <= 99; ++id) {
        // One STM mux request serves them all: the record names its level.
        b.Keep(id, P::StmMux, static_cast<BYTE>(id - 94), R::GetFromTargetSTM16AU3MuxConfigAPI);
    }
    // Slots 6 and 7 continue after the loop above and complete the eight slots of StmMux. Unlike
    // ids 94 to 99, these two have requests of their own.
    b.Keep(119, P::StmMux, 6, R::GetFromTargetSTM64AU4MuxConfigAPI);
    b.Keep(120, P::StmMux, 7, R::GetFromTargetSTM64AU3MuxConfigAPI);
    b.Keep(100, P::SendPrmInfo, 0, R::GetFromTargetSendPRMInfoAPI);
    b.Keep(101, P::PrmConfig, 0, R::GetFromTargetPRMSettingAPI);
    b.Keep(102, P::BitOrientedMessage, 0, R::GetFromTargetLastBOMSentAPI);
    b.Keep(103, P::PrmInfo, 0, R::GetFromTargetPRMInfoAPI);
    // The record is cached under the generic rule but cannot be asked for. With no request, the
    // text on the next line is kept.
    b.Keep(104, P::PrmStatus, 0, R::None);
    b.t[104].trace = "There is no get opcode for the DS1_PRM_STATUS structure";
    b.Keep(105, P::BitOrientedMessage, 1, R::GetFromTargetLastBOMReceivedAPI);
    // The five test results, ids 106 to 110, have the slot byte at offset 17 and 16 slots each.
    b.Slots(106, P::ThruLinkResult, 17, Update::PortSlot);
    b.Slots(107, P::BurstLinkResult, 17, Update::PortSlot);
    b.Slots(108, P::FrameLossLinkResult, 17, Update::PortSlot);
    b.Slots(109, P::LatencyLinkResult, 17, Update::PortSlot);
    b.Slots(110, P::EtherbertLinkResult, 17, Update::PortSlot);
    b.Keep(112, P::ProfileInfo, 0, R::GetFromTargetProfileInfoAPI);
    // The ATM records are kept by the ATM service, never sent or requested.
    b.Keep(113, P::None, 0, R::None, Update::Tail, Storage::HostOnly);
    // Place::None means there is no row to look up, so a caller must not hand this id's place to
    // PlaceOf.
    b.Keep(114, P::None, 0, R::None, Update::Tail, Storage::HostOnly);
    b.Keep(116, P::None, 0, R::None, Update::Tail, Storage::HostOnly);
    b.Keep(121, P::StatAnalyzer, 0, R::None, Update::NoCompareNull, Storage::PerSlot);
    b.Keep(122, P::StatAnalyzer, 1, R::None, Update::NoCompareNull, Storage::PerSlot);
    b.Keep(123, P::StatPacketSize, 0, R::None, Update::NoCompareNull, Storage::PerSlot);
    b.Keep(124, P::StatPacketSize, 1, R::None, Update::NoCompareNull, Storage::PerSlot);
    // Ids 125 and 126 read the slot from the byte at offset 6, and each place has 10 slots.
    b.Slots(125, P::PingStat, 6, Update::ByteSlot);
    b.Slots(126, P::PingConfig, 6, Update::ByteSlot);
    // The slot byte is at offset 7 here, not at 6 as for the ping records and id 138.
    b.Slots(128, P::TrafficGen, 7, Update::ByteSlot);
    b.Keep(129, P::GigaBertGenerator, 0, R::None, Update::NoCompareNull, Storage::PerSlot);
    b.Keep(130, P::GigaBertGenerator, 1, R::None, Update::NoCompareNull, Storage::PerSlot);
    b.Keep(131, P::GigaBertAnalyzer, 0, R::None, Update::NoCompareNull, Storage::PerSlot);
    b.Keep(132, P::GigaBertAnalyzer, 1, R::None, Update::NoCompareNull, Storage::PerSlot);
    b.Keep(136, P::TrafficProtocolIp, 0, R::None, Update::NoCompareNull, Storage::PerSlot);
    // Id 137 starts at slot 7 of the 14 in the place, which leaves slots 0 to 6 to id 136.
    // Changing the slot count in the place list means changing this start as well.
    b.Keep(137, P::TrafficProtocolIp, 7, R::None, Update::NoCompareNull, Storage::PerSlot);
    b.Slots(138, P::EthernetSetup, 6, Update::ByteSlot);
    b.Keep(139, P::NetworkInfo, 0, R::GetTargetNetworkInfoAPI, Update::Special);
    b.Keep(140, P::ApsStats, 0, R::GetFromTargetAPSStatsAPI);
    b.Keep(141, P::DryContact, 0, R::None, Update::Special, Storage::PerSlot);
    b.Keep(142, P::OutputRelay, 0, R::None, Update::Special, Storage::PerSlot);
    b.Keep(143, P::BatteryStatus, 0, R::GetFromTargetBatteryABStatusAPI);
    // Ids 144 and 145 are lists without a place, unlike the lists 148 and 179, which do name one.
    b.Keep(144, P::None, 0, R::None, Update::Special, Storage::List);
    b.Keep(145, P::None, 0, R::None, Update::Special, Storage::List);
    // The Tail rule stores nothing, although the id names slot 0 of SysLog. Its neighbour 148
    // names slot 1.
    b.Keep(147, P::SysLog, 0, R::None, Update::Tail);
    b.Keep(148, P::SysLog, 1, R::None, Update::Special, Storage::List);
    b.Keep(151, P::DryContactStatus, 0, R::None, Update::Special, Storage::PerSlot);
    // Replaces the general text for these ids. Ids 146, 149 and 150 are not registered above, so
    // the text is all that sets them apart from a default row.
    for (WORD id : {141, 142, 144, 145, 146, 147, 148, 149, 150, 151}) {
        b.t[id].trace = kCannotPoll;
    }
    b.Keep(152, P::OhEngineConfig, 0, R::GetFromTargetOHEngineConfigAPI);
    b.Keep(153, P::OhEngineStats, 0, R::GetFromTargetOHEngineStatsAPI);
    b.Keep(154, P::ApsConfig, 0, R::GetFromTargetAPSConfigAPI);
    b.Keep(157, P::LockSourceInfo, 0, R::None, Update::NoCompareNull);
    b.Keep(165, P::ScanStatus, 0, R::None, Update::Special);
    b.Keep(166, P::InterfacePort, 0, R::None, Update::Special);
    b.Keep(167, P::HighOrderPath, 0, R::None, Update::Special);
    b.Keep(168, P::LowOrderPath, 0, R::None, Update::Special);
    b.Keep(170, P::PathSelection, 0, R::None, Update::Special);
    b.Keep(171, P::ScanConfig, 0, R::None, Update::Special);
    b.Keep(173, P::SdsConfig, 0, R::None);
    b.Keep(174, P::SdsReport, 0, R::None);
    b.Keep(175, P::TemperatureThresholds, 0, R::None);
    b.Keep(176, P::RealTime, 0, R::None, Update::Special);
    b.Keep(177, P::UserProfile, 0, R::GetFromTargetUserProfileInfoAPI, Update::Special);
    b.Keep(178, P::SdsStatus, 0, R::None);
    // A list that is polled as well: the request is set, so the final loop clears its text.
    b.Keep(179, P::PmData, 0, R::TargetEPMSCmd3API, Update::Special, Storage::List);
    b.Keep(180, P::SesThreshold, 0, R::None);
    // Ids 181 and 182, like 217 and 218 further down, change only the update rule. They have no
    // place, no storage and no request, so the update callback must handle them without a slot.
    b.t[181].update = Update::Special;
    b.t[182].update = Update::Special;
    b.Keep(184, P::E4Generator, 0, R::GetFromTargetE4GeneratorConfigAPI);
    b.Keep(185, P::E4Analyser, 0, R::GetFromTargetE4AnalyserConfigAPI);
    b.Keep(186, P::E4Connector, 0, R::GetFromTargetE4ConnectorConfigAPI);
    b.Keep(187, P::E4SignalAnalyser, 0, R::GetFromTargetE4SignalAnalyserConfigAPI);
    // The E1 form of the M13 multiplex shares a place with id 36 and takes slot 1. The host
    // defaults rely on this split: byte 26 is 4 in slot 0 and 3 in slot 1.
    b.Keep(189, P::M13Mux, 1, R::GetFromTargetM13E1MuxConfigAPI);
    b.Keep(190, P::E34Mux, 0, R::GetFromTargetE34MuxConfigAPI);
    // Second of the three EC1Connector slots: id 27 has slot 0, this one slot 1 and id 207 slot 2.
    b.Keep(194, P::EC1Connector, 1, R::None);
    // The slots of EC1SignalAnalyser are 0 for id 59, 1 for id 208 and 2 for this id. The order
    // differs from EC1Connector, where id 207 has slot 2, so a slot number cannot be carried over
    // from one place to the other.
    b.Keep(196, P::EC1SignalAnalyser, 2, R::None, Update::Generic, Storage::HostOnly);
    b.Keep(198, P::AutoDetectionStatus, 0, R::GetFromTargetAutoDetectionStatusAPI, Update::Special);
    b.Keep(201, P::RoundTripDelayAnalyzer, 0, R::None, Update::Special, Storage::PerSlot);
    b.Keep(202, P::RoundTripDelayConfig, 0, R::None, Update::Special, Storage::PerSlot);
    b.Keep(203, P::AutoDetectionResult, 0, R::None, Update::Special);
    b.Keep(204, P::FreqOffsetResult, 0, R::None);
    b.Keep(205, P::FreqOffsetStats, 0, R::None);
    b.Keep(206, P::FreqOffsetConfig, 0, R::None);
    b.Keep(207, P::EC1Connector, 2, R::GetFromTargetSTM0ConnectorConfigAPI);
    b.Keep(208, P::EC1SignalAnalyser, 1, R::GetFromTargetSTM0SignalAnalyserConfigAPI);
    b.Keep(209, P::SdtConfig, 0, R::None, Update::Generic, Storage::PerSlot);
    b.Keep(211, P::SdtConfig, 1, R::None, Update::Generic, Storage::PerSlot);
    b.Keep(210, P::SdtStats, 0, R::GetFromTargetSDTStatsStructAPI, Update::Generic,
           Storage::PerSlot);
    b.Keep(212, P::SdtStats, 1, R::GetFromTargetSDTStatsStructAPI, Update::Generic,
           Storage::PerSlot);
    // Ids 210 and 212 share a request, and the index selects the second one, as with the logger
    // ids 55 and 56.
    b.t[212].pollIndex = 1;
    b.Keep(213, P::TcmStats, 0, R::GetSonetSdhTCMStats, Update::Generic, Storage::PerSlot);
    b.Keep(215, P::TcmStats, 1, R::GetSonetSdhTCMStats, Update::Generic, Storage::PerSlot);
    b.Keep(214, P::TcmInject, 0, R::GetSonetSdhTCMInject, Update::Generic, Storage::PerSlot);
    b.Keep(216, P::TcmInject, 1, R::GetSonetSdhTCMInject, Update::Generic, Storage::PerSlot);
    b.t[217].update = Update::Special;
    b.t[218].update = Update::Special;
    // Must come last, since it looks at the final poll of each row. Id 1 has a request and ends
    // with a null text, while id 40 has none and keeps the "not implemented" text.
    for (auto& row : b.t) {
        if (row.poll != Request::None) {
            row.trace = nullptr;
        }
    }
    return b.t;
}

// Being constexpr, the table is complete before any code runs, so lookups are valid even from the
// constructors of other static objects.
constexpr Table kChannels = Build();

using uds::DefaultKind;
// Short name for the default rows that go into every slot of a place. The rows that give a slot
// number write that slot only.
constexpr BYTE kAll = uds::kAllSlots;

// The telling values of the host defaults; every other byte of a cached record starts at zero.
constexpr uds::HostDefault kDefaults[] = {
    // The error rate 1.0x10E-2 as an error-rate code.
    {Place::DS1Generator, kAll, 58, DefaultKind::U32, 0x01000002, nullptr, 4},
    {Place::DS1Generator, kAll, 63, DefaultKind::U32, 0x01000002, nullptr, 4},
    {Place::DS3Generator, kAll, 67, DefaultKind::U32, 0x01000002, nullptr, 4},
    {Place::DS3Generator, kAll, 72, DefaultKind::U32, 0x01000002, nullptr, 4},
    {Place::SonetPattern, kAll, 53, DefaultKind::U32, 0x01000002, nullptr, 4},
    // The timing-slip words: zeroed again when a connection opens.
    {Place::DS1Analyser, kAll, 160, DefaultKind::U32, 0x800FFFFF, nullptr, 4},
    {Place::DS3Analyser, kAll, 180, DefaultKind::U32, 0x800FFFFF, nullptr, 4},
    {Place::E1Analyser, kAll, 203, DefaultKind::U32, 0x800FFFFF, nullptr, 4},
    {Place::E3Analyser, kAll, 133, DefaultKind::U32, 0x800FFFFF, nullptr, 4},
    // The E4 interface's offers, as a unit gives them (and its restore writes them): the rows of
    // the loop-through and the clock mode, "On" and "Off" (loop-through "Off"), three clock modes.
    {Place::E4Connector, kAll, 10, DefaultKind::U32, 10, nullptr, 4},
    {Place::E4Connector, kAll, 14, DefaultKind::U32, 10, nullptr, 4},
    {Place::E4Connector, kAll, 23, DefaultKind::U32, 3, nullptr, 4},
    {Place::E4Connector, kAll, 27, DefaultKind::U8, 1, nullptr, 1},
    {Place::E4Connector, kAll, 33, DefaultKind::U32, 7, nullptr, 4},
    // The M13 multiplex's shape: 7 DS2 groups of 4 DS1s (struct id 36, slot 0) or 3 E1s (189,
    // slot 1); the tributaries per group multiply the group into the sequential number.
    {Place::M13Mux, kAll, 25, DefaultKind::U8, 7, nullptr, 1},
    {Place::M13Mux, 0, 26, DefaultKind::U8, 4, nullptr, 1},
    {Place::M13Mux, 1, 26, DefaultKind::U8, 3, nullptr, 1},
    // The transmit overhead offers the STS/AU pointer count and direction (bit 10 of both the
    // capability and the enable mask): the one overhead function the offline imitation plays.
    {Place::SonetOverhead, 0, 297, DefaultKind::U32, 1024, nullptr, 4},
    {Place::SonetOverhead, 0, 301, DefaultKind::U32, 1024, nullptr, 4},
    // The overhead sequencer takes its whole table of 16 lines until the unit tells its own
    // greatest number.
    {Place::OhEngineConfig, kAll, 58, DefaultKind::U8, 16, nullptr, 1},
    // The transmit offset range the frequency page allows until the unit tells its own, in ppm.
    {Place::FreqOffsetStats, kAll, 18, DefaultKind::F64, -99.0, nullptr, 8},
    {Place::FreqOffsetStats, kAll, 26, DefaultKind::F64, 99.0, nullptr, 8},
    {Place::TestCase, kAll, 56, DefaultKind::Text, 0, "Test 1", 21},
    {Place::TestCase, kAll, 77, DefaultKind::Text, 0, "Test 2", 21},
    // Smart Mode initialisers.
    {Place::ScanStatus, kAll, 0, DefaultKind::U32, 16, nullptr, 4},
    {Place::ScanStatus, kAll, 4, DefaultKind::U16, 4, nullptr, 2},
    {Place::ScanStatus, kAll, 6, DefaultKind::U8, 1, nullptr, 1},
    {Place::ScanStatus, kAll, 8, DefaultKind::U8, 255, nullptr, 1},
    {Place::ScanStatus, kAll, 12, DefaultKind::U32, 3, nullptr, 4},
    {Place::ScanConfig, kAll, 0, DefaultKind::U32, 10, nullptr, 4},
    {Place::ScanConfig, kAll, 4, DefaultKind::U16, 2, nullptr, 2},
    {Place::PathSelection, kAll, 0, DefaultKind::U32, 14, nullptr, 4},
    {Place::PathSelection, kAll, 4, DefaultKind::U16, 1, nullptr, 2},
    {Place::PathSelection, kAll, 6, DefaultKind::U16, 0xFFFF, nullptr, 2},
    {Place::PathSelection, kAll, 8, DefaultKind::U16, 0xFFFF, nullptr, 2},
    {Place::PathSelection, kAll, 10, DefaultKind::U16, 0xFFFF, nullptr, 2},
    {Place::PathSelection, kAll, 12, DefaultKind::U16, 0xFFFF, nullptr, 2},
    {Place::InterfacePort, kAll, 0, DefaultKind::U32, 107, nullptr, 4},
    {Place::InterfacePort, kAll, 4, DefaultKind::U16, 3, nullptr, 2},
    {Place::InterfacePort, kAll, 6, DefaultKind::U8, 255, nullptr, 1},
    {Place::InterfacePort, kAll, 7, DefaultKind::U8, 255, nullptr, 1},
    {Place::InterfacePort, kAll, 17, DefaultKind::Text, 0,
     "                                                                ", 64},
    {Place::InterfacePort, kAll, 82, DefaultKind::U8, 3, nullptr, 1},
    {Place::HighOrderPath, kAll, 0, DefaultKind::U32, 115, nullptr, 4},
    {Place::HighOrderPath, kAll, 4, DefaultKind::U16, 3, nullptr, 2},
    {Place::HighOrderPath, kAll, 6, DefaultKind::U16, 0xFFFF, nullptr, 2},
    {Place::HighOrderPath, kAll, 10, DefaultKind::U8, 255, nullptr, 1},
    {Place::HighOrderPath, kAll, 11, DefaultKind::U16, 0xFFFF, nullptr, 2},
    {Place::HighOrderPath, kAll, 13, DefaultKind::U16, 0xFFFF, nullptr, 2},
    {Place::HighOrderPath, kAll, 15, DefaultKind::U16, 0xFFFF, nullptr, 2},
    {Place::HighOrderPath, kAll, 17, DefaultKind::U16, 0xFFFF, nullptr, 2},
    {Place::HighOrderPath, kAll, 19, DefaultKind::U16, 0xFFFF, nullptr, 2},
    {Place::HighOrderPath, kAll, 21, DefaultKind::U16, 0xFFFF, nullptr, 2},
    {Place::HighOrderPath, kAll, 24, DefaultKind::Text, 0,
     "                                                                ", 64},
    {Place::HighOrderPath, kAll, 89, DefaultKind::U8, 3, nullptr, 1},
    {Place::HighOrderPath, kAll, 90, DefaultKind::U8, 255, nullptr, 1},
    {Place::LowOrderPath, kAll, 0, DefaultKind::U32, 103, nullptr, 4},
    {Place::LowOrderPath, kAll, 4, DefaultKind::U16, 3, nullptr, 2},
    {Place::LowOrderPath, kAll, 6, DefaultKind::U16, 0xFFFF, nullptr, 2},
    {Place::LowOrderPath, kAll, 8, DefaultKind::U16, 0xFFFF, nullptr, 2},
    {Place::LowOrderPath, kAll, 10, DefaultKind::U16, 0xFFFF, nullptr, 2},
    {Place::LowOrderPath, kAll, 12, DefaultKind::U16, 0xFFFF, nullptr, 2},
    {Place::LowOrderPath, kAll, 14, DefaultKind::U8, 255, nullptr, 1},
    {Place::LowOrderPath, kAll, 16, DefaultKind::Text, 0,
     "                                                                ", 64},
    {Place::LowOrderPath, kAll, 81, DefaultKind::U8, 3, nullptr, 1},
    // One round-trip-delay analyzer per slot, its index in the record.
    {Place::RoundTripDelayAnalyzer, 1, 14, DefaultKind::U32, 1, nullptr, 4},
    {Place::RoundTripDelayConfig, 1, 18, DefaultKind::U32, 1, nullptr, 4},
    // Each environment-alarm slot holds the relay or contact of its place (1 to 4), as the unit
    // numbers them: offline, what is read can be set again.
    {Place::OutputRelay, 0, 6, DefaultKind::U8, 1, nullptr, 1},
    {Place::OutputRelay, 1, 6, DefaultKind::U8, 2, nullptr, 1},
    {Place::OutputRelay, 2, 6, DefaultKind::U8, 3, nullptr, 1},
    {Place::OutputRelay, 3, 6, DefaultKind::U8, 4, nullptr, 1},
    {Place::DryContact, 0, 6, DefaultKind::U8, 1, nullptr, 1},
    {Place::DryContact, 1, 6, DefaultKind::U8, 2, nullptr, 1},
    {Place::DryContact, 2, 6, DefaultKind::U8, 3, nullptr, 1},
    {Place::DryContact, 3, 6, DefaultKind::U8, 4, nullptr, 1},
    {Place::DryContactStatus, 0, 6, DefaultKind::U8, 1, nullptr, 1},
    {Place::DryContactStatus, 1, 6, DefaultKind::U8, 2, nullptr, 1},
    {Place::DryContactStatus, 2, 6, DefaultKind::U8, 3, nullptr, 1},
    {Place::DryContactStatus, 3, 6, DefaultKind::U8, 4, nullptr, 1},
};

} // namespace uds_catalogue

namespace uds {

// Looks the row up by enumerator value and does not check it. Place::None is 255 and lies past the
// end of the table, so the place of a channel row must be compared with None first.
const PlaceRow& PlaceOf(Place place) {
    return uds_catalogue::kPlaces[static_cast<std::size_t>(place)];
}

// The id is used directly as the index, so it must be below kChannelCount. An id taken from a
// received record has to be checked by the caller. An id that is in range but not registered
// yields a valid row with no place.
const ChannelRow& ChannelOf(WORD structId) {
    return uds_catalogue::kChannels[structId];
}

// The rows come in the order of the Place enumeration, so a position in the span can be cast back
// to its Place.
std::span<const PlaceRow> Places() {
    return uds_catalogue::kPlaces;
}

DWORD SizeWordOffset(WORD structId) {
    // The range stops at 128: ids 129 and 130 have their size word at the start, while 131 and 132
    // do not. So 128 gives 2, 129 gives 0 and 131 gives 2.
    const bool ethernet = (structId >= 121 && structId <= 128) || structId == 131 ||
                          structId == 132 || structId == 136 || structId == 137;
    return ethernet ? 2 : 0;
}

// The defaults list only the bytes that differ from zero, so they give the intended record only on
// a slot that has been cleared. Written over old data they would leave the other fields as they
// were.
std::span<const HostDefault> InitDefaults() {
    return uds_catalogue::kDefaults;
}

} // namespace uds
