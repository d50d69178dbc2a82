/*
 * Describes each kind of settings record as a table entry that ties a section header to a get
 * function, an optional set function, a load code and an ordered list of field lines, and uses
 * that table to turn records into text and back. Build fills the table once, Sections hands it out
 * and FindSection looks a header up in it. WriteSection and ReadSectionLines walk the same line
 * list, so one list fixes both the written and the expected order. The text holds bare values
 * without field names, which makes the order of the lines the format itself. While reading,
 * ValueAllowed filters the fields that have a listed range, and SetLoadCode fills the load code
 * slot as a separate step.
 */
#include "src/settings/SettingsSections.h"

#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/ConnectorRecords.h"
#include "src/opcodes/records/DeviceRecords.h"
#include "src/opcodes/records/Ds0E0Records.h"
#include "src/opcodes/records/Ds1Records.h"
#include "src/opcodes/records/Ds3Records.h"
#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/opcodes/records/MuxRecords.h"
#include "src/opcodes/records/SonetRecords.h"

#include <cstring>

namespace settings {

namespace settings_sections {

// Turns a CUpdateDataStruct getter into a plain function with the signature the section table
// stores. The member pointer is a template argument, so each getter gets its own instantiation and
// nothing has to be captured. The cast from void* is unchecked: the caller must pass a record of
// exactly type T, the type whose DescOf stands in the same table entry. The selector is ignored,
// because the getter is already fixed.
template <typename T, BYTE (CUpdateDataStruct::*G)(T&, BYTE)>
BYTE GetVia(CUpdateDataStruct& data, void* record, const Selector&) {
    // The getter's second argument is fixed at 0 here and in the hand-written getters below.
    return (data.*G)(*static_cast<T*>(record), 0);
}

// The setter twin of GetVia. The record is passed on as const, and the same unchecked rule holds:
// `record` must point to a T.
template <typename T, BYTE (CUpdateDataStruct::*S)(const T&)>
BYTE SetVia(CUpdateDataStruct& data, const void* record, const Selector&) {
    return (data.*S)(*static_cast<const T*>(record));
}

// One STM connector section serves four rates, so the getter is picked at run time from the
// selector. Rate codes 5, 6, 7 and 8 stand for STM-1, STM-4, STM-16 and STM-64; with stmRate 7 the
// call goes to GetSTM16ConnectorConfig.
BYTE GetStmConnector(CUpdateDataStruct& data, void* record, const Selector& selector) {
    auto& r = *static_cast<STM_CONNECTOR_CONFIG*>(record);
    switch (selector.stmRate) {
    case 5:
        return data.GetSTM1ConnectorConfig(r, 0);
    case 6:
        return data.GetSTM4ConnectorConfig(r, 0);
    case 7:
        return data.GetSTM16ConnectorConfig(r, 0);
    case 8:
        return data.GetSTM64ConnectorConfig(r, 0);
    // Any other rate code gives 0 without a call into `data`, and the record stays as the caller
    // left it.
    default:
        return 0;
    }
}

// Must keep the same rate mapping as GetStmConnector, otherwise a section read from one rate would
// be applied to another.
BYTE SetStmConnector(CUpdateDataStruct& data, const void* record, const Selector& selector) {
    const auto& r = *static_cast<const STM_CONNECTOR_CONFIG*>(record);
    switch (selector.stmRate) {
    case 5:
        return data.SetSTM1ConnectorConfig(r);
    case 6:
        return data.SetSTM4ConnectorConfig(r);
    case 7:
        return data.SetSTM16ConnectorConfig(r);
    case 8:
        return data.SetSTM64ConnectorConfig(r);
    default:
        return 0;
    }
}

// Picks one of eight getters from two selector fields: the rate code chooses the STM level and the
// mapping chooses AU-3 or AU-4. For example, stmRate 6 with stmMapping 0 calls
// GetSTM4AU3MuxConfig, and with stmMapping 1 it calls GetSTM4AU4MuxConfig.
BYTE GetStmMux(CUpdateDataStruct& data, void* record, const Selector& selector) {
    auto& r = *static_cast<STM_MUX_CONFIG*>(record);
    // Only 0 means AU-3; every other mapping value falls to AU-4, with no error for an unexpected
    // one.
    const bool au3 = selector.stmMapping == 0;
    switch (selector.stmRate) {
    case 5:
        return au3 ? data.GetSTM1AU3MuxConfig(r, 0) : data.GetSTM1AU4MuxConfig(r, 0);
    case 6:
        return au3 ? data.GetSTM4AU3MuxConfig(r, 0) : data.GetSTM4AU4MuxConfig(r, 0);
    case 7:
        return au3 ? data.GetSTM16AU3MuxConfig(r, 0) : data.GetSTM16AU4MuxConfig(r, 0);
    case 8:
        return au3 ? data.GetSTM64AU3MuxConfig(r, 0) : data.GetSTM64AU4MuxConfig(r, 0);
    default:
        return 0;
    }
}

// Mirrors GetStmMux case by case, so a new rate or mapping has to be added to both. An unknown
// rate applies nothing and returns 0.
BYTE SetStmMux(CUpdateDataStruct& data, const void* record, const Selector& selector) {
    const auto& r = *static_cast<const STM_MUX_CONFIG*>(record);
    const bool au3 = selector.stmMapping == 0;
    switch (selector.stmRate) {
    case 5:
        return au3 ? data.SetSTM1AU3MuxConfig(r) : data.SetSTM1AU4MuxConfig(r);
    case 6:
        return au3 ? data.SetSTM4AU3MuxConfig(r) : data.SetSTM4AU4MuxConfig(r);
    case 7:
        return au3 ? data.SetSTM16AU3MuxConfig(r) : data.SetSTM16AU4MuxConfig(r);
    case 8:
        return au3 ? data.SetSTM64AU3MuxConfig(r) : data.SetSTM64AU4MuxConfig(r);
    default:
        return 0;
    }
}

// The same record type serves both container kinds: vcKind 1 selects VC-12 and 2 selects VC-11.
// With any other kind no getter runs, the record is left untouched and the result is 0.
BYTE GetPdhMux(CUpdateDataStruct& data, void* record, const Selector& selector) {
    auto& r = *static_cast<PDH_MUX_CONFIG*>(record);
    if (selector.vcKind == 1) {
        return data.GetVC12MuxConfig(r, 0);
    }
    return selector.vcKind == 2 ? data.GetVC11MuxConfig(r, 0) : 0;
}

// Uses the same vcKind codes as GetPdhMux; a kind other than 1 or 2 applies nothing and returns 0.
BYTE SetPdhMux(CUpdateDataStruct& data, const void* record, const Selector& selector) {
    const auto& r = *static_cast<const PDH_MUX_CONFIG*>(record);
    if (selector.vcKind == 1) {
        return data.SetVC12MuxConfig(r);
    }
    return selector.vcKind == 2 ? data.SetVC11MuxConfig(r) : 0;
}

// Line-list builders.
struct Lines {
    // Kept in file order, which need not be the order of the offsets.
    std::vector<Line> v;
    // Appends one line and returns the builder itself, so calls can be chained. The chain yields
    // an lvalue, so a closing `.v` copies the vector out before the temporary builder is
    // destroyed.
    Lines& At(WORD offset, Form form = Form::U8) {
        v.push_back({offset, form});
        return *this;
    }
    // Appends `count` fields spaced `step` bytes apart. The step does not follow from the form, so
    // wider fields must give their own: Run(9, 10, Form::U32, 4) yields offsets 9, 13, and so on
    // up to 45, and the next free byte is 49. With the default step of 1, four-byte fields would
    // overlap. A count of 0 adds nothing.
    Lines& Run(WORD from, int count, Form form = Form::U8, int step = 1) {
        for (int i = 0; i < count; ++i) {
            v.push_back({static_cast<WORD>(from + i * step), form});
        }
        return *this;
    }
    // The offset is a dummy: a gap has no field behind it. It becomes an empty line when written
    // and takes up no entry when read.
    Lines& Gap() { return At(0, Form::Gap); }
    // The closing size and version words.
    Lines& Tail(WORD version) { return At(0, Form::U32).At(version, Form::U16); }
};

// Takes the offset and byte width of the slot inside the record, then the value to put there.
// SetLoadCode acts on widths 1, 2 and 4 only.
constexpr LoadCode Code(WORD offset, BYTE width, DWORD value) {
    return LoadCode{offset, width, value};
}

// Builds the whole table. Within an entry the line list is the file format, so moving, adding or
// dropping a line changes how existing text is read. A null set function marks a section that can
// be fetched and written but has no way back into the data structure. Where a load code slot is
// missing from the line list, its bytes do not reach the text.
std::vector<SectionDesc> Build() {
    using D = CUpdateDataStruct;
    using records::DescOf;
    std::vector<SectionDesc> s;
    // Given to the sections that have no load code of their own.
    const LoadCode none{};

    // T-carrier.
    s.push_back({"[DS1_CONNECTOR_CONFIG]", &DescOf<DS1_CONNECTOR_CONFIG>(),
                 GetVia<DS1_CONNECTOR_CONFIG, &D::GetDS1ConnectorConfig>,
                 SetVia<DS1_CONNECTOR_CONFIG, &D::SetDS1ConnectorConfig>, Code(9, 4, 0x3F),
                 Separator::Blank, ReaderKind::Common, Lines().Run(4, 5).Tail(13).v});
    // The file order departs from the record order: the bytes at 7 and 8 come after the one at 68,
    // and the fields from 75 to 93 come before the version word at 73. Sorting the list by offset
    // would make the reader put values into the wrong fields. The load code at 69 to 72 has no
    // line.
    s.push_back({"[DS1_GENERATOR_CONFIG]", &DescOf<DS1_GENERATOR_CONFIG>(),
                 GetVia<DS1_GENERATOR_CONFIG, &D::GetDS1GeneratorConfig>,
                 SetVia<DS1_GENERATOR_CONFIG, &D::SetDS1GeneratorConfig>, Code(69, 4, 0x1FFFFF),
                 Separator::Empty, ReaderKind::Common,
                 Lines()
                     .Run(4, 3)
                     .Run(9, 10, Form::U32, 4)
                     .At(49, Form::I32)
                     .Run(53, 5)
                     .At(58, Form::I32)
                     .At(62)
                     .At(63, Form::I32)
                     .At(67)
                     .At(68)
                     .At(7)
                     .At(8)
                     .Run(75, 3)
                     .Run(78, 4, Form::I32, 4)
                     .Tail(73)
                     .v});
    // Bytes 18 to 31 and 128 to 157 of the record have no line, so they are not carried by the
    // text. There is no setter, and the reader kind marks the section as not applied.
    s.push_back(
        {"[DS1_ANALYSER_CONFIG]", &DescOf<DS1_ANALYSER_CONFIG>(),
         GetVia<DS1_ANALYSER_CONFIG, &D::GetDS1AnalyserConfig>, nullptr, none, Separator::Empty,
         ReaderKind::NotApplied,
         Lines().Run(4, 14).Run(32, 18, Form::U32, 4).Run(104, 3, Form::F64, 8).Tail(158).v});
    {
        // Three single bytes come first, then the two 24-entry arrays interleaved: offsets 8 and
        // 33, then 9 and 34, up to 31 and 56. Each pair belongs to one timeslot index, so the
        // arrays cannot be replaced by two plain runs without changing the format.
        Lines l;
        l.At(32).At(57).At(58);
        for (int i = 0; i < 24; ++i) {
            l.At(static_cast<WORD>(8 + i)).At(static_cast<WORD>(33 + i));
        }
        s.push_back({"[DS0_GENERATOR_CONFIG]", &DescOf<DS0_GENERATOR_CONFIG>(),
                     GetVia<DS0_GENERATOR_CONFIG, &D::GetDS0GeneratorConfig>,
                     SetVia<DS0_GENERATOR_CONFIG, &D::SetDS0GeneratorConfig>, Code(4, 4, 0x1F),
                     Separator::Empty, ReaderKind::Common, l.Tail(59).v});
    }
    // The load code takes bytes 4 to 7, so the 27 value bytes start at 8 and end at 34, right
    // before the version word at 35.
    s.push_back({"[DS0_ANALYSER_CONFIG]", &DescOf<DS0_ANALYSER_CONFIG>(),
                 GetVia<DS0_ANALYSER_CONFIG, &D::GetDS0AnalyzerConfig>,
                 SetVia<DS0_ANALYSER_CONFIG, &D::SetDS0AnalyzerConfig>, Code(4, 4, 0x0F),
                 Separator::Empty, ReaderKind::Common, Lines().Run(8, 27).Tail(35).v});
    {
        // Interleaves two arrays of 24 bytes, starting at 4 and 28, so the text holds both values
        // of index 0, then both of index 1, and so on.
        Lines l;
        for (int i = 0; i < 24; ++i) {
            l.At(static_cast<WORD>(4 + i)).At(static_cast<WORD>(28 + i));
        }
        s.push_back({"[DS0_TX_SIGNALING]", &DescOf<DS0_TX_SIGNALING>(),
                     GetVia<DS0_TX_SIGNALING, &D::GetDS0TxSignaling>,
                     SetVia<DS0_TX_SIGNALING, &D::SetDS0TxSignaling>, none, Separator::Empty,
                     ReaderKind::Common, l.Tail(52).v});
    }
    // `s.back()` is still the DS0_TX_SIGNALING entry here, because the new entry is built, with
    // its own copy of the lines, before push_back adds it. An entry inserted between the two would
    // silently change the layout used for this one.
    s.push_back({"[DS0_RX_SIGNALING]", &DescOf<DS0_RX_SIGNALING>(),
                 GetVia<DS0_RX_SIGNALING, &D::GetDS0RxSignaling>, nullptr, none, Separator::Empty,
                 ReaderKind::Common, s.back().lines});
    // A get-only section: the 24 bytes from 4 to 27 are written out, but no setter exists to apply
    // them.
    s.push_back({"[DS0_RX_DATA]", &DescOf<DS0_RX_DATA>(), GetVia<DS0_RX_DATA, &D::GetDS0RxData>,
                 nullptr, none, Separator::Empty, ReaderKind::Common,
                 Lines().Run(4, 24).Tail(28).v});
    // The gap puts an empty line between the two signed values and the two bytes. It is for layout
    // only and does not count as a value when the section is read.
    s.push_back({"[DS3_CONNECTOR_CONFIG]", &DescOf<DS3_CONNECTOR_CONFIG>(),
                 GetVia<DS3_CONNECTOR_CONFIG, &D::GetDS3ConnectorConfig>,
                 SetVia<DS3_CONNECTOR_CONFIG, &D::SetDS3ConnectorConfig>, Code(14, 4, 0x1F),
                 Separator::Empty, ReaderKind::Common,
                 Lines().At(4, Form::I32).At(8, Form::I32).Gap().At(12).At(13).Tail(18).v});
    // The load code at 82 to 85 is left out of the lines. The fields from 88 to 107 lie behind the
    // version word at 86 in the record but stand before it in the text, because Tail closes the
    // list.
    s.push_back({"[DS3_GENERATOR_CONFIG]", &DescOf<DS3_GENERATOR_CONFIG>(),
                 GetVia<DS3_GENERATOR_CONFIG, &D::GetDS3GeneratorConfig>,
                 SetVia<DS3_GENERATOR_CONFIG, &D::SetDS3GeneratorConfig>, Code(82, 4, 0x7FFFF),
                 Separator::Empty, ReaderKind::Common,
                 Lines()
                     .At(4, Form::I32)
                     .At(8, Form::I32)
                     .Run(12, 10, Form::U32, 4)
                     .At(52, Form::I32)
                     .At(56)
                     .At(57)
                     .At(58, Form::I32)
                     .At(62, Form::I32)
                     .At(66)
                     .At(67, Form::I32)
                     .At(71)
                     .At(72, Form::I32)
                     .At(76)
                     .At(77, Form::I32)
                     .At(81)
                     .Run(88, 3)
                     .Run(91, 5, Form::I32, 4)
                     .Tail(86)
                     .v});
    // The last three doubles are listed as 152, 144, 136, against their order in the record, and
    // that order must be kept for the text to stay readable. The fields at 305 and 309 lie far
    // beyond the version word at 178, so the record must reach at least to byte 312.
    s.push_back({"[DS3_ANALYSER_CONFIG]", &DescOf<DS3_ANALYSER_CONFIG>(),
                 GetVia<DS3_ANALYSER_CONFIG, &D::GetDS3AnalyserConfig>, nullptr, none,
                 Separator::Empty, ReaderKind::NotApplied,
                 Lines()
                     .Run(4, 13)
                     .Run(32, 15, Form::U32, 4)
                     .Run(96, 4, Form::U32, 4)
                     .At(120, Form::F64)
                     .At(128, Form::F64)
                     .At(152, Form::F64)
                     .At(144, Form::F64)
                     .At(136, Form::F64)
                     .Gap()
                     .At(160, Form::U32)
                     .At(164, Form::U32)
                     .At(168)
                     .At(170, Form::I32)
                     .At(174, Form::I32)
                     .At(305, Form::I32)
                     .At(309, Form::I32)
                     .Tail(178)
                     .v});
    // The PRM block: three sections, the last two taken by position after the first.
    s.push_back({"[DS1_PRM_CONFIG]", &DescOf<DS1_PRM_CONFIG>(),
                 GetVia<DS1_PRM_CONFIG, &D::GetPRMSetting>,
                 SetVia<DS1_PRM_CONFIG, &D::SetPRMSetting>, Code(4, 2, 0x1F), Separator::None,
                 ReaderKind::Common, Lines().Run(6, 5).Tail(11).v});
    // Separator::None here and on the section before it keeps the three headers of the block
    // together, with no empty line between them. PrmNext marks the entries that are taken by
    // position, so the order of these three must not change.
    s.push_back({"[DS1_SEND_PRM_INFO]", &DescOf<DS1_SEND_PRM_INFO>(),
                 GetVia<DS1_SEND_PRM_INFO, &D::GetSendPRMInfo>,
                 SetVia<DS1_SEND_PRM_INFO, &D::SetSendPRMInfo>, none, Separator::None,
                 ReaderKind::PrmNext, Lines().Run(4, 5).Tail(9).v});
    s.push_back({"[DS1_BIT_ORIENTED_MESSAGE]", &DescOf<DS1_BIT_ORIENTED_MESSAGE>(),
                 GetVia<DS1_BIT_ORIENTED_MESSAGE, &D::GetLastBOMSent>,
                 SetVia<DS1_BIT_ORIENTED_MESSAGE, &D::SetLastBOMSent>, none, Separator::Empty,
                 ReaderKind::PrmNext, Lines().At(4).Tail(5).v});

    // SONET.
    s.push_back({"[EC1_CONNECTOR_CONFIG]", &DescOf<EC1_CONNECTOR_CONFIG>(),
                 GetVia<EC1_CONNECTOR_CONFIG, &D::GetEC1ConnectorConfig>,
                 SetVia<EC1_CONNECTOR_CONFIG, &D::SetEC1ConnectorConfig>, Code(8, 1, 0x1F),
                 Separator::Empty, ReaderKind::Common, Lines().Run(4, 4).Tail(9).v});
    // The line list shared by the OC-3, OC-12, OC-48 and STM connector sections. Each entry takes
    // its own copy. A change here alters all four formats at once, and STM_CONNECTOR_CONFIG, a
    // separate type, must keep its fields at these same offsets.
    const std::vector<Line> optical = Lines().Run(5, 3).Tail(8).v;
    s.push_back({"[OC3_CONNECTOR_CONFIG]", &DescOf<OC_CONNECTOR_CONFIG>(),
                 GetVia<OC_CONNECTOR_CONFIG, &D::GetOC3ConnectorConfig>,
                 SetVia<OC_CONNECTOR_CONFIG, &D::SetOC3ConnectorConfig>, Code(4, 1, 0x0F),
                 Separator::Empty, ReaderKind::Common, optical});
    // The same record type as OC-3 and OC-48, told apart only by the header and the two accessors.
    // This is why the value ranges are looked up by header and not by record type.
    s.push_back({"[OC12_CONNECTOR_CONFIG]", &DescOf<OC_CONNECTOR_CONFIG>(),
                 GetVia<OC_CONNECTOR_CONFIG, &D::GetOC12ConnectorConfig>,
                 SetVia<OC_CONNECTOR_CONFIG, &D::SetOC12ConnectorConfig>, Code(4, 1, 0x0F),
                 Separator::Empty, ReaderKind::Common, optical});
    s.push_back({"[OC48_CONNECTOR_CONFIG]", &DescOf<OC_CONNECTOR_CONFIG>(),
                 GetVia<OC_CONNECTOR_CONFIG, &D::GetOC48ConnectorConfig>,
                 SetVia<OC_CONNECTOR_CONFIG, &D::SetOC48ConnectorConfig>, Code(4, 1, 0x0F),
                 Separator::Empty, ReaderKind::Common, optical});
    s.push_back({"[OC3_MUX_CONFIG]", &DescOf<OC3_MUX_CONFIG>(),
                 GetVia<OC3_MUX_CONFIG, &D::GetSTS3MuxConfig>,
                 SetVia<OC3_MUX_CONFIG, &D::SetSTS3MuxConfig>, Code(4, 1, 0x1F), Separator::Empty,
                 ReaderKind::Common, Lines().Run(5, 5).Tail(10).v});
    // The field at 6 is two bytes wide, so the next one starts at 8. U16As8 writes the whole word
    // but takes only the low byte when read back.
    s.push_back(
        {"[OC12_MUX_CONFIG]", &DescOf<OC12_MUX_CONFIG>(),
         GetVia<OC12_MUX_CONFIG, &D::GetSTS12MuxConfig>,
         SetVia<OC12_MUX_CONFIG, &D::SetSTS12MuxConfig>, Code(4, 1, 0x1F), Separator::Empty,
         ReaderKind::Common,
         Lines().At(5).At(6, Form::U16As8).At(8).At(9, Form::U16).At(11).At(12).Tail(13).v});
    // The value at 9 is eight bytes wide, in contrast to the two-byte one at the same offset in
    // the OC-12 section, which moves all later fields up by six and puts the version word at 21.
    s.push_back({"[OC48_MUX_CONFIG]", &DescOf<OC48_MUX_CONFIG>(),
                 GetVia<OC48_MUX_CONFIG, &D::GetSTS48MuxConfig>,
                 SetVia<OC48_MUX_CONFIG, &D::SetSTS48MuxConfig>, Code(4, 1, 0x1F), Separator::Empty,
                 ReaderKind::Common,
                 Lines()
                     .At(5)
                     .At(6, Form::U16As8)
                     .At(8)
                     .At(9, Form::U64Text)
                     .At(17, Form::U16)
                     .At(19)
                     .At(20)
                     .Tail(21)
                     .v});
    // Each of the three traces takes 64 bytes but one line: 34 to 97, 146 to 209 and 223 to 286.
    // The version word at 221 sits just before the last trace in the record, yet it is the last
    // line in the text. Bytes 213 to 216 have no line.
    s.push_back({"[SONET_OVERHEAD_STRUCT]", &DescOf<SONET_OVERHEAD_STRUCT>(),
                 GetVia<SONET_OVERHEAD_STRUCT, &D::GetSonetTxOverheadConfig>,
                 SetVia<SONET_OVERHEAD_STRUCT, &D::SetSonetTxOverheadConfig>, none,
                 Separator::Empty, ReaderKind::Common,
                 Lines()
                     .Run(4, 30)
                     .At(34, Form::Trace)
                     .Run(98, 11)
                     .Run(109, 2, Form::U32, 4)
                     .Run(117, 4)
                     .Run(121, 5, Form::U32, 4)
                     .Run(141, 5)
                     .At(146, Form::Trace)
                     .At(210)
                     .At(211, Form::U16)
                     .At(217)
                     .At(218)
                     .At(219, Form::U16)
                     .At(223, Form::Trace)
                     .Run(287, 9)
                     .Tail(221)
                     .v});
    // The 31 bytes run from 8 to 38, the version word follows at 39, and the 16 signed values fill
    // 41 to 104. The load code at 4 to 7 has no line.
    s.push_back({"[SONET_OVERHEAD_INJECT_STRUCT]", &DescOf<SONET_OVERHEAD_INJECT_STRUCT>(),
                 GetVia<SONET_OVERHEAD_INJECT_STRUCT, &D::GetSonetOverheadInject>,
                 SetVia<SONET_OVERHEAD_INJECT_STRUCT, &D::SetSonetOverheadInject>,
                 Code(4, 4, 0xFFFFFFFF), Separator::Empty, ReaderKind::Common,
                 Lines().Run(8, 31).Run(41, 16, Form::I32, 4).Tail(39).v});
    {
        // This layout jumps around the record, so the line order has to be taken as it stands and
        // cannot be derived from the offsets.
        Lines l;
        l.At(10).At(33).At(11).At(34).Run(59, 160);
        // Four arrays of ten bytes are interleaved: index 0 gives offsets 22, 45, 12 and 35, index
        // 1 gives 23, 46, 13 and 36. All four values of one index stand together in the text.
        for (int i = 0; i < 10; ++i) {
            l.At(static_cast<WORD>(22 + i))
                .At(static_cast<WORD>(45 + i))
                .At(static_cast<WORD>(12 + i))
                .At(static_cast<WORD>(35 + i));
        }
        // Offset 6 is also this section's load code slot, so its value is written to the text and
        // read back. SetLoadCode must run after the lines are read, or the value from the text
        // replaces the code.
        l.Run(219, 16, Form::U16, 2).At(58).At(57).At(56).At(32).At(55).At(6, Form::U32);
        // The closing words come in the reverse order of Tail, version before size, so they are
        // spelled out.
        l.At(4, Form::U16).At(0, Form::U32);
        s.push_back({"[SONET_OH_ENGINE_CONFIG_STRUCT]", &DescOf<SONET_OH_ENGINE_CONFIG_STRUCT>(),
                     GetVia<SONET_OH_ENGINE_CONFIG_STRUCT, &D::GetOHEngineConfig>,
                     SetVia<SONET_OH_ENGINE_CONFIG_STRUCT, &D::SetOHEngineConfig>,
                     Code(6, 4, 0x7FF), Separator::Empty, ReaderKind::Common, l.v});
    }
    // The load code slot at 58 is listed as a line here too, so reading the section overwrites it.
    // The size word at 0 closes the list, and Tail is not used.
    s.push_back({"[SONET_PATTERN_GENERATOR_CONFIG]", &DescOf<SONET_PATTERN_GENERATOR_CONFIG>(),
                 GetVia<SONET_PATTERN_GENERATOR_CONFIG, &D::GetPatternConfig>,
                 SetVia<SONET_PATTERN_GENERATOR_CONFIG, &D::SetPatternConfig>, Code(58, 4, 0x3FF),
                 Separator::Empty, ReaderKind::Common,
                 Lines()
                     .At(52)
                     .At(50)
                     .At(49)
                     .At(64)
                     .At(57)
                     .Run(5, 10, Form::U32, 4)
                     .At(53, Form::U32)
                     .At(58, Form::I32)
                     .At(51)
                     .At(62, Form::U16)
                     .At(45, Form::U32)
                     .At(4)
                     .At(0, Form::U32)
                     .v});

    // E-carrier.
    s.push_back({"[E1_CONNECTOR_CONFIG]", &DescOf<E1_CONNECTOR_CONFIG>(),
                 GetVia<E1_CONNECTOR_CONFIG, &D::GetE1ConnectorConfig>,
                 SetVia<E1_CONNECTOR_CONFIG, &D::SetE1ConnectorConfig>, Code(9, 4, 0x3F),
                 Separator::Blank, ReaderKind::Common, Lines().Run(4, 5).Tail(13).v});
    // The load code at 81 to 84 has no line. The byte at 94 lies behind the version word at 92 in
    // the record but comes before it in the text.
    s.push_back({"[E1_GENERATOR_CONFIG]", &DescOf<E1_GENERATOR_CONFIG>(),
                 GetVia<E1_GENERATOR_CONFIG, &D::GetE1GeneratorConfig>,
                 SetVia<E1_GENERATOR_CONFIG, &D::SetE1GeneratorConfig>, Code(81, 4, 0x3FFFF),
                 Separator::Empty, ReaderKind::Common,
                 Lines()
                     .Run(4, 5)
                     .Run(9, 10, Form::U32, 4)
                     .At(49, Form::I32)
                     .At(53)
                     .Run(54, 5)
                     .Run(59, 5, Form::U32, 4)
                     .At(79)
                     .At(80)
                     .Run(85, 7)
                     .At(94)
                     .Tail(92)
                     .v});
    // Get-only and marked as not applied. The text skips the bytes from 20 to 35 and from 172 to
    // 193, which have no line.
    s.push_back({"[E1_ANALYSER_CONFIG]", &DescOf<E1_ANALYSER_CONFIG>(),
                 GetVia<E1_ANALYSER_CONFIG, &D::GetE1AnalyserConfig>, nullptr, none,
                 Separator::Empty, ReaderKind::NotApplied,
                 Lines()
                     .Run(4, 16)
                     .Run(36, 22, Form::U32, 4)
                     .Run(124, 6, Form::F64, 8)
                     .Run(194, 7)
                     .Tail(201)
                     .v});
    s.push_back({"[E3_CONNECTOR_CONFIG]", &DescOf<E3_CONNECTOR_CONFIG>(),
                 GetVia<E3_CONNECTOR_CONFIG, &D::GetE3ConnectorConfig>,
                 SetVia<E3_CONNECTOR_CONFIG, &D::SetE3ConnectorConfig>, Code(8, 4, 0x1F),
                 Separator::Blank, ReaderKind::Common, Lines().Run(4, 4).Tail(12).v});
    // The load code fills 79 to 82 and the version word 83 to 84; the two bytes behind them, 85
    // and 86, are listed before the closing words.
    s.push_back({"[E3_GENERATOR_CONFIG]", &DescOf<E3_GENERATOR_CONFIG>(),
                 GetVia<E3_GENERATOR_CONFIG, &D::GetE3GeneratorConfig>,
                 SetVia<E3_GENERATOR_CONFIG, &D::SetE3GeneratorConfig>, Code(79, 4, 0xFFFF),
                 Separator::Empty, ReaderKind::Common,
                 Lines()
                     .At(4)
                     .At(5)
                     .Run(6, 10, Form::U32, 4)
                     .Run(46, 4)
                     .At(50, Form::I32)
                     .At(54)
                     .At(55)
                     .Run(56, 5, Form::U32, 4)
                     .Run(76, 3)
                     .At(85)
                     .At(86)
                     .Tail(83)
                     .v});
    // The byte at 132 lies behind the version word at 130 but is written ahead of it, as in the
    // other sections whose fields extend past the version.
    s.push_back({"[E3_ANALYSER_CONFIG]", &DescOf<E3_ANALYSER_CONFIG>(),
                 GetVia<E3_ANALYSER_CONFIG, &D::GetE3AnalyserConfig>, nullptr, none,
                 Separator::Empty, ReaderKind::NotApplied,
                 Lines()
                     .Run(4, 10)
                     .Run(24, 14, Form::U32, 4)
                     .Run(80, 4, Form::F64, 8)
                     .At(132)
                     .Tail(130)
                     .v});
    {
        // The 32-timeslot form of the DS0 generator layout: bytes 40, 73 and 74 first, then pairs
        // from the arrays at 8 and 41, ending with 39 and 72.
        Lines l;
        l.At(40).At(73).At(74);
        for (int i = 0; i < 32; ++i) {
            l.At(static_cast<WORD>(8 + i)).At(static_cast<WORD>(41 + i));
        }
        s.push_back({"[E0_GENERATOR_CONFIG]", &DescOf<E0_GENERATOR_CONFIG>(),
                     GetVia<E0_GENERATOR_CONFIG, &D::GetE0GeneratorConfig>,
                     SetVia<E0_GENERATOR_CONFIG, &D::SetE0GeneratorConfig>, Code(4, 4, 0x1F),
                     Separator::Empty, ReaderKind::Common, l.Tail(75).v});
    }
    s.push_back({"[E0_ANALYSER_CONFIG]", &DescOf<E0_ANALYSER_CONFIG>(),
                 GetVia<E0_ANALYSER_CONFIG, &D::GetE0AnalyzerConfig>,
                 SetVia<E0_ANALYSER_CONFIG, &D::SetE0AnalyzerConfig>, Code(4, 4, 0x0F),
                 Separator::Empty, ReaderKind::Common, Lines().Run(8, 35).Tail(43).v});
    {
        // Pairs up two arrays of 32 bytes, at 4 and 36. The last pair is 35 and 67, which puts the
        // version word at 68.
        Lines l;
        for (int i = 0; i < 32; ++i) {
            l.At(static_cast<WORD>(4 + i)).At(static_cast<WORD>(36 + i));
        }
        s.push_back({"[E0_TX_SIGNALING]", &DescOf<E0_TX_SIGNALING>(),
                     GetVia<E0_TX_SIGNALING, &D::GetE0TxSignaling>,
                     SetVia<E0_TX_SIGNALING, &D::SetE0TxSignaling>, none, Separator::Empty,
                     ReaderKind::Common, l.Tail(68).v});
    }

    // Multiplex and SDH.
    s.push_back({"[M13MUX_CONNECTOR_CONFIG]", &DescOf<M13MUX_CONNECTOR_CONFIG>(),
                 GetVia<M13MUX_CONNECTOR_CONFIG, &D::GetM13MuxConfig>,
                 SetVia<M13MUX_CONNECTOR_CONFIG, &D::SetM13MuxConfig>, Code(4, 1, 0x1F),
                 Separator::Empty, ReaderKind::Common,
                 Lines().At(5).At(6).At(7, Form::I32).At(11).At(12, Form::I32).Tail(16).v});
    // Shares PDH_MUX_CONFIG with the PDH section below but leaves out the bytes at 5 and 6, so
    // their contents do not travel with this section. It also has a load code value of its own.
    s.push_back({"[VT15MUX_CONNECTOR_CONFIG]", &DescOf<PDH_MUX_CONFIG>(),
                 GetVia<PDH_MUX_CONFIG, &D::GetVT15MuxConfig>,
                 SetVia<PDH_MUX_CONFIG, &D::SetVT15MuxConfig>, Code(4, 1, 0x0F), Separator::Empty,
                 ReaderKind::Common,
                 Lines().At(7).At(8, Form::I32).At(12).At(13, Form::I32).Tail(17).v});
    // The load code at 27 to 30 is left out, and the fields from 33 to 50 are listed ahead of the
    // version word at 31.
    s.push_back({"[DS3_M13_GENERATOR_CONFIG]", &DescOf<DS3_M13_GENERATOR_CONFIG>(),
                 GetVia<DS3_M13_GENERATOR_CONFIG, &D::GetM13GeneratorConfig>,
                 SetVia<DS3_M13_GENERATOR_CONFIG, &D::SetM13GeneratorConfig>, Code(27, 4, 0x7FF),
                 Separator::Empty, ReaderKind::Common,
                 Lines()
                     .At(4, Form::I32)
                     .At(8)
                     .At(9, Form::I32)
                     .At(13, Form::I32)
                     .At(17)
                     .At(18, Form::I32)
                     .At(22)
                     .At(23, Form::I32)
                     .At(33)
                     .At(34)
                     .Run(35, 4, Form::I32, 4)
                     .Tail(31)
                     .v});
    s.push_back({"[E13MUX_CONNECTOR_CONFIG]", &DescOf<E13MUX_CONNECTOR_CONFIG>(),
                 GetVia<E13MUX_CONNECTOR_CONFIG, &D::GetE123MuxConfig>,
                 SetVia<E13MUX_CONNECTOR_CONFIG, &D::SetE123MuxConfig>, Code(4, 4, 0x87),
                 Separator::Empty, ReaderKind::Common,
                 Lines().At(8).At(9, Form::I32).At(13).At(14, Form::I32).Tail(18).v});
    // The bytes at 32 and 33 are listed before the five signed values that start at 12, so here
    // too the text does not follow the record order.
    s.push_back({"[E3_E13_GENERATOR_CONFIG]", &DescOf<E3_E13_GENERATOR_CONFIG>(),
                 GetVia<E3_E13_GENERATOR_CONFIG, &D::GetE123GeneratorConfig>,
                 SetVia<E3_E13_GENERATOR_CONFIG, &D::SetE123GeneratorConfig>, Code(34, 4, 0x1FF),
                 Separator::Empty, ReaderKind::Common,
                 Lines()
                     .At(4)
                     .At(5)
                     .At(6, Form::I32)
                     .At(10)
                     .At(11)
                     .At(32)
                     .At(33)
                     .Run(12, 5, Form::I32, 4)
                     .At(38)
                     .Tail(39)
                     .v});
    // Which accessor runs depends on the selector, so whoever applies the section must set vcKind
    // first; otherwise both functions return 0 and do nothing.
    s.push_back({"[PDH_MUX_CONFIG]", &DescOf<PDH_MUX_CONFIG>(), GetPdhMux, SetPdhMux,
                 Code(4, 1, 0x7F), Separator::Empty, ReaderKind::PdhMux,
                 Lines().At(5).At(6).At(7).At(8, Form::I32).At(12).At(13, Form::I32).Tail(17).v});
    s.push_back({"[STM_CONNECTOR_CONFIG]", &DescOf<STM_CONNECTOR_CONFIG>(), GetStmConnector,
                 SetStmConnector, Code(4, 1, 0x0F), Separator::Empty, ReaderKind::Common, optical});
    // The 36 signed values start at 13 and the last one ends at byte 156, directly before the
    // version word at 157. The selector's rate and mapping choose the accessor, so both must be
    // set before get or set is called.
    s.push_back({"[STM_MUX_CONFIG]", &DescOf<STM_MUX_CONFIG>(), GetStmMux, SetStmMux,
                 Code(4, 4, 0xFF), Separator::Empty, ReaderKind::StmMux,
                 Lines().Run(8, 5).Run(13, 36, Form::I32, 4).Tail(157).v});

    // Signal measurement and BITS.
    // The version word comes before the size word.
    s.push_back({"[SIGNAL_DIGITIZER_CONFIG]", &DescOf<SIGNAL_DIGITIZER_CONFIG>(),
                 GetVia<SIGNAL_DIGITIZER_CONFIG, &D::GetDigitizerConfig>,
                 SetVia<SIGNAL_DIGITIZER_CONFIG, &D::SetDigitizerConfig>, none, Separator::None,
                 ReaderKind::Common, Lines().At(4).At(16).At(14, Form::U16).At(0, Form::U32).v});
    // One three-line list for all five signal analyzer sections. Their record types differ, so
    // each must keep its value at 28 and its version word at 37, or it needs a list of its own.
    const std::vector<Line> analyzer = Lines().At(28).At(37, Form::U16).At(0, Form::U32).v;
    s.push_back({"[DS1_SIGNAL_ANALYZER_CONFIG]", &DescOf<DS1_SIGNAL_ANALYZER_CONFIG>(),
                 GetVia<DS1_SIGNAL_ANALYZER_CONFIG, &D::GetDS1SignalAnalyserConfig>,
                 SetVia<DS1_SIGNAL_ANALYZER_CONFIG, &D::SetDS1SignalAnalyserConfig>, none,
                 Separator::None, ReaderKind::Common, analyzer});
    s.push_back({"[DS3_SIGNAL_ANALYZER_CONFIG]", &DescOf<DS3_SIGNAL_ANALYZER_CONFIG>(),
                 GetVia<DS3_SIGNAL_ANALYZER_CONFIG, &D::GetDS3SignalAnalyserConfig>,
                 SetVia<DS3_SIGNAL_ANALYZER_CONFIG, &D::SetDS3SignalAnalyserConfig>, none,
                 Separator::None, ReaderKind::Common, analyzer});
    s.push_back({"[EC1_SIGNAL_ANALYZER_CONFIG]", &DescOf<EC1_SIGNAL_ANALYZER_CONFIG>(),
                 GetVia<EC1_SIGNAL_ANALYZER_CONFIG, &D::GetSTS1SignalAnalyserConfig>,
                 SetVia<EC1_SIGNAL_ANALYZER_CONFIG, &D::SetSTS1SignalAnalyserConfig>, none,
                 Separator::None, ReaderKind::Common, analyzer});
    s.push_back({"[E1_SIGNAL_ANALYZER_CONFIG]", &DescOf<E1_SIGNAL_ANALYZER_CONFIG>(),
                 GetVia<E1_SIGNAL_ANALYZER_CONFIG, &D::GetE1SignalAnalyserConfig>,
                 SetVia<E1_SIGNAL_ANALYZER_CONFIG, &D::SetE1SignalAnalyserConfig>, none,
                 Separator::None, ReaderKind::Common, analyzer});
    s.push_back({"[E3_SIGNAL_ANALYZER_CONFIG]", &DescOf<E3_SIGNAL_ANALYZER_CONFIG>(),
                 GetVia<E3_SIGNAL_ANALYZER_CONFIG, &D::GetE3SignalAnalyserConfig>,
                 SetVia<E3_SIGNAL_ANALYZER_CONFIG, &D::SetE3SignalAnalyserConfig>, none,
                 Separator::None, ReaderKind::Common, analyzer});
    // Differs from the DS1 and E1 connectors by the extra byte at 13, behind the load code at 9 to
    // 12, which moves the version word to 14.
    s.push_back({"[BITS_CONNECTOR_CONFIG]", &DescOf<BITS_CONNECTOR_CONFIG>(),
                 GetVia<BITS_CONNECTOR_CONFIG, &D::GetBitsConnectorConfig>,
                 SetVia<BITS_CONNECTOR_CONFIG, &D::SetBitsConnectorConfig>, Code(9, 4, 0x3F),
                 Separator::Blank, ReaderKind::Common, Lines().Run(4, 5).At(13).Tail(14).v});
    // Callers do not use this result directly: Sections keeps it for the life of the program.
    return s;
}

// Copies the bytes instead of casting the pointer, because many fields sit at unaligned offsets,
// such as the four-byte value at 9. Reads sizeof(T) bytes, so the type must match the width of the
// field.
template <typename T> T Load(const BYTE* p) {
    T v;
    std::memcpy(&v, p, sizeof(T));
    return v;
}

// The counterpart of Load. Callers name T explicitly, because the type sets how many bytes are
// written: an int deduced for a two-byte field would also overwrite the two bytes after it.
template <typename T> void Store(BYTE* p, T v) {
    std::memcpy(p, &v, sizeof(T));
}

// A text field read to its zero byte and never past `size`.
std::string FieldText(const BYTE* p, std::size_t size) {
    std::size_t n = 0;
    // The size test comes first, so a field filled to its last byte, with no zero in it, ends the
    // loop without a read beyond the field.
    while (n < size && p[n] != 0) {
        ++n;
    }
    return std::string(reinterpret_cast<const char*>(p), n);
}

// Line ends inside a trace would split its line: they travel as "<cr>" and "<lf>".
std::string EscapeTrace(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\r') {
            out += "<cr>";
        } else if (c == '\n') {
            out += "<lf>";
        } else {
            out += c;
        }
    }
    return out;
}

std::string UnescapeTrace(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // compare shortens its range at the end of the string, so a marker cut off by the end
        // simply does not match and its characters are copied as they are.
        if (text.compare(i, 4, "<cr>") == 0) {
            out += '\r';
            // The loop's own increment adds the fourth character. In "a<lf>b" the match is at 1, i
            // becomes 4 and then 5, which is the b.
            i += 3;
        } else if (text.compare(i, 4, "<lf>") == 0) {
            out += '\n';
            i += 3;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Copies at most size - 1 characters, so the field keeps a closing zero: a 64-byte trace holds up
// to 63 characters and longer text is cut without notice. `size` must be at least 1, as 0 would
// wrap around.
void StoreText(BYTE* p, std::size_t size, const std::string& text) {
    const std::size_t n = std::min(text.size(), size - 1);
    std::memcpy(p, text.data(), n);
    // Clears everything behind the text, not just one byte, so nothing of a longer earlier text
    // remains in the record.
    std::memset(p + n, 0, size - n);
}

// The fields whose values come from a list (a choice on a page, an index into a table): a
// settings file holding another value would have the unit keep its own setting without a word.
constexpr FieldValues kFieldValues[] = {
    {"[DS1_GENERATOR_CONFIG]", 5, 0, 2},            // framing: unframed, SF, ESF
    {"[DS1_GENERATOR_CONFIG]", 49, 0, 9},           // user pattern word in use
    {"[DS3_GENERATOR_CONFIG]", 4, 0, 2},            // framing: unframed, M13, C-bit parity
    {"[DS3_GENERATOR_CONFIG]", 52, 0, 9},           // user pattern word in use
    {"[DS3_GENERATOR_CONFIG]", 62, 0, 50},          // consecutive errors to send
    {"[E1_GENERATOR_CONFIG]", 49, 0, 9},            // user pattern word in use
    {"[E3_GENERATOR_CONFIG]", 46, 0, 9},            // user pattern word in use
    {"[E3_GENERATOR_CONFIG]", 55, 0, 4},            // error rate type
    {"[DS3_M13_GENERATOR_CONFIG]", 4, 0, 1},        // framing: M13, C-bit parity
    {"[M13MUX_CONNECTOR_CONFIG]", 11, 0, 2},        // unused timeslot content
    {"[OC3_CONNECTOR_CONFIG]", 5, 0, 1},            // 1310 nm laser
    {"[OC3_CONNECTOR_CONFIG]", 6, 0, 1},            // loop-through
    {"[OC3_CONNECTOR_CONFIG]", 7, 0, 2},            // clock mode
    {"[OC12_CONNECTOR_CONFIG]", 5, 0, 1},           // 1310 nm laser
    {"[OC12_CONNECTOR_CONFIG]", 6, 0, 1},           // loop-through
    {"[OC12_CONNECTOR_CONFIG]", 7, 0, 2},           // clock mode
    {"[OC48_CONNECTOR_CONFIG]", 5, 0, 1},           // 1310 nm laser
    {"[OC48_CONNECTOR_CONFIG]", 6, 0, 1},           // loop-through
    {"[OC48_CONNECTOR_CONFIG]", 7, 0, 2},           // clock mode
    {"[STM_CONNECTOR_CONFIG]", 5, 0, 1},            // 1310 nm laser
    {"[STM_CONNECTOR_CONFIG]", 6, 0, 1},            // loop-through
    {"[STM_CONNECTOR_CONFIG]", 7, 0, 2},            // clock mode
    {"[OC3_MUX_CONFIG]", 5, 0, 1},                  // mode: STS-1, STS-3c
    {"[OC3_MUX_CONFIG]", 6, 0, 2},                  // selected STS timeslot
    {"[OC3_MUX_CONFIG]", 7, 0, 3},                  // unused STS content
    {"[OC12_MUX_CONFIG]", 5, 0, 2},                 // mode: STS-1 to STS-12c
    {"[OC12_MUX_CONFIG]", 8, 0, 3},                 // unused STS content
    {"[OC48_MUX_CONFIG]", 5, 0, 3},                 // mode: STS-1 to STS-48c
    {"[OC48_MUX_CONFIG]", 8, 0, 3},                 // unused STS content
    {"[VT15MUX_CONNECTOR_CONFIG]", 12, 0, 3},       // unused timeslot content
    {"[PDH_MUX_CONFIG]", 12, 0, 3},                 // unused timeslot content
    {"[OC12_MUX_CONFIG]", 6, 0, 11},                // selected STS timeslot
    {"[OC48_MUX_CONFIG]", 6, 0, 47},                // selected STS timeslot
    {"[SONET_OVERHEAD_INJECT_STRUCT]", 35, 0, 7},   // error type
    {"[SONET_PATTERN_GENERATOR_CONFIG]", 4, 0, 13}, // pattern code
};

} // namespace settings_sections

// A view of a constant static array, so it stays valid without the caller keeping anything alive.
std::span<const FieldValues> ListedFields() {
    return settings_sections::kFieldValues;
}

// Looks for a range under the header and offset together, as the same offset means different
// things in different sections. In "[OC12_MUX_CONFIG]" offset 6 accepts 11 and refuses 12, while
// "[OC48_MUX_CONFIG]" accepts up to 47 there.
bool ValueAllowed(const char* header, WORD offset, std::int64_t value) {
    for (const FieldValues& field : settings_sections::kFieldValues) {
        if (field.offset != offset || std::strcmp(field.header, header) != 0) {
            continue;
        }
        // Both limits belong to the range. The first matching entry decides, so a second entry for
        // the same field would have no effect.
        return value >= field.low && value <= field.high;
    }
    // A field without an entry is unrestricted, so a new field is not checked until it is added to
    // the list.
    return true;
}

// The number of record bytes behind one line of each form. The 64 for a trace and 21 for a name
// must agree with the sizes that WriteSection and ReadSectionLines pass to the text helpers.
BYTE WidthOf(Form form) {
    switch (form) {
    case Form::U8:
        return 1;
    case Form::U16:
    case Form::U16As8:
        return 2;
    case Form::I32:
    case Form::U32:
        return 4;
    case Form::F64:
    case Form::U64Text:
        return 8;
    case Form::Trace:
        return 64;
    case Form::Name:
        return 21;
    case Form::Gap:
        // A gap has no bytes in the record.
        return 0;
    }
    return 0;
}

const std::vector<SectionDesc>& Sections() {
    // Built on the first call and not changed afterwards. The language guarantees that this
    // initialization runs once, even with several threads, and the pointers FindSection returns
    // into the vector stay valid because it does not grow again.
    static const std::vector<SectionDesc> sections = settings_sections::Build();
    return sections;
}

bool IsHeaderLine(const std::string& text) {
    // The opening sections and the environment alarms stand beside the record sections.
    static constexpr const char* kOtherHeaders[] = {
        "[FIRST CONNECTION]",    "[SECOND CONNECTION]",    "[LANGUAGE]",        "[SAVE ALL]",
        "[TELECOM_TAB_DISPLAY]", "[TELECOM_PAGE_DISPLAY]", "[ENV_ALARM_CONFIG]"};
    // The match is exact, so a header with trailing spaces or other letter case is not recognized.
    for (const char* header : kOtherHeaders) {
        if (text == header) {
            return true;
        }
    }
    return FindSection(text) != nullptr;
}

// A linear search by content that returns the first match, or null for an unknown header. The
// pointer refers into the shared table, so the caller must not free it.
const SectionDesc* FindSection(const std::string& header) {
    for (const SectionDesc& s : Sections()) {
        if (header == s.header) {
            return &s;
        }
    }
    return nullptr;
}

// Writes the header, one line for each entry of the list, the separator and the end of the
// section. `record` must be of the section's own type, since the offsets are used without any
// bounds check.
void WriteSection(const SectionDesc& section, const BYTE* record, SettingsWriter& out) {
    using namespace settings_sections;
    out.Line(section.header);
    for (const Line& line : section.lines) {
        const BYTE* p = record + line.offset;
        switch (line.form) {
        case Form::U8:
            out.Line(FormatUnsigned(*p));
            break;
        case Form::U16:
        case Form::U16As8:
            // Both forms write the full 16-bit word; they differ only in how they are read back.
            out.Line(FormatUnsigned(Load<WORD>(p)));
            break;
        case Form::I32:
            out.Line(FormatSigned(Load<std::int32_t>(p)));
            break;
        case Form::U32:
            out.Line(FormatUnsigned(Load<DWORD>(p)));
            break;
        case Form::F64:
            out.Line(FormatDouble(Load<double>(p)));
            break;
        case Form::U64Text:
            out.Line(FormatUnsigned(Load<std::uint64_t>(p)));
            break;
        case Form::Trace: {
            const std::string text = FieldText(p, 64);
            out.Line(text.empty() ? std::string("0") : EscapeTrace(text));
            break;
        }
        case Form::Name: {
            const std::string text = FieldText(p, 21);
            // An empty name becomes a single space, which keeps a line in place for it. The reader
            // turns a line of spaces back into an empty name.
            out.Line(text.empty() ? std::string(" ") : text);
            break;
        }
        case Form::Gap:
            out.EmptyLine();
            break;
        }
    }
    // Empty gives a line with no characters and Blank a line holding one space; None falls through
    // both tests and adds nothing.
    if (section.separator == Separator::Empty) {
        out.EmptyLine();
    } else if (section.separator == Separator::Blank) {
        out.Line(" ");
    }
    out.EndSection();
}

// Fills the record from the values that start at index `first`, the entry after the header.
// Returns the index just past the last value used, or -1 if the section does not fit or a header
// shows up among its numbers. Both checks finish before the first store, so on -1 the record is
// unchanged. Values refused by ValueAllowed do not fail the call: they are added to `leftOut`,
// which may be null.
long ReadSectionLines(const SectionDesc& section, const std::vector<std::string>& lines, long first,
                      BYTE* record, std::vector<LeftOut>* leftOut) {
    using namespace settings_sections;
    long needed = 0;
    for (const Line& line : section.lines) {
        // Gaps are not counted although WriteSection emits an empty line for them, so `lines` must
        // hold no entries for those empty lines, or each value after a gap would shift by one.
        needed += line.form == Form::Gap ? 0 : 1;
    }
    if (first < 0 || first + needed > static_cast<long>(lines.size())) {
        return -1;
    }
    // A section cut short in the middle of a file would take the next section's header and
    // values as its own: its number lines must hold no header. A text line (a name, a trace) may
    // hold any text the operator typed, a header's included.
    {
        // This pass steps through the entries exactly as the storing loop below does. Both must
        // skip the same forms, or the header test would look at other lines than the ones stored.
        long i = first;
        for (const Line& line : section.lines) {
            if (line.form == Form::Gap) {
                continue;
            }
            const std::string& text = lines[static_cast<std::size_t>(i++)];
            // A text line is exempt from the test, so a name such as "[TEST]" is accepted and
            // stored.
            const bool textLine = line.form == Form::Name || line.form == Form::Trace;
            // No number starts with '[': a header the program does not know is a header too.
            if (!textLine && !text.empty() && text.front() == '[') {
                return -1;
            }
        }
    }
    long at = first;
    for (const Line& line : section.lines) {
        if (line.form == Form::Gap) {
            continue;
        }
        // Counts from 1 at the first value after the header, without gaps: with `first` at 10 and
        // `at` at 12 the place is 3.
        const long place = at - first + 1;
        // The index advances before any value is judged, so a refused value still uses up its line
        // and the later fields stay aligned.
        const std::string& text = lines[static_cast<std::size_t>(at++)];
        BYTE* p = record + line.offset;
        // Parsed for every form, but the result is used only for the integer ones; text and
        // floating-point lines work from `text` itself.
        const std::uint64_t n = ParseInteger(text);
        const bool number = line.form != Form::Trace && line.form != Form::Name &&
                            line.form != Form::F64 && line.form != Form::Gap;
        // Checked as the field stores it (the low bits of the number).
        std::int64_t value = static_cast<std::int64_t>(n);
        if (line.form == Form::U8 || line.form == Form::U16As8) {
            // With a parsed 258 the byte field would store 2, so 2 is what the range test must
            // see. For offset 5 of the DS1 generator, allowed 0 to 2, such a line passes.
            value = static_cast<BYTE>(n);
        } else if (line.form == Form::U16) {
            value = static_cast<WORD>(n);
        } else if (line.form == Form::I32 || line.form == Form::U32) {
            // Both 32-bit forms are judged as signed, so a stored pattern of 0xFFFFFFFF is tested
            // as -1 and fails a range that starts at 0.
            value = static_cast<std::int32_t>(n);
        }
        if (number && !ValueAllowed(section.header, line.offset, value)) {
            // The report carries the original text and not the narrowed value, so the caller can
            // show what the line really held.
            if (leftOut != nullptr) {
                leftOut->push_back({place, text});
            }
            // The field keeps whatever the record held before the call, so the caller should pass
            // a record that already has usable contents.
            continue;
        }
        switch (line.form) {
        case Form::U8:
            *p = static_cast<BYTE>(n);
            break;
        case Form::U16:
            Store<WORD>(p, static_cast<WORD>(n));
            break;
        case Form::U16As8:
            // Only the low byte is kept and the high byte of the word is cleared: 0x0103 is stored
            // as 3.
            Store<WORD>(p, static_cast<WORD>(n & 0xFF));
            break;
        case Form::I32:
        case Form::U32:
            // Signed and unsigned fields share this store, since the low 32 bits are the same for
            // both.
            Store<DWORD>(p, static_cast<DWORD>(n));
            break;
        case Form::F64:
            Store<double>(p, ParseDouble(text));
            break;
        case Form::U64Text:
            Store<std::uint64_t>(p, n);
            break;
        case Form::Trace:
            StoreText(p, 64, UnescapeTrace(text));
            break;
        case Form::Name: {
            // True for an empty line as well as for one made only of spaces, which is how
            // WriteSection marks an empty name. Other names keep their leading and trailing
            // spaces.
            const bool blank = text.find_first_not_of(' ') == std::string::npos;
            StoreText(p, 21, blank ? std::string() : text);
            break;
        }
        case Form::Gap:
            break;
        }
    }
    // Points at the first entry after this section, so a caller can go on reading from there.
    return at;
}

// Puts the section's load code into the record at its own width, cutting off higher bits. It
// should follow ReadSectionLines, because two sections, the SONET overhead engine and the pattern
// generator, also list this slot as a line.
void SetLoadCode(const LoadCode& code, BYTE* record) {
    switch (code.width) {
    case 1:
        record[code.offset] = static_cast<BYTE>(code.value);
        break;
    case 2:
        // Written through Store because the slot may be unaligned, as with the four-byte codes at
        // 9, 69 and 81.
        settings_sections::Store<WORD>(record + code.offset, static_cast<WORD>(code.value));
        break;
    case 4:
        settings_sections::Store<DWORD>(record + code.offset, code.value);
        break;
    // Any other width leaves the record untouched.
    default:
        break;
    }
}

} // namespace settings
