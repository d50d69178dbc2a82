#pragma once
// A member whose value is a fixed array of N values of T (a MAC address, a fixed text, a set of
// counters). A part travels whole: the count N and the N elements.
//
// An element index at or beyond N addresses nothing: a setter refuses it and a getter answers 0.
// A received part whose count is above N is malformed and is refused whole.

#include "src/core/objmodel/RkBaseData.h"

#include <algorithm>

template <typename T, WORD N> class RkArrayData : public RkRangeData<T> {
    static_assert(N > 0);
    using Base = RkRangeData<T>;

public:
    RkArrayData() = default;

    bool SetElement(T value, WORD index) { return StoreElement(kPartCurrent, value, index); }
    bool SetRequestedElement(T value, WORD index) {
        if (!this->IsWritable() || !this->InRange(value)) {
            return false;
        }
        return StoreElement(kPartRequested, value, index);
    }
    bool SetUserDefaultElement(T value, WORD index) {
        return StoreElement(kPartUserDefault, value, index);
    }
    bool SetDefaultElement(T value, WORD index) { return StoreElement(kPartDefault, value, index); }
    bool SetStagedElement(T value, WORD index) { return StoreElement(kPartStaged, value, index); }

    T GetElement(WORD index) const { return ElementOf(kPartCurrent, index); }
    T GetRequestedElement(WORD index) const { return ElementOf(kPartRequested, index); }
    T GetUserDefaultElement(WORD index) const { return ElementOf(kPartUserDefault, index); }
    T GetDefaultElement(WORD index) const { return ElementOf(kPartDefault, index); }
    T GetStagedElement(WORD index) const { return ElementOf(kPartStaged, index); }

    // The array setters copy N values; a null source is refused.
    bool SetArray(const T* source) { return StoreArray(kPartCurrent, source); }
    bool SetRequestedArray(const T* source) {
        if (source == nullptr || !this->IsWritable() || !ArrayInRange(source)) {
            return false;
        }
        return StoreArray(kPartRequested, source);
    }
    bool SetUserDefaultArray(const T* source) { return StoreArray(kPartUserDefault, source); }
    bool SetDefaultArray(const T* source) { return StoreArray(kPartDefault, source); }
    bool SetStagedArray(const T* source) { return StoreArray(kPartStaged, source); }

    const T* GetArray() const { return m_parts[kPartCurrent]; }
    const T* GetRequestedArray() const { return m_parts[kPartRequested]; }
    const T* GetUserDefaultArray() const { return m_parts[kPartUserDefault]; }
    const T* GetDefaultArray() const { return m_parts[kPartDefault]; }
    const T* GetStagedArray() const { return m_parts[kPartStaged]; }

    void ApplyDefault() override {
        if (this->IsWritable() && ArrayInRange(m_parts[kPartDefault])) {
            std::copy_n(m_parts[kPartDefault], N, m_parts[kPartRequested]);
            this->MarkChanged(kBitRequested);
        }
        CopyDefaultToCurrent();
    }

    // Each received element goes through the part's element setter, so a requested element takes
    // the same checks as through the setters.
    RkStream& ReadPart(RkStream& stream) override {
        const int selector = stream.GetSelector();
        if (!Base::IsValuePart(selector)) {
            this->ReadBound(stream, selector);
            return stream;
        }
        WORD count = 0;
        stream.Get(count);
        if (stream.IsBad() || count > N ||
            stream.Remaining() < static_cast<std::size_t>(count) * sizeof(T)) {
            stream.MarkBad();
            return stream;
        }
        for (WORD i = 0; i < count; ++i) {
            T value{};
            stream.Get(value);
            SetPart(value, selector, i);
        }
        return stream;
    }
    RkStream& SkipPart(RkStream& stream) override {
        if (!Base::SkipBound(stream, stream.GetSelector())) {
            if (Base::SkipCounted(stream) > N) {
                stream.MarkBad();
            }
        }
        return stream;
    }
    RkStream& WritePart(RkStream& stream) override {
        const int selector = stream.GetSelector();
        if (!Base::IsValuePart(selector)) {
            this->WriteBound(stream, selector);
            return stream;
        }
        stream.Put(N);
        for (WORD i = 0; i < N; ++i) {
            stream.Put(m_parts[selector][i]);
        }
        return stream;
    }

    void CopyRequestedToCurrent() override { SetArray(m_parts[kPartRequested]); }
    void CopyDefaultToCurrent() override { SetArray(m_parts[kPartDefault]); }
    void CopyStagedToCurrent() override { SetArray(m_parts[kPartStaged]); }
    void CopyDefaultToStaged() override { SetStagedArray(m_parts[kPartDefault]); }

    bool SetPart(T value, int selector, WORD index) override {
        switch (selector) {
        case kPartCurrent:
            return SetElement(value, index);
        case kPartRequested:
            return SetRequestedElement(value, index);
        case kPartUserDefault:
            return SetUserDefaultElement(value, index);
        case kPartDefault:
            return SetDefaultElement(value, index);
        case kPartStaged:
            return SetStagedElement(value, index);
        case kPartMin:
            this->SetMin(value);
            return true;
        case kPartMax:
            this->SetMax(value);
            return true;
        default:
            return false;
        }
    }
    T GetPart(int selector, WORD index) const override {
        if (Base::IsValuePart(selector)) {
            return ElementOf(selector, index);
        }
        if (selector == kPartMin) {
            return this->GetMin();
        }
        if (selector == kPartMax) {
            return this->GetMax();
        }
        return T{};
    }
    WORD GetElementCount(int) const override { return N; }
    std::string GetPartText(int selector, WORD index) const override {
        if (Base::IsValuePart(selector)) {
            return Base::ValueText(ElementOf(selector, index));
        }
        return index == 0 ? this->BoundText(selector) : std::string();
    }

private:
    static constexpr BYTE kPartBit[5] = {kBitCurrent, kBitRequested, kBitUserDefault, kBitDefault,
                                         0};

    bool StoreElement(int part, T value, WORD index) {
        if (index >= N) {
            return false;
        }
        m_parts[part][index] = value;
        Mark(part);
        return true;
    }
    bool StoreArray(int part, const T* source) {
        if (source == nullptr) {
            return false;
        }
        std::copy_n(source, N, m_parts[part]);
        Mark(part);
        return true;
    }
    void Mark(int part) {
        if (part == kPartStaged) {
            this->MarkPending(kBitStaged);
        } else {
            this->MarkChanged(kPartBit[part]);
        }
    }
    T ElementOf(int part, WORD index) const { return index < N ? m_parts[part][index] : T{}; }
    bool ArrayInRange(const T* values) const {
        for (WORD i = 0; i < N; ++i) {
            if (!this->InRange(values[i])) {
                return false;
            }
        }
        return true;
    }

    // Indexed by part number.
    T m_parts[5][N]{};
};
