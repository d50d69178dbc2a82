// The interface configuration handlers against the offline data layer: the field and the
// changed-field code of each item by interface, the laser checks whose lists give "on" the code
// 0, the DS1 transmit output, the items refused with their prefixes, and the restore of the
// defaults without an echo.

#include "tests/variables/families/FamilyFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace interface_handlers_test {

class InterfaceHandlersTest : public family_fixture::FamilyFixture {
protected:
    // Calls the routine bound to `id` with the dictionary's entry of `slot`, echo on.
    std::uint8_t CallWithEcho(HandlerId id, std::int32_t slot, const std::string& line) {
        const auto dictionary = fixture_registrations::FamilyDictionary();
        CFunctionCaller context(&layer, nullptr);
        context.m_pMessages = &sink;
        context.m_bEcho = 1;
        written.clear();
        m_before = sink.Shown().size();
        for (const HandlerBinding& binding : FamilyHandlerBindings()) {
            if (binding.id == id) {
                return binding.handler(context, line, *dictionary->GetEntry(slot));
            }
        }
        ADD_FAILURE() << "no routine bound to " << id;
        return 0;
    }
    std::vector<std::string> ShownSince() const {
        const auto all = sink.Shown();
        return {all.begin() + static_cast<std::ptrdiff_t>(m_before), all.end()};
    }
    std::size_t m_before = 0;
};

TEST_F(InterfaceHandlersTest, FieldsAndChangedFieldCodes) {
    const std::string t = "connection1.telecom.";
    const struct {
        std::string line;
        WORD structId;
        std::size_t at;
        std::uint8_t width;
        std::uint32_t value;
        std::size_t changeAt;
        std::uint8_t changeWidth;
        std::uint32_t change;
    } cases[] = {
        {t + "stm64.interfaceconfiguration.clockmode=internal", 118, 7, 1, 0, 4, 1, 4},
        {t + "stm16.interfaceconfiguration.clockmode=ext,clock", 91, 7, 1, 2, 4, 1, 4},
        {t + "stm4.interfaceconfiguration.physicalloopthrough=off", 90, 6, 1, 1, 4, 1, 2},
        {t + "oc192.interfaceconfiguration.physicalloopthrough=on", 31, 6, 1, 0, 4, 1, 2},
        {t + "oc48.interfaceconfiguration.physicalloopthrough=off", 30, 6, 1, 1, 4, 1, 2},
        // "on" leaves 1 on every optical rate, whatever code its list gives it.
        {t + "oc12.interfaceconfiguration.1310lasercheck=on", 29, 5, 1, 1, 4, 1, 1},
        {t + "oc12.interfaceconfiguration.1550lasercheck=off", 29, 10, 1, 0, 4, 1, 8},
        {t + "oc192.interfaceconfiguration.1550lasercheck=on", 31, 10, 1, 1, 4, 1, 8},
        {t + "stm1.interfaceconfiguration.1310lasercheck=on", 89, 5, 1, 1, 4, 1, 1},
        {t + "oc48.interfaceconfiguration.1310lasercheck=on", 30, 5, 1, 1, 4, 1, 1},
        {t + "oc3.interfaceconfiguration.clockmode=looptimed", 28, 7, 1, 1, 4, 1, 4},
        {t + "oc3.interfaceconfiguration.physicalloopthrough=off", 28, 6, 1, 1, 4, 1, 2},
        {t + "stm1e.interfaceconfiguration.clockmode=looptimed", 194, 7, 1, 1, 8, 1, 8},
        {t + "stm1e.interfaceconfiguration.physicalloopthrough=off", 194, 5, 1, 1, 8, 1, 2},
        {t + "sts-1.interfaceconfiguration.lbo=low", 27, 4, 1, 2, 8, 1, 1},
        {t + "sts-1.interfaceconfiguration.clockmode=ext,clock", 27, 7, 1, 2, 8, 1, 8},
        {t + "sts-1.interfaceconfiguration.rxinput=mon", 27, 6, 1, 1, 8, 1, 4},
        // The DS3 reference edits the STS-1 record.
        {t + "ds3.interfaceconfiguration.ds3ref.rxtermination=mon", 27, 6, 1, 1, 8, 1, 4},
        {t + "stm0e.interfaceconfiguration.rxinput=mon", 207, 6, 1, 1, 8, 1, 4},
        {t + "stm0e.interfaceconfiguration.lbo=normal", 207, 4, 1, 1, 8, 1, 1},
        {t + "e4.interfaceconfiguration.lbo=low", 186, 22, 1, 2, 6, 4, 1},
        {t + "e4.interfaceconfiguration.clockmode=looptimed", 186, 37, 1, 1, 6, 4, 8},
        {t + "e3.interfaceconfiguration.rxtermination=monitor", 70, 6, 1, 1, 8, 4, 4},
        {t + "e3.interfaceconfiguration.physicalloopthrough=off", 70, 5, 1, 1, 8, 4, 2},
        {t + "e1.interfaceconfiguration.clockmode=ext,clock", 74, 8, 1, 2, 9, 4, 16},
        {t + "e1.interfaceconfiguration.lbo=high", 74, 4, 1, 1, 9, 4, 1},
        {t + "ds1.interfaceconfiguration.txoutput=300", 25, 7, 1, 44, 9, 4, 8},
        {t + "ds1.interfaceconfiguration.txoutput=abc", 25, 7, 1, 0, 9, 4, 8},
        {t + "ds1.interfaceconfiguration.clockmode=looptimed", 25, 8, 1, 1, 9, 4, 16},
        {t + "ds3.interfaceconfiguration.lbo=low", 26, 4, 4, 2, 14, 4, 1},
        {t + "ds3.interfaceconfiguration.physicalloopthrough=off", 26, 8, 4, 1, 14, 4, 2},
        {t + "ds3.interfaceconfiguration.clockmode=looptimed", 26, 13, 1, 1, 14, 4, 8},
    };
    for (const auto& c : cases) {
        if (c.width == 4) {
            Put<std::uint32_t>(c.structId, c.at, 0x77777777u);
        } else {
            Put<BYTE>(c.structId, c.at, 0x77);
        }
        const auto bytes = SentRecord(c.line, c.structId);
        const std::uint32_t field = FieldAt(bytes, c.at, c.width);
        EXPECT_EQ(field, c.value) << c.line;
        const std::uint32_t change = FieldAt(bytes, c.changeAt, c.changeWidth);
        EXPECT_EQ(change, c.change) << c.line;
    }
}

TEST_F(InterfaceHandlersTest, RefusedValuesAndItemsSendNothing) {
    const std::string t = "connection1.telecom.";
    const struct {
        std::string line;
        std::string message;
    } cases[] = {
        {t + "stm64.interfaceconfiguration.clockmode=fast", "wrong value for <<"},
        {t + "stm1.interfaceconfiguration.physicalloopthrough=1", "wrong value for  <<"},
        {t + "oc48.interfaceconfiguration.1310lasercheck=maybe", "wrong value for  <<"},
        {t + "sts-1.interfaceconfiguration.lbo=normal", "wrong value for  <<"},
        {t + "e1.interfaceconfiguration.lbo=low", "wrong value for <<"},
        {t + "ds3.interfaceconfiguration.rxtermination=bridge", "wrong value for <<"},
        // Items registered without values that no case applies.
        {t + "ds1.interfaceconfiguration.signalpower=3", "wrong value for  <<"},
        {t + "ds3.interfaceconfiguration.txoutput=3", "wrong value for <<"},
        {t + "oc192.interfaceconfiguration.signalfrequency=3", "wrong value for <<"},
        {t + "oc12.interfaceconfiguration.signalpower=3", "Wrong Value For <<"},
        {t + "oc3.interfaceconfiguration.signalpower=3", "wrong value for <<"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(PlayOne(c.line).empty()) << c.line;
        EXPECT_EQ(Shown(), (std::vector<std::string>{c.message + c.line + ">>"})) << c.line;
    }
}

TEST_F(InterfaceHandlersTest, DefaultRestoresWithoutEchoWhateverTheValue) {
    const struct {
        HandlerId id;
        std::int32_t slot;
        const char* line;
        const char* member;
    } cases[] = {
        {handler_ids::kSTM64InterfaceConfigurationVariable, 9553,
         "connection1.telecom.stm64.interfaceconfiguration.default=nonsense",
         "RestoreDefaultSTM64ConnectorConfig"},
        {handler_ids::kSTS1InterfaceConfigurationVariable, 759,
         "connection1.telecom.ds3.interfaceconfiguration.ds3ref.default=on",
         "RestoreDefaultEC1ConnectorConfig"},
        {handler_ids::kDs1InterfaceConfigurationVariable, 400,
         "connection1.telecom.ds1.interfaceconfiguration.default=off",
         "RestoreDefaultDS1ConnectorConfig"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CallWithEcho(c.id, c.slot, c.line), 1) << c.line;
        EXPECT_TRUE(ShownSince().empty()) << c.line;
        ASSERT_EQ(written.size(), 1u) << c.line;
        EXPECT_EQ(written[0].member, c.member);
    }
}

TEST_F(InterfaceHandlersTest, EchoForms) {
    const struct {
        HandlerId id;
        std::int32_t slot;
        const char* line;
        std::vector<std::string> echo;
    } cases[] = {
        {handler_ids::kSTM0EInterfaceConfigurationVariable,
         6172,
         "connection1.telecom.stm0e.interfaceconfiguration.rxinput=mon",
         {"connection1.telecom.stm0e.interfaceconfiguration.rxinput=monitor"}},
        {handler_ids::kOC48InterfaceConfigurationVariable,
         2638,
         "connection1.telecom.oc48.interfaceconfiguration.clockmode=internal",
         {"connection1.telecom.oc48.interfaceconfiguration.clockmode= internal"}},
        // The STS-1 and STM-0e clock modes apply without an echo.
        {handler_ids::kSTS1InterfaceConfigurationVariable,
         895,
         "connection1.telecom.sts-1.interfaceconfiguration.clockmode=internal",
         {}},
        {handler_ids::kSTM0EInterfaceConfigurationVariable,
         6168,
         "connection1.telecom.stm0e.interfaceconfiguration.clockmode=internal",
         {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CallWithEcho(c.id, c.slot, c.line), 1) << c.line;
        EXPECT_EQ(ShownSince(), c.echo) << c.line;
        EXPECT_EQ(written.size(), 1u) << c.line;
    }
}

} // namespace interface_handlers_test
