#pragma once
// The text type of the system's libraries: one owned heap copy of a NUL-terminated byte string,
// or no text at all ("unset"; the default constructor never makes one). Texts are UTF-8 inside
// the program; positions and lengths count bytes. Wide texts are UTF-16. Conversion to the
// target's 8-bit code page happens where a record field is filled, not here.
//
// Unless stated otherwise an unset string behaves as the empty text.

#include "platform/base/Types.h"

#include <cstdarg>
#include <string>
#include <string_view>

class RkString {
public:
    // Text of a string resource by id, or null when there is none.
    using ResourceLoader = const char* (*)(UINT id);

    RkString();
    RkString(const RkString& other);       // an unset source gives an unset string
    RkString(const char* text);            // null gives an unset string
    RkString(const char16_t* wide);        // null gives an unset string
    RkString(const char* text, int count); // null or count <= 0 gives an unset string
    RkString(char ch, int count);          // count <= 0 gives an unset string
    RkString(const std::string& text);
    RkString(std::string_view text);
    ~RkString();

    // A null text or an unset source leaves the string unchanged.
    RkString& operator=(const RkString& other);
    RkString& operator=(const char* text);
    RkString& operator=(const char16_t* wide);
    RkString& operator=(const std::string& text);
    RkString& operator=(char ch);

    // A null text contributes nothing.
    RkString& operator+=(const RkString& other);
    RkString& operator+=(const char* text);
    RkString& operator+=(char ch);
    RkString& operator+=(const char16_t* wide);

    // -1, 0 or 1 by unsigned bytes; -1 when `text` is null or this string is unset.
    int Compare(const char* text) const;
    // Case-insensitive for ASCII letters: negative, 0 or positive; -1 for null or unset.
    int CompareNoCase(const char* text) const;

    const char* c_str() const { return m_text; } // null for an unset string
    int GetLength() const;
    bool IsEmpty() const;
    // The character at 0 <= position < length, else 0.
    char GetAt(int position) const;
    // The character at 0 < position < length, else 0 (position 0 answers 0; callers rely on it).
    char CharAt(int position) const;
    // Replaces the character at 0 < position < length; position 0 is left alone (callers write
    // digits 1..n behind a leading character with it).
    void SetAt(int position, char ch);

    // A writable block holding the text with room for `minimum` characters and the terminator.
    char* GetBuffer(int minimum);
    // Keeps the first `length` characters as they now stand (-1: up to the terminator).
    const char* ReleaseBuffer(int length = -1);
    // Frees the text; the string becomes unset.
    void Empty();

    RkString Mid(int start, int count) const;
    RkString MidFrom(int start) const;
    RkString Left(int count) const;
    RkString Right(int count) const;

    // Byte positions; -1 when not found, for an unset string and for the character 0.
    int Find(char ch) const;
    int Find(char ch, int start) const;
    int ReverseFind(char ch) const;
    int Find(const char* text) const { return Find(text, 0); }
    int Find(const char* text, int start) const;
    int FindOneOf(const char* set) const;

    void MakeUpper();
    void MakeLower();
    // Reverses the characters; a multi-byte UTF-8 character keeps its byte order.
    void MakeReverse();
    // Number of replacements; 0 when a text is null, `oldText` is empty or equals `newText`.
    int Replace(const char* oldText, const char* newText);
    int Replace(char oldChar, char newChar);
    int Remove(char ch);
    void TrimLeft();  // blanks
    void TrimRight(); // blanks
    void TrimLeft(char ch);
    void TrimRight(char ch);
    // Characters of `set`; a null or empty set removes nothing.
    void TrimLeft(const char* set);
    void TrimRight(const char* set);
    // Leading characters that occur in `set` (null or empty set: none).
    RkString SpanIncluding(const char* set) const;
    // Leading characters up to the first that occurs in `set` (null or empty set: all).
    RkString SpanExcluding(const char* set) const;

    // printf-style. A result of kFormatBufferSize characters or more is not stored: the string
    // keeps its value and "Overflow in FormatV from RkString" goes to the standard error stream.
    static constexpr int kFormatBufferSize = 50000;
    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void FormatV(const char* format, va_list args) __attribute__((format(printf, 2, 0)));

    // The text as UTF-16 (empty for an unset string).
    std::u16string AllocSysString() const;

    // Takes the text of string resource `id` (at most 4095 bytes); false, string unchanged, when
    // it is missing or empty.
    static constexpr int kResourceBufferSize = 4096;
    bool LoadString(UINT id);
    static void SetResourceLoader(ResourceLoader loader);

private:
    // Replaces the text by a new exact copy of `text` (n bytes); false, unchanged, when the
    // block cannot be had.
    bool Assign(const char* text, std::size_t n);
    bool Append(const char* text, std::size_t n);
    void TrimLeftWhere(const char* set, std::size_t setLength);
    void TrimRightWhere(const char* set, std::size_t setLength);

    char* m_text = nullptr;
};

// Ordering by unsigned bytes, a prefix first; an unset string is the empty text. A null C string
// equals nothing: == answers false, != true, the orderings false.
bool operator==(const RkString& a, const RkString& b);
bool operator!=(const RkString& a, const RkString& b);
bool operator<(const RkString& a, const RkString& b);
bool operator>(const RkString& a, const RkString& b);
bool operator<=(const RkString& a, const RkString& b);
bool operator>=(const RkString& a, const RkString& b);
bool operator==(const RkString& a, const char* b);
bool operator!=(const RkString& a, const char* b);
bool operator<(const RkString& a, const char* b);
bool operator>(const RkString& a, const char* b);
bool operator<=(const RkString& a, const char* b);
bool operator>=(const RkString& a, const char* b);
bool operator==(const char* a, const RkString& b);
bool operator!=(const char* a, const RkString& b);
bool operator<(const char* a, const RkString& b);
bool operator>(const char* a, const RkString& b);
bool operator<=(const char* a, const RkString& b);
bool operator>=(const char* a, const RkString& b);

RkString operator+(const RkString& a, const RkString& b);
RkString operator+(const RkString& a, const char* b);
RkString operator+(const char* a, const RkString& b);
RkString operator+(const RkString& a, char b);
RkString operator+(char a, const RkString& b);
RkString operator+(const RkString& a, const char16_t* b);
RkString operator+(const char16_t* a, const RkString& b);
