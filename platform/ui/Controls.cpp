/*
 * Builds the Qt widget and the typed handle for a dialog template's controls, and implements the
 * handle classes the program uses to read and change them. User input runs from a widget's event
 * or signal to NotifyUser and then NotifyCommand. Program changes run the other way: a handle
 * method casts its widget to the expected type, and does nothing or returns an error or empty
 * value when the cast fails. Widget and handle must therefore be made from the same control kind.
 * Setters whose Qt signal would look like user input block the widget's signals while they work.
 */
#include "platform/ui/Controls.h"

#include "platform/ui/Color.h"
#include "platform/ui/Internal.h"
#include "platform/ui/ItemText.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/Views.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QStyleOption>
#include <QStyleOptionComboBox>
#include <QTreeWidget>

#include <map>

namespace ui {

namespace controls {
// Item data lives one role above Qt::UserRole, which is the default role of QComboBox::itemData,
// so a call that names no role neither reads nor overwrites it. Combo boxes and list boxes share
// this role.
constexpr int kDataRole = Qt::UserRole + 1;

// The map is built on the first call, so RegisterBitmap may run during static initialisation of
// another source file without depending on the order of the two.
std::map<int, BitmapProvider>& Bitmaps() {
    static std::map<int, BitmapProvider> providers;
    return providers;
}
} // namespace controls

// A second registration for the same id replaces the first. Pictures already loaded keep their
// pixmap, as the provider is asked only when LoadBitmap runs.
void RegisterBitmap(int resourceId, BitmapProvider provider) {
    controls::Bitmaps()[resourceId] = provider;
}

// Returns true only for a pixmap that can be drawn. With no provider, or an empty one, `out` keeps
// its value; a provider that yields a null pixmap still overwrites `out` before false is returned.
bool LoadBitmap(int resourceId, QPixmap& out) {
    auto it = controls::Bitmaps().find(resourceId);
    if (it == controls::Bitmaps().end() || !it->second) {
        return false;
    }
    // The provider is handed the id, so one function can be registered for several bitmaps.
    // Nothing is cached here: each load asks it again.
    out = it->second(resourceId);
    return !out.isNull();
}

// Starts as a pure selection box; MakeWidget turns on editing afterwards for the drop-down style.
// A list of more than 12 items scrolls.
ComboWidget::ComboWidget(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    setMaxVisibleItems(12);
}

void ComboWidget::showPopup() {
    // The drop-down list is made on the first drop (with the box's font): most lists of a page
    // are never opened, and each one is a window with a view and its scroll bars.
    if (!m_listMade) {
        // The flag goes up before the delegate is installed, so a font change that arrives from
        // here on takes the full QComboBox path in changeEvent. The delegate must be in place
        // before the base class opens the list, because the row heights come from its sizeHint.
        m_listMade = true;
        setItemDelegate(new ComboDelegate(this));
    }
    QComboBox::showPopup();
}

void ComboWidget::changeEvent(QEvent* event) {
    // A font change makes the drop-down list to hand it the font: until the list is made, the
    // box alone takes it (the boxes stand where their dialogs place them; no layout asks their
    // size hints).
    if (event->type() == QEvent::FontChange && !m_listMade) {
        QWidget::changeEvent(event); // NOLINT(bugprone-parent-virtual-call)
        return;
    }
    QComboBox::changeEvent(event);
}

// Gathers what an item painter needs for one item, shared by the closed box, the rows of the list
// and CComboBox::ItemInfo. An index outside the list, such as -1 for no selection, still gives
// geometry and state, but leaves the text and item data at their defaults.
DrawItemInfo ComboWidget::Info(int index, bool comboEdit, const QRect& rect, bool selected,
                               bool focus) const {
    DrawItemInfo info;
    info.itemId = index;
    info.left = rect.left();
    info.top = rect.top();
    info.width = rect.width();
    info.height = rect.height();
    info.selected = selected;
    info.focus = focus;
    info.disabled = !isEnabled();
    info.comboEdit = comboEdit;
    if (index >= 0 && index < count()) {
        // Read back as the unsigned 64-bit value that SetItemData stored; an item with nothing
        // under the role gives 0.
        info.itemData =
            static_cast<std::uintptr_t>(itemData(index, controls::kDataRole).toULongLong());
        info.text = FromQ(itemText(index));
    }
    return info;
}

// With an item painter set, the whole closed box is drawn here: the selection field by the
// painter, then the arrow box and the border over it. Without one the standard look stays.
void ComboWidget::paintEvent(QPaintEvent* e) {
    if (!painter) {
        QComboBox::paintEvent(e);
        return;
    }
    QPainter p(this);
    const int arrow = std::min(height(), 18);
    // A selection field of its own height sits in the middle of the closed box.
    const int fieldHeight = editHeight > 0 ? std::min(editHeight, height()) : height();
    // The field is centred and leaves room for the arrow. For a box 100 wide and 30 high with
    // editHeight 20, the arrow takes 18, and the field is 82 by 20 starting at y = 5. The 5 pixels
    // above and below it are what the fill that follows covers.
    const QRect field(0, (height() - fieldHeight) / 2, width() - arrow, fieldHeight);
    if (fieldHeight < height()) {
        p.fillRect(rect(), ToQColor(kFieldColor));
    }
    painter(p, Info(currentIndex(), true, field, currentIndex() >= 0, hasFocus()));
    const QRect box(width() - arrow, 0, arrow, height());
    p.fillRect(box, ToQColor(kPageColor));
    // Pen and brush are set after the item painter has run, since it draws with the same QPainter
    // and may have left its own there.
    p.setPen(Qt::darkGray);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setBrush(isEnabled() ? Qt::black : ToQColor(kDisabledTextColor));
    const QPoint c = box.center();
    const QPoint arrowHead[] = {QPoint(c.x() - 4, c.y() - 2), QPoint(c.x() + 4, c.y() - 2),
                                QPoint(c.x(), c.y() + 2)};
    p.drawPolygon(arrowHead, 3);
}

// The combo is the delegate's parent and so deletes it, which keeps the plain m_combo pointer
// valid for as long as the delegate can be asked to paint.
ComboDelegate::ComboDelegate(ComboWidget* combo) : QStyledItemDelegate(combo), m_combo(combo) {}

// Draws one row of the opened list with the same painter as the closed box, but with comboEdit
// false so that the painter can tell the two apart.
void ComboDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const {
    if (!m_combo->painter) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    DrawItemInfo info =
        m_combo->Info(index.row(), false, option.rect, (option.state & QStyle::State_Selected) != 0,
                      (option.state & QStyle::State_HasFocus) != 0);
    // Info takes the disabled state from the whole combo; the row's own state replaces it, so a
    // disabled row in an enabled combo is drawn as disabled.
    info.disabled = !(option.state & QStyle::State_Enabled);
    // The view draws its rows with one QPainter, so a pen, font or clip left behind by this row
    // would show in the next.
    painter->save();
    m_combo->painter(*painter, info);
    painter->restore();
}

// Only the height is replaced, and only when itemHeight is above 0; the width stays the one Qt
// computes from the item.
QSize ComboDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (m_combo->itemHeight > 0) {
        size.setHeight(m_combo->itemHeight);
    }
    return size;
}

StaticWidget::StaticWidget(QWidget* parent, bool notify, bool prefix)
    : QLabel(parent), m_notify(notify), m_prefix(prefix) {}

// Pictures and labels without the prefix style are left to QLabel. For the others "A && B" is
// drawn as "A & B", and "&Save" as "Save" without an underline, while text() keeps the string as
// it was set.
void StaticWidget::paintEvent(QPaintEvent* e) {
    if (!m_prefix || !pixmap().isNull()) {
        QLabel::paintEvent(e);
        return;
    }
    // The text keeps its doubled "&" (as it was set and is read back); only the drawing takes
    // the pair as one, as a plain label's does with its prefix.
    QPainter painter(this);
    // QLabel's own painting is bypassed, so the frame and the margin have to be handled here;
    // without this a sunken label would lose its border.
    drawFrame(&painter);
    QRect area = contentsRect();
    area.adjust(margin(), margin(), -margin(), -margin());
    QStyleOption option;
    option.initFrom(this);
    int flags = static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment())) |
                Qt::TextShowMnemonic | Qt::TextHideMnemonic;
    if (wordWrap()) {
        flags |= Qt::TextWordWrap;
    }
    style()->drawItemText(&painter, area, flags, option.palette, isEnabled(), text(),
                          foregroundRole());
}

// A double click arrives as press, release, double click, release, so a notifying label sends
// STN_CLICKED, STN_DBLCLK and STN_CLICKED again. A handler must cope with the click that comes
// before and after the double one.
void StaticWidget::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    if (m_notify && e->button() == Qt::LeftButton) {
        NotifyUser(this, ControlAction::Click, FromQ(text()));
        NotifyCommand(this, STN_CLICKED);
    }
}

void StaticWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    if (m_notify && e->button() == Qt::LeftButton) {
        NotifyCommand(this, STN_DBLCLK);
    }
}

// Never takes the keyboard focus by itself, so clicking it leaves the focus in the field that has
// it.
OwnerDrawWidget::OwnerDrawWidget(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

// The installed painter covers the whole widget; without one it is a plain field-coloured area.
// The caret comes last, so that it lies over whatever was painted.
void OwnerDrawWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (painter) {
        painter(p, width(), height());
    } else {
        p.fillRect(rect(), ToQColor(kFieldColor));
    }
    if (const InputHook* hook = InputHook::Of(this); hook && hook->caretShown) {
        // XOR with white inverts the pixels under the caret, which keeps it visible on any
        // background: black turns white, and 0xFAFAFA turns 0x050505.
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.fillRect(hook->caret, Qt::white);
    }
}

void OwnerDrawWidget::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (sized) {
        // Called through a copy, because the handler may install another one or clear it, which
        // would destroy the function object while it is still running.
        SizeHandler handler = sized;
        handler(width(), height());
    }
}

// Remembers where the button went down. The click is reported on release, so GetLastClickPoint
// gives the point of the press even if the pointer moved before the release.
void OwnerDrawWidget::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        lastClick = e->position().toPoint();
        pressed = true;
        update();
    }
}

// A release outside the widget ends the pressed look without a click, so the user can drag off to
// cancel. The pressed flag is cleared before the command is sent: a handler that asks IsPressed,
// or runs a message loop of its own, finds the control already up.
void OwnerDrawWidget::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && pressed) {
        pressed = false;
        update();
    }
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) {
        NotifyUser(this, ControlAction::Click, {});
        NotifyCommand(this, BN_CLICKED);
    }
}

namespace controls {

// Centre is tested first, so a style that matches both tests is centred. Text is vertically
// centred in each case.
Qt::Alignment AlignmentOf(UINT st) {
    if (st & style::kAlignCenter) {
        return Qt::AlignCenter;
    }
    if (st & style::kAlignRight) {
        return Qt::AlignRight | Qt::AlignVCenter;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// Makes the widget for a template entry as a child of the dialog, which then owns it, and connects
// its user signals. In the slots NotifyUser comes first, so it reports the text or value as it was
// before a command handler changes it. NotifyCommand is the last use of the widget in each slot;
// keep it so, as a handler can do anything to the page. The widget is also the context object of
// the connections, so they end with it.
QWidget* MakeWidget(const ControlTemplate& c, QWidget* dialog) {
    const QString text = QString::fromUtf8(c.text ? c.text : "");
    switch (c.kind) {
    case Ctl::TvkButton: {
        auto* w = new TvkButtonWidget(dialog);
        w->caption = text;
        w->toggle = (c.style & style::kTvkToggle) != 0;
        return w;
    }
    case Ctl::TvkLabel: {
        auto* w = new TvkLabelWidget(dialog);
        w->caption = text;
        return w;
    }
    case Ctl::Button: {
        auto* w = new QPushButton(text, dialog);
        // Qt makes push buttons in a dialog auto-default, and such a button would take over the
        // default look whenever it gets the focus.
        w->setAutoDefault(false);
        // The look only: Return is the dialog's OK command wherever the focus is.
        w->setDefault((c.style & style::kDefPushButton) != 0);
        // Reachable by Tab only: a mouse click does not pull the focus out of the field being
        // edited.
        w->setFocusPolicy(Qt::TabFocus);
        QObject::connect(w, &QPushButton::clicked, w, [w] {
            NotifyUser(w, ControlAction::Click, FromQ(w->text()));
            NotifyCommand(w, BN_CLICKED);
        });
        return w;
    }
    case Ctl::CheckBox: {
        auto* w = new QCheckBox(text, dialog);
        // clicked comes from user action only, so CButton::SetCheck changes the box without
        // sending a command.
        QObject::connect(w, &QCheckBox::clicked, w, [w] {
            NotifyUser(w, ControlAction::ValueChange, w->isChecked() ? "1" : "0");
            NotifyCommand(w, BN_CLICKED);
        });
        return w;
    }
    case Ctl::Radio: {
        // Exclusive within its group only (a dialog holds several groups): a user's click
        // checks the button and clears the others of the group; a checked one stays checked.
        auto* w = new QRadioButton(text, dialog);
        // Qt's own exclusivity spans all radio buttons of one parent, which would join separate
        // groups. With it off, a click on a checked button would uncheck it, hence the
        // setChecked(true) in the slot.
        w->setAutoExclusive(false);
        QObject::connect(w, &QRadioButton::clicked, w, [w] {
            w->setChecked(true);
            // The group is read at click time, so it may be assigned after the widget is made.
            // Buttons without the property compare equal as invalid variants and act as one group.
            const QVariant group = w->property(kRadioGroupProperty);
            for (QRadioButton* other : w->parentWidget()->findChildren<QRadioButton*>()) {
                if (other != w && other->property(kRadioGroupProperty) == group) {
                    other->setChecked(false);
                }
            }
            NotifyUser(w, ControlAction::ValueChange, "1");
            NotifyCommand(w, BN_CLICKED);
        });
        return w;
    }
    case Ctl::Combo: {
        auto* w = new ComboWidget(dialog);
        // activated is the user's choice only; a programmatic selection sends nothing.
        QObject::connect(w, &QComboBox::activated, w, [w](int) {
            NotifyUser(w, ControlAction::Selection, FromQ(w->currentText()));
            NotifyCommand(w, CBN_SELCHANGE);
        });
        if (c.style & style::kComboDropDown) {
            // The edit takes any text; Enter adds nothing to the list. Only the user's typing
            // is told (textEdited), not a text set by the program.
            w->setEditable(true);
            w->setInsertPolicy(QComboBox::NoInsert);
            QObject::connect(w->lineEdit(), &QLineEdit::textEdited, w,
                             [w](const QString&) { NotifyCommand(w, CBN_EDITCHANGE); });
        }
        return w;
    }
    case Ctl::ListBox: {
        auto* w = new QListWidget(dialog);
        // Unlike the combo's activated, this signal also fires when the program moves the current
        // row; that is why CListBox blocks signals around its changes. The row is -1 when no row
        // is current, and an empty text is reported.
        QObject::connect(w, &QListWidget::currentRowChanged, w, [w](int row) {
            NotifyUser(w, ControlAction::Selection,
                       row >= 0 ? FromQ(w->item(row)->text()) : std::string());
            NotifyCommand(w, LBN_SELCHANGE);
        });
        QObject::connect(w, &QListWidget::itemDoubleClicked, w,
                         [w](QListWidgetItem*) { NotifyCommand(w, LBN_DBLCLK); });
        return w;
    }
    case Ctl::Edit: {
        auto* w = new QLineEdit(text, dialog);
        w->setAlignment(AlignmentOf(c.style));
        w->setReadOnly((c.style & style::kEditReadOnly) != 0);
        if (c.style & style::kEditPassword) {
            w->setEchoMode(QLineEdit::Password);
        }
        if (c.style & style::kEditNumber) {
            // The pattern has to match the whole text, and it matches the empty one too, so the
            // user can clear the field. The edit owns the validator as its parent.
            w->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), w));
        }
        // textEdited covers typing, pasting and deleting by the user; a text set with setText
        // sends no EN_CHANGE.
        QObject::connect(w, &QLineEdit::textEdited, w, [w](const QString& now) {
            NotifyUser(w, ControlAction::ValueChange, FromQ(now));
            NotifyCommand(w, EN_CHANGE);
        });
        return w;
    }
    case Ctl::Static:
    case Ctl::Picture: {
        auto* w = new StaticWidget(dialog, (c.style & style::kStaticNotify) != 0,
                                   (c.style & style::kStaticPrefix) != 0);
        w->setAlignment(c.kind == Ctl::Picture ? Qt::AlignCenter : AlignmentOf(c.style));
        w->setWordWrap(true);
        if (c.style & style::kSunken) {
            w->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        }
        if (c.kind == Ctl::Picture) {
            QPixmap bitmap;
            // The id is recorded only after a successful load, so GetBitmapId does not name a
            // picture that is not shown. Resource 0 means no picture.
            if (c.resource != 0 && LoadBitmap(c.resource, bitmap)) {
                w->setPixmap(bitmap);
                w->setProperty(kBitmapIdProperty, c.resource);
            }
        } else {
            w->setText(text);
        }
        return w;
    }
    case Ctl::Frame: {
        auto* w = new QFrame(dialog);
        w->setFrameStyle((c.style & style::kFrameHorizontal ? QFrame::HLine : QFrame::Box) |
                         QFrame::Sunken);
        return w;
    }
    case Ctl::Slider: {
        auto* w =
            new QSlider(c.style & style::kSliderVertical ? Qt::Vertical : Qt::Horizontal, dialog);
        // Fires for each change of value, from the user or from the program; CSliderCtrl blocks it
        // for the latter.
        QObject::connect(w, &QSlider::valueChanged, w, [w](int value) {
            NotifyUser(w, ControlAction::ValueChange, std::to_string(value));
            NotifyCommand(w, SLN_POSCHANGE);
        });
        return w;
    }
    case Ctl::Progress: {
        auto* w = new QProgressBar(dialog);
        w->setTextVisible(false);
        w->setRange(0, 100);
        // A new QProgressBar stands below its minimum, in the reset state; setting 0 makes GetPos
        // and the value returned by the first SetPos start at 0.
        w->setValue(0);
        return w;
    }
    case Ctl::ListView: {
        // An owner-data list holds no items of its own: the text of a row is asked from the
        // widget's model when needed. Both kinds of list send the same two commands, so a page's
        // handlers need not know which one they serve.
        if (c.style & style::kListOwnerData) {
            auto* w = new VirtualListWidget(dialog);
            // Connected to the selection model that exists now. QAbstractItemView::setModel
            // installs a new one, so giving the view another model later would silently end these
            // notifications.
            QObject::connect(w->selectionModel(), &QItemSelectionModel::currentRowChanged, w,
                             [w](const QModelIndex& now, const QModelIndex&) {
                                 NotifyUser(w, ControlAction::Selection,
                                            now.isValid() ? w->model->Cell(now.row(), 0)
                                                          : std::string());
                                 NotifyCommand(w, LVN_SELCHANGE);
                             });
            QObject::connect(w, &QTreeView::doubleClicked, w,
                             [w](const QModelIndex&) { NotifyCommand(w, LVN_DBLCLK); });
            return w;
        }
        auto* w = new ListViewWidget(dialog);
        w->setHeaderHidden((c.style & style::kListNoHeader) != 0);
        QObject::connect(w, &QTreeWidget::currentItemChanged, w,
                         [w](QTreeWidgetItem* item, QTreeWidgetItem*) {
                             NotifyUser(w, ControlAction::Selection,
                                        item ? FromQ(item->text(0)) : std::string());
                             NotifyCommand(w, LVN_SELCHANGE);
                         });
        QObject::connect(w, &QTreeWidget::itemDoubleClicked, w, [w](QTreeWidgetItem* item, int) {
            // Stored before the command goes out, so that the handler can find the row that was
            // clicked. The index counts top-level items, which are the rows of this list.
            w->notifyRow = w->indexOfTopLevelItem(item);
            NotifyCommand(w, LVN_DBLCLK);
        });
        return w;
    }
    case Ctl::TreeView: {
        auto* w = new TreeViewWidget(dialog);
        QObject::connect(w, &QTreeWidget::currentItemChanged, w,
                         [w](QTreeWidgetItem* item, QTreeWidgetItem* previous) {
                             // The row left and the row entered both get their icon renewed before
                             // the command is sent. Either pointer can be null: `previous` at the
                             // first selection, `item` when the selection goes.
                             w->RefreshIcon(previous);
                             w->RefreshIcon(item);
                             NotifyUser(w, ControlAction::Selection,
                                        item ? FromQ(item->text(0)) : std::string());
                             NotifyCommand(w, TVN_SELCHANGED);
                         });
        return w;
    }
    case Ctl::OwnerDraw:
        return new OwnerDrawWidget(dialog);
    }
    // The switch has no default, so a kind without a case ends up here as an empty widget rather
    // than a null pointer; CreateControlWidget uses the result without a check.
    return new QWidget(dialog);
}

} // namespace controls

// Adds what all kinds have in common: the control id, the disabled style and the visibility.
QWidget* CreateControlWidget(const ControlTemplate& control, QWidget* dialog) {
    QWidget* w = controls::MakeWidget(control, dialog);
    w->setProperty(kCtrlIdProperty, control.id);
    if (control.style & style::kDisabled) {
        w->setEnabled(false);
    }
    // Set explicitly both ways. A child added to a dialog already on screen stays hidden until it
    // is shown, and one hidden explicitly stays so when its dialog is shown.
    w->setVisible(!control.hidden);
    return w;
}

// The choice must mirror MakeWidget: a handle that does not fit its widget fails its casts, and
// its methods then quietly do nothing. Both forms of list view share CListCtrl, and a frame needs
// no more than the base CWnd.
std::unique_ptr<CWnd> CreateHandle(Ctl kind, QWidget* widget) {
    switch (kind) {
    case Ctl::TvkButton:
        return std::make_unique<CTvkBttn>(widget);
    case Ctl::TvkLabel:
        return std::make_unique<CTvkStatic>(widget);
    case Ctl::Button:
    case Ctl::CheckBox:
    case Ctl::Radio:
        return std::make_unique<CButton>(widget);
    case Ctl::Combo:
        return std::make_unique<CComboBox>(widget);
    case Ctl::ListBox:
        return std::make_unique<CListBox>(widget);
    case Ctl::Edit:
        return std::make_unique<CEdit>(widget);
    case Ctl::Static:
    case Ctl::Picture:
        return std::make_unique<CStatic>(widget);
    case Ctl::Slider:
        return std::make_unique<CSliderCtrl>(widget);
    case Ctl::Progress:
        return std::make_unique<CProgressCtrl>(widget);
    case Ctl::ListView:
        return std::make_unique<CListCtrl>(widget);
    case Ctl::TreeView:
        return std::make_unique<CTreeCtrl>(widget);
    case Ctl::OwnerDraw:
        return std::make_unique<COwnerDrawCtrl>(widget);
    case Ctl::Frame:
        break;
    }
    return std::make_unique<CWnd>(widget);
}

// Draws on one line, with "&" underlining the next character and "&&" giving a single "&". The
// text is read as UTF-8 up to its first zero byte.
void DrawItemText(QPainter& painter, const QRect& area, int alignment, const std::string& text) {
    painter.drawText(area, alignment | Qt::TextSingleLine | Qt::TextShowMnemonic,
                     QString::fromUtf8(text.c_str()));
}

} // namespace ui

namespace controls {
// Gives null for a null widget as well as for one of another type, so a single test in the caller
// covers both. This namespace is the global one, not ui::controls, which is why the item-data role
// is written out in full below.
template <class T> T* As(QWidget* widget) {
    return dynamic_cast<T*>(widget);
}
} // namespace controls

// A checkbox can show the third state only when it is tri-state, so that is turned on as needed.
// States other than indeterminate and unchecked count as checked. For a radio button only this one
// changes: automatic exclusivity is off and no click is emitted, so the others of its group are
// not cleared here.
void CButton::SetCheck(int state) {
    if (auto* box = controls::As<QCheckBox>(m_hWnd)) {
        if (state == BST_INDETERMINATE) {
            box->setTristate(true);
            box->setCheckState(Qt::PartiallyChecked);
        } else {
            box->setCheckState(state != BST_UNCHECKED ? Qt::Checked : Qt::Unchecked);
        }
    } else if (auto* radio = controls::As<QRadioButton>(m_hWnd)) {
        radio->setChecked(state != BST_UNCHECKED); // the page keeps its group consistent
    }
}
// A radio button has just two states; a missing or different widget reads as unchecked.
int CButton::GetCheck() const {
    if (auto* box = controls::As<QCheckBox>(m_hWnd)) {
        switch (box->checkState()) {
        case Qt::Checked:
            return BST_CHECKED;
        case Qt::PartiallyChecked:
            return BST_INDETERMINATE;
        default:
            return BST_UNCHECKED;
        }
    }
    auto* radio = controls::As<QRadioButton>(m_hWnd);
    return radio && radio->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

// Combo box.
int CComboBox::GetCount() const {
    auto* c = controls::As<QComboBox>(m_hWnd);
    return c ? c->count() : 0;
}
int CComboBox::AddString(const std::string& text) {
    return InsertString(-1, text);
}
// Index -1 appends, and an index equal to the count does the same. With 3 items, 3 is accepted and
// returned, while 4 gives CB_ERR.
int CComboBox::InsertString(int index, const std::string& text) {
    auto* c = controls::As<QComboBox>(m_hWnd);
    if (!c || index < -1 || index > c->count()) {
        return CB_ERR;
    }
    const int at = index == -1 ? c->count() : index;
    const QSignalBlocker block(c);
    c->insertItem(at, ui::ToQ(text));
    c->setItemData(at, QVariant::fromValue<qulonglong>(0), ui::controls::kDataRole);
    // Qt makes the first item current when it is put into an empty box; this undoes it, so that
    // GetCurSel reports CB_ERR until something is selected.
    if (c->count() == 1) {
        c->setCurrentIndex(-1); // a new list has no selection
    }
    return at;
}
// Returns the number of items left, not the index removed: deleting one of 3 gives 2. Items behind
// the removed one move down by one.
int CComboBox::DeleteString(int index) {
    auto* c = controls::As<QComboBox>(m_hWnd);
    if (!c || index < 0 || index >= c->count()) {
        return CB_ERR;
    }
    const QSignalBlocker block(c);
    c->removeItem(index);
    return c->count();
}
void CComboBox::ResetContent() {
    if (auto* c = controls::As<QComboBox>(m_hWnd)) {
        const QSignalBlocker block(c);
        c->clear();
    }
}
int CComboBox::SetItemData(int index, std::uintptr_t data) {
    auto* c = controls::As<QComboBox>(m_hWnd);
    if (!c || index < 0 || index >= c->count()) {
        return CB_ERR;
    }
    c->setItemData(index, QVariant::fromValue<qulonglong>(data), ui::controls::kDataRole);
    return 0;
}
// The error value is CB_ERR converted to an unsigned type, so data stored with that same value
// cannot be told from a failed call.
std::uintptr_t CComboBox::GetItemData(int index) const {
    auto* c = controls::As<QComboBox>(m_hWnd);
    if (!c || index < 0 || index >= c->count()) {
        return static_cast<std::uintptr_t>(CB_ERR);
    }
    return static_cast<std::uintptr_t>(c->itemData(index, ui::controls::kDataRole).toULongLong());
}
// An index out of range, -1 included, clears the selection and returns CB_ERR, so the result of a
// deliberate clear is no sign of failure.
int CComboBox::SetCurSel(int index) {
    auto* c = controls::As<QComboBox>(m_hWnd);
    if (!c) {
        return CB_ERR;
    }
    const QSignalBlocker block(c);
    if (index < 0 || index >= c->count()) {
        c->setCurrentIndex(-1);
        return CB_ERR;
    }
    c->setCurrentIndex(index);
    return index;
}
int CComboBox::GetCurSel() const {
    auto* c = controls::As<QComboBox>(m_hWnd);
    return c && c->currentIndex() >= 0 ? c->currentIndex() : CB_ERR;
}
std::string CComboBox::GetLBText(int index) const {
    auto* c = controls::As<QComboBox>(m_hWnd);
    return c && index >= 0 && index < c->count() ? ui::FromQ(c->itemText(index)) : std::string();
}
// Looks at each item once, ignoring case, beginning after startAfter and wrapping round so that
// startAfter itself comes last. With 3 items, -1 visits 0, 1, 2 and 1 visits 2, 0, 1. Adding n
// keeps the dividend from going negative for -1, and an empty list never reaches the modulo.
int CComboBox::FindStringExact(int startAfter, const std::string& text) const {
    auto* c = controls::As<QComboBox>(m_hWnd);
    if (!c) {
        return CB_ERR;
    }
    const QString wanted = ui::ToQ(text);
    const int n = c->count();
    for (int k = 1; k <= n; ++k) {
        const int i = (startAfter + k + n) % n;
        if (c->itemText(i).compare(wanted, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return CB_ERR;
}
// An empty painter brings back the standard look of both the box and its list.
void CComboBox::SetItemPainter(ui::ItemPainter painter) {
    if (auto* c = controls::As<ui::ComboWidget>(m_hWnd)) {
        c->painter = std::move(painter);
        c->update();
    }
}
// Index -1 means the closed box's selection field; any other index sets the one height shared by
// all rows.
void CComboBox::SetItemHeight(int index, int height) {
    if (auto* c = controls::As<ui::ComboWidget>(m_hWnd)) {
        if (index == -1) {
            c->editHeight = height;
        } else {
            c->itemHeight = height;
        }
    }
}
int CComboBox::GetItemHeight(int index) const {
    auto* c = controls::As<ui::ComboWidget>(m_hWnd);
    if (!c) {
        return CB_ERR;
    }
    return index == -1 ? c->editHeight : c->itemHeight;
}
// Describes an item as a painter would get it, without drawing. The rectangle starts at 0,0 and
// spans the full width of the box; a height that is not set falls back to the box's own height for
// the field, or to 21 for a row.
ui::DrawItemInfo CComboBox::ItemInfo(int index, bool comboEdit) const {
    auto* c = controls::As<ui::ComboWidget>(m_hWnd);
    if (!c) {
        return {};
    }
    const int h = comboEdit ? (c->editHeight > 0 ? c->editHeight : c->height())
                            : (c->itemHeight > 0 ? c->itemHeight : 21);
    return c->Info(index, comboEdit, QRect(0, 0, c->width(), h), index == c->currentIndex(),
                   c->hasFocus());
}

// List box.
int CListBox::GetCount() const {
    auto* l = controls::As<QListWidget>(m_hWnd);
    return l ? l->count() : 0;
}
int CListBox::AddString(const std::string& text) {
    return InsertString(-1, text);
}
int CListBox::InsertString(int index, const std::string& text) {
    auto* l = controls::As<QListWidget>(m_hWnd);
    if (!l || index < -1 || index > l->count()) {
        return LB_ERR;
    }
    const int at = index == -1 ? l->count() : index;
    // Blocks only what the list widget itself emits; its model still tells the view, so the new
    // row appears as usual.
    const QSignalBlocker block(l);
    l->insertItem(at, ui::ToQ(text));
    return at;
}
int CListBox::DeleteString(int index) {
    auto* l = controls::As<QListWidget>(m_hWnd);
    if (!l || index < 0 || index >= l->count()) {
        return LB_ERR;
    }
    const QSignalBlocker block(l);
    // takeItem hands the item over to the caller, so it has to be deleted here. If it was the
    // current row, the move to another one sends no LBN_SELCHANGE.
    delete l->takeItem(index);
    return l->count();
}
void CListBox::ResetContent() {
    if (auto* l = controls::As<QListWidget>(m_hWnd)) {
        const QSignalBlocker block(l);
        l->clear();
    }
}
int CListBox::SetItemData(int index, std::uintptr_t data) {
    auto* l = controls::As<QListWidget>(m_hWnd);
    if (!l || index < 0 || index >= l->count()) {
        return LB_ERR;
    }
    l->item(index)->setData(ui::controls::kDataRole, QVariant::fromValue<qulonglong>(data));
    return 0;
}
std::uintptr_t CListBox::GetItemData(int index) const {
    auto* l = controls::As<QListWidget>(m_hWnd);
    if (!l || index < 0 || index >= l->count()) {
        return static_cast<std::uintptr_t>(LB_ERR);
    }
    return static_cast<std::uintptr_t>(l->item(index)->data(ui::controls::kDataRole).toULongLong());
}
// Behaves as the combo's SetCurSel does, but here the blocker is essential: currentRowChanged
// would otherwise report the program's choice as the user's.
int CListBox::SetCurSel(int index) {
    auto* l = controls::As<QListWidget>(m_hWnd);
    if (!l) {
        return LB_ERR;
    }
    const QSignalBlocker block(l);
    if (index < 0 || index >= l->count()) {
        l->setCurrentRow(-1);
        return LB_ERR;
    }
    l->setCurrentRow(index);
    return index;
}
int CListBox::GetCurSel() const {
    auto* l = controls::As<QListWidget>(m_hWnd);
    return l && l->currentRow() >= 0 ? l->currentRow() : LB_ERR;
}
std::string CListBox::GetText(int index) const {
    auto* l = controls::As<QListWidget>(m_hWnd);
    return l && index >= 0 && index < l->count() ? ui::FromQ(l->item(index)->text())
                                                 : std::string();
}

// Edit.
void CEdit::SetLimitText(int maxChars) {
    if (auto* e = controls::As<QLineEdit>(m_hWnd)) {
        // Zero or less means no particular limit and restores QLineEdit's default of 32767. A text
        // already longer than the new limit is cut.
        e->setMaxLength(maxChars > 0 ? maxChars : 32767);
    }
}
int CEdit::GetLimitText() const {
    auto* e = controls::As<QLineEdit>(m_hWnd);
    return e ? e->maxLength() : 0;
}
void CEdit::SetReadOnly(bool readOnly) {
    if (auto* e = controls::As<QLineEdit>(m_hWnd)) {
        e->setReadOnly(readOnly);
    }
}
bool CEdit::IsReadOnly() const {
    auto* e = controls::As<QLineEdit>(m_hWnd);
    return e && e->isReadOnly();
}
void CEdit::SetDigitsOnly(bool digitsOnly) {
    if (auto* e = controls::As<QLineEdit>(m_hWnd)) {
        // Passing null removes the check, so any character can be typed again.
        e->setValidator(digitsOnly
                            ? new QRegularExpressionValidator(QRegularExpression("[0-9]*"), e)
                            : nullptr);
    }
}
void CEdit::SetPassword(bool password) {
    if (auto* e = controls::As<QLineEdit>(m_hWnd)) {
        e->setEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
    }
}
// Selects from start up to, but not including, end, with both held inside the text; a negative end
// means the end of the text. For a text of 5 characters, (2, -1) selects 3 of them from position
// 2, and (4, 2) gives an empty selection at 4.
void CEdit::SetSel(int start, int end) {
    if (auto* e = controls::As<QLineEdit>(m_hWnd)) {
        const int length = static_cast<int>(e->text().size());
        const int from = std::clamp(start, 0, length);
        const int to = end < 0 ? length : std::clamp(end, from, length);
        e->setSelection(from, to - from);
    }
}
// Without a selection both values are the cursor position, so start == end tells the caller that
// nothing is selected.
void CEdit::GetSel(int& start, int& end) const {
    start = end = 0;
    if (auto* e = controls::As<QLineEdit>(m_hWnd)) {
        if (e->hasSelectedText()) {
            start = e->selectionStart();
            end = e->selectionEnd();
        } else {
            start = end = e->cursorPosition();
        }
    }
}
void CEdit::ReplaceSel(const std::string& text) {
    if (auto* e = controls::As<QLineEdit>(m_hWnd)) {
        // insert replaces the selected text, or adds at the cursor when nothing is selected, and
        // the result still has to satisfy the validator and the length limit.
        e->insert(ui::ToQ(text));
    }
}

// Static.
void CStatic::SetBitmap(const QPixmap& bitmap) {
    if (auto* s = controls::As<QLabel>(m_hWnd)) {
        s->setPixmap(bitmap);
    }
}
bool CStatic::HasBitmap() const {
    auto* s = controls::As<QLabel>(m_hWnd);
    return s && !s->pixmap().isNull();
}
int CStatic::GetBitmapId() const {
    if (!m_hWnd) {
        return 0;
    }
    const QVariant id = m_hWnd->property(ui::kBitmapIdProperty);
    return id.isValid() ? id.toInt() : 0;
}
void CStatic::SetTextColor(COLORREF colour) {
    if (auto* s = controls::As<QLabel>(m_hWnd)) {
        QPalette palette = s->palette();
        // Sets the colour for the active, inactive and disabled groups alike, so the label keeps
        // it when disabled. StaticWidget draws with the label's foreground role, by default this
        // same WindowText.
        palette.setColor(QPalette::WindowText, ui::ToQColor(colour));
        s->setPalette(palette);
    }
}
COLORREF CStatic::GetTextColor() const {
    auto* s = controls::As<QLabel>(m_hWnd);
    if (s == nullptr) {
        return 0;
    }
    return ui::FromQColor(s->palette().color(QPalette::WindowText));
}
// When the load fails, the picture shown and its recorded id both stay, so the two still agree.
void CStatic::SetBitmapId(int resourceId) {
    auto* s = controls::As<QLabel>(m_hWnd);
    QPixmap bitmap;
    if (s && ui::LoadBitmap(resourceId, bitmap)) {
        s->setPixmap(bitmap);
        s->setProperty(ui::kBitmapIdProperty, resourceId);
    }
}

// Slider and progress bar.
void CSliderCtrl::SetRange(int minimum, int maximum) {
    if (auto* s = controls::As<QSlider>(m_hWnd)) {
        // Narrowing the range can force the value to move, and that would be sent as if the user
        // had dragged the slider.
        const QSignalBlocker block(s);
        s->setRange(minimum, maximum);
    }
}
// QSlider holds the value within its range, so the range has to be set first: with the default
// maximum of 99, a position of 500 would end up as 99.
void CSliderCtrl::SetPos(int position) {
    if (auto* s = controls::As<QSlider>(m_hWnd)) {
        const QSignalBlocker block(s);
        s->setValue(position);
    }
}
int CSliderCtrl::GetPos() const {
    auto* s = controls::As<QSlider>(m_hWnd);
    return s ? s->value() : 0;
}
int CSliderCtrl::GetRangeMin() const {
    auto* s = controls::As<QSlider>(m_hWnd);
    return s ? s->minimum() : 0;
}
int CSliderCtrl::GetRangeMax() const {
    auto* s = controls::As<QSlider>(m_hWnd);
    return s ? s->maximum() : 0;
}
void CProgressCtrl::SetRange(int lower, int upper) {
    if (auto* p = controls::As<QProgressBar>(m_hWnd)) {
        // QProgressBar resets itself when its value falls outside the new range, so set the
        // position after the range.
        p->setRange(lower, upper);
    }
}
int CProgressCtrl::SetPos(int position) {
    auto* p = controls::As<QProgressBar>(m_hWnd);
    if (!p) {
        return 0;
    }
    const int previous = p->value();
    // QProgressBar ignores a value outside its range; clamping makes 120 in a range of 0 to 100
    // show a full bar instead of leaving the old position.
    p->setValue(std::clamp(position, p->minimum(), p->maximum()));
    return previous;
}
int CProgressCtrl::GetPos() const {
    auto* p = controls::As<QProgressBar>(m_hWnd);
    return p ? p->value() : 0;
}

// Owner-drawn control.
void COwnerDrawCtrl::SetPainter(ui::ControlPainter painter) {
    if (auto* o = controls::As<ui::OwnerDrawWidget>(m_hWnd)) {
        o->painter = std::move(painter);
        o->update();
    }
}
// A new handler is told the current size at once, so it can lay out its content without waiting
// for a resize. An empty handler just ends the notifications.
void COwnerDrawCtrl::SetSizeHandler(ui::SizeHandler handler) {
    auto* o = controls::As<ui::OwnerDrawWidget>(m_hWnd);
    if (!o) {
        return;
    }
    o->sized = std::move(handler);
    if (o->sized) {
        // Copied for the same reason as in resizeEvent: the handler may replace itself while it
        // runs.
        ui::SizeHandler now = o->sized;
        now(o->width(), o->height());
    }
}

// Stays true while the left button is held, even when the pointer has left the control.
bool COwnerDrawCtrl::IsPressed() const {
    const auto* o = controls::As<ui::OwnerDrawWidget>(m_hWnd);
    return o != nullptr && o->pressed;
}

// In the control's own coordinates, and kept after the release until the next press.
POINT COwnerDrawCtrl::GetLastClickPoint() const {
    auto* o = controls::As<ui::OwnerDrawWidget>(m_hWnd);
    return o ? POINT{o->lastClick.x(), o->lastClick.y()} : POINT{};
}
