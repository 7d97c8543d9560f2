// The ready-made content: the tree made of indentations, the order of its
// rows (special rows, bands, creation order), the choices and folded groups
// found back by reference across rebuilds, and its two count labels.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/text/ConversionsTexte.h"
#include "ui/listviews/tests/ListeSelecEssai.h"
#include "ui/selection/balaise/ContenuSelecBalaise.h"

namespace vx::tests {
namespace {

// One row as the screen adds it; its text is "R" and its reference number.
struct LigneBalaise {
    // Tests fill this struct by position, so the order of the fields is part of every braced row:
    // {0, 2, 1, {cNonSelectionnable}} is kind 0, reference 2, indentation 1. A field inserted in
    // the middle would shift the values after it.
    TypeGenreLigne Genre = 0;
    std::uint32_t Ref = 0;
    TypeIndentation Indentation = 0;
    TypeCliquabiliteLigne Cliquabilite{};
    TypeEtatCoche Check = cEtatDecoche;
    TypeSelectionLigne Selection = cSelectionInitiale;
    std::int64_t Bande = 2;  // given back by the sort-key maker of a test
};

// A content whose rows come from a plain vector. A test changes Lignes and refreshes the list,
// which makes the content call RemplirLignes again, as a screen would after its data changed.
class TContenuBalaiseEssai : public TContenuSelecBalaise {
public:
    std::vector<LigneBalaise> Lignes;
    // Tests compare this with a value noted earlier, never with a fixed number, so the fills made
    // while the list is being attached do not matter.
    std::int32_t Reconstructions = 0;

    // It adds rows and removes none: the previous rows must already be gone when it is called, or
    // every refresh would double the tree.
    void RemplirLignes() override {
        ++Reconstructions;
        for (const LigneBalaise& l : Lignes) {
            const std::uint32_t n = GetTableAffBalaise()->AjouterLigne(
                l.Genre, l.Ref, 0, l.Indentation, l.Cliquabilite, l.Check, l.Selection);
            // AjouterLigne is given no band, so the stored row is read back, completed and written
            // again. Without Modifier the band would stay in the local copy.
            TypeContenuLigne c = GetTableAffBalaise()->XiAff()->LireExistant(n);
            c.InfosLibres = l.Bande;
            GetTableAffBalaise()->XiAff()->Modifier(n, c);
        }
    }
    // The kind plays no part in the text: rows {0, 1} and {1, 1} both show "R1", so a test that
    // mixes kinds must tell them apart by GenreLigne.
    String GetTexteChamp(std::uint32_t, const TypeContenuLigne& L, std::int32_t) override {
        return u"R" + IntToStr(static_cast<std::int32_t>(L.NumeroRef));
    }
};

class ContenuBalaiseEssai : public ::testing::Test {
protected:
    ContenuBalaiseEssai()
        : Forme(OuvrirFormeEssai(96, {0, 0, 400, 600})), Contenu(Creer<TContenuBalaiseEssai>()) {}
    // The form is closed here, while Contenu and Container still exist. Members are destroyed in
    // reverse order, so left to them the form would go last, after the content its lists read.
    ~ContenuBalaiseEssai() override { FermerFormeEssai(Forme); }

    TTableAffBalaise* Vue() { return Contenu->GetTableAffBalaise(); }

    // Lignes must be set before this call: attaching the content fills the list, and the tests
    // read its rows straight away without a refresh. The columns and the sort column are therefore
    // defined before SetContenu.
    TListeSelec* CreerListe(const TypeOptionsListeSelec& AOptions) {
        TListeSelec* liste = TListeSelec::Create(Forme.get(), &Container);
        liste->SetParent(Forme.get());
        liste->SetBounds(0, 0, 300, 400);
        liste->DefinirColonnes({0}, {100});
        liste->DefinirColonnesTri(0);
        liste->SetContenu(Contenu.get(), AOptions);
        return liste;
    }
    // Goes through the displayed rows, so children of a folded group are absent and the order is
    // the sorted one, unlike a walk through the articles.
    std::vector<String> Affiches(TListeSelec* AListe) {
        std::vector<String> textes;
        for (std::int32_t l = 0; l < AListe->GetNbLignes(); ++l)
            textes.push_back(Contenu->GetTexteCellule(AListe, 0, l));
        return textes;
    }
    std::vector<String> TextesDe(TListeSelec* AListe, const TLignesSelec& ALignes) {
        std::vector<String> textes;
        for (std::int32_t l : ALignes) textes.push_back(Contenu->GetTexteCellule(AListe, 0, l));
        return textes;
    }
    // Gives -1 for a text that is not displayed, for instance under a folded group. Row -1 also
    // means the creation line to the content, so look up displayed texts only.
    std::int32_t LigneDe(TListeSelec* AListe, const String& ATexte) {
        for (std::int32_t l = 0; l < AListe->GetNbLignes(); ++l)
            if (Contenu->GetTexteCellule(AListe, 0, l) == ATexte) return l;
        return -1;
    }
    // The article showing reference ARef (the first one).
    std::uint32_t ArticleDe(std::uint32_t ARef) {
        // Searches the stored articles, so it also finds rows hidden by a fold. The number holds
        // until the next rebuild, after which it must be asked for again. 0 means not found.
        for (std::uint32_t n : Vue()->XiAff()->GetNumerosArticles())
            if (Vue()->XiAff()->LireExistant(n).NumeroRef == ARef) return n;
        return 0;
    }

    std::unique_ptr<TForm> Forme;
    RefPtr<TContenuBalaiseEssai> Contenu;
    TContainerEssai Container;
};

// The rows go straight into the table with no list attached, which shows that AjouterLigne itself
// works out the parent from the rows added before. In the first case the row at 2 goes under
// position 2, the latest row at 1, not under position 1.
TEST_F(ContenuBalaiseEssai, LesIndentationsFontLArbre) {
    struct Cas {
        std::vector<TypeIndentation> Indentations;
        // The parent of each row, as its position among the rows (-1 top).
        std::vector<int> Parents;
    };
    const std::vector<Cas> cas = {
        {{0, 1, 1, 2, 0}, {-1, 0, 0, 2, -1}},
        // Nothing at 2: the row at 3 starts at the top.
        {{0, 1, 3}, {-1, 0, -1}},
        // The last row added one level up is the parent, not the first.
        {{0, 0, 1}, {-1, -1, 1}},
    };
    for (const Cas& c : cas) {
        Vue()->ViderLignes();
        std::vector<std::uint32_t> numeros;
        // The reference is computed before push_back grows the vector, so the rows get 1, 2, 3 and
        // so on.
        for (TypeIndentation i : c.Indentations)
            numeros.push_back(Vue()->AjouterLigne(0, static_cast<std::uint32_t>(numeros.size() + 1),
                                                  0, i, {}, cEtatDecoche, cSelectionInitiale));
        for (std::size_t k = 0; k < numeros.size(); ++k) {
            // Positions become article numbers here, and a top row is stored with parent 0. For
            // Parents {-1, 0, -1} the expected values are 0, numeros[0] and 0.
            const std::uint32_t attendu = c.Parents[k] < 0 ? 0 : numeros[c.Parents[k]];
            EXPECT_EQ(Vue()->XiAff()->LireExistant(numeros[k]).FChampParente, attendu)
                << "row " << k << " of case with " << c.Indentations.size() << " rows";
        }
    }
}

TEST_F(ContenuBalaiseEssai, UnGroupeCumulableNAUneCocheQuAvecUneLigneChoisissableDessous) {
    // The group cannot be chosen for itself, so its tick box has a meaning only through the rows
    // below it.
    const TypeCliquabiliteLigne groupe{cCategorie, cDeployee, cNonSelectionnable,
                                       cCumulableSiCheck};
    // R1 has a single child that cannot be chosen, while R3 has R4 below it and R5 below R4, both
    // choosable. The two groups carry the same flags, so any difference comes from their children.
    Contenu->Lignes = {{0, 1, 0, groupe},
                       {0, 2, 1, {cNonSelectionnable}},
                       {0, 3, 0, groupe},
                       {0, 4, 1, {}},
                       {0, 5, 2, {}}};
    TListeSelec* liste = CreerListe({cSelecAvecCheck});
    EXPECT_TRUE(Vue()->XiAff()->LireExistant(ArticleDe(1)).FCumulSansEsclave);
    EXPECT_FALSE(Vue()->XiAff()->LireExistant(ArticleDe(3)).FCumulSansEsclave);
    // A choosable grandchild also reaches its grandparent.
    EXPECT_FALSE(Vue()->XiAff()->LireExistant(ArticleDe(4)).FCumulSansEsclave);
    EXPECT_TRUE(Contenu->EstCocheBloquee(LigneDe(liste, u"R1")));
    EXPECT_FALSE(Contenu->AvecCoche(LigneDe(liste, u"R1")));
    EXPECT_FALSE(Contenu->EstCocheBloquee(LigneDe(liste, u"R3")));
    EXPECT_TRUE(Contenu->AvecCoche(LigneDe(liste, u"R3")));
}

TEST_F(ContenuBalaiseEssai, LesLignesSpecialesPassentDevantEtLOrdreDeCreationDepartage) {
    Contenu->Lignes = {{0, 1}, {0, 2}, {-1, 3}, {0, 4}, {-1, 5}};
    TListeSelec* liste = CreerListe({});
    EXPECT_EQ(Affiches(liste), (std::vector<String>{u"R3", u"R5", u"R1", u"R2", u"R4"}));
    // On the sorted column alone the equal keys rank alike.
    TypeContenuLigne a = Vue()->XiAff()->LireExistant(ArticleDe(1));
    TypeContenuLigne b = Vue()->XiAff()->LireExistant(ArticleDe(2));
    // No sort-key maker was set, so the differing texts R1 and R2 do not count on column 0. Column
    // -1 is what brings in the creation order, and it must give opposite signs when the arguments
    // are swapped.
    EXPECT_EQ(Vue()->ComparerArticles(a, b, 0), 0);
    EXPECT_LT(Vue()->ComparerArticles(a, b, -1), 0);
    EXPECT_GT(Vue()->ComparerArticles(b, a, -1), 0);
}

// The key starts with a digit standing for the band: bands 0, 1, 2, 3, 4 give 0, 1, 5, 8, 9. The
// digits rise with the band, so comparing the keys as text sorts by band first.
TEST_F(ContenuBalaiseEssai, LesBandesPrefixentLaCleDeTri) {
    // Same text for every row: only the band orders them.
    Contenu->Lignes = {{0, 1, 0, {}, cEtatDecoche, cSelectionInitiale, 4},
                       {0, 2, 0, {}, cEtatDecoche, cSelectionInitiale, 3},
                       {0, 3, 0, {}, cEtatDecoche, cSelectionInitiale, 2},
                       {0, 4, 0, {}, cEtatDecoche, cSelectionInitiale, 1},
                       {0, 5, 0, {}, cEtatDecoche, cSelectionInitiale, 0}};
    TListeSelec* liste = CreerListe({});
    std::vector<std::uint8_t> bandesRecues;
    // ABande works both ways: it arrives holding the band offered for the row and leaves holding
    // the one to use. The keys are rebuilt during this call, since they are read below without a
    // refresh.
    Contenu->SetMethodeTriParChaine(liste, [&](const TypeContenuLigne& L, std::uint8_t& ABande) {
        bandesRecues.push_back(ABande);
        ABande = static_cast<std::uint8_t>(L.InfosLibres);
        return String(u"même");
    });
    const std::vector<std::pair<std::uint32_t, String>> cles = {
        {1, u"9même"}, {2, u"8même"}, {3, u"5même"}, {4, u"1même"}, {5, u"0même"}};
    for (const auto& [ref, cle] : cles)
        EXPECT_EQ(Vue()->XiAff()->LireExistant(ArticleDe(ref)).FStringTri, cle) << ref;
    // Plain rows are offered band 2 (each refill asks again).
    ASSERT_FALSE(bandesRecues.empty());
    EXPECT_TRUE(std::all_of(bandesRecues.begin(), bandesRecues.end(),
                            [](std::uint8_t b) { return b == 2; }));
    // Creation order alone would give R1 to R5, so the reversed list can only come from the bands.
    EXPECT_EQ(Affiches(liste), (std::vector<String>{u"R5", u"R4", u"R3", u"R2", u"R1"}));
}

TEST_F(ContenuBalaiseEssai, UneLigneSpecialeRecoitLaBandeZero) {
    Contenu->Lignes = {{-1, 1}, {0, 2}};
    CreerListe({});
    std::vector<std::pair<std::uint32_t, std::uint8_t>> bandes;
    // No list is given here, yet the keys are still rebuilt. ABande is left as received, so the
    // special row keeps the offered 0 and its key becomes "0x".
    Contenu->SetMethodeTriParChaine(nullptr, [&](const TypeContenuLigne& L, std::uint8_t& ABande) {
        bandes.emplace_back(L.NumeroRef, ABande);
        return String(u"x");
    });
    // Sorted by reference because the order in which rows are asked for is not part of the test.
    // The exact comparison also requires one call per row.
    std::sort(bandes.begin(), bandes.end());
    EXPECT_EQ(bandes, (std::vector<std::pair<std::uint32_t, std::uint8_t>>{{1, 0}, {2, 2}}));
    EXPECT_EQ(Vue()->XiAff()->LireExistant(ArticleDe(1)).FStringTri, u"0x");
}

TEST_F(ContenuBalaiseEssai, UnChoixEstRetrouveParReferenceApresLaReconstruction) {
    Contenu->Lignes = {{0, 1}, {0, 2}, {0, 3}};
    TListeSelec* liste = CreerListe({cSelecAvecCheck});
    liste->SetLignesCochees({LigneDe(liste, u"R2")});
    const std::uint32_t avant = ArticleDe(2);
    ASSERT_TRUE(Contenu->GetNumerosCoches().Contains(avant));

    // A row added in front renumbers every article.
    Contenu->Lignes.insert(Contenu->Lignes.begin(), LigneBalaise{0, 9});
    const std::int32_t reconstructions = Contenu->Reconstructions;
    ASSERT_TRUE(liste->Actualiser(true));
    ASSERT_EQ(Contenu->Reconstructions, reconstructions + 1);
    // Guards the test itself: if R2 had kept its article number, finding the choice again would
    // prove nothing about references.
    ASSERT_NE(ArticleDe(2), avant);
    EXPECT_EQ(TextesDe(liste, liste->GetLignesCochees()), (std::vector<String>{u"R2"}));
    // The content's own set must hold the new number too, not just the list's ticked rows.
    EXPECT_EQ(Contenu->GetNumerosCoches().Items(), (std::vector<std::uint32_t>{ArticleDe(2)}));
}

TEST_F(ContenuBalaiseEssai, LaReferenceComprendLeGenreEtLesComplements) {
    // Same number, another kind: not the row that was chosen.
    Contenu->Lignes = {{0, 1}, {1, 1}};
    TListeSelec* liste = CreerListe({cSelecAvecCheck});
    // Both rows show "R1", so LigneDe would stop at the first one whatever its kind; the article
    // is found by its kind instead.
    std::uint32_t genre1 = 0;
    for (std::uint32_t n : Vue()->XiAff()->GetNumerosArticles())
        if (Vue()->XiAff()->LireExistant(n).GenreLigne == 1) genre1 = n;
    liste->SetLignesCochees({Vue()->NumeroEnLigne(genre1)});
    // Swapping the rows makes a match by position or by number alone pick the wrong one.
    Contenu->Lignes = {{1, 1}, {0, 1}};
    ASSERT_TRUE(liste->Actualiser(true));
    std::vector<TypeGenreLigne> genres;
    for (std::uint32_t n : Contenu->GetNumerosCoches().Items())
        genres.push_back(Vue()->XiAff()->LireExistant(n).GenreLigne);
    EXPECT_EQ(genres, (std::vector<TypeGenreLigne>{1}));

    // Two empty rows differ here by one complement at a time: the text complement is
    // case-sensitive, and a different ComplementRef is enough to separate rows whose texts agree.
    TypeContenuLigne a{}, b{};
    a.ChaineComplementRef = u"x";
    b.ChaineComplementRef = u"X";
    EXPECT_FALSE(MemeRefQue(a, b));
    b.ChaineComplementRef = u"x";
    EXPECT_TRUE(MemeRefQue(a, b));
    b.ComplementRef = 1;
    EXPECT_FALSE(MemeRefQue(a, b));
}

TEST_F(ContenuBalaiseEssai, UnGroupeReplieLeResteEtSesEnfantsRestentCaches) {
    // The screen adds its group unfolded each time; the user folded it.
    Contenu->Lignes = {{0, 1, 0, {cCategorie, cDeployee}}, {0, 2, 1}, {0, 3, 1}, {0, 4, 0}};
    TListeSelec* liste = CreerListe({});
    ASSERT_EQ(Affiches(liste), (std::vector<String>{u"R1", u"R2", u"R3", u"R4"}));
    Vue()->DeployerNumero(ArticleDe(1), false);
    Contenu->SurDeploiement(liste, false);
    // The fold must be in the row's own flags before the rebuild; otherwise the checks below would
    // not be about a remembered state.
    ASSERT_FALSE(Vue()->XiAff()->LireExistant(ArticleDe(1)).Cliquabilite.Contient(cDeployee));

    ASSERT_TRUE(liste->Actualiser(true));
    const TypeContenuLigne groupe = Vue()->XiAff()->LireExistant(ArticleDe(1));
    EXPECT_FALSE(groupe.Cliquabilite.Contient(cDeployee));
    // The arrow and the children agree.
    EXPECT_FALSE(groupe.FEstDeploye);
    EXPECT_EQ(Affiches(liste), (std::vector<String>{u"R1", u"R4"}));
    // Both children are counted although the fold hides them.
    EXPECT_EQ(groupe.NbSousNoeudsSelectionnables, 2);
}

TEST_F(ContenuBalaiseEssai, UnGroupeDeplieLeResteMemeAjouteReplie) {
    Contenu->Lignes = {{0, 1, 0, {cCategorie, cDeployee}}, {0, 2, 1}};
    TListeSelec* liste = CreerListe({});
    // The screen now adds it folded; the user had it unfolded.
    Contenu->Lignes[0].Cliquabilite = {cCategorie};
    ASSERT_TRUE(liste->Actualiser(true));
    EXPECT_TRUE(Vue()->XiAff()->LireExistant(ArticleDe(1)).FEstDeploye);
    EXPECT_EQ(Affiches(liste), (std::vector<String>{u"R1", u"R2"}));
}

TEST_F(ContenuBalaiseEssai, LesLibellesComptentLesReferencesChoisissables) {
    const TypeCliquabiliteLigne cumul{cCategorie, cCumulableSiCheck};
    Contenu->Lignes = {
        {0, 1, 0, {}, cEtatCoche},                    // counted, chosen
        {0, 1, 0, {}, cEtatDecoche},                  // same reference again
        {0, 2, 0, {}, cEtatDecoche, cSelectionPlus},  // chosen by the user
        {0, 3, 0, {}, cEtatCoche, cSelectionMoins},   // unchosen by the user
        {1, 3, 0, {}, cEtatDecoche},                  // another kind
        {0, 4, 0, {cElementMasque}, cEtatCoche},      // hidden
        {0, 5, 0, {cNonSelectionnable}, cEtatCoche},  // not choosable
        {0, 6, 0, cumul, cEtatCoche},                 // stands for its children
        {0, 7, 0, {cCategorie}, cEtatCoche},          // a plain group counts
    };
    CreerListe({cSelecAvecCheck});
    ASSERT_TRUE(Contenu->FLibelleExtraction && Contenu->FLibelleSelection);
    // The five distinct references, as kind and number, are 0/1, 0/2, 0/3, 1/3 and 0/7. The
    // repeated 0/1 counts once, and the hidden, unchoosable and cumulating rows are left out.
    EXPECT_EQ(Contenu->FLibelleExtraction(), u"5");
    // The three are 0/1, 0/2 and 0/7. The user's choice outweighs the initial tick: cSelectionPlus
    // adds 0/2, and cSelectionMoins removes 0/3 although it was added ticked.
    EXPECT_EQ(Contenu->FLibelleSelection(), u"3");
}

TEST_F(ContenuBalaiseEssai, LaLigneDeCreationEstLaLigneMoinsUn) {
    Contenu->Lignes = {{0, 1}};
    CreerListe({});
    TypeContenuLigne creation{};
    creation.NumeroRef = 77;
    // The row being created is held apart from the articles: row 0 still gives reference 1
    // afterwards.
    Vue()->SetContenuLigneEnCreation(creation);
    EXPECT_EQ(Contenu->GetContenuLigne(-1).NumeroRef, 77u);
    EXPECT_EQ(Contenu->GetContenuLigne(0).NumeroRef, 1u);
}

// Without tick boxes, a row added with cSelectionPlus becomes the list's choice as soon as the
// content is attached, with no call to SetLignesCochees.
TEST_F(ContenuBalaiseEssai, UneListeSimpleChoisitLesLignesAjouteesChoisies) {
    Contenu->Lignes = {{0, 1}, {0, 2, 0, {}, cEtatDecoche, cSelectionPlus}, {0, 3}};
    TListeSelec* liste = CreerListe({});
    EXPECT_EQ(Contenu->GetNumerosCoches().Items(), (std::vector<std::uint32_t>{ArticleDe(2)}));
    EXPECT_EQ(Contenu->GetNumerosSelonSelection(true), (std::vector<std::uint32_t>{ArticleDe(2)}));
    (void)liste;
}

TEST_F(ContenuBalaiseEssai, LesDrapeauxDecidentDeCeQuiSeCoche) {
    struct Cas {
        TypeCliquabiliteLigne Drapeaux;
        TypeGenreLigne Genre;
        // The two answers are independent: a row with an imposed choice refuses a change of its
        // own tick yet still counts for the general one, and a plain special row does the
        // opposite.
        bool Modifiable, ConcerneParGenerale;
    };
    const std::vector<Cas> cas = {
        {{}, 0, true, true},
        {{cSelectionImposee}, 0, false, true},
        {{cNonMultiSelectionnable}, 0, false, true},
        {{cNonSelectionnable}, 0, false, false},
        {{cNonSelectionnable, cCumulableSiCheck}, 0, true, false},
        {{}, -1, true, false},
        {{cSpecialeNonExclusive}, -1, true, true},
    };
    for (const Cas& c : cas) {
        // Both questions are answered from the row's flags and kind alone, so the row needs no
        // place in the table and no list is created.
        TypeContenuLigne l{};
        l.Cliquabilite = c.Drapeaux;
        l.GenreLigne = c.Genre;
        EXPECT_EQ(Contenu->EstCocheModifiableArticle(l), c.Modifiable) << c.Genre;
        EXPECT_EQ(Contenu->EstConcerneParCocheGenerale(l), c.ConcerneParGenerale) << c.Genre;
    }
}

}  // namespace
}  // namespace vx::tests
