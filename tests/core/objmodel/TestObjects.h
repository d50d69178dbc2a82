#pragma once
// Two small object classes built the way the real ones are: typed members with ranges and
// defaults, registered under their ids and names, a dimension table, then the defaults applied.

#include "src/core/objmodel/RkArrayData.h"
#include "src/core/objmodel/RkData.h"
#include "src/core/objmodel/RkListData.h"
#include "src/core/objmodel/RkObjectH.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace sui::test {

// The data part of a configuration class, with a member of every kind.
class RkTestConfigBase {
public:
    RkData<BYTE> M_un8Mode;
    RkData<short> M_n16Offset;
    RkData<unsigned> M_un32Rate;
    RkData<std::int64_t> M_n64Count;
    RkData<double> M_dRatio;
    RkListData<WORD> M_un16Framing;
    RkArrayData<BYTE, 6> M_un8MacAddress;
    RkArrayData<char, 16> M_szName;
};

// Two dimensions (2 ports, 3 streams): six instances.
class RkTestConfig : public RkObjectH, public RkTestConfigBase {
public:
    static constexpr WORD kObjectId = 7;
    enum : WORD {
        kMode = 1,
        kOffset = 2,
        kRate = 3,
        kCount = 4,
        kRatio = 5,
        kFraming = 6,
        kMac = 7,
        kName = 8,
        kHidden = 9,
    };

    RkTestConfig() {
        SetClassName("RkTestConfig");
        M_un8Mode.SetMin(0);
        M_un8Mode.SetMax(3);
        M_un8Mode.SetDefault(1);
        M_n16Offset.SetMin(-100);
        M_n16Offset.SetMax(100);
        M_un32Rate.SetDefault(1000);
        M_dRatio.SetDefault(0.5);
        M_un16Framing.AddDefaultElement(1);
        M_un16Framing.AddDefaultElement(2);
        const BYTE mac[6] = {0, 1, 2, 3, 4, 5};
        M_un8MacAddress.SetDefaultArray(mac);
        RegisterMember(&M_un8Mode, kMode, "M_un8Mode", true);
        RegisterMember(&M_n16Offset, kOffset, "M_n16Offset", true);
        RegisterMember(&M_un32Rate, kRate, "M_un32Rate", true);
        RegisterMember(&M_n64Count, kCount, "M_n64Count", true);
        RegisterMember(&M_dRatio, kRatio, "M_dRatio", true);
        RegisterMember(&M_un16Framing, kFraming, "M_un16Framing", true);
        RegisterMember(&M_un8MacAddress, kMac, "M_un8MacAddress", true);
        RegisterMember(&M_szName, kName, "M_szName", true);
        RegisterMember(&m_hidden, kHidden, "M_un32Hidden", false);
        SetDimensions({2, 3});
        ApplyDefaults();
    }

    void Start() override {}
    void ToText(std::string separator, std::string& text) override {
        text += JoinPaddedFields(separator, {{0, std::to_string(M_un8Mode.GetValue())},
                                             {6, std::to_string(M_un32Rate.GetValue())},
                                             {-1, {}}});
    }
    void OnEvent(BYTE eventType) override { events.push_back(eventType); }
    void OnOperation(BYTE operation) override { operations.push_back(operation); }

    RkData<unsigned> m_hidden;
    std::vector<BYTE> events;
    std::vector<BYTE> operations;

    using RkObjectC::SetDimensions;
};

// A statistics class of one dimension whose counters are polled.
class RkTestStatistic : public RkObjectH {
public:
    static constexpr WORD kObjectId = 9;
    enum : WORD { kFrames = 1, kErrors = 2, kCounters = 3 };

    RkTestStatistic() {
        RegisterMember(&M_un32Frames, kFrames, "M_un32Frames", true);
        RegisterMember(&M_un32Errors, kErrors, "M_un32Errors", true);
        RegisterMember(&M_un32Counters, kCounters, "M_un32Counters", true);
        SetPolledMembers({kFrames, kErrors}, 1);
        SetDimensions({2});
        ApplyDefaults();
    }
    void Start() override {}
    void ToText(std::string, std::string&) override {}
    void OnEvent(BYTE) override {}
    void OnOperation(BYTE) override {}

    RkData<unsigned> M_un32Frames;
    RkData<unsigned> M_un32Errors;
    RkArrayData<unsigned, 3> M_un32Counters;
};

inline std::unique_ptr<RkObjectH> CreateTestConfig() {
    return std::make_unique<RkTestConfig>();
}
inline std::unique_ptr<RkObjectH> CreateTestStatistic() {
    return std::make_unique<RkTestStatistic>();
}

// Builds the bytes of an object-model message.
class MessageBytes {
public:
    MessageBytes(WORD objectId, WORD instance, BYTE operation) {
        U16(objectId).U16(instance).U8(operation);
    }
    MessageBytes& U8(BYTE value) {
        m_bytes.push_back(value);
        return *this;
    }
    MessageBytes& U16(WORD value) { return U8(static_cast<BYTE>(value >> 8)).U8(value & 0xFF); }
    MessageBytes& U32(DWORD value) {
        return U16(static_cast<WORD>(value >> 16)).U16(value & 0xFFFF);
    }
    MessageBytes& U64(std::uint64_t value) {
        return U32(static_cast<DWORD>(value >> 32)).U32(static_cast<DWORD>(value));
    }
    MessageBytes& Descriptor(WORD memberId, int wirePart, int access = 0) {
        return U16(static_cast<WORD>((memberId & 0xFF) | (wirePart << 11) | (access << 14)));
    }
    const std::vector<BYTE>& Bytes() const { return m_bytes; }

private:
    std::vector<BYTE> m_bytes;
};

} // namespace sui::test
