#pragma once
// Registration rows name a slot's handler by id; the dictionary's builder binds the ids to the
// routines, so the rows stay plain data below the handlers that they name.

#include <cstdint>

using HandlerId = std::uint16_t;

namespace handler_ids {

inline constexpr HandlerId kNone = 0;
// Statements.
inline constexpr HandlerId kCommentStatement = 1;
inline constexpr HandlerId kWhileStatement = 2;
inline constexpr HandlerId kVariableDefineStatement = 3;
inline constexpr HandlerId kVariableStepStatement = 4;
inline constexpr HandlerId kJumpStatement = 5;
inline constexpr HandlerId kProcedureStatement = 6;
inline constexpr HandlerId kFileOperationStatement = 7;
inline constexpr HandlerId kFunctionStatement = 8;
inline constexpr HandlerId kMsgBoxStatement = 9;
inline constexpr HandlerId kEnvironmentVariableStatement = 10;
inline constexpr HandlerId kConditionalStatement = 11;
inline constexpr HandlerId kDelayStatement = 12;
inline constexpr HandlerId kSnapShotPrintOutStatement = 13;
inline constexpr HandlerId kSnapShotStatement = 14;
inline constexpr HandlerId kRunTaskStatement = 15;
// Status values.
inline constexpr HandlerId kSonetStatusValue = 16;
inline constexpr HandlerId kSonetStatusLed = 17;

// One past the highest id; the families add theirs below it as they land.
inline constexpr HandlerId kCount = 18;

} // namespace handler_ids
