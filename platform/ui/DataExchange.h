#pragma once
// Dialog data exchange: members move into the controls (UpdateData(FALSE)) or back out of them
// with validation (UpdateData(TRUE)). A dialog lists its exchanges in DoDataExchange.
//
// A value that does not parse is reported through the message box service, the focus goes back
// to the field (its text selected) and the exchange fails: every later DDX call of the same
// exchange does nothing, the remaining members keep their values, and UpdateData answers FALSE.
// Code in DoDataExchange that does more than DDX calls checks Failed().

#include "platform/ui/WinDefs.h"

#include <string>

class CDialog;
class CWnd;

class CDataExchange {
public:
    CDataExchange(CDialog* dialog, BOOL saveAndValidate);

    // TRUE: controls to members (with validation); FALSE: members to controls.
    BOOL m_bSaveAndValidate;
    CDialog* m_pDlgWnd;

    // The control of the next exchange; null when the dialog has no such control.
    CWnd* PrepareCtrl(int id);
    CWnd* PrepareEditCtrl(int id);
    // Ends the exchange as failed: the focus goes back to the last prepared control (an edit
    // also gets its whole text selected).
    void Fail();
    bool Failed() const { return m_failed; }

private:
    int m_idLastControl = -1;
    bool m_bEditLastControl = false;
    bool m_failed = false;
};

// Binds a handle object of the dialog's class to the control of that id (once; a new window of
// a second modal run is bound again). The handle forgets the window when it is destroyed.
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);

// The window text of an edit, static or label control.
void DDX_Text(CDataExchange* pDX, int id, std::string& value);
// Numbers as decimal text; blanks and tabs around the number are allowed, nothing else.
void DDX_Text(CDataExchange* pDX, int id, int& value);
void DDX_Text(CDataExchange* pDX, int id, long& value);
void DDX_Text(CDataExchange* pDX, int id, UINT& value);
void DDX_Text(CDataExchange* pDX, int id, double& value);

// Index of the combo box's selection (-1 for none); setting it sends no notification.
void DDX_CBIndex(CDataExchange* pDX, int id, int& index);
// Check box state: 0 clear, 1 checked, 2 indeterminate.
void DDX_Check(CDataExchange* pDX, int id, int& value);
// `id` is the first radio button of a group; the value is the index of the checked button
// within the group, -1 when none is checked.
void DDX_Radio(CDataExchange* pDX, int id, int& value);
// A text property of the maker's button or label control, by dispatch id (the caption, -518).
void DDX_OCText(CDataExchange* pDX, int id, int dispid, std::string& value);

namespace ui {
// The messages a failed exchange shows.
inline constexpr const char* kParseIntText = "Please enter an integer.";
inline constexpr const char* kParseUintText = "Please enter a positive integer.";
inline constexpr const char* kParseRealText = "Please enter a number.";
} // namespace ui
