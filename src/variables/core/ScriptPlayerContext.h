#pragma once
// What statement handlers reach of the player that runs them: the program position, the flow
// tables, the script window, the script's folder and the sub-script runner.

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

class CStringToStringDictionary;

// One record of a flow table: the program positions of the opening and closing lines, the pass
// count of a counted loop, the label of a jump.
struct FlowBlock {
    std::int32_t begin = 0;
    std::int32_t end = 0;
    std::int32_t count = 1;
    std::string text;

    // Begin and end below 0 become 0; the count is the number at the start of the line's value
    // (the whole line without "="), at least 1.
    void Set(std::string_view line, std::int32_t begin, std::int32_t end, std::string text);
};

class IScriptPlayer {
public:
    virtual ~IScriptPlayer() = default;

    virtual std::int32_t GetPosition() const = 0;
    virtual void SetPosition(std::int32_t position) = 0;
    // Search the table for the record that begins at the current position and make it current.
    virtual bool FindConditionRecord() = 0;
    virtual bool FindLoopRecord() = 0;
    virtual bool FindLabelRecord() = 0;
    virtual const FlowBlock& CurrentConditionRecord() const = 0;
    virtual const FlowBlock& CurrentWhileRecord() const = 0;
    virtual const FlowBlock& CurrentLabelRecord() const = 0;
    // Posts a notice to the script window; nothing without one.
    virtual void PostNotice(std::int32_t value) = 0;
    // Reports a new program position to the script window as the source row of its line (the
    // window selects and tests breakpoints on source rows); nothing without a window.
    virtual void PostProgress(std::int32_t position) = 0;
    virtual bool HasWindow() const = 0;
    virtual std::string GetFolder() const = 0;
};

// Plays a sub-script to its end on a thread of its own, sharing the dictionary.
class ISubScriptRunner {
public:
    virtual ~ISubScriptRunner() = default;
    // Failed: the sub-script could not be read or its play was aborted.
    enum class Outcome { Played, Refused, Stopped, Failed };
    // `path` is already resolved and checked. `variables` is the sub-script's own store; `result`
    // takes its return value. A set `stop` ends the sub-script.
    virtual Outcome Run(const std::string& path, CStringToStringDictionary& variables,
                        std::int64_t& result, const std::atomic<bool>& stop) = 0;
};
