/*
 * Turns script text into a list of cleaned lines and matches each line read from it to a variable
 * of the dictionary. `SetFileName` and `Open`, or `OpenText` alone, fill the source lines;
 * `Translate` uses them up; then `ReadLine` and `SelectLineVariable` work through the result.
 * `m_line` links the steps: it holds the source line during translation and the translated line
 * afterwards. Defines are stored in the variables while translating but replaced in the lines only
 * at selection, so both steps need the same variables.
 */
#include "src/macro/MacroFile.h"

#include "src/script_values/MessageSink.h"
#include "src/script_values/ScriptVocabulary.h"
#include "src/script_values/StringToStringDictionary.h"
#include "src/text/E13MuxTexts.h"
#include "src/text/M13MuxTexts.h"
#include "src/variables/core/ConnectionNames.h"

#include "platform/base/SafeFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace macro_file {

using namespace script_vocabulary;

const char* Word(const TextTable& table, std::size_t item) {
    return table.TextIn(item, 0);
}

bool Contains(std::string_view text, std::string_view what) {
    return text.find(what) != std::string_view::npos;
}

// Changes A to Z alone, whatever the locale, so bytes of non-ASCII text pass through.
std::string LowerAscii(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

// The word that starts at or after `from` (blanks skipped), up to the next blank; `from` moves
// past it.
std::string NextWord(const std::string& text, std::size_t& from) {
    while (from < text.size() && text[from] == ' ') {
        ++from;
    }
    // The minimum turns "no further blank" into the end of the text. With "ab  cd" and `from` 2
    // the word is "cd" and `from` becomes 6; the next call gives an empty word.
    const std::size_t end = std::min(text.find(' ', from), text.size());
    std::string word = text.substr(from, end - from);
    from = end;
    return word;
}

// Statements whose value keeps its blanks (as "^%^%", which their handlers turn back).
constexpr const char* kBlankKeepers[] = {"advancedfeature.function", "advancedfeature.procedure",
                                         "advancedfeature.fileoperation.appendstring",
                                         "advancedfeature.runtask.synch",
                                         "advancedfeature.runtask.asynch"};

// Holds no blank or tab itself, so it survives the blank removal in `PreprocessLine`.
constexpr const char* kBlankMark = "^%^%";

} // namespace macro_file

// The search resumes behind the inserted text, so a replacement that contains `what` is not
// replaced again: "a" by "aa" turns "aba" into "aabaa". An empty `what` would match everywhere and
// never end the loop. Neither view may point into `text`, which changes under them.
bool ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    if (what.empty()) {
        return false;
    }
    bool changed = false;
    for (std::size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
        changed = true;
    }
    return changed;
}

// Expects a lowered line, since names are matched by exact case. Each rename works on the result
// of those before it.
void ApplyLegacyRenames(std::string& line) {
    using namespace script_vocabulary;
    ReplaceAll(line, "e3.generator.errorgeneration.errortypegenerationvalue",
               "e3.generator.errorgeneration.errorrategenerationtype");
    ReplaceAll(line, macro_file::Word(g_strFramingRename, 0),
               macro_file::Word(g_strFramingRename, 1));
    // A line that already holds the first of the `g_strPrbsWords` is left alone, so running the
    // renames again does not insert it twice.
    if (macro_file::Contains(line, macro_file::Word(g_strTestPatternWord, 0)) &&
        macro_file::Contains(line, macro_file::Word(g_strPrbsWords, 1)) &&
        !macro_file::Contains(line, macro_file::Word(g_strPrbsWords, 0))) {
        ReplaceAll(line, macro_file::Word(g_strEqual, 0), macro_file::Word(g_strPrbsWords, 0));
    }
    RenameM13LegacyScriptNames(line);
    RenameE13LegacyScriptNames(line);
    ReplaceAll(line, macro_file::Word(g_strAlarmGenerationValue, 0),
               macro_file::Word(g_strAlarmGenerationType, 0));
    ReplaceAll(line, macro_file::Word(g_strTimingSlipsEnable, 0),
               macro_file::Word(g_strClockSlipsEnable, 0));
}

bool CMacroFile::SetFileName(std::string path) {
    if (path.empty()) {
        return false;
    }
    m_path = std::move(path);
    return true;
}

bool IsScriptText(std::string_view text) {
    return std::none_of(text.begin(), text.end(), [](char c) {
        // Unsigned, because where `char` is signed the bytes from 0x80 up would be negative and
        // count as control characters.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r' && byte != '\f' &&
               byte != 0x1A;
    });
}

bool ReadScriptText(const std::string& path, std::string& text, std::string& fault) {
    fault.clear();
    if (path.empty()) {
        fault = "no file is named";
        return false;
    }
    // A pipe or a device under the name is refused, never waited on.
    bool notRegular = false;
    const int fd = platform::OpenRegularFile(path, notRegular);
    if (fd < 0) {
        // `errno` must still be the one left by the open, so no other call may come before this
        // choice. The folder is tested first to get its own wording.
        fault = errno == EISDIR   ? "it is a folder"
                : notRegular      ? "it is not a file"
                : errno == ENOENT ? "it does not exist"
                                  : "it cannot be read";
        return false;
    }
    struct stat info {};
    const bool sized = ::fstat(fd, &info) == 0;
    std::string content;
    // Checked before reading, so a file already too large costs no memory. Exactly 33554432 bytes
    // still pass; one more is refused.
    bool tooLarge = sized && static_cast<unsigned long long>(info.st_size) > kMaxScriptBytes;
    bool failed = !sized;
    if (!tooLarge && !failed) {
        content.reserve(static_cast<std::size_t>(info.st_size));
        char chunk[65536];
        for (;;) {
            const ssize_t got = ::read(fd, chunk, sizeof chunk);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                failed = got < 0;
                break;
            }
            content.append(chunk, static_cast<std::size_t>(got));
            // A file that grows while it is read is held to the same bound.
            if (content.size() > kMaxScriptBytes) {
                tooLarge = true;
                break;
            }
        }
    }
    ::close(fd);
    if (tooLarge) {
        fault = "it is larger than " + std::to_string(kMaxScriptBytes / (1024 * 1024)) +
                " MB, far more than a script holds";
        return false;
    }
    if (failed) {
        fault = "it cannot be read";
        return false;
    }
    if (!IsScriptText(content)) {
        fault = "it is not a script (it holds binary data)";
        return false;
    }
    // Assigned only after the checks have passed, so a failure leaves the caller's text as it was.
    text = std::move(content);
    return true;
}

bool CMacroFile::Open() {
    std::string text;
    if (!ReadScriptText(m_path, text, m_openFault)) {
        return false;
    }
    OpenText(text);
    return true;
}

// Empty lines are kept, so an index into `m_source` is the zero-based line number in the script.
// "a\r\n\nb\n" gives "a", "" and "b": one carriage return is dropped at a line's end, and the
// final line feed starts no further line.
void CMacroFile::OpenText(std::string_view text) {
    m_source.clear();
    m_nextSource = 0;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t end = text.find('\n', from);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string line(text.substr(from, end - from));
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        m_source.push_back(std::move(line));
        from = end + 1;
    }
}

// Uses the source up: a second call without a new `Open` or `OpenText` leaves no translated lines.
// The swap at the end gives the memory back, which `clear` would not do.
bool CMacroFile::Translate(CStringToStringDictionary* variables) {
    m_translated.clear();
    m_lineNumbers.clear();
    m_originals.clear();
    m_nextTranslated = 0;
    for (m_nextSource = 0; m_nextSource < m_source.size(); ++m_nextSource) {
        m_line = m_source[m_nextSource];
        PreprocessLine(static_cast<int>(m_nextSource), variables);
    }
    // The source text is not read again: only the translation is played.
    std::vector<std::string>().swap(m_source);
    return true;
}

// The three containers grow together, so their entries match until `PopLineNumber` takes numbers
// off the front. `m_line` must still hold the untouched source line here, as it is stored as the
// original.
void CMacroFile::Append(std::string line, int index) {
    m_translated.push_back(std::move(line));
    m_lineNumbers.push_back(index);
    m_originals.push_back(m_line);
}

const std::string& CMacroFile::SourceLine() const {
    // `ReadLine` has already stepped on, so the original sits one behind the position. An empty
    // `m_line` is what the end of the lines leaves, and the last original must not be quoted then.
    if (m_nextTranslated == 0 || m_nextTranslated > m_originals.size() || m_line.empty()) {
        return m_line;
    }
    return m_originals[m_nextTranslated - 1];
}

void CMacroFile::PreprocessLine(int index, CStringToStringDictionary* variables) {
    using namespace script_vocabulary;
    std::string line = m_line;
    // Tested before blanks are removed, so only a ';' in the first column drops the line.
    if (line.empty() || line[0] == ';') {
        return;
    }
    // Comes before the word tests, which compare in lower case. Values are lowered along with
    // names.
    line = macro_file::LowerAscii(std::move(line));
    const char* laser = macro_file::Word(g_strLaserCheckWords, 0);
    if (macro_file::Contains(line, laser)) {
        const bool high = macro_file::Contains(line, macro_file::Word(g_strLaserCheckWords, 3)) ||
                          macro_file::Contains(line, macro_file::Word(g_strLaserCheckWords, 4));
        ReplaceAll(line, laser, macro_file::Word(g_strLaserCheckWords, high ? 2 : 1));
    }
    ReplaceAll(line, ".e123", ".e13");
    ReplaceAll(line, macro_file::Word(g_strAu4Rename, 0), macro_file::Word(g_strAu4Rename, 1));
    // The "=" is part of the searched text, so only the form directly followed by it becomes the
    // local one; a longer name is left for `SelectLineVariable` to tell apart.
    ReplaceAll(line, std::string(macro_file::Word(g_strVariableDefine, 0)) + "=",
               std::string(macro_file::Word(g_strVariableDefineLocal, 0)) + "=");

    const char* defineStart = macro_file::Word(g_strDefineWords, 5);
    // Must run before the blanks are removed, as blanks separate name and value. A define takes
    // effect here and not at play, so it also reaches lines above it, and the statement itself
    // never becomes a translated line.
    if (macro_file::Contains(line, defineStart)) {
        if (variables == nullptr) {
            return;
        }
        // With a count other than one nothing is stored; the error flag is set and translation
        // goes on with the next line.
        if (std::count(line.begin(), line.end(), '%') == 1) {
            std::size_t from = line.find(macro_file::Word(g_strDefineWords, 0)) +
                               std::string_view(macro_file::Word(g_strDefineWords, 0)).size();
            std::string name = macro_file::NextWord(line, from);
            if (name.empty()) {
                name = macro_file::Word(g_strDefineWords, 2);
            }
            std::string value = macro_file::NextWord(line, from);
            if (value.empty()) {
                value = macro_file::Word(g_strDefineWords, 3);
            }
            CMacroValue text;
            text.SetText(value);
            text.SetScope(0);
            // A name read as "%port" is stored as "[%port]", the form `SelectLineVariable` looks
            // up.
            variables->SetVariableInText("[" + name + "]", text);
        } else {
            m_defineError = true;
            if (m_messages != nullptr) {
                m_messages->Show("The Define Statement <<" + line + ">> On Line number" +
                                     std::to_string(index + 1) +
                                     ":Countain more then one define statement, playing of "
                                     "macro is abort",
                                 "");
            }
        }
        return;
    }

    for (const char* keeper : macro_file::kBlankKeepers) {
        if (macro_file::Contains(line, keeper)) {
            const std::size_t equal = line.find('=');
            if (equal != std::string::npos) {
                // Only the part from "=" on is marked: "advancedfeature.function=a b" becomes
                // "advancedfeature.function=a^%^%b". Tabs are not marked and are removed below.
                std::string tail = line.substr(equal);
                ReplaceAll(tail, " ", macro_file::kBlankMark);
                line = line.substr(0, equal) + tail;
            }
            break;
        }
    }
    line.erase(
        std::remove_if(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t'; }),
        line.end());

    bool delayOrLoop = false;
    for (std::size_t i = 0; i < g_strDelayLoopKeywords.ItemCount(); ++i) {
        if (macro_file::Contains(line, macro_file::Word(g_strDelayLoopKeywords, i))) {
            delayOrLoop = true;
            // Item 0 turns on the delay after lines. The line is kept with its scope word
            // exchanged, so that the copies repeated below differ from the statement itself; a
            // later such statement replaces it.
            if (i == 0) {
                m_delayAll = true;
                m_delayLine = line;
                ReplaceAll(m_delayLine, macro_file::Word(g_strDelayScopes, 0),
                           macro_file::Word(g_strDelayScopes, 1));
            }
            break;
        }
    }
    if (!line.empty()) {
        Append(line, index);
    }
    if (!delayOrLoop && m_delayAll) {
        Append(m_delayLine, index);
    }
}

bool CMacroFile::ReadLine() {
    // Cleared first, so after the last line the current line is empty and not the previous one.
    m_line.clear();
    if (m_nextTranslated >= m_translated.size()) {
        return false;
    }
    m_line = m_translated[m_nextTranslated++];
    return true;
}

bool CMacroFile::HasValue() const {
    const std::size_t equal = m_line.find('=');
    return equal != std::string::npos && equal > 0 && equal + 1 < m_line.size();
}

// Needed once for each line read, after the last use of `FrontLineNumber` for it, because
// `ReadLine` does not touch the numbers.
void CMacroFile::PopLineNumber() {
    if (!m_lineNumbers.empty()) {
        m_lineNumbers.pop_front();
    }
}

int CMacroFile::SelectLineVariable(CStringToStringDictionary* variables) {
    m_selection = {};
    const int selected = SelectLineVariable(variables, m_selection);
    // A selection must not outlive a line that names nothing, or the previous line's handler would
    // still be on offer.
    if (selected != 1) {
        m_selection = {};
    }
    return selected;
}

int CMacroFile::SelectLineVariable(CStringToStringDictionary* variables, LineSelection& selection) {
    std::string line = m_line;
    ApplyLegacyRenames(line);
    // Splits at the first "=", so "a=b=c" gives "a" and "b=c". Without a name before it both parts
    // are empty and no variable is looked up.
    const auto split = [&line] {
        const std::size_t equal = line.find('=');
        return equal != std::string::npos && equal > 0
                   ? std::pair(line.substr(0, equal), line.substr(equal + 1))
                   : std::pair(std::string(), std::string());
    };
    auto [name, value] = split();
    // The lookup name holds "[variable]" where the line names a macro variable; the line the
    // player takes keeps every name where it stood.
    std::string lookupName = name;
    bool refused = false;
    if (variables != nullptr) {
        // Counted before replacing, because a define's text may itself hold a '%': the fixed count
        // makes sure the loop ends.
        const auto percents = std::count(line.begin(), line.end(), '%');
        for (long i = 0; i < percents && line.find('%') != std::string::npos; ++i) {
            const std::size_t at = line.find('%');
            // The name runs to the next "." or "=" or the line's end: "x.%p.y=1" looks up "[%p]".
            // An unknown name stops the loop, since the search would only find the same '%' again.
            const std::size_t end = std::min(line.find_first_of(".=", at), line.size());
            std::string defined;
            if (!variables->FindNameInText("[" + line.substr(at, end - at) + "]", defined)) {
                break;
            }
            CMacroValue definedValue;
            variables->Get(defined, definedValue);
            const std::string text = macro_file::LowerAscii(definedValue.GetText());
            // The brackets come off, and name and text are lowered to fit the lowered line. `name`
            // is a copy of part of `line`, so both need the replacement.
            const std::string bare = macro_file::LowerAscii(defined.substr(1, defined.size() - 2));
            ReplaceAll(name, bare, text);
            ReplaceAll(line, bare, text);
        }
        // The declarations below take the value as the line held it before the defines were
        // replaced.
        lookupName = name;

        const std::string placeholder = script_vocabulary::g_strVariablePlaceholder.TextIn(0, 0);
        // Each search sees the line with the names found before already replaced, so a second
        // search finds the next name.
        std::string searched = line;
        // Only the lookup name and the search copy get the placeholder, so one dictionary entry
        // can serve whichever variable the script names.
        const auto replaceNamed = [&](char marker) {
            std::string referenced;
            if (variables->FindNameInText(searched, referenced)) {
                ReplaceAll(searched, referenced, placeholder);
                ReplaceAll(lookupName, referenced, placeholder);
            } else if (line.find(marker) != std::string::npos &&
                       macro_file::Contains(line, "advancedfeature.runtask.synch") &&
                       macro_file::Contains(line, "advancedfeature.runtask.asynch")) {
                refused = true;
            }
        };
        if (macro_file::Contains(name,
                                 script_vocabulary::g_strEnvironmentVariableDeclare.TextIn(0, 0))) {
            // The declaration happens when the line is selected, not during translation, and gives
            // the variable the text "Empty".
            CMacroValue empty;
            empty.SetText("Empty");
            variables->Insert("[" + value + "]", empty);
        } else {
            replaceNamed('@');
        }
        if (macro_file::Contains(name, script_vocabulary::g_strVariableDefine.TextIn(0, 0))) {
            if (!value.empty()) {
                CMacroValue declared;
                declared.SetInt64(0);
                const std::string key = "[" + value + "]";
                if (macro_file::Contains(
                        name, script_vocabulary::g_strVariableDefineGlobal.TextIn(0, 0))) {
                    declared.SetScope(1);
                } else if (macro_file::Contains(
                               name, script_vocabulary::g_strVariableDefineExtern.TextIn(0, 0))) {
                    CMacroValue existing;
                    // An extern declaration takes over a number that is already there: 7 stays 7,
                    // now with scope 2. A missing variable or one of another kind starts from 0.
                    if (variables->Get(key, existing) &&
                        (existing.GetKind() == MVK_INT64 || existing.GetKind() == MVK_INT32 ||
                         existing.GetKind() == MVK_LONG_DOUBLE)) {
                        declared = existing;
                    }
                    declared.SetScope(2);
                } else {
                    declared.SetScope(0);
                }
                variables->Insert(key, declared);
            }
        } else {
            replaceNamed('$');
        }
    }
    if (refused) {
        return -1;
    }
    // The length is taken after the replacements: 999 characters pass, 1000 do not. Declarations
    // made above stay in `variables` even when the answer is 0.
    if (lookupName.empty() || line.size() > kMaxLine) {
        return 0;
    }
    const int slot = m_dictionary.FindSlot(RegisteredVariableName(lookupName));
    if (slot < 0) {
        return 0;
    }
    selection.handler = m_dictionary.GetHandler(slot);
    if (selection.handler == nullptr) {
        return 0;
    }
    selection.line = line;
    selection.entry = m_dictionary.GetEntry(slot);
    return 1;
}
