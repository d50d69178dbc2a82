#pragma once
// The user's mouse as the window system delivers it: clicks go to the top-level window at a
// point and reach whatever widget lies there, so a control that something covers does not get
// them. Page and panel tests use these beside the handler-level seams of platform/ui.

#include <gtest/gtest.h>

#include <string>
#include <vector>

class CDialog;
class QWidget;

namespace sui::test {

// A left click (press and release) on the top-level window at the centre of the control, as
// the window system delivers it. False when the control is missing or not shown.
bool ClickOnScreen(CDialog& dialog, int controlId);
bool DoubleClickOnScreen(CDialog& dialog, int controlId);
// The same at a point of a widget (its own coordinates).
bool ClickOnScreenAt(QWidget* widget, int x, int y);

// The controls of the dialog, and of the dialogs inside it, that take clicks but are not the
// widget that a click at their centre reaches: each described with what lies there instead.
std::vector<std::string> CoveredControls(CDialog& dialog);
// Passes when the dialog is shown and every clickable control of it is reached at its centre.
::testing::AssertionResult NothingCovers(CDialog& dialog);

} // namespace sui::test
