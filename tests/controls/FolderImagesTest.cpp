#include "src/controls/FolderImages.h"
#include "platform/ui/ImageList.h"
#include "tests/platform/ui/UiTest.h"

#include <QImage>
#include <QPixmap>

#include <set>

namespace folder_images_test {

class FolderImagesTest : public UiTest {};

TEST_F(FolderImagesTest, TenMaskedImagesAllDifferent) {
    RegisterFolderImages();
    CImageList images;
    ASSERT_TRUE(images.Create(kBitmapFolderImages, kFolderImageSize, 0x000000));
    ASSERT_EQ(images.GetImageCount(), kFolderImageCount);
    int cx = 0;
    int cy = 0;
    images.GetImageSize(cx, cy);
    EXPECT_EQ(cx, 16);
    EXPECT_EQ(cy, 16);
    std::set<QByteArray> distinct;
    for (int i = 0; i < kFolderImageCount; ++i) {
        SCOPED_TRACE(i);
        const QImage image = images.GetImage(i).toImage();
        EXPECT_EQ(qAlpha(image.pixel(0, 15)), 0) << "the black background is masked";
        int opaque = 0;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                opaque += qAlpha(image.pixel(x, y)) != 0 ? 1 : 0;
            }
        }
        EXPECT_GT(opaque, 20) << "something is drawn";
        distinct.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()),
                                   static_cast<int>(image.sizeInBytes())));
    }
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(kFolderImageCount));
}

} // namespace folder_images_test
