// The in-memory table viewer opened by its factory: the opening failures,
// the window over a snapshot of the table (columns, rows, sort, size), its
// link with the calling list both ways, and the place every viewer shares.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "database/tables/IndexComparaison.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Utf.h"
#include "serialisation/options/jeux/OptionsLibrairies.h"
#include "support/tests/OutilsSupportEssai.h"
#include "support/visutable/InstanciateurVisualisateurTableAffXi.h"
#include "support/visutable/VXXiOverview.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/grid/tests/EspionStructureEssai.h"
#include "ui/lists/XiTableAffListe.h"
#include "ui/window/menus/Menus.h"

namespace vx::tests {
namespace {

// The calling list's source over the table: rows in the order of an index
// on Rang, each row keyed by its article's number (or no index at all).
class TSourceAppelante {
public:
    TSourceAppelante(TTableVisu& ATable, bool AAvecIndex)
        : Interfaceur(Creer<TInterfaceurListe>(ATable.get())) {
        if (!AAvecIndex) return;
        Index = ATable->CreerIndex(false, {u"Rang"});
        Interfaceur->SetIndexComparaison(Index);
        Interfaceur->ServirLignesPlates([this](std::int32_t L) { return Index->NumeroDeRang(L); },
                                        [this](std::uint32_t C) { return Index->RangDeNumero(C); });
    }
    RefPtr<TInterfaceurListe> Interfaceur;
    TIndexComparaison_* Index = nullptr;
};

// The calling list's side: notes the keys it is asked to select and
// answers Reponse.
class THandlerNote : public Implements<TObjetInterfacable, IHandlerEventFicheVisuTableAff> {
public:
    bool SurLigneVisuTableAff(std::uint32_t ACle) override {
        Cles.push_back(ACle);
        return Reponse;
    }
    std::vector<std::uint32_t> Cles;
    bool Reponse = true;
};

// A source without the table behind it.
class TInterfaceurSansXi : public TInterfaceurListe {
public:
    TInterfaceurSansXi() : TInterfaceurListe(nullptr) {}

protected:
    bool ObtenirInterface(const TGUID& AIid, void*& AObjet) override {
        if (AIid == IGetCustomXi::IID) return false;
        return TInterfaceurListe::ObtenirInterface(AIid, AObjet);
    }
};

class VisualisateurTableAff : public TestOutilsSupport {
protected:
    VisualisateurTableAff() {
        Regler(&TXiOverview::SetPositionPartagee, &TXiOverview::PositionPartagee,
               TPoint{-65535, -65535});
        Fabrique = Creer<TInstanciateurVisualisateurTableAffXi>();
        for (std::int32_t r : {10, 9, 30, 20}) Table.Ajouter(u"n" + IntToStr(r), r);
    }
    ~VisualisateurTableAff() override {
        for (auto& f : Ouvertes)
            if (f) f->Liberer();
    }

    TXiOverview* Ouvrir(RefPtr<IInterfaceurListe> AInterfaceur, TPoint APosition = {40, 30}) {
        RefPtr<IFicheVisuTableAff> f = Fabrique->CreerFiche(
            nullptr, TRect{APosition.X, APosition.Y, APosition.X + 10, APosition.Y + 10},
            std::move(AInterfaceur), Handler, true);
        if (!f) return nullptr;
        Ouvertes.push_back(f);
        Pomper();
        return XiOverviewDe(f.get());
    }
    static std::vector<std::string> Noms(TXiOverview& AFiche) {
        std::vector<std::string> r;
        for (std::int32_t l = 1; l <= AFiche.TableAff().NombreArticles(); ++l)
            r.push_back(Utf16VersUtf8(AFiche.TableAff().ArticleDeLigne(l)->ValeurChamps[1]));
        return r;
    }

    TTableVisu Table;
    RefPtr<TInstanciateurVisualisateurTableAffXi> Fabrique;
    RefPtr<THandlerNote> Handler = Creer<THandlerNote>();
    std::vector<RefPtr<IFicheVisuTableAff>> Ouvertes;
};

TEST_F(VisualisateurTableAff, LesEchecsDOuvertureLeDisentEtNOuvrentRien) {
    TTableVisu vide;
    RefPtr<TInterfaceurListe> sansTable = Creer<TInterfaceurListe>(nullptr);
    RefPtr<TInterfaceurListe> sansXi = Creer<TInterfaceurSansXi>();
    EXPECT_EQ(Ouvrir(nullptr), nullptr);
    EXPECT_EQ(Ouvrir(RefPtr<IInterfaceurListe>(sansXi.get())), nullptr);
    EXPECT_EQ(Ouvrir(RefPtr<IInterfaceurListe>(sansTable.get())), nullptr);
    EXPECT_EQ(Messages->Textes,
              (std::vector<std::string>{
                  "La table d'affichage de cette liste n'implémente pas IInterfaceurListe",
                  "La table d'affichage de cette liste n'implemente pas IGetCustomXi",
                  "Attention ! FXi de l'interfaceur n'est pas assigné !"}));
    EXPECT_EQ(Messages->Types, (std::vector<TypeMessageSimple>(3, tmsInformation)));
    EXPECT_TRUE(Ouvertes.empty());
}

TEST_F(VisualisateurTableAff, LaFenetreMontreLaCopieTrieeSurLeNumero) {
    TSourceAppelante source(Table, true);
    TXiOverview* f = Ouvrir(RefPtr<IInterfaceurListe>(source.Interfaceur.get()));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(Messages->Textes.empty());
    EXPECT_EQ(f->Caption(), u"Contenu de la table xi");
    EXPECT_TRUE(f->Visible());
    TVXSkinListe* liste = f->ListeValeurs;
    EXPECT_EQ(liste->RowCount() - liste->FixedRows(), 4);
    EXPECT_EQ(liste->GetNomColonneTri(1), u"_Numero");
    EXPECT_EQ(Noms(*f), (std::vector<std::string>{"n10", "n9", "n30", "n20"}));
    // Columns are numbered from 1 in the order they were added.
    ASSERT_NE(liste->GetColonneParNumero(1), nullptr);
    ASSERT_NE(liste->GetColonneParNumero(3), nullptr);
    EXPECT_EQ(liste->GetColonneParNumero(1)->Nom, u"_Numero");
    EXPECT_TRUE(liste->GetColonneParNumero(1)->ToujoursVisible);
    EXPECT_FALSE(liste->GetColonneParNumero(3)->ToujoursVisible);
    EXPECT_EQ(liste->GetColonneParNumero(3)->HintCelluleTitre(), u"Rang est de type tkInteger");
    // With a display index the label stays hidden.
    EXPECT_FALSE(f->LBlPasDIndex->Visible());
    // A click on a title sorts on that column as its kind: 9 before 10.
    liste->Grille()->CliquerTitre(u"Rang", 10, 5);
    EXPECT_EQ(liste->GetNomColonneTri(1), u"Rang");
    EXPECT_EQ(Noms(*f), (std::vector<std::string>{"n9", "n10", "n20", "n30"}));
    // Typing searches the sort column: "15" leads to the row of 20.
    ASSERT_TRUE(liste->SurParseur);
    EXPECT_EQ(liste->SurParseur(liste, u"15"), 3);
    Capturer(*f, "visutable");
}

TEST_F(VisualisateurTableAff, UneLigneDeGroupeDeLaListeEstPeinteEnGroupe) {
    TSourceAppelante source(Table, true);
    // The calling list shows article 2 as a group row (keys are numbers).
    source.Interfaceur->Rappels.GetInfosCumul = [](std::uint32_t ACle, TypeInfoCumul& AInfos) {
        if (ACle != 2) return false;
        AInfos = TypeInfoCumul::CreateLigneSeule(true, dcLigne);
        return true;
    };
    TXiOverview* f = Ouvrir(RefPtr<IInterfaceurListe>(source.Interfaceur.get()));
    ASSERT_NE(f, nullptr);
    TypeInfoCumul cumul;
    EXPECT_TRUE(f->InfosCumulAppelant(2, cumul));
    EXPECT_EQ(cumul.FLevelMax, 2);
    EXPECT_FALSE(f->InfosCumulAppelant(1, cumul));
    // Its cells describe no text: the column paints them as a group cell.
    TAbstractInfoColonne* nom = f->ListeValeurs->GetColonneParNumero(2);
    ASSERT_NE(nom, nullptr);
    TListKlxDrawState etat;
    TypeInfosCell infos;
    const TTableAffDebug& t = f->TableAff();
    EXPECT_FALSE(nom->GetInfosCell(t.CleDeLigne(t.LigneDeNumero(2)), etat, infos));
    EXPECT_TRUE(nom->GetInfosCell(t.CleDeLigne(t.LigneDeNumero(1)), etat, infos));
    // The group row's empty cell has the group shade, the others the
    // plain cell's colour.
    Capturer(*f, "visutable-groupe");
    TVelmontListe* grille = f->ListeValeurs->Grille();
    const QImage image = grille->Widget()->grab().toImage();
    auto fond = [&](std::int32_t ALigne) {
        const TRect r = grille->CellRect(3, grille->FixedRows() + ALigne - 1);
        return image.pixel((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    };
    EXPECT_NE(fond(t.LigneDeNumero(2)), fond(t.LigneDeNumero(1)));
    EXPECT_EQ(fond(t.LigneDeNumero(1)), fond(t.LigneDeNumero(3)));
}

TEST_F(VisualisateurTableAff, UneTableSansArticleDonneLesColonnesSansLigne) {
    TTableVisu vide;
    RefPtr<TInterfaceurListe> source = Creer<TInterfaceurListe>(vide.get());
    TXiOverview* f = Ouvrir(RefPtr<IInterfaceurListe>(source.get()));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->ListeValeurs->RowCount() - f->ListeValeurs->FixedRows(), 0);
    ASSERT_NE(f->ListeValeurs->GetColonneParNumero(6), nullptr);
    EXPECT_EQ(f->ListeValeurs->GetColonneParNumero(6)->Nom, u"Gros");
    // No display index in the calling source: the label tells it.
    EXPECT_TRUE(f->LBlPasDIndex->Visible());
}

TEST_F(VisualisateurTableAff, LaZoneClienteResteDansNeufCentsSurSeptCents) {
    for (std::int32_t i = 0; i < 200; ++i) Table.Ajouter(u"article " + IntToStr(i), i);
    TSourceAppelante source(Table, true);
    TXiOverview* f = Ouvrir(RefPtr<IInterfaceurListe>(source.Interfaceur.get()));
    ASSERT_NE(f, nullptr);
    EXPECT_LE(f->ClientWidth(), 900);
    EXPECT_GT(f->ClientWidth(), 0);
    // Two hundred rows need more than the highest window.
    EXPECT_GT(f->ListeValeurs->GetHauteurIdeale(), 700);
    EXPECT_EQ(f->ClientHeight(), 700);
}

TEST_F(VisualisateurTableAff, LArticleChoisiDansLaListeEstSeulSelectionneEtVisible) {
    for (std::int32_t i = 0; i < 200; ++i) Table.Ajouter(u"article " + IntToStr(i), 100 + i);
    TSourceAppelante source(Table, true);
    RefPtr<IFicheVisuTableAff> face =
        Fabrique->CreerFiche(nullptr, TRect{40, 30, 50, 40},
                             RefPtr<IInterfaceurListe>(source.Interfaceur.get()), Handler, true);
    ASSERT_TRUE(face);
    Ouvertes.push_back(face);
    TXiOverview* f = XiOverviewDe(face.get());
    Pomper();
    TVXSkinListe* liste = f->ListeValeurs;
    liste->SelectionnerLigne(1);
    // The calling list's row of article 190 (its key is the number).
    const std::uint32_t numero = 190;
    face->SignalerCleSelectionnee(numero);
    ASSERT_EQ(liste->GetNombreSelections(), 1);
    const std::int32_t ligne = static_cast<std::int32_t>(liste->GetLigneSelectionnee(1));
    EXPECT_EQ(f->TableAff().ArticleDeLigne(ligne)->FNumeroDebug, numero);
    // Scrolled to it.
    EXPECT_GT(liste->Grille()->TopRow(), liste->FixedRows());
    // A key the calling list does not have selects nothing.
    face->SignalerCleSelectionnee(9999);
    EXPECT_EQ(liste->GetNombreSelections(), 0);
}

TEST_F(VisualisateurTableAff, RechercherDansLaListeAppelanteDemandeSaLigne) {
    TSourceAppelante source(Table, true);
    TXiOverview* f = Ouvrir(RefPtr<IInterfaceurListe>(source.Interfaceur.get()));
    ASSERT_NE(f, nullptr);
    ASSERT_NE(f->ItemRechercher(), nullptr);
    EXPECT_EQ(f->ItemRechercher()->Caption, u"Rechercher et trouver dans liste appelante");
    // Nothing selected: the item is hidden.
    f->PreparerMenu();
    EXPECT_FALSE(f->ItemRechercher()->Visible);
    EXPECT_EQ(f->Cible(), 0u);
    // Row 3 is article 3 (Rang 30), the calling list's row 4 (by Rang).
    f->ListeValeurs->SelectionnerLigne(3);
    f->PreparerMenu();
    EXPECT_TRUE(f->ItemRechercher()->Visible);
    EXPECT_EQ(f->Cible(), 3u);
    f->ItemRechercher()->Click();
    EXPECT_EQ(Handler->Cles, (std::vector<std::uint32_t>{3}));
    EXPECT_TRUE(Messages->Textes.empty());
    // The list does not show it.
    Handler->Reponse = false;
    f->ItemRechercher()->Click();
    EXPECT_EQ(Messages->Textes,
              (std::vector<std::string>{"L'article n'est pas visible dans la liste"}));
}

TEST_F(VisualisateurTableAff, SansIndexAffichageRechercherExpliqueEtNeSelectionneRien) {
    TSourceAppelante source(Table, false);
    TXiOverview* f = Ouvrir(RefPtr<IInterfaceurListe>(source.Interfaceur.get()));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->LBlPasDIndex->Visible());
    EXPECT_EQ(f->LBlPasDIndex->Caption().substr(0, 40),
              u"Il n'y a aucun index affichage défini da");
    f->ListeValeurs->SelectionnerLigne(1);
    f->PreparerMenu();
    f->ItemRechercher()->Click();
    EXPECT_TRUE(Handler->Cles.empty());
    EXPECT_EQ(Messages->Textes,
              (std::vector<std::string>{"Il faut déclarer un index affichage (SetChamps ou "
                                        "SetIndexAffichage) pour bénéficier de la résolution "
                                        "numéro/rang"}));
    Capturer(*f, "visutable-sans-index");
}

TEST_F(VisualisateurTableAff, UnNouveauVisualisateurSOuvreOuLePrecedentAEteFerme) {
    TSourceAppelante source(Table, true);
    TXiOverview* premier = Ouvrir(RefPtr<IInterfaceurListe>(source.Interfaceur.get()), {40, 30});
    ASSERT_NE(premier, nullptr);
    EXPECT_EQ(premier->Left(), 40);
    EXPECT_EQ(premier->Top(), 30);
    premier->SetBounds(120, 70, premier->Width(), premier->Height());
    Pomper();
    Ouvertes.back()->Liberer();
    Ouvertes.pop_back();
    EXPECT_EQ(TXiOverview::PositionPartagee(), (TPoint{120, 70}));
    // Another list asks for elsewhere; the viewer goes where the last was.
    TTableVisu autre;
    autre.Ajouter(u"seul", 1);
    RefPtr<TInterfaceurListe> source2 = Creer<TInterfaceurListe>(autre.get());
    TXiOverview* second = Ouvrir(RefPtr<IInterfaceurListe>(source2.get()), {10, 10});
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Left(), 120);
    EXPECT_EQ(second->Top(), 70);
}

TEST_F(VisualisateurTableAff, FermerLaFenetrePrevientLeDemandeurSansLaLiberer) {
    TSourceAppelante source(Table, true);
    TXiOverview* f = Ouvrir(RefPtr<IInterfaceurListe>(source.Interfaceur.get()));
    ASSERT_NE(f, nullptr);
    int fermetures = 0;
    Ouvertes.back()->SetSurFermeture([&] { ++fermetures; });
    f->Close();
    Pomper();
    EXPECT_EQ(fermetures, 1);
    // Still there, hidden, until the opener frees it.
    EXPECT_EQ(XiOverviewDe(Ouvertes.back().get()), f);
    EXPECT_FALSE(f->Visible());
}

TEST_F(VisualisateurTableAff, LeBoutonDeLaListeOuvreLeVisualisateurInscrit) {
    TEspion espion(true);
    // The process-wide factory is put back as it was.
    struct TGardeFabrique {
        RefPtr<IInstanciateurFicheVisuTableAff> Ancienne = std::move(FabriqueVisuTableAff);
        ~TGardeFabrique() { FabriqueVisuTableAff = std::move(Ancienne); }
    } garde;
    FabriqueVisuTableAff.reset();
    InscrireVisualisateurTableAff();
    EXPECT_TRUE(FabriqueVisuTableAff);
    TSourceAppelante source(Table, true);
    std::unique_ptr<TVXSkinForm> hote(new TVXSkinForm(nullptr));
    auto* liste = new TVXSkinListe(hote.get());
    liste->SetParent(hote.get());
    liste->SetInterfaceur(RefPtr<IInterfaceurListe>(source.Interfaceur.get()));
    hote->Show();
    Pomper();
    EXPECT_TRUE(liste->AvecBouton(bVisuTableAff));
    liste->AfficherVisuTableAff();
    ASSERT_NE(liste->FicheVisuTableAff(), nullptr);
    TXiOverview* f = XiOverviewDe(liste->FicheVisuTableAff());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->TableAff().NombreArticles(), 4);
    // It wears the list's skin.
    ASSERT_NE(liste->GetVXSkinData(), nullptr);
    EXPECT_EQ(f->GetVXSkinData(), liste->GetVXSkinData());
    // The viewer's list shows no table view of itself.
    EXPECT_FALSE(f->ListeValeurs->AvecBouton(bVisuTableAff));
    liste->FermerVisuTableAff();
    EXPECT_EQ(liste->FicheVisuTableAff(), nullptr);
    liste->SetInterfaceur(nullptr);
}

}  // namespace
}  // namespace vx::tests
