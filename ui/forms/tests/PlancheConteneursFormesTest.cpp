/*
 * Builds a form of skinned containers, grabs it to an image and checks both pixels and layout on
 * that grab. The colour set goes into the skin data, the frame is created on that data, and the
 * band, the group box and the page control are parented to the frame, where the band takes its
 * colour through a callback. The form must be shown and its events pumped before the grab, since
 * sizes and painting are read afterwards. The image is saved before the pixel checks, so it exists
 * even when one of them fails.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "testing/PompeQt.h"
#include "ui/controls/communs/PageControl.h"
#include "ui/controls/conteneurs/Cadre.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/forms/conteneurs/CheckBoxGroupBox.h"
#include "ui/window/FacesPolice.h"
#include "ui/window/controles/Edition.h"
#include "ui/window/controles/Fiche.h"

namespace vx {
namespace {

// A screen of the containers: a title band (a skinned panel taking the
// skin's dark shade when its data arrives), a check-box group box holding
// an edit, a page control of two pages. Its grab is saved for review as
// <build>/ui/forms/sorties/PlancheConteneursFormes.png.
TEST(PlancheConteneursFormes, LeBandeauPrendLaCouleurDuSkin) {
    ASSERT_TRUE(InscrirePolicesSubstitution());
    TVXSkinData donnees(nullptr);
    const TJeuxCouleurs citrouille = VXJeuxCouleurs::ListeJeuxCouleurs().at(4);
    // Pins the colour set by name, so that a reordered list stops the test here and not at a
    // puzzling pixel mismatch.
    ASSERT_EQ(citrouille.Nom, u"Citrouille");
    donnees.AffecterJeuCouleurs(citrouille);

    TForm forme(nullptr);
    forme.SetBounds(0, 0, 420, 330);
    auto* cadre = CreerCadre<TVXSkinFrame>(&forme, &donnees);
    cadre->SetParent(&forme);
    cadre->SetAlign(alClient);

    auto* bandeau = new TVXSkinPanel(&forme);
    // Set before the band is parented to the frame, so that the handler is already in place when
    // the skin data reaches the panel.
    bandeau->OnPostInitSkinData = [bandeau](TVXSkinData* ADonnees) {
        bandeau->SetColor(ADonnees->JeuCouleurs().CouleurFoncee);
    };
    bandeau->SetHeight(30);
    bandeau->SetParent(cadre);
    bandeau->SetAlign(alTop);
    bandeau->Font().SetColor(clWhite);
    bandeau->Font().SetStyle(TFontStyles{fsBold});
    bandeau->FontChanged();
    bandeau->SetCaption(u"Paramètres de la connexion");
    bandeau->SetShowCaption(true);

    auto* groupe = new TVXCheckBoxGroupBox(&forme);
    // Both the band and the group are aligned to the top; a Top past the band's 30 pixels puts the
    // group under it.
    groupe->SetTop(40);
    groupe->SetParent(cadre);
    groupe->SetAlign(alTop);
    groupe->SetCaption(u"Utiliser un serveur mandataire");
    groupe->SetCBChecked(true);
    auto* adresse = new TEdit(&forme);
    adresse->SetParent(groupe);
    adresse->SetAlign(alTop);
    adresse->SetText(u"mandataire.exemple.fr:3128");
    groupe->AjusterHauteurAuContenu();

    auto* pages = new TVXPageControl(&forme);
    pages->SetTop(200);
    pages->SetParent(cadre);
    pages->SetAlign(alClient);
    for (const char16_t* titre : {u"Général", u"Sécurité avancée"}) {
        auto* page = new TTabSheet(&forme);
        page->SetCaption(titre);
        page->SetPageControl(pages);
    }

    forme.Show();
    tests::Pomper();
    const QImage planche = forme.Widget()->grab().toImage();
    const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
    QDir().mkpath(dossier);
    EXPECT_TRUE(planche.save(dossier + "/PlancheConteneursFormes.png"));

    // The band's pixels, beside its caption, are the skin's dark shade.
    const TPoint origine = bandeau->ClientOrigin(), forme0 = forme.ClientOrigin();
    // Turns the band's origin into image coordinates: the grab starts at the form's client corner,
    // not at the screen's.
    const TPoint coin{origine.X - forme0.X, origine.Y - forme0.Y};
    EXPECT_EQ(CouleurDepuisQRgb(planche.pixel(coin.X + 1, coin.Y + 1)), citrouille.CouleurFoncee);
    // Near the opposite corner: second column from the right, row 28 of 30.
    EXPECT_EQ(CouleurDepuisQRgb(planche.pixel(coin.X + bandeau->Width() - 2, coin.Y + 28)),
              citrouille.CouleurFoncee);
    const TRect titre = bandeau->LabelRect();
    ASSERT_GT(titre.Largeur(), 0);
    // Counts exact white only; the blended pixels at the edges of smoothed letters do not match,
    // hence the low threshold.
    int blancs = 0;
    for (int y = titre.Top; y < titre.Bottom; ++y)
        for (int x = titre.Left; x < titre.Right; ++x)
            if (CouleurDepuisQRgb(planche.pixel(coin.X + x, coin.Y + y)) == clWhite) ++blancs;
    EXPECT_GT(blancs, 20) << "the caption is drawn in its font's white";

    // The group fits its edit; the tabs are 20 pixels high.
    EXPECT_EQ(groupe->GetClientRectAtypique().Hauteur(), adresse->Height());
    EXPECT_EQ(pages->TabRect(0).Hauteur(), 20);
    EXPECT_TRUE(pages->Pages(0)->Visible());
}

}  // namespace
}  // namespace vx
