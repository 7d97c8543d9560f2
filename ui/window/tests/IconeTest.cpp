// Icons: the version drawn for a size and a resolution, ICO files read
// with every version, refused bytes.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "foundation/streams/BytesStream.h"
#include "testing/VerificationExceptions.h"
#include "ui/window/Bitmap.h"
#include "ui/window/ErreursGraphiques.h"
#include "ui/window/Icone.h"
#include "ui/window/tests/OutilsPixels.h"

namespace vx {
namespace {

// Builds icons from plain coloured squares and checks which version is picked, drawn, read and
// written. Colour and side length identify a version, so a wrong choice shows up as a wrong width
// or pixel. FichierIco turns such squares into the bytes of an ICO file in memory, and these go
// through a TBytesStream into LoadFromStream. The last test feeds unreadable bytes to an icon that
// already has a picture and checks that it keeps it.
QImage Carre(int ACote, QRgb ACouleur) {
    QImage image(ACote, ACote, QImage::Format_ARGB32);
    image.fill(ACouleur);
    return image;
}

// An ICO file of 32-bit pictures, each a bitmap (rows bottom-up, height
// doubled for the mask) after the directory.
Octets FichierIco(const std::vector<QImage>& AImages) {
    // The header and the directory go straight into this buffer, while the pictures wait in a
    // second list and are appended at the end, as the directory has to come before them.
    Octets o;
    // Appends the low bytes of a value, lowest first: 1128 (0x0468) on two bytes gives 68 04.
    auto mot = [&](std::uint32_t V, int AOctets) {
        for (int i = 0; i < AOctets; ++i) o.push_back(static_cast<Octet>((V >> (8 * i)) & 0xFF));
    };
    mot(0, 2);
    mot(1, 2);
    mot(static_cast<std::uint32_t>(AImages.size()), 2);
    // Offset of the first picture, past a 6-byte header and 16 bytes per directory entry: 38 for
    // two pictures.
    std::uint32_t position = 6 + 16 * static_cast<std::uint32_t>(AImages.size());
    std::vector<Octets> donnees;
    for (const QImage& image : AImages) {
        Octets d;
        auto ecrire = [&](std::uint32_t V, int AOctets) {
            for (int i = 0; i < AOctets; ++i)
                d.push_back(static_cast<Octet>((V >> (8 * i)) & 0xFF));
        };
        const int w = image.width(), h = image.height();
        ecrire(40, 4);
        ecrire(w, 4);
        ecrire(2 * h, 4);
        ecrire(1, 2);
        ecrire(32, 2);
        for (int i = 0; i < 6; ++i) ecrire(0, 4);
        for (int y = h - 1; y >= 0; --y)
            for (int x = 0; x < w; ++x) ecrire(image.pixel(x, y), 4);
        // A mask row has one bit per pixel, padded to a multiple of four bytes: 16 pixels give 47
        // / 32 * 4 = 4 bytes. The bits stay zero, so transparency comes from the alpha channel.
        const int masque = (w + 31) / 32 * 4;
        for (int i = 0; i < masque * h; ++i) d.push_back(0);
        mot(w, 1);
        mot(h, 1);
        mot(0, 2);
        mot(1, 2);
        mot(32, 2);
        // The entry holds the picture's size, so it can only be written once the picture is
        // complete. A 16-pixel square takes 40 + 1024 + 64 = 1128 bytes, which puts the next
        // picture at 38 + 1128 = 1166.
        mot(static_cast<std::uint32_t>(d.size()), 4);
        mot(position, 4);
        position += static_cast<std::uint32_t>(d.size());
        donnees.push_back(std::move(d));
    }
    for (const Octets& d : donnees) o.insert(o.end(), d.begin(), d.end());
    return o;
}

TEST(Icone, LaVersionLaMieuxAjustee) {
    // The versions are added out of size order, so side 17 must give 32 although 48 was added
    // before it.
    TIcon icone;
    icone.AjouterVersion(Carre(16, 0xFFFF0000));
    icone.AjouterVersion(Carre(48, 0xFF00FF00));
    icone.AjouterVersion(Carre(32, 0xFF0000FF));
    EXPECT_EQ(icone.Width(), 16);
    struct TCas {
        int Cote, Attendu;
    };
    // The smallest at least as large, else the largest.
    for (const TCas k :
         {TCas{10, 16}, TCas{16, 16}, TCas{17, 32}, TCas{32, 32}, TCas{40, 48}, TCas{96, 48}}) {
        const QImage* v = icone.VersionPour(k.Cote);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->width(), k.Attendu) << "side " << k.Cote;
    }
    EXPECT_EQ(TIcon().VersionPour(16), nullptr);
}

TEST(Icone, UnEcranDenseDessineLaGrandeVersion) {
    TIcon icone;
    icone.AjouterVersion(Carre(16, 0xFFFF0000));
    icone.AjouterVersion(Carre(32, 0xFF0000FF));
    // The rectangle is 16 logical pixels wide: 16 device pixels at ratio 1, where the red version
    // fits, and 32 at ratio 2, where the blue one does.
    for (const qreal ratio : {1.0, 2.0}) {
        TBitmap b;
        b.SetDevicePixelRatio(ratio);
        tests::PreparerBlanc(b, 40, 40);
        b.Canvas().StretchDraw({4, 4, 20, 20}, icone);
        const QRgb milieu =
            b.Image().pixel(static_cast<int>(12 * ratio), static_cast<int>(12 * ratio));
        EXPECT_EQ(milieu & 0xFFFFFF, ratio == 1 ? 0xFF0000u : 0x0000FFu) << "ratio " << ratio;
        // Nothing outside the rectangle.
        EXPECT_EQ(
            b.Image().pixel(static_cast<int>(21 * ratio), static_cast<int>(12 * ratio)) & 0xFFFFFF,
            0xFFFFFFu);
    }
}

TEST(Icone, UnFichierIcoDonneChaqueVersion) {
    TBytesStream flux(FichierIco({Carre(16, 0xFFFF0000), Carre(32, 0x800000FF)}));
    TIcon icone;
    icone.LoadFromStream(flux);
    ASSERT_EQ(icone.NombreVersions(), 2);
    EXPECT_EQ(icone.Version(0).width(), 16);
    EXPECT_EQ(icone.Version(1).width(), 32);
    EXPECT_EQ(icone.Version(0).pixel(3, 3), 0xFFFF0000u);
    // Only the alpha is compared for the half-transparent picture.
    EXPECT_EQ(qAlpha(icone.Version(1).pixel(3, 3)), 0x80);

    // Written and read back: its first version.
    TBytesStream ecrit;
    icone.SaveToStream(ecrit);
    // Writing leaves the position after the last byte, so it goes back to the start before
    // reading.
    ecrit.SetPosition(0);
    TIcon relue;
    relue.LoadFromStream(ecrit);
    ASSERT_EQ(relue.NombreVersions(), 1);
    EXPECT_EQ(relue.Version(0).pixel(8, 8), 0xFFFF0000u);
}

TEST(Icone, DesOctetsIllisiblesLaissentLIconeTelleQuelle) {
    TIcon icone(Carre(16, 0xFFFF0000));
    // The second case announces one picture but stops three bytes into its directory entry.
    for (const Octets& octets : {Octets{}, Octets{0, 0, 1, 0, 1, 0, 7, 7, 7}}) {
        TBytesStream flux(octets);
        tests::AttendreErreur<EInvalidGraphic>([&] { icone.LoadFromStream(flux); },
                                               u"Les données ne sont pas une image lisible.");
        EXPECT_EQ(icone.NombreVersions(), 1);
        EXPECT_EQ(icone.Width(), 16);
    }
}

}  // namespace
}  // namespace vx
