#pragma once
// The panel ids of the telecom sub-pages and the factory that makes a panel from its id. A panel
// whose class is not built yet is made as a placeholder that names the panel and says it is not
// available; a panel library replaces it by registering its class.

#include "src/app/HalfPageBase.h"
#include "src/app/TelecomLayouts.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace telecom {

// What the factory passes to a panel beside its host and the data layer.
enum class PanelArgument : std::uint8_t {
    None,
    OwnerKind,     // the empty panel: owner kind 0 (telecom sub-page)
    TxOverhead,    // the sub-page's transmit overhead buffer (panels 1 and 23)
    RxOverhead,    // the sub-page's receive overhead buffer (panels 2 and 24)
    OwnBuffer,     // the panel's own working buffer of the sub-page
    FeacOwnerType, // the owner test type of entry 38 of the sub-page's panel table
    Value,         // a fixed number: test index, data-item id or panel id
};

struct HalfPageArgs {
    CWnd* host = nullptr;
    CUpdateDataStruct* data = nullptr;
    BYTE* buffer = nullptr; // for the buffer arguments
    int value = 0;          // for FeacOwnerType and Value
};

using HalfPageMaker = std::function<std::unique_ptr<CzvtHalfPageBase>(const HalfPageArgs&)>;

struct HalfPageEntry {
    int id;
    const char* className; // null: no panel class
    int dialogId;
    PanelArgument argument;
    int value; // the fixed number of PanelArgument::Value or OwnerKind
};

// The 71 panel ids in id order.
std::span<const HalfPageEntry> HalfPageTable();
// The entry of an id; null outside 0 to 70.
const HalfPageEntry* HalfPageEntryOf(int id);
bool HasPanelClass(int id);

// Installs the class of a panel id (a panel library, at start-up); answers false for an id
// without a class.
bool RegisterHalfPageClass(int id, HalfPageMaker maker);
// True once the id's own class is registered (the empty panel always).
bool IsHalfPageClassBuilt(int id);
// Ids that have a class but whose class is not registered: they show placeholders.
std::vector<int> MissingHalfPageClasses();

// Makes the panel of an id (null for an id without a class or outside 0 to 70). `args.value`
// and `args.buffer` are filled by the caller as the entry's argument asks.
std::unique_ptr<CzvtHalfPageBase> MakeHalfPage(int id, const HalfPageArgs& args);

} // namespace telecom

// A panel not built yet: its name and a plain notice; it records the items it is handed.
class CzvtPlaceholderHalfPage : public CzvtHalfPageBase {
public:
    static constexpr int IDC_NAME = 4901;
    static constexpr int IDC_NOTICE = 4902;
    static constexpr int IDC_CONFIG = 4903;

    CzvtPlaceholderHalfPage(int panelId, int dialogId, CWnd* host, CUpdateDataStruct* data);
    ~CzvtPlaceholderHalfPage() override;

    void OnTargetEvent(DWORD itemId, void* data) override;
    int PanelId() const { return m_panelId; }
    const std::vector<DWORD>& Events() const { return m_events; }
    std::string Notice() const;

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void OnOK() override {}
    void OnCancel() override {}

private:
    void ApplyTexts();

    std::unique_ptr<ui::DialogTemplate> m_template;
    int m_panelId;
    std::vector<DWORD> m_events;
};
