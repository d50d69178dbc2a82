#include "src/macro/MacroPlayer.h"

#include "platform/base/Clock.h"
#include "src/macro/MacroFile.h"
#include "src/script_values/MessageSink.h"
#include "src/script_values/ScriptVocabulary.h"
#include "src/script_values/ScriptWindow.h"

#include <algorithm>
#include <cstdio>

namespace macro_player {

bool Contains(const std::string& text, const char* word) {
    return text.find(word) != std::string::npos;
}

void SortByBeginLargestFirst(std::vector<FlowBlock>& table) {
    std::stable_sort(table.begin(), table.end(),
                     [](const FlowBlock& a, const FlowBlock& b) { return a.begin > b.begin; });
}

// The text after the first "=", the whole text without one.
std::string ValueOf(const std::string& line) {
    const std::size_t equal = line.find('=');
    return equal == std::string::npos ? line : line.substr(equal + 1);
}

} // namespace macro_player

CMacroPlayer::CMacroPlayer(IScriptDataLayer* dataLayer, IScriptWindow* window,
                           const CVariableDictionary& dictionary, IMessageSink* messages)
    : m_window(window), m_dictionary(dictionary), m_messages(messages), m_context(dataLayer, this) {
    m_context.m_pMessages = messages;
}

bool CMacroPlayer::AddCurrentLine(const CMacroFile* reader) {
    if (reader == nullptr || reader->CurrentSelection().handler == nullptr) {
        return false;
    }
    const LineSelection& selection = reader->CurrentSelection();
    AddLine({selection.line, selection.entry, reader->FrontLineNumber(), selection.handler});
    return true;
}

void CMacroPlayer::SetStop(bool stop) {
    m_stop = stop;
}

void CMacroPlayer::Show(const char* text) const {
    if (m_messages != nullptr) {
        m_messages->Show(text, "");
    }
}

bool CMacroPlayer::HasWindow() const {
    return m_window != nullptr && m_window->IsWindow();
}

void CMacroPlayer::PostNotice(std::int32_t value) {
    if (HasWindow()) {
        m_window->PostNotice(value);
    }
}

void CMacroPlayer::PostProgress(std::int32_t position) {
    if (HasWindow() && InProgram(position)) {
        // A flow line's own report during the run is answered like the player's: its answer is
        // taken here, so it cannot release the next line before the window has seen that line.
        const bool running = m_running;
        if (running) {
            SetGoFlag(0);
        }
        m_window->PostProgress(m_program[static_cast<std::size_t>(position)].sourceLine);
        if (running) {
            // The window answers at once; the line delay is the player's own report's pause.
            WaitForAnswer(1);
        }
    }
}

void CMacroPlayer::WaitForAnswer(std::int32_t fixedDelay) {
    do {
        const std::int32_t delay = fixedDelay > 0 ? fixedDelay : std::int32_t{m_lineDelay};
        platform::SleepMs(static_cast<std::uint32_t>(std::max(delay, 1)));
    } while (m_go != 1 && !m_stop && HasWindow());
}

bool CMacroPlayer::Execute(std::uint8_t targetFlag, CStringToStringDictionary* variables) {
    m_targetFlag = targetFlag;
    m_context.m_pStringToStringDictionary = variables;
    bool ran = false;
    if (!m_program.empty()) {
        BuildLabelTable();
        if (!CheckForLoops()) {
            Show("Macro Player: Mismatch In For Loop, Playing of Macro Is aborted");
            m_refused = true;
            return false;
        }
        if (!CheckWhileLoops()) {
            Show("Macro Player: Mismatch In while Loop, Playing of Macro Is aborted");
            m_refused = true;
            return false;
        }
        if (!CheckConditions()) {
            Show("Macro Player: Mismatch In IF Statement, Playing of Macro Is aborted");
            m_refused = true;
            return false;
        }
        m_position = 0;
        if (HasWindow()) {
            m_window->SendNotice(MACRO_NOTICE_RUN_STARTED);
        }
        m_running = true;
        Run(1, static_cast<std::int32_t>(m_program.size()), 1);
        m_running = false;
        m_stopped = m_stop || m_context.m_bStop;
        ran = true;
    }
    m_scriptReturnValue = m_context.m_nScriptReturnValue;
    return ran;
}

bool CMacroPlayer::Run(std::int32_t begin, std::int32_t end, std::int32_t count) {
    const char* forBegin = script_vocabulary::g_strForKeywords.TextIn(0, 0);
    std::int32_t pass = 1;
    do {
        if (m_stop) {
            return true;
        }
        while (m_pause) {
            platform::SleepMs(1);
            if (m_stop) {
                return true;
            }
        }
        if (m_stop || !InProgram(m_position)) {
            return true;
        }
        const MacroLine& line = m_program[static_cast<std::size_t>(m_position)];
        if (macro_player::Contains(line.text, forBegin)) {
            if (!FindForLoopRecord()) {
                return false;
            }
            const FlowBlock loop = m_currentFor;
            ++m_position;
            Run(loop.begin, loop.end, loop.count);
            ++m_position;
        } else if (m_position == end) {
            if (pass == count) {
                return true;
            }
            ++pass;
            m_position = begin + 1;
        } else {
            if (m_go == 1) {
                // The handler may move the position; the copy of the line stays valid.
                const MacroLine current = line;
                static const CVariableEntry kNoEntry;
                const CVariableEntry& entry = current.entry != nullptr ? *current.entry : kNoEntry;
                const std::uint8_t answer = current.handler != nullptr
                                                ? current.handler(m_context, current.text, entry)
                                                : std::uint8_t{0};
                // A handler that set the stop flag ends the play after this line.
                if (m_context.m_bStop) {
                    m_stop = true;
                }
                if (m_observer != nullptr) {
                    m_observer->OnLine(current.text, entry.GetSlot(), current.sourceLine, answer);
                }
                if (answer == 0) {
                    ++m_failedLines;
                }
                ++m_position;
            }
            if (HasWindow() && InProgram(m_position)) {
                SetGoFlag(0);
                m_window->PostProgress(m_program[static_cast<std::size_t>(m_position)].sourceLine);
                // Each line is reported once, then the player waits for the window's answer,
                // looking again after each delay (at least 1 ms). The window answers every
                // report: a report sent again while waiting would draw a second answer that lets
                // the next line run before the window has seen it, so a window slower than the
                // delay would fall behind and the play would run past its breakpoints.
                WaitForAnswer(0);
            }
        }
    } while (InProgram(m_position) && !m_stop);
    return true;
}

bool CMacroPlayer::PairBlocks(const char* beginWord, const char* endWord,
                              std::vector<FlowBlock>& table) {
    table.clear();
    std::vector<FlowBlock> open;
    for (m_position = 0; InProgram(m_position); ++m_position) {
        const std::string& text = m_program[static_cast<std::size_t>(m_position)].text;
        if (macro_player::Contains(text, beginWord)) {
            FlowBlock block;
            block.Set(text, m_position, -1, std::string());
            open.push_back(block);
        } else if (macro_player::Contains(text, endWord)) {
            if (open.empty()) {
                return false;
            }
            FlowBlock block = open.back();
            open.pop_back();
            block.end = m_position;
            table.push_back(block);
        }
    }
    if (!open.empty()) {
        return false;
    }
    macro_player::SortByBeginLargestFirst(table);
    return true;
}

bool CMacroPlayer::CheckForLoops() {
    const auto& words = script_vocabulary::g_strForKeywords;
    return PairBlocks(words.TextIn(0, 0), words.TextIn(1, 0), m_forTable);
}

bool CMacroPlayer::CheckWhileLoops() {
    const auto& words = script_vocabulary::g_strWhileKeywords;
    return PairBlocks(words.TextIn(0, 0), words.TextIn(1, 0), m_whileTable);
}

bool CMacroPlayer::CheckConditions() {
    const auto& words = script_vocabulary::g_strConditionalKeywords;
    return PairBlocks(words.TextIn(0, 0), words.TextIn(1, 0), m_conditionTable);
}

bool CMacroPlayer::BuildLabelTable() {
    const char* gotoWord = script_vocabulary::g_strJumpKeywords.TextIn(0, 0);
    const char* labelWord = script_vocabulary::g_strJumpKeywords.TextIn(1, 0);
    m_labelTable.clear();
    for (m_position = 0; InProgram(m_position); ++m_position) {
        const std::string& text = m_program[static_cast<std::size_t>(m_position)].text;
        const std::string value = macro_player::ValueOf(text);
        const auto match =
            std::find_if(m_labelTable.begin(), m_labelTable.end(), [&value](const FlowBlock& b) {
                return b.text.find(value) != std::string::npos;
            });
        if (macro_player::Contains(text, gotoWord)) {
            if (match != m_labelTable.end()) {
                match->begin = m_position;
            } else {
                // No label position yet: a goto whose label never comes does not move.
                m_labelTable.push_back(FlowBlock{m_position, -1, 0, value});
            }
        } else if (macro_player::Contains(text, labelWord)) {
            if (match != m_labelTable.end()) {
                match->end = m_position;
            } else {
                // No goto position yet, so that no goto line finds it until one names it.
                m_labelTable.push_back(FlowBlock{-1, m_position, 0, value});
            }
        }
    }
    macro_player::SortByBeginLargestFirst(m_labelTable);
    return true;
}

bool CMacroPlayer::Find(const std::vector<FlowBlock>& table, FlowBlock& current) const {
    for (const auto& block : table) {
        if (block.begin == m_position) {
            current = block;
            return true;
        }
    }
    return false;
}

bool CMacroPlayer::FindForLoopRecord() {
    return Find(m_forTable, m_currentFor);
}

bool CMacroPlayer::FindConditionRecord() {
    return Find(m_conditionTable, m_currentCondition);
}

bool CMacroPlayer::FindLoopRecord() {
    return Find(m_whileTable, m_currentWhile);
}

bool CMacroPlayer::FindLabelRecord() {
    if (Find(m_labelTable, m_currentLabel)) {
        return true;
    }
    if (!m_labelTable.empty()) {
        m_currentLabel = m_labelTable.back();
    }
    return false;
}

void CMacroPlayer::DumpForLoops() const {
    for (const auto& loop : m_forTable) {
        char text[128];
        std::snprintf(text, sizeof text, "Loop Start At:%d  Loop End At:%d  Number Of Iteration:%d",
                      loop.begin, loop.end, loop.count);
        Show(text);
    }
}
