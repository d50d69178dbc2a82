#pragma once
// What the AU-3 and AU-4 multiplex steps share: the 167-byte multiplex record of staged block
// type 7, read from the target while the diagram's multiplex button is down and from the staged
// block otherwise, its changed-field code, the tandem connection monitoring button and the
// frame's targets.

#include "src/setup/SetupStepFrame.h"

#include <array>

class TextTable;

namespace uds {
enum class Accessor : WORD;
}

namespace setup {

class CzvtAuMuxStep : public CSetupStepFrame {
public:
    static constexpr int IDC_TCM = 4910;
    static constexpr int kRecordSize = 167;

    // The data layer's accessors of one rate's record.
    struct Accessors {
        uds::Accessor get, set, restore;
    };

    const std::array<BYTE, kRecordSize>& WorkingRecord() const { return m_record; }

protected:
    CzvtAuMuxStep(const ui::DialogTemplate& dialogTemplate, const StepArgs& args,
                  FrameButtonIds ids, int variant, const Accessors& access);

    bool IsLive() const;
    void Send();
    void SetCode(DWORD code);
    // A change the operator made: the frame's refresh stays quiet and a live record is sent.
    void SendChange(DWORD code);
    // Reads the working record; true when it came from the target.
    bool ReadLiveOrStaged();
    // STM-1 on the electrical STM-1e line has its own help.
    bool IsElectricalStm1Line() const;
    void UpdateTcmButton(bool stm1);
    // The TCM button's click: stand-alone the record is sent (STM-1 at once, whatever the diagram
    // shows); in the wizard an STM-1 step checks Finish against the page's choice rule.
    void ActivateTcm(bool stm1, int finishId, int choiceLevel);
    // Default and Finish from the step's own table; Close, Back, Next and Cancel the frame's.
    void ApplyOwnFrameCaptions(const TextTable& table, std::size_t defaultsAt, int defaultsId,
                               int finishId);

    void StoreStaged() override;
    bool OpenBackTarget() override;
    int FinishStepId() const override { return 4; }
    void RestoreDefault() override;
    bool FinishOnEveryShow() const override { return true; }
    bool FinishAfterRefresh() const override { return true; }

    static constexpr int kCode = 4; // 32-bit
    static constexpr int kAuMode = 8;
    static constexpr int kUnused = 12;
    static constexpr int kTcmCapable = 160;
    static constexpr int kTcmActive = 166;
    static constexpr int kTributarySlot = 9;

    std::array<BYTE, kRecordSize> m_record{};

private:
    int m_variant;
    Accessors m_access;
};

} // namespace setup
