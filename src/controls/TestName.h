#pragma once
// Gives Test 1 or Test 2 a name of at most 8 characters: stand-alone it renames the test in the
// test-case record at once; as the wizard's last step it hands the name to the Connection page
// and moves the wizard on or back. Modeless; the Connection page closes and deletes it.

#include "platform/ui/Dialog.h"

#include <string>

class PageSwitchHost;
class TestCaseData;
class TestNameHost;

class CTestName : public CDialog {
public:
    static constexpr int IDD = 396;
    static constexpr int IDC_TITLE = 4385;
    static constexpr int IDC_LABEL = 4384;
    static constexpr int IDC_NAME = 4383;
    static constexpr int IDC_CANCEL = 1330;
    static constexpr int IDC_BACK = 1769;
    static constexpr int IDC_NEXT = 4235;
    static constexpr int IDC_FINISH = 1322;
    static constexpr int kNameLimit = 8;
    static constexpr int kRenameStep = 24;
    static constexpr int kChoiceStepDialog = 265;
    static constexpr int kEthernetRateDialog = 410;
    static constexpr int kEthernetInterfaceDialog = 411;

    // mode 1 wizard, 0 stand-alone; test 0 or 1. Creates the window (hidden) at once, centred
    // over the page; `mainWindow` is the main window's page switching.
    CTestName(TestNameHost& page, CWnd* pageWindow, TestCaseData* data, PageSwitchHost& mainWindow,
              int mode, int test, int step, int rateStep);

    // Closes the dialog when it is the one of `test`.
    void CloseForTest(int test);

    int Mode() const { return m_nMode; }
    int Test() const { return m_nTest; }
    std::string m_strName;

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void OnOK() override;
    void OnCancel() override {}
    void OnClose() override;
    void OnEraseBkgnd(QPainter& painter) override;
    void OnFocusChange(int controlId, bool gained, const ui::FocusPeer& other) override;

private:
    void OnFinish();
    void OnBack();
    void OnCancelButton();
    void Arrange();

    TestNameHost& m_page;
    TestCaseData* m_pData;
    PageSwitchHost& m_mainWindow;
    int m_nMode;
    int m_nTest;
    int m_nStep;
    int m_nRateStep;
    std::string m_strTitle;
    std::string m_strLabel;
    std::string m_strCancel;
    std::string m_strFinish;
};
