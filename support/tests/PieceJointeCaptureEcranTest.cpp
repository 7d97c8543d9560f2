// The screen-capture attachment: taken from the clipboard once, at its
// creation; a picture gives an enabled choice whose bytes are that picture
// as PNG (read back), no picture a disabled one that sends nothing.

#include <gtest/gtest.h>

#include <QImage>

#include "foundation/streams/BytesStream.h"
#include "support/capture/PieceJointeCaptureEcran.h"
#include "support/tests/CourrierAssistanceEssai.h"
#include "ui/window/Bitmap.h"
#include "ui/window/pressepapiers/PressePapiers.h"

namespace vx::tests {
namespace {

// The drawn line falls one row per column and wraps at the bottom: in a 9 by 5 picture, column 7
// gets its pixel at row 2, coloured (70, 200, 30). A flipped, shifted or recoloured copy therefore
// compares unequal. AHauteur must not be zero, as it is the divisor.
QImage Motif(int ALargeur, int AHauteur, QRgb AFond) {
    QImage image(ALargeur, AHauteur, QImage::Format_ARGB32);
    image.fill(AFond);
    for (int x = 0; x < ALargeur; ++x) image.setPixel(x, x % AHauteur, qRgb(10 * x, 200, 30));
    return image;
}

// Call it before creating the capture that should hold the picture; called afterwards, it serves
// to show that the capture keeps its own.
void MettreImage(const QImage& AImage) {
    TBitmap bitmap;
    bitmap.Assign(AImage);
    Clipboard().Assign(bitmap);
}

// Each call writes into a new stream, so calling it twice on one attachment also checks that the
// bytes can be produced again.
QImage Relue(IPieceJointeCourrierAssistance& APiece) {
    TBytesStream flux;
    EXPECT_TRUE(APiece.EcrireDansFlux(flux));
    const Octets& octets = flux.GetContenu();
    // The PNG signature, then a picture a standard reader decodes.
    EXPECT_GE(octets.size(), 8u);
    EXPECT_EQ(std::string(octets.begin(), octets.begin() + 8), std::string("\x89PNG\r\n\x1a\n", 8));
    QImage image;
    EXPECT_TRUE(image.loadFromData(octets.data(), static_cast<int>(octets.size()), "PNG"));
    // The decoder picks its own pixel format, and QImage equality compares formats too; Motif
    // builds in ARGB32, so the copy must be brought to it.
    return image.convertToFormat(QImage::Format_ARGB32);
}

class PieceJointeCaptureEcran : public TestCourrierAssistance {
protected:
    // The clipboard outlives the fixture, so it is emptied after each test, even one stopped by a
    // failed ASSERT.
    ~PieceJointeCaptureEcran() override { Clipboard().Clear(); }
};

TEST_F(PieceJointeCaptureEcran, SansImageRienNEstOffert) {
    // Text rather than an empty clipboard: having some content is not enough to make the capture
    // available.
    Clipboard().SetAsText(u"du texte seulement");
    const RefPtr<TPieceJointeCaptureEcran> capture(Creer<TPieceJointeCaptureEcran>());
    EXPECT_FALSE(capture->EstDisponible());
    EXPECT_FALSE(capture->EstSelectionnee());
    EXPECT_TRUE(capture->EstPieceJointeSimple());
    TBytesStream flux;
    EXPECT_FALSE(capture->EcrireDansFlux(flux));
    EXPECT_EQ(flux.GetSize(), 0);

    // Even chosen, an unavailable capture is not sent.
    capture->SetSelectionnee(true);
    auto c = Courrier();
    Remplir(*c);
    c->SetPiecesJointes({capture});
    EXPECT_TRUE(c->EnvoyerMailAssistance());
    // The chosen but unavailable piece is skipped without failing the send: no upload, yet the
    // message itself still leaves.
    EXPECT_TRUE(FServeur.RequetesVers("/assistance/v1/Upload").empty());
    EXPECT_EQ(FServeur.RequetesVers("/assistance/v1/Mail").size(), 1u);
}

TEST_F(PieceJointeCaptureEcran, UneImageDonneCaptureEcranPngTelleQuelle) {
    const QImage source = Motif(9, 5, qRgb(250, 250, 250));
    MettreImage(source);
    const RefPtr<TPieceJointeCaptureEcran> capture(Creer<TPieceJointeCaptureEcran>());
    EXPECT_TRUE(capture->EstDisponible());
    // Available does not mean chosen: the user has to tick it.
    EXPECT_FALSE(capture->EstSelectionnee());
    EXPECT_EQ(Utf16VersUtf8(capture->GetNomFichier()), "CaptureEcran.png");
    EXPECT_EQ(Utf16VersUtf8(capture->GetLibelle()), "la capture d'écran");
    EXPECT_EQ(Relue(*capture), source);

    // A later picture on the clipboard changes nothing.
    MettreImage(Motif(4, 4, qRgb(0, 0, 0)));
    EXPECT_EQ(Relue(*capture), source);
}

TEST_F(PieceJointeCaptureEcran, CocheeElleEstTeleverseeAvantLeCourrier) {
    const QImage source = Motif(6, 3, qRgb(0, 0, 255));
    MettreImage(source);
    const RefPtr<TPieceJointeCaptureEcran> capture(Creer<TPieceJointeCaptureEcran>());
    capture->SetSelectionnee(true);
    auto c = Courrier();
    Remplir(*c);
    c->SetPiecesJointes({capture});
    EXPECT_TRUE(c->EnvoyerMailAssistance());
    const auto requetes = FServeur.Requetes();
    // ASSERT, since the indexing below needs both requests; their positions prove the upload came
    // first.
    ASSERT_EQ(requetes.size(), 2u);
    EXPECT_EQ(requetes[0].Chemin, "/assistance/v1/Upload");
    EXPECT_EQ(requetes[0].Entete("X-Upload-Content-Name"), "CaptureEcran.png");
    const std::string recu = FServeur.Recu("CaptureEcran.png");
    QImage image;
    ASSERT_TRUE(image.loadFromData(reinterpret_cast<const uchar*>(recu.data()),
                                   static_cast<int>(recu.size()), "PNG"));
    EXPECT_EQ(image.convertToFormat(QImage::Format_ARGB32), source);
    EXPECT_EQ(requetes[1].Chemin, "/assistance/v1/Mail");
    // The message refers to the upload by the same name as its header gave.
    EXPECT_NE(requetes[1].Corps.find(R"("Nom":"CaptureEcran.png")"), std::string::npos)
        << requetes[1].Corps;
}

}  // namespace
}  // namespace vx::tests
