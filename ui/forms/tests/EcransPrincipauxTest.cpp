#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "testing/EvenementsQt.h"
#include "testing/PompeQt.h"
#include "ui/controls/communs/ToolBar.h"
#include "ui/controls/tests/EcranEssai.h"
#include "ui/drawing/dpi/PreparationSkin.h"
#include "ui/forms/principale/EcransPrincipaux.h"
#include "ui/window/Couleurs.h"
#include "ui/window/Souris.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/controles/Panneau.h"

namespace vx::tests {
namespace {

// A borderless main window that keeps the system commands it is sent
// instead of asking the window system to move it.
class TFenetreTemoin : public TForm {
public:
    TFenetreTemoin() : TForm(nullptr) {
        BorderStyle = bsNone;
        SetBounds(0, 0, 320, 120);
    }
    std::vector<WPARAM> Commandes;

    void Dispatch(TMessage& AMessage) override {
        if (AMessage.Msg == WM_SYSCOMMAND) {
            Commandes.push_back(AMessage.WParam);
            return;
        }
        TForm::Dispatch(AMessage);
    }
};

QImage Capture(TCustomForm& AFenetre) {
    AFenetre.Show();
    Pomper();
    return AFenetre.Widget()->grab().toImage();
}

TColor Pixel(const QImage& AImage, const TCustomForm& AFenetre, const TControl& AControle, int X,
             int Y) {
    const TPoint o = AControle.ClientOrigin(), f = AFenetre.ClientOrigin();
    return CouleurDepuisQRgb(AImage.pixel(o.X - f.X + X, o.Y - f.Y + Y));
}

void Enregistrer(const QImage& AImage, const char* ANom) {
    const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
    QDir().mkpath(dossier);
    EXPECT_TRUE(AImage.save(dossier + "/" + ANom));
}

TEST(EcransPrincipaux, LeBandeauSePlaceEnHautDeSaFenetreEtSePeintDeSaCouleur) {
    TEcranEssai ecran;
    TFenetreTemoin fenetre;
    auto* bandeau = new TBorderPanel(&fenetre);
    EXPECT_EQ(bandeau->Parent(), &fenetre);
    EXPECT_EQ(bandeau->Owner(), &fenetre);
    EXPECT_EQ(bandeau->Align(), alTop);
    EXPECT_EQ(bandeau->Height(), 24);
    bandeau->SetCouleur(TColor(0x2A6B1F));
    const QImage image = Capture(fenetre);
    EXPECT_EQ(bandeau->Width(), fenetre.ClientWidth());
    for (const TPoint p : {TPoint{0, 0}, TPoint{160, 12}, TPoint{319, 23}})
        EXPECT_EQ(Pixel(image, fenetre, *bandeau, p.X, p.Y), TColor(0x2A6B1F)) << p.X;
    EXPECT_NE(Pixel(image, fenetre, fenetre, 160, 24), TColor(0x2A6B1F));
}

// Only the left button drags: the bar lets go of the pointer it captured
// on the press, so that the window system can follow it.
TEST(EcransPrincipaux, SeulLeBoutonGaucheSurLeBandeauDemandeLeDeplacement) {
    struct TCas {
        Qt::MouseButton Bouton;
        bool Deplace;
    };
    for (const TCas cas : {TCas{Qt::LeftButton, true}, TCas{Qt::RightButton, false},
                           TCas{Qt::MiddleButton, false}}) {
        SCOPED_TRACE(static_cast<int>(cas.Bouton));
        TEcranEssai ecran;
        TFenetreTemoin fenetre;
        auto* bandeau = new TBorderPanel(&fenetre);
        bool evenement = false;
        bandeau->OnMouseDown = [&](TControl*, TMouseButton, TShiftState, int, int) {
            evenement = true;
        };
        fenetre.Show();
        Pomper();
        Souris(bandeau->Widget(), QEvent::MouseButtonPress, QPoint(40, 10), 1000, cas.Bouton);
        EXPECT_TRUE(evenement);
        if (cas.Deplace) {
            EXPECT_EQ(fenetre.Commandes, std::vector<WPARAM>{SC_DRAGMOVE});
            EXPECT_NE(ControleCapture(), bandeau);
        } else {
            EXPECT_TRUE(fenetre.Commandes.empty());
        }
        Souris(bandeau->Widget(), QEvent::MouseButtonRelease, QPoint(40, 10), 1010, cas.Bouton);
    }
}

TEST(EcransPrincipaux, UnBoutonTexteSeRegleSurSonParent) {
    TEcranEssai ecran;
    TForm fenetre(nullptr);
    fenetre.SetBounds(0, 0, 300, 100);
    auto* panneau = new TPanel(&fenetre);
    panneau->SetParent(&fenetre);
    panneau->SetBounds(0, 0, 300, 40);
    auto* bouton = new TBoutonSansImageEcranPrincipaux(panneau, u"Assistance", TColor(0x4B4B4B),
                                                       clWhite, TColor(0xC5C5C5));
    EXPECT_FALSE(bouton->TabStop);
    EXPECT_EQ(bouton->FaceStyle(), TVXFlatBoutonImage::fsRounded);
    EXPECT_EQ(bouton->CaptionLayout(), ftlRight);
    EXPECT_EQ(bouton->CaptionLineCount(), 1);
    EXPECT_TRUE(bouton->DrawButtonFace());
    EXPECT_EQ(bouton->FaceColor(), TColor(0x4B4B4B));

    bouton->SetParent(panneau);
    EXPECT_EQ(bouton->Height(), 36);
    EXPECT_FALSE(bouton->Autosize());
    EXPECT_EQ(bouton->Caption(), u"Assistance");
    EXPECT_EQ(bouton->Font().Name(), u"Tahoma");
    EXPECT_EQ(bouton->Font().Size(), 9);
    EXPECT_TRUE(bouton->Font().Style().Contient(fsBold));
    // The caption, set before the automatic size went off, gave the width.
    const int texte = TVXRetaillageObjet::LargeurTexteSelonPolice(bouton->Font(), u"Assistance");
    EXPECT_GT(bouton->Width(), texte);
    EXPECT_LT(bouton->Width(), texte + 40);
    // From then on the size is the caller's: a font change keeps it.
    bouton->SetWidth(110);
    bouton->Perform(CM_FONTCHANGED, 0, 0);
    EXPECT_EQ(bouton->Height(), 36);
    EXPECT_EQ(bouton->Width(), 110);

    // Its face is its own: the window's scaling keeps it, at twice the size.
    const int hauteurPolice = bouton->Font().Height();
    fenetre.ChangeScale(192, 96);
    EXPECT_EQ(bouton->Font().Name(), u"Tahoma");
    EXPECT_TRUE(bouton->Font().Style().Contient(fsBold));
    EXPECT_EQ(bouton->Font().Height(), 2 * hauteurPolice);
    fenetre.ChangeScale(96, 192);

    auto* autre = new TPanel(&fenetre);
    autre->SetParent(&fenetre);
    autre->SetBounds(0, 50, 300, 28);
    bouton->SetParent(autre);
    EXPECT_EQ(bouton->Height(), 24);
}

// The face, its white rounded frame and the caption centred in its colour,
// the hot one while the pointer is over the button. The grab is saved as
// <build>/ui/forms/sorties/BoutonSansImage.png.
TEST(EcransPrincipaux, UnBoutonTexteSePeintCadreEtLibelleDansLaCouleurDeSonEtat) {
    TEcranEssai ecran;
    TForm fenetre(nullptr);
    fenetre.SetBounds(0, 0, 200, 60);
    auto* panneau = new TPanel(&fenetre);
    panneau->SetParent(&fenetre);
    panneau->SetBounds(0, 0, 200, 40);
    const TColor face(0x4B4B4B), survol(0x00D7FF), normal(0xC5C5C5);
    auto* bouton =
        new TBoutonSansImageEcranPrincipaux(panneau, u"Assistance", face, survol, normal);
    bouton->SetBounds(10, 2, 120, 10);
    bouton->SetParent(panneau);

    auto encre = [&](const QImage& AImage, TColor ACouleur) {
        int n = 0;
        for (int y = 8; y < bouton->Height() - 8; ++y)
            for (int x = 20; x < bouton->Width() - 20; ++x)
                if (Pixel(AImage, fenetre, *bouton, x, y) == ACouleur) ++n;
        return n;
    };
    const QImage repos = Capture(fenetre);
    Enregistrer(repos, "BoutonSansImage.png");
    EXPECT_EQ(Pixel(repos, fenetre, *bouton, 4, bouton->Height() / 2 - 6), face);
    // The frame's smoothed line straddles the edge: at least half white.
    auto gris = [&](int X, int Y) {
        return qGray(CouleurVersQRgb(Pixel(repos, fenetre, *bouton, X, Y)));
    };
    EXPECT_GE(gris(bouton->Width() / 2, 0), 160);
    EXPECT_GE(gris(0, bouton->Height() / 2), 160);
    EXPECT_LE(gris(0, 0), qGray(CouleurVersQRgb(face)) + 10) << "the corners are rounded";
    EXPECT_GT(encre(repos, normal), 10);
    EXPECT_EQ(encre(repos, survol), 0);

    bouton->Perform(CM_MOUSEENTER, 0, 0);
    EXPECT_EQ(bouton->CouleurTexteCourante(), survol);
    const QImage chaud = Capture(fenetre);
    EXPECT_GT(encre(chaud, survol), 10);
    EXPECT_EQ(encre(chaud, normal), 0);

    bouton->Perform(CM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(bouton->CouleurTexteCourante(), normal);
}

// The second colour is the captions': white while the window is active,
// light grey when not, on the dark grey bar either way.
TEST(EcransPrincipaux, LesCouleursDeLaBarreSuiventLActivation) {
    TEcranEssai ecran;
    TForm fenetre(nullptr);
    fenetre.SetBounds(0, 0, 240, 80);
    auto* barre = new TVXToolBar(&fenetre);
    barre->SetParent(&fenetre);
    barre->SetAlign(alTop);
    barre->SetHeight(30);
    const TToolButton* bouton = barre->AjouterBouton(u"Serveurs");
    for (const bool active : {false, true, false}) {
        SCOPED_TRACE(active);
        AppliquerCouleursBarre(barre, active);
        const TColor texte = active ? clWhite : TColor(0xC5C5C5);
        EXPECT_EQ(barre->FCouleurTexte, texte);
        EXPECT_EQ(barre->FCouleurFond, TColor(0x4B4B4B));
        const QImage image = Capture(fenetre);
        const TRect r = bouton->BoundsRect();
        ASSERT_GT(r.Largeur(), 10);
        EXPECT_EQ(Pixel(image, fenetre, *barre, r.Left + 1, 1), TColor(0x4B4B4B));
        EXPECT_EQ(Pixel(image, fenetre, *barre, barre->Width() - 2, 1), TColor(0x4B4B4B));
        int plusClair = 0;
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x)
                plusClair = std::max(plusClair,
                                     qGray(CouleurVersQRgb(Pixel(image, fenetre, *barre, x, y))));
        // Small captions are smoothed: the brightest pixel comes near the
        // text colour, never past it.
        EXPECT_LE(plusClair, qGray(CouleurVersQRgb(texte)));
        EXPECT_GE(plusClair, qGray(CouleurVersQRgb(texte)) - 12);
    }
}

}  // namespace
}  // namespace vx::tests
