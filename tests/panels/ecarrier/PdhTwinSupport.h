#pragma once
// One fixture for the twin pages of the two PDH families: the North American page and its
// E-carrier counterpart (M13 and E13, DS0 and E0) are the same page with a few differences. A trait
// per page names its twin's records, ids, items and the values of each difference; the typed tests
// run one table of cases on both pages, each case reading the trait's row.

#include "platform/ui/TestSeam.h"
#include "tests/panels/ecarrier/EcarrierTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pdh_twin_support {

using Strings = std::vector<std::string>;

// The offline data layer with the page's test, and every record a page set, by struct id.
template <class Twin> class TwinPageTest : public measure_test_support::MeasureOfflineFixture {
protected:
    using Page = typename Twin::Page;

    void SetUp() override {
        MeasureOfflineFixture::SetUp();
        uds.SetUpdateCallback(&TwinPageTest::Recorded, this);
    }
    void TearDown() override {
        ui::test::ClearModalAnswers();
        uds.SetNamingMode(0);
        app.SetBoardPresent(-1);
        MeasureOfflineFixture::TearDown();
    }
    // Test 1 of `type`, started, owning what its type claims.
    void Own(DWORD type) {
        SetTestCase(0, type, 1);
        uds.UpdateResourceOwnership(type, 0, 0);
    }
    std::unique_ptr<Page> Make(bool show = true) {
        auto page = std::make_unique<Page>(&host, &uds);
        if (show) {
            page->ShowWindow(SW_SHOW);
        }
        sets.clear();
        return page;
    }
    std::size_t SetsOf(DWORD structId) const {
        return static_cast<std::size_t>(std::count(sets.begin(), sets.end(), structId));
    }
    static bool Enabled(CDialog& page, int id) {
        return page.GetDlgItem(id)->IsWindowEnabled() != 0;
    }

    // The struct ids of the records set since the last clear, in order.
    std::vector<DWORD> sets;

private:
    static int Recorded(void* self, DWORD structId, void*) {
        static_cast<TwinPageTest*>(self)->sets.push_back(structId);
        return 1;
    }
};

// The items of a combo as texts; the index of an item's text (-1: not offered).
inline int IndexOf(CDialog& page, int id, const std::string& text) {
    const Strings items = ecarrier_test_support::Items(page, id);
    const auto at = std::find(items.begin(), items.end(), text);
    return at == items.end() ? -1 : static_cast<int>(at - items.begin());
}

// "1" to "n" of the listed channels, with the ranges given, then `last` when not empty.
inline Strings Numbers(std::initializer_list<std::pair<int, int>> ranges,
                       const std::string& last = "") {
    Strings items;
    for (const auto& [first, end] : ranges) {
        for (int n = first; n <= end; ++n) {
            items.push_back(std::to_string(n));
        }
    }
    if (!last.empty()) {
        items.push_back(last);
    }
    return items;
}

} // namespace pdh_twin_support
