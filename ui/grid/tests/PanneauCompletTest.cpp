// A list panel dressed as a screen shows it: both bands with the tool
// buttons, three level buttons under the no-totals button, a button of the
// caller's on each band, the count labels with their captions, a free zone, selected rows, at 96
// and 192 DPI. Its picture is saved for review (sorties/panneau-<dpi>.png), and what a user would
// see as broken is checked: a child of a band cut by the band's edge or lying over another, a band
// over the grid, a count label narrower than its caption.

#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <algorithm>
#include <string>
#include <vector>

#include "ui/controls/barres/VXScrollBar.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/grid/panneau/VXAscenseurHListe.h"
#include "ui/grid/panneau/VXAscenseurVListe.h"
#include "ui/grid/panneau/VXSkinListeBoutonImage.h"
#include "ui/grid/tests/GrilleFenetreEssai.h"
#include "ui/grid/tests/SourceLignesEssai.h"
#include "ui/icones/InfoChar.h"
#include "ui/window/Bitmap.h"

namespace vx {
namespace {

constexpr std::int32_t kLignes = 40;

TRect Bornes(const TControl& AControle) {
    return {AControle.Left(), AControle.Top(), AControle.Left() + AControle.Width(),
            AControle.Top() + AControle.Height()};
}

bool Contient(const TRect& AExterieur, const TRect& AInterieur) {
    return AInterieur.Left >= AExterieur.Left && AInterieur.Top >= AExterieur.Top &&
           AInterieur.Right <= AExterieur.Right && AInterieur.Bottom <= AExterieur.Bottom;
}

bool SeChevauchent(const TRect& A, const TRect& B) {
    return A.Left < B.Right && B.Left < A.Right && A.Top < B.Bottom && B.Top < A.Bottom;
}

std::string Decrire(const TControl& AControle) {
    const TRect r = Bornes(AControle);
    std::string nom;
    for (char16_t c : AControle.Name()) nom += c < 0x80 ? static_cast<char>(c) : '?';
    return nom + " (" + std::to_string(r.Left) + ", " + std::to_string(r.Top) + ", " +
           std::to_string(r.Right) + ", " + std::to_string(r.Bottom) + ")";
}

// The visible children of ABande lie inside it, none over another.
void VerifierEnfants(const TWinControl& ABande) {
    const TRect client{0, 0, ABande.ClientWidth(), ABande.ClientHeight()};
    std::vector<const TControl*> visibles;
    for (int i = 0; i < ABande.ControlCount(); ++i)
        if (ABande.Controls(i)->Visible()) visibles.push_back(ABande.Controls(i));
    ASSERT_FALSE(visibles.empty()) << Decrire(ABande);
    for (std::size_t i = 0; i < visibles.size(); ++i) {
        EXPECT_TRUE(Contient(client, Bornes(*visibles[i])))
            << Decrire(*visibles[i]) << " cut by " << Decrire(ABande);
        EXPECT_GT(visibles[i]->Width(), 0) << Decrire(*visibles[i]);
        EXPECT_GT(visibles[i]->Height(), 0) << Decrire(*visibles[i]);
        for (std::size_t j = i + 1; j < visibles.size(); ++j)
            EXPECT_FALSE(SeChevauchent(Bornes(*visibles[i]), Bornes(*visibles[j])))
                << Decrire(*visibles[i]) << " over " << Decrire(*visibles[j]);
    }
}

class PanneauComplet : public ::testing::WithParamInterface<int>,
                       public tests::GrilleEnFenetre<TVXCustomSkinListe> {
protected:
    PanneauComplet() : GrilleEnFenetre(GetParam(), {0, 0}, 560, 360) {}
    ~PanneauComplet() override { Grille->SetInterfaceur(nullptr); }

    void Habiller() {
        TVXCustomSkinListe::TVerrouMaj verrou(*Liste);
        // Wider than the panel, so that the horizontal bar has a range.
        AjouterColonnes({u"N°", u"Nom", u"Prénom", u"Classe", u"Ville", u"Naissance", u"Moyenne",
                         u"Entrée", u"Sortie", u"Total"},
                        90);
        Liste->SetInterfaceur(RefPtr<IInterfaceurListe>(Source.get()));
        Liste->SetRowCount(1 + kLignes);
        Liste->SetFixedRows(1);
        Liste->SetFixedCols(1);
        Liste->SetScrollBars(ssBoth);
        for (TypeBoutonInterne b :
             {bRecherche, bCle, bCrayon, bPlus, bPoubelle, bDeploiement, bExport})
            Liste->SetAvecBouton(b, true);
        Liste->SetAvecBoutonsFleches(true);
        Liste->SetNombreNiveaux(3);
        Liste->SetAvecBoutonSansCumul(true);
        for (bool verticale : {true, false}) {
            TVXFlatBoutonImage* b = Liste->AjouterBouton(verticale, -1);
            b->SetInfoCaractere(TypeInfoChar::CreateBasic(0xF02F, clNone, efsNormal, rNormal));
        }
        TVXAscenseurHListe& bande = *Liste->AscenseurHorizontal();
        // The window fixture strips the bands: the counts come back here.
        for (TVXLabel* l : {bande.LabelExtraction(), bande.LabelSelection()}) l->SetVisible(true);
        bande.LabelExtraction()->SetCaption(u"40 élèves");
        bande.LabelSelection()->SetCaption(u"3 sélectionnés");
        bande.ActualiserVisibilite();
        Liste->SetZoneLibre(true, u"Année scolaire 2026-2027 : trois élèves sélectionnés.");
        Grille->SelectionnerCles(std::vector<std::uint32_t>{2, 3, 5});
    }

    RefPtr<tests::TSourceLignesEssai> Source{Creer<tests::TSourceLignesEssai>()};
};

TEST_P(PanneauComplet, SesBandesMontrentToutSansRienCouperNiRecouvrir) {
    const int dpi = GetParam();
    Habiller();
    Montrer();
    Forme->SetActiveControl(Grille);
    tests::Pomper();

    const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
    QDir().mkpath(dossier);
    const QString fichier = dossier + QStringLiteral("/panneau-%1.png").arg(dpi);
    EXPECT_TRUE(Liste->Widget()->grab().save(fichier)) << fichier.toStdString();

    TVXAscenseurVListe& verticale = *Liste->AscenseurVertical();
    TVXAscenseurHListe& horizontale = *Liste->AscenseurHorizontal();
    ASSERT_TRUE(verticale.Visible());
    ASSERT_TRUE(horizontale.Visible());
    const TRect panneau{0, 0, Liste->ClientWidth(), Liste->ClientHeight()};
    for (const TControl* c :
         {static_cast<const TControl*>(Grille), static_cast<const TControl*>(&verticale),
          static_cast<const TControl*>(&horizontale)})
        EXPECT_TRUE(Contient(panneau, Bornes(*c))) << Decrire(*c) << " cut by the panel";
    EXPECT_FALSE(SeChevauchent(Bornes(*Grille), Bornes(verticale)));
    EXPECT_FALSE(SeChevauchent(Bornes(*Grille), Bornes(horizontale)));
    EXPECT_FALSE(SeChevauchent(Bornes(verticale), Bornes(horizontale)));
    // The free zone between the grid and the horizontal band.
    ASSERT_GT(Liste->HauteurZoneLibre(), 0);
    EXPECT_LE(Grille->Top() + Grille->Height() + Liste->HauteurZoneLibre(), horizontale.Top());

    VerifierEnfants(verticale);
    VerifierEnfants(horizontale);
    // The search button, the arrows and the level buttons all shown on
    // the band, and a bar under them with room to scroll.
    for (TypeBoutonInterne b : {bRecherche, bExport, bFlecheHaut, bFlecheBas})
        EXPECT_TRUE(Liste->AvecBouton(b)) << int(b);
    for (std::size_t i = 0; i < 3; ++i) {
        const TControl* niveau = verticale.BoutonNiveau(i);
        ASSERT_NE(niveau, nullptr) << i;
        EXPECT_TRUE(niveau->Visible()) << i;
    }
    const TControl* sansCumul = verticale.BoutonNiveau(9);
    ASSERT_NE(sansCumul, nullptr);
    EXPECT_TRUE(sansCumul->Visible());
    for (TVXAscenseurListe* bande : {static_cast<TVXAscenseurListe*>(&verticale),
                                     static_cast<TVXAscenseurListe*>(&horizontale)}) {
        ASSERT_EQ(bande->Boutons().size(), 1u) << Decrire(*bande);
        EXPECT_TRUE(bande->Boutons()[0]->Visible()) << Decrire(*bande);
    }
    EXPECT_TRUE(verticale.ScrollBar()->Visible());
    EXPECT_GT(verticale.ScrollBar()->Height(), verticale.ScrollBar()->Width());
    EXPECT_TRUE(verticale.ScrollBar()->Enabled()) << "40 rows do not fit";
    EXPECT_TRUE(horizontale.ScrollBar()->Enabled()) << "ten columns do not fit";
    // At the first row and column, each thumb stands at its bar's start.
    EXPECT_EQ(verticale.ScrollBar()->Position(), 0);
    EXPECT_EQ(horizontale.ScrollBar()->Position(), 0);

    // The count labels' captions whole.
    for (TVXLabel* l : {horizontale.LabelExtraction(), horizontale.LabelSelection()}) {
        ASSERT_NE(l, nullptr);
        EXPECT_TRUE(l->Visible());
        TBitmap mesure;
        mesure.Canvas().Font = l->Font();
        EXPECT_GE(l->Width(), mesure.Canvas().TextWidth(l->Caption()))
            << Decrire(*l) << " at " << dpi << " DPI";
    }
}

// Nothing left on either band (the export button, there by default, and
// the count labels hidden with the bars): the panel is the grid in its
// frame.
TEST_P(PanneauComplet, SansRienSurSesBandesIlNeGardeQueLeCadre) {
    AjouterColonnes({u"N°", u"Nom", u"Classe"}, 90);
    Liste->SetInterfaceur(RefPtr<IInterfaceurListe>(Source.get()));
    Liste->SetRowCount(1 + 6);
    Liste->SetFixedRows(1);
    TVXAscenseurHListe& bande = *Liste->AscenseurHorizontal();
    // Both bands shown first, then emptied inside one bracket: its end
    // hides them.
    for (TVXLabel* l : {bande.LabelExtraction(), bande.LabelSelection()}) l->SetVisible(true);
    Liste->SetAvecBoutonExportCSV(true);
    Liste->SetScrollBars(ssBoth);
    Montrer();
    ASSERT_TRUE(Liste->AscenseurVertical()->Visible());
    ASSERT_TRUE(bande.Visible());
    {
        TVXCustomSkinListe::TVerrouMaj verrou(*Liste);
        Liste->SetAvecBoutonExportCSV(false);
        for (TVXLabel* l : {bande.LabelExtraction(), bande.LabelSelection()}) l->SetVisible(false);
        Liste->SetScrollBars(ssNone);
    }
    tests::Pomper();

    EXPECT_FALSE(Liste->AscenseurVertical()->Visible());
    EXPECT_FALSE(bande.Visible());
    const TRect attendu{1, 1, Liste->ClientWidth() - 1, Liste->ClientHeight() - 1};
    EXPECT_EQ(Bornes(*Grille), attendu) << Decrire(*Grille);
}

INSTANTIATE_TEST_SUITE_P(Dpi, PanneauComplet, ::testing::Values(96, 192));

}  // namespace
}  // namespace vx
