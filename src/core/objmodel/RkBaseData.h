#pragma once
// The base of every typed member of an object-model object. A member holds five value parts
// (0 current, 1 requested, 2 user default, 3 default, 4 staged), a minimum, a maximum and a
// 32-bit attribute, plus the masks through which the object layer learns what to send, what to
// ask for and what arrived. The object layer reaches every member through this type-independent
// base; RkRangeData<T> adds the range and the typed part access.

#include "platform/base/Types.h"
#include "src/core/objmodel/RkStream.h"

#include <cstdio>
#include <string>
#include <type_traits>

// Part selectors.
inline constexpr int kPartCurrent = 0;
inline constexpr int kPartRequested = 1;
inline constexpr int kPartUserDefault = 2;
inline constexpr int kPartDefault = 3;
inline constexpr int kPartStaged = 4;
inline constexpr int kPartMin = 6;
inline constexpr int kPartMax = 7;
inline constexpr int kPartAttribute = 8;

// Mask bits of the changed, query and pending masks.
inline constexpr BYTE kBitCurrent = 1;
inline constexpr BYTE kBitRequested = 2;
inline constexpr BYTE kBitUserDefault = 4;
inline constexpr BYTE kBitDefault = 8;
inline constexpr BYTE kBitMin = 16;
inline constexpr BYTE kBitMax = 32;
inline constexpr BYTE kBitAttribute = 64;
inline constexpr BYTE kBitStaged = 128;
// The bits that travel (wire parts 0 to 6).
inline constexpr BYTE kWireBits = 0x7F;

// The flags-word bit of a member that takes part in messages.
inline constexpr WORD kFlagInMessages = 0x100;

// Wire part (0 to 6) to part selector and mask bit; wire part 7 is invalid.
inline constexpr int kWirePartCount = 7;
inline constexpr int kWireSelector[kWirePartCount] = {0, 1, 2, 3, 6, 7, 8};
inline constexpr BYTE kWireBit[kWirePartCount] = {1, 2, 4, 8, 16, 32, 64};

class RkBaseData {
public:
    RkBaseData() = default;
    virtual ~RkBaseData() = default;
    RkBaseData(const RkBaseData&) = delete;
    RkBaseData& operator=(const RkBaseData&) = delete;

    WORD GetMemberId() const { return m_memberId; }
    void SetMemberId(WORD id) { m_memberId = id; }
    BYTE GetChangedMask() const { return m_changed; }
    void MarkChanged(BYTE bits) { m_changed |= bits; }
    void ClearChanged(BYTE bits) { m_changed &= static_cast<BYTE>(~bits); }
    BYTE GetQueryMask() const { return m_query; }
    void MarkQuery(BYTE bits) { m_query |= bits; }
    void ClearQuery(BYTE bits) { m_query &= static_cast<BYTE>(~bits); }
    BYTE GetPendingMask() const { return m_pending; }
    bool IsPending(BYTE bits) const { return (m_pending & bits) != 0; }
    void MarkPending(BYTE bits) { m_pending |= bits; }
    void ClearPending(BYTE bits) { m_pending &= static_cast<BYTE>(~bits); }
    WORD GetFlags() const { return m_flags; }
    void SetFlags(WORD flags) { m_flags = flags; }
    bool TakesPartInMessages() const { return (m_flags & kFlagInMessages) != 0; }
    int GetAccess() const { return m_access; }
    void SetAccess(int kind) { m_access = kind; }
    bool IsWritable() const { return m_access == 2 || m_access == 3; }
    BYTE GetPolled() const { return m_polled; }
    void SetPolled(BYTE flag) { m_polled = flag; }
    DWORD GetAttribute() const { return m_attribute; }
    void SetAttribute(DWORD word) { m_attribute = word; }
    virtual WORD GetValueSize() const = 0;

    // Puts the default into the current value (and into the requested value when allowed).
    virtual void ApplyDefault() = 0;
    // Reads / writes the part named by the stream's selector.
    virtual RkStream& ReadPart(RkStream& stream) = 0;
    // Consumes the wire form of the part named by the stream's selector without storing it.
    // A value that this member could never take (an array count above its size) marks the
    // stream bad.
    virtual RkStream& SkipPart(RkStream& stream) = 0;
    virtual RkStream& WritePart(RkStream& stream) = 0;
    virtual void CopyRequestedToCurrent() = 0;
    virtual void CopyDefaultToCurrent() = 0;
    virtual void CopyStagedToCurrent() = 0;
    virtual void CopyDefaultToStaged() = 0;
    virtual WORD GetElementCount(int selector) const = 0;
    // One element of a part as text, for the class information dump.
    virtual std::string GetPartText(int selector, WORD index) const = 0;

private:
    WORD m_memberId = 0;
    BYTE m_changed = 0;
    BYTE m_query = 0;
    BYTE m_pending = 0;
    WORD m_flags = kFlagInMessages;
    int m_access = 2;
    BYTE m_polled = 0;
    DWORD m_attribute = 0;
};

template <typename T> class RkRangeData : public RkBaseData {
    static_assert(std::is_arithmetic_v<T> &&
                  (sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4 || sizeof(T) == 8));

public:
    T GetMin() const { return m_min; }
    T GetMax() const { return m_max; }
    void SetMin(T value) {
        m_min = value;
        MarkChanged(kBitMin);
    }
    void SetMax(T value) {
        m_max = value;
        MarkChanged(kBitMax);
    }
    WORD GetValueSize() const override { return static_cast<WORD>(sizeof(T)); }

    // No range (both bounds 0) lets every value pass, NaN included.
    bool InRange(T value) const {
        if (m_min == T{} && m_max == T{}) {
            return true;
        }
        return value >= m_min && value <= m_max;
    }

    // Stores a value into a value part, the minimum or the maximum.
    virtual bool SetPart(T value, int selector, WORD index) = 0;
    virtual T GetPart(int selector, WORD index) const = 0;

protected:
    // Reads the minimum, maximum or attribute; false for any other selector.
    bool ReadBound(RkStream& stream, int selector) {
        if (selector == kPartMin || selector == kPartMax) {
            T value{};
            stream.Get(value);
            if (!stream.IsBad()) {
                if (selector == kPartMin) {
                    SetMin(value);
                } else {
                    SetMax(value);
                }
            }
            return true;
        }
        if (selector == kPartAttribute) {
            DWORD word = 0;
            stream.Get(word);
            if (!stream.IsBad()) {
                SetAttribute(word);
            }
            return true;
        }
        return false;
    }
    bool WriteBound(RkStream& stream, int selector) const {
        if (selector == kPartMin || selector == kPartMax) {
            stream.Put(selector == kPartMin ? m_min : m_max);
            return true;
        }
        if (selector == kPartAttribute) {
            stream.Put(GetAttribute());
            return true;
        }
        return false;
    }
    // Skips the minimum, maximum or attribute; false for any other selector.
    static bool SkipBound(RkStream& stream, int selector) {
        if (selector == kPartMin || selector == kPartMax) {
            stream.Skip(sizeof(T));
            return true;
        }
        if (selector == kPartAttribute) {
            stream.Skip(4);
            return true;
        }
        return false;
    }
    // Skips a 16-bit count and that many values, checked against what remains.
    static WORD SkipCounted(RkStream& stream) {
        WORD count = 0;
        stream.Get(count);
        if (!stream.IsBad()) {
            stream.Skip(static_cast<std::size_t>(count) * sizeof(T));
        }
        return count;
    }
    std::string BoundText(int selector) const {
        if (selector == kPartMin || selector == kPartMax) {
            return ValueText(selector == kPartMin ? m_min : m_max);
        }
        if (selector == kPartAttribute) {
            return std::to_string(GetAttribute());
        }
        return {};
    }
    static std::string ValueText(T value) {
        if constexpr (std::is_floating_point_v<T>) {
            char text[64];
            std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
            return text;
        } else if constexpr (sizeof(T) == 1) {
            return std::to_string(static_cast<int>(value));
        } else {
            return std::to_string(value);
        }
    }
    static bool IsValuePart(int selector) { return selector >= 0 && selector <= 4; }

private:
    T m_min{};
    T m_max{};
};
