#include "src/app/FirmwareUpdate.h"

#include "platform/base/Clock.h"
#include "platform/ui/Controls.h"
#include "src/app/MainWindowDataLayer.h"
#include "src/text/DialogTexts.h"

#include <cstdio>

namespace firmware_update {

using ui::ControlTemplate;
using ui::Ctl;
using D = CzvtFirmwareUpdate;

constexpr ControlTemplate kControls[] = {
    {D::IDC_PROGRESS_LABEL, Ctl::Static, "Progress", 0, false, {18, 26, 28, 8}},
    {D::IDC_STATUS_LABEL, Ctl::Static, "Status", 0, false, {17, 53, 32, 8}},
    {D::IDC_PROGRESS, Ctl::Progress, "", 0, false, {57, 24, 366, 15}},
    {D::IDC_DETAIL, Ctl::Edit, "", 0, false, {58, 50, 366, 14}},
    {D::IDC_CLOSE, Ctl::Button, "Close", 0, true, {200, 75, 50, 24}},
};
constexpr ui::DialogTemplate kTemplate{
    D::IDD, 445, 106, kControls, ui::DlgKind::Caption, 0, "Firmware Update"};

// Posted by the worker: a progress report waits in the members; the worker has finished.
constexpr UINT kProgressMessage = WM_USER + 403;
constexpr UINT kFinishedMessage = WM_USER + 404;

// The one dialog that progress reports reach; cleared before the dialog goes.
std::mutex g_currentLock;
CzvtFirmwareUpdate* g_current = nullptr;

} // namespace firmware_update

CzvtFirmwareUpdate::CzvtFirmwareUpdate(CWnd* parent)
    : CDialog(firmware_update::kTemplate, parent), m_strState(g_strFirmwareUpdateCaptions.Text(0)) {
    MapCommand(IDC_CLOSE, BN_CLICKED, [this] { OnCloseButton(); });
}

CzvtFirmwareUpdate::~CzvtFirmwareUpdate() {
    {
        std::lock_guard guard(firmware_update::g_currentLock);
        if (firmware_update::g_current == this) {
            firmware_update::g_current = nullptr;
        }
    }
    // The download is never cut short: the dialog waits for it; only the pause after it ends.
    m_closing.Set();
    if (m_worker.joinable()) {
        m_worker.join();
    }
}

void CzvtFirmwareUpdate::SetDetailText(const std::string& text) {
    std::lock_guard guard(m_lock);
    m_strDetail = text;
}

void CzvtFirmwareUpdate::SetPercentText(const std::string& text) {
    std::lock_guard guard(m_lock);
    m_strPercent = text;
}

void CzvtFirmwareUpdate::SetStateText(const std::string& text) {
    std::lock_guard guard(m_lock);
    m_strState = text;
}

int CzvtFirmwareUpdate::Position() {
    return Control<CProgressCtrl>(IDC_PROGRESS).GetPos();
}

BOOL CzvtFirmwareUpdate::OnInitDialog() {
    CDialog::OnInitDialog();
    Control<CProgressCtrl>(IDC_PROGRESS).SetRange(m_nMinRange, m_nMaxRange);
    GetDlgItem(IDC_CLOSE)->ShowWindow(SW_HIDE);
    m_finished = false;
    m_worker = std::thread(&CzvtFirmwareUpdate::DownloadThread, this);
    return TRUE;
}

void CzvtFirmwareUpdate::DownloadThread(CzvtFirmwareUpdate* dialog) {
    {
        std::lock_guard guard(firmware_update::g_currentLock);
        firmware_update::g_current = dialog;
    }
    if (dialog->m_pData != nullptr) {
        if (dialog->m_pData->UpdateTargetFirmware(
                dialog->m_strFirmwareFile, dialog->m_nDownloadType,
                &CzvtFirmwareUpdate::OnDownloadProgress, dialog) == 1) {
            dialog->m_nResult = kSucceeded;
        }
        dialog->m_closing.Wait(1000);
    }
    // "Close" shows first, then the success report (the GUI thread does both, in that order).
    dialog->m_finished = true;
    dialog->PostMessage(firmware_update::kFinishedMessage);
}

void CzvtFirmwareUpdate::OnDownloadProgress(void* context, BYTE percent, const char* state,
                                            const char* detail) {
    std::lock_guard guard(firmware_update::g_currentLock);
    CzvtFirmwareUpdate* dialog = firmware_update::g_current;
    if (dialog == nullptr || (context != nullptr && context != dialog)) {
        return;
    }
    dialog->Report(percent, state != nullptr ? state : "", detail != nullptr ? detail : "");
}

void CzvtFirmwareUpdate::Report(int percent, const std::string& state, const std::string& detail) {
    {
        std::lock_guard guard(m_lock);
        m_strState = state;
        m_strDetail = detail;
        m_strPercent = std::to_string(percent);
        m_nPosition = percent;
    }
    // The windows belong to the GUI thread: it shows the report.
    PostMessage(firmware_update::kProgressMessage);
}

void CzvtFirmwareUpdate::ShowReport() {
    std::string state;
    std::string detail;
    std::string percent;
    int position = 0;
    {
        std::lock_guard guard(m_lock);
        state = m_strState;
        detail = m_strDetail;
        percent = m_strPercent;
        position = m_nPosition;
    }
    SetDlgItemText(IDC_DETAIL, detail);
    GetDlgItem(IDC_PROGRESS)->SetWindowText(percent);
    SetWindowText(state);
    if (position > m_nMaxRange) {
        position = 0;
    }
    Control<CProgressCtrl>(IDC_PROGRESS).SetPos(position);
    Invalidate();
}

LRESULT CzvtFirmwareUpdate::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == firmware_update::kProgressMessage) {
        ShowReport();
        return 0;
    }
    if (message == firmware_update::kFinishedMessage) {
        GetDlgItem(IDC_CLOSE)->ShowWindow(SW_SHOW);
        GetDlgItem(IDC_CLOSE)->EnableWindow(TRUE);
        if (m_nResult == kSucceeded) {
            {
                std::lock_guard guard(m_lock);
                m_strState = "Firmware Upgrade Complete";
                m_strDetail = "Operation Successful! Press Close button.";
                m_strPercent = "100";
                m_nPosition = 100;
            }
            ShowReport();
        }
        return 0;
    }
    return CDialog::OnMessage(message, wParam, lParam);
}

bool CzvtFirmwareUpdate::PreTranslateKey(int virtualKey) {
    // Enter and Escape end nothing while the download runs, nor afterwards: "Close" does.
    return virtualKey == VK_RETURN || virtualKey == VK_ESCAPE;
}

void CzvtFirmwareUpdate::OnCloseButton() {
    if (!m_finished) {
        return;
    }
    if (m_worker.joinable()) {
        m_worker.join();
    }
    {
        std::lock_guard guard(firmware_update::g_currentLock);
        firmware_update::g_current = nullptr;
    }
    EndDialog(m_nResult);
}
