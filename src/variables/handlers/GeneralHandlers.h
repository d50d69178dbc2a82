#pragma once
// The handlers of the hand-written variables and of the interface selection: the DS1 facility
// data link, starting, stopping and clearing a test, a test's type and name, the test timers, the
// loggers, the BITS connector, the user configuration files and the round-trip delay analyzers.

#include <cstdint>
#include <string>

class CFunctionCaller;
class CVariableEntry;

#define SUI_GENERAL_HANDLER(name)                                                                  \
    std::uint8_t name(CFunctionCaller& context, const std::string& line,                           \
                      const CVariableEntry& entry);
SUI_GENERAL_HANDLER(FdlVariableHandler)
SUI_GENERAL_HANDLER(StartStopClearVariableHandler)
SUI_GENERAL_HANDLER(StartStopVariableHandler)
SUI_GENERAL_HANDLER(TestCaseVariableHandler)
SUI_GENERAL_HANDLER(TestNameVariableHandler)
SUI_GENERAL_HANDLER(TestTimerVariableHandler)
SUI_GENERAL_HANDLER(LoggerVariableHandler)
SUI_GENERAL_HANDLER(InternalTimingVariableHandler)
SUI_GENERAL_HANDLER(OptionVariableHandler)
SUI_GENERAL_HANDLER(RoundTripDelayVariableHandler)
#undef SUI_GENERAL_HANDLER
