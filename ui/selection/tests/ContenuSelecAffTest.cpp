// The generic content on a real list: choices found back by reference after
// a re-sort, the extraction label's count, the single choice of a created
// row (and none lost to a creation not stored), the search by the sort
// column and the edit state of a cell edit.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ui/selection/tests/ContenuAffEssai.h"

namespace vx::tests {
namespace {

TEST_F(ContenuAffEssai, LePremierRemplissageApresUnTriRetrouveLesCochesParReference) {
    const std::uint32_t alpha = Vue->AjouterLigne(u"Alpha", 1);
    const std::uint32_t beta = Vue->AjouterLigne(u"Beta", 2);
    Vue->AjouterLigne(u"Gamma", 3);
    TListeSelec* liste = CreerListe({cSelecAvecCheck});
    liste->SetLignesCochees({LigneDe(liste, u"Beta")});
    ASSERT_EQ(Numeros(Contenu->GetNumerosCoches()), (std::vector<std::uint32_t>{beta}));

    // The ticked object comes back as another article, and the rows move.
    TLigne copie = Vue->XiAff()->LireExistant(beta);
    const std::uint32_t nouveau = Vue->XiAff()->Ajouter(copie);
    Vue->XiAff()->SupprimerArticle(beta);
    TLigne zulu = Vue->XiAff()->LireExistant(alpha);
    zulu.Nom = u"Zulu";
    Vue->XiAff()->Modifier(alpha, zulu);
    Contenu->SurChangementTri(liste);
    liste->Actualiser(true);

    EXPECT_EQ(NomsAffiches(liste), (std::vector<String>{u"Beta", u"Gamma", u"Zulu"}));
    EXPECT_EQ(NomsDe(liste, liste->GetLignesCochees()), (std::vector<String>{u"Beta"}));
    EXPECT_EQ(Numeros(Contenu->GetNumerosCoches()), (std::vector<std::uint32_t>{nouveau}));
    // Only the first refill after the re-sort goes by reference.
    Vue->XiAff()->SupprimerArticle(nouveau);
    Vue->AjouterLigne(u"Beta", 2);
    liste->Actualiser(true);
    EXPECT_TRUE(liste->GetLignesCochees().empty());
}

TEST_F(ContenuAffEssai, UnRemplissageSansGarderLaSelectionChoisitLesRefsDemandees) {
    Vue->AjouterLigne(u"Alpha", 1);
    Vue->AjouterLigne(u"Beta", 2);
    Vue->AjouterLigne(u"Gamma", 3);
    TListeSelec* liste = CreerListe({cSelecAvecCheck});
    liste->SetLignesCochees({LigneDe(liste, u"Alpha")});
    Contenu->FRefsAChoisir = {3};
    liste->Actualiser(false);
    EXPECT_EQ(NomsDe(liste, liste->GetLignesCochees()), (std::vector<String>{u"Gamma"}));
}

TEST_F(ContenuAffEssai, LeLibelleDExtractionCompteLesReferencesDistinctesAffichables) {
    // A folded group (itself no count) over two rows of one object and a
    // third object; a row of no reference; a row the table does not show.
    const std::uint32_t groupe = Vue->AjouterLigne(u"Groupe", 99, 0, true);
    Vue->AjouterLigne(u"Un", 10, groupe);
    Vue->AjouterLigne(u"Un bis", 10, groupe);
    Vue->AjouterLigne(u"Deux", 11, groupe);
    Vue->AjouterLigne(u"Sans objet", 0);
    Vue->AjouterLigne(u"Masque", 12);
    Vue->Masque = u"Masque";
    Vue->DeployerNumero(groupe, false);
    TListeSelec* liste = CreerListe({cSelecAvecCheck});
    ASSERT_EQ(NomsAffiches(liste), (std::vector<String>{u"Groupe", u"Sans objet"}));
    EXPECT_EQ(Contenu->FLibelleExtraction(), u"2");
}

TEST_F(ContenuAffEssai, LeLibelleDExtractionSepareLesMilliers) {
    for (std::uint32_t ref = 1; ref <= 12345; ++ref) Vue->AjouterLigne(u"Ligne", ref);
    CreerListe({});
    EXPECT_EQ(Contenu->FLibelleExtraction(), u"12\u00A0345");
}

TEST_F(ContenuAffEssai, UneLigneCreeeDansUneListeSimpleEnDevientLeSeulChoix) {
    struct Cas {
        bool Iterer;
        std::vector<String> Choisis;
    };
    for (const Cas& c : {Cas{false, {u"Gamma"}}, Cas{true, {}}}) {
        Vue = new TVueContenuEssai();
        Contenu = Creer<TContenuAffEssai>(Vue);
        Vue->AjouterLigne(u"Alpha", 1);
        Vue->AjouterLigne(u"Beta", 2);
        TypeOptionsListeSelec options{cSelecAvecLigneNouveau, cSelecEditableDoubleClic};
        if (c.Iterer) options.Inclure(cSelecItererCreation);
        TListeSelec* liste = CreerListe(options);
        liste->SetColonnesEditables({0}, {0});
        liste->SetLignesCochees({LigneDe(liste, u"Beta")});
        Contenu->SurEditerArticle = [](TListeSelec*, TypeModeEditionSelec, std::int32_t,
                                       std::int32_t&, TLigne& AContenu) {
            AContenu.Nom = u"Gamma";
            AContenu.NumeroRef = 3;
            return true;
        };
        liste->SaisirCelluleCreation(0, true);
        EXPECT_EQ(NomsAffiches(liste), (std::vector<String>{u"Alpha", u"Beta", u"Gamma"}))
            << c.Iterer;
        EXPECT_EQ(NomsDe(liste, liste->GetLignesCochees()), c.Choisis) << c.Iterer;
        // The list reads its content until it goes: it goes before the next
        // case frees that content.
        delete liste;
    }
}

TEST_F(ContenuAffEssai, UneCelluleDeLaLigneDeCreationNeTouchePasAuxChoix) {
    Vue->AjouterLigne(u"Alpha", 1);
    const std::uint32_t beta = Vue->AjouterLigne(u"Beta", 2);
    TListeSelec* liste = CreerListe({cSelecAvecLigneNouveau, cSelecEditableDoubleClic});
    liste->SetColonnesEditables({0, 1}, {0, 1});
    liste->SetLignesCochees({LigneDe(liste, u"Beta")});
    ASSERT_EQ(Numeros(Contenu->GetNumerosCoches()), (std::vector<std::uint32_t>{beta}));
    Contenu->SurEditerArticle = [](TListeSelec*, TypeModeEditionSelec, std::int32_t, std::int32_t&,
                                   TLigne& AContenu) {
        AContenu.Nom = u"Gamma";
        return true;
    };
    // The first of two columns: accepted, the creation goes on, and no
    // article was stored yet.
    ASSERT_TRUE(liste->SaisirCelluleCreation(0, false));
    EXPECT_EQ(Contenu->GetEditeur()->GetNumeroArticleEnEdition(),
              (TEditeurSelecXi<TLigne>::kNumeroCreation));
    EXPECT_TRUE(Contenu->Modifications.empty());
    EXPECT_TRUE(Vue->NumerosSouhaitesVisibles().IsEmpty());
    EXPECT_FALSE(Vue->EnEdition());
    Contenu->SurCreation(liste, cValidationAbort);
    EXPECT_EQ(Numeros(Contenu->GetNumerosCoches()), (std::vector<std::uint32_t>{beta}));
    EXPECT_EQ(NomsAffiches(liste), (std::vector<String>{u"Alpha", u"Beta"}));
}

TEST_F(ContenuAffEssai, LaColonneMoinsUnNAJamaisDeTexte) {
    const std::uint32_t alpha = Vue->AjouterLigne(u"Alpha", 1);
    Vue->TexteColonneMoinsUn = u"Coche";
    ASSERT_EQ(Vue->GetTexteChampStd(alpha, Vue->XiAff()->LireExistant(alpha), -1), u"Coche");
    TListeSelec* liste = CreerListe({cSelecAvecLigneNouveau});
    // The view has a text for column -1, yet a row shows none; nor does a
    // row under a whole-row edit, whose other texts come from the editor,
    // nor the creation line while a creation is entered.
    EXPECT_EQ(Contenu->GetTexteCellule(liste, -1, 0), u"");
    std::int32_t ligne = 0;
    ASSERT_TRUE(Contenu->EditerPlusieurs(liste, cValidationDebut, ligne));
    EXPECT_EQ(Contenu->GetTexteCellule(liste, 0, 0), u"Alpha");
    EXPECT_EQ(Contenu->GetTexteCellule(liste, -1, 0), u"");
    Contenu->SurCreation(liste, cValidationDebut);
    EXPECT_EQ(Contenu->GetTexteCellule(liste, -1, -1), u"");
}

TEST_F(ContenuAffEssai, LaRechercheParLaColonneDeTri) {
    TListeSelec* vide = CreerListe({cSelecParseurSurColonneDeTri});
    EXPECT_EQ(Contenu->GetLigneDeTexte(vide, u"M"), -1);
    for (const char16_t* nom : {u"Zeta", u"Alpha", u"Mu", u"Beta"}) Vue->AjouterLigne(nom, 1);
    vide->Actualiser(false);
    struct Cas {
        const char16_t* Texte;
        std::int32_t Ligne;
    };
    for (const Cas& c : {Cas{u"", 0}, Cas{u"B", 1}, Cas{u"Mu", 2}, Cas{u"N", 3}, Cas{u"Zz", 3}})
        EXPECT_EQ(Contenu->GetLigneDeTexte(vide, c.Texte), c.Ligne) << c.Ligne;
    // Without the option, the list searches itself.
    TListeSelec* simple = CreerListe({});
    EXPECT_EQ(Contenu->GetLigneDeTexte(simple, u"Mu"), -2);
}

TEST_F(ContenuAffEssai, UneEditionQuiPasseALaLigneSuivanteGardeLaTableEnEdition) {
    for (const char16_t* nom : {u"Alpha", u"Beta", u"Gamma"}) Vue->AjouterLigne(nom, 1);
    TListeSelec* liste = CreerListe({cSelecEditableDoubleClic});
    struct Cas {
        std::int32_t Deplacement;
        bool EnEdition;
    };
    // To the next row: the edit goes on; the same row, or past the last: it
    // ends.
    for (const Cas& c : {Cas{1, true}, Cas{0, false}, Cas{2, false}}) {
        Vue->SetEnEdition(false);
        Contenu->SurEditerArticle = [&](TListeSelec*, TypeModeEditionSelec, std::int32_t,
                                        std::int32_t& ALigne, TLigne&) {
            ALigne += c.Deplacement;
            return true;
        };
        std::int32_t ligne = 1;
        EXPECT_TRUE(Contenu->Editer(liste, cEditSelecCellule, 0, ligne)) << c.Deplacement;
        EXPECT_EQ(Vue->EnEdition(), c.EnEdition) << c.Deplacement;
    }
}

TEST_F(ContenuAffEssai, UnClicQuiChangeLaLigneLaStockeEtRafraichitLaListe) {
    const std::uint32_t alpha = Vue->AjouterLigne(u"Alpha", 1);
    Vue->AjouterLigne(u"Beta", 2);
    TListeSelec* liste = CreerListe({});
    Contenu->SurClic = [](TLigne& AContenu, std::int32_t ACol) {
        if (ACol != 0) return false;
        AContenu.Nom = u"Zeta";
        return true;
    };
    Contenu->SurClicCellule(liste, LigneDe(liste, u"Alpha"), 1, 0, {});
    EXPECT_EQ(Vue->XiAff()->LireExistant(alpha).Nom, u"Alpha");
    EXPECT_TRUE(Contenu->Modifications.empty());

    Contenu->SurClicCellule(liste, LigneDe(liste, u"Alpha"), 0, 0, {});
    EXPECT_EQ(Vue->XiAff()->LireExistant(alpha).Nom, u"Zeta");
    EXPECT_EQ(Contenu->Modifications, (std::vector<std::uint32_t>{alpha}));
    EXPECT_EQ(NomsAffiches(liste), (std::vector<String>{u"Beta", u"Zeta"}));
}

}  // namespace
}  // namespace vx::tests
