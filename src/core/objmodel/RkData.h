#pragma once
// A member that holds one value of type T.

#include "src/core/objmodel/RkBaseData.h"

template <typename T> class RkData : public RkRangeData<T> {
    using Base = RkRangeData<T>;

public:
    RkData() = default;

    bool SetValue(T value) {
        m_parts[kPartCurrent] = value;
        this->MarkChanged(kBitCurrent);
        return true;
    }
    // Only a writable member takes a requested value, and only one in range.
    bool SetRequested(T value) {
        if (!this->IsWritable() || !this->InRange(value)) {
            return false;
        }
        m_parts[kPartRequested] = value;
        this->MarkChanged(kBitRequested);
        return true;
    }
    bool SetUserDefault(T value) {
        m_parts[kPartUserDefault] = value;
        this->MarkChanged(kBitUserDefault);
        return true;
    }
    bool SetDefault(T value) {
        m_parts[kPartDefault] = value;
        this->MarkChanged(kBitDefault);
        return true;
    }
    bool SetStaged(T value) {
        m_parts[kPartStaged] = value;
        this->MarkPending(kBitStaged);
        return true;
    }
    T GetValue() const { return m_parts[kPartCurrent]; }
    T GetRequested() const { return m_parts[kPartRequested]; }
    T GetUserDefault() const { return m_parts[kPartUserDefault]; }
    T GetDefault() const { return m_parts[kPartDefault]; }
    T GetStaged() const { return m_parts[kPartStaged]; }

    void ApplyDefault() override {
        if (this->IsWritable() && this->InRange(GetDefault())) {
            m_parts[kPartRequested] = GetDefault();
            this->MarkChanged(kBitRequested);
        }
        m_parts[kPartCurrent] = GetDefault();
        this->MarkChanged(kBitCurrent);
    }

    RkStream& ReadPart(RkStream& stream) override {
        const int selector = stream.GetSelector();
        if (Base::IsValuePart(selector)) {
            T value{};
            stream.Get(value);
            if (!stream.IsBad()) {
                SetPart(value, selector, 0);
            }
            return stream;
        }
        this->ReadBound(stream, selector);
        return stream;
    }
    RkStream& SkipPart(RkStream& stream) override {
        if (!Base::SkipBound(stream, stream.GetSelector())) {
            stream.Skip(sizeof(T));
        }
        return stream;
    }
    RkStream& WritePart(RkStream& stream) override {
        const int selector = stream.GetSelector();
        if (Base::IsValuePart(selector)) {
            stream.Put(m_parts[selector]);
            return stream;
        }
        this->WriteBound(stream, selector);
        return stream;
    }

    void CopyRequestedToCurrent() override { SetValue(GetRequested()); }
    void CopyDefaultToCurrent() override { SetValue(GetDefault()); }
    void CopyStagedToCurrent() override { SetValue(GetStaged()); }
    void CopyDefaultToStaged() override { SetStaged(GetDefault()); }

    // The attribute is not a part that SetPart reaches.
    bool SetPart(T value, int selector, WORD = 0) override {
        switch (selector) {
        case kPartCurrent:
            return SetValue(value);
        case kPartRequested:
            return SetRequested(value);
        case kPartUserDefault:
            return SetUserDefault(value);
        case kPartDefault:
            return SetDefault(value);
        case kPartStaged:
            return SetStaged(value);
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
    T GetPart(int selector, WORD = 0) const override {
        if (Base::IsValuePart(selector)) {
            return m_parts[selector];
        }
        if (selector == kPartMin) {
            return this->GetMin();
        }
        if (selector == kPartMax) {
            return this->GetMax();
        }
        return T{};
    }
    WORD GetElementCount(int) const override { return 1; }
    std::string GetPartText(int selector, WORD) const override {
        if (Base::IsValuePart(selector)) {
            return Base::ValueText(m_parts[selector]);
        }
        return this->BoundText(selector);
    }

private:
    // Indexed by part number.
    T m_parts[5]{};
};
