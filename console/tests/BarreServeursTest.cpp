// The bar of servers against a registry of the test's own: the order of the
// tiles and the first selection, where the tiles go with and without the
// instanciator's tile, the arrows when the tiles do not fit, how the bar
// follows the registry, a tile's own layout, and a screenshot for review.

#include <QDir>
#include <QImage>
#include <QWidget>

#include "console/tests/BarreServeursEssai.h"
#include "testing/PompeQt.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/drawing/images/CacheImages.h"
#include "ui/icones/PoliceOrnafont.h"
#include "ui/window/Bitmap.h"
#include "ui/window/FacesPolice.h"
#include "ui/window/Graphic.h"

namespace vx::tests {
namespace {

using Changement = TAbonneServeurActifNote::Changement;

class BarreServeurs : public TestBarreServeurs {};

TEST_F(BarreServeurs, LesTuilesSuiventLOrdreDesNomsSansLaCasseEtLaPremiereEstAnnoncee) {
    // The registry gives them in its own order.
    TServeurBarreEssai* beta = Serveur(u"beta");
    TServeurBarreEssai* alpha = Serveur(u"Alpha");
    TServeurBarreEssai* gamma = Serveur(u"Gamma");
    Initialiser();
    EXPECT_EQ(Noms(), (std::vector<String>{u"Alpha", u"beta", u"Gamma"}));
    EXPECT_LT(Tuile(alpha)->Top(), Tuile(beta)->Top());
    EXPECT_LT(Tuile(beta)->Top(), Tuile(gamma)->Top());
    EXPECT_EQ(Selectionnee(), Tuile(alpha));
    EXPECT_EQ(Abonne->Changements, (std::vector<Changement>{{nullptr, alpha, true}}));
    // The comparer itself: case ignored, -1, 0 or 1.
    TComparateurControleServeurAdministrable comparer;
    EXPECT_EQ(comparer.Compare(Tuile(alpha), Tuile(beta)), -1);
    EXPECT_EQ(comparer.Compare(Tuile(gamma), Tuile(beta)), 1);
    Registre->Creer(u"ALPHA", Horloge);
    Registre->Abonnes->SurAjoutServeur(Registre->Serveurs.back().get());
    EXPECT_EQ(comparer.Compare(Tuile(alpha), Barre->Tuile(u"id-ALPHA")), 0);
}

// Accented initials sort by the locale's rules, not by code unit (which
// would put "É" after every ASCII letter).
TEST_F(BarreServeurs, LesNomsAccentuesSuiventLaLangue) {
    for (const char16_t* nom : {u"Lycée", u"École", u"Collège"}) Serveur(nom);
    Initialiser();
    EXPECT_EQ(Noms(), (std::vector<String>{u"Collège", u"École", u"Lycée"}));
    TComparateurControleServeurAdministrable comparer;
    EXPECT_EQ(comparer.Compare(Barre->Tuile(u"id-École"), Barre->Tuile(u"id-Lycée")), -1);
}

TEST_F(BarreServeurs, LaTuileDeLInstanciateurEstSousLaBarreDOutilsEtLesServeursCinqPixelsPlusBas) {
    Registre->Initialiser(Creer<TEntiteInstanciateurEssai>(u"ServeursDistants"));
    Registre->Instanciateur->SetNom(u"Serveurs à distance");
    TServeurBarreEssai* a = Serveur(u"Collège Ouest");
    TServeurBarreEssai* b = Serveur(u"Lycée Nord");
    Initialiser();
    TControleInstanciateurServeur* instanciateur = Barre->TuileInstanciateur();
    ASSERT_TRUE(instanciateur);
    EXPECT_TRUE(instanciateur->Visible());
    EXPECT_EQ(instanciateur->Top(), kHauteurBarreOutilsEssai);
    EXPECT_EQ(Tuile(a)->Top(), instanciateur->Top() + instanciateur->Height() + 5);
    EXPECT_EQ(Tuile(b)->Top(), Tuile(a)->Top() + Tuile(a)->Height() + 5);
    // With servers, a server is the first active one.
    EXPECT_FALSE(instanciateur->Selectionne());
    EXPECT_EQ(Abonne->Changements, (std::vector<Changement>{{nullptr, a, true}}));
    // Its name wraps, it has no state line and no hint.
    EXPECT_TRUE(instanciateur->LabelNom()->WordWrap());
    EXPECT_FALSE(instanciateur->LabelEtat()->Visible());
    EXPECT_FALSE(instanciateur->ShowHint);
}

TEST_F(BarreServeurs, SansInstanciateurLesTuilesCommencentAuCinquiemeDeLaHauteur) {
    Barre->SetHeight(503);
    TServeurBarreEssai* a = Serveur(u"Collège Ouest");
    Initialiser();
    EXPECT_FALSE(Barre->TuileInstanciateur());
    EXPECT_EQ(Tuile(a)->Top(), 503 / 5);
    // Resizing lays the tiles out again.
    Barre->SetHeight(400);
    EXPECT_EQ(Tuile(a)->Top(), 80);
}

TEST_F(BarreServeurs, SeulLInstanciateurEstSelectionneDesLInitialisation) {
    Registre->Initialiser(Creer<TEntiteInstanciateurEssai>(u"ServeursDistants"));
    Initialiser();
    ASSERT_TRUE(Barre->TuileInstanciateur());
    EXPECT_TRUE(Noms().empty());
    EXPECT_TRUE(Barre->TuileInstanciateur()->Selectionne());
    EXPECT_EQ(Abonne->Changements,
              (std::vector<Changement>{{nullptr, Registre->Instanciateur.get(), true}}));
}

TEST_F(BarreServeurs, UneSecondeInitialisationNeChangeRien) {
    TServeurBarreEssai* a = Serveur(u"Collège Ouest");
    Initialiser();
    RefPtr<TRegistreEssai> autre = Creer<TRegistreEssai>();
    autre->Creer(u"Autre", Horloge);
    Barre->Initialiser(kJeuxCouleursEssai, clRed, RefPtr<IGestionServeursAdministres>(autre.get()),
                       nullptr, false, 99);
    EXPECT_EQ(Barre->Gestion().get(), static_cast<IGestionServeursAdministres*>(Registre.get()));
    EXPECT_EQ(Barre->HauteurBarreOutils(), kHauteurBarreOutilsEssai);
    EXPECT_EQ(Barre->CouleurFond(), kCouleurFondEssai);
    EXPECT_TRUE(Barre->OcculterModificationLibelles());
    EXPECT_EQ(Noms(), (std::vector<String>{u"Collège Ouest"}));
    EXPECT_EQ(Tuile(a)->Color(), kCouleurFondEssai);
    EXPECT_EQ(autre->Abonnes->Nombre(), 0u);
}

TEST_F(BarreServeurs, QuandLesTuilesDebordentLesFlechesLesFontDefiler) {
    Barre->SetHeight(300);
    const std::vector<String> noms{u"A1", u"A2", u"A3", u"A4", u"A5", u"A6"};
    for (const String& nom : noms) Serveur(nom);
    Initialiser();
    TVXFlatBoutonImage* haut = Barre->FlecheHaut();
    TVXFlatBoutonImage* bas = Barre->FlecheBas();
    ASSERT_TRUE(haut->Visible());
    ASSERT_TRUE(bas->Visible());
    EXPECT_EQ(haut->Top(), 300 / 5);
    EXPECT_EQ(haut->Left(), (Barre->Width() - haut->Width()) / 2);
    EXPECT_FALSE(haut->Enabled());
    EXPECT_TRUE(bas->Enabled());

    // Shown from the top, each above the down arrow, the rest hidden.
    const auto verifierAffichees = [&](std::size_t APremiere) -> std::size_t {
        const std::vector<String> affichees = Noms(true);
        EXPECT_FALSE(affichees.empty());
        if (affichees.empty()) return 0;
        EXPECT_EQ(affichees.front(), noms[APremiere]);
        int y = haut->Top() + haut->Height();
        for (TControleServeurAdministrable* t : Barre->TuilesTriees()) {
            if (!t->Visible()) continue;
            EXPECT_EQ(t->Top(), y);
            y += t->Height() + 5;
            EXPECT_LT(t->Top() + t->Height() + bas->Height(), Barre->Height());
        }
        EXPECT_EQ(bas->Top(), y);
        return affichees.size();
    };
    const std::size_t affichees = verifierAffichees(0);
    ASSERT_GT(affichees, 0u);
    ASSERT_LT(affichees, noms.size());

    bas->Click();
    EXPECT_EQ(Barre->Decalage(), 1);
    verifierAffichees(1);
    EXPECT_FALSE(Tuile(Registre->Serveurs[0].get())->Visible());
    EXPECT_TRUE(haut->Enabled());

    // Down until the last tile shows: then the down arrow is disabled.
    while (bas->Enabled() && Barre->Decalage() < 10) bas->Click();
    EXPECT_TRUE(Barre->TuilesTriees().back()->Visible());
    EXPECT_FALSE(bas->Enabled());
    haut->Click();
    EXPECT_TRUE(bas->Enabled());

    // Scrolled to the end, tiles removed while the rest still overflow: the
    // offset comes back to the largest that shows the last tile.
    while (bas->Enabled() && Barre->Decalage() < 10) bas->Click();
    const int decalageFin = Barre->Decalage();
    ASSERT_GE(decalageFin, 3);
    for (const char16_t* nom : {u"A4", u"A5", u"A6"})
        Registre->Enlever(Registre->GetServeur(String(u"id-") + nom));
    ASSERT_TRUE(bas->Visible()) << "three tiles still overflow";
    EXPECT_LT(Barre->Decalage(), 3);
    EXPECT_TRUE(Tuile(Registre->Serveurs.back().get())->Visible()) << "A3 shown";
    EXPECT_FALSE(bas->Enabled()) << "nothing more below";
    EXPECT_EQ(haut->Enabled(), Barre->Decalage() > 0);
    verifierAffichees(static_cast<std::size_t>(Barre->Decalage()));
    // One step up hides the last one: the offset was the largest.
    if (Barre->Decalage() > 0) {
        const int decalage = Barre->Decalage();
        haut->Click();
        EXPECT_EQ(Barre->Decalage(), decalage - 1);
        EXPECT_FALSE(Tuile(Registre->Serveurs.back().get())->Visible());
        bas->Click();
    }
    for (const char16_t* nom : {u"A4", u"A5", u"A6"}) Registre->Ajouter(nom, Horloge);

    // Room enough again: no arrows, back to the top.
    Barre->SetHeight(2000);
    EXPECT_FALSE(haut->Visible());
    EXPECT_FALSE(bas->Visible());
    EXPECT_EQ(Barre->Decalage(), 0);
    EXPECT_EQ(Noms(true), noms);
}

TEST_F(BarreServeurs, LaBarreSuitLeRegistre) {
    TServeurBarreEssai* alpha = Serveur(u"Alpha");
    TServeurBarreEssai* bravo = Serveur(u"Bravo");
    TServeurBarreEssai* charlie = Serveur(u"Charlie");
    Initialiser();

    // A click on a child of a tile selects the tile and announces it.
    Tuile(charlie)->LabelNom()->Click();
    EXPECT_EQ(Selectionnee(), Tuile(charlie));
    EXPECT_EQ(Abonne->Changements.back(), (Changement{alpha, charlie, true}));

    // The selected one removed: the first of those left, in sorted order.
    Abonne->Changements.clear();
    Registre->Enlever(charlie);
    EXPECT_EQ(Barre->Tuile(u"id-Charlie"), nullptr);
    EXPECT_EQ(Selectionnee(), Tuile(alpha));
    EXPECT_EQ(Abonne->Changements, (std::vector<Changement>{{nullptr, alpha, true}}));

    // A new server becomes the active one.
    Abonne->Changements.clear();
    TServeurBarreEssai* delta = Registre->Ajouter(u"Delta", Horloge);
    ASSERT_TRUE(Tuile(delta));
    EXPECT_EQ(Selectionnee(), Tuile(delta));
    EXPECT_EQ(Abonne->Changements, (std::vector<Changement>{{alpha, delta, true}}));

    // Changed elsewhere: selected, nobody told again.
    Abonne->Changements.clear();
    Registre->Abonnes->SurChangementServeurActif(delta, bravo, false);
    EXPECT_EQ(Selectionnee(), Tuile(bravo));
    EXPECT_EQ(Abonne->Changements, (std::vector<Changement>{{delta, bravo, false}}));

    // A tile leaves its server with it: the server may stay (the registry
    // frees it after telling).
    const std::int32_t abonnes = bravo->GetAbonnesGestionServeurAdministre()->NombreAbonnes();
    Registre->Abonnes->SurSuppressionServeur(bravo);
    EXPECT_EQ(bravo->GetAbonnesGestionServeurAdministre()->NombreAbonnes(), abonnes - 1);
    Registre->Abonnes->SurAjoutServeur(bravo);
    EXPECT_EQ(bravo->GetAbonnesGestionServeurAdministre()->NombreAbonnes(), abonnes);

    // A tile follows its server's labels.
    bravo->AffecterLibelles(u"Bravo Est", u"Bâtiment C");
    EXPECT_EQ(Tuile(bravo)->LabelNom()->Caption(), u"Bravo Est");
    EXPECT_EQ(Tuile(bravo)->Hint, bravo->GetLibelleComplet());
    // Changed without a word to the tile: ActualiserServeur brings it up.
    bravo->SetNom(u"Bravo Ouest");
    EXPECT_EQ(Tuile(bravo)->LabelNom()->Caption(), u"Bravo Est");
    Barre->ActualiserServeur(bravo->Identifiant());
    EXPECT_EQ(Tuile(bravo)->LabelNom()->Caption(), u"Bravo Ouest");
    EXPECT_EQ(Tuile(bravo)->Hint, bravo->GetLibelleComplet());
    // Nothing for a server without tile, nor for the other tiles.
    alpha->SetNom(u"Alpha Sud");
    Barre->ActualiserServeur(u"id-Inconnu");
    EXPECT_EQ(Tuile(alpha)->LabelNom()->Caption(), u"Alpha");
}

TEST_F(BarreServeurs, UneTuileSeDisposeSousSonImage) {
    TServeurBarreEssai* avecImage = Serveur(u"Collège Ouest");
    Initialiser();
    const TGraphic* image = GetImageRessource(u"Serveur");
    ASSERT_TRUE(image);
    TControleServeurAdministrable* tuile = Tuile(avecImage);
    struct Cas {
        const TGraphic* Image;
        int Largeur;
        int Hauteur;
    };
    for (const Cas& cas : {Cas{image, image->Width(), image->Height()},
                           Cas{nullptr, kCoteImageTuileAbsente, kCoteImageTuileAbsente}}) {
        tuile->SetImage(cas.Image);
        tuile->Disposer();
        SCOPED_TRACE(cas.Image ? "image" : "sans image");
        EXPECT_EQ(tuile->Image()->Width(), cas.Largeur);
        EXPECT_EQ(tuile->Image()->Height(), cas.Hauteur);
        EXPECT_EQ(tuile->Image()->Top(), 10);
        EXPECT_EQ(tuile->Image()->Left(), (Barre->Width() - cas.Largeur) / 2);
        EXPECT_EQ(tuile->LabelNom()->Top(), 10 + cas.Hauteur + 3);
        EXPECT_EQ(tuile->LabelNom()->Left(), 2);
        EXPECT_EQ(tuile->LabelNom()->Width(), Barre->Width() - 2);
        EXPECT_EQ(tuile->Width(), Barre->Width());
    }

    // Without a diode: the state icon hidden at 0 x 0, the text centred.
    avecImage->ChangerEtat(kEtatServeurInaccessible);
    const int hauteurNom = tuile->LabelNom()->Height();
    TVXCustomLabel* etat = tuile->LabelEtat();
    EXPECT_EQ(etat->Caption(), u"Inaccessible");
    EXPECT_FALSE(tuile->ImageEtat()->Visible());
    EXPECT_EQ(tuile->ImageEtat()->Width(), 0);
    EXPECT_EQ(etat->Left(), (Barre->Width() - etat->Width()) / 2);
    EXPECT_EQ(etat->Top(), tuile->LabelNom()->Top() + hauteurNom + 3);
    EXPECT_EQ(tuile->Height(), 10 + 48 + 3 + hauteurNom + 3 + etat->Height() + 3);

    // With one: the icon at its own size beside the text, centred as a pair.
    avecImage->ChangerEtat(kEtatServeurEnService);
    const TGraphic* diode = GetImageRessource(kDiodeVerte);
    TImageTuile* icone = tuile->ImageEtat();
    EXPECT_EQ(etat->Caption(), u"En service");
    EXPECT_TRUE(icone->Visible());
    EXPECT_EQ(icone->Width(), diode->Width());
    EXPECT_EQ(icone->Left(), (Barre->Width() - (etat->Width() + diode->Width() + 3)) / 2);
    EXPECT_EQ(etat->Left(), icone->Left() + diode->Width() + 3);
    EXPECT_EQ(etat->Top(), icone->Top());
    EXPECT_EQ(tuile->Height(),
              10 + 48 + 3 + hauteurNom + 3 + std::max(etat->Height(), diode->Height()) + 3);

    // No state line: the height stops under the name.
    tuile->SetAvecEtat(false);
    tuile->Disposer();
    EXPECT_FALSE(etat->Visible());
    EXPECT_EQ(tuile->Height(), 10 + 48 + 3 + hauteurNom + 3);
}

TEST_F(BarreServeurs, SelectionEtSurvolChangentLAspectDUneTuile) {
    TServeurBarreEssai* a = Serveur(u"Alpha");
    TServeurBarreEssai* b = Serveur(u"Bravo");
    Initialiser();
    const auto enGras = [](TVXCustomLabel* L) { return L->Font().Style().Contient(fsBold); };
    TControleServeurAdministrable* choisie = Tuile(a);
    TControleServeurAdministrable* autre = Tuile(b);
    EXPECT_EQ(choisie->Color(), kCouleurFondEssai);
    EXPECT_EQ(choisie->LabelNom()->Font().Color(), clBlack);
    EXPECT_TRUE(enGras(choisie->LabelNom()));
    EXPECT_EQ(autre->Color(), kCouleurBarreEssai);
    EXPECT_EQ(autre->LabelNom()->Font().Color(), clWhite);
    EXPECT_FALSE(enGras(autre->LabelEtat()));

    // The pointer over a child is over the tile; the state text, bold,
    // takes its bold width.
    const int largeurEtat = autre->LabelEtat()->Width();
    autre->LabelNom()->Perform(CM_MOUSEENTER, 0, 0);
    EXPECT_EQ(autre->LabelNom()->Font().Color(), clBlack);
    EXPECT_TRUE(enGras(autre->LabelEtat()));
    EXPECT_GT(autre->LabelEtat()->Width(), largeurEtat);
    EXPECT_EQ(autre->Color(), kCouleurBarreEssai);
    autre->LabelNom()->Perform(CM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(autre->LabelNom()->Font().Color(), clWhite);
    // Leaving the selected tile keeps its look.
    choisie->Perform(CM_MOUSEENTER, 0, 0);
    choisie->Perform(CM_MOUSELEAVE, 0, 0);
    EXPECT_TRUE(enGras(choisie->LabelNom()));
}

// The instanciator's name fits on one line in regular type and wraps in
// bold: the tile grows under the pointer and when selected, and the server
// tiles move down with it, and back up when it shrinks.
TEST_F(BarreServeurs, LaTuileDeLInstanciateurQuiGranditDecaleLesServeurs) {
    ASSERT_TRUE(InscrirePolicesSubstitution());
    TCanvas& canvas = CanvasMesure();
    const int largeurNom =
        Barre->ClientWidth() - TCustomControleServeurAdministrable::kMargeGaucheNom;
    TControleInstanciateurServeur mesure(nullptr);
    // Bold is only a little wider: the name is sought among a few lengths
    // of two letters of different widths.
    const auto largeur = [&](const String& ATexte, TFontStyles AStyle) {
        canvas.Font = mesure.LabelNom()->Font();
        canvas.Font.SetStyle(AStyle);
        return canvas.TextWidth(ATexte);
    };
    String nom;
    for (std::size_t m = 0; m < 30 && nom.empty(); ++m)
        for (std::size_t i = 0; i < 30 && nom.empty(); ++i) {
            const String essai = u"Serveurs " + String(m, u'm') + String(i, u'i');
            if (largeur(essai, {}) <= largeurNom && largeur(essai, {fsBold}) > largeurNom)
                nom = essai;
        }
    ASSERT_FALSE(nom.empty()) << "no name wraps in bold only";
    Registre->Initialiser(Creer<TEntiteInstanciateurEssai>(u"ServeursDistants"));
    Registre->Instanciateur->SetNom(nom);
    TServeurBarreEssai* a = Serveur(u"Collège Ouest");
    Initialiser();
    TControleInstanciateurServeur* instanciateur = Barre->TuileInstanciateur();
    const auto sousLInstanciateur = [&] {
        return instanciateur->Top() + instanciateur->Height() + 5;
    };
    const int hauteur = instanciateur->Height();
    EXPECT_EQ(Tuile(a)->Top(), sousLInstanciateur());

    instanciateur->LabelNom()->Perform(CM_MOUSEENTER, 0, 0);
    EXPECT_GT(instanciateur->Height(), hauteur) << "two lines in bold";
    EXPECT_EQ(Tuile(a)->Top(), sousLInstanciateur());
    instanciateur->LabelNom()->Perform(CM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(instanciateur->Height(), hauteur);
    EXPECT_EQ(Tuile(a)->Top(), sousLInstanciateur());

    instanciateur->Click();
    ASSERT_TRUE(instanciateur->Selectionne());
    EXPECT_GT(instanciateur->Height(), hauteur);
    EXPECT_EQ(Tuile(a)->Top(), sousLInstanciateur());
    Tuile(a)->Click();
    EXPECT_EQ(instanciateur->Height(), hauteur);
    EXPECT_EQ(Tuile(a)->Top(), sousLInstanciateur());
}

// A bar of a few tiles, one selected, one under the pointer, the arrows
// shown, saved for review as <build>/console/sorties/BarreServeurs.png.
TEST_F(BarreServeurs, LImageDeLaBarre) {
    ASSERT_TRUE(InscrirePolicesSubstitution());
    ASSERT_TRUE(ChargerPoliceOrnafont());
    Registre->Initialiser(Creer<TEntiteInstanciateurEssai>(u"ServeursDistants"));
    Registre->Instanciateur->SetNom(u"Serveurs à distance");
    const struct {
        const char16_t* Nom;
        std::uint8_t Etat;
    } serveurs[] = {{u"Collège Jean Moulin", kEtatServeurEnService},
                    {u"Lycée professionnel des Métiers du bâtiment", kEtatServeurArrete},
                    {u"Lycée Victor Hugo", kEtatServeurInaccessible},
                    {u"École Sainte-Marie", kEtatServeurEnService}};
    for (const auto& s : serveurs) Serveur(s.Nom)->EtatEssai = s.Etat;
    Fiche->SetBounds(0, 0, 140, 420);
    Barre->SetBounds(0, 0, 140, 420);
    Initialiser();
    ASSERT_TRUE(Barre->FlecheHaut()->Visible());
    std::vector<TControleServeurAdministrable*> tuiles = Barre->TuilesTriees();
    tuiles[1]->Perform(CM_MOUSEENTER, 0, 0);
    Fiche->Show();
    Pomper();
    const QImage image = Barre->Widget()->grab().toImage();
    QDir().mkpath(VX_DOSSIER_SORTIES);
    EXPECT_TRUE(image.save(QString(VX_DOSSIER_SORTIES) + "/BarreServeurs.png"));
    // The selected tile stands out in its colour, the others on the bar's.
    const TControleServeurAdministrable* choisie = tuiles[0];
    const auto couleur = [&](int X, int Y) {
        const QColor c = image.pixelColor(X * image.width() / Barre->Width(),
                                          Y * image.height() / Barre->Height());
        return TColor(c.red() | c.green() << 8 | c.blue() << 16);
    };
    EXPECT_EQ(couleur(choisie->Left() + 2, choisie->Top() + choisie->Height() - 2),
              kCouleurFondEssai);
    EXPECT_EQ(couleur(2, choisie->Top() - 2), kCouleurBarreEssai);
    Fiche->Hide();
}

}  // namespace
}  // namespace vx::tests
