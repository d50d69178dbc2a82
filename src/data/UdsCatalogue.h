/*
 * Describes how each record is cached, updated and polled, through two linked tables. A struct id
 * leads to a ChannelRow, whose place leads to a PlaceRow with the slot count and the layout. One
 * macro list is the source of both the Place enumeration and the place table, so the two cannot
 * drift apart. The host defaults are a separate list that refers to places and slots by the same
 * numbers. The functions only hand out constant data and check no argument.
 */
#pragma once
// The record catalogue of the data layer: per struct id (0 to 222) its storage place in the cache,
// the kind of storage, how the update callback treats the record and what the polling thread
// asks for it. Storage places are one per record type (a record type used by several ids has
// one slot per id); each place takes its layout from the record's declaration as soon as the
// family declares it, and until then holds nothing.

#include "platform/base/Types.h"
#include "src/data/UdsRequests.h"
#include "src/opcodes/records/Record.h"

#include <span>

namespace uds {

// One more than the highest struct id, since the channel table is indexed by the id itself. Valid
// ids are 0 to 222, and a new id above that needs this number raised first.
inline constexpr WORD kChannelCount = 223;

// P(Place, RECORD, slots, the record's known size before its declaration lands (0: not known)).
#define SUI_UDS_PLACES(P)                                                                          \
    P(DS1Generator, DS1_GENERATOR_CONFIG, 1, 0)                                                    \
    P(DS1Analyser, DS1_ANALYSER_CONFIG, 1, 0)                                                      \
    P(DS3Generator, DS3_GENERATOR_CONFIG, 1, 0)                                                    \
    P(DS3Analyser, DS3_ANALYSER_CONFIG, 1, 0)                                                      \
    P(SonetOverhead, SONET_OVERHEAD_STRUCT, 2, 0)                                                  \
    P(SonetInject, SONET_OVERHEAD_INJECT_STRUCT, 1, 0)                                             \
    P(SonetAnalyser, SONET_ANALYSER_CONFIG, 1, 0)                                                  \
    P(SonetPattern, SONET_PATTERN_GENERATOR_CONFIG, 1, 0)                                          \
    P(DS0Generator, DS0_GENERATOR_CONFIG, 1, 0)                                                    \
    P(DS0Analyser, DS0_ANALYSER_CONFIG, 1, 0)                                                      \
    P(DS0Signaling, DS0_TX_SIGNALING, 2, 0)                                                        \
    P(DS0RxData, DS0_RX_DATA, 1, 0)                                                                \
    P(M13Generator, DS3_M13_GENERATOR_CONFIG, 1, 0)                                                \
    P(M13Analyser, M13_MUX_ANALYSER_CONFIG, 1, 0)                                                  \
    P(DS3Feac, DS3_FEAC_CONFIG, 1, 0)                                                              \
    P(PatternAnalyser, PATTERN_ANALYSER, 1, 0)                                                     \
    P(DS1Connector, DS1_CONNECTOR_CONFIG, 1, 0)                                                    \
    P(DS3Connector, DS3_CONNECTOR_CONFIG, 1, 0)                                                    \
    P(EC1Connector, EC1_CONNECTOR_CONFIG, 3, 0)                                                    \
    P(OCConnector, OC_CONNECTOR_CONFIG, 4, 0)                                                      \
    P(OC3Mux, OC3_MUX_CONFIG, 1, 0)                                                                \
    P(OC12Mux, OC12_MUX_CONFIG, 1, 0)                                                              \
    P(OC48Mux, OC48_MUX_CONFIG, 1, 0)                                                              \
    P(OC192Mux, OC192_MUX_CONFIG, 1, 0)                                                            \
    P(M13Mux, M13MUX_CONNECTOR_CONFIG, 2, 0)                                                       \
    P(PdhMux, PDH_MUX_CONFIG, 4, 0)                                                                \
    P(TestCase, TEST_CASE_CONFIG, 1, 98)                                                           \
    P(ConnectorActivity, CONNECTOR_ACTIVITY, 1, 0)                                                 \
    P(InterfaceSetup, INTERFACE_SETUP, 1, 0)                                                       \
    P(LinkPerform, LINK_PERFORM, 1, 0)                                                             \
    P(RemoteInfo, REMOTE_RUDIVUV_INFO, 1, 0)                                                       \
    P(PortStatus, PORT_STATUS, 1, 0)                                                               \
    P(NegociationStatus, NEGOCIATION_STATUS, 1, 0)                                                 \
    P(LinkMsg, LINK_MSG, 35, 27)                                                                   \
    P(LinkSummary, LINK_SUMMARY, 1, 23)                                                            \
    P(BitsConnector, BITS_CONNECTOR_CONFIG, 1, 0)                                                  \
    P(LinkResultEntry, LINK_RESULT_ENTRY, 35, 38)                                                  \
    P(LoggerConfig, LOGGER_CONFIG, 2, 0)                                                           \
    P(DS1SignalAnalyser, DS1_SIGNAL_ANALYZER_CONFIG, 1, 0)                                         \
    P(DS3SignalAnalyser, DS3_SIGNAL_ANALYZER_CONFIG, 1, 0)                                         \
    P(EC1SignalAnalyser, EC1_SIGNAL_ANALYZER_CONFIG, 3, 0)                                         \
    P(DigitizerConfig, SIGNAL_DIGITIZER_CONFIG, 1, 0)                                              \
    P(DigitizerResult, DIGITIZER_RESULT, 1, 0)                                                     \
    P(DS3FeacResult, DS3_FEAC_RESULT, 1, 0)                                                        \
    P(E3Generator, E3_GENERATOR_CONFIG, 1, 0)                                                      \
    P(E3Analyser, E3_ANALYSER_CONFIG, 1, 0)                                                        \
    P(E3Connector, E3_CONNECTOR_CONFIG, 1, 0)                                                      \
    P(E3SignalAnalyser, E3_SIGNAL_ANALYZER_CONFIG, 1, 0)                                           \
    P(E1Generator, E1_GENERATOR_CONFIG, 1, 0)                                                      \
    P(E1Analyser, E1_ANALYSER_CONFIG, 1, 0)                                                        \
    P(E1Connector, E1_CONNECTOR_CONFIG, 1, 0)                                                      \
    P(E1SignalAnalyser, E1_SIGNAL_ANALYZER_CONFIG, 1, 0)                                           \
    P(E123Generator, E3_E13_GENERATOR_CONFIG, 1, 0)                                                \
    P(E123Analyser, E123_ANALYSER_CONFIG, 1, 0)                                                    \
    P(E13Mux, E13MUX_CONNECTOR_CONFIG, 1, 0)                                                       \
    P(E0Generator, E0_GENERATOR_CONFIG, 1, 0)                                                      \
    P(E0Analyser, E0_ANALYSER_CONFIG, 1, 0)                                                        \
    P(E0Signaling, E0_TX_SIGNALING, 2, 0)                                                          \
    P(E0RxData, E0_RX_DATA, 1, 0)                                                                  \
    P(StmConnector, STM_CONNECTOR_CONFIG, 4, 0)                                                    \
    P(StmMux, STM_MUX_CONFIG, 8, 0)                                                                \
    P(SendPrmInfo, DS1_SEND_PRM_INFO, 1, 0)                                                        \
    P(PrmConfig, DS1_PRM_CONFIG, 1, 0)                                                             \
    P(BitOrientedMessage, DS1_BIT_ORIENTED_MESSAGE, 2, 0)                                          \
    P(PrmInfo, PRM_INFO, 1, 0)                                                                     \
    P(PrmStatus, DS1_PRM_STATUS, 1, 0)                                                             \
    P(ThruLinkResult, THRU_LINK_RESULT, 16, 48)                                                    \
    P(BurstLinkResult, BURST_LINK_RESULT, 16, 80)                                                  \
    P(FrameLossLinkResult, FRAME_LOSS_LINK_RESULT, 16, 236)                                        \
    P(LatencyLinkResult, LATENCY_LINK_RESULT, 16, 72)                                              \
    P(EtherbertLinkResult, ETHERBERT_LINK_RESULT, 16, 146)                                         \
    P(ProfileInfo, PROFILE_INFO, 1, 0)                                                             \
    P(StatAnalyzer, STAT_ANALYZER, 2, 0)                                                           \
    P(StatPacketSize, STAT_PACKET_SIZE, 2, 0)                                                      \
    P(PingStat, PING_STAT_ENTRY, 10, 35)                                                           \
    P(PingConfig, PING_CONFIG_ENTRY, 10, 24)                                                       \
    P(TrafficGen, TRAFFIC_GEN, 2, 19)                                                              \
    P(GigaBertGenerator, GIGA_BERT_GENERATOR_CONFIG, 2, 76)                                        \
    P(GigaBertAnalyzer, GIGA_BERT_ANALYZER, 2, 111)                                                \
    P(TrafficProtocolIp, TRAFFIC_PROTOCOL_IP_CONFIG, 14, 28)                                       \
    P(EthernetSetup, TESTCASE_ETHERNET_SETUP, 2, 0)                                                \
    P(NetworkInfo, NETWORK_INFO, 1, 31)                                                            \
    P(ApsStats, APS_STATS, 1, 0)                                                                   \
    P(DryContact, DRY_CONTACT, 4, 33)                                                              \
    P(OutputRelay, OUTPUT_RELAY, 4, 10)                                                            \
    P(BatteryStatus, BATTERY_AB_STATUS, 1, 0)                                                      \
    P(SysLog, SYS_LOG, 2, 10)                                                                      \
    P(DryContactStatus, DRY_CONTACT_STATUS, 4, 8)                                                  \
    P(OhEngineConfig, SONET_OH_ENGINE_CONFIG_STRUCT, 1, 0)                                         \
    P(OhEngineStats, OH_ENGINE_STATS, 1, 0)                                                        \
    P(ApsConfig, APS_CONFIG, 1, 0)                                                                 \
    P(LockSourceInfo, LOCK_SOURCE_INFO, 1, 427)                                                    \
    P(ScanStatus, SCAN_STATUS_INFO, 1, 16)                                                         \
    P(InterfacePort, INTERFACE_PORT_INFO, 1, 107)                                                  \
    P(HighOrderPath, HIGH_ORDER_PATH_INFO, 1, 115)                                                 \
    P(LowOrderPath, LOW_ORDER_PATH_INFO, 1, 103)                                                   \
    P(PathSelection, PATH_SELECTION_CONFIG, 1, 14)                                                 \
    P(ScanConfig, SCAN_CONFIG, 1, 10)                                                              \
    P(SdsConfig, SDS_CONFIG, 1, 0)                                                                 \
    P(SdsReport, SDS_REPORT, 1, 0)                                                                 \
    P(TemperatureThresholds, TEMPERATURE_THRESHOLDS, 1, 11)                                        \
    P(RealTime, REAL_TIME, 1, 15)                                                                  \
    P(UserProfile, USER_PROFILE_INFO, 1, 32)                                                       \
    P(SdsStatus, SDS_STATUS, 1, 0)                                                                 \
    P(PmData, PM_DATA, 1, 169)                                                                     \
    P(SesThreshold, SES_THRESHOLD_INFO, 1, 0)                                                      \
    P(E4Generator, E4_GENERATOR_CONFIG, 1, 0)                                                      \
    P(E4Analyser, E4_ANALYSER_CONFIG, 1, 0)                                                        \
    P(E4Connector, E4_CONNECTOR_CONFIG, 1, 0)                                                      \
    P(E4SignalAnalyser, E4_SIGNAL_ANALYSER_CONFIG, 1, 0)                                           \
    P(E34Mux, E34_MUX_CONFIG, 1, 0)                                                                \
    P(AutoDetectionStatus, AUTOMATIC_DETECTION_STATUS, 1, 21)                                      \
    P(RoundTripDelayAnalyzer, ROUND_TRIP_DELAY_ANALYZER, 2, 39)                                    \
    P(RoundTripDelayConfig, ROUND_TRIP_DELAY_CONFIG, 2, 0)                                         \
    P(AutoDetectionResult, AUTOMATIC_DETECTION_RESULT, 1, 15)                                      \
    P(FreqOffsetResult, FREQ_OFFSET_RESULT, 1, 0)                                                  \
    P(FreqOffsetStats, FREQ_OFFSET_STATS, 1, 0)                                                    \
    P(FreqOffsetConfig, FREQ_OFFSET_CONFIG, 1, 0)                                                  \
    P(SdtConfig, SDT_CONFIG_STRUCT, 2, 27)                                                         \
    P(SdtStats, SDT_STATS_STRUCT, 2, 31)                                                           \
    P(TcmStats, SONET_SDH_TCM_STATS, 2, 0)                                                         \
    P(TcmInject, SONET_SDH_TCM_INJECT, 2, 0)                                                       \
    /* Records cached without a channel of their own */                                            \
    P(TargetAppVersion, DIGITIZER_VERSION, 1, 12)                                                  \
    P(VelkoraHardware, VELKORA_HARDWARE_INFO, 1, 0)                                                \
    P(VelkoraManufacturing, VELKORA_MANUFACTURING_INFO, 1, 0)                                      \
    P(ZuvelHardware, ZUVEL_HARDWARE_INFO, 1, 0)                                                    \
    P(ZuvelCalibration, ZUVEL_CALIBRATION_INFO, 1, 0)                                              \
    P(ZuvelManufacturing, ZUVEL_MANUFACTURING_INFO, 1, 0)                                          \
    P(KastuManufacturing, KASTU_MANUFACTURING_INFO, 1, 0)                                          \
    P(OdrenXManufacturing, ODRENX_MANUFACTURING_INFO, 1, 0)                                        \
    P(FaskXManufacturing, FASKX_MANUFACTURING_INFO, 1, 0)                                          \
    P(SignalTypeInfo, SIGNAL_TYPE_INFO, 2, 18)                                                     \
    P(SignalDescrInfo, SIGNAL_DESCR_INFO, 2, 45)                                                   \
    P(PmDataStandardInfo, PM_DATA_STANDARD_INFO, 2, 41)

// Keeps only the first argument of a list entry and adds a comma, which turns the list into
// enumerators.
#define SUI_UDS_PLACE_ID(place, record, slots, size) place,
// The places are numbered from 0 in list order, and Count takes the next value after the last one.
// Inserting an entry in the middle renumbers all the later places, so the numbers must not be
// stored or sent. The underlying type is BYTE and None holds 255, so the list has to stay shorter
// than that.
enum class Place : BYTE { SUI_UDS_PLACES(SUI_UDS_PLACE_ID) Count, None = 0xFF };
#undef SUI_UDS_PLACE_ID

// The number of real places. Neither Count nor None is one, and a loop over the places ends before
// this value.
inline constexpr std::size_t kPlaceCount = static_cast<std::size_t>(Place::Count);

// One storage place: a number of equal slots for one record type. A declared layout takes
// precedence over the given size. LINK_MSG, for example, counts as 27 bytes until it is declared,
// which makes 945 bytes for its 35 slots. A slot size of 0 means that nothing can be kept there
// yet, so code that copies into a slot has to allow for it. The table fills the fields by
// position, so their order is fixed.
struct PlaceRow {
    // The name of the record type, not of the place: the place TargetAppVersion has
    // "DIGITIZER_VERSION" here.
    const char* record;
    const records::RecordDesc* desc; // null until the record is declared
    // A valid slot is below this number. It has to cover each slot given to an id in the channel
    // table and each one a record byte may name.
    WORD slots;
    DWORD givenSize; // the known size before the declaration, 0 when none
    // Bytes of one slot: the declared size; before the declaration the known size, so
    // that the update callback can keep what arrives; 0 when neither is known.
    DWORD SlotSize() const { return desc != nullptr ? desc->size : givenSize; }
};

// Shared means that several ids use the same slot, as 21 and 62 do, so a write through one shows
// under the other. HostOnly marks records that are never sent or requested. It does not tell
// whether there is a place: the ATM ids 113, 114 and 116 have none, while 196 has one.
enum class Storage : BYTE { None, Single, Shared, PerSlot, List, HostOnly };

// How the update callback stores a record (the handling of the special ids is its own).
enum class Update : BYTE {
    // This is the default of a row, so it also holds for each id the table does not mention.
    Tail,          // no storage: only the notification tail
    // The rule Keep applies when none is named.
    Generic,       // compare and store
    // Taking the smaller of the two sizes keeps a record that is longer than its slot from running
    // into the next one. As nothing is compared, changed says nothing about whether the content
    // differs.
    NoCompare,     // store min(size, full), changed stays false
    // A listener gets no pointer to the data with this rule and has to read the record from the
    // cache.
    NoCompareNull, // the same, and notify with a null record
    // ChannelRow::slotByte gives the offset of that byte: 6 for ids 125, 126 and 138, and 7 for id
    // 128. Its value comes from the record, so it has to be compared with the slot count of the
    // place before use.
    ByteSlot,      // into the slot a byte names, notify null
    // Here slotByte is 4 for ids 50 and 53, and 17 for ids 106 to 110. The value of the byte has
    // to be below the slot count, 35 for the first two and 16 for the others.
    PortSlot,      // into the per-port slot, notify the slot
    // The rest of the row may still be filled in: ids 38, 139, 177, 179 and 198 have a place and a
    // poll request. Ids 181, 182, 217 and 218 have neither.
    Special,       // the special table
};

// What the data layer knows about one struct id. The default values describe an id without
// storage, update handling or poll, which is what an unregistered id gets. In the finished table
// exactly one of poll and trace is set: a row with a request has a null trace, and a row without
// one has a text.
struct ChannelRow {
    // None for ids that are not cached through a place. Test for it before calling PlaceOf, which
    // would index past its table.
    Place place = Place::None;
    // Tells apart the ids that share a record type, such as 28 to 31 in slots 0 to 3. For an
    // indexed id it is where its range begins: 0 for id 136 and 7 for id 137.
    BYTE slot = 0;     // the id's slot in its place; for indexed ids the first one
    // An offset into the record, not a slot number. It is 0 for ids with other rules, where it has
    // no meaning and must not be read as "byte 0".
    BYTE slotByte = 0; // ByteSlot and PortSlot: the record byte naming the slot
    Storage storage = Storage::None;
    Update update = Update::Tail;
    // None means that the polling thread has nothing to send for the id and uses trace instead.
    Request poll = Request::None;
    // Set to 1 for ids 56 and 212, which share a request with 55 and 210. It is 0 for all other
    // ids.
    BYTE pollIndex = 0;          // the logger or test index some polls pass
    // Points to a string literal, so it stays valid for the whole run and is never freed.
    const char* trace = nullptr; // polls without a request: the text traced instead
};

// The argument must be a real place, neither Count nor None. The reference is to constant static
// data and stays valid.
const PlaceRow& PlaceOf(Place place);
// The id must be below kChannelCount. A valid id always yields a row, so an unregistered one is
// recognised by its place and storage, not by a failed lookup.
const ChannelRow& ChannelOf(WORD structId);
// Holds kPlaceCount rows, each at the index of its Place value.
std::span<const PlaceRow> Places();

// The size word of a record: its first 32-bit field, or for the Ethernet ids 121 to 128, 131,
// 132, 136 and 137 the 32-bit field after the first two bytes.
DWORD SizeWordOffset(WORD structId);

// Host defaults: after a place is cleared to zero these values are written (host order), into
// every slot or one.
enum class DefaultKind : BYTE { U8, U16, U32, F64, Text };
// One value to write into a cleared slot. The numeric kinds take it from value and leave text
// null, while Text takes it from text and leaves value at 0. The table fills the fields by
// position.
struct HostDefault {
    Place place;
    // Otherwise the one slot to write, which must be below the slot count of the place.
    BYTE slot; // kAllSlots: every slot
    // Counted in bytes from the start of the slot. Offset plus width must not exceed the slot
    // size: the second test name is at 77 with width 21 and ends at 98, exactly the size given for
    // TEST_CASE_CONFIG. Offsets need not be aligned, 63 for a U32 for instance, so the value has
    // to be copied bytewise.
    WORD offset;
    DefaultKind kind;
    // A double holds every 32-bit integer exactly, so one field serves all the numeric kinds,
    // 0x800FFFFF included. The value must be converted to the type named by kind before it is
    // written; copying the bytes of the double is right for F64 only.
    double value;
    const char* text;
    // Goes with the kind: 1, 2, 4 or 8 for U8, U16, U32 and F64. For Text it may be larger than
    // the string: "Test 1" has 6 characters in a field of 21, so copying width bytes straight from
    // text would read past its end.
    BYTE width; // bytes written (Text: the field width)
};
// Cannot be mistaken for a real slot, as the largest place in the list has 35 slots.
inline constexpr BYTE kAllSlots = 0xFF;
// The span covers constant static data, so it may be kept. The rows are grouped by subject and not
// sorted by place, so finding the defaults of one place means going through the whole list.
std::span<const HostDefault> InitDefaults();

} // namespace uds
