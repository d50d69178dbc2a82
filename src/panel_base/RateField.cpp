/*
 * Keeps an injection rate as digit, tenths and exponent, unpacked from one code, and draws its
 * text from them. Editing runs a modal pop-up on local copies, so a cancelled edit changes
 * nothing. The destructor and a running edit share a flag that tells the edit whether the field
 * still exists.
 */
#include "src/panel_base/RateField.h"

#include <algorithm>
#include <cctype>

namespace panels {

const RateLimits* RateLimitsOf(std::span<const RateLimits> rows, int kind) {
    if (kind < 0 || static_cast<std::size_t>(kind) >= rows.size()) {
        return nullptr;
    }
    return &rows[static_cast<std::size_t>(kind)];
}

RateField::RateField(CDialog& page, int staticId) : m_page(page), m_staticId(staticId) {}

// The flag falls before the pop-up is ended, so an Edit still inside DoModal finds it false.
RateField::~RateField() {
    *m_alive = false;
    Close();
}

void RateField::Set(ErrorRateCode code) {
    Hold(code);
    ShowText();
}

void RateField::Hold(ErrorRateCode code) {
    // 0x01020003 gives digit 1, tenths 2 and exponent 3.
    m_digit = (code >> 24) & 0xFF;
    m_tenths = (code >> 16) & 0xFF;
    m_exponent = code & 0xFFFF;
}

void RateField::ShowText() {
    m_text = rate::TextOf(m_digit, m_tenths, m_exponent);
    m_page.SetDlgItemText(m_staticId, m_text);
}

bool RateField::Edit(const RateLimits* limits, int mode) {
    unsigned digit = m_digit;
    unsigned tenths = m_tenths;
    unsigned exponent = m_exponent;
    CChangeRateDlg dialog(&m_page, &digit, &tenths, &exponent);
    if (mode != 0) {
        dialog.SetMode(mode);
    }
    if (limits != nullptr) {
        dialog.SetMaxRate(limits->highest);
        dialog.SetMinRate(limits->lowest);
    }
    m_pDialog = &dialog;
    const std::shared_ptr<bool> alive = m_alive;
    const int result = dialog.DoModal();
    // Once the field is gone no member may be touched; the local share keeps the flag itself
    // readable.
    if (!*alive) {
        return false;
    }
    m_pDialog = nullptr;
    if (result != IDOK) {
        return false;
    }
    m_digit = digit;
    m_tenths = tenths;
    m_exponent = exponent;
    ShowText();
    return true;
}

void RateField::Close() {
    if (m_pDialog != nullptr) {
        m_pDialog->EndDialog(IDCANCEL);
        m_pDialog = nullptr;
    }
}

std::string RateField::RecordedText() const {
    std::string recorded = m_text;
    std::transform(recorded.begin(), recorded.end(), recorded.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return recorded;
}

} // namespace panels
