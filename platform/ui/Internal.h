#pragma once
// Widgets behind the handles; included only by the layer's own sources.

#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/UiServices.h"
#include "platform/ui/Views.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QTreeWidget>
#include <QWidget>

#include <map>
#include <string>

class QPainter;
class QTimer;
class CImageList;

namespace ui {

// The run-time class name a control reports: the one set on it, else its kind's class ("CEdit",
// "CComboBox", "CSliderCtrl", "CTvkBttn", "CButton"), else "CWnd".
std::string ClassNameOf(const QWidget* widget);

// Counts the dialog handlers running; a dialog deleted inside one keeps its window until the
// event is over.
class DispatchScope {
public:
    DispatchScope();
    ~DispatchScope();
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;
    static bool Active();
};

inline constexpr const char* kCtrlIdProperty = "suiCtrlId";
inline constexpr const char* kHelpIdProperty = "suiHelpId";
inline constexpr const char* kClassProperty = "suiClass";
inline constexpr const char* kDialogIdProperty = "suiDialogId";
inline constexpr const char* kBitmapIdProperty = "suiBitmapId";
inline constexpr const char* kRadioGroupProperty = "suiRadioGroup";

QString ToQ(const std::string& text);
std::string FromQ(const QString& text);

class DialogWidget : public QWidget {
public:
    DialogWidget(CDialog* owner, QWidget* parent, Qt::WindowFlags flags);
    ~DialogWidget() override;

    CDialog* Owner() const { return m_owner; }
    // The dialog's help for a point of the screen, as F1 there gives it.
    static void HelpAt(CDialog& owner, POINT at);
    // The dialog object is going: no handler runs any more.
    void Detach();

    UINT StartTimer(UINT id, UINT elapseMs);
    bool StopTimer(UINT id);

    // Routes a control's focus change (from the application's focus signal).
    void FocusChanged(QWidget* control, bool gained, QWidget* other);
    // Notes `control` (a widget of this window) as the one that has the focus.
    void NoteFocus(QWidget* control) { m_lastFocus = control; }

    // A live dialog window that accepts posted messages (thread-safe).
    static bool PostTo(QWidget* window, UINT message, WPARAM wParam, LPARAM lParam);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct TimerSlot {
        QTimer* timer = nullptr;
        UINT period = 0;
        std::uint64_t due = 0;
    };
    void Arm(UINT id);
    void TimerFired(UINT id);
    bool HandleKey(int virtualKey);
    // Escape, unless the dialog ends as Cancel on it: swallowed before anything sees it.
    bool SwallowsEscape(int virtualKey) const;
    // `from`: the control the key was typed in (null: the dialog itself).
    void DialogKey(int virtualKey, QWidget* from = nullptr);
    bool MayTakeSizeBack(QSize asked);

    CDialog* m_owner;
    std::map<UINT, TimerSlot> m_timers;
    // The control of this window that last had the focus. The toolkit forgets a focus taken away
    // by disabling the control (or the page that holds it, as a pop-up does with its opener) and,
    // when the window is activated again, gives it to the window's first tab stop instead: the
    // platform's dialog gives it back to the control the operator left.
    QPointer<QWidget> m_lastFocus;
    QPoint m_dragOffset;
    bool m_dragging = false;
    // The size last taken back from the window system, how often in a row within a short spell,
    // and when the spell began.
    QSize m_sizeTakenBack;
    int m_sizesTakenBack = 0;
    std::uint64_t m_takeBackSpellMs = 0;
};

// The input hooks and caret of one control; a child object of the control, made on first use.
class InputHook : public QObject {
public:
    explicit InputHook(QWidget* control);
    static InputHook* Of(const QWidget* control);
    static InputHook* Make(QWidget* control);

    MouseHandler mouse;
    KeyHandler key;
    bool wantAllKeys = false;
    bool caretCreated = false;
    bool caretShown = false;
    QRect caret;

    // Delivers a key to the key handler (Down, then Char for a typed character); true when
    // the handler took it.
    bool DeliverKey(QKeyEvent* event, int virtualKey);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_control;
};

// Sends a message to a dialog as a posted one arrives: WM_COMMAND to OnCommand, WM_CLOSE to
// OnClose, the others to OnMessage.
LRESULT DispatchMessageTo(CDialog* owner, UINT message, WPARAM wParam, LPARAM lParam);

// The dialog window that holds `widget` (itself when it is one), or null.
DialogWidget* DialogOf(const QWidget* widget);

// A control reports to its dialog; nothing happens when the dialog object is gone.
void NotifyCommand(QWidget* control, int code);
void NotifyEvent(QWidget* control, int dispid);
void NotifyUser(QWidget* control, ControlAction action, const std::string& text);

int VirtualKeyOf(int qtKey);

// Presses one of the platform's push buttons as a click does, when it is shown and enabled; false
// otherwise or for another kind of control (the maker's buttons take no keys).
bool PressPushButtonWidget(QWidget* control);

// A maker's button or label drawn greyed (dimmed): it takes no click though its window is enabled.
bool DrawnGreyed(const QWidget* control);
// Whether a click on `control` would be taken as the control now shows itself: it is shown, its
// window enabled, and it is not drawn greyed.
bool TakesClickAsShown(const QWidget* control);

class TvkButtonWidget : public QWidget {
public:
    explicit TvkButtonWidget(QWidget* parent);
    // What a click does: a toggle flips, then the handlers run.
    void Press();

    QString caption;
    long value = 0;
    bool toggle = false;
    bool enabledLook = true;
    bool inUse = false;
    bool down = false;
    long pathTag = 0;
    short linkShape = 0;
    bool flag = false;
    short shortProperty = 0;
    QColor textColor = Qt::black;
    QColor backColor;
    QColor litColor;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
    bool m_skipRelease = false;
};

class TvkLabelWidget : public QWidget {
public:
    explicit TvkLabelWidget(QWidget* parent);

    QString caption;
    bool enabledLook = true;
    QColor textColor = Qt::black;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool m_skipRelease = false;
};

class ComboWidget : public QComboBox {
public:
    explicit ComboWidget(QWidget* parent);

    ItemPainter painter;
    int editHeight = 0; // 0: default
    int itemHeight = 0;
    DrawItemInfo Info(int index, bool comboEdit, const QRect& rect, bool selected,
                      bool focus) const;

    void showPopup() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Whether the drop-down list has been made (on the first drop).
    bool m_listMade = false;
};

class ComboDelegate : public QStyledItemDelegate {
public:
    explicit ComboDelegate(ComboWidget* combo);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    ComboWidget* m_combo;
};

class StaticWidget : public QLabel {
public:
    StaticWidget(QWidget* parent, bool notify, bool prefix = false);
    // Whether the control tells its dialog of clicks (the notify style).
    bool Notifies() const { return m_notify; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_notify;
    bool m_prefix; // "&&" drawn as "&" (the prefix style)
};

class OwnerDrawWidget : public QWidget {
public:
    explicit OwnerDrawWidget(QWidget* parent);

    ControlPainter painter;
    SizeHandler sized;
    QPoint lastClick;
    bool pressed = false; // the left button went down on the control and is still held

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// What a list view adds to its Qt view: image list, row painter, row height.
struct ListViewState {
    CImageList* images = nullptr;
    ItemPainter painter;
    int rowHeight = 0; // 0: the view's default
    bool gridLines = false;
};

// The right and bottom edge of a list cell in the grid-line colour.
void DrawGridLines(QPainter& painter, const QRect& cell);

// Paints the rows of a list view through its owner's painter, at its row height.
class ListRowDelegate : public QStyledItemDelegate {
public:
    ListRowDelegate(QAbstractItemView* view, ListViewState* state);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    DrawItemInfo Info(const QModelIndex& index, const QRect& rect, bool selected, bool focus) const;

private:
    QAbstractItemView* m_view;
    ListViewState* m_state;
};

class ListViewWidget : public QTreeWidget {
public:
    explicit ListViewWidget(QWidget* parent);
    ListViewState state;
    ListRowDelegate* delegate;
    int notifyRow = -1; // the row of the last begin-drag, click or double-click notification

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPoint m_pressAt;
    int m_pressRow = -1;
    bool m_dragStarted = false;
};

// The rows of an owner-data list: a count, and cells asked of the owner.
class VirtualListModel : public QAbstractTableModel {
public:
    explicit VirtualListModel(QObject* parent) : QAbstractTableModel(parent) {}
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void SetCount(int count);
    void InsertColumn(int at, const QString& heading, Qt::Alignment align = Qt::AlignLeft);
    Qt::Alignment Alignment(int column) const;
    std::string Cell(int row, int column) const;
    int Headings() const { return static_cast<int>(m_headings.size()); }
    void Changed(int first, int last);

    ListDisplayHandler handler;

private:
    int m_count = 0;
    QStringList m_headings;
    QList<Qt::Alignment> m_aligns;
};

class VirtualListWidget : public QTreeView {
public:
    explicit VirtualListWidget(QWidget* parent);
    ~VirtualListWidget() override;
    ListViewState state;
    VirtualListModel* model;
    ListRowDelegate* delegate;
};

class TreeViewWidget : public QTreeWidget {
public:
    explicit TreeViewWidget(QWidget* parent);
    CImageList* images = nullptr;
    int itemHeight = 0;
    QTreeWidgetItem* notifyItem = nullptr; // the item of the last expand or collapse
    // Sets the icon an item shows: its selected image while it is current.
    void RefreshIcon(QTreeWidgetItem* item);
};

// Builds the control widget of a template entry inside `dialog`.
QWidget* CreateControlWidget(const ControlTemplate& control, QWidget* dialog);
// A handle of the type that fits the template kind.
std::unique_ptr<CWnd> CreateHandle(Ctl kind, QWidget* widget);

} // namespace ui
