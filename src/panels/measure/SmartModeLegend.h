#pragma once
// The Smart Mode legend (399): the page's layout, the grid cells' colours and fonts in the order
// the grid chooses them, and the path and interface type names of both wordings. Modeless; the
// page opens it and closes it.

#include "platform/ui/Dialog.h"

#include <QFont>

#include <string>

class CTabSmartMode;

namespace smart_mode {

// A sample of the legend: the grid colour rule it shows (-1: green with the font of `font`), the
// sample's caption ("?" or "Type"), its font (0 plain, 1 underlined, 2 italic and underlined),
// white caption, and the items of its text and bracketed second line in the legend captions.
struct LegendSample {
    int colourRule;
    bool unidentified;
    int font;
    bool white;
    int textItem;
    int noteItem;
};
inline constexpr int kLegendSampleCount = 12;
extern const LegendSample kLegendSamples[kLegendSampleCount];

} // namespace smart_mode

class CPopUpSmartModeLegend : public CDialog {
public:
    static constexpr int IDD = 399;
    static constexpr DWORD kHelpId = 0x3104D;

    explicit CPopUpSmartModeLegend(CTabSmartMode* page);

    // The sample's fill colour, caption and font as drawn.
    COLORREF SampleColour(int sample) const;
    std::string SampleCaption(int sample) const;
    const QFont& SampleFont(int sample) const;
    const std::string& InterfaceBarCaption() const { return m_interfaceBarCaption; }

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void OnHelp(POINT cursor) override;
    void OnOK() override {}
    void OnCancel() override {}

private:
    void SetCaptions();

    CTabSmartMode* m_page;
    QFont m_fonts[3];
    std::string m_unidentifiedCaption = "?";
    std::string m_typeCaption = "Type";
    std::string m_interfaceBarCaption = "Interface";
};
