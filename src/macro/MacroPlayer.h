#pragma once
// The player runs one play: it collects the lines the reader selected, pairs the flow statements
// into tables, refuses a play whose loops or conditions are not closed, and hands each line to
// its handler. Counted loops it runs itself; while loops, conditions and jumps move its position
// through their handlers. Other threads reach it only through its flags.

#include "src/variables/core/FunctionCaller.h"
#include "src/variables/core/ScriptPlayerContext.h"
#include "src/variables/core/VariableDictionary.h"
#include "src/variables/core/VariableEntry.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CMacroFile;
class CStringToStringDictionary;
class IMessageSink;
class IPlayObserver;
class IScriptDataLayer;
class IScriptWindow;

struct MacroLine {
    std::string text;
    // The dictionary's entry (null: an empty one); the dictionary outlives the player.
    const CVariableEntry* entry = nullptr;
    std::int32_t sourceLine = 0;
    VariableHandler handler = nullptr;
};

class CMacroPlayer final : public IScriptPlayer {
public:
    static constexpr std::int32_t kDefaultLineDelay = 400;

    CMacroPlayer(IScriptDataLayer* dataLayer, IScriptWindow* window,
                 const CVariableDictionary& dictionary, IMessageSink* messages);

    void AddLine(MacroLine line) { m_program.push_back(std::move(line)); }
    // Appends the reader's current line as it selected it, with the front of its line numbers as
    // the source line (0 when it holds none); false for a null reader or one with no selection.
    bool AddCurrentLine(const CMacroFile* reader);
    // Checks and runs the program; true when it ran.
    bool Execute(std::uint8_t targetFlag, CStringToStringDictionary* variables);
    // Runs from the current position; see the counted loops.
    bool Run(std::int32_t begin, std::int32_t end, std::int32_t count);

    void SetGoFlag(std::int32_t value) { m_go.exchange(value); }
    void SetStop(bool stop);
    void SetPause(bool pause) { m_pause = pause; }
    void SetLineDelay(std::int32_t ms) { m_lineDelay = ms; }
    std::int32_t GetLineDelay() const { return m_lineDelay; }
    void SetFolder(std::string folder) { m_folder = std::move(folder); }
    void SetObserver(IPlayObserver* observer) { m_observer = observer; }

    bool BuildLabelTable();
    bool CheckForLoops();
    bool CheckWhileLoops();
    bool CheckConditions();
    bool FindForLoopRecord();
    // A diagnostic: one message per counted loop, its positions and passes.
    void DumpForLoops() const;

    // IScriptPlayer
    std::int32_t GetPosition() const override { return m_position; }
    void SetPosition(std::int32_t position) override { m_position = position; }
    bool FindConditionRecord() override;
    bool FindLoopRecord() override;
    bool FindLabelRecord() override;
    const FlowBlock& CurrentConditionRecord() const override { return m_currentCondition; }
    const FlowBlock& CurrentWhileRecord() const override { return m_currentWhile; }
    const FlowBlock& CurrentLabelRecord() const override { return m_currentLabel; }
    void PostNotice(std::int32_t value) override;
    void PostProgress(std::int32_t position) override;
    bool HasWindow() const override;
    std::string GetFolder() const override { return m_folder; }

    CFunctionCaller& Context() { return m_context; }
    // The program was refused (a loop or condition not closed) and nothing of it ran.
    bool Refused() const { return m_refused; }
    // A stop (the user's or a handler's) ended the run before its end.
    bool Stopped() const { return m_stopped; }
    // Lines whose handler answered 0 (a wrong value, a failed statement).
    std::size_t FailedLines() const { return m_failedLines; }
    std::int64_t ScriptReturnValue() const { return m_scriptReturnValue; }
    const std::vector<MacroLine>& Program() const { return m_program; }
    const std::vector<FlowBlock>& ForTable() const { return m_forTable; }
    const std::vector<FlowBlock>& WhileTable() const { return m_whileTable; }
    const std::vector<FlowBlock>& ConditionTable() const { return m_conditionTable; }
    const std::vector<FlowBlock>& LabelTable() const { return m_labelTable; }

private:
    bool PairBlocks(const char* beginWord, const char* endWord, std::vector<FlowBlock>& table);
    bool Find(const std::vector<FlowBlock>& table, FlowBlock& current) const;
    bool InProgram(std::int32_t position) const {
        return position >= 0 && static_cast<std::size_t>(position) < m_program.size();
    }
    void Show(const char* text) const;
    // Sleeps `fixedDelay` ms, or the line delay when 0 (at least 1 ms), until the window answers
    // the last report.
    void WaitForAnswer(std::int32_t fixedDelay);

    std::uint8_t m_targetFlag = 1;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_pause{false};
    std::atomic<std::int32_t> m_go{1};
    bool m_running = false; // Run is playing the program (on the play thread)
    std::atomic<std::int32_t> m_lineDelay{kDefaultLineDelay};
    std::int64_t m_scriptReturnValue = 0;
    bool m_refused = false;
    bool m_stopped = false;
    std::size_t m_failedLines = 0;
    std::int32_t m_position = 0;
    IScriptWindow* m_window;
    const CVariableDictionary& m_dictionary;
    IMessageSink* m_messages;
    IPlayObserver* m_observer = nullptr;
    CFunctionCaller m_context;
    FlowBlock m_currentFor;
    std::vector<FlowBlock> m_conditionTable;
    std::vector<FlowBlock> m_whileTable;
    std::vector<FlowBlock> m_forTable;
    std::vector<FlowBlock> m_labelTable;
    std::vector<MacroLine> m_program;
    FlowBlock m_currentCondition;
    FlowBlock m_currentWhile;
    FlowBlock m_currentLabel;
    std::string m_folder;
};
