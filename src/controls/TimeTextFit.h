#pragma once
// Time texts and the fields that show them: the texts every form the operator can choose gives
// at its widest, and a field made to show each of them whole on one line.

#include <string>
#include <vector>

class CWnd;
class QFont;

namespace time_text_fit {

// The forms of the Time Format setting (ISO and USA), each with its empty text and moments
// morning and afternoon.
std::vector<std::string> ClockTexts();
// The elapsed-time texts of a test timer and of the logger's relative times (up to 999 days).
std::vector<std::string> DurationTexts();
// Pixels of the widest of the texts in the font, each digit taken as the font's widest digit
// (so the value shown never matters).
int WidestAdvance(const QFont& font, const std::vector<std::string>& texts);
// Pixels a field leaves for its text: its width less the frame and margins of its kind.
int TextRoom(const CWnd& field);
// One line without wrapping, in the field's font made smaller (never larger) until the widest
// of the texts fits.
void FitField(CWnd& field, const std::vector<std::string>& texts);

} // namespace time_text_fit
