#pragma once
// The playing side of the script file: reads a script, translates it in memory (comments
// dropped, letters lowered, blanks removed, define statements applied, delay lines inserted) and
// selects, line by line, the dictionary variable a line names.

#include "platform/base/SafeFile.h"
#include "src/variables/core/VariableDictionary.h"
#include "src/variables/core/VariableEntry.h"

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CMacroRecorder;
class CStringToStringDictionary;
class IMessageSink;
class IRecordPage;
class IScriptDataLayer;

// The two test types of the test case as the recorder reads them (test 1 first).
struct RecordedTestCase {
    std::array<std::int32_t, 2> types{};
};

// What a selection found: the line as the player takes it, the dictionary's entry (the dictionary
// outlives every play, so lines point at its entries rather than copy them) and the handler.
struct LineSelection {
    std::string line;
    const CVariableEntry* entry = nullptr;
    VariableHandler handler = nullptr;
};

class CMacroFile {
public:
    // A translated line holds at most this many characters.
    static constexpr std::size_t kMaxLine = 999;

    CMacroFile(const CVariableDictionary& dictionary, IMessageSink* messages);
    // The recording side: lines are built from the pages' controls and written to the file.
    CMacroFile(const CVariableDictionary& dictionary, IMessageSink* messages,
               IScriptDataLayer* recordData);
    ~CMacroFile();
    CMacroFile(const CMacroFile&) = delete;
    CMacroFile& operator=(const CMacroFile&) = delete;

    // False for an empty path.
    bool SetFileName(std::string path);
    // Reads the whole script; false when it cannot be read or is not a script's text
    // (`OpenFault` says which).
    bool Open();
    // Why the last `Open` failed, as the message shows it; empty after a success.
    const std::string& OpenFault() const { return m_openFault; }
    // Takes script text directly (a script held in memory).
    void OpenText(std::string_view text);

    // Preprocesses every source line into the translated lines and lets the source go. Always
    // true: the translation is kept in memory.
    bool Translate(CStringToStringDictionary* variables);
    // One source line (the current line) with its zero-based index.
    void PreprocessLine(int index, CStringToStringDictionary* variables);

    // The next translated line becomes the current line; false after the last.
    bool ReadLine();
    const std::string& GetLine() const { return m_line; }
    void SetLine(std::string line) { m_line = std::move(line); }
    // The current line as the script holds it (its blanks and case kept), for messages that
    // quote it; the translated line when it came from no source line.
    const std::string& SourceLine() const;
    const std::string& GetFilePath() const { return m_path; }
    // The current line has "=" after its first character and text after it.
    bool HasValue() const;

    // 1 the current line names a variable with a handler (`selection` filled), 0 it names none
    // (or one without a handler, or it is too long), -1 refused.
    int SelectLineVariable(CStringToStringDictionary* variables, LineSelection& selection);
    // The same, keeping what a 1 found as the reader's current selection (cleared otherwise),
    // which the player takes with `AddCurrentLine`.
    int SelectLineVariable(CStringToStringDictionary* variables);
    // The selection of the last `SelectLineVariable` that answered 1; no handler when none.
    const LineSelection& CurrentSelection() const { return m_selection; }

    // Zero-based source line of the current line (the front of the line numbers), 0 when none.
    int FrontLineNumber() const { return m_lineNumbers.empty() ? 0 : m_lineNumbers.front(); }
    void PopLineNumber();

    // The translation is kept in memory, so no temporary file is left to delete: true.
    bool DeleteTempFile() { return true; }

    bool DefineError() const { return m_defineError; }
    bool DelayAll() const { return m_delayAll; }
    const std::vector<std::string>& TranslatedLines() const { return m_translated; }
    const std::deque<int>& LineNumbers() const { return m_lineNumbers; }

    // --- Recording side
    // Starts the record file: the lines go to a temporary file beside it (owner-only for a new
    // file) and replace the old file only when the recording is closed; false when it cannot.
    bool OpenForRecording();
    // Puts the recorded lines in place; a failure leaves the old file and carries the reason.
    platform::FileWriteResult CloseRecording();
    bool IsRecordingOpen() const { return m_recordWriter != nullptr; }
    // Appends the current line (or `text`) and a line end; every line break inside it ends its
    // line the same way. False when nothing was written.
    bool WriteLine();
    bool WriteLine(const std::string& text);

    // Builds, corrects and hands on the line of one recorded control.
    bool RecordLine(IRecordPage* parent, const std::string& value, std::int32_t slot,
                    std::int32_t controlId, IScriptDataLayer* dataLayer);
    // The corrections of a recorded line; false drops it.
    bool FixRecordedLine(IRecordPage* parent, std::int32_t slot, std::int32_t controlId,
                         IScriptDataLayer* dataLayer);
    bool FixRecordedPathLine(IRecordPage* parent, std::int32_t slot, std::int32_t controlId,
                             IScriptDataLayer* dataLayer);
    // 1 or 2, the test whose test case holds the page; -1 when neither does.
    int FindTestOfPage(std::int32_t pageHelpId) const;
    bool GetFdlPrmControls(IRecordPage* parent);
    bool BuildFdlPrmFrameLine();
    // "=" and the binary digits of the value's low byte without leading zeros.
    static void FormatBitsValue(std::int32_t value, std::string& text);

    void SetPageHelpId(std::int32_t id) { m_pageHelpId = id; }
    std::int32_t PageHelpId() const { return m_pageHelpId; }
    int RecordedTest() const { return m_recordedTest; }
    const std::string& FdlPrmLine() const { return m_fdlPrmLine; }
    const CVariableDictionary& Dictionary() const { return m_dictionary; }
    IScriptDataLayer* RecordData() const { return m_recordData; }
    CMacroRecorder* Recorder() const { return m_recorder.get(); }
    // The test case the page lookup reads.
    void SetLookupTestCase(const RecordedTestCase& testCase) { m_lookup = testCase; }
    const RecordedTestCase& LookupTestCase() const { return m_lookup; }

private:
    void Append(std::string line, int index);
    // False, with the message, when a recording has no data layer.
    bool HasRecordData(const IScriptDataLayer* dataLayer) const;

    const CVariableDictionary& m_dictionary;
    IMessageSink* m_messages;
    bool m_delayAll = false;
    bool m_defineError = false;
    std::string m_path;
    std::string m_openFault;
    std::string m_line;
    std::string m_delayLine;
    std::vector<std::string> m_source;
    std::size_t m_nextSource = 0;
    std::vector<std::string> m_translated;
    std::size_t m_nextTranslated = 0;
    std::deque<int> m_lineNumbers;
    std::vector<std::string> m_originals; // the source text of each translated line
    LineSelection m_selection;

    IScriptDataLayer* m_recordData = nullptr;
    std::unique_ptr<CMacroRecorder> m_recorder;
    std::unique_ptr<platform::SafeFileWriter> m_recordWriter;
    std::int32_t m_pageHelpId = 0;
    int m_recordedTest = 0;
    std::string m_fdlPrmLine;
    std::array<std::optional<std::pair<bool, std::string>>, 14> m_prmButtons;
    RecordedTestCase m_lookup;
};

// The test case read through the data layer's record cache; zero types without one.
RecordedTestCase ReadRecordedTestCase(IScriptDataLayer* dataLayer);
// The test (0 or 1) the frequency offset measures, read anew from the target; -1 without one.
std::int32_t ReadFrequencyOffsetTest(IScriptDataLayer* dataLayer);

// A script is text: no NUL and no control character but tab, line feed, carriage return, form
// feed and the end-of-file mark some editors leave.
bool IsScriptText(std::string_view text);
// Reads a script file whole into `text`; false, with `fault` saying why (as a message shows it),
// when it is not a readable file or not a script's text.
bool ReadScriptText(const std::string& path, std::string& text, std::string& fault);

// The largest script read. A recorded or written script is a line per setting, some tens of
// bytes each: the longest met hold a few thousand lines, well under a megabyte. 32 MB is far
// above that and still leaves a file read in a blink, where a file of hundreds of megabytes held
// whole, a row per line, would take minutes and gigabytes of memory.
inline constexpr std::size_t kMaxScriptBytes = 32u * 1024u * 1024u;

// The renames of old names applied to a line before its variable is looked up.
void ApplyLegacyRenames(std::string& line);
// Replaces every occurrence of `what` in `text` by `with`; true when anything changed.
bool ReplaceAll(std::string& text, std::string_view what, std::string_view with);
