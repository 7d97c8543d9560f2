#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <algorithm>

#include "testing/PompeQt.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/controls/tests/EcranEssai.h"
#include "ui/forms/titres/PanelTitre.h"
#include "ui/window/Couleurs.h"
#include "ui/window/Dpi.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/controles/Panneau.h"

namespace vx::tests {
namespace {

struct TGrab {
    QImage Image;
    TPoint Origine;
    TColor Pixel(const TControl& AControle, int X, int Y) const {
        const TPoint o = AControle.ClientOrigin();
        return CouleurDepuisQRgb(Image.pixel(o.X - Origine.X + X, o.Y - Origine.Y + Y));
    }
};

// A screen of three bars: a main one with a title, two buttons and an edit
// behind a separator; a secondary one with its bullet; a footer with an
// expand button over a panel. Its grab
// is saved for review as <build>/ui/forms/sorties/PlancheTitres.png.
TEST(PlancheTitres, LesBarresSePeignentAvecLeurFondLeurTitreEtLeursSeparateurs) {
    TEcranEssai ecran;
    TForm forme(nullptr);
    forme.SetBounds(0, 0, 420, 140);
    auto nouvelle = [&](TypeTitre ANiveau, const char16_t* ATitre, int ATop) {
        auto* barre = new TVXPanelTitre(&forme);
        barre->SetNiveauTitre(ANiveau);
        barre->SetParent(&forme);
        barre->SetTop(ATop);
        barre->SetAlign(alTop);
        barre->SetCaption(ATitre);
        return barre;
    };
    TVXPanelTitre* principal = nouvelle(TT_Principal, u"Utilisateurs", 0);
    principal->SetBoutonAide(true);
    principal->SetBoutonQuitter(true);
    auto* saisie = new TVXEdit(&forme);
    saisie->SetWidth(100);
    saisie->SetText(u"Rechercher");
    principal->AjouterControle(saisie, 1, 5);
    principal->AjouterSeparateur(1);
    principal->AjouterControle(new TVXEdit(&forme), 1, 5);
    TVXPanelTitre* secondaire = nouvelle(TT_Secondaire, u"Groupes", 40);
    TVXPanelTitre* pied = nouvelle(TT_PiedDePage, u"3 éléments", 80);
    auto* volet = new TPanel(&forme);
    volet->SetParent(&forme);
    volet->SetTop(100);
    volet->SetHeight(16);
    pied->SetExpandControl(volet);

    forme.Show();
    Pomper();
    TGrab grab{forme.Widget()->grab().toImage(), forme.ClientOrigin()};
    const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
    QDir().mkpath(dossier);
    EXPECT_TRUE(grab.Image.save(dossier + "/PlancheTitres.png"));

    // Backgrounds, between the title and the docked controls.
    const int milieu = principal->RectTitre().Right + 5;
    EXPECT_EQ(grab.Pixel(*principal, milieu, 2), TColor(0xDCDBD9));
    EXPECT_EQ(grab.Pixel(*pied, 300, 2), TColor(0xE2E2E2));

    // The titles are drawn in their rectangles, and nothing after them.
    for (TVXPanelTitre* barre : {principal, secondaire, pied}) {
        const TRect t = barre->RectTitre();
        ASSERT_FALSE(t.EstVide());
        int encre = 0, apres = 0;
        for (int y = 0; y < barre->Height() - 2; ++y) {
            for (int x = t.Left; x < t.Right; ++x)
                if (qGray(CouleurVersQRgb(grab.Pixel(*barre, x, y))) < 110) ++encre;
            for (int x = t.Right + 2; x < t.Right + 40; ++x)
                if (qGray(CouleurVersQRgb(grab.Pixel(*barre, x, y))) < 110) ++apres;
        }
        EXPECT_GT(encre, 20) << barre->Caption().size();
        EXPECT_EQ(apres, 0);
    }

    // The separator between the two edits, in its neutral grey.
    const TControl* sep = principal->Zone(1)[1]->Ctrl();
    ASSERT_TRUE(sep->Visible());
    EXPECT_EQ(grab.Pixel(*principal, sep->Left(), principal->Height() / 2), TColor(0xC5C5C5));

    // The secondary bar's bullet: 3 black pixels square, before its title.
    const int y = (secondaire->Height() - 3) / 2;
    EXPECT_EQ(grab.Pixel(*secondaire, 5, y), clBlack);
    EXPECT_EQ(grab.Pixel(*secondaire, 7, y + 2), clBlack);
    EXPECT_NE(grab.Pixel(*secondaire, 8, y), clBlack);
    EXPECT_EQ(secondaire->RectTitre().Left, 10);

    // The expand button has no face: its corner is the bar's colour.
    const TVXFlatBoutonImage* deploiement = pied->BoutonDeploiement();
    EXPECT_EQ(grab.Pixel(*deploiement, 0, 0), TColor(0xE2E2E2));
    EXPECT_EQ(grab.Pixel(*deploiement, deploiement->Width() - 1, 1), TColor(0xE2E2E2));
}

// At 192 DPI the title is drawn in the font it was measured in: with room
// enough it ends with its last letter, not with an ellipsis, whose dots
// only mark the base line.
TEST(PlancheTitres, AHauteResolutionUnTitreQuiALaPlaceSeDessineEntier) {
    TEcranEssai ecran;
    DefinirDpi(192);
    TForm forme(nullptr);
    forme.SetBounds(0, 0, 300, 60);
    auto* barre = new TVXPanelTitre(&forme);
    barre->SetParent(&forme);
    barre->SetAlign(alTop);
    barre->SetCaption(u"Utilisateurs");
    forme.Show();
    Pomper();
    ASSERT_EQ(barre->CurrentPPI(), 192);
    TGrab grab{forme.Widget()->grab().toImage(), forme.ClientOrigin()};
    const TRect t = barre->RectTitre();
    ASSERT_EQ(t.Largeur(), barre->TailleTitre().cx);
    // The ink of the last four columns that hold some.
    int colonnes = 0, haut = barre->Height(), bas = -1;
    for (int x = t.Right - 1; x >= t.Left && colonnes < 4; --x) {
        bool encre = false;
        for (int y = 0; y < barre->Height(); ++y)
            if (qGray(CouleurVersQRgb(grab.Pixel(*barre, x, y))) < 110) {
                encre = true;
                haut = std::min(haut, y);
                bas = std::max(bas, y);
            }
        if (encre || colonnes > 0) ++colonnes;
    }
    ASSERT_GT(colonnes, 0);
    EXPECT_GE(bas - haut, 6) << "the title ends with a dot";
}

}  // namespace
}  // namespace vx::tests
