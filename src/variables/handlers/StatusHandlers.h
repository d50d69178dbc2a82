#pragma once
// The status handlers: a status line names a status variable and, as its value, a macro variable
// that receives the variable's current value from the side's status getter.

#include <cstdint>
#include <string>

class CFunctionCaller;
class CVariableEntry;

// SONET, T-carrier and PDH statuses, TCM statuses, SONET performance values: the getter is asked
// for the slot.
std::uint8_t SonetStatusVariableHandler(CFunctionCaller& context, const std::string& line,
                                        const CVariableEntry& entry);
// The SONET LED block: the getter is asked for the slot less 5135 and keeps the context's data
// layer.
std::uint8_t SonetStatusLedVariableHandler(CFunctionCaller& context, const std::string& line,
                                           const CVariableEntry& entry);
// SDH, E-carrier and SDH performance values: success also needs a value of some kind.
std::uint8_t SdhStatusVariableHandler(CFunctionCaller& context, const std::string& line,
                                      const CVariableEntry& entry);
