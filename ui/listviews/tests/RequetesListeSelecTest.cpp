// The grid's requests to the selection list (create, modify, delete), its
// deletion and end-of-entry notices, the sort permission of a title and
// the typed-text search, on a real list through the grid's events.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/listviews/tests/ContenuEvenementsEssai.h"

namespace vx::tests {
namespace {

// Calls the handlers that the list has put on its panel and compares each answer with what the
// content was asked. The helpers hide the coordinates, which the creation and deletion requests
// are given as a plain {0, 0}. A test first calls Preparer with the list's options, then sets the
// answers the content will give through Evenements, then triggers a handler. Tests that run a
// table of cases on new lists detach the content at the end of a case, before the next Preparer.
class RequetesListeSelec : public EvenementsListeSelec {
protected:
    bool RequeteCreation() { return Panneau()->SurRequeteCreation(Panneau(), {0, 0}); }
    bool RequeteSuppression() { return Panneau()->SurRequeteSuppression(Panneau(), {0, 0}); }
    std::int32_t Parser(const String& ATexte) { return Panneau()->SurParseur(Panneau(), ATexte); }
};

TEST_F(RequetesListeSelec, UneCreationSeDemandeAuContenuSaufEnLectureSeule) {
    struct Cas {
        // Attendu is the answer the grid gets and Demande tells whether the content was consulted.
        // Both are needed: a refusal by the content and a read-only list answer false alike, but
        // the second must not ask.
        const char* Nom;
        TypeOptionsListeSelec Options;
        bool Autorisee, Attendu, Demande;
    };
    const Cas cas[] = {
        {"allowed", {cSelecAvecLigneNouveau}, true, true, true},
        {"refused by the content", {cSelecAvecLigneNouveau}, false, false, true},
        {"read-only list", {cSelecAvecLigneNouveau, cSelecLectureSeule}, true, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Preparer(c.Options);
        Evenements->CreationAutorisee = c.Autorisee;
        EXPECT_EQ(RequeteCreation(), c.Attendu);
        EXPECT_EQ(Evenements->Appels("AutoriserCreation"), c.Demande ? 1 : 0);
        Liste->DetacherContenu();
    }
}

TEST_F(RequetesListeSelec, UneModificationHorsDesColonnesAffecheesEstPermise) {
    Preparer({cSelecAvecCheck, cSelecEditableDoubleClic}, 3);
    // Column 1 is the only editable one, so column 2 is refused. Grid columns 0 and 10 match no
    // content column, and for those the request answers true instead of looking for an editable
    // column.
    Liste->SetColonnesEditables({1});
    struct Cas {
        const char* Nom;
        std::int32_t ColonneGrille;
        bool Attendu;
    };
    const Cas cas[] = {
        {"the check column", 0, true},
        {"past the shown columns", 10, true},
        {"an editable column", Col(1), true},
        {"a column that is not editable", Col(2), false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(Panneau()->SurRequeteModification(Panneau(), {c.ColonneGrille, Row(1)}),
                  c.Attendu);
    }
}

TEST_F(RequetesListeSelec, UneSuppressionRefuseeDonneSonMessageAuGlisser) {
    Preparer({cSelecSupprAvecInfoFantome}, 3);
    Liste->SetEtatsCoches({1}, {});
    Evenements->SuppressionAutorisee = false;
    Evenements->MessageSuppression = u"Ligne verrouillée";
    EXPECT_FALSE(RequeteSuppression());
    // The rows reach the content even though the answer is a refusal, because it needs them to
    // decide. Row 1, ticked above, is the one it receives.
    EXPECT_EQ(Evenements->Suppressions, std::vector<TLignesSelec>{{1}});
    EXPECT_EQ(Panneau()->OnDragTitle(Grille(), Col(0), Row(1)), u"Ligne verrouillée");

    // The next request starts from no message: the caption falls back on
    // the list's word.
    Evenements->SuppressionAutorisee = true;
    Evenements->MessageSuppression.clear();
    EXPECT_TRUE(RequeteSuppression());
    EXPECT_EQ(Panneau()->OnDragTitle(Grille(), Col(0), Row(1)), u"Sélection");
}

TEST_F(RequetesListeSelec, UneListeEnLectureSeuleNeSupprimeRien) {
    Preparer({cSelecSupprAvecInfoFantome, cSelecLectureSeule}, 3);
    Liste->SetEtatsCoches({1}, {});
    Evenements->Journal.clear();
    EXPECT_FALSE(RequeteSuppression());
    // The deletion notice is sent even though the request has just been refused: the list has to
    // check the read-only option in both handlers and not rely on the grid stopping after the
    // first.
    Panneau()->SurSuppression(Panneau());
    EXPECT_EQ(Evenements->Appels("AutoriserSuppression"), 0);
    EXPECT_EQ(Evenements->Appels("Supprimer"), 0);
}

TEST_F(RequetesListeSelec, LaSuppressionDeLaGrilleSupprimeLesLignesChoisies) {
    Preparer({cSelecSupprAvecInfoFantome}, 3);
    Liste->SetEtatsCoches({2}, {});
    // Forgets what the container heard during the preparation, so that the last check sees just
    // the effect of the deletion.
    Container.Appels.clear();
    Panneau()->SurSuppression(Panneau());
    EXPECT_EQ(Evenements->Appels("Supprimer"), 1);
    EXPECT_EQ(Evenements->Suppressions.back(), TLignesSelec{2});
    EXPECT_EQ(Crochets(), "0");
}

TEST_F(RequetesListeSelec, LaFinDUneSaisieFermeLeCrochetDuContainer) {
    Preparer({cSelecEditableDoubleClic}, 3);
    Panneau()->SurTerminerEdition(Panneau());
    EXPECT_EQ(Crochets(), "0");
}

// --- Sort and search ------------------------------------------------------------------

TEST_F(RequetesListeSelec, LaColonneDeCochesNeSeTrieJamais) {
    Preparer({cSelecAvecCheck}, 3);
    Evenements->SurAutoriserTri = [](std::int32_t AColonne) { return AColonne != 2; };
    struct Cas {
        const char* Nom;
        String Colonne;
        bool Entree, Attendu;
        std::vector<std::string> Demandes;
    };
    const Cas cas[] = {
        {"the check column", String(TListeSelec::kNomColonneCoche), true, false, {}},
        {"a column the content sorts", Liste->GetNomColonne(1), true, true, {"AutoriserTri 1"}},
        {"a column the content refuses", Liste->GetNomColonne(2), true, false, {"AutoriserTri 2"}},
        {"already refused by the grid", Liste->GetNomColonne(1), false, false, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Evenements->Journal.clear();
        // The flag goes in with the grid's own verdict and comes out with the final one. A false
        // on entry stays false and the content is not consulted, even for column 1, which it would
        // accept.
        bool accepte = c.Entree;
        Panneau()->SurAutoriserTri(Panneau(), 3, 4, c.Colonne, accepte);
        EXPECT_EQ(accepte, c.Attendu);
        EXPECT_EQ(Evenements->Journal, c.Demandes);
    }
}

// The content does not search: the list finds the first row whose text
// does not sort before the typed one, else the last row; a plain list
// answers the grid's 1-based row, a check list the row, told to the content.
TEST_F(RequetesListeSelec, UnTexteTapeTrouveLaLigneParOrdre) {
    struct Cas {
        const char* Nom;
        TypeOptionsListeSelec Options;
        String Texte;
        std::int32_t Attendu;
        std::vector<std::int32_t> Trouvees;
    };
    // With the rows Alpha, Beta, Mu, Zeta, the text m passes over Alpha and Beta and stops at Mu:
    // row 2 for a check list, 2 + 1 = 3 for a plain one. Nothing reaches zz, so the last row
    // answers, 3 or 4. The small m also shows that case is ignored: compared by character code, Mu
    // and Zeta would both come before it and the answer would be 3.
    const Cas cas[] = {
        {"check list: m", {cSelecAvecCheck}, u"m", 2, {2}},
        {"check list: zz", {cSelecAvecCheck}, u"zz", 3, {3}},
        {"check list: upper case", {cSelecAvecCheck}, u"BE", 1, {1}},
        {"plain list: m", {}, u"m", 3, {}},
        {"plain list: zz", {}, u"zz", 4, {}},
        {"no search", {cSelecSansParseur}, u"m", -1, {}},
        {"empty text", {}, u"", -1, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Preparer(c.Options, 4);
        Evenements->Textes[0] = {u"Alpha", u"Beta", u"Mu", u"Zeta"};
        Evenements->LignesTrouvees.clear();
        EXPECT_EQ(Parser(c.Texte), c.Attendu);
        EXPECT_EQ(Evenements->LignesTrouvees, c.Trouvees);
        Liste->DetacherContenu();
    }
}

TEST_F(RequetesListeSelec, LaRechercheSeFaitSurLaPremiereColonneDeTri) {
    Preparer({cSelecAvecCheck}, 4);
    Evenements->Textes[0] = {u"Alpha", u"Beta", u"Mu", u"Zeta"};
    // The two columns are chosen to give different rows for e: Mu, row 2, is the first to reach it
    // in column 0, and Zebu, row 3, in column 1.
    Evenements->Textes[1] = {u"Ane", u"Cerf", u"Daim", u"Zebu"};
    EXPECT_EQ(Parser(u"e"), 2) << "unsorted: the first shown column";
    Liste->DefinirColonnesTri(1);
    EXPECT_EQ(Parser(u"e"), 3) << "sorted: the first sort column";
}

TEST_F(RequetesListeSelec, UnContenuQuiChercheLuiMemeDonneLaLigne) {
    Preparer({}, 4);
    Evenements->LigneDeTexte = 1;
    EXPECT_EQ(Parser(u"zz"), 2);
    // A found row is shifted for a plain list, 1 becoming 2 above, but -1 must come out unchanged:
    // shifted, it would read 0 and no longer mean that nothing was found.
    Evenements->LigneDeTexte = -1;
    EXPECT_EQ(Parser(u"a"), -1) << "its answer of no row stands";
}

}  // namespace
}  // namespace vx::tests
