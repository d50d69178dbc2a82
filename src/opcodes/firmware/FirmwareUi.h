#pragma once
// What the firmware operations need from the GUI without linking it: the progress dialog, the
// wait cursor, message boxes and the file chooser. The GUI layer installs them at start-up
// (SetFirmwareUi); without them the operations run headless: no dialog, messages traced, a
// question answered Cancel, no file chosen.

#include <functional>
#include <memory>
#include <string>

// A caller's progress report: percentage, the operation's title, the status text. Given, it
// replaces the dialog, and the operation touches no window (it may run on any thread).
using FirmwareProgressCallback =
    std::function<void(int percentage, const std::string& title, const std::string& text)>;

struct FirmwareProgress {
    FirmwareProgressCallback callback;
};

// The download progress dialog as the operations drive it (GUI thread only).
class FirmwareDialog {
public:
    virtual ~FirmwareDialog() = default;
    virtual bool Create(const std::string& title) = 0;
    virtual void SetRange(int upper) = 0;
    virtual void SetPosition(int position) = 0;
    // Sets the status line and repaints.
    virtual void SetStatusText(const std::string& text) = 0;
    virtual void OkDisable() = 0;
    virtual void OkEnableAndFocus() = 0;
    virtual void OkShow() = 0;
    virtual void OkHide() = 0;
    virtual void CancelDisable() = 0;
    virtual void CancelShow() = 0;
    virtual void CancelHide() = 0;
    virtual void CancelEnableAndFocus() = 0;
    virtual bool CancelPressed() const = 0;
    virtual bool OkPressed() const = 0;
    // Dispatches every waiting message of the GUI thread.
    virtual void PumpMessages() = 0;
    // Runs a message loop until OK was pressed or the loop ends.
    virtual void WaitForOk() = 0;
    // Destroys the window; the parent is enabled and activated again.
    virtual void Destroy() = 0;
};

struct FirmwareUi {
    std::function<std::unique_ptr<FirmwareDialog>(void* parent)> createDialog;
    std::function<void(bool on)> waitCursor;
    // An OK-only message over the main window; never blocks the caller (posted to the GUI
    // thread when a worker calls).
    std::function<void(const std::string& text, const std::string& title)> showMessage;
    // A warning with OK and Cancel; true for OK.
    std::function<bool(const std::string& text, const std::string& title)> askOkCancel;
    // The open-file chooser: starting folder, default extension, filter; empty when cancelled.
    std::function<std::string(const std::string& folder, const std::string& extension,
                              const std::string& filter)>
        chooseFile;
};

void SetFirmwareUi(FirmwareUi ui);
FirmwareUi GetFirmwareUi();
