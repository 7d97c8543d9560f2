// The row editor of the generic content, driven through a real list: the
// working copy of a creation and of a whole-row edit, the custom entry of
// several rows, and the editor's way back to idle when storing fails.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/selection/tests/ContenuAffEssai.h"

namespace vx::tests {
namespace {

// A list asks its content to create or change a row, and the content's editor fills a working copy
// through SurEditerArticle, then stores it in the article store behind Vue. While the edit lasts,
// cell texts and drawing for that row come from the copy. The editor's state is one number: 0 when
// idle, kCreation during a creation, otherwise the number of the article being edited. It is back
// to 0 once an edit has finished or failed, so the tests look at it from inside the callback.
constexpr std::uint32_t kCreation = TEditeurSelecXi<TLigne>::kNumeroCreation;

class EditeurSelecXi : public ContenuAffEssai {
protected:
    // A list with a creation line, whose column 0, the one showing Nom, can be edited.
    TListeSelec* CreerListeCreation() {
        TListeSelec* liste = CreerListe({cSelecAvecLigneNouveau, cSelecEditableDoubleClic});
        liste->SetColonnesEditables({0}, {0});
        return liste;
    }
    // Asked of Contenu at each call, because a test may replace Contenu with another one.
    TEditeurSelecXi<TLigne>* Editeur() { return Contenu->GetEditeur(); }
    // The editor draws the cell of (column 0, ALigne) itself.
    bool DessineLaCellule(TListeSelec* AListe, std::int32_t ALigne) {
        // Row -1 is the creation line. Nothing is really painted: the test content notes in
        // Dessins what it is asked to draw. A false answer means that the editor leaves the cell
        // to the list.
        const TypeOptionsAffichageCellule options =
            TypeOptionsAffichageCellule::Create(AListe->GetMoteurListe(), ALigne, false);
        return Editeur()->DessinerCellule(AListe, 0, ALigne, options, nullptr, {0, 0, 10, 10});
    }
};

TEST_F(EditeurSelecXi, UneCreationMontreSaCopieDeTravailPuisLAjoute) {
    Vue->AjouterLigne(u"Beta", 2);
    TListeSelec* liste = CreerListeCreation();
    // Before a creation starts, the creation line is empty and drawn empty.
    EXPECT_EQ(Contenu->GetTexteCellule(liste, 0, -1), u"");
    // True with no entry in Dessins: the editor takes charge of the cell but passes nothing on to
    // the content.
    EXPECT_TRUE(DessineLaCellule(liste, -1));
    EXPECT_TRUE(Contenu->Dessins.empty());

    std::vector<String> textesPendant;
    std::vector<std::uint32_t> etatsPendant;
    Contenu->SurEditerArticle = [&](TListeSelec* AListe, TypeModeEditionSelec AMode, std::int32_t,
                                    std::int32_t&, TLigne& AContenu) {
        EXPECT_EQ(AMode, cEditSelecNouveau);
        etatsPendant.push_back(Editeur()->GetNumeroArticleEnEdition());
        AContenu.Nom = u"Alpha";
        AContenu.NumeroRef = 1;
        // AContenu is the working copy itself, so the name set just above already shows in the
        // cell, before anything is stored.
        textesPendant.push_back(Contenu->GetTexteCellule(AListe, 0, -1));
        EXPECT_TRUE(DessineLaCellule(AListe, -1));
        return true;
    };
    ASSERT_TRUE(liste->SaisirCelluleCreation(0, true));

    // A single entry also shows that the callback ran only once.
    EXPECT_EQ(etatsPendant, (std::vector<std::uint32_t>{kCreation}));
    // The creation line showed the unsaved values, drawn as article 0.
    EXPECT_EQ(textesPendant, (std::vector<String>{u"Alpha"}));
    EXPECT_EQ(Contenu->Dessins, (std::vector<std::pair<std::uint32_t, String>>{{0, u"Alpha"}}));
    EXPECT_EQ(Editeur()->GetNumeroArticleEnEdition(), 0u);
    // Alpha was added after Beta but is shown before it: the list is sorted again after the
    // creation.
    EXPECT_EQ(NomsAffiches(liste), (std::vector<String>{u"Alpha", u"Beta"}));
    EXPECT_EQ(Contenu->GetTexteCellule(liste, 0, -1), u"");
}

TEST_F(EditeurSelecXi, LesEtapesDUneCreation) {
    TListeSelec* liste = CreerListeCreation();
    struct Cas {
        std::vector<TypeEtatValidation> Etapes;
        std::uint32_t EtatApres;
        std::int32_t Articles;
    };
    // Debut opens the creation and EnAttente leaves it open. Abort drops the copy, Ok stores it as
    // the single article, and both return the editor to 0. EnAttente without a Debut starts
    // nothing.
    const Cas cas[] = {
        {{cValidationDebut}, kCreation, 0},
        {{cValidationDebut, cValidationEnAttente}, kCreation, 0},
        {{cValidationDebut, cValidationAbort}, 0, 0},
        {{cValidationDebut, cValidationOk}, 0, 1},
        {{cValidationEnAttente}, 0, 0},
    };
    for (const Cas& c : cas) {
        Vue->XiAff()->Vider();
        // The first two cases leave a creation open. Aborting it here brings the editor back to
        // idle, so that each case starts from the same state with an empty store.
        Contenu->SurCreation(liste, cValidationAbort);
        // Only the answer to the last step is judged. Each case needs at least one step, because
        // Etapes.back() is read below.
        std::uint32_t dernier = 99;
        for (const TypeEtatValidation etape : c.Etapes)
            dernier = Editeur()->OnNouveau(liste, etape);
        EXPECT_EQ(Editeur()->GetNumeroArticleEnEdition(), c.EtatApres) << c.Etapes.size();
        EXPECT_EQ(Vue->XiAff()->GetNombreArticles(), c.Articles) << c.Etapes.size();
        // Only Ok answers a number, the new article's.
        EXPECT_EQ(dernier != 0, c.Etapes.back() == cValidationOk) << c.Etapes.size();
    }
}

TEST_F(EditeurSelecXi, UnAjoutQuiEchoueRameneLEditeurAuRepos) {
    Vue->AjouterLigne(u"Beta", 2);
    TListeSelec* liste = CreerListeCreation();
    Contenu->SurEditerArticle = [](TListeSelec*, TypeModeEditionSelec, std::int32_t, std::int32_t&,
                                   TLigne& AContenu) {
        AContenu.Nom = u"Alpha";
        return true;
    };
    // The callback accepts the entry, so the failure happens later, when the copy is being stored.
    Contenu->EchecAjout = "disque plein";
    EXPECT_FALSE(liste->SaisirCelluleCreation(0, true));

    EXPECT_EQ(Editeur()->GetNumeroArticleEnEdition(), 0u);
    // Only Beta remains. The error does not reach the caller as an exception: the list answers
    // false and the content records the message.
    EXPECT_EQ(Vue->XiAff()->GetNombreArticles(), 1);
    EXPECT_EQ(Contenu->Exceptions,
              (std::vector<std::pair<std::int32_t, std::string>>{{2, "disque plein"}}));
    // The creation line no longer shows the copy that was not stored.
    EXPECT_EQ(Contenu->GetTexteCellule(liste, 0, -1), u"");
}

TEST_F(EditeurSelecXi, UneLigneEnEditionMontreLaCopieDeTravail) {
    Vue->AjouterLigne(u"Alpha", 1);
    Vue->AjouterLigne(u"Beta", 2);
    TListeSelec* liste = CreerListeCreation();
    // Row 1 shows Beta. The article number is taken before the edit, since the store is read by
    // number and not by row.
    const std::uint32_t beta = Vue->LigneEnNumero(1);
    String textePendant, stockePendant;
    // Both flags start opposite to what is expected, so a callback that never ran would fail the
    // test.
    bool dessineePendant = false, autreDessinee = true;
    Contenu->SurEditerArticle = [&](TListeSelec* AListe, TypeModeEditionSelec AMode, std::int32_t,
                                    std::int32_t& ALigne, TLigne& AContenu) {
        EXPECT_EQ(AMode, cEditSelecLigne);
        EXPECT_EQ(Editeur()->GetNumeroArticleEnEdition(), beta);
        AContenu.Nom = u"Bêta";
        textePendant = Contenu->GetTexteCellule(AListe, 0, ALigne);
        // The store still answers the old name at this point: the copy is written back only after
        // the callback has returned true.
        stockePendant = Vue->XiAff()->LireExistant(beta).Nom;
        dessineePendant = DessineLaCellule(AListe, ALigne);
        autreDessinee = DessineLaCellule(AListe, 0);
        return true;
    };
    std::int32_t ligne = 1;
    ASSERT_TRUE(liste->ModifierLigne(ligne));

    EXPECT_EQ(textePendant, u"Bêta");
    EXPECT_EQ(stockePendant, u"Beta");
    EXPECT_TRUE(dessineePendant);
    EXPECT_FALSE(autreDessinee);
    // One entry only: row 0, refused by the editor, added none.
    EXPECT_EQ(Contenu->Dessins, (std::vector<std::pair<std::uint32_t, String>>{{beta, u"Bêta"}}));
    EXPECT_EQ(Vue->XiAff()->LireExistant(beta).Nom, u"Bêta");
    EXPECT_EQ(Editeur()->GetNumeroArticleEnEdition(), 0u);
}

TEST_F(EditeurSelecXi, UneSaisieCustomAjouteChaqueLigneRendueDansLOrdre) {
    std::vector<TRect> rectangles;
    auto saisie = [&](TListeSelec*, const TRect& ARect) {
        rectangles.push_back(ARect);
        std::vector<TLigne> lignes(3);
        lignes[0].Nom = u"Zeta";
        lignes[1].Nom = u"Alpha";
        lignes[2].Nom = u"Mu";
        return lignes;
    };
    // The custom entry is given to the content's constructor, so the fixture's view and content
    // are replaced first. The list has to be made afterwards to be tied to the new content.
    Vue = new TVueContenuEssai();
    Contenu = Creer<TContenuAffEssai>(Vue, saisie);
    TListeSelec* liste = CreerListeCreation();
    bool edite = false;
    Contenu->SurEditerArticle = [&](TListeSelec*, TypeModeEditionSelec, std::int32_t, std::int32_t&,
                                    TLigne&) { return edite = true; };
    std::int32_t ligne = -1;
    // The answer is false although three rows are added, so it cannot be read as "nothing was
    // added".
    EXPECT_FALSE(Contenu->Editer(liste, cEditSelecNouveau, 0, ligne));

    // The custom entry takes the place of the usual editor: SurEditerArticle is not called.
    EXPECT_FALSE(edite);
    ASSERT_EQ(rectangles.size(), 1u);
    EXPECT_GT(rectangles[0].Largeur(), 0);
    // Numbers follow the order the records were returned in.
    std::vector<String> parNumero;
    for (const std::uint32_t n : Vue->XiAff()->GetNumerosArticles())
        parNumero.push_back(Vue->XiAff()->LireExistant(n).Nom);
    EXPECT_EQ(parNumero, (std::vector<String>{u"Zeta", u"Alpha", u"Mu"}));
    // The list shows them in order, though its refresh came while the
    // edit held the order and visibility.
    EXPECT_EQ(NomsAffiches(liste), (std::vector<String>{u"Alpha", u"Mu", u"Zeta"}));
}

TEST_F(EditeurSelecXi, UneExceptionDeLEditeurFinitLEditionPuisVaAGererException) {
    Vue->AjouterLigne(u"Alpha", 1);
    TListeSelec* liste = CreerListeCreation();
    bool enEditionPendant = false;
    Contenu->SurEditerArticle = [&](TListeSelec*, TypeModeEditionSelec, std::int32_t, std::int32_t&,
                                    TLigne&) -> bool {
        // Noted before the throw: the view is in edit here and no longer is once ModifierCellule
        // has returned, so the edit is ended on the failing path too.
        enEditionPendant = Vue->EnEdition();
        throw std::runtime_error("saisie invalide");
    };
    std::int32_t ligne = 0;
    EXPECT_FALSE(liste->ModifierCellule(ligne, 0, true));

    EXPECT_TRUE(enEditionPendant);
    EXPECT_FALSE(Vue->EnEdition());
    EXPECT_EQ(Contenu->Exceptions,
              (std::vector<std::pair<std::int32_t, std::string>>{{0, "saisie invalide"}}));
}

TEST_F(EditeurSelecXi, LaGrilleDessineLaLigneEnEditionDepuisLaCopie) {
    const std::uint32_t alpha = Vue->AjouterLigne(u"Alpha", 1);
    const std::uint32_t beta = Vue->AjouterLigne(u"Beta", 2);
    TListeSelec* liste = CreerListeCreation();
    Contenu->SurEditerArticle = [](TListeSelec*, TypeModeEditionSelec, std::int32_t, std::int32_t&,
                                   TLigne& AContenu) {
        AContenu.Nom = u"Bêta";
        return true;
    };
    std::int32_t ligne = 1;
    // The edit is opened by hand, without a finishing step, so that the grid can be painted while
    // the row is still being edited.
    ASSERT_TRUE(Contenu->EditerPlusieurs(liste, cValidationDebut, ligne));
    TLigne copie;
    ASSERT_EQ(Editeur()->OnEdit(liste, cEditSelecLigne, 0, ligne, copie), beta);

    Forme->Show();
    Pomper();
    // Showing the form may already have painted cells. Clearing here keeps only what grab, which
    // renders at once, draws.
    Contenu->Dessins.clear();
    Forme->Widget()->grab();
    using TDessin = std::pair<std::uint32_t, String>;
    // Cells may be drawn several times and in any order, so the test looks for a draw instead of
    // comparing the whole list.
    const auto dessine = [&](const TDessin& ADessin) {
        return std::find(Contenu->Dessins.begin(), Contenu->Dessins.end(), ADessin) !=
               Contenu->Dessins.end();
    };
    EXPECT_TRUE(dessine({beta, u"Bêta"}));
    EXPECT_TRUE(dessine({alpha, u"Alpha"}));
    EXPECT_FALSE(dessine({beta, u"Beta"}));
    // The creation line, no creation under way, is left empty.
    EXPECT_FALSE(dessine({0, u""}));
}

}  // namespace
}  // namespace vx::tests
