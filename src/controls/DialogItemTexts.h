#pragma once
// Sets the texts of a run of a dialog's controls from a table of texts.

#include <cstddef>
#include <string>

class CDialog;

// Sets controls ids[first - 1] to ids[count - 1]: each to its own text of `texts` (oneTextPerId)
// or all to texts[0]. Nothing when first - 1 is not below count; a control the dialog lacks is
// skipped.
void SetDlgItemTextsFromTable(CDialog& dialog, std::size_t count, const int* ids,
                              const std::string* texts, bool oneTextPerId, std::size_t first);
