#pragma once
// The Connection page stand-in of the Ethernet setup steps: the step host that records what a
// step asks, with the ports' rate bookkeeping, binary flags and channel choices; and the user's
// input on a step.

#include "platform/ui/TestSeam.h"
#include "src/controls/CustomComboBox.h"
#include "tests/setup/SetupStepTestSupport.h"

#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

namespace ethernet_test_support {

class PortHost : public setup_step_test_support::RecordingHost {
public:
    int GetRateInterfaceInt(int port) override {
        return port == 0 || port == 1 ? rateInterface[static_cast<std::size_t>(port)] : 255;
    }
    int GetVlanBinaryFlag(int port) override { return binary[static_cast<std::size_t>(port)]; }
    void SetVlanBinaryFlag(int port, int flag) override {
        binary[static_cast<std::size_t>(port)] = flag;
    }
    std::array<std::uint32_t, 2> GetEthernetCapabilityWords() override { return capability; }
    std::array<std::uint32_t, 2> GetSpeedAvailabilityWords() override { return avail; }
    void SetSpeedAvailabilityWords(const std::array<std::uint32_t, 2>& words) override {
        avail = words;
        calls.push_back("avail " + std::to_string(words[0]) + " " + std::to_string(words[1]));
    }
    void SetChannel(int kind, int port) override {
        calls.push_back("channel " + std::to_string(kind) + " " + std::to_string(port));
    }

    std::array<int, 2> rateInterface{0, 0};
    std::array<int, 2> binary{0, 0};
    std::array<std::uint32_t, 2> capability{0x7, 0x7};
    std::array<std::uint32_t, 2> avail{0x7, 0x7};
};

// The user picks the entry of a list whose code is `code`.
inline void ChooseCode(CDialog& step, int combo, int code) {
    auto& box = step.Control<CCustomComboBox>(combo);
    for (int i = 0; i < box.GetCount(); ++i) {
        if (static_cast<int>(box.GetItemData(i)) == code) {
            ASSERT_TRUE(ui::test::SelectByUser(step, combo, i));
            return;
        }
    }
    ADD_FAILURE() << "code " << code << " not offered by " << combo;
}

// The user types into a field key by key (press and release).
inline void KeyInto(CDialog& step, int id, const std::string& text) {
    ASSERT_TRUE(ui::test::FocusControl(step, id));
    QTest::keyClicks(step.GetDlgItem(id)->Widget(), QString::fromStdString(text));
    ui::test::PumpEvents();
}
// The user clears a field, then types into it.
inline void TypeInto(CDialog& step, int id, const std::string& text) {
    step.SetDlgItemText(id, "");
    KeyInto(step, id, text);
}

} // namespace ethernet_test_support
