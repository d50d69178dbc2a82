#pragma once
// A member whose value is a list of T of any length. A list part travels whole: a 16-bit count
// and the elements; the receiver replaces its list by what arrived.

#include "src/core/objmodel/RkBaseData.h"

#include <vector>

template <typename T> class RkListData : public RkRangeData<T> {
    using Base = RkRangeData<T>;

public:
    using List = std::vector<T>;

    RkListData() = default;

    // Every setter refuses an empty list.
    bool SetList(List list) { return Store(kPartCurrent, std::move(list), kBitCurrent, 0); }
    // A writable member takes a requested list whose elements are all in range. The changed bit
    // is marked so that the object layer sends the new list.
    bool SetRequestedList(List list) {
        if (list.empty() || !this->IsWritable()) {
            return false;
        }
        for (const T& value : list) {
            if (!this->InRange(value)) {
                return false;
            }
        }
        return Store(kPartRequested, std::move(list), kBitRequested, 0);
    }
    bool SetUserDefaultList(List list) {
        return Store(kPartUserDefault, std::move(list), kBitUserDefault, 0);
    }
    bool SetDefaultList(List list) { return Store(kPartDefault, std::move(list), kBitDefault, 0); }
    bool SetStagedList(List list) { return Store(kPartStaged, std::move(list), 0, kBitStaged); }

    const List& GetList() const { return m_parts[kPartCurrent]; }
    const List& GetRequestedList() const { return m_parts[kPartRequested]; }
    const List& GetUserDefaultList() const { return m_parts[kPartUserDefault]; }
    const List& GetDefaultList() const { return m_parts[kPartDefault]; }
    const List& GetStagedList() const { return m_parts[kPartStaged]; }
    WORD GetListSize() const { return SizeOf(kPartCurrent); }

    void AddDefaultElement(T value) {
        m_parts[kPartDefault].push_back(value);
        this->MarkChanged(kBitDefault);
    }
    // The name the object classes' constructors use for the same.
    void AddDefault(T value) { AddDefaultElement(value); }
    // Empties the default list (the object layer refills the list indexes so).
    void ClearDefaultList() { m_parts[kPartDefault].clear(); }

    void ApplyDefault() override {}

    // A received list is checked against what remains before the part is touched.
    RkStream& ReadPart(RkStream& stream) override {
        const int selector = stream.GetSelector();
        if (!Base::IsValuePart(selector)) {
            this->ReadBound(stream, selector);
            return stream;
        }
        WORD count = 0;
        stream.Get(count);
        if (stream.IsBad() || stream.Remaining() < static_cast<std::size_t>(count) * sizeof(T)) {
            stream.MarkBad();
            return stream;
        }
        List list(count);
        for (T& value : list) {
            stream.Get(value);
        }
        m_parts[selector] = std::move(list);
        return stream;
    }
    RkStream& SkipPart(RkStream& stream) override {
        if (!Base::SkipBound(stream, stream.GetSelector())) {
            Base::SkipCounted(stream);
        }
        return stream;
    }
    RkStream& WritePart(RkStream& stream) override {
        const int selector = stream.GetSelector();
        if (!Base::IsValuePart(selector)) {
            this->WriteBound(stream, selector);
            return stream;
        }
        const List& list = m_parts[selector];
        stream.Put(static_cast<WORD>(list.size()));
        for (const T& value : list) {
            stream.Put(value);
        }
        return stream;
    }

    void CopyRequestedToCurrent() override { CopyPart(kPartRequested, kPartCurrent); }
    void CopyDefaultToCurrent() override { CopyPart(kPartDefault, kPartCurrent); }
    void CopyStagedToCurrent() override { CopyPart(kPartStaged, kPartCurrent); }
    void CopyDefaultToStaged() override {
        m_parts[kPartStaged] = m_parts[kPartDefault];
        this->MarkPending(kBitStaged);
    }

    // Replaces the element at `index`, or appends when there is no such element. No check and no
    // mark, for the requested list too.
    bool SetPart(T value, int selector, WORD index) override {
        if (Base::IsValuePart(selector)) {
            List& list = m_parts[selector];
            if (index < list.size()) {
                list[index] = value;
            } else {
                list.push_back(value);
            }
            return true;
        }
        if (selector == kPartMin) {
            this->SetMin(value);
            return true;
        }
        if (selector == kPartMax) {
            this->SetMax(value);
            return true;
        }
        return false;
    }
    T GetPart(int selector, WORD index) const override {
        if (Base::IsValuePart(selector)) {
            const List& list = m_parts[selector];
            return index < list.size() ? list[index] : T{};
        }
        if (selector == kPartMin) {
            return this->GetMin();
        }
        if (selector == kPartMax) {
            return this->GetMax();
        }
        return T{};
    }
    WORD GetElementCount(int selector) const override {
        if (Base::IsValuePart(selector)) {
            return SizeOf(selector);
        }
        return selector >= kPartMin && selector <= kPartAttribute ? 1 : 0;
    }
    std::string GetPartText(int selector, WORD index) const override {
        if (Base::IsValuePart(selector)) {
            return Base::ValueText(GetPart(selector, index));
        }
        return this->BoundText(selector);
    }

private:
    bool Store(int part, List list, BYTE changedBit, BYTE pendingBit) {
        if (list.empty()) {
            return false;
        }
        m_parts[part] = std::move(list);
        this->MarkChanged(changedBit);
        this->MarkPending(pendingBit);
        return true;
    }
    void CopyPart(int from, int to) {
        m_parts[to] = m_parts[from];
        this->MarkChanged(kBitCurrent);
    }
    WORD SizeOf(int part) const { return static_cast<WORD>(m_parts[part].size()); }

    // Indexed by part number.
    List m_parts[5];
};
