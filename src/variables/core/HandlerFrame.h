#pragma once
// What every variable handler shares: the data-layer check, the test a line is for, the value
// decodings, the error-rate word, the failure messages and the echo of an applied line. The
// family handlers compose their steps from these.

#include <cstdint>
#include <string>
#include <string_view>

class CFunctionCaller;
class CVariableEntry;

namespace handler_frame {

inline constexpr const char* kInvalidDataLayer = "Pointer to UpdateStructData is NULL or Invalid";

// The failure prefixes of the families.
inline constexpr const char* kPrefixDefault = "Wrong Value For <<";
inline constexpr const char* kPrefixStatus = "Wrong value for <<";
inline constexpr const char* kPrefixCase = "wrong value for <<";
inline constexpr const char* kPrefixCaseWide = "wrong value for  <<";
inline constexpr const char* kPrefixLoopThrough = "wrong value for ";
inline constexpr const char* kPrefixUnserved = "wrong value for:";
inline constexpr const char* kPrefixDs1Power = "wrong value for Ds1 Power <";

enum class DataLayerMessage {
    WhileShowing, // shown only while the show-messages flag is set
    Always,
};

// False, after the message, when the context has no live data layer.
bool CheckDataLayer(CFunctionCaller& context, DataLayerMessage form);

// 1 (Test 2) when the name holds "connection2", else 0.
int TestIndex(const std::string& name);

// The value's code in the entry's allowed values, -1 when it is not allowed.
std::int32_t ValueCode(const CVariableEntry& entry, const std::string& value);
// atoi of the value.
std::int32_t DecimalValue(const std::string& value);
// The error-rate word: digit in bits 24-31, tenth in 16-23, exponent in 0-15.
std::uint32_t ErrorRateWord(std::uint32_t digit, std::uint32_t tenth, std::uint32_t exponent);
std::uint32_t ErrorRateWord(const std::string& value);
// The 64-bit integer of the first macro variable named in `text`; false when none is.
bool MacroVariableInteger(const CFunctionCaller& context, std::string_view text,
                          std::int64_t& value);

// Writes a changed-field code of `width` bytes (1, 2 or 4) at `offset` of a record, as the
// record's own fields are held (host order).
void WriteChangedField(void* record, std::size_t offset, std::size_t width, std::uint32_t code);

// A failure message composed in one of the two ways of the families.
class FailureMessage {
public:
    explicit FailureMessage(const char* defaultPrefix) : m_defaultPrefix(defaultPrefix) {}
    // Two-stage: a case that rejects its value composes the message with its own prefix.
    void Compose(const CFunctionCaller& context, const char* prefix);
    // The failure exit: shows the message (composed with the default prefix when still empty)
    // while the show-messages flag is set; answers 0.
    std::uint8_t Fail(const CFunctionCaller& context);
    const std::string& Text() const { return m_text; }

private:
    const char* m_defaultPrefix;
    std::string m_text;
};

enum class EchoForm {
    NameEqualValue,      // name "=" value
    NameEqualBlankValue, // name "= " value
    NameValue,           // name value
    FixedText,           // a fixed text, then the value
    None,
};

// Waits `ms` on the play thread in steps of 1 ms of the platform clock; a stop of the play ends
// the wait at the next step.
void WaitOnPlayThread(const CFunctionCaller& context, std::uint64_t ms);
// Sleeps `ms` on the play thread in steps of 1 ms of the platform clock. A stop does not end it:
// a handler that is running is not interrupted, the play stops after it.
void SleepOnPlayThread(std::uint64_t ms);

// Shows the echo of an applied line while the echo flag is set; answers 1.
std::uint8_t Echo(const CFunctionCaller& context, EchoForm form, const char* fixedText = nullptr);

} // namespace handler_frame
