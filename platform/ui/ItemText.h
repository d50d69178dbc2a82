#pragma once
// The text of an owner-drawn list item, drawn as the item painters of the pages draw it.

#include <string>

class QPainter;
class QRect;

namespace ui {

// Draws `text` on one line, aligned by `alignment` (Qt flags) in `area`: "&&" shows one "&", and
// a single "&" underlines the character after it.
void DrawItemText(QPainter& painter, const QRect& area, int alignment, const std::string& text);

} // namespace ui
