#pragma once
// "OH Generator" (panel 47): a sequence of up to 16 lines of one overhead byte (or byte group)
// value and its frame count, played once or repeated after an optional trigger on the received
// overhead; the generator half of the overhead engine record.

#include "src/opcodes/records/SonetRecords.h"
#include "src/panel_base/PanelBase.h"

#include <cstdint>
#include <string>

class CBytesEdit;

namespace oh_generator {

// Bytes a value of a byte id (0 to 27) has; 0 for another id.
int BytesOfId(int byteId);
// The n bytes as "0Fh - 00h".
std::string ValueText(const BYTE* bytes, int count);

} // namespace oh_generator

class CzvtOHGenerator : public panels::CzvtPanelBase {
public:
    static constexpr int kPanelId = 47;
    static constexpr int kMaxLines = 16;
    static constexpr std::uint32_t kEveryField = 2047;
    static constexpr std::uint32_t kSequenceMask = 1024;

    CzvtOHGenerator(CWnd* host, CUpdateDataStruct* data);
    ~CzvtOHGenerator() override;

    void OnTargetEvent(DWORD itemId, void* data) override;
    void CloseChildDialog() override;

    const SONET_OH_ENGINE_CONFIG_STRUCT& Engine() const { return m_engine; }

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void ApplyCaptions() override {}
    void RefreshFromRecord() override;
    void SetDataControlsEnabled(bool enable) override;

private:
    void ApplyEngine(const SONET_OH_ENGINE_CONFIG_STRUCT& record);
    void ApplyCachedWithEveryField();
    void ShowStatus();
    void EnableButton(int id, bool enable);
    int SelectedRow();
    int Lines() const;
    bool EditBytes(const std::string& title, BYTE* bytes, int count, int* frames);
    void Echo(int controlId, const std::string& text);
    void Send(std::uint32_t mask);
    std::string LineText(int line) const;

    void OnPlay(BYTE running);
    void OnRepeat();
    void OnNew();
    void OnAdd();
    void OnInsert();
    void OnEdit();
    void OnDelete();
    void OnListDoubleClick();
    void OnByteId();
    void OnRule();
    void OnTrigger(bool mask);
    void OnDefault();

    SONET_OH_ENGINE_CONFIG_STRUCT m_engine{};
    OH_ENGINE_STATS m_stats{};
    CBytesEdit* m_pEditor = nullptr;
};
