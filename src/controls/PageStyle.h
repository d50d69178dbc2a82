#pragma once
// The look the pages and panels share: edits and static controls on the light field colour,
// buttons and the dialog on the page colour, combo boxes in bold Tahoma with a 16-pixel selection
// field and 21-pixel items, and the keys that never close a page.

#include "platform/base/Types.h"

class CDialog;
class QPainter;
class QPixmap;
class QRect;
class QWidget;

namespace page_style {

// Gives a widget one background colour in every state (a disabled or read-only edit keeps it),
// or in the disabled state only; `fill` paints the background of a widget that draws none.
void PaintBackground(QWidget* widget, COLORREF colour, bool fill, bool disabledOnly);
// Colours every control of the dialog's template. `allEdits` false leaves the edits the user
// types in to the default colours (read-only edits count as static controls).
void ApplyColourScheme(CDialog& dialog, bool allEdits);
// The bold "Tahoma" 11-pixel font on a combo box, its selection field 16 and its items 21
// pixels high; nothing when the dialog has no such control.
void ApplyComboStyle(CDialog& dialog, int comboId);
// Enter and Escape: a page or a modeless pop-up takes them and stays open.
bool IsClosingKey(int virtualKey);
// A tab strip `width` x `height` pixels: one tab around each label rectangle (left, top, right,
// bottom), tab `front` (1 to count; 0 none) in front of the others.
QPixmap TabStrip(const int (*labelRects)[4], int count, int front, int width, int height);
// The raised band between the two halves of a page, `width` x `height` pixels, in the page
// colours.
QPixmap SeparatorBand(int width, int height);
// The frame of a setup step and of the pop-ups drawn over the diagram: the page colour inside a
// dark outline, then a light edge at the top and left and a shadow at the bottom and right.
inline constexpr COLORREF kStepFrameOutline = 0x404040;
inline constexpr COLORREF kStepFrameLight = 0xFFFFFF;
inline constexpr COLORREF kStepFrameShadow = 0x808080;
void PaintStepFrame(QPainter& painter, const QRect& area);
// The frame borders of the tabbed pages (bitmaps 218 left, 219 right, 220 bottom), registered
// once.
void RegisterFrameBorders();

} // namespace page_style
