#pragma once
// The folder tree's image list: one bitmap of ten 16 x 16 images side by side, on a black
// background that the image list takes as its mask.

inline constexpr int kBitmapFolderImages = 419;
inline constexpr int kFolderImageSize = 16;
inline constexpr int kFolderImageCount = 10;

// Image indices.
inline constexpr int kImageFolderClosed = 0;
inline constexpr int kImageFolderOpen = 1;
inline constexpr int kImageComputer = 2;
inline constexpr int kImageDesktop = 3;
inline constexpr int kImageNetwork = 4;
inline constexpr int kImageRemovableDrive = 5;
inline constexpr int kImageFixedDrive = 6;
inline constexpr int kImageCdRomDrive = 7;
inline constexpr int kImageNetworkDrive = 8;
inline constexpr int kImageDocuments = 9;

// Registers the bitmap once.
void RegisterFolderImages();
