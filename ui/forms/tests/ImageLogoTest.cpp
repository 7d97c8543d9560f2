#include <gtest/gtest.h>

#include "ui/forms/patience/ImageLogo.h"
#include "ui/window/Bitmap.h"

namespace vx {
namespace {

// The control shows either its own picture or the cache's: switching from
// one to the other never leaves it showing a picture it freed, and a name
// the program has no picture for leaves it empty.
TEST(ImageLogo, UneImagePropreOuCelleDuCacheJamaisUneImageLiberee) {
    TImageLogo image(nullptr);
    auto propre = std::make_unique<TBitmap>(12, 8);
    const TGraphic* adresse = propre.get();
    image.SetPicture(std::move(propre));
    EXPECT_EQ(image.Picture(), adresse);
    image.AjusterAImage();
    EXPECT_EQ(image.Width(), 12);
    EXPECT_EQ(image.Height(), 8);

    EXPECT_FALSE(image.Charger(u"ImageLogoAbsenteDesRessources"));
    EXPECT_EQ(image.Picture(), nullptr);
    EXPECT_EQ(image.NomImage(), u"ImageLogoAbsenteDesRessources");
    // Nothing to take the size of: the control keeps its own.
    image.AjusterAImage();
    EXPECT_EQ(image.Width(), 12);

    image.SetPicture(std::make_unique<TBitmap>(3, 3));
    ASSERT_NE(image.Picture(), nullptr);
    EXPECT_EQ(image.Picture()->Width(), 3);
    EXPECT_TRUE(image.NomImage().empty());
    EXPECT_FALSE(image.Charger(u""));
    EXPECT_EQ(image.Picture(), nullptr);
}

}  // namespace
}  // namespace vx
