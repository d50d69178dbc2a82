#pragma once
// The status lines of the main window: one per test, with the test's name, its elapsed time and
// the title of the signal path it measures (or the round-trip-delay notice). The titles are made
// from the target records of the data layer's cache; each record a title reads is kept, so the
// dispatcher can tell whether a fresh record changes a title.

#include "platform/base/Types.h"
#include "src/app/TestTypeCode.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace app {

// Struct ids of the records the titles read.
namespace title_record {
inline constexpr DWORD kDs1Generator = 1;
inline constexpr DWORD kDs3Generator = 3;
inline constexpr DWORD kSonetPatternGenerator = 11;
inline constexpr DWORD kOc3Mux = 32;
inline constexpr DWORD kOc12Mux = 33;
inline constexpr DWORD kOc48Mux = 34;
inline constexpr DWORD kOc192Mux = 35;
inline constexpr DWORD kM13Ds1Mux = 36;
inline constexpr DWORD kTestCase = 38;
inline constexpr DWORD kInterfaceSetup = 40;
inline constexpr DWORD kE3Generator = 68;
inline constexpr DWORD kE1Generator = 72;
inline constexpr DWORD kE13Mux = 78;
inline constexpr DWORD kVc12Mux = 92;
inline constexpr DWORD kVc11Mux = 93;
inline constexpr DWORD kStm1Au4Mux = 94;
inline constexpr DWORD kStm1Au3Mux = 95;
inline constexpr DWORD kStm4Au4Mux = 96;
inline constexpr DWORD kStm4Au3Mux = 97;
inline constexpr DWORD kStm16Au4Mux = 98;
inline constexpr DWORD kStm16Au3Mux = 99;
inline constexpr DWORD kStm64Au4Mux = 119;
inline constexpr DWORD kStm64Au3Mux = 120;
inline constexpr DWORD kGigaBertGenerator = 129; // port 0; port 1 is the next id
inline constexpr DWORD kVt2Mux = 183;
inline constexpr DWORD kE4Generator = 184;
inline constexpr DWORD kM13E1Mux = 189;
inline constexpr DWORD kE34Mux = 190;
inline constexpr DWORD kVt15Mux = 197;
} // namespace title_record

// Where the titles come from: the data layer's cache and settings.
class TitleSource {
public:
    virtual ~TitleSource() = default;
    // The cached record of a struct id, not forced (empty when there is none).
    virtual std::vector<BYTE> CachedRecord(DWORD structId) = 0;
    // ROUND_TRIP_DELAY_CONFIG of test 0 or 1 into `record`; the read's status (1 read).
    virtual BYTE RoundTripDelayConfig(int test, std::vector<BYTE>& record) = 0;
    // SDH wording (the naming mode is 1).
    virtual bool SdhNaming() = 0;
    // The channel-numbering setting: 1 structure style, else tributary style.
    virtual BYTE ChannelNumbering() = 0;
    // The test owning a resource slot (0 DS1 interface, 2 E1 interface, 8 SONET/SDH line): 0,
    // 1 or -1.
    virtual int ResourceOwner(int slot) = 0;
};

// True when a fresh INTERFACE_SETUP differs from the window's copy in a byte the Ethernet titles
// read: the topology, the role, and each port's medium and speed. A copy shorter than the record
// differs.
bool EthernetTitleFieldsDiffer(const std::vector<BYTE>& fresh, const std::vector<BYTE>& copy);

class TestStatusLines {
public:
    explicit TestStatusLines(TitleSource& source) : m_source(source) {}

    // Both lines (Test 1, Test 2). 0 makes both path titles again; any other value only a title
    // that is empty or whose test changed its type code since the last build.
    std::array<std::string, 2> BuildTestStatusText(int onlyWhenChanged);
    std::string BuildTestPathTitle(TestTypeCode type);
    std::string BuildRoundTripDelayText(int test);

    // Channel texts (each keeps a copy of the record it reads).
    std::string FormatOc3StsChannel();
    std::string FormatOc12StsChannel();
    std::string FormatOc48StsChannel();
    std::string FormatOc192StsChannel();
    std::string FormatVt15Channel();
    std::string FormatVt2Channel();
    std::string FormatVc12Channel();
    std::string FormatVc11Channel();
    std::string FormatM13Ds1Channel();
    std::string FormatM13E1Channel();
    std::string FormatE13Channel();
    // From an STM_MUX_CONFIG record; vc3 1: a TUG-3 channel ends in "VC-3".
    std::string FormatAu3Channel(const std::vector<BYTE>& stm);
    std::string FormatAu4Channel(const std::vector<BYTE>& stm, int vc3);

    // Title pieces.
    std::string BuildE1OverVt2Title(const std::string& prefix);
    std::string BuildE1OverM13Title(const std::string& prefix);
    std::string BuildE4Title();
    std::string BuildE34Title();
    std::string BuildE134Title();
    std::string BuildPacketAnalyzerTitle(int port);
    std::string BuildBertAnalyzerTitle(int port);
    int GetEthernetPortType(int port);

    const std::string& StoredTitle(int test) const { return m_storedTitles[test & 1]; }
    bool RoundTripShown(int test) const { return m_roundTrip[test & 1]; }
    const std::vector<BYTE>& TestCaseSnapshot() const { return m_testCaseSnapshot; }
    // The copy of a record that a title last read; null when no title read it.
    const std::vector<BYTE>* SnapshotRecord(DWORD structId) const;

private:
    std::vector<BYTE> Read(DWORD structId);
    std::string Payload(DWORD generator);
    std::string StsChannel(DWORD structId, int maxKind, bool wideNumber);
    std::string PdhChannel(DWORD structId, const char* group, const char* member);
    std::string SdhTitle(TestTypeCode type);
    std::string E4GroupTitle(TestTypeCode type);
    std::string OcTitle(TestTypeCode type);
    std::string Wording(const char* sonet, const char* sdh) const;

    TitleSource& m_source;
    std::array<std::string, 2> m_storedTitles;
    std::array<bool, 2> m_roundTrip{};
    std::vector<BYTE> m_testCaseSnapshot;
    std::map<DWORD, std::vector<BYTE>> m_snapshot;
    bool m_sdh = false;
};

} // namespace app
