#pragma once
// Fonts by face name and character height in pixels, as the pages ask for them. Faces of the
// original platform are mapped to metric-compatible fonts of this host.

class QFont;

namespace ui {

// A font of `face` whose character height is `pixelHeight` pixels (a negative height as the
// pages request it is taken by its magnitude).
QFont MakeFont(const char* face, int pixelHeight, bool bold = false);

// A font as a logical font record asks for it: a negative height is the character height in
// pixels, a positive one the cell height (ascent and descent), 0 the default size; an average
// character width above 0 narrows or widens the characters to it.
QFont MakeLogicalFont(const char* face, int logicalHeight, int averageWidth, bool bold = false);

// The standard control font: bold Tahoma, 11 pixels.
QFont StandardFont();

// Registers the substitutes once (MakeFont does it on first use).
void InstallFontSubstitutes();

} // namespace ui
