#pragma once
// Fonts by face name and character height in pixels, as the pages ask for them. Faces of the
// original platform are mapped to metric-compatible fonts of this host.

class QFont;

namespace ui {

// A font of `face` whose character height is `pixelHeight` pixels (a negative height as the
// pages request it is taken by its magnitude).
QFont MakeFont(const char* face, int pixelHeight, bool bold = false);

// The standard control font: bold Tahoma, 11 pixels.
QFont StandardFont();

// Registers the substitutes once (MakeFont does it on first use).
void InstallFontSubstitutes();

} // namespace ui
