// The environment alarm section from fixture dry-contact, relay and battery records.

#include "src/opcodes/records/SystemRecords.h"
#include "tests/reports/SettingReportFixture.h"

namespace environment_alarm_section_test {

using setting_report_fixture::SettingReportTest;
using TextLines = std::vector<std::string>;

// Pads on the right by byte count and never cuts: text already at or over the width comes back
// unchanged, so a long value pushes the later columns to the right.
std::string Pad(const std::string& text, std::size_t width) {
    return text.size() < width ? text + std::string(width - text.size(), ' ') : text;
}

class EnvironmentAlarmSectionTest : public SettingReportTest {
public:
    // One contact takes two records that share its number at offset 6: 141 holds the settings and
    // 151 the event byte, from which the Status column is expected to read Events for 1 and 2
    // alike.
    void Contact(BYTE number, const char* description, BYTE cause, BYTE severity, BYTE polarity,
                 WORD interval, BYTE events) {
        auto contact = Blank<DRY_CONTACT>();
        Put<DRY_CONTACT, BYTE>(contact, 6, number);
        // At most 20 bytes are copied, without a terminator, so a 20-letter description fills
        // bytes 7 to 26 and stays clear of the cause at 28.
        std::memcpy(reinterpret_cast<BYTE*>(&contact) + 7, description,
                    std::min<std::size_t>(std::strlen(description), 20));
        Put<DRY_CONTACT, BYTE>(contact, 28, cause);
        Put<DRY_CONTACT, BYTE>(contact, 29, severity);
        Put<DRY_CONTACT, BYTE>(contact, 30, polarity);
        Put<DRY_CONTACT, WORD>(contact, 31, interval);
        Place(141, contact);
        auto status = Blank<DRY_CONTACT_STATUS>();
        Put<DRY_CONTACT_STATUS, BYTE>(status, 6, number);
        Put<DRY_CONTACT_STATUS, BYTE>(status, 7, events);
        Place(151, status);
    }
    // The state byte decides two columns in the expected rows: 0 gives No Events and Off, while 1
    // and 3 both give Events and On.
    void Relay(BYTE number, BYTE severities, BYTE mode, BYTE state) {
        auto relay = Blank<OUTPUT_RELAY>();
        Put<OUTPUT_RELAY, BYTE>(relay, 6, number);
        Put<OUTPUT_RELAY, BYTE>(relay, 7, severities);
        Put<OUTPUT_RELAY, BYTE>(relay, 8, mode);
        Put<OUTPUT_RELAY, BYTE>(relay, 9, state);
        Place(142, relay);
    }
};

TEST_F(EnvironmentAlarmSectionTest, TheSectionWithItsEdgeCases) {
    Contact(1, "", 0, 0, 0, 0, 0);
    // The highest cause and severity that still have a name; the next contact goes one past each,
    // to 58 and 7. The interval is in thousandths and prints with one decimal in four places: 1500
    // as " 1.5", 65535 as "65.5".
    Contact(2, "ABCDEFGHIJKLMNOPQRST", 57, 6, 2, 1500, 1);
    Contact(3, "Door", 58, 7, 3, 65535, 0);
    Contact(4, "Fan", 12, 3, 1, 100, 2);
    Relay(1, 0, 1, 0);
    Relay(2, 0xFF, 2, 1);
    // Two bits set give two names joined by a slash; 0x40 on the next relay matches no name and
    // leaves the column blank.
    Relay(3, 0x09, 0, 3);
    Relay(4, 0x40, 3, 0);
    auto battery = Blank<BATTERY_AB_STATUS>();
    Put<BATTERY_AB_STATUS, BYTE>(battery, 6, 1);
    Place(143, battery);
    writer.WriteEnvironmentAlarmSection();
    // The trailing blank is part of the text and shows on the Battery B line, which is not padded.
    const std::string noEvents = "No Events ";
    // At 25 characters this overruns the 20-wide severity and polarity columns and the 15-wide
    // mode column, so Pad adds nothing there.
    const std::string outOfBound = "Error: Out of bound value";
    EXPECT_EQ(
        Lines(),
        (TextLines{
            "",
            "",
            "Dry Contact",
            Pad("Status", 20) + Pad("Description", 30) + Pad("Cause", 40),
            "",
            Pad(noEvents, 20) + std::string(30, ' ') + Pad("0-Unspecified", 41),
            Pad("Events", 20) + Pad("ABCDEFGHIJKLMNOPQRST", 30) + Pad("57-Version mismatch", 41),
            Pad(noEvents, 20) + Pad("Door", 30) + Pad(outOfBound, 40),
            Pad("Events", 20) + Pad("Fan", 30) + Pad("12-Degraded signal", 41),
            "",
            Pad("Severity", 20) + Pad("Polarity", 20) + Pad("Interval", 10),
            "",
            Pad("Indeterminate", 20) + Pad("Closed", 20) + Pad(" 0.0", 10),
            Pad("Cleared", 20) + Pad("Invalid", 20) + Pad(" 1.5", 10),
            Pad(outOfBound, 20) + Pad(outOfBound, 20) + Pad("65.5", 10),
            Pad("Major", 20) + Pad("Open", 20) + Pad(" 0.1", 10),
            "",
            "Output Relay",
            Pad("Status", 10) + Pad("Mode", 15) + Pad("State", 10) + Pad("Severity", 30),
            "",
            Pad(noEvents, 10) + Pad("Automatic", 15) + Pad("Off", 10) + std::string(30, ' '),
            Pad("Events", 10) + Pad("Manual", 15) + Pad("On", 10) +
                "Warning / Minor / Major / Critical / None / Indeterminate",
            Pad("Events", 10) + Pad("Invalid", 15) + Pad("On", 10) +
                Pad("Major / Indeterminate", 30),
            Pad(noEvents, 10) + Pad(outOfBound, 15) + Pad("Off", 10) + std::string(30, ' '),
            "",
            Pad("Battery A:", 15) + "Events",
            Pad("Battery B:", 15) + noEvents,
            "",
        }));
}

TEST_F(EnvironmentAlarmSectionTest, ADescriptionInTheUnitsCodePageIsWrittenAsUtf8) {
    // The unit keeps "Büro Zürich" and "Šibenik" in its code page, one byte a character.
    Contact(1, "B\xFCro Z\xFCrich", 0, 1, 0, 0, 0);
    // Byte 0x8A is Š in Windows-1252 but a control code in Latin-1, so this name tells the two
    // conversions apart, which ü cannot.
    Contact(2,
            "\x8A"
            "ibenik",
            0, 1, 0, 0, 0);
    writer.WriteEnvironmentAlarmSection();
    const TextLines lines = Lines();
    // Stops the test before lines[6] could be read past the end.
    ASSERT_GE(lines.size(), 7u);
    // The column keeps its width in characters.
    EXPECT_EQ(lines[5], Pad("No Events ", 20) + "Büro Zürich" + std::string(19, ' ') +
                            Pad("0-Unspecified", 41));
    // The blanks are counted by hand because Pad counts bytes: Šibenik is 7 characters but 8 bytes
    // in UTF-8, so Pad would add 22 blanks instead of 23.
    EXPECT_EQ(lines[6],
              Pad("No Events ", 20) + "Šibenik" + std::string(23, ' ') + Pad("0-Unspecified", 41));
}

} // namespace environment_alarm_section_test
