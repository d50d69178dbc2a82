#pragma once
// The 32-bit user pattern shown twice, in hexadecimal ("&&&&&&&&") and in binary (four groups of
// eight digits): typing in one field shows the value in the other, each field opens its keypad
// at its place, and the value is committed when the focus leaves the pair.

#include "platform/base/Types.h"

#include <cstdint>
#include <optional>
#include <string>

class CDialog;
class CWnd;
namespace ui {
struct FocusPeer;
}

namespace panels {

// Thirty-two binary digits in four groups of eight.
std::string BinaryPatternText(std::uint32_t value);

class UserPatternFields {
public:
    UserPatternFields(CDialog& page, int hexId, int binaryId);

    // The fields' font ("Ms Sans Serif", 11 pixels) and masks.
    void Setup();
    // A further hexadecimal edit of `digits` digits beside the pair (an idle code): same font, its
    // own mask, the hexadecimal keypad at the pair's place; it commits on its own.
    void AddHexField(int controlId, int digits);
    bool IsField(int controlId) const { return controlId == m_hexId || controlId == m_binaryId; }
    std::uint32_t Value() const { return m_value; }
    // Writes the value into both fields; the page's own writing is not taken for typing.
    void Show(std::uint32_t value);
    // EN_CHANGE of a field: the typed value, also shown in the other field; none while the page
    // itself writes the fields or for another control.
    std::optional<std::uint32_t> OnTyped(int controlId);
    // The keypad follows the focus: binary 1, hexadecimal 2, placed from the main window by the
    // page's half. Answers true when the focus left the pair for a window of the program and the
    // keypad went (or the focus is not on the keypad): the typed value is to be committed. The same
    // for the further hexadecimal edit, which commits also when the focus goes to the pair.
    bool OnFocusChange(int controlId, bool gained, const ui::FocusPeer& other, BYTE half) const;

    // A displayed keypad goes; the focus first moves to `focusTarget` when one is given.
    static void CloseKeyboard(CWnd* focusTarget);

private:
    void Write(bool hex, bool binary);

    CDialog& m_page;
    int m_hexId;
    int m_binaryId;
    int m_extraHexId = -1;
    std::uint32_t m_value = 0;
    bool m_bWriting = false;
};

// What leaving the pair does with the working copy's words, against the cached record: a word
// number beyond the ten words has the page shown again from the cache; the working copy goes out
// only when its selected word differs from the cached record's selected word.
enum class PatternCommit : std::uint8_t { Nothing, Send, Refresh };
template <class Record> PatternCommit PatternCommitOf(const Record& cached, const Record& working) {
    const auto cachedIndex = cached.userPatternInUse;
    const auto index = working.userPatternInUse;
    if (cachedIndex >= 10 || index >= 10) {
        return PatternCommit::Refresh;
    }
    return cached.userPatterns[cachedIndex] != working.userPatterns[index] ? PatternCommit::Send
                                                                           : PatternCommit::Nothing;
}

} // namespace panels
