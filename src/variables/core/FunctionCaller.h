#pragma once
// The handler context: one per play. It holds the line being carried out and its split parts,
// the play's macro variables, the data layer, the player, and one working copy of each record a
// handler edits, so whatever one line leaves is what the next line finds.

#include <any>
#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

class CStringToStringDictionary;
class IMessageSink;
class IScriptDataLayer;
class IScriptPlayer;
class ISubScriptRunner;
struct ScriptEnvironment;

class CFunctionCaller {
public:
    // A play's context: messages shown, trace off, number base 16.
    CFunctionCaller(IScriptDataLayer* dataLayer, IScriptPlayer* player);
    // A bare context for a single status read.
    CFunctionCaller();

    CFunctionCaller(const CFunctionCaller&) = delete;
    CFunctionCaller& operator=(const CFunctionCaller&) = delete;

    // Splits the line at its first "=" into name and value (kept from the previous line when the
    // line has no "=" after its first character), then the name into its first, third and last
    // dotted parts. Always true.
    bool SplitLine();
    std::string GetValueText() const { return m_strValue; }

    // Sets (on 1) or clears (on 0) bit `bit` modulo 32 of the byte; any other `on` changes nothing.
    static void SetBit(std::uint8_t* byte, int bit, int on);
    // Turns the value's PRM bit names into the two octets; false, nothing changed, for an empty
    // value.
    bool ParsePrmBits(std::uint8_t* first, std::uint8_t* second) const;
    // Splits `text` at its last "$", "@" or blank, repeatedly, into the argument list (the last
    // argument first); "$w" and "@w" name macro variables. The value keeps what is left. False
    // when a named variable was missing.
    bool SplitArguments(std::string_view text);

    // Shows a message through the sink when there is one.
    void Show(std::string_view text) const;
    // Shows a failure message while the show-messages flag is set. In a play (a script line
    // number set) the sink's box names the line and offers to stop the play, as a syntax error's
    // does; the answer Stop sets the stop flag.
    void ShowFailure(std::string_view text) const;

    // The working copy of record type R, made (value-initialised) on first use.
    template <typename R> R& WorkingCopy() {
        auto& slot = m_workingCopies[std::type_index(typeid(R))];
        if (!slot.has_value()) {
            slot = R{};
        }
        return *std::any_cast<R>(&slot);
    }

    // The play's flags, as other threads see them (a failure box may set the stop flag).
    mutable std::atomic<bool> m_bStop{false};
    std::uint8_t m_bHandlerByte = 0;
    std::uint8_t m_bShowMessages = 1;
    std::uint8_t m_bEcho = 0;
    std::int32_t m_nHandlerWord = 0;
    std::int64_t m_nScriptReturnValue = 0;
    std::int32_t m_anStatusWords[10] = {};
    std::int32_t m_nNumberBase = 16;
    std::int32_t m_nSelectedChannel = 0;
    std::string m_strAppendFile;
    std::string m_strName;
    std::string m_strValue;
    std::string m_strFirstPart;
    std::string m_strLastPart;
    std::string m_strThirdPart;
    std::string m_strLine;
    CStringToStringDictionary* m_pStringToStringDictionary = nullptr;
    IScriptDataLayer* m_pUpdateStructData = nullptr;
    IScriptPlayer* m_pPlayer = nullptr;
    IMessageSink* m_pMessages = nullptr;
    ISubScriptRunner* m_pSubScripts = nullptr;
    const ScriptEnvironment* m_pEnvironment = nullptr;
    std::vector<std::int32_t> m_WhileStack;
    std::vector<std::string> m_EnvironmentVariables;
    std::vector<std::string> m_RunTaskArguments;
    std::uint8_t m_bWhileFlag = 1;

private:
    std::map<std::type_index, std::any> m_workingCopies;
};

// Up to three unsigned decimal numbers of a value: the number at its start, the one after its
// first "," (0 without one), the one after its first "-" (the first number without one). True.
bool ParseValueTriple(const std::string& value, std::uint32_t* first, std::uint32_t* second,
                      std::uint32_t* third);
// strtoul in base 10 or 16 as the C library reads it: leading blanks, a sign, digits; saturates.
std::uint32_t ParseUnsignedPrefix(std::string_view text, int base);

// The wrong-value texts of the handlers.
enum class WrongValueForm {
    A, // "Wrong value for <<" name "=" value ">>"
    B, // "MACRO Player: Wrong value for << " name "=" value ">>"
    C, // "MACRO Player: Wrong value for << " name value ">>"
    D, // "Wrong Value For <<" name "=" value ">>"
    E, // "wrong value for <<" name "=" value ">>"
};
std::string WrongValueText(WrongValueForm form, std::string_view name, std::string_view value);
