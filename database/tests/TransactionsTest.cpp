// Nested transactions of the tables: lazy levels, commit into the outer
// level, rollback of records, numbers, free slots and indexes.

#include <gtest/gtest.h>

#include "database/tests/OutilsTables.h"
#include "foundation/text/ConversionsTexte.h"
#include "testing/VerificationExceptions.h"

namespace vx::tests {
namespace {

// On an empty table the records get the numbers 1 to ANombre, and each carries its number as Nom
// and as Valeur, so a test can tell a restored record from a changed one. ASSERT_NE returns from
// this helper alone: the calling test runs on after a failure here.
void Remplir(TTableTest& AXi, int ANombre) {
    for (int i = 1; i <= ANombre; ++i) ASSERT_NE(AXi->Ajouter(Fiche(IntToStr(i), i)), 0u);
}

// Record 2 is deleted before the level opens, so its free slot is part of the state to give back.
// The additions take 2, then 5 and 6 past the end; the rollback must drop 5 and 6 and make 2 free
// again.
TEST(TransactionsXi, AjoutsAnnulesRendentLaTableCommeAvant) {
    TTableTest xi;
    Remplir(xi, 4);
    ASSERT_TRUE(xi->SupprimerArticle(2));
    xi->DebuterTransaction();
    EXPECT_EQ(xi->TransactionCourante(), nullptr);  // nothing taken before the first change
    EXPECT_EQ(xi->Ajouter(Fiche(u"a")), 2u);
    EXPECT_EQ(xi->Ajouter(Fiche(u"b")), 5u);
    EXPECT_EQ(xi->Ajouter(Fiche(u"c")), 6u);
    xi->AnnulerTransaction();
    EXPECT_FALSE(xi->EnTransaction());
    EXPECT_EQ(xi->GetNombreArticles(), 3);
    EXPECT_EQ(xi->GetNumerosArticles(), (TNumerosXi{1, 3, 4}));
    EXPECT_EQ(xi->NumerosLibres().Count(), 1);
    EXPECT_EQ(xi->Ajouter(Fiche(u"d")), 2u);
}

// A level saves a record at its first change there. A second copy would hold u"x" and 10, and the
// rollback could stop at those instead of u"1" and 1.
TEST(TransactionsXi, DeuxModificationsUneSeuleSauvegarde) {
    TTableTest xi;
    Remplir(xi, 2);
    xi->DebuterTransaction();
    ASSERT_TRUE(xi->Modifier(1, Fiche(u"x", 10)));
    ASSERT_TRUE(xi->Modifier(1, Fiche(u"y", 20)));
    EXPECT_EQ(xi->TransactionCourante()->FSauvegardes.size(), 1u);
    xi->AnnulerTransaction();
    EXPECT_EQ(xi->Contenu(1)->Nom, u"1");
    EXPECT_EQ(xi->Contenu(1)->Valeur, 1);
}

// Record 1 is changed in the inner level alone. The inner commit must leave its old content with
// the outer level, or the outer rollback would restore record 2 and leave u"interieur" in record
// 1.
TEST(TransactionsXi, InterieurValideExterieurAnnule) {
    TTableTest xi;
    Remplir(xi, 2);
    xi->DebuterTransaction();
    ASSERT_TRUE(xi->Modifier(2, Fiche(u"exterieur")));  // materialises the outer level
    xi->DebuterTransaction();
    ASSERT_TRUE(xi->Modifier(1, Fiche(u"interieur")));
    xi->ValiderTransaction();
    EXPECT_EQ(xi->Contenu(1)->Nom, u"interieur");
    xi->AnnulerTransaction();
    EXPECT_EQ(xi->Contenu(1)->Nom, u"1");
    EXPECT_EQ(xi->Contenu(2)->Nom, u"2");
}

// Both levels save record 1 with the content they found: u"1" for the outer, u"exterieur" for the
// inner. Undoing the inner level must use the inner save.
TEST(TransactionsXi, AnnulerLInterieurRendLEtatDeLExterieur) {
    TTableTest xi;
    Remplir(xi, 1);
    xi->DebuterTransaction();
    ASSERT_TRUE(xi->Modifier(1, Fiche(u"exterieur")));
    xi->DebuterTransaction();
    ASSERT_TRUE(xi->Modifier(1, Fiche(u"interieur")));
    xi->AnnulerTransaction();
    EXPECT_EQ(xi->Contenu(1)->Nom, u"exterieur");
    xi->ValiderTransaction();
    EXPECT_EQ(xi->Contenu(1)->Nom, u"exterieur");
    EXPECT_FALSE(xi->EnTransaction());
}

// No change falls between the two openings, so one saved state serves both and the second level is
// just a count of 1. The commit uses up that count; the rollback then returns to the state before
// both levels, without the new record.
TEST(TransactionsXi, DeuxNiveauxPortesParUneSeuleCopie) {
    TTableTest xi;
    Remplir(xi, 1);
    xi->DebuterTransaction();
    xi->DebuterTransaction();
    const std::uint32_t n = xi->Ajouter(Fiche(u"nouveau"));
    EXPECT_EQ(xi->TransactionCourante()->FEtat->FNiveauxEnAttente, 1);
    xi->ValiderTransaction();
    EXPECT_TRUE(xi->EnTransaction());
    xi->AnnulerTransaction();
    EXPECT_FALSE(xi->ArticleExiste(n));
    EXPECT_FALSE(xi->EnTransaction());
    EXPECT_EQ(xi->GetNombreArticles(), 1);
}

TEST(TransactionsXi, UnArticleSupprimeRevientAvecSonNumeroEtLesIndexesLeRetrouvent) {
    TTableTest xi;
    TIndexComparaison_* noms = xi->CreerIndex(true, {u"Nom"});
    TIndexComparaison_* valeurs = xi->CreerIndex(false, {u"Valeur"});
    Remplir(xi, 5);
    xi->DebuterTransaction();
    const std::uint32_t numeros[] = {3, 5};
    ASSERT_TRUE(xi->Supprimer(numeros));
    const TypeFicheTest trois = Fiche(u"3", 3);
    EXPECT_EQ(noms->RechercherPremier(&trois), 0u);
    xi->Ajouter(Fiche(u"3", 3));  // takes number 3 again, with the same key
    // A new record 3 stands in the place of the old one, under an equal key in both indexes. The
    // rollback must take it out and put the old one back once, or the searches below would give a
    // duplicate or nothing.
    xi->AnnulerTransaction();
    ASSERT_TRUE(xi->ArticleExiste(3));
    ASSERT_TRUE(xi->ArticleExiste(5));
    EXPECT_EQ(xi->Contenu(5)->Nom, u"5");
    EXPECT_EQ(noms->RechercherPremier(&trois), 3u);
    EXPECT_EQ(valeurs->RechercherTous(&trois), (TNumerosXi{3}));
    EXPECT_EQ(noms->GetNumeros(), (TNumerosXi{1, 2, 3, 4, 5}));
    // With 1 to 5 back and no slot free, the next number is 6; a 5 left among the free numbers
    // would show here.
    EXPECT_EQ(xi->GetNumeroSuivant(), 6u);
}

// A record made and deleted within one level existed neither before nor after it. Both lists end
// up empty, so the commit has nothing to mark or release for it.
TEST(TransactionsXi, UnArticleCreeEtSupprimeDansLeNiveauNeRevientPas) {
    TTableTest xi;
    Remplir(xi, 1);
    xi->DebuterTransaction();
    const std::uint32_t n = xi->Ajouter(Fiche(u"ephemere"));
    ASSERT_TRUE(xi->SupprimerArticle(n));
    EXPECT_TRUE(xi->TransactionCourante()->FNouveaux.empty());
    EXPECT_TRUE(xi->TransactionCourante()->FALiberer.empty());
    xi->ValiderTransaction();
    EXPECT_FALSE(xi->ArticleExiste(n));
    EXPECT_EQ(xi->GetNombreArticles(), 1);
}

TEST(TransactionsXi, ValidationDuDernierNiveauMarqueLesNouveaux) {
    TTableTest xi;
    Remplir(xi, 2);
    xi->DebuterTransaction();
    const std::uint32_t n = xi->Ajouter(Fiche(u"nouveau"));
    ASSERT_TRUE(xi->Modifier(1, Fiche(u"modifie")));
    ASSERT_TRUE(xi->SupprimerArticle(2));
    // The mark tells what the open level did: 5 on the record it added, 6 on the one it changed.
    // After the last commit these become -2 and 0, so the two stay distinct.
    EXPECT_EQ(xi->GetArticle(n, 0)->FMarque, 5);
    EXPECT_EQ(xi->GetArticle(1, 0)->FMarque, 6);
    xi->ValiderTransaction();
    EXPECT_EQ(xi->GetArticle(n, 0)->FMarque, -2);
    EXPECT_EQ(xi->GetArticle(1, 0)->FMarque, 0);
    EXPECT_EQ(xi->Contenu(1)->Nom, u"modifie");
    EXPECT_FALSE(xi->ArticleExiste(2));
}

// A record backed up in an inner level that the outer level has not saved
// passes to the outer level on commit, with the record it had before both.
TEST(TransactionsXi, LaSauvegardePasseAuNiveauExterieur) {
    TTableTest xi;
    Remplir(xi, 2);
    xi->DebuterTransaction();
    ASSERT_TRUE(xi->Modifier(2, Fiche(u"b")));
    xi->DebuterTransaction();
    ASSERT_TRUE(xi->Modifier(1, Fiche(u"a")));
    EXPECT_EQ(xi->GetArticle(1, 0)->FMarque, 10);
    xi->ValiderTransaction();
    // The mark follows the save to the outer level: 6 is also what a change made directly in a
    // first level gives.
    EXPECT_EQ(xi->GetArticle(1, 0)->FMarque, 6);
    EXPECT_EQ(xi->TransactionCourante()->FSauvegardes.size(), 2u);
    xi->AnnulerTransaction();
    EXPECT_EQ(xi->Contenu(1)->Nom, u"1");
    EXPECT_EQ(xi->Contenu(2)->Nom, u"2");
}

TEST(TransactionsXi, ViderPuisAnnulerRendTout) {
    TTableTest xi;
    TIndexComparaison_* noms = xi->CreerIndex(true, {u"Nom"});
    Remplir(xi, 4);
    ASSERT_TRUE(xi->SupprimerArticle(2));
    xi->DebuterTransaction();
    xi->Ajouter(Fiche(u"nouveau"));
    // u"nouveau" took the free number 2. Vider restarts the numbering, so u"apres" gets number 1,
    // which an older record held; the rollback must drop it and bring back 1, 3 and 4 with the gap
    // at 2.
    xi->Vider();
    EXPECT_EQ(xi->GetNombreArticles(), 0);
    EXPECT_EQ(noms->GetNombre(), 0);
    EXPECT_EQ(xi->Ajouter(Fiche(u"apres")), 1u);
    xi->AnnulerTransaction();
    EXPECT_EQ(xi->GetNumerosArticles(), (TNumerosXi{1, 3, 4}));
    EXPECT_EQ(noms->GetNumeros(), (TNumerosXi{1, 3, 4}));
    EXPECT_EQ(xi->Contenu(1)->Nom, u"1");
    EXPECT_EQ(xi->GetNumeroSuivant(), 2u);
}

TEST(TransactionsXi, SansNiveauOuvertValiderOuAnnulerEstRefuse) {
    TTableTest xi;
    EXPECT_THROW(xi->ValiderTransaction(), Exception);
    EXPECT_THROW(xi->AnnulerTransaction(), Exception);
    xi->DebuterTransaction();
    xi->ValiderTransaction();  // never materialised: only counted
    EXPECT_FALSE(xi->EnTransaction());
}

// Destroying a table with open levels rolls them back first: the articles
// made in them are released once (the sanitizer build would see a double
// release or a leak of their strings).
TEST(TransactionsXi, DetruireUneTableEnTransactionAnnuleLesNiveaux) {
    TTableTest xi;
    xi->CreerIndex(false, {u"Nom"});
    Remplir(xi, 3);
    xi->DebuterTransaction();
    xi->Ajouter(Fiche(String(100, u'n')));
    ASSERT_TRUE(xi->SupprimerArticle(1));
    xi->DebuterTransaction();
    ASSERT_TRUE(xi->Modifier(2, Fiche(String(100, u'm'))));
    // Opened with no change in it, so the destruction meets a level that is just counted on top of
    // two that hold saves.
    xi->DebuterTransaction();
    EXPECT_TRUE(xi->EnTransaction());
}

// Each level holds the one it is nested in: undoing the innermost makes the
// one below current again, with the records it had.
TEST(TransactionsXi, TroisNiveauxSeDefontUnAUnDansLOrdre) {
    TTableTest xi;
    Remplir(xi, 1);
    // Kept to compare addresses; an entry must not be dereferenced once its level has ended.
    std::vector<TInfosTransaction*> niveaux;
    for (const char16_t* nom : {u"a", u"b", u"c"}) {
        xi->DebuterTransaction();
        ASSERT_TRUE(xi->Modifier(1, Fiche(nom)));
        niveaux.push_back(xi->TransactionCourante());
    }
    EXPECT_EQ(niveaux[2]->Etat().FTransaction.get(), niveaux[1]);
    EXPECT_EQ(niveaux[1]->Etat().FTransaction.get(), niveaux[0]);
    xi->AnnulerTransaction();
    EXPECT_EQ(xi->TransactionCourante(), niveaux[1]);
    EXPECT_EQ(xi->Contenu(1)->Nom, u"b");
    // The first level already saved record 1 as u"1". That older save must win over the u"a" saved
    // by the second level, or the last rollback would stop at u"a".
    xi->ValiderTransaction();
    EXPECT_EQ(xi->TransactionCourante(), niveaux[0]);
    EXPECT_EQ(xi->Contenu(1)->Nom, u"b");
    xi->AnnulerTransaction();
    EXPECT_EQ(xi->TransactionCourante(), nullptr);
    EXPECT_EQ(xi->Contenu(1)->Nom, u"1");
}

// A hook whose state cannot be saved: the change is refused before the
// level is taken.
class THookSansSauvegarde : public THookTest {
public:
    using THookTest::THookTest;
    std::unique_ptr<TObject> SauvegarderEtat() override {
        if (Refuser) throw Exception(u"état non sauvegardé");
        return nullptr;
    }
    bool Refuser = false;

protected:
    ~THookSansSauvegarde() override = default;
};

TEST(TransactionsXi, UnEtatDeHookNonSauvegardeLaisseLeNiveauEnAttente) {
    TTableTest xi;
    Remplir(xi, 1);
    auto* hook = static_cast<THookSansSauvegarde*>(
        xi->AjouterHook(CreerPossede<THookSansSauvegarde>(xi.get())));
    xi->DebuterTransaction();
    ASSERT_TRUE(xi->Modifier(1, Fiche(u"exterieur")));
    TInfosTransaction* exterieur = xi->TransactionCourante();
    xi->DebuterTransaction();
    hook->Refuser = true;
    // The refusal leaves the record and both levels as they were, so the same change can be tried
    // again without reopening the inner level, and two rollbacks still match the two openings.
    tests::AttendreErreur([&] { xi->Modifier(1, Fiche(u"interieur")); }, u"état non sauvegardé");
    EXPECT_EQ(xi->TransactionCourante(), exterieur) << "the outer level stays current";
    EXPECT_EQ(xi->NiveauxEnAttente(), 1) << "the inner level is still open, not taken";
    EXPECT_EQ(xi->Contenu(1)->Nom, u"exterieur");
    hook->Refuser = false;
    ASSERT_TRUE(xi->Modifier(1, Fiche(u"interieur")));
    EXPECT_EQ(xi->TransactionCourante()->Etat().FTransaction.get(), exterieur);
    xi->AnnulerTransaction();
    EXPECT_EQ(xi->Contenu(1)->Nom, u"exterieur");
    xi->AnnulerTransaction();
    EXPECT_EQ(xi->Contenu(1)->Nom, u"1");
    EXPECT_FALSE(xi->EnTransaction());
}

}  // namespace
}  // namespace vx::tests

namespace vx::tests {
namespace {

// Annuler leaves Xi null, and ending the level a second time does nothing. A second call passed on
// to the table would raise, since no level is open any more.
TEST(TransactionsXi, TypeTransactionXiTermineSonNiveauUneFois) {
    TTableTest xi;
    TypeTransactionXi t{xi->DebuterTransaction()};
    xi->Ajouter(Fiche(u"a"));
    t.Annuler();
    EXPECT_EQ(t.Xi, nullptr);
    t.Annuler();  // nothing left to end
    EXPECT_FALSE(xi->EnTransaction());
    EXPECT_EQ(xi->GetNombreArticles(), 0);
    TypeTransactionXi v{xi->DebuterTransaction()};
    xi->Ajouter(Fiche(u"b"));
    v.Valider();
    v.Valider();
    EXPECT_FALSE(xi->EnTransaction());
    EXPECT_EQ(xi->GetNombreArticles(), 1);
}

}  // namespace
}  // namespace vx::tests
