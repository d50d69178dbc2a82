#pragma once
// The handlers of the script statements. Each follows the handler contract: it tells its
// statements apart by the entry's slot, answers 1 or 0, and shows form D ("Wrong Value For <<")
// for a refused line while the show-messages flag is set.

#include <cstdint>
#include <string>

class CFunctionCaller;
class CVariableEntry;

std::uint8_t CommentStatementHandler(CFunctionCaller& context, const std::string& line,
                                     const CVariableEntry& entry);
std::uint8_t DelayStatementHandler(CFunctionCaller& context, const std::string& line,
                                   const CVariableEntry& entry);
std::uint8_t SnapShotPrintOutStatementHandler(CFunctionCaller& context, const std::string& line,
                                              const CVariableEntry& entry);
std::uint8_t SnapShotStatementHandler(CFunctionCaller& context, const std::string& line,
                                      const CVariableEntry& entry);
std::uint8_t VariableDefineStatementHandler(CFunctionCaller& context, const std::string& line,
                                            const CVariableEntry& entry);
std::uint8_t VariableStepStatementHandler(CFunctionCaller& context, const std::string& line,
                                          const CVariableEntry& entry);
std::uint8_t JumpStatementHandler(CFunctionCaller& context, const std::string& line,
                                  const CVariableEntry& entry);
std::uint8_t ProcedureStatementHandler(CFunctionCaller& context, const std::string& line,
                                       const CVariableEntry& entry);
std::uint8_t FunctionStatementHandler(CFunctionCaller& context, const std::string& line,
                                      const CVariableEntry& entry);
std::uint8_t FileOperationStatementHandler(CFunctionCaller& context, const std::string& line,
                                           const CVariableEntry& entry);
std::uint8_t MsgBoxStatementHandler(CFunctionCaller& context, const std::string& line,
                                    const CVariableEntry& entry);
std::uint8_t EnvironmentVariableStatementHandler(CFunctionCaller& context, const std::string& line,
                                                 const CVariableEntry& entry);
std::uint8_t RunTaskStatementHandler(CFunctionCaller& context, const std::string& line,
                                     const CVariableEntry& entry);
std::uint8_t WhileStatementHandler(CFunctionCaller& context, const std::string& line,
                                   const CVariableEntry& entry);
std::uint8_t ConditionalStatementHandler(CFunctionCaller& context, const std::string& line,
                                         const CVariableEntry& entry);

// Plays the sub-script the value names (Procedure, Function); its return value, 0 when it was
// refused or stopped. `played` is false when it was refused, could not be read or was aborted.
std::int32_t RunSubScript(CFunctionCaller& context, bool& played);
