#pragma once
// "DS0 Generator" / "64K Generator" (panel 19): what each of the 24 DS0 channels of a fractional
// T1 carries (pattern, idle code, tone, loop, line in), the DS0 rate and the zero code
// suppression, and the pattern settings and error bursts shared with the DS1 generator.

#include "src/opcodes/records/Ds0E0Records.h"
#include "src/opcodes/records/Ds1Records.h"
#include "src/panels/common/ChannelGrid.h"
#include "src/panels/common/PanelBase.h"
#include "src/panels/common/UserPatternFields.h"

#include <cstdint>
#include <span>

class CCustomFlexgrid;

namespace ds0_generator {

inline constexpr int IDD = 289;
inline constexpr int IDC_TITLE = 2341;
inline constexpr int IDC_PAYLOAD_LABEL = 2351;
inline constexpr int IDC_GRID = 2350;
inline constexpr int IDC_GRID_PLACE = 4746;
inline constexpr int IDC_SET_ALL_LABEL = 1112;
inline constexpr int IDC_ALL_PATTERN = 2343;
inline constexpr int IDC_ALL_IDLE = 2344;
inline constexpr int IDC_ALL_TONE = 1335;
inline constexpr int IDC_ALL_LOOP = 1336;
inline constexpr int IDC_MODE_LABEL = 1530;
inline constexpr int IDC_MODE = 1121;
inline constexpr int IDC_SUPPRESSION_LABEL = 1539;
inline constexpr int IDC_CHANNEL_LABEL = 1538;
inline constexpr int IDC_CHANNEL = 1125;
inline constexpr int IDC_METHOD_LABEL = 2346;
inline constexpr int IDC_METHOD = 1126;
inline constexpr int IDC_IDLE_LABEL = 2352;
inline constexpr int IDC_IDLE = 1192;
inline constexpr int IDC_TONE_LABEL = 2353;
inline constexpr int IDC_TONE = 1147;
inline constexpr int IDC_AMOUNT_LABEL = 1537;
inline constexpr int IDC_AMOUNT = 1146;
inline constexpr int IDC_SEND_ERROR = 1152;
inline constexpr int IDC_PATTERN_LABEL = 2345;
inline constexpr int IDC_PATTERN = 1120;
inline constexpr int IDC_INVERT = 1181;
inline constexpr int IDC_NUMBER_LABEL = 1541;
inline constexpr int IDC_NUMBER = 1132;
inline constexpr int IDC_HEX_LABEL = 1536;
inline constexpr int IDC_HEX = 1191;
inline constexpr int IDC_BINARY_LABEL = 1535;
inline constexpr int IDC_BINARY = 1186;
inline constexpr int IDC_DEFAULT = 1060;
inline constexpr int IDC_PANEL_CONFIG = 2347;

inline constexpr int kChannels = 24;
inline constexpr int kAllChannels = 24; // the channel combo's "All"
inline constexpr int kUserPatternCode = 11;
inline constexpr int kJammedBit8 = 1;
inline constexpr int kMaxAmount = 5;
// Channel contents (grid states).
enum Content : int { kPattern, kIdle, kTone, kLoop, kLineIn, kContentCount };
std::span<const panels::GridState> ContentStates();

// DS0_GENERATOR_CONFIG changed-field bits.
inline constexpr std::uint32_t kContentBit = 0x1;
inline constexpr std::uint32_t kModeBit = 0x2;
inline constexpr std::uint32_t kMethodBit = 0x4;
inline constexpr std::uint32_t kIdleBit = 0x8;
inline constexpr std::uint32_t kToneBit = 0x10;
// DS1_GENERATOR_CONFIG changed-field bits.
inline constexpr std::uint32_t kPatternBit = 0x4;
inline constexpr std::uint32_t kWordBit = 0x8;
inline constexpr std::uint32_t kWordNumberBit = 0x10;
inline constexpr std::uint32_t kInvertBit = 0x20;
inline constexpr std::uint32_t kSendErrorBits = 0x180;

} // namespace ds0_generator

class CzvtDS0Generator : public panels::CzvtPanelBase {
public:
    static constexpr int kPanelId = 19;

    CzvtDS0Generator(CWnd* host, CUpdateDataStruct* data);
    ~CzvtDS0Generator() override;

    void OnTargetEvent(DWORD itemId, void* data) override;

    const DS0_GENERATOR_CONFIG& Channels() const { return m_ds0; }
    const DS1_GENERATOR_CONFIG& Pattern() const { return m_ds1; }
    bool ChannelRefreshAllowed() const { return m_ds0Refresh; }
    bool PatternRefreshAllowed() const { return m_ds1Refresh; }
    CCustomFlexgrid& Grid();

    void RefreshPatternSettings(const DS1_GENERATOR_CONFIG& record);
    void ApplyFractionalMode();
    void UpdatePatternControls();

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void OnDestroy() override;
    void ApplyCaptions() override;
    void RefreshFromRecord() override;
    void SetDataControlsEnabled(bool enable) override;
    void OnFocusChange(int controlId, bool gained, const ui::FocusPeer& other) override;

private:
    bool Fractional() const { return m_ds1.fractionalT1 != 0; }
    bool AnyPattern() const;
    void ApplyPatternRule(bool pattern);
    void FillMethods(int mode);
    bool ClearJammedBit8();
    void SelectMethod();
    void ShowGrid();
    void ShowIdle();
    void SendChannels(std::uint32_t bits, bool clearFlag = true);
    void SendPattern(std::uint32_t bits, bool clearFlag = true, bool sendError = false);

    void OnSetAll(int content);
    void OnGridClick();
    void OnMode();
    void OnChannel();
    void OnMethod();
    void OnTone();
    void OnIdleTyped();
    void OnPattern();
    void OnInvert();
    void OnAmount();
    void OnSendError();
    void OnNumber();
    void OnTyped(int id);
    void CommitIdle();
    void CommitUserPattern();
    void OnDefault();

    DS0_GENERATOR_CONFIG m_ds0{};
    DS1_GENERATOR_CONFIG m_ds1{};
    int m_channel = 0;
    int m_patternState = 0;
    bool m_ds0Refresh = true;
    bool m_ds1Refresh = true;
    bool m_writingIdle = false;
    panels::UserPatternFields m_pattern;
};
