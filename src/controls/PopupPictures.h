#pragma once
// The pictures of the message pop-ups, as bitmap resources of the layer.

inline constexpr int kBitmapWarning = 395;     // yellow triangle, black exclamation mark
inline constexpr int kBitmapQuestion = 423;    // speech bubble, blue question mark
inline constexpr int kBitmapError = 424;       // red disc, white cross
inline constexpr int kBitmapInformation = 425; // speech bubble, blue letter i

// Registers the four pictures once.
void RegisterPopupPictures();
