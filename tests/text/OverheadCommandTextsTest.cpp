/*
 * Pins the wording and the lookup rules of the overhead command tables. Two tests hand row arrays
 * to the shared helpers for table sizes and single entries. The others call the lookup functions:
 * a C2 byte becomes an item and a text, offered items are turned back into bytes, and script lines
 * are rewritten in place. SONET and SDH labels live in separate tables with their own numbering,
 * so the C2 checks run once for each naming, while the script checks run once for each language.
 */
#include "src/text/OverheadCommandTexts.h"
#include "tests/text/TextTableExpectations.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace overhead_command_texts_test {

// Item counts as the tables are declared.
const texttest::TableCount kCounts[] = {
    {"g_strC2LabelsSonet", &g_strC2LabelsSonet, 40},
    {"g_strC2LabelsSdh", &g_strC2LabelsSdh, 14},
    {"g_strSonetCommandCaptions", &g_strSonetCommandCaptions, 30},
    {"g_strPointerTypes", &g_strPointerTypes, 2},
    {"g_strSsBits", &g_strSsBits, 4},
    {"g_strScriptSwitchingModeKeywords", &g_strScriptSwitchingModeKeywords, 3},
    {"g_strScriptCaptureTriggerKey", &g_strScriptCaptureTriggerKey, 1},
    {"g_strScriptSequencerKeywords", &g_strScriptSequencerKeywords, 5},
    {"g_strScriptByteSelectorKey", &g_strScriptByteSelectorKey, 1},
    {"g_strScriptMaskValueKeywords", &g_strScriptMaskValueKeywords, 2},
};

// A row names the table, the item, the language (0 or 1) and the expected text. Blanks are part of
// the text: item 1 of the SDH labels ends in a blank in language 0 but not in language 1, so both
// entries are listed.
const texttest::GoldenIn kGoldens[] = {
    {&g_strC2LabelsSdh, 1, 0, "Equipped - Non-specific "},
    {&g_strC2LabelsSdh, 1, 1, "Equipped - Non-specific"},
    {&g_strC2LabelsSdh, 11, 0, "0.181 Test Signal (TSS1 to TSS3) Mapping"},
    {&g_strC2LabelsSonet, 10, 0, "O.181 Test Signal (TSS1 to TSS3) Mapping"},
    {&g_strSonetCommandCaptions, 7, 1, "Operation Mode "},
    {&g_strSonetCommandCaptions, 13, 1, "STS "},
    {&g_strSonetCommandCaptions, 29, 0, "'SS' Bits"},
    {&g_strSsBits, 2, 1, "10"},
    {&g_strScriptCaptureTriggerKey, 0, 1, ".telecom.sonet.capture.triggeroption"},
    {&g_strScriptSequencerKeywords, 2, 1, "telecom.sonet.sequencer.lineediting.insert"},
    {&g_strScriptByteSelectorKey, 0, 1, "byteselector"},
};

TEST(OverheadCommandTexts, EveryTableHasItsDeclaredItemCount) {
    texttest::ExpectCounts(kCounts);
}

TEST(OverheadCommandTexts, GoldenTexts) {
    texttest::ExpectGolden(kGoldens);
}

TEST(OverheadCommandTexts, ReceivedSignalLabels) {
    struct Case {
        std::uint8_t c2;
        const char* sonet;
        const char* sdh;
    };
    // Rows sit on both sides of the range edges. At either end of the SONET payload range the
    // count in the label is the byte minus 0xE0: 0xE1 gives 1 and 0xFC gives 28. Their neighbours
    // 0xE0 and 0xFD must already read "Not Defined".
    const Case cases[] = {
        {0x00, "Unequipped", "Unequipped"},
        {0x04, "Asynchronous Mapping for DS3", "Async. Mapping of 34M/45M into C-3"},
        {0x05, "Not Defined", "Not Defined"},
        {0x13, "Mapping for ATM", "ATM Mapping"},
        {0x16, "HDLC-Over-SONET Mapping", "Mapping of HDLC/PPP Framed Signal (RFC 2615)"},
        {0x17, "Not Defined", "Not Defined"},
        {0xCF, "Not Defined", "Mapping of HDLC/PPP Framed Signal (RFC 1619)"},
        {0xE0, "Not Defined", "Not Defined"},
        {0xE1, "STS-1 w/1 VTx PD", "Not Defined"},
        {0xFC, "STS-1 w/28 VTx PDs or Async or STS-Nc", "Not Defined"},
        {0xFD, "Not Defined", "Not Defined"},
        {0xFE, "O.181 Test Signal (TSS1 to TSS3) Mapping",
         "0.181 Test Signal (TSS1 to TSS3) Mapping"},
        {0xFF, "Not Defined", "VC-AIS"},
    };
    for (const Case& c : cases) {
        // The cast to int makes a failure print the byte as a number; a uint8_t would be streamed
        // as a character.
        EXPECT_STREQ(C2LabelText(c.c2, false), c.sonet) << int{c.c2};
        EXPECT_STREQ(C2LabelText(c.c2, true), c.sdh) << int{c.c2};
    }
    // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would never
    // end. Every possible byte has to give an item inside its table, since the byte comes from a
    // received signal.
    for (int c2 = 0; c2 < 256; ++c2) {
        EXPECT_LT(C2LabelItemSonet(static_cast<std::uint8_t>(c2)), g_strC2LabelsSonet.ItemCount());
        EXPECT_LT(C2LabelItemSdh(static_cast<std::uint8_t>(c2)), g_strC2LabelsSdh.ItemCount());
    }
}

// Each offered label carries the value whose received text is that label.
TEST(OverheadCommandTexts, OfferedLabelCodesReadBackAsTheirOwnItem) {
    for (const bool sdh : {false, true}) {
        // The codes run parallel to the table: position in the list equals item number. The size
        // check must hold first, or the pairing below means nothing.
        const auto codes = C2LabelCodes(sdh);
        const TextTable& table = sdh ? g_strC2LabelsSdh : g_strC2LabelsSonet;
        ASSERT_EQ(codes.size(), table.ItemCount());
        for (std::size_t item = 0; item < codes.size(); ++item) {
            // Going from item to code and back must end at the same item. This also proves the
            // codes distinct, because two items sharing one code could not both read back as
            // themselves.
            EXPECT_EQ(sdh ? C2LabelItemSdh(codes[item]) : C2LabelItemSonet(codes[item]), item)
                << sdh << " " << item;
        }
    }
    // "Not Defined" needs one representative byte in each naming. SONET uses 0xFF for item 39, the
    // last of 40. SDH can't, as 0xFF means "VC-AIS" there, so its last item, 13, carries 0x05.
    EXPECT_EQ(C2LabelCodes(false)[11], 0xE1);
    EXPECT_EQ(C2LabelCodes(false)[39], 0xFF);
    EXPECT_EQ(C2LabelCodes(true)[10], 0xCF);
    EXPECT_EQ(C2LabelCodes(true)[13], 0x05);
}

TEST(OverheadCommandTexts, PointerSectionsByNaming) {
    EXPECT_STREQ(PointerSectionCaption(0, false), "STS");
    EXPECT_STREQ(PointerSectionCaption(1, false), "VT");
    EXPECT_STREQ(PointerSectionCaption(0, true), "AU Pointer");
    EXPECT_STREQ(PointerSectionCaption(1, true), "TU Pointer");
    // A section number past the last one gives an empty string, not a null pointer.
    EXPECT_STREQ(PointerSectionCaption(2, true), "");
}

TEST(OverheadCommandTexts, ScriptKeywordRulesAreTheSameInBothLanguages) {
    for (int language = 0; language < 2; ++language) {
        texttest::LanguageScope scope(language);
        std::string name = ".telecom.sonet.command.aps.switchingmode.mask";
        std::string value = "0Fmask";
        // Both strings are edited in place: the last part of the name changes from "mask" to
        // "value", and the "mask" suffix is cut from the value, so "0Fmask" leaves "0F".
        EXPECT_TRUE(RewriteMaskLine(name, value));
        EXPECT_EQ(name, ".telecom.sonet.command.aps.switchingmode.value");
        EXPECT_EQ(value, "0F");

        std::string plainName = ".telecom.sonet.command.k1";
        std::string plainValue = "12";
        // Without a mask the function returns false and must leave both strings as they were.
        EXPECT_FALSE(RewriteMaskLine(plainName, plainValue));
        EXPECT_EQ(plainName, ".telecom.sonet.command.k1");
        EXPECT_EQ(plainValue, "12");

        // Case and blanks in the mode are dropped before it replaces "switchingmode" in the path,
        // so "R i N g" becomes "ring".
        EXPECT_EQ(SwitchingModeVariableName(".aps.switchingmode.k1", "R i N g"), ".aps.ring.k1");
        EXPECT_EQ(SwitchingModeVariableName(".aps.switchingmode.k1", "Linear"), ".aps.linear.k1");
        EXPECT_EQ(SequencerLineName(3), "line3");
    }
}

} // namespace overhead_command_texts_test
