#pragma once
// The electrical interface steps: CzvtEC1Config for STS-1 (EC-1) and STM-0e and, stand-alone, the
// DS3 and E3 reference inputs; CzvtSTM1eConfig for STM-1e. Both edit the 36-byte electrical
// connector record: line build-out, loopback, receive termination and transmit clock mode.

#include "src/setup/SetupStepFrame.h"

#include <array>
#include <memory>
#include <vector>

namespace setup {

inline constexpr int kElectricalRecordSize = 36;
using ElectricalRecord = std::array<BYTE, kElectricalRecordSize>;

class CzvtEC1Config : public CSetupStepFrame {
public:
    static constexpr int IDD = 110;
    static constexpr int IDC_TITLE = 1597;
    static constexpr int IDC_TERM_LABEL = 2141;
    static constexpr int IDC_TERM = 2142;
    static constexpr int IDC_LBO_LABEL = 1599;
    static constexpr int IDC_LBO = 1051;
    static constexpr int IDC_LOOP_LABEL = 1601;
    static constexpr int IDC_LOOP = 1054;
    static constexpr int IDC_CLOCK_LABEL = 2147;
    static constexpr int IDC_CLOCK = 2148;
    static constexpr int IDC_SEPARATOR = 4596;

    // Arguments: (interface: 0 DS3, 1 E3, 2 STS-1, 3 STM-0e); the mode in the step arguments.
    explicit CzvtEC1Config(const StepArgs& args);

    int Interface() const { return m_interface; }
    bool IsReference() const { return m_reference; }
    const ElectricalRecord& WorkingRecord() const { return m_record; }

    void OnSelected(int control);

protected:
    void InitStep() override;
    void ReadRecord() override;
    void ShowRecord() override;
    void ApplyStepCaptions() override;
    void StoreStaged() override;
    bool OpenBackTarget() override;
    bool OpenNextTarget() override;
    int FinishStepId() const override { return 10; }
    void RestoreDefault() override;
    void UpdateFinishEnable() override;
    bool FinishOnEveryShow() const override { return true; }

private:
    bool ButtonDown() const;
    void Send();
    void ApplyReferenceLayout();

    int m_interface;
    bool m_reference;
    bool m_sdhNaming = false;
    std::vector<ui::HelpRow> m_help;
    ElectricalRecord m_record{};
};

class CzvtSTM1eConfig : public CSetupStepFrame {
public:
    static constexpr int IDD = 409;
    static constexpr int IDC_TITLE = 4718;
    // Rows in the order of the record's row-mask bits: LBO, loopback, termination, clock mode.
    static constexpr int kRowCombo[4] = {4725, 4724, 4723, 4726};
    static constexpr int kRowLabel[4] = {4721, 4720, 4719, 4722};

    explicit CzvtSTM1eConfig(const StepArgs& args);
    ~CzvtSTM1eConfig() override;

    const ElectricalRecord& WorkingRecord() const { return *m_record; }

    void OnSelected(int row);

protected:
    void InitStep() override;
    void ReadRecord() override;
    void ShowRecord() override;
    void ApplyStepCaptions() override;
    void StoreStaged() override;
    bool OpenBackTarget() override;
    bool OpenNextTarget() override;
    int FinishStepId() const override { return 10; }
    void RestoreDefault() override;
    void UpdateFinishEnable() override;
    bool FinishOnEveryShow() const override { return true; }
    bool CaptionsOnEveryShow() const override { return true; }
    bool HandlesClose() const override { return false; }
    // The record goes out once more as the step leaves: staged in mode 1, sent in mode 0.
    void StoreOnFinish() override { Apply(); }
    bool EnablesPageBeforeFinish() const override { return true; }

private:
    void Apply();

    std::unique_ptr<ElectricalRecord> m_record;
};

} // namespace setup
