#pragma once
// An injection rate shown as "%d.%dx10E-%d" in a static that notifies clicks: a click edits it in
// the rate pop-up on copies of its three parts, within the limits of the rate's kind.

#include "src/controls/ChangeRateDlg.h"

#include <memory>
#include <span>
#include <string>

namespace panels {

struct RateLimits {
    ErrorRateCode highest = 0;
    ErrorRateCode lowest = 0;
};

// The limits of a kind from a table indexed by kind; none for a kind the table does not hold.
const RateLimits* RateLimitsOf(std::span<const RateLimits> rows, int kind);

class RateField {
public:
    RateField(CDialog& page, int staticId);
    // Ends the pop-up when the field goes while it is open.
    ~RateField();
    RateField(const RateField&) = delete;
    RateField& operator=(const RateField&) = delete;

    // Takes a rate and shows it.
    void Set(ErrorRateCode code);
    // Takes a rate and leaves the text as it is (a page that draws nothing still sends it).
    void Hold(ErrorRateCode code);
    ErrorRateCode Code() const { return rate::Pack(m_digit, m_tenths, m_exponent); }
    const std::string& Text() const { return m_text; }
    void ShowText();
    // Runs the pop-up (limits, when given; `mode` 1 hides its arrows) on copies; on OK the field
    // takes and shows the new rate and answers true. False also when the field went with its page
    // while the pop-up ran (a page rebuilt by an item dispatched meanwhile): the caller then
    // touches nothing more.
    bool Edit(const RateLimits* limits, int mode = 0);
    // Ends an open pop-up with IDCANCEL.
    void Close();
    bool IsOpen() const { return m_pDialog != nullptr; }
    // What the macro recorder is told of a chosen rate: its text in lower case.
    std::string RecordedText() const;

private:
    CDialog& m_page;
    int m_staticId;
    unsigned m_digit = 0;
    unsigned m_tenths = 0;
    unsigned m_exponent = 0;
    std::string m_text;
    CChangeRateDlg* m_pDialog = nullptr;
    // Cleared by the destructor; a running pop-up holds a share of it.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace panels
