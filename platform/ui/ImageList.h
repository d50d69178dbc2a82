#pragma once
// Image lists: rows of equal-sized images, built from a bitmap strip (one image per cx pixels
// of its width) or image by image, and drawn by index. Pixels of the mask colour are
// transparent.

#include "platform/ui/WinDefs.h"

#include <memory>

class QPainter;
class QPixmap;

// Draw styles.
inline constexpr UINT ILD_NORMAL = 0x0000;
inline constexpr UINT ILD_TRANSPARENT = 0x0001;
inline constexpr UINT ILD_SELECTED = 0x0004; // blended with the selection colour

// Which image list of a list view or tree view.
inline constexpr int LVSIL_NORMAL = 0;
inline constexpr int LVSIL_SMALL = 1;
inline constexpr int TVSIL_NORMAL = 0;

inline constexpr COLORREF CLR_NONE = 0xFFFFFFFF; // no mask colour, no background

class CImageList {
public:
    CImageList();
    ~CImageList();
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    // An empty list of cx by cy images. False when it exists already or the size is not
    // positive.
    BOOL Create(int cx, int cy);
    // A list cut from the registered bitmap `bitmapId` into images `cx` pixels wide (the
    // bitmap's height); `mask` is the transparent colour (CLR_NONE: none).
    BOOL Create(int bitmapId, int cx, COLORREF mask);
    BOOL DeleteImageList();
    bool IsCreated() const;

    // Appends every image of a strip as wide as a multiple of the image width (a narrower
    // remainder is dropped) and answers the index of the first, -1 when nothing was added.
    int Add(const QPixmap& strip, COLORREF mask = CLR_NONE);
    int GetImageCount() const;
    void GetImageSize(int& cx, int& cy) const;
    // The image at `index` (a null pixmap outside the list).
    QPixmap GetImage(int index) const;

    // Background behind transparent pixels when drawn (CLR_NONE: none); answers the former one.
    COLORREF SetBkColor(COLORREF colour);
    COLORREF GetBkColor() const;

    // Draws image `index` with its top-left corner at `at`; false outside the list.
    BOOL Draw(QPainter& painter, int index, POINT at, UINT style = ILD_NORMAL) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
