#include "src/core/RkString.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace rk_string {

std::atomic<RkString::ResourceLoader> g_resourceLoader{nullptr};

const char* TextOf(const char* p) {
    return p != nullptr ? p : "";
}

int Order(const char* a, const char* b) {
    // strcmp compares as unsigned char, and a prefix sorts first.
    const int r = std::strcmp(TextOf(a), TextOf(b));
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

char AsciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool InSet(char c, const char* set, std::size_t setLength) {
    return std::memchr(set, c, setLength) != nullptr;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

constexpr char32_t kReplacement = 0xFFFD;

// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD.
std::string FromUtf16(const char16_t* wide) {
    std::string out;
    for (const char16_t* p = wide; *p != 0; ++p) {
        char32_t cp = *p;
        if (cp >= 0xD800 && cp <= 0xDBFF && p[1] >= 0xDC00 && p[1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (p[1] - 0xDC00);
            ++p;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = kReplacement;
        }
        AppendUtf8(out, cp);
    }
    return out;
}

// Length of the well-formed UTF-8 sequence at `p` (at most `left` bytes), 0 when there is none.
std::size_t Utf8SequenceLength(const unsigned char* p, std::size_t left, char32_t& cp) {
    const unsigned char lead = p[0];
    std::size_t n = 0;
    char32_t min = 0;
    if (lead < 0x80) {
        cp = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        n = 2, cp = lead & 0x1F, min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        n = 3, cp = lead & 0x0F, min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        n = 4, cp = lead & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (n > left) {
        return 0;
    }
    for (std::size_t i = 1; i < n; ++i) {
        if ((p[i] & 0xC0) != 0x80) {
            return 0;
        }
        cp = (cp << 6) | (p[i] & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return 0;
    }
    return n;
}

} // namespace rk_string

// Both copy from `text` before freeing the old block, so `text` may point into it.
bool RkString::Assign(const char* text, std::size_t n) {
    char* block = static_cast<char*>(std::malloc(n + 1));
    if (block == nullptr) {
        return false;
    }
    std::memcpy(block, text, n);
    block[n] = '\0';
    std::free(m_text);
    m_text = block;
    return true;
}

bool RkString::Append(const char* text, std::size_t n) {
    const std::size_t length = m_text != nullptr ? std::strlen(m_text) : 0;
    char* block = static_cast<char*>(std::malloc(length + n + 1));
    if (block == nullptr) {
        return false;
    }
    if (length > 0) {
        std::memcpy(block, m_text, length);
    }
    std::memcpy(block + length, text, n);
    block[length + n] = '\0';
    std::free(m_text);
    m_text = block;
    return true;
}

RkString::RkString() {
    Assign("", 0);
}

RkString::RkString(const RkString& other) {
    if (other.m_text != nullptr) {
        Assign(other.m_text, std::strlen(other.m_text));
    }
}

RkString::RkString(const char* text) {
    if (text != nullptr) {
        Assign(text, std::strlen(text));
    }
}

RkString::RkString(const char16_t* wide) {
    if (wide != nullptr) {
        const std::string text = rk_string::FromUtf16(wide);
        Assign(text.data(), text.size());
    }
}

RkString::RkString(const char* text, int count) {
    if (text != nullptr && count > 0) {
        Assign(text, strnlen(text, static_cast<std::size_t>(count)));
    }
}

RkString::RkString(char ch, int count) {
    if (count > 0) {
        const std::string text(static_cast<std::size_t>(count), ch);
        Assign(text.data(), ch == '\0' ? 0 : text.size());
    }
}

RkString::RkString(const std::string& text) {
    Assign(text.c_str(), std::strlen(text.c_str()));
}

RkString::RkString(std::string_view text) {
    const std::size_t nul = text.find('\0');
    Assign(text.data(), nul == std::string_view::npos ? text.size() : nul);
}

RkString::~RkString() {
    std::free(m_text);
}

RkString& RkString::operator=(const RkString& other) {
    if (this != &other && other.m_text != nullptr) {
        Assign(other.m_text, std::strlen(other.m_text));
    }
    return *this;
}

RkString& RkString::operator=(const char* text) {
    if (text != nullptr) {
        Assign(text, std::strlen(text));
    }
    return *this;
}

RkString& RkString::operator=(const char16_t* wide) {
    if (wide != nullptr) {
        const std::string text = rk_string::FromUtf16(wide);
        Assign(text.data(), text.size());
    }
    return *this;
}

RkString& RkString::operator=(const std::string& text) {
    Assign(text.c_str(), std::strlen(text.c_str()));
    return *this;
}

RkString& RkString::operator=(char ch) {
    Assign(&ch, ch == '\0' ? 0 : 1);
    return *this;
}

RkString& RkString::operator+=(const RkString& other) {
    if (other.m_text != nullptr) {
        Append(other.m_text, std::strlen(other.m_text));
    }
    return *this;
}

RkString& RkString::operator+=(const char* text) {
    if (text != nullptr) {
        Append(text, std::strlen(text));
    }
    return *this;
}

RkString& RkString::operator+=(char ch) {
    if (ch != '\0') {
        Append(&ch, 1);
    }
    return *this;
}

RkString& RkString::operator+=(const char16_t* wide) {
    if (wide != nullptr) {
        const std::string text = rk_string::FromUtf16(wide);
        Append(text.data(), text.size());
    }
    return *this;
}

int RkString::Compare(const char* text) const {
    if (text == nullptr || m_text == nullptr) {
        return -1;
    }
    return rk_string::Order(m_text, text);
}

int RkString::CompareNoCase(const char* text) const {
    if (text == nullptr || m_text == nullptr) {
        return -1;
    }
    return strcasecmp(m_text, text);
}

int RkString::GetLength() const {
    return m_text != nullptr ? static_cast<int>(std::strlen(m_text)) : 0;
}

bool RkString::IsEmpty() const {
    return m_text == nullptr || m_text[0] == '\0';
}

char RkString::GetAt(int position) const {
    return position >= 0 && position < GetLength() ? m_text[position] : '\0';
}

char RkString::CharAt(int position) const {
    return position > 0 && position < GetLength() ? m_text[position] : '\0';
}

void RkString::SetAt(int position, char ch) {
    if (position > 0 && position < GetLength()) {
        m_text[position] = ch;
    }
}

char* RkString::GetBuffer(int minimum) {
    const std::size_t wanted = minimum > 0 ? static_cast<std::size_t>(minimum) : 0;
    if (m_text != nullptr && std::strlen(m_text) >= wanted) {
        return m_text;
    }
    char* block = static_cast<char*>(std::malloc(wanted + 1));
    if (block == nullptr) {
        return nullptr;
    }
    const std::size_t length = m_text != nullptr ? std::strlen(m_text) : 0;
    std::memcpy(block, rk_string::TextOf(m_text), length + 1);
    // A caller may fill all `minimum` characters without a terminator of its own.
    block[wanted] = '\0';
    std::free(m_text);
    m_text = block;
    return m_text;
}

const char* RkString::ReleaseBuffer(int length) {
    if (m_text == nullptr) {
        return nullptr;
    }
    // With a length given, look no further than it: the characters behind it may be unwritten.
    const std::size_t n =
        length >= 0 ? strnlen(m_text, static_cast<std::size_t>(length)) : std::strlen(m_text);
    char* old = m_text;
    m_text = nullptr;
    if (!Assign(old, n)) {
        old[n] = '\0';
        m_text = old;
        return m_text;
    }
    std::free(old);
    return m_text;
}

void RkString::Empty() {
    std::free(m_text);
    m_text = nullptr;
}

RkString RkString::Mid(int start, int count) const {
    const long long length = GetLength();
    long long first = start > 0 ? start : 0;
    long long n = count > 0 ? count : 0;
    RkString result;
    if (first >= length) {
        return result;
    }
    n = std::min(n, length - first);
    result.Assign(m_text + first, static_cast<std::size_t>(n));
    return result;
}

RkString RkString::MidFrom(int start) const {
    return Mid(start, static_cast<int>(std::max<long long>(
                          0, std::min<long long>(0x7FFFFFFF,
                                                 static_cast<long long>(GetLength()) - start))));
}

RkString RkString::Left(int count) const {
    return Mid(0, count);
}

RkString RkString::Right(int count) const {
    const long long start = static_cast<long long>(GetLength()) - count;
    return Mid(static_cast<int>(std::clamp<long long>(start, -1, 0x7FFFFFFF)), count);
}

int RkString::Find(char ch) const {
    return Find(ch, 0);
}

int RkString::Find(char ch, int start) const {
    const int length = GetLength();
    if (m_text == nullptr || ch == '\0' || start >= length) {
        return -1;
    }
    const int first = start > 0 ? start : 0;
    const void* hit = std::memchr(m_text + first, ch, static_cast<std::size_t>(length - first));
    return hit != nullptr ? static_cast<int>(static_cast<const char*>(hit) - m_text) : -1;
}

int RkString::ReverseFind(char ch) const {
    if (m_text == nullptr || ch == '\0') {
        return -1;
    }
    const char* hit = std::strrchr(m_text, ch);
    return hit != nullptr ? static_cast<int>(hit - m_text) : -1;
}

int RkString::Find(const char* text, int start) const {
    if (text == nullptr || m_text == nullptr) {
        return -1;
    }
    const int first = start > 0 ? start : 0;
    if (first > GetLength()) {
        return -1;
    }
    const char* hit = std::strstr(m_text + first, text);
    return hit != nullptr ? static_cast<int>(hit - m_text) : -1;
}

int RkString::FindOneOf(const char* set) const {
    if (set == nullptr || m_text == nullptr || set[0] == '\0') {
        return -1;
    }
    const std::size_t at = std::strcspn(m_text, set);
    return m_text[at] != '\0' ? static_cast<int>(at) : -1;
}

void RkString::MakeUpper() {
    for (char* p = m_text; p != nullptr && *p != '\0'; ++p) {
        *p = rk_string::AsciiUpper(*p);
    }
}

void RkString::MakeLower() {
    for (char* p = m_text; p != nullptr && *p != '\0'; ++p) {
        *p = rk_string::AsciiLower(*p);
    }
}

void RkString::MakeReverse() {
    if (m_text == nullptr) {
        return;
    }
    const std::size_t length = std::strlen(m_text);
    auto* bytes = reinterpret_cast<unsigned char*>(m_text);
    // Turn each multi-byte character around first, so that reversing the whole text puts its
    // bytes back in order.
    for (std::size_t i = 0; i < length;) {
        char32_t cp = 0;
        const std::size_t n = rk_string::Utf8SequenceLength(bytes + i, length - i, cp);
        if (n > 1) {
            std::reverse(bytes + i, bytes + i + n);
            i += n;
        } else {
            ++i;
        }
    }
    std::reverse(bytes, bytes + length);
}

int RkString::Replace(const char* oldText, const char* newText) {
    if (m_text == nullptr || oldText == nullptr || newText == nullptr || oldText[0] == '\0' ||
        std::strcmp(oldText, newText) == 0) {
        return 0;
    }
    const std::size_t oldLength = std::strlen(oldText);
    std::string result;
    int count = 0;
    const char* p = m_text;
    while (const char* hit = std::strstr(p, oldText)) {
        result.append(p, static_cast<std::size_t>(hit - p));
        result += newText;
        p = hit + oldLength;
        ++count;
    }
    if (count > 0) {
        result += p;
        Assign(result.data(), result.size());
    }
    return count;
}

int RkString::Replace(char oldChar, char newChar) {
    const char oldText[2] = {oldChar, '\0'};
    const char newText[2] = {newChar, '\0'};
    return Replace(oldText, newText);
}

int RkString::Remove(char ch) {
    return ch == '\0' ? 0 : Replace(ch, '\0');
}

void RkString::TrimLeftWhere(const char* set, std::size_t setLength) {
    if (m_text == nullptr || setLength == 0) {
        return;
    }
    const char* p = m_text;
    while (*p != '\0' && rk_string::InSet(*p, set, setLength)) {
        ++p;
    }
    if (p != m_text) {
        const RkString rest(p);
        Assign(rest.m_text, std::strlen(rest.m_text));
    }
}

void RkString::TrimRightWhere(const char* set, std::size_t setLength) {
    if (m_text == nullptr || setLength == 0) {
        return;
    }
    std::size_t length = std::strlen(m_text);
    const std::size_t full = length;
    while (length > 0 && rk_string::InSet(m_text[length - 1], set, setLength)) {
        --length;
    }
    if (length != full) {
        Assign(m_text, length);
    }
}

void RkString::TrimLeft() {
    TrimLeftWhere(" ", 1);
}

void RkString::TrimRight() {
    TrimRightWhere(" ", 1);
}

void RkString::TrimLeft(char ch) {
    TrimLeftWhere(&ch, ch == '\0' ? 0 : 1);
}

void RkString::TrimRight(char ch) {
    TrimRightWhere(&ch, ch == '\0' ? 0 : 1);
}

void RkString::TrimLeft(const char* set) {
    TrimLeftWhere(set, set != nullptr ? std::strlen(set) : 0);
}

void RkString::TrimRight(const char* set) {
    TrimRightWhere(set, set != nullptr ? std::strlen(set) : 0);
}

RkString RkString::SpanIncluding(const char* set) const {
    if (m_text == nullptr) {
        return RkString(static_cast<const char*>(nullptr));
    }
    const std::size_t n = set != nullptr ? std::strspn(m_text, set) : 0;
    RkString result;
    result.Assign(m_text, n);
    return result;
}

RkString RkString::SpanExcluding(const char* set) const {
    if (m_text == nullptr) {
        return RkString(static_cast<const char*>(nullptr));
    }
    const std::size_t n = set != nullptr ? std::strcspn(m_text, set) : std::strlen(m_text);
    RkString result;
    result.Assign(m_text, n);
    return result;
}

void RkString::Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void RkString::FormatV(const char* format, va_list args) {
    if (format == nullptr) {
        return;
    }
    // Measure first, so that nothing is ever written beyond a buffer.
    va_list measure;
    va_copy(measure, args);
    const int needed = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (needed < 0) {
        return;
    }
    if (needed >= kFormatBufferSize) {
        std::fputs("Overflow in FormatV from RkString\n", stderr);
        return;
    }
    char* block = static_cast<char*>(std::malloc(static_cast<std::size_t>(needed) + 1));
    if (block == nullptr) {
        return;
    }
    std::vsnprintf(block, static_cast<std::size_t>(needed) + 1, format, args);
    std::free(m_text);
    m_text = block;
}

std::u16string RkString::AllocSysString() const {
    std::u16string out;
    if (m_text == nullptr) {
        return out;
    }
    const auto* p = reinterpret_cast<const unsigned char*>(m_text);
    std::size_t left = std::strlen(m_text);
    while (left > 0) {
        char32_t cp = 0;
        std::size_t n = rk_string::Utf8SequenceLength(p, left, cp);
        if (n == 0) {
            cp = rk_string::kReplacement;
            n = 1;
        }
        if (cp >= 0x10000) {
            out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
        p += n;
        left -= n;
    }
    return out;
}

bool RkString::LoadString(UINT id) {
    const ResourceLoader loader = rk_string::g_resourceLoader.load();
    const char* text = loader != nullptr ? loader(id) : nullptr;
    if (text == nullptr || text[0] == '\0') {
        return false;
    }
    return Assign(text, strnlen(text, kResourceBufferSize - 1));
}

void RkString::SetResourceLoader(ResourceLoader loader) {
    rk_string::g_resourceLoader.store(loader);
}

bool operator==(const RkString& a, const RkString& b) {
    return rk_string::Order(a.c_str(), b.c_str()) == 0;
}
bool operator!=(const RkString& a, const RkString& b) {
    return rk_string::Order(a.c_str(), b.c_str()) != 0;
}
bool operator<(const RkString& a, const RkString& b) {
    return rk_string::Order(a.c_str(), b.c_str()) < 0;
}
bool operator>(const RkString& a, const RkString& b) {
    return rk_string::Order(a.c_str(), b.c_str()) > 0;
}
bool operator<=(const RkString& a, const RkString& b) {
    return rk_string::Order(a.c_str(), b.c_str()) <= 0;
}
bool operator>=(const RkString& a, const RkString& b) {
    return rk_string::Order(a.c_str(), b.c_str()) >= 0;
}

bool operator==(const RkString& a, const char* b) {
    return b != nullptr && rk_string::Order(a.c_str(), b) == 0;
}
bool operator!=(const RkString& a, const char* b) {
    return b == nullptr || rk_string::Order(a.c_str(), b) != 0;
}
bool operator<(const RkString& a, const char* b) {
    return b != nullptr && rk_string::Order(a.c_str(), b) < 0;
}
bool operator>(const RkString& a, const char* b) {
    return b != nullptr && rk_string::Order(a.c_str(), b) > 0;
}
bool operator<=(const RkString& a, const char* b) {
    return b != nullptr && rk_string::Order(a.c_str(), b) <= 0;
}
bool operator>=(const RkString& a, const char* b) {
    return b != nullptr && rk_string::Order(a.c_str(), b) >= 0;
}

bool operator==(const char* a, const RkString& b) {
    return b == a;
}
bool operator!=(const char* a, const RkString& b) {
    return b != a;
}
bool operator<(const char* a, const RkString& b) {
    return b > a;
}
bool operator>(const char* a, const RkString& b) {
    return b < a;
}
bool operator<=(const char* a, const RkString& b) {
    return b >= a;
}
bool operator>=(const char* a, const RkString& b) {
    return b <= a;
}

RkString operator+(const RkString& a, const RkString& b) {
    RkString result(a.c_str() != nullptr ? a : RkString());
    result += b;
    return result;
}
RkString operator+(const RkString& a, const char* b) {
    RkString result(a.c_str() != nullptr ? a : RkString());
    result += b;
    return result;
}
RkString operator+(const char* a, const RkString& b) {
    RkString result(a != nullptr ? RkString(a) : RkString());
    result += b;
    return result;
}
RkString operator+(const RkString& a, char b) {
    RkString result(a.c_str() != nullptr ? a : RkString());
    result += b;
    return result;
}
RkString operator+(char a, const RkString& b) {
    RkString result;
    result += a;
    result += b;
    return result;
}
RkString operator+(const RkString& a, const char16_t* b) {
    RkString result(a.c_str() != nullptr ? a : RkString());
    result += b;
    return result;
}
RkString operator+(const char16_t* a, const RkString& b) {
    RkString result(a != nullptr ? RkString(a) : RkString());
    result += b;
    return result;
}
