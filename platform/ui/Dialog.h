#pragma once
// CDialog: a dialog built from a template, modeless (Create) or modal (DoModal), with controls
// addressed by id and handlers mapped by (control id, notification code) or event id.
//
// Handlers may close and delete their own dialog: the dialog object goes at once, its window
// when the running event is over; a handler touches nothing after such a call.

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Wnd.h"

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <utility>
#include <vector>

class QPainter;
class CDataExchange;

namespace ui {
class DialogWidget;
LRESULT DispatchMessageTo(CDialog* owner, UINT message, WPARAM wParam, LPARAM lParam);

// The window at the other end of a focus change.
struct FocusPeer {
    bool none = true;        // no window of the program has the focus (or had it)
    bool keyboard = false;   // the on-screen keyboard's window
    bool sameThread = false; // a window of the GUI thread that is not the keyboard
    bool sameDialog = false; // a control of the same dialog
    int controlId = -1;
    int dialogId = 0;       // template id of the peer's dialog (0 when none)
    DWORD helpId = 0;       // the peer window's context help id
    DWORD parentHelpId = 0; // context help id of the peer's parent window
    const QWidget* widget = nullptr;
};

// One row of a context-help table: the control, its help id, and the id used with the
// alternative (SDH) wording.
struct HelpRow {
    int controlId;
    DWORD helpId;
    DWORD altHelpId = 0;
};

struct HelpLookup {
    bool visibleOnly = false;   // skip controls that are hidden
    bool inclusiveEdges = true; // false: right and bottom edges lie outside
    bool altWording = false;    // take altHelpId
    int halfShift = 0;          // shift rectangles by this many pixels when the cursor is
                                // above (up) or below (down) the dialog's own window
};
} // namespace ui

class CDialog : public CWnd {
public:
    using Handler = std::function<void()>;
    using MessageHandler = std::function<LRESULT(WPARAM, LPARAM)>;

    explicit CDialog(const ui::DialogTemplate& dialogTemplate, CWnd* parent = nullptr);
    ~CDialog() override;

    // Builds the window hidden (modeless) and runs OnInitDialog. False when already built.
    BOOL Create(CWnd* parent = nullptr);
    // Builds the window, runs OnInitDialog, shows it and waits until EndDialog; the window is
    // destroyed before this returns.
    INT_PTR DoModal();
    // Ends a modal run with `result`; hides a modeless dialog. Callable by the owner from outside.
    void EndDialog(int result);
    bool IsModalRunning() const { return m_modalRunning; }
    // EndDialog was called since the modal run began (the loop ends once control returns to it).
    bool IsEnding() const { return m_ended; }
    // Destroys the window (OnDestroy runs first); the object stays.
    void DestroyWindow();

    int TemplateId() const { return m_template.id; }
    const ui::DialogTemplate& Template() const { return m_template; }
    CWnd* GetParentWnd() const { return m_parent; }

    // The control of that id, or null.
    CWnd* GetDlgItem(int id) const;
    // The control of that id seen as T (the template's control must be of a fitting kind);
    // the handle lives as long as the window. Bind once (like DDX_Control).
    template <class T> T& Control(int id) {
        CWnd* existing = GetDlgItem(id);
        if (T* typed = dynamic_cast<T*>(existing)) {
            return *typed;
        }
        auto handle = std::make_unique<T>(existing ? existing->Widget() : nullptr);
        T& ref = *handle;
        ReplaceHandle(id, std::move(handle));
        return ref;
    }
    void SetDlgItemText(int id, const std::string& text);
    std::string GetDlgItemText(int id) const;

    // A control made while the dialog runs (a child window created on demand) at `rect`, in
    // client pixels, shown unless the template hides it; addressed by its id like a template's.
    // False when the window is not built or the id is taken.
    bool CreateControl(const ui::ControlTemplate& control, const RECT& rect);
    // Destroys a control made by CreateControl (its window and its handle); false for another id.
    bool DestroyControl(int id);

    // Handler maps (the message maps and event-sink maps of the pages).
    void MapCommand(int id, int code, Handler handler);
    void MapEvent(int id, int dispid, Handler handler);
    void MapClick(int id, Handler handler) { MapEvent(id, DISPID_CLICK, std::move(handler)); }
    void MapDblClick(int id, Handler handler) { MapEvent(id, DISPID_DBLCLICK, std::move(handler)); }
    void MapMessage(UINT message, MessageHandler handler);
    // Whether a command or event handler is mapped for the control.
    bool HandlesControl(int id) const;

    // Timers follow the platform clock; OnTimer receives the id.
    UINT SetTimer(UINT id, UINT elapseMs);
    BOOL KillTimer(UINT id);

    // Context help: the table the default OnHelp walks.
    void SetHelpTable(std::span<const ui::HelpRow> rows, DWORD defaultId, DWORD altDefaultId = 0,
                      ui::HelpLookup lookup = {});
    // The help id for a cursor position in screen coordinates.
    DWORD FindHelpId(POINT cursor) const;

    // Centres the window over its parent (or the screen).
    void CenterWindow();

    // Data exchange: FALSE moves the members into the controls, TRUE moves the controls' values
    // into the members with validation and answers FALSE when a value was refused.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    // Binds a handle object (a member of the dialog's class) to the control of that id; the
    // handle's PreSubclassWindow runs once per window. Used by DDX_Control.
    void BindControl(int id, CWnd& control);

    // Dispatch entry points, used by the window and by tests.
    void SendCommand(int id, int code);
    void SendEvent(int id, int dispid);

protected:
    // The default moves the members into the controls (UpdateData(FALSE)).
    virtual BOOL OnInitDialog();
    // The dialog's exchanges (DDX_ calls); the default exchanges nothing.
    virtual void DoDataExchange(CDataExchange* pDX) { (void)pDX; }
    virtual void OnShowWindow(BOOL show) { (void)show; }
    // Enter and Escape; the defaults end the dialog (a modeless one is only hidden). OnOK first
    // takes the controls' values (UpdateData(TRUE)) and stays open when one is refused.
    virtual void OnOK();
    virtual void OnCancel() { EndDialog(IDCANCEL); }
    // The window's close box or a close request; the default runs OnCancel.
    virtual void OnClose() { OnCancel(); }
    // A left press on the background of a top-level dialog: true drags the window by its body
    // for as long as the button is held. The default follows the template's kDragByBody.
    virtual bool BeginBodyDrag();
    // The left button released after a body drag began.
    virtual void EndBodyDrag() {}
    virtual void OnDestroy() {}
    virtual void OnTimer(UINT id) { (void)id; }
    // F1; `cursor` in screen coordinates. The default shows the help of the control under it.
    virtual void OnHelp(POINT cursor);
    // The program swallows Escape on the window's thread before any dialog or control sees it;
    // a dialog whose Escape ends it as Cancel answers true, and then gets Escape as the other
    // dialog keys.
    virtual bool EscapeCancels() const { return false; }
    // Key filter before the dialog's own key handling; true swallows the key.
    virtual bool PreTranslateKey(int virtualKey) {
        (void)virtualKey;
        return false;
    }
    // Returns true when handled; the default looks up the command map.
    virtual bool OnCommand(int id, int code);
    virtual bool OnEvent(int id, int dispid);
    virtual LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // A control of this dialog gained or lost the focus; the default sends EN_SETFOCUS /
    // EN_KILLFOCUS through OnCommand.
    virtual void OnFocusChange(int controlId, bool gained, const ui::FocusPeer& other);
    // Paints the background; the default fills with the page colour.
    virtual void OnEraseBkgnd(QPainter& painter);

private:
    friend class ui::DialogWidget;
    friend LRESULT ui::DispatchMessageTo(CDialog*, UINT, WPARAM, LPARAM);

    void Build(CWnd* parent);
    void ReplaceHandle(int id, std::unique_ptr<CWnd> handle);
    void ShowHelpAt(POINT cursor);

    const ui::DialogTemplate& m_template;
    CWnd* m_parent;
    std::map<int, std::unique_ptr<CWnd>> m_controls;
    std::vector<int> m_created; // ids of the controls made by CreateControl
    std::vector<CWnd*> m_bound; // handles of the dialog's class bound by BindControl
    std::map<std::pair<int, int>, Handler> m_commands;
    std::map<std::pair<int, int>, Handler> m_events;
    std::map<UINT, MessageHandler> m_messages;
    std::vector<ui::HelpRow> m_helpRows;
    DWORD m_helpDefault = 0;
    DWORD m_helpAltDefault = 0;
    ui::HelpLookup m_helpLookup{};
    bool m_modalRunning = false;
    bool m_ended = false;
    int m_result = IDCANCEL;
    void* m_loop = nullptr; // the modal run's event loop
};
