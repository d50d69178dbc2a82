#pragma once
// The status value getters: a status id becomes the current value of one field of one analyzer
// record, read fresh from the target through the data layer. The SONET side serves the SONET and
// North American PDH statuses (and the LED block as ids 120 to 233), the SDH side the SDH and
// E-carrier statuses; ids a side does not map go to its performance getters.

#include <cstdint>
#include <span>
#include <string>

class CFunctionCaller;
class CMacroValue;
class IScriptDataLayer;

// A performance getter: true when it serves the id (whether or not it stored a value).
using PmValueGetter = bool (*)(CFunctionCaller& context, std::int32_t id,
                               IScriptDataLayer* dataLayer, CMacroValue& value);

// A non-null data layer becomes the context's first. True for every id the side maps (whether or
// not a value was stored); otherwise the first performance getter's answer, or false with the value
// set to the integer -1.
bool GetSonetStatusValue(CFunctionCaller& context, std::int32_t id, IScriptDataLayer* dataLayer,
                         CMacroValue& value);
// False without a data layer.
bool GetSdhStatusValue(CFunctionCaller& context, std::int32_t id, IScriptDataLayer* dataLayer,
                       CMacroValue& value);

// The performance getters each side asks, in order (the sixth block first).
std::span<const PmValueGetter> SonetPmGetters();
std::span<const PmValueGetter> SdhPmGetters();

// The test (0 or 1) whose disruption statistics a variable names: the test whose interface, by its
// test type, occurs between dots in the lower-cased name ("-" removed on both sides); the last
// match wins, Test 1 without one. The interface is taken from the test type rather than from the
// data layer's interface names, whose optical entries ("OC-3 Section", ...) never stand in a
// variable's name: a Test 2 on OC-48 then reads its own statistics, not Test 1's.
int FindTestOfVariable(CFunctionCaller& context, const std::string& name);

// Asks the target for a PM result of the signal the two selectors describe (first in mode 0, then
// in mode 1) and answers whether every required bit is set in both validity words.
bool ReadPmScanResult(CFunctionCaller& context, std::uint32_t first, std::uint32_t second,
                      std::uint32_t requiredBits, std::uint32_t pmIndex);
