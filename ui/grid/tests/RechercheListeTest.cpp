// The list panel's search bar, driven as the user drives it: opened, typed
// into, closed with Escape, over a flat source and over a tree.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QWidget>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/text/Utf.h"
#include "testing/EvenementsQt.h"
#include "testing/PompeQt.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/listes/VXListBox.h"
#include "ui/controls/recherche/VXListBoxForm.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/ListeSmartSearch.h"
#include "ui/grid/panneau/VXAscenseurVListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"
#include "ui/grid/panneau/VXSkinListeBoutonImage.h"
#include "ui/grid/tests/GrilleFenetreEssai.h"
#include "ui/grid/tests/SourceArbreEssai.h"
#include "ui/grid/tests/SourceLignesEssai.h"

namespace vx {
namespace {

using Cles = std::vector<std::uint32_t>;

// The posted search and the messages it posts in turn.
void PomperMessages() {
    for (int i = 0; i < 4; ++i) tests::Pomper();
}

// A shown panel with both bands and the search button, over one column
// whose cell texts the test gives by key.
class RechercheListe : public ::testing::Test {
protected:
    RechercheListe() : Forme(tests::OuvrirFormeEssai(96, {0, 0, 520, 340})) {
        Liste = new TVXCustomSkinListe(Forme.get());
        Liste->SetParent(Forme.get());
        Liste->SetBounds(0, 0, 500, 320);
        Grille = Liste->Grille();
        Liste->SetDefaultRowHeight(20);
        auto colonne = std::make_unique<tests::TColonneEssai>(u"Nom", 400);
        colonne->TitreLong = u"Nom";
        colonne->SurInfosCell = [this](std::uint32_t ACle, TListKlxDrawState&,
                                       TypeInfosCell& AInfos) {
            AInfos = TypeInfosCell::CreateStd(Textes[ACle], taLeftJustify, u"");
            return true;
        };
        // A tree's grouping rows write their text across the line.
        colonne->SurCompleter = [this](std::uint32_t ACle, TypeInfoCumul&, TypeInfosCell& AInfos) {
            AInfos = TypeInfosCell::CreateStd(Textes[ACle], taLeftJustify, u"");
            return true;
        };
        Liste->AjouterColonne(std::move(colonne));
        Liste->SetAvecBoutonRecherche(true);
        Arbre.Interfaceur->Rappels.GetNumeroPere = [this](std::uint32_t ACle) {
            return Arbre.Pere(ACle);
        };
        Forme->Show();
        tests::Pomper();
    }
    ~RechercheListe() override {
        Liste->SetInterfaceur(nullptr);
        tests::FermerFormeEssai(Forme);
    }

    // A flat source: data row n is key n, with the n-th text.
    void LierListe(const std::vector<String>& ATextes) {
        for (std::size_t i = 0; i < ATextes.size(); ++i)
            Textes[static_cast<std::uint32_t>(i) + 1] = ATextes[i];
        Liste->SetInterfaceur(RefPtr<IInterfaceurListe>(Plate.get()));
        Liste->SetNombreLignes(static_cast<std::int32_t>(ATextes.size()), 0, 0);
    }
    // The tree's articles (key, parent, text), folded: opening the search
    // must expand them.
    void LierArbre(const std::vector<std::tuple<std::uint32_t, std::uint32_t, String>>& AArticles) {
        for (const auto& [cle, pere, texte] : AArticles) {
            Arbre.Ajouter(cle, pere);
            Textes[cle] = texte;
        }
        Liste->SetInterfaceur(RefPtr<IInterfaceurListe>(Arbre.Interfaceur.get()));
        Liste->SetNombreLignes(static_cast<std::int32_t>(Arbre.Lignes().size()), 0, 0);
    }

    TListeSmartSearch* Boite() const { return Liste->BoiteRecherche(); }
    // The text typed, and the search it posts run.
    void Taper(const String& ATexte) {
        Boite()->SetText(ATexte);
        PomperMessages();
    }
    // The keys of the data rows that show, in row order.
    Cles ClesVisibles() const {
        Cles cles;
        IInterfaceurListe* source = Grille->Interfaceur();
        for (std::int32_t r = Grille->FixedRows(); r < Grille->RowCount(); ++r)
            if (Grille->GetRowHeights(r) > 0)
                cles.push_back(source->GetCleDeLigne(r - Grille->FixedRows() + 1));
        return cles;
    }
    std::int32_t Donnees() const { return Grille->RowCount() - Grille->FixedRows(); }
    std::vector<std::uint32_t> Selection() const { return Grille->LignesSelectionnees().Items(); }

    std::unique_ptr<TForm> Forme;
    TVXCustomSkinListe* Liste = nullptr;
    TVelmontListe* Grille = nullptr;
    std::map<std::uint32_t, String> Textes;
    RefPtr<tests::TSourceLignesEssai> Plate{Creer<tests::TSourceLignesEssai>()};
    tests::TSourceArbreEssai Arbre;
};

// --- The bar -----------------------------------------------------------------

TEST_F(RechercheListe, LaBarreSeFaitAuPremierUsageEnHautADroiteContreLaBandeVerticale) {
    LierListe({u"Dupont", u"Martin", u"Durand"});
    EXPECT_EQ(Liste->PanelRecherche(), nullptr) << "nothing made before the first use";
    Liste->OuvrirRecherche();
    ASSERT_NE(Liste->PanelRecherche(), nullptr);
    EXPECT_TRUE(Liste->EstRechercheVisible());
    EXPECT_TRUE(Liste->PanelRecherche()->Visible());

    TListeSmartSearch& boite = *Boite();
    EXPECT_EQ(boite.MinSearchLength(), 1);
    EXPECT_FALSE(boite.AcceptDropDown());
    EXPECT_FALSE(boite.RemplirListe()) << "the results are never listed under the box";
    EXPECT_TRUE(boite.AlwaysShowButton());
    EXPECT_EQ(boite.TexteIndicatif(), String(u"Rechercher dans les lignes affichées (Ctrl + F)"));
    EXPECT_EQ(boite.MaxResults(), Grille->RowCount());
    EXPECT_TRUE(boite.Focused());

    TVXFlatBoutonImage& relance = *Liste->BoutonRelancerRecherche();
    EXPECT_EQ(relance.Hint, String(u"Relancer la recherche"));
    EXPECT_FALSE(relance.Enabled()) << "nothing to relaunch yet";
    EXPECT_EQ(Liste->PanelRecherche()->Color(), VXJeuxCouleurs::CouleurTexteContraste());

    const TRect barre = Liste->PanelRecherche()->BoundsRect();
    EXPECT_EQ(barre.Top, 0);
    EXPECT_EQ(barre.Right, Liste->AscenseurVertical()->BoundsRect().Right);
    EXPECT_EQ(barre.Hauteur(), boite.Height() + 2);
    // The placeholder, the box's inner margins and three box heights (the
    // box's own button, the relaunch button, some air); no more.
    const std::int32_t margeInterne = (boite.Width() - boite.ClientWidth()) / 2;
    EXPECT_EQ(barre.Largeur(), Grille->GetCanvasDessin()->TextWidth(boite.TexteIndicatif()) +
                                   2 * margeInterne + 3 * boite.Height());
    EXPECT_EQ(Liste->PanelRecherche()->Constraints().MaxWidth,
              boite.Width() + 1 + relance.Width() + 2)
        << "the box and the button with their margins";
    EXPECT_GE(boite.Width(), Grille->GetCanvasDessin()->TextWidth(boite.TexteIndicatif()))
        << "the box holds its placeholder";
    EXPECT_EQ(relance.BoundsRect().Right + 1, barre.Largeur()) << "the button at the right";
    EXPECT_LT(boite.BoundsRect().Right, relance.BoundsRect().Left);

    // Laid out again, the bar follows the band.
    Liste->SetBounds(0, 0, 420, 320);
    EXPECT_EQ(Liste->PanelRecherche()->BoundsRect().Right,
              Liste->AscenseurVertical()->BoundsRect().Right);
}

TEST_F(RechercheListe, SansLigneLaBarreNeSOuvrePas) {
    LierListe({});
    EXPECT_FALSE(Liste->PreparerRecherche());
    Liste->OuvrirRecherche();
    EXPECT_FALSE(Liste->EstRechercheVisible());
}

TEST_F(RechercheListe, OuvrirRameneLeZoomAuPremierNiveauAvantDeNoterLesHauteurs) {
    LierListe({u"Dupont", u"Martin", u"Durand"});
    Liste->SetZoomAutorise(true);
    Grille->Zoom(2);
    ASSERT_EQ(Grille->NiveauZoom(), 3);
    Liste->OuvrirRecherche();
    EXPECT_EQ(Grille->NiveauZoom(), 1);
    for (const TypeRowHeight& h : Liste->HauteursAvantRecherche()) EXPECT_EQ(h.Hauteur, 20);
    Liste->FermerRecherche(true);
    EXPECT_EQ(Grille->GetRowHeights(Grille->FixedRows()), 20);
}

// --- Searching ----------------------------------------------------------------

TEST_F(RechercheListe, UnResultatGardeSesAncetresVisiblesEtPasSesEnfants) {
    LierArbre({{1, 0, u"Europe"},
               {2, 1, u"Île-de-France"},
               {3, 2, u"Paris nord"},
               {4, 2, u"Versailles nord"},
               {5, 0, u"Asie"},
               {6, 5, u"Japon"},
               {7, 6, u"Tokyo"}});
    ASSERT_EQ(Donnees(), 2) << "folded: the two top articles";
    Liste->OuvrirRecherche();
    ASSERT_EQ(Donnees(), 7) << "opening the search expands the tree";

    struct Cas {
        const char* Nom;
        const char16_t* Texte;
        Cles Visibles;
    };
    const Cas cas[] = {
        {"a grandchild keeps its parent and grandparent", u"tokyo", {5, 6, 7}},
        {"two grandchildren share their ancestors", u"nord", {1, 2, 3, 4}},
        {"every word, in any order", u"nord versailles", {1, 2, 4}},
        {"accents and case are folded; children are not kept", u"FRANCE ile", {1, 2}},
        {"a top article alone", u"asie", {5}},
        {"one character already filters", u"y", {5, 6, 7}},
        {"no match hides every row", u"zzz", {}},
        {"an empty text shows every row again", u"", {1, 2, 3, 4, 5, 6, 7}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Taper(c.Texte);
        EXPECT_EQ(ClesVisibles(), c.Visibles);
        EXPECT_EQ(Liste->TexteBarreRecherche(), String(c.Texte))
            << "the painters highlight the typed words";
    }

    Taper(u"tokyo");
    Grille->Invalidate();
    Grille->Update();
    tests::Pomper();
    const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
    QDir().mkpath(dossier);
    EXPECT_TRUE(
        Liste->Widget()->grab().toImage().save(dossier + QStringLiteral("/recherche-arbre.png")));

    Liste->FermerRecherche(true);
    EXPECT_EQ(ClesVisibles(), (Cles{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_FALSE(Liste->PanelRecherche()->Visible());
}

TEST_F(RechercheListe, UnResultatSansClePasseSansAncetres) {
    // A source that gives no key for its rows (their texts come from the
    // export's hook): only the matching row shows.
    Plate->Rappels.GetCleDeLigne = [](std::int32_t) { return 0u; };
    Plate->Rappels.GetNumeroPere = [](std::uint32_t) -> std::uint32_t {
        ADD_FAILURE() << "no key, no climb";
        return 0;
    };
    // The owner's text stands for every cell (ARow: the data row from 0).
    Liste->OnIndexationLigne = [](TComponent*, std::int32_t, std::int32_t ARow,
                                  TypeIndexation& AGenre, String& ATexte) {
        ATexte = ARow == 1 ? u"Martin" : u"Dupont";
        AGenre = idxRemplacerCellule;
    };
    LierListe({u"", u"", u""});
    Liste->OuvrirRecherche();
    Taper(u"du");
    std::vector<std::int32_t> hauteurs;
    for (std::int32_t r = Grille->FixedRows(); r < Grille->RowCount(); ++r)
        hauteurs.push_back(Grille->GetRowHeights(r));
    EXPECT_EQ(hauteurs, (std::vector<std::int32_t>{20, 0, 20}));
    EXPECT_EQ(Liste->HauteursAvantRecherche().front().Cle,
              static_cast<std::uint32_t>(Grille->FixedRows()))
        << "heights noted by engine row without keys";
}

TEST_F(RechercheListe, LesResultatsDeRangEgalGardentLOrdreDesLignes) {
    // The box's own order would put "Zoo" before "abc" (code units).
    auto* boite = new TListeSmartSearch(Forme.get());
    boite->SetParent(Forme.get());
    boite->DebutMajElements();
    boite->AjouterLigne(u"abc cap", 2);
    boite->AjouterLigne(u"Zoo cap", 3);
    boite->AjouterLigne(u"cap", 4);
    boite->FinMajElements();
    std::vector<std::int32_t> lignes;
    boite->OnSearchDone = [&](TVXSmartSearch*, const String&, const TSearchResults& AResults) {
        for (const TResultInfo& r : AResults)
            lignes.push_back(TListeSmartSearch::LigneDe(r.FObject));
    };
    boite->SetTexteSansRecherche(u"cap");
    boite->RechercherMaintenant();
    EXPECT_EQ(lignes, (std::vector<std::int32_t>{4, 2, 3})) << "the exact match ranks first";
}

// --- Closing and the selection ------------------------------------------------

TEST_F(RechercheListe, EchapAvecTroisLignesAvantEtAucuneMaintenantLesReselectionne) {
    LierListe({u"Dupont", u"Martin", u"Durand", u"Petit", u"Moreau", u"Dubois"});
    for (std::int32_t l : {2, 4, 5}) Liste->SelectionnerLigne(l);
    Liste->OuvrirRecherche();
    Taper(u"du");
    EXPECT_TRUE(Selection().empty()) << "a search empties the selection";
    EXPECT_EQ(ClesVisibles(), (Cles{1, 3, 6}));

    tests::Taper(Boite()->Widget(), Qt::Key_Escape, QStringLiteral("\x1b"));
    tests::Pomper();
    EXPECT_FALSE(Liste->EstRechercheVisible());
    EXPECT_EQ(Selection(), (std::vector<std::uint32_t>{2, 4, 5}));
    EXPECT_EQ(ClesVisibles(), (Cles{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(Grille->Focused()) << "the grid takes the focus back";
}

TEST_F(RechercheListe, UneRelanceGardeLaSelectionDAvantLaRecherche) {
    LierListe({u"Dupont", u"Martin", u"Durand", u"Petit", u"Moreau", u"Dubois"});
    for (std::int32_t l : {2, 4, 5}) Liste->SelectionnerLigne(l);
    Liste->OuvrirRecherche();
    Taper(u"du");
    ASSERT_TRUE(Selection().empty());
    Liste->RelancerRecherche();
    ASSERT_EQ(ClesVisibles(), (Cles{1, 3, 6})) << "the relaunch searched again";
    Liste->OuvrirRecherche();
    Taper(u"du");

    tests::Taper(Boite()->Widget(), Qt::Key_Escape, QStringLiteral("\x1b"));
    tests::Pomper();
    EXPECT_FALSE(Liste->EstRechercheVisible());
    EXPECT_EQ(Selection(), (std::vector<std::uint32_t>{2, 4, 5}));
}

TEST_F(RechercheListe, LaBoiteQuitteeVidePourUnAutreControleQueLaGrilleFerme) {
    auto* autre = new TVXEdit(Forme.get());
    autre->SetParent(Forme.get());
    autre->SetBounds(0, 325, 100, 20);
    LierListe({u"Dupont", u"Martin"});
    struct Cas {
        const char* Nom;
        const char16_t* Texte;
        bool VersLaGrille;
        bool Ouverte;
    };
    const Cas cas[] = {
        {"empty, to another control", u"", false, false},
        {"holding text", u"du", false, true},
        {"empty, to the grid", u"", true, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Liste->OuvrirRecherche();
        Taper(c.Texte);
        ASSERT_TRUE(Boite()->Focused());
        if (c.VersLaGrille)
            Grille->SetFocus();
        else
            autre->SetFocus();
        PomperMessages();
        EXPECT_EQ(Liste->EstRechercheVisible(), c.Ouverte);
        Liste->FermerRecherche(false);
    }
}

TEST_F(RechercheListe, UneSelectionFaiteDansLaListeFiltreeEstGardeeEtMontree) {
    std::vector<String> textes;
    for (int i = 1; i <= 40; ++i) textes.push_back(i == 35 ? u"Cible" : u"Ligne");
    LierListe(textes);
    Liste->SelectionnerLigne(1);
    Liste->OuvrirRecherche();
    Taper(u"cible");
    ASSERT_EQ(ClesVisibles(), Cles{35});
    Liste->SelectionnerLigne(35);
    Grille->SetTopRow(Grille->FixedRows());

    Liste->FermerRecherche(true);
    EXPECT_EQ(Selection(), std::vector<std::uint32_t>{35}) << "not the selection from before";
    TypeInfosDessin info;
    Grille->CalcDrawInfo(info);
    const std::int32_t ligne = 35 + Grille->FixedRows() - 1;
    EXPECT_LE(Grille->TopRow(), ligne);
    EXPECT_GE(info.DerniereLigComplete, ligne) << "scrolled to the selected row";
}

TEST_F(RechercheListe, LaLigneDeCreationSeCachePuisRevientASaHauteur) {
    Liste->SetFixedRows(2);
    Liste->SetKlxOptions(Liste->KlxOptions() + TKlxOptions{AvecCreation});
    LierListe({u"Dupont", u"Martin"});
    Liste->SetRowHeight(1, 27);
    Liste->OuvrirRecherche();
    EXPECT_EQ(Grille->GetRowHeights(1), 0) << "hidden while the bar is open";
    Taper(u"dupont");
    Taper(u"");
    EXPECT_EQ(Grille->GetRowHeights(1), 0) << "an empty search leaves it hidden";
    Liste->RelancerRecherche();
    EXPECT_EQ(Grille->GetRowHeights(1), 0);
    Liste->FermerRecherche(true);
    EXPECT_EQ(Grille->GetRowHeights(1), 27);
}

TEST_F(RechercheListe, RouvrirSurDesLignesCacheesLesRestaureDAbord) {
    LierListe({u"Dupont", u"Martin", u"Durand"});
    Liste->OuvrirRecherche();
    Taper(u"zzz");
    ASSERT_TRUE(ClesVisibles().empty());

    Liste->OuvrirRecherche();
    EXPECT_EQ(ClesVisibles(), (Cles{1, 2, 3}));
    EXPECT_EQ(Boite()->Text(), String()) << "a new search";
    Taper(u"martin");
    EXPECT_EQ(ClesVisibles(), Cles{2}) << "every row was offered to the search again";
    Liste->FermerRecherche(true);
    EXPECT_EQ(ClesVisibles(), (Cles{1, 2, 3})) << "the noted heights were not the hidden ones";
}

// --- Tool buttons ---------------------------------------------------------------

TEST_F(RechercheListe, LesBoutonsSontDesactivesPendantLaRechercheEtRendusEnsuite) {
    LierListe({u"Dupont", u"Martin", u"Durand"});
    Liste->SetAvecBoutonCle(true);
    Liste->SetAvecBoutonPlus(true);
    Liste->GetBouton(bPlus)->SetEnabled(false);
    Liste->OuvrirRecherche();
    for (TypeBoutonInterne b : {bRecherche, bCle, bPlus}) {
        SCOPED_TRACE(static_cast<int>(b));
        EXPECT_FALSE(Liste->GetBouton(b)->Enabled());
    }
    // The rows change under the search: the buttons' refresh leaves them.
    Taper(u"du");
    Liste->ActualiserEtatBoutons();
    EXPECT_FALSE(Liste->GetBouton(bRecherche)->Enabled());

    Liste->FermerRecherche(true);
    EXPECT_TRUE(Liste->GetBouton(bRecherche)->Enabled());
    EXPECT_TRUE(Liste->GetBouton(bCle)->Enabled());
    EXPECT_FALSE(Liste->GetBouton(bPlus)->Enabled()) << "its own state comes back";
}

TEST_F(RechercheListe, LesBoutonsFaitsPendantLaRechercheSontDesactivesAussi) {
    LierListe({u"Dupont", u"Martin", u"Durand"});
    Liste->SetNombreNiveaux(1);
    Liste->OuvrirRecherche();
    // Made while the bar is open: the level buttons rebuilt, an internal
    // kind shown for the first time, a caller's button.
    Liste->SetNombreNiveaux(2);
    Liste->SetAvecBoutonCle(true);
    TVXFlatBoutonImage* ajoute = Liste->AjouterBouton(true, -1);
    std::vector<TVXFlatBoutonImage*> faits = {Liste->GetBouton(bCle), ajoute};
    for (std::size_t i = 0; i < 2; ++i) {
        ASSERT_NE(Liste->AscenseurVertical()->BoutonNiveau(i), nullptr);
        faits.push_back(Liste->AscenseurVertical()->BoutonNiveau(i));
    }
    for (TVXFlatBoutonImage* b : faits) {
        SCOPED_TRACE(Utf16VersUtf8(b->Name()));
        EXPECT_FALSE(b->Enabled()) << "a click would change the rows under the search";
    }
    Liste->FermerRecherche(true);
    for (TVXFlatBoutonImage* b : faits) {
        SCOPED_TRACE(Utf16VersUtf8(b->Name()));
        EXPECT_TRUE(b->Enabled()) << "its own state comes back";
    }
}

// --- Row count changes ----------------------------------------------------------

TEST_F(RechercheListe, LeBoutonDeRechercheSuitLesLignesQueLaGrilleAjouteElleMeme) {
    Grille->SetRowCount(Grille->FixedRows());
    Liste->ActualiserEtatBoutons();
    ASSERT_FALSE(Liste->GetBouton(bRecherche)->Enabled()) << "no row to search";
    // The engine changes its own row count, past the panel's setter.
    Grille->SetRowCount(Grille->FixedRows() + 3);
    EXPECT_TRUE(Liste->GetBouton(bRecherche)->Enabled());
    Grille->SetRowCount(Grille->FixedRows());
    EXPECT_FALSE(Liste->GetBouton(bRecherche)->Enabled());
}

TEST_F(RechercheListe, AvecUneSourceUnChangementDeLignesActiveLaRelance) {
    LierListe({u"Dupont", u"Martin", u"Durand"});
    Liste->OuvrirRecherche();
    Taper(u"du");
    ASSERT_FALSE(Liste->BoutonRelancerRecherche()->Enabled());

    Textes[4] = u"Dumas";
    Liste->SetNombreLignes(4, 0, 0);
    EXPECT_TRUE(Liste->EstRechercheVisible());
    EXPECT_TRUE(Liste->BoutonRelancerRecherche()->Enabled());
    EXPECT_TRUE(Liste->RelanceRechercheActive());

    Liste->BoutonRelancerRecherche()->Click();
    EXPECT_FALSE(Liste->BoutonRelancerRecherche()->Enabled()) << "disabled after each relaunch";
    EXPECT_EQ(ClesVisibles(), (Cles{1, 3, 4})) << "the new row is searched too";
    EXPECT_EQ(Boite()->Text(), String(u"du"));

    Liste->FermerRecherche(true);
    EXPECT_EQ(ClesVisibles(), (Cles{1, 2, 3, 4}));
}

TEST_F(RechercheListe, UnChangementDeLignesDemandeLaRelanceUneFoisLesLignesComptees) {
    LierListe({u"Dupont", u"Martin", u"Durand"});
    Liste->OuvrirRecherche();
    Taper(u"du");
    std::vector<std::int32_t> vues;
    Liste->SurActiverRelanceRecherche = [&](TControl*) { vues.push_back(Donnees()); };
    Textes[4] = u"Dumas";
    Liste->SetNombreLignes(4, 0, 0);
    EXPECT_EQ(vues, std::vector<std::int32_t>{4}) << "once, the new rows already counted";
}

TEST_F(RechercheListe, UneNoticeDeNombreuxArticlesEstUnSeulChangement) {
    // A source that writes many articles at once tells them in one notice.
    LierListe({u"Dupont", u"Martin", u"Durand"});
    Liste->OuvrirRecherche();
    Taper(u"du");
    const std::uint32_t numeros[] = {1, 2, 3};
    ASSERT_FALSE(Liste->RelanceRechercheActive());
    Plate->GetSurModification()(numeros, cGenreArticlesModifies);
    EXPECT_TRUE(Liste->EstRechercheVisible()) << "modified rows keep the search open";
    EXPECT_TRUE(Liste->RelanceRechercheActive());
    EXPECT_EQ(ClesVisibles(), (Cles{1, 3}));
    int relances = 0;
    Liste->SurActiverRelanceRecherche = [&](TControl*) { ++relances; };
    Plate->GetSurModification()(numeros, cGenreArticlesModifies);
    EXPECT_EQ(relances, 1) << "one request, whatever the number of articles";
    // Many gone at once close it, as one does.
    Plate->GetSurModification()(numeros, cGenreArticlesSupprimes);
    EXPECT_FALSE(Liste->EstRechercheVisible());
}

TEST_F(RechercheListe, UnRemplissageSansLigneFermeLaBarre) {
    Liste->SetFixedRows(2);
    Liste->SetKlxOptions(Liste->KlxOptions() + TKlxOptions{AvecCreation});
    LierListe({u"Dupont", u"Martin"});
    Liste->SetRowHeight(1, 27);
    struct Cas {
        const char* Nom;
        bool Relance;
    };
    for (const Cas c : {Cas{"the relaunch", true}, Cas{"the bar opened again", false}}) {
        SCOPED_TRACE(c.Nom);
        Liste->SetNombreLignes(2, 0, 0);
        Liste->OuvrirRecherche();
        Taper(u"du");
        ASSERT_EQ(Grille->GetRowHeights(1), 0);
        Liste->SetNombreLignes(0, 0, 0);
        ASSERT_TRUE(Liste->EstRechercheVisible()) << "a source: the search waits for a relaunch";
        if (c.Relance)
            Liste->RelancerRecherche();
        else
            Liste->OuvrirRecherche();
        EXPECT_FALSE(Liste->EstRechercheVisible());
        EXPECT_FALSE(Liste->PanelRecherche()->Visible()) << "no stale items left showing";
        EXPECT_EQ(Grille->GetRowHeights(1), 27) << "the creation line at its height";
    }
}

TEST_F(RechercheListe, UnResultatChoisiVientEnHautEtDevientLaCelluleCourante) {
    // Without title rows the first data row is engine row 0; a second
    // column for the current cell to go to.
    Liste->SetFixedRows(0);
    Liste->AjouterColonne(std::make_unique<tests::TColonneEssai>(u"Ville", 60));
    std::vector<String> textes(60, u"Ligne");
    textes[0] = textes[30] = u"Cible";
    LierListe(textes);
    ASSERT_EQ(Grille->FixedRows(), 0);
    ASSERT_EQ(Grille->ColCount(), 2);
    Liste->OuvrirRecherche();
    Taper(u"cible");
    std::map<std::int32_t, TObject*> objets;
    for (const TResultInfo& r : Boite()->Liste()->Results())
        objets[TListeSmartSearch::LigneDe(r.FObject)] = r.FObject;
    ASSERT_EQ(objets.size(), 2u);
    Taper(u"");

    for (std::int32_t ligne : {0, 30}) {
        SCOPED_TRACE(ligne);
        ASSERT_TRUE(objets.count(ligne));
        Grille->SetTopRow(45);
        TCustomListBox& items = *Boite()->Liste()->ListBox();
        items.Clear();
        items.Add(u"Cible", objets[ligne]);
        items.SetItemIndex(0);
        Boite()->Perform(WM_SELECTION_EDITION, 0, -2);
        EXPECT_EQ(Grille->TopRow(), ligne);
        EXPECT_EQ(Grille->Current().X, 1);
        EXPECT_EQ(Grille->Current().Y, ligne);
    }
}

TEST_F(RechercheListe, SansSourceUnChangementDeLignesFermeLaBarre) {
    // Rows without a source: their texts come from the export's hook.
    Liste->OnIndexationLigne = [this](TComponent*, std::int32_t, std::int32_t ARow,
                                      TypeIndexation& AGenre, String& ATexte) {
        ATexte = (ARow + Liste->FixedRows()) % 2 ? u"impair" : u"pair";
        AGenre = idxRemplacerCellule;
    };
    Liste->SetRowCount(Liste->FixedRows() + 4);
    for (std::int32_t l : {1, 2}) Liste->SelectionnerLigne(l);
    Liste->OuvrirRecherche();
    ASSERT_TRUE(Liste->EstRechercheVisible());
    Taper(u"impair");
    std::int32_t cachees = 0;
    for (std::int32_t r = Grille->FixedRows(); r < Grille->RowCount(); ++r)
        cachees += Grille->GetRowHeights(r) == 0;
    ASSERT_EQ(cachees, 2);

    Liste->SetRowCount(Liste->FixedRows() + 5);
    EXPECT_FALSE(Liste->EstRechercheVisible());
    for (std::int32_t r = Grille->FixedRows(); r < Grille->RowCount(); ++r)
        EXPECT_EQ(Grille->GetRowHeights(r), 20) << "row " << r;
    EXPECT_TRUE(Selection().empty()) << "the row count changed: the former selection stays away";
}

}  // namespace
}  // namespace vx
