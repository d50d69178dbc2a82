#pragma once
// Seams for tests: an application object, answering modal dialogs, acting as the user on a
// control by id, and PNG shots of every dialog shown (with SUI_SHOTS=DIR in the environment).

#include "platform/ui/WinDefs.h"
#include "platform/ui/Wnd.h"

#include <functional>
#include <string>

class CDialog;
class QWidget;

namespace ui::test {

// Creates the application object once (offscreen in tests) with the application palette.
void EnsureApp();
// Runs pending events (and pending deletions) for at least `ms` of real time (0: once).
void PumpEvents(int ms = 0);
// Runs events until `done` answers true or `maxMs` of real time passed; answers `done()`.
bool PumpUntil(const std::function<bool()>& done, int maxMs = 5000);

// Runs `answer` inside the next modal run that starts (first in, first out), once the dialog is
// initialised and shown. An answer that ends nothing leaves the dialog open.
void OnNextModal(std::function<void(CDialog&)> answer);
// Drops answers no modal run has taken.
void ClearModalAnswers();
int PendingModalAnswers();
// The innermost running modal dialog, or null.
CDialog* ActiveModal();
// The modal dialogs that ran since the last call, by template id (latest last).
std::string TakeModalLog();

// The user's actions, by control id; false when the control does not exist or cannot take it
// (hidden or disabled windows, and the maker's controls drawn greyed, take no mouse input).
bool Click(CDialog& dialog, int controlId);
bool DoubleClick(CDialog& dialog, int controlId);
bool SelectByUser(CDialog& dialog, int controlId, int index); // combo, list box, list view
bool TypeText(CDialog& dialog, int controlId, const std::string& text); // edit: as typed keys
bool SetSliderByUser(CDialog& dialog, int controlId, int position);
// A mouse event at a point of a control's client area; during a move, `button` is the button
// held (None: none). False when the control does not exist or cannot take it.
bool MouseAt(CDialog& dialog, int controlId, ui::MouseKind kind, ui::MouseButton button,
             POINT point);
// A key pressed while the focus is in the dialog (or on the control, when given).
void PressKey(CDialog& dialog, int virtualKey, int controlId = -1);
// Gives a control the keyboard focus, activating its window first.
bool FocusControl(CDialog& dialog, int controlId);
// Point in screen coordinates at the centre of a control (for help tests).
POINT CenterOf(CDialog& dialog, int controlId);
// Whether a control's window takes the user's clicks: shown, enabled, not made click-through,
// and of a kind that reacts to a click (buttons, the maker's buttons, notifying statics, edits,
// combos, lists, sliders, owner-drawn controls, controls with a mouse hook, and the maker's
// labels whose dialog maps a handler for them).
bool TakesClicks(const QWidget* control);

// Screenshots: the directory from SUI_SHOTS ("" when off), the name prefix of the next shots
// (tests set it to the test's name), and a shot of any widget.
std::string ShotsDir();
void SetShotPrefix(const std::string& prefix);
void SaveShot(QWidget* widget, const std::string& name);
// Called by dialogs when shown.
void ShootDialog(QWidget* widget, int templateId);

} // namespace ui::test
