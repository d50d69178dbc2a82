// The recorder finds a clicked control's variable by the page's context-help id and the
// control's id: every page-map pair of a panel the program builds must name a control the panel
// has, or no click on it could ever be recorded. Each half-page panel and the bits
// configuration page are built on the offline data layer and checked against the map.
//
// Not controls: the status variables ("advancedfeature." names, read by scripts) that the map
// files under the results page. Known gaps: the pages listed in kPagesWithUnrecordableControls
// still show some of their controls under ids other than the dictionary's, so clicks on those
// controls are not recorded; a page that is mended must leave the list, and any other page with
// such a control fails.

#include "src/panels/measure/BitsConfig.h"

#include "platform/ui/TestSeam.h"
#include "src/app/HalfPageFactory.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/panels/ecarrier/EcarrierPanels.h"
#include "src/panels/measure/MeasurementPanels.h"
#include "src/panels/sonet/SonetPanels.h"
#include "src/panels/tcarrier/TcarrierPanels.h"
#include "src/variables/core/VariableDictionary.h"
#include "src/variables/handlers/ScriptDictionary.h"

#include <gtest/gtest.h>

#include <array>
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

// Pages that share a help id (panels switch ids with their mode) share its pairs: a pair is
// served when any of them has the control.
// By help id: the panels whose controls do not all carry the dictionary's ids yet.
constexpr std::int32_t kPagesWithUnrecordableControls[] = {
    108,   // overhead capture: trigger option controls
    123,   // DS1 generator and analyser: error generation controls
    128,   // DS3 generator and analyser: error generation controls
    152,   // transport and path overhead transmit: the overhead byte fields
    153,   // results: the STS-1 start and stop button
    184,   // alarm and error injection
    274,   // command panels: the send buttons
    280,   // M13 generator and analyser: start and stop
    284,   // pattern panel: error insertion controls
    286,   // DS0 analyser
    288,   // DS0 transmit signalling
    289,   // DS0 generator: the channel buttons
    294,   // E3 generator and analyser: start and stop
    297,   // E1 generator and analyser: start and stop
    300,   // E13 generator and analyser: start and stop
    306,   // E0 analyser: the channel list
    335,   // DS1 FDL transmit control: the PRM frame buttons
    387,   // overhead sequencer
    407,   // E4 and E34 generator and analyser: start and stop
    417,   // TCM panels: alarm injection
    97009, // E4 and E34 generator and analyser in their second mode: start and stop
};

class PagesByHelpId {
public:
    void Add(const std::string& name, CDialog& page) {
        auto& pages = m_pages[static_cast<std::int32_t>(page.GetWindowContextHelpId())];
        pages.emplace_back(name, &page);
    }
    bool Has(std::int32_t help) const { return m_pages.count(help) != 0; }
    // "help id/control id (classes)" of each pair whose control no such page has, by help id.
    std::map<std::int32_t, std::vector<std::string>>
    Missing(const CVariableDictionary& dictionary) const {
        std::map<std::int32_t, std::vector<std::string>> missing;
        for (const auto& [help, pages] : m_pages) {
            const auto [from, to] = dictionary.PageEntries().equal_range(help);
            for (auto it = from; it != to; ++it) {
                const std::int32_t id = it->second.entry.GetId();
                const CVariableEntry* entry = dictionary.GetEntry(it->second.entry.GetSlot());
                bool found = id <= 0 || (entry != nullptr &&
                                         entry->GetName().rfind("advancedfeature.", 0) == 0);
                std::string names;
                for (const auto& [name, page] : pages) {
                    found = found || page->GetDlgItem(id) != nullptr;
                    names += " " + name;
                }
                if (!found) {
                    missing[help].push_back(std::to_string(help) + "/" + std::to_string(id) +
                                            names);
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
    CzvtBitsConfig bits(&host, nullptr, &data);
    pages.Add("CzvtBitsConfig", bits);
    EXPECT_TRUE(pages.Has(414));
    EXPECT_TRUE(pages.Has(264));
    const auto missing = pages.Missing(*dictionary);
    const std::set<std::int32_t> known(std::begin(kPagesWithUnrecordableControls),
                                       std::end(kPagesWithUnrecordableControls));
    for (const auto& [help, pairs] : missing) {
        if (known.count(help) == 0) {
            ADD_FAILURE() << ::testing::PrintToString(pairs);
        }
    }
    for (std::int32_t help : known) {
        EXPECT_TRUE(missing.count(help) != 0) << help << " is mended: take it off the list";
    }
}

} // namespace page_map_controls_test
