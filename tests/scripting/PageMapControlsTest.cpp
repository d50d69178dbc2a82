// The recorder finds a clicked control's variable by the page's context-help id and the
// control's id: every page-map pair of a panel the program builds must name a control the panel
// has, or no click on it could ever be recorded. Each half-page panel and the bits
// configuration page are built on the offline data layer and checked against the map; the
// panels that switch their help id in SDH wording are also built with an SDH test.
//
// Not controls: the status variables ("advancedfeature." names, read by scripts) that the map
// files under the results page, and entries whose id is their own slot. Known gaps: the pairs
// listed in kKnownGaps, each with its reason, name no control of the built page, so clicks on
// those controls are not recorded; a gap that is served must leave the list, and any other
// unserved pair fails.

#include "src/panels/measure/BitsConfig.h"

#include "platform/ui/TestSeam.h"
#include "src/app/HalfPageFactory.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/panels/ecarrier/EcarrierPanels.h"
#include "src/panels/measure/MeasurementPanels.h"
#include "src/panels/sonet/SonetPOHTransmitDlg.h"
#include "src/panels/sonet/SonetPanels.h"
#include "src/panels/sonet/SonetTransmitDlg.h"
#include "src/panels/tcarrier/TcarrierPanels.h"
#include "src/variables/core/VariableDictionary.h"
#include "src/variables/handlers/ScriptDictionary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace page_map_controls_test {

constexpr ui::DialogTemplate kHostTemplate{9004, 516, 360, {}, ui::DlgKind::Popup, 0, ""};

class PanelHost : public CDialog, public HalfPageHost {
public:
    PanelHost() : CDialog(kHostTemplate) { Create(); }
    void OpenPageConfig(int, BYTE) override {}
};

// Half pages that take a second help id in SDH wording; they are built once more with an SDH
// test as Test 1.
constexpr int kSdhWordingPages[] = {CzvtSonetTransmitDlg::kPageId,
                                    CzvtSonetPOHTransmitDlg::kPageId};
// Pages whose window help id comes only with a test: built again on a data layer with one.
constexpr int kTestHelpIdPages[] = {69}; // the TCM generator (417)
constexpr DWORD kSdhTestType = 92;       // an STM-1 test

// Pages that share a help id (panels switch ids with their mode) share its pairs: a pair is
// served when any of them has the control.
// Pairs known to name no control of the built page, by help id and control ids (first to last).
// A gap that covers the whole id range is a panel whose controls do not all carry the
// dictionary's ids yet; the narrower ones are entries the page itself has no control for.
struct KnownGap {
    std::int32_t help;
    std::int32_t first;
    std::int32_t last;
    const char* reason;
};
constexpr std::int32_t kAnyId = std::numeric_limits<std::int32_t>::max();
constexpr KnownGap kKnownGaps[] = {
    {123, 1118, 1118,
     "DS1 bit error rate value filed as 1118; the generator shows one rate (4244, recorded "
     "through 4246) for the kind chosen in 4243"},
    {123, 1123, 1123,
     "DS1 BPV rate value filed as 1123; the generator shows one rate (4244, recorded through "
     "4246) for the kind chosen in 4243"},
    {123, 1156, 1156,
     "DS1 bit error rate on/off filed as 1156; the generator has one rate On/Off, 4245, for "
     "the kind chosen in 4243"},
    {123, 1159, 1159,
     "DS1 BPV rate on/off filed as 1159; the generator has one rate On/Off, 4245, for the "
     "kind chosen in 4243"},
    {123, 1730, 1730,
     "DS1 start/stop entry; no control of the DS1 pages has 1730 (a test starts on the "
     "connection page, 1680/1685)"},
    {123, 2295, 2295,
     "DS1 start/stop entry; no control of the DS1 pages has 2295 (a test starts on the "
     "connection page, 1680/1685)"},
    {128, 1118, 1118,
     "DS3 bit error rate value filed as 1118; the generator shows one rate (4244, recorded "
     "through 4247) for the kind chosen in 4243"},
    {128, 1123, 1123,
     "DS3 BPV rate value filed as 1123; the generator shows one rate (4244, recorded through "
     "4247) for the kind chosen in 4243"},
    {128, 1156, 1156,
     "DS3 bit error rate on/off filed as 1156; the generator has one rate On/Off, 4245, for "
     "the kind chosen in 4243"},
    {128, 1159, 1159,
     "DS3 BPV rate on/off filed as 1159; the generator has one rate On/Off, 4245, for the "
     "kind chosen in 4243"},
    {128, 1730, 1730,
     "DS3 start/stop entry; no control of the DS3 pages has 1730 (a test starts on the "
     "connection page, 1680/1685)"},
    {152, 1223, 1223,
     "SONET transmit inject check entry; neither transmit overhead page (TOH TX, POH TX) has "
     "a control 1223, so no click is recorded as it"},
    {152, 1226, 1226,
     "SONET transmit pass-through check entry; neither transmit overhead page (TOH TX, POH TX) "
     "has a control 1226, so no click is recorded as it"},
    {153, 1730, 1730, "the STS-1 start/stop entry; the analyzer panel has no start/stop button"},
    {274, 1061, 1061,
     "APS send entry filed as 1061, which no control of the command pages has: the transmit "
     "page's Send APS button is 4601, and each recorded APS line sends the record itself"},
    {274, 2019, 2019,
     "VT1.5 pointer send entry filed as 2019, which no control of the command pages has (the "
     "VT/TU Send button is 4603); the entry takes no value, so no line of it records or plays"},
    {280, 1730, 1730, "M13 start/stop entry; no control of the M13 pages has 1730"},
    {280, 2107, 2107, "M13 start/stop entry; no control of the M13 pages has 2107"},
    {284, 2171, 2171,
     "SONET pattern start/stop entry; the pattern page has no start/stop button (a test starts on "
     "the connection page, 1680/1685)"},
    {286, 2378, 2378, "DS0 analyser start/stop entry; the analyser page has no control 2378"},
    {288, 2201, 2202,
     "signalling states 2 and 3 filed as 2199 + channel; the page's state combos are 2200 "
     "for channel 1 and 2201 + channel from channel 2"},
    {288, 2304, 2304, "DS0 start/stop entry; 2304 is no control of the signalling page"},
    {289, 2354, 2373,
     "channel sources 1 to 24 filed as 2349 + channel; the generator page shows all 24 in one "
     "grid, 2350 (2351 to 2353 are other controls of the page)"},
    {294, 2473, 2473, "E3 start/stop entry; no control of the E3 pages has 2473"},
    {294, 2490, 2490, "E3 start/stop entry; no control of the E3 pages has 2490"},
    {297, 2550, 2550, "E1 start/stop entry; no control of the E1 pages has 2550"},
    {297, 2573, 2573, "E1 start/stop entry; no control of the E1 pages has 2573"},
    {300, 2647, 2647, "E13 start/stop entry; no control of the E13 pages has 2647"},
    {407, 2473, 2473, "E4/E34 start/stop entry; no control of the E4 pages has 2473"},
    {407, 2490, 2490, "E4/E34 start/stop entry; no control of the E4 pages has 2490"},
    {97009, 2473, 2473, "E4/E34 start/stop entry (second mode); no E4 control has 2473"},
    {97009, 2490, 2490, "E4/E34 start/stop entry (second mode); no E4 control has 2490"},
    {99993, 1223, 1223,
     "SDH transmit inject check entry; neither transmit overhead page (SOH TX, POH TX) has a "
     "control 1223, so no click is recorded as it"},
    {99993, 1226, 1226,
     "SDH transmit pass-through check entry; neither transmit overhead page (SOH TX, POH TX) "
     "has a control 1226, so no click is recorded as it"},
};

const KnownGap* FindGap(std::int32_t help, std::int32_t id) {
    for (const KnownGap& gap : kKnownGaps) {
        if (gap.help == help && gap.first <= id && id <= gap.last) {
            return &gap;
        }
    }
    return nullptr;
}

class PagesByHelpId {
public:
    void Add(const std::string& name, CDialog& page) {
        auto& pages = m_pages[static_cast<std::int32_t>(page.GetWindowContextHelpId())];
        pages.emplace_back(name, &page);
    }
    bool Has(std::int32_t help) const { return m_pages.count(help) != 0; }
    struct MissingPair {
        std::int32_t help;
        std::int32_t id;
        std::string text; // "help id/control id (classes)"
    };
    // Each pair whose control no such page has. An entry whose id is its own slot names no
    // control (status values, channel-by-variable entries, the PRM frame bits that the recorder
    // builds from the bit buttons); the "advancedfeature." status names are read by scripts.
    std::vector<MissingPair> Missing(const CVariableDictionary& dictionary) const {
        std::vector<MissingPair> missing;
        for (const auto& [help, pages] : m_pages) {
            const auto [from, to] = dictionary.PageEntries().equal_range(help);
            for (auto it = from; it != to; ++it) {
                const std::int32_t id = it->second.entry.GetId();
                const std::int32_t slot = it->second.entry.GetSlot();
                const CVariableEntry* entry = dictionary.GetEntry(slot);
                bool found =
                    id <= 0 || id == slot ||
                    (entry != nullptr && entry->GetName().rfind("advancedfeature.", 0) == 0);
                std::string names;
                for (const auto& [name, page] : pages) {
                    found = found || page->GetDlgItem(id) != nullptr;
                    names += " " + name;
                }
                if (!found) {
                    missing.push_back(
                        {help, id, std::to_string(help) + "/" + std::to_string(id) + names});
                }
            }
        }
        return missing;
    }

private:
    std::map<std::int32_t, std::vector<std::pair<std::string, CDialog*>>> m_pages;
};

TEST(PageMapControlsTest, EveryPairOfABuiltPanelNamesAControlOfIt) {
    ui::test::EnsureApp();
    RegisterSonetPanels();
    RegisterEcarrierPanels();
    RegisterMeasurementPanels();
    RegisterTcarrierPanels();
    const auto dictionary = BuildScriptDictionary(0);
    ASSERT_NE(dictionary, nullptr);
    CUpdateDataStruct data;
    data.InitRecordDefaults();
    CUpdateDataStruct sdhData;
    sdhData.InitRecordDefaults();
    sdhData.UpdateResourceOwnership(kSdhTestType, 0, 0);
    PanelHost host;
    std::array<BYTE, 8192> buffer{};
    PagesByHelpId pages;
    std::vector<std::unique_ptr<CzvtHalfPageBase>> panels;
    for (const telecom::HalfPageEntry& row : telecom::HalfPageTable()) {
        if (row.className == nullptr) {
            continue;
        }
        telecom::HalfPageArgs args{&host, &data, buffer.data(), row.value};
        auto panel = telecom::MakeHalfPage(row.id, args);
        if (panel != nullptr) {
            pages.Add(row.className, *panel);
            panels.push_back(std::move(panel));
        }
    }
    for (const telecom::HalfPageEntry& row : telecom::HalfPageTable()) {
        if (std::find(std::begin(kSdhWordingPages), std::end(kSdhWordingPages), row.id) ==
                std::end(kSdhWordingPages) &&
            std::find(std::begin(kTestHelpIdPages), std::end(kTestHelpIdPages), row.id) ==
                std::end(kTestHelpIdPages)) {
            continue;
        }
        telecom::HalfPageArgs args{&host, &sdhData, buffer.data(), row.value};
        auto panel = telecom::MakeHalfPage(row.id, args);
        ASSERT_NE(panel, nullptr) << row.className;
        pages.Add(std::string(row.className) + " (SDH)", *panel);
        panels.push_back(std::move(panel));
    }
    CzvtBitsConfig bits(&host, nullptr, &data);
    pages.Add("CzvtBitsConfig", bits);
    EXPECT_TRUE(pages.Has(414));
    EXPECT_TRUE(pages.Has(264));
    EXPECT_TRUE(pages.Has(152));
    EXPECT_TRUE(pages.Has(99993));
    const auto missing = pages.Missing(*dictionary);
    std::set<const KnownGap*> used;
    for (const auto& pair : missing) {
        const KnownGap* gap = FindGap(pair.help, pair.id);
        if (gap == nullptr) {
            ADD_FAILURE() << pair.text;
        } else {
            used.insert(gap);
        }
    }
    for (const KnownGap& gap : kKnownGaps) {
        EXPECT_TRUE(used.count(&gap) != 0)
            << gap.help << "/" << gap.first << "-" << gap.last << " (" << gap.reason
            << ") is served: take it off the list";
    }
}

} // namespace page_map_controls_test
