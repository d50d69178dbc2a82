#pragma once
// The script window a play reports to, and the observer that sees every handled line. Both are
// optional: a headless play has no window.

#include <cstdint>
#include <string>

inline constexpr std::int32_t ID_MACRO_NOTICE = 10005;
inline constexpr std::int32_t MACRO_NOTICE_PLAY_ENDED = 10000;
inline constexpr std::int32_t MACRO_NOTICE_RUN_STARTED = 10006;
inline constexpr std::int32_t MACRO_NOTICE_VARIABLE_CHANGED = 10016;
// Low 16 bits; the rejected line's number (from 1) goes in the high 16 bits.
inline constexpr std::int32_t MACRO_NOTICE_SYNTAX_ERROR = 10018;

class IScriptWindow {
public:
    virtual ~IScriptWindow() = default;
    // False once the window is gone.
    virtual bool IsWindow() const = 0;
    // Delivers a notice and returns once the window has handled it.
    virtual void SendNotice(std::int32_t value) = 0;
    // Queues a notice and returns at once.
    virtual void PostNotice(std::int32_t value) = 0;
    // Queues the source row (from 0) of the line the player runs next. Rows have a call of their
    // own: as notice values, rows from 10000 on would read as notice codes.
    virtual void PostProgress(std::int32_t row) { PostNotice(row); }
};

class IPlayObserver {
public:
    virtual ~IPlayObserver() = default;
    // A line went to its handler, which answered `answer`.
    virtual void OnLine(const std::string& line, std::int32_t slot, std::int32_t sourceLine,
                        std::uint8_t answer) = 0;
};
