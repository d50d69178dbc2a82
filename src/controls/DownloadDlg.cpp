#include "src/controls/DownloadDlg.h"

#include "platform/ui/DataExchange.h"
#include "platform/ui/FileOpenDialog.h"
#include "platform/ui/Font.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessagePump.h"
#include "platform/ui/UiServices.h"
#include "src/opcodes/firmware/FirmwareUi.h"

#include <QWidget>

#include <future>
#include <memory>

namespace download_dlg {

using ui::Ctl;
using ui::DlgRect;
namespace st = ui::style;

constexpr ui::ControlTemplate kControls[] = {
    {IDOK, Ctl::Button, "OK", st::kDefPushButton, false, DlgRect{316, 12, 50, 14}},
    {IDCANCEL, Ctl::Button, "Cancel", 0, false, DlgRect{316, 32, 50, 14}},
    {CDownloadDlg::IDC_PROGRESS, Ctl::Progress, "", st::kSunken, false, DlgRect{60, 12, 230, 15}},
    {-1, Ctl::Static, "Progress", st::kAlignCenter, false, DlgRect{10, 12, 50, 15}},
    {CDownloadDlg::IDC_STATUS, Ctl::Edit, "", st::kEditReadOnly | st::kSunken, false,
     DlgRect{60, 32, 230, 15}},
    {-1, Ctl::Static, "Status", st::kAlignCenter, false, DlgRect{10, 32, 50, 15}},
};

constexpr ui::DialogTemplate kTemplate{
    CDownloadDlg::IDD, 373, 65, kControls, ui::DlgKind::Caption, 0, "Firmware Download", 2};

constexpr int kScreenPosition = 20;

// The firmware operations' view of the dialog.
class DialogAdapter final : public FirmwareDialog {
public:
    explicit DialogAdapter(CWnd* parent) : m_dialog(parent) {}
    bool Create(const std::string& title) override { return m_dialog.Create(title) != FALSE; }
    void SetRange(int upper) override { m_dialog.Progress().SetRange(0, upper); }
    void SetPosition(int position) override { m_dialog.Progress().SetPos(position); }
    void SetStatusText(const std::string& text) override { m_dialog.ShowStatus(text); }
    void OkDisable() override { m_dialog.OkDisable(); }
    void OkEnableAndFocus() override { m_dialog.OkEnableAndFocus(); }
    void OkShow() override { m_dialog.OkShow(); }
    void OkHide() override { m_dialog.OkHide(); }
    void CancelDisable() override { m_dialog.CancelDisable(); }
    void CancelShow() override { m_dialog.CancelShow(); }
    void CancelHide() override { m_dialog.CancelHide(); }
    void CancelEnableAndFocus() override { m_dialog.CancelEnableAndFocus(); }
    bool CancelPressed() const override { return m_dialog.m_cancel; }
    bool OkPressed() const override { return m_dialog.m_ok; }
    void PumpMessages() override { ui::PumpPendingMessages(); }
    void WaitForOk() override {
        ui::RunMessageLoopUntil([this] { return m_dialog.m_ok || !m_dialog.IsWindow(); });
    }
    void Destroy() override { m_dialog.DestroyWindow(); }

private:
    CDownloadDlg m_dialog;
};

// Runs `work` on the GUI thread and waits for its answer; at once when already there.
template <typename T> T OnGuiThread(std::function<T()> work) {
    if (ui::IsGuiThread()) {
        return work();
    }
    auto task = std::make_shared<std::packaged_task<T()>>(std::move(work));
    std::future<T> answer = task->get_future();
    ui::PostToGui([task] { (*task)(); });
    return answer.get();
}

} // namespace download_dlg

CDownloadDlg::CDownloadDlg(CWnd* parent)
    : CDialog(download_dlg::kTemplate, parent), m_parentWindow(parent) {
    MapCommand(IDOK, BN_CLICKED, [this] { OnOK(); });
    MapCommand(IDCANCEL, BN_CLICKED, [this] { OnCancel(); });
}

CDownloadDlg::~CDownloadDlg() {
    if (IsWindow()) {
        DestroyWindow();
    }
}

BOOL CDownloadDlg::Create(const std::string& title) {
    if (!CDialog::Create(m_parentWindow)) {
        return FALSE;
    }
    SetWindowText(title);
    if (m_parentWindow != nullptr) {
        m_parentWindow->EnableWindow(FALSE);
    }
    EnableWindow(TRUE);
    ShowWindow(SW_SHOW);
    return TRUE;
}

void CDownloadDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_PROGRESS, m_progress);
    DDX_Text(pDX, IDC_STATUS, m_status);
}

BOOL CDownloadDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // MS Sans Serif 8 pt: 11 pixels at the screen's 96 dots an inch.
    SetFont(ui::MakeFont("MS Sans Serif", 11));
    RECT rect{};
    GetWindowRect(&rect);
    MoveWindow(download_dlg::kScreenPosition, download_dlg::kScreenPosition, rect.right - rect.left,
               rect.bottom - rect.top);
    return TRUE;
}

void CDownloadDlg::OnOK() {
    m_ok = true;
}

void CDownloadDlg::OnCancel() {
    m_cancel = true;
}

void CDownloadDlg::OnDestroy() {
    CDialog::OnDestroy();
    if (m_parentWindow != nullptr) {
        m_parentWindow->EnableWindow(TRUE);
        ui::ActivateWindow(*m_parentWindow);
    }
}

void CDownloadDlg::ShowStatus(const std::string& text) {
    m_status = text;
    UpdateData(FALSE);
    Invalidate();
}

void CDownloadDlg::OkDisable() {
    GetDlgItem(IDOK)->EnableWindow(FALSE);
}

void CDownloadDlg::OkEnableAndFocus() {
    GetDlgItem(IDOK)->EnableWindow(TRUE);
    GetDlgItem(IDOK)->SetFocus();
}

void CDownloadDlg::OkShow() {
    GetDlgItem(IDOK)->ShowWindow(SW_SHOW);
}

void CDownloadDlg::OkHide() {
    GetDlgItem(IDOK)->ShowWindow(SW_HIDE);
}

void CDownloadDlg::CancelDisable() {
    GetDlgItem(IDCANCEL)->EnableWindow(FALSE);
}

void CDownloadDlg::CancelShow() {
    GetDlgItem(IDCANCEL)->ShowWindow(SW_SHOW);
}

void CDownloadDlg::CancelHide() {
    GetDlgItem(IDCANCEL)->ShowWindow(SW_HIDE);
}

void CDownloadDlg::CancelEnableAndFocus() {
    GetDlgItem(IDCANCEL)->EnableWindow(TRUE);
    GetDlgItem(IDCANCEL)->SetFocus();
}

void InstallFirmwareUi() {
    using namespace download_dlg;
    FirmwareUi firmwareUi;
    firmwareUi.createDialog = [](void* parent) -> std::unique_ptr<FirmwareDialog> {
        return std::make_unique<DialogAdapter>(static_cast<CWnd*>(parent));
    };
    firmwareUi.waitCursor = [](bool on) {
        if (on) {
            ui::BeginWaitCursor();
        } else {
            ui::EndWaitCursor();
        }
    };
    // An OK-only box never holds up a worker: it is posted to the GUI thread.
    firmwareUi.showMessage = [](const std::string& text, const std::string& title) {
        const auto show = [text, title] { MessageBox(nullptr, text, title, MB_OK); };
        if (ui::IsGuiThread()) {
            show();
        } else {
            ui::PostToGui(show);
        }
    };
    firmwareUi.askOkCancel = [](const std::string& text, const std::string& title) {
        return OnGuiThread<bool>([text, title] {
            return MessageBox(nullptr, text, title, MB_OKCANCEL | MB_ICONEXCLAMATION) == IDOK;
        });
    };
    firmwareUi.chooseFile = [](const std::string& folder, const std::string& extension,
                               const std::string& filter) {
        return OnGuiThread<std::string>([folder, extension, filter] {
            return ui::ChooseOpenFile({folder, extension, filter});
        });
    };
    SetFirmwareUi(std::move(firmwareUi));
}
