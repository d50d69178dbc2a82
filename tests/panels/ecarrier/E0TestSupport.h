#pragma once
// What the E0 page tests share: a page of the kind under test on the offline fixture, made on the
// sub-page (and shown unless asked not to), and the E1 generator's framing and fractional mode
// set as the E1 pages would.

#include "src/opcodes/records/IntlPdhRecords.h"
#include "tests/panels/ecarrier/EcarrierTestSupport.h"

#include <memory>
#include <vector>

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

// Every set of the page's E0 record (struct id `kE0Id`, read back with `Get`) and of the E1
// generator record, as the cache then holds it.
template <typename E0Record, DWORD kE0Id, BYTE (CUpdateDataStruct::*Get)(E0Record&, BYTE)>
struct SetRecorder {
    static int Callback(void* userData, DWORD structId, void* /*record*/) {
        auto* self = static_cast<SetRecorder*>(userData);
        if (structId == kE0Id) {
            E0Record copy{};
            (self->uds->*Get)(copy, 0);
            self->e0.push_back(copy);
        } else if (structId == 72) {
            E1_GENERATOR_CONFIG copy{};
            self->uds->GetE1GeneratorConfig(copy, 0);
            self->e1.push_back(copy);
        }
        return 1;
    }
    void Clear() {
        e0.clear();
        e1.clear();
    }
    CUpdateDataStruct* uds = nullptr;
    std::vector<E0Record> e0;
    std::vector<E1_GENERATOR_CONFIG> e1;
};

} // namespace e0_test_support
