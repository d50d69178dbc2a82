#pragma once
// The control panel of a running play: the line the player runs next, Stop, Play, Pause, Auto
// Pause (one line per Play) and the watched value of one of the play's macro variables.

#include "platform/ui/Dialog.h"

#include <functional>
#include <string>

class CMacro;
class CTravik200Dlg;

class CMacroStateDlg : public CDialog {
public:
    static constexpr int IDD = 287;
    static constexpr int IDC_STOP = 2214;
    static constexpr int IDC_PLAY = 2216;
    static constexpr int IDC_PAUSE = 2215;
    static constexpr int IDC_AUTO_PAUSE = 2217;
    static constexpr int IDC_INDICATOR = 2219;
    static constexpr int IDC_CURRENT_LINE = 2213;
    static constexpr int IDC_WATCH_LABEL = 2953;
    static constexpr int IDC_WATCH = 2954;
    static constexpr int IDC_WATCH_VALUE = 2955;
    static constexpr int IDC_SPEED_LABEL = 2205;
    static constexpr int IDC_SLOWER = 2222;
    static constexpr int IDC_FASTER = 2221;

    // `notify` takes the commands the dialog sends its tab (10000: Stop; 0: initialised).
    // `useTarget` tells whether a target unit is in use.
    CMacroStateDlg(CWnd* parent, CMacro* macro, std::function<void(int)> notify, bool useTarget);
    ~CMacroStateDlg() override;

    // Removes the dialog from the main window's child-window list (it enters it when built).
    void Unregister();

    // The line the player runs next (the tab's progress); pauses it in Auto Pause mode.
    void SetCurrentLine(const std::string& text);
    std::string CurrentLine() const;
    void SetAutoPause(bool pressed);
    bool IsAutoPause() const;
    // Pauses the run as the Pause button does (the tab's breakpoints).
    void OnPause();
    // Shows the watched variable's value again ("Not Set" when it has none).
    void ShowWatchedValue();
    // Fills the Watch list with the names of the play's macro variables.
    void FillWatchList();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    bool BeginBodyDrag() override;
    void EndBodyDrag() override;

private:
    void OnStop();
    void OnPlay();
    void OnAutoPause();
    void Press(int id, bool pressed);
    bool Pressed(int id) const;

    CMacro* m_hMacro;
    std::function<void(int)> m_notify;
    bool m_useTarget;
    CTravik200Dlg* m_pMainWindow = nullptr; // the window it is registered with
};
