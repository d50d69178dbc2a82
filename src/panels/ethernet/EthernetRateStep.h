#pragma once
// The rate step of the setup wizard (410): the interface family, line rate, duplex and
// auto-negotiation of one Ethernet port, written into the interface setup, with the Connection
// page's speed-availability words kept in step. In dual-port mode the two ports chain (interface
// step of one port, then rate step of the other); the second port of a chain is offered no
// gigabit rate when the first runs half duplex.

#include "src/opcodes/records/DatacomRecords.h"
#include "src/setup/SetupStepFrame.h"

class CEthernetRateConfig : public setup::CSetupStepFrame {
public:
    static constexpr int IDD = 410;
    static constexpr int IDC_TITLE = 1978;
    static constexpr int IDC_STEP = 1979;
    static constexpr int IDC_FAMILY = 1980;
    static constexpr int IDC_SPEED_LABEL = 1982;
    static constexpr int IDC_SPEED = 1983;
    static constexpr int IDC_DUPLEX_LABEL = 1984;
    static constexpr int IDC_DUPLEX = 1879;
    static constexpr int IDC_AUTO = 4608;
    static constexpr int IDC_CANCEL = 4242;
    static constexpr int IDC_BACK = 4238;
    static constexpr int IDC_NEXT = 4235;
    static constexpr int IDC_FINISH = 1981;

    // Arguments: (step code 11, the port's interface value, port index, Finish flag, Next flag).
    explicit CEthernetRateConfig(const setup::StepArgs& args);

    const INTERFACE_SETUP& WorkingRecord() const { return m_record; }
    int PortIndex() const { return m_portIndex; }
    bool Chained() const;

    void OnFamilyChange();
    void OnSpeedChange();
    void OnDuplexChange();
    void OnAutoNegotiation();

protected:
    void InitStep() override;
    void ReadRecord() override {}
    void ShowRecord() override {}
    void ApplyStepCaptions() override;
    void StoreStaged() override;
    bool OpenBackTarget() override;
    bool OpenNextTarget() override;
    int FinishStepId() const override { return m_portIndex == 0 ? 11 : 22; }
    void RestoreDefault() override {}
    bool EnablesPageBeforeFinish() const override { return true; }
    bool ShiftsWizardButtons() const override { return false; }
    bool CaptionsOnEveryShow() const override { return true; }
    void UpdateFinishEnable() override;
    bool FinishOnEveryShow() const override { return true; }
    void RefreshFromTarget() override {}

private:
    void FillInterfaceList();
    void FillSpeedList(int choice);
    void SelectSpeed();
    void UpdateDuplex();
    void SetChannel(int choice);
    DWORD Speed(int index) const;
    void SetSpeed(int index, DWORD speed);
    int SelectedFamily();

    int m_stepCode;
    int m_interface;
    int m_portIndex;
    bool m_finishFlag;
    bool m_nextFlag;
    INTERFACE_SETUP m_record{};
};
