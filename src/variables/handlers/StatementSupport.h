#pragma once
// Steps the statement handlers share: the refusal, the confirmation, the notice of a changed
// variable, macro variable look-ups and the time stamps.

#include "src/script_values/MacroValue.h"

#include <cstdint>
#include <string>
#include <string_view>

class CFunctionCaller;

namespace statement_support {

// Form D while the show-messages flag is set; answers 0.
std::uint8_t Refuse(const CFunctionCaller& context);
// Name "=" value while the trace flag is set; answers 1.
std::uint8_t Confirm(const CFunctionCaller& context);
// Tells the script window that a macro variable changed.
void PostVariableChanged(CFunctionCaller& context);
// The first macro variable named in `text`: its name and value; false without a store or a name.
bool FindVariable(const CFunctionCaller& context, std::string_view text, std::string& name,
                  CMacroValue& value);
// Every "^%^%" (the reader's mark of a kept blank) back to a blank.
std::string WithBlanks(std::string text);
// "mm_dd_yy_hh_mm_ss" of the wall clock, and its milliseconds.
std::string DateTimeStamp(const CFunctionCaller& context, int* milliseconds);
// The local time of the wall clock as asctime writes it (ending in a line end).
std::string AscTime(const CFunctionCaller& context);
// The host path of a script's file name inside the data root; empty (and traced) when refused.
std::string MapFileName(const CFunctionCaller& context, std::string_view name);

} // namespace statement_support
