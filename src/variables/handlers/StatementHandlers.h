#pragma once
// The handlers of the script statements. Each follows the handler contract: it tells its
// statements apart by the entry's slot, answers 1 or 0, and shows form D ("Wrong Value For <<")
// for a refused line while the show-messages flag is set.

#include <cstdint>
#include <string>

class CFuntionCaller;
class CVariableEntry;

std::uint8_t CommentStatementHandler(CFuntionCaller& context, const std::string& line,
                                     const CVariableEntry& entry);
std::uint8_t DelayStatementHandler(CFuntionCaller& context, const std::string& line,
                                   const CVariableEntry& entry);
std::uint8_t SnapShotPrintOutStatementHandler(CFuntionCaller& context, const std::string& line,
                                              const CVariableEntry& entry);
std::uint8_t SnapShotStatementHandler(CFuntionCaller& context, const std::string& line,
                                      const CVariableEntry& entry);
std::uint8_t VariableDefineStatementHandler(CFuntionCaller& context, const std::string& line,
                                            const CVariableEntry& entry);
std::uint8_t VariableStepStatementHandler(CFuntionCaller& context, const std::string& line,
                                          const CVariableEntry& entry);
std::uint8_t JumpStatementHandler(CFuntionCaller& context, const std::string& line,
                                  const CVariableEntry& entry);
std::uint8_t ProcedureStatementHandler(CFuntionCaller& context, const std::string& line,
                                       const CVariableEntry& entry);
std::uint8_t FunctionStatementHandler(CFuntionCaller& context, const std::string& line,
                                      const CVariableEntry& entry);
std::uint8_t FileOperationStatementHandler(CFuntionCaller& context, const std::string& line,
                                           const CVariableEntry& entry);
std::uint8_t MsgBoxStatementHandler(CFuntionCaller& context, const std::string& line,
                                    const CVariableEntry& entry);
std::uint8_t EnvironmentVariableStatementHandler(CFuntionCaller& context, const std::string& line,
                                                 const CVariableEntry& entry);
std::uint8_t RunTaskStatementHandler(CFuntionCaller& context, const std::string& line,
                                     const CVariableEntry& entry);
std::uint8_t WhileStatementHandler(CFuntionCaller& context, const std::string& line,
                                   const CVariableEntry& entry);
std::uint8_t ConditionalStatementHandler(CFuntionCaller& context, const std::string& line,
                                         const CVariableEntry& entry);

// Plays the sub-script the value names (Procedure, Function); its return value, 0 when it was
// refused or stopped. `played` is false when it was refused, could not be read or was aborted.
std::int32_t RunSubScript(CFuntionCaller& context, bool& played);
