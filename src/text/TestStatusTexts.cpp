#include "src/text/TestStatusTexts.h"

namespace test_status_texts {

// clang-format off
constexpr const char* kSignalMeasurementNames[] = {
    "DS1", "DS3", "STS-1", "E1", "E3", "STM-0e", "E4",
    "1.5M", "45M", "STS-1", "2M", "34M", "STM-0e", "140M",
};
// clang-format on

} // namespace test_status_texts

constinit const TextTable g_strSignalMeasurementNames{"g_strSignalMeasurementNames",
                                                      test_status_texts::kSignalMeasurementNames,
                                                      TextLayout::NamingRows, 7};
