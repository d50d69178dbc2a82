#pragma once
// A small fixed-text question box (Yes and No) whose question is one of four texts of
// g_strMessageBoxTexts in the current language; the caller reads m_nAnswer after DoModal.

#include "platform/ui/Dialog.h"

class CMessageBox : public CDialog {
public:
    static constexpr int IDD = 250;
    static constexpr int IDC_TITLE = 1933;
    static constexpr int IDC_QUESTION = 1040;
    static constexpr int IDC_NOTICE = 1041;
    static constexpr int IDC_YES = 1750;
    static constexpr int IDC_NO = 1716;
    static constexpr int IDC_OK = 1407;

    // kind 1: Yes/No question; kind 2: notice with OK. message 1-4 picks the question.
    CMessageBox(CWnd* parent, int kind, int message);

    // 1 after Yes, 0 after No (and before any answer).
    int m_nAnswer = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override {}
    void OnCancel() override {}

private:
    int m_kind;
    int m_message;
    std::string m_strTitle;
    std::string m_strQuestion;
    std::string m_strYes;
    std::string m_strNo;
    std::string m_strNotice;
    std::string m_strOk;
};
