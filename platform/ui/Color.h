#pragma once
// The application's colours, given as COLORREF (0x00BBGGRR) as the pages state them.

#include "platform/base/Types.h"

class QColor;
class QApplication;

namespace ui {

inline constexpr COLORREF kPageColor = 0xDAC9BE;      // pages, steps, pop-ups, buttons
inline constexpr COLORREF kFieldColor = 0xFAFAFA;     // fields and list rows
inline constexpr COLORREF kSelectionColor = 0xAD5B57; // selected or focused list item
inline constexpr COLORREF kDisabledTextColor = 0xB4B4B4;
inline constexpr COLORREF kBlack = 0x000000;
inline constexpr COLORREF kWhite = 0xFFFFFF;
inline constexpr COLORREF kGridLineColor = 0xC0C0C0; // lines between list cells

// System colours by index: the menu, its text, the highlight and its text, grey text, window
// and window text, as the application's palette has them.
inline constexpr int COLOR_WINDOW = 5;
inline constexpr int COLOR_MENU = 4;
inline constexpr int COLOR_MENUTEXT = 7;
inline constexpr int COLOR_WINDOWTEXT = 8;
inline constexpr int COLOR_HIGHLIGHT = 13;
inline constexpr int COLOR_HIGHLIGHTTEXT = 14;
inline constexpr int COLOR_GRAYTEXT = 17;
COLORREF GetSysColor(int index);

// COLORREF to QColor: 0x0000FF is red, 0xFF0000 is blue.
QColor ToQColor(COLORREF colour);
COLORREF FromQColor(const QColor& colour);

// Installs the page, field, selection and disabled-text colours and the standard font (bold
// Tahoma, 11 pixels) as the application's defaults.
void ApplyAppPalette(QApplication& app);

} // namespace ui
