#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "testing/PompeQt.h"
#include "ui/controls/barres/VXProgressBar.h"
#include "ui/controls/barres/VXScrollBar.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/collections/GroupesOngletsAffichages.h"
#include "ui/controls/tests/EcranEssai.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/forms/onglets/ControleCollectionAffichage.h"
#include "ui/forms/onglets/GraphicTab.h"
#include "ui/forms/titres/PanelTitre.h"
#include "ui/window/Couleurs.h"
#include "ui/window/controles/Fiche.h"

namespace vx::tests {
namespace {

// The top of a console screen: a main title bar holding a row of tabs in
// its centre zone, two buttons on its right and a progress bar on its
// left, with a scroll bar under it. The grab is saved for review as
// <build>/ui/forms/sorties/PlancheBarreComplete.png.
TEST(PlancheBarreComplete, UneBarreDeTitreTientSesOngletsSesBoutonsEtSesBarres) {
    TEcranEssai ecran;
    TCollectionAffichage groupes;
    auto groupe = [&](StringView AID, StringView ALibelle, int AJeu) {
        auto* g =
            Creer<TGroupeDeTravail>(&groupes, AID, VXJeuxCouleurs::ListeJeuxCouleurs().at(AJeu));
        g->Libelle = String(ALibelle);
        return g;
    };
    groupe(u"SUPERVISION", u"Supervision", 0);
    TGroupeDeTravail* sauvegardes = groupe(u"SAUVEGARDES", u"Sauvegardes", 4);
    groupe(u"COMPTES", u"Comptes", 7);
    groupes.SetObjetAffichageCourant(sauvegardes);

    TForm forme(nullptr);
    forme.SetBounds(0, 0, 760, 80);
    auto* barre = new TVXPanelTitre(&forme);
    barre->SetParent(&forme);
    barre->SetAlign(alTop);
    barre->SetCaption(u"Serveurs");
    barre->SetBoutonQuitter(true);

    auto* progression = new TVXProgressBar(&forme);
    progression->SetBounds(0, 0, 90, 16);
    progression->SetMax(200);
    progression->SetPosition(50);
    ASSERT_GE(barre->AjouterControle(progression, 0, 5), 0);

    auto* onglets = new TVXControleCollectionAffichage(&forme);
    onglets->SetWidth(300);
    ASSERT_GE(barre->AjouterControle(onglets, 2, 5), 0);
    onglets->AffecterCollection(&groupes);

    auto* valider = new TVXButton(&forme);
    valider->SetCaption(u"Valider");
    auto* annuler = new TVXButton(&forme);
    annuler->SetCaption(u"Annuler");
    ASSERT_GE(barre->AjouterControle(valider, 1, 5), 0);
    ASSERT_GE(barre->AjouterControle(annuler, 1, 5), 0);

    auto* defilement = new TVXScrollBar(&forme);
    defilement->SetBounds(0, 40, 760, 17);
    defilement->SetParent(&forme);

    forme.Show();
    barre->ForcerMiseEnPage();
    Pomper();
    const QImage image = forme.Widget()->grab().toImage();
    const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
    QDir().mkpath(dossier);
    EXPECT_TRUE(image.save(dossier + "/PlancheBarreComplete.png"));

    auto pixel = [&](const TControl& AControle, int X, int Y) {
        const TPoint o = AControle.ClientOrigin(), f = forme.ClientOrigin();
        return CouleurDepuisQRgb(image.pixel(o.X - f.X + X, o.Y - f.Y + Y));
    };
    // The current tab shows its work group's colour, the others the
    // neutral grey.
    TGraphicTab* courant = onglets->OngletDeObjet(sauvegardes);
    ASSERT_NE(courant, nullptr);
    ASSERT_GT(courant->Width(), 4);
    EXPECT_EQ(pixel(*courant, courant->Width() - 2, 1), sauvegardes->JeuxCouleurs().CouleurFoncee);
    TGraphicTab* autre = onglets->OngletDeObjet(groupes.GetItemFromID(u"COMPTES"));
    ASSERT_NE(autre, nullptr);
    EXPECT_EQ(pixel(*autre, autre->Width() - 2, 1), TColor(0xDCDBD9));

    // Left to right: the progress bar, the tabs, then the buttons (the
    // first docked on the right stands rightmost), then the quit button,
    // none overlapping.
    EXPECT_EQ(progression->TexteAffiche(), u"25%");
    EXPECT_LE(progression->Left() + progression->Width(), onglets->Left());
    EXPECT_LE(onglets->Left() + onglets->Width(), annuler->Left());
    EXPECT_LE(annuler->Left() + annuler->Width(), valider->Left());
    TControl* quitter = barre->GetBouton(9);
    ASSERT_NE(quitter, nullptr);
    EXPECT_LE(valider->Left() + valider->Width(), quitter->Left());
    // The buttons keep their measured height inside the bar's.
    EXPECT_EQ(valider->Height(), 22);
    EXPECT_LE(valider->Top() + valider->Height(), barre->Height());
}

}  // namespace
}  // namespace vx::tests
