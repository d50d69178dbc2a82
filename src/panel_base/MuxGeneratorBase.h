#pragma once
// The generator half pages of a multiplexed PDH test (M13: DS1 in DS3; E13: E1 in E2 in E3):
// single error bursts, a continuous error rate and the alarms of the higher levels, all in one
// generator record. Each page is a profile (controls, lists, codes, limits) with named options for
// what its kinds do differently; the record type is the template argument (the two records name
// their fields alike).

#include "src/panel_base/PanelBase.h"
#include "src/panel_base/RateField.h"

#include <cstdint>
#include <span>

class TextTable;

namespace panels {

struct MuxGeneratorIds {
    int title = 0;
    int framing = 0; // 0: the page has no framing choice
    int errorType = 0;
    int amount = 0;
    int sendError = 0;
    int rateKindLabel = 0;
    int rateLabel = 0;
    int rateKind = 0;
    int rate = 0;
    int rateOn = 0;
    int alarm = 0;
    int alarmOn = 0;
    int defaults = 0;
    int panelConfig = 0;
    int rateRecord = 0; // the hidden edit the macro recorder reads
};

// Changed-field codes per action.
struct MuxGeneratorCodes {
    std::uint32_t framing = 0;
    std::uint32_t framingRepair = 0;
    std::uint32_t sendError = 0;
    std::uint32_t alarmType = 0;
    std::uint32_t alarmOn = 0;
    std::uint32_t rateKind = 0;
    std::uint32_t rateOn = 0;
    std::uint32_t rateValue = 0;
    std::uint32_t repair = 0;      // a refresh took a value its list lacks
    std::uint32_t rateKindBit = 0; // the rate error type's bit in a repair
};

// When the error lists are filled.
enum class MuxListFill : std::uint8_t {
    // At each framing the page has not shown yet (the lists depend on the framing); the rate
    // controls follow whether the rate list has items.
    ByFraming,
    // Once, at initialisation, from the line flag alone.
    AtInitialisation,
};

struct MuxGeneratorProfile {
    MuxGeneratorIds ids;
    MuxGeneratorCodes codes;
    // Rate error types below this have a rate slot in the record.
    int rateKinds = 0;
    // The test types whose multiplex runs on the higher level's own interface (the line flag).
    bool (*lineType)(std::uint32_t testType) = nullptr;
    // Item data of the lists (by framing, where the page has one, and the line flag).
    std::span<const int> (*errorTypes)(int framing, bool line) = nullptr;
    std::span<const int> (*rateTypes)(bool line) = nullptr;
    std::span<const int> (*alarms)(bool line) = nullptr;
    // The lists' texts by naming (SDH true).
    const TextTable& (*errorTexts)(bool sdh) = nullptr;
    const TextTable& (*rateTexts)(bool sdh) = nullptr;
    const TextTable& (*alarmTexts)(bool sdh) = nullptr;
    const TextTable* framingTexts = nullptr;
    std::span<const RateLimits> limits;
    std::span<const int> combos;        // every combo, the locked ones
    std::span<const int> lockedButtons; // buttons the round-trip delay locks
    MuxListFill lists = MuxListFill::ByFraming;
    // Every send clears the accept-refresh flag, so the refresh of its echo is skipped once.
    bool sendSkipsEcho = true;
    // "Send Error" takes the manual error type from its combo (else the one last selected).
    bool sendErrorReadsCombo = true;
};

template <class GeneratorRecord> class CzvtMuxGeneratorBase : public CzvtPanelBase {
public:
    struct Access {
        void (*read)(CUpdateDataStruct& data, GeneratorRecord& record) = nullptr;
        void (*send)(CUpdateDataStruct& data, const GeneratorRecord& record) = nullptr;
        void (*restoreDefault)(CUpdateDataStruct& data) = nullptr;
    };

    CzvtMuxGeneratorBase(const ui::DialogTemplate& dialogTemplate, CWnd* host,
                         CUpdateDataStruct* data, const PanelParams& params,
                         const MuxGeneratorProfile& profile, const Access& access);
    ~CzvtMuxGeneratorBase() override;

    void CloseChildDialog() override;

    const GeneratorRecord& Record() const { return m_record; }
    bool LineTest() const { return m_line; }
    bool AcceptsRefresh() const { return m_acceptRefresh; }

protected:
    BOOL OnInitDialog() override;
    void OnDestroy() override;
    void RefreshFromRecord() override;
    void SetDataControlsEnabled(bool enable) override;
    void OnLockReleased() override;

    const MuxGeneratorProfile& Profile() const { return m_profile; }

private:
    bool HasFraming() const { return m_profile.ids.framing != 0; }
    void FillErrorLists(int framing);
    void EnableRateControls();
    bool RateListFilled();
    bool SelectRateKind();
    void ShowKindRate(int kind);
    void TakeRateKind();
    void Send(std::uint32_t code, bool sendError = false);

    void OnFraming();
    void OnErrorType();
    void OnAmount();
    void OnSendError();
    void OnAlarm();
    void OnAlarmOn();
    void OnRateKind();
    void OnRateOn();
    void OnRateClick();
    void OnDefault();

    MuxGeneratorProfile m_profile;
    Access m_access;
    GeneratorRecord m_record{};
    bool m_line = false;
    bool m_acceptRefresh = true;
    // The framing the error lists were last filled for (255: none yet, the first refresh fills).
    int m_shownFraming = 255;
    RateField m_rate;
};

} // namespace panels
