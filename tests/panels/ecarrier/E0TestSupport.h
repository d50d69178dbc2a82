#pragma once
// What the E0 page tests share: a page of the kind under test on the offline fixture, made on the
// sub-page (and shown unless asked not to), and the E1 generator's framing and fractional mode
// set as the E1 pages would.

#include "src/opcodes/records/IntlPdhRecords.h"
#include "tests/panels/ecarrier/EcarrierTestSupport.h"

#include <memory>

namespace e0_test_support {

inline constexpr DWORD kE1Test = 70;

template <class Page> class E0PageFixture : public measure_test_support::MeasureOfflineFixture {
protected:
    std::unique_ptr<Page> Make(bool show = true) {
        auto page = std::make_unique<Page>(&host, &uds);
        if (show) {
            page->ShowWindow(SW_SHOW);
        }
        return page;
    }
    void SetGenerator(BYTE framing, BYTE fractional) {
        E1_GENERATOR_CONFIG record{};
        uds.GetE1GeneratorConfig(record, 0);
        record.framing = framing;
        record.fractional2M = fractional;
        ASSERT_EQ(uds.SetE1GeneratorConfig(record), 1);
    }
    // Test 1 an E1 test that owns the E1 resource, the generator at `framing` with fractional on.
    void SetE1Test(BYTE framing) {
        SetTestCase(0, kE1Test, 1);
        SetGenerator(framing, 1);
    }
};

} // namespace e0_test_support
