#pragma once
// The progress dialog of a firmware upgrade of the module: a worker thread downloads the images
// through the data layer and reports its progress, which the dialog shows as its title, a status
// line and a progress bar. "Close" appears once the worker has finished; the dialog answers 1
// after a successful download and 3 otherwise.

#include "platform/base/Sync.h"
#include "platform/ui/Dialog.h"

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

namespace app {
class MainWindowDataLayer;
}

class CzvtFirmwareUpdate : public CDialog {
public:
    static constexpr int IDD = 403;
    static constexpr int IDC_PROGRESS_LABEL = 4605;
    static constexpr int IDC_STATUS_LABEL = 4606;
    static constexpr int IDC_PROGRESS = 4608;
    static constexpr int IDC_DETAIL = 4609;
    static constexpr int IDC_CLOSE = 1407;
    static constexpr int kSucceeded = 1;
    static constexpr int kFailed = 3;

    explicit CzvtFirmwareUpdate(CWnd* parent);
    ~CzvtFirmwareUpdate() override;

    void SetDetailText(const std::string& text);
    void SetPercentText(const std::string& text);
    void SetStateText(const std::string& text);
    void SetFirmwareFile(const std::string& path) { m_strFirmwareFile = path; }
    void SetDownloadType(WORD type) { m_nDownloadType = type; }
    void SetUpdateDataStruct(app::MainWindowDataLayer* data) { m_pData = data; }

    // The progress range; the caller sets it before the run.
    int m_nMinRange = 0;
    int m_nMaxRange = 0;

    // The download's progress callback (any thread): percent, state text, detail text.
    static void OnDownloadProgress(void* context, BYTE percent, const char* state,
                                   const char* detail);
    static void DownloadThread(CzvtFirmwareUpdate* dialog);

    // What the dialog shows (tests read it).
    int Position();
    int ResultCode() const { return m_nResult.load(); }
    bool WorkerFinished() const { return m_finished.load(); }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    void OnClose() override {}
    bool PreTranslateKey(int virtualKey) override;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Report(int percent, const std::string& state, const std::string& detail);
    void ShowReport();
    void OnCloseButton();

    std::mutex m_lock; // the texts and the position, written by the worker
    std::string m_strDetail;
    std::string m_strPercent;
    std::string m_strState;
    int m_nPosition = 0;
    std::string m_strFirmwareFile;
    WORD m_nDownloadType = 0;
    app::MainWindowDataLayer* m_pData = nullptr;
    std::atomic<int> m_nResult{kFailed};
    std::atomic<bool> m_finished{false};
    // Set when the dialog goes: ends the worker's closing pause at once.
    platform::Event m_closing{true, false};
    std::thread m_worker;
};
