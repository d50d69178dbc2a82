#pragma once
// An interface step over a connector record of byte-wide settings (line build-out, loop-through,
// receive termination, clock mode): each setting a combo of codes, fixed or offered by the
// record's capability masks, rows shown by the record's row masks where it has them; live while
// the interface's diagram button is down, else on the wizard's staged block. A step class states
// its profile as data and adds its own rules through the hooks.

#include "src/setup/SetupStepFrame.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class TextTable;

namespace setup {

struct InterfaceField {
    int label = -1;
    int combo = -1;
    int offset = 0;                      // the code's byte in the record
    std::uint32_t bit = 0;               // its changed-field bit
    const std::int32_t* codes = nullptr; // fixed list, ended by -1 (null: capability mask)
    int capabilityOffset = -1;           // 32-bit mask of the offered codes
    const TextTable* texts = nullptr;
};

struct InterfaceStepProfile {
    std::size_t recordSize = 0;
    int changeWordOffset = 0;
    int rowMaskOffset = -1; // two 32-bit row masks (low, high) when the record has them
    int slot = 0;           // the interface's diagram button
    int blockType = 0;
    int blockVariant = 0;
    int backKind = 0;
    int nextKind = 0;
    int finishStep = 0;
    int finishColumn = 0; // IsChoiceAllowed(column, index, -1, -1) gives Finish its look
    int finishIndex = 0;
    std::uint32_t correctionWord = 0;
    // True: a change is sent in stand-alone mode only; false: while the diagram button is down.
    bool sendsStandAloneOnly = false;
    bool readsAtInit = false;
    int titleId = -1;
    const TextTable* title = nullptr;    // item 0
    const TextTable* titleSdh = nullptr; // item 0, in SDH naming
    std::array<InterfaceField, 4> fields{};
    // The data layer's operations on the record.
    void (*readLive)(CUpdateDataStruct&, BYTE*) = nullptr;
    void (*sendLive)(CUpdateDataStruct&, const BYTE*) = nullptr;
    void (*restore)(CUpdateDataStruct&) = nullptr;
};

class CInterfaceFieldStep : public CSetupStepFrame {
public:
    CInterfaceFieldStep(const ui::DialogTemplate& dialogTemplate, const StepArgs& args,
                        const InterfaceStepProfile& profile, FrameButtonIds ids);

    // The working copy's code of field `index`.
    BYTE Code(std::size_t index) const;
    std::uint32_t ChangeWord() const;
    const std::vector<BYTE>& WorkingRecord() const { return m_record; }
    // The row state of field `index` (3 where the record has no row masks).
    int RowState(std::size_t index) const;

    void OnSelected(std::size_t index);

protected:
    void InitStep() override;
    void ReadRecord() override;
    void ShowRecord() override;
    void ApplyStepCaptions() override;
    void StoreStaged() override;
    bool OpenBackTarget() override;
    bool OpenNextTarget() override;
    int FinishStepId() const override { return m_profile.finishStep; }
    void RestoreDefault() override;
    void UpdateFinishEnable() override;
    bool FinishOnEveryShow() const override { return true; }

    // Hooks of the step classes.
    // Fills field `index`'s list (by default its fixed codes, or the codes its mask offers).
    virtual void FillField(std::size_t index);
    // After a field changed by the user or the refresh.
    virtual void AfterChange(std::size_t index, bool byUser) {
        (void)index;
        (void)byUser;
    }
    bool Live() const;
    bool Sends() const;
    void SetCode(std::size_t index, BYTE code);
    void EnableFinish(bool enable);
    const InterfaceStepProfile& Profile() const { return m_profile; }

private:
    void ApplyRows(bool force);
    void Send(std::uint32_t word);
    std::uint32_t Word32(int offset) const;

    const InterfaceStepProfile& m_profile;
    std::vector<BYTE> m_record;
    std::vector<BYTE> m_shown; // the record the rows and lists were last drawn from
};

} // namespace setup
