/*
 * Exercises objects whose fields can be rolled back: ModifierChamps gives write access, Champs
 * reads, and a transaction level that sees a change keeps one saved copy until it is validated or
 * cancelled. TFiche counts instances and hook calls in static counters, so the live instances
 * minus one give the number of copies. A seeded random run compares the object with a plain stack
 * of values, and TTrace shows the order in which a list forwards calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "foundation/containers/ObjetTransactionnel.h"

namespace vx {
namespace {

struct ChampsFiche {
    String Nom;
    std::shared_ptr<int> Partage;  // a counted reference, to see copies released
    std::int32_t Age = 0;
};

// Counts live instances (the object and its copies) and discarded copies.
class TFiche : public TObjetTransactionnelDe<TFiche, ChampsFiche> {
public:
    static inline int Vivantes = 0;
    static inline int CopiesLiberees = 0;
    static inline int AnnulationsSansCopie = 0;

    // The counts below include the copies, which holds when a copy is built by this constructor;
    // an implicit copy constructor would add nothing while the destructor still subtracted.
    TFiche() { ++Vivantes; }
    ~TFiche() override { --Vivantes; }
    // Runs for a copy that is dropped, whether by a rollback, a validation or the destruction of
    // the object; a copy handed to the enclosing level does not count.
    void LibererCopie() override { ++CopiesLiberees; }
    void AnnulerSansCopie() override { ++AnnulationsSansCopie; }

    static void Remettre() { Vivantes = CopiesLiberees = AnnulationsSansCopie = 0; }
};

// Takes the reference once for both writes. Inside a transaction the state must be saved before
// that reference is returned, since the object cannot see the writes made through it.
void Modifier(TFiche& AFiche, const String& ANom, std::int32_t AAge) {
    ChampsFiche& c = AFiche.ModifierChamps();
    c.Nom = ANom;
    c.Age = AAge;
}

class ObjetTransactionnel : public ::testing::Test {
protected:
    void SetUp() override {
        // The counters are static and outlive a test, so they are reset before the object is
        // created; a later reset would wipe its own instance from the count.
        TFiche::Remettre();
        fiche = Creer<TFiche>();
        Modifier(*fiche, u"Dupont", 40);
    }
    void TearDown() override {
        fiche->Liberer();
        EXPECT_EQ(TFiche::Vivantes, 0);
    }
    TFiche* fiche = nullptr;
};

TEST_F(ObjetTransactionnel, HorsTransactionAucuneCopie) {
    Modifier(*fiche, u"Martin", 41);
    EXPECT_EQ(fiche->Copie(), nullptr);
    EXPECT_EQ(TFiche::Vivantes, 1);
    EXPECT_FALSE(fiche->EnTransaction());
}

TEST_F(ObjetTransactionnel, AnnulerRetablitEtLibereLaCopie) {
    auto partage = std::make_shared<int>(1);
    fiche->ModifierChamps().Partage = partage;
    fiche->OuvrirTransaction();
    Modifier(*fiche, u"Martin", 41);
    Modifier(*fiche, u"Durand", 42);  // one copy per level
    EXPECT_EQ(TFiche::Vivantes, 2);
    fiche->ModifierChamps().Partage.reset();
    EXPECT_EQ(partage.use_count(), 2);  // the copy holds it

    fiche->AnnulerTransaction();
    EXPECT_EQ(fiche->Champs().Nom, u"Dupont");
    EXPECT_EQ(fiche->Champs().Age, 40);
    EXPECT_EQ(fiche->Champs().Partage, partage);
    // The discarded copy was destroyed, its reference released.
    EXPECT_EQ(TFiche::Vivantes, 1);
    EXPECT_EQ(TFiche::CopiesLiberees, 1);
    // The local variable and the restored field; a copy left behind would make it 3.
    EXPECT_EQ(partage.use_count(), 2);
    EXPECT_FALSE(fiche->EnTransaction());
}

TEST_F(ObjetTransactionnel, ValiderGardeEtAbandonneLaCopie) {
    fiche->OuvrirTransaction();
    Modifier(*fiche, u"Martin", 41);
    fiche->ValiderTransaction();
    EXPECT_EQ(fiche->Champs().Nom, u"Martin");
    EXPECT_EQ(fiche->Copie(), nullptr);
    EXPECT_EQ(TFiche::Vivantes, 1);
    EXPECT_EQ(TFiche::CopiesLiberees, 1);
}

TEST_F(ObjetTransactionnel, LaCopieDUnNiveauInterneValideSertAuNiveauEnglobant) {
    fiche->OuvrirTransaction();  // outer: no change before the inner level
    fiche->OuvrirTransaction();
    Modifier(*fiche, u"Martin", 41);
    ASSERT_NE(fiche->Copie(), nullptr);
    // The inner level took the copy; the 1 stands for the outer level, opened earlier without one.
    EXPECT_EQ(fiche->Copie()->NbTransSansCopie(), 1);
    fiche->ValiderTransaction();
    ASSERT_NE(fiche->Copie(), nullptr);
    // The inner validation hands the copy to the outer level, so the count drops from 1 to 0 and
    // the later rollback still finds Dupont.
    EXPECT_EQ(fiche->Copie()->NbTransSansCopie(), 0);
    EXPECT_EQ(TFiche::CopiesLiberees, 0);
    fiche->AnnulerTransaction();
    EXPECT_EQ(fiche->Champs().Nom, u"Dupont");
    EXPECT_FALSE(fiche->EnTransaction());
    EXPECT_EQ(TFiche::Vivantes, 1);
}

TEST_F(ObjetTransactionnel, NiveauxImbriquesAvecChangementsAChaqueNiveau) {
    struct Cas {
        bool validerInterne;
        const char16_t* nomApresInterne;
    };
    // Both cases start from Dupont, as the first ends with a full rollback. The outer copy holds
    // Dupont and the second holds A, which makes 3 instances with the object. Cancelling the
    // second level brings A back; validating it keeps B and drops the copy holding A, since the
    // outer one is older.
    for (Cas cas : {Cas{false, u"A"}, Cas{true, u"B"}}) {
        fiche->OuvrirTransaction();
        Modifier(*fiche, u"A", 1);
        fiche->OuvrirTransaction();
        fiche->OuvrirTransaction();  // a level without changes
        fiche->AnnulerTransaction();
        Modifier(*fiche, u"B", 2);
        EXPECT_EQ(TFiche::Vivantes, 3);
        if (cas.validerInterne)
            fiche->ValiderTransaction();
        else
            fiche->AnnulerTransaction();
        EXPECT_EQ(fiche->Champs().Nom, cas.nomApresInterne);
        EXPECT_EQ(TFiche::Vivantes, 2);  // the outer level's copy remains
        fiche->AnnulerTransaction();
        EXPECT_EQ(fiche->Champs().Nom, u"Dupont");
        EXPECT_EQ(fiche->Champs().Age, 40);
        EXPECT_EQ(TFiche::Vivantes, 1);
    }
}

TEST_F(ObjetTransactionnel, AnnulerSansCopieQuandAucunNiveauNiCopie) {
    fiche->OuvrirTransaction();
    fiche->OuvrirTransaction();
    fiche->AnnulerTransaction();
    fiche->AnnulerTransaction();
    EXPECT_EQ(TFiche::AnnulationsSansCopie, 0);  // levels without changes are only counted
    fiche->AnnulerTransaction();  // e.g. an object created inside the level being rolled back
    EXPECT_EQ(TFiche::AnnulationsSansCopie, 1);
}

TEST(ObjetTransactionnelDestruction, DetruireEnTransactionLibereToutesLesCopies) {
    TFiche::Remettre();
    auto partage = std::make_shared<int>(1);
    TFiche* f = Creer<TFiche>();
    f->ModifierChamps().Partage = partage;
    for (int niveau = 0; niveau < 3; ++niveau) {
        f->OuvrirTransaction();
        f->ModifierChamps().Age = niveau;
    }
    // The object and one copy for each of the 3 levels; the reference count adds the local
    // variable, hence 5.
    EXPECT_EQ(TFiche::Vivantes, 4);
    EXPECT_EQ(partage.use_count(), 5);
    f->Liberer();
    EXPECT_EQ(TFiche::Vivantes, 0);
    EXPECT_EQ(TFiche::CopiesLiberees, 3);
    EXPECT_EQ(partage.use_count(), 1);
}

// Random levels and changes, checked against the state saved when each
// level opened; copies never outnumber the levels.
TEST(ObjetTransactionnelHasard, EtatsAttendusAChaqueNiveau) {
    TFiche::Remettre();
    // A fixed seed gives the same sequence on each run, so a failing step can be replayed.
    std::mt19937 alea(7);
    TFiche* f = Creer<TFiche>();
    std::int32_t modele = 0;
    std::vector<std::int32_t> ouvertures;
    for (int pas = 0; pas < 3000; ++pas) {
        int choix = alea() % 10;
        // With 8 levels open, a draw below 3 falls through to the validation; with none open,
        // draws from 3 to 6 become changes.
        if (choix < 3 && ouvertures.size() < 8) {
            f->OuvrirTransaction();
            ouvertures.push_back(modele);
        } else if (choix < 5 && !ouvertures.empty()) {
            f->ValiderTransaction();
            ouvertures.pop_back();
        } else if (choix < 7 && !ouvertures.empty()) {
            f->AnnulerTransaction();
            modele = ouvertures.back();
            ouvertures.pop_back();
        } else {
            modele = static_cast<std::int32_t>(alea() % 1000);
            f->ModifierChamps().Age = modele;
        }
        ASSERT_EQ(f->Champs().Age, modele) << "pas " << pas;
        ASSERT_LE(TFiche::Vivantes, 1 + static_cast<int>(ouvertures.size()));
        ASSERT_EQ(f->EnTransaction(), !ouvertures.empty());
    }
    f->Liberer();
    EXPECT_EQ(TFiche::Vivantes, 0);
}

// Two levels of a class, each with its own state.
struct ChampsBase {
    String Code;
};
struct ChampsDetail {
    std::vector<String> Lignes;
};
class TArticleBase : public TObjetTransactionnelDe<TArticleBase, ChampsBase> {};
class TArticleDetail : public TObjetTransactionnelDe<TArticleDetail, ChampsDetail, TArticleBase> {};

TEST(ObjetTransactionnelNiveaux, ChaqueNiveauDeClasseEstCopie) {
    TArticleDetail* a = Creer<TArticleDetail>();
    // ModifierChamps of the derived level hides the base one, so the base fields need the
    // qualified call.
    a->TArticleBase::ModifierChamps().Code = u"X1";
    a->ModifierChamps().Lignes = {u"un"};
    a->OuvrirTransaction();
    a->TArticleBase::ModifierChamps().Code = u"X2";
    a->ModifierChamps().Lignes.push_back(u"deux");
    ASSERT_NE(dynamic_cast<TArticleDetail*>(a->Copie()), nullptr);  // a copy of the whole class
    a->AnnulerTransaction();
    EXPECT_EQ(a->TArticleBase::Champs().Code, u"X1");
    EXPECT_EQ(a->Champs().Lignes, std::vector<String>{u"un"});
    a->Liberer();
}

// Records the calls it receives.
class TTrace : public TObjetTransactionnel {
public:
    TTrace(char ANom, std::vector<std::string>* AJournal) : FNom(ANom), FJournal(AJournal) {}
    void InitialiserObjet() override { Noter("init"); }
    void OuvrirTransaction() override { Noter("ouvrir"); }
    void ValiderTransaction() override { Noter("valider"); }
    void AnnulerTransaction() override { Noter("annuler"); }

private:
    void Noter(const char* AAppel) { FJournal->push_back(std::string(1, FNom) + ":" + AAppel); }
    char FNom;
    std::vector<std::string>* FJournal;
};

TEST(ListeObjetsTransactionnels, AppelleChaqueObjetDansLOrdreDeLaListe) {
    std::vector<std::string> journal;
    TTrace* a = Creer<TTrace>('a', &journal);
    TTrace* b = Creer<TTrace>('b', &journal);
    TListeObjetsTransactionnels liste;
    // Added in the reverse of creation order, so the journal can tell list order from creation
    // order.
    liste.Add(b);
    liste.Add(nullptr);  // skipped
    liste.Add(a);
    liste.Initialiser();
    liste.InitTransaction();
    liste.Commit();
    liste.Rollback();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"b:init", "a:init", "b:ouvrir", "a:ouvrir", "b:valider",
                                        "a:valider", "b:annuler", "a:annuler"}));
    // The test frees the objects itself, so the list is emptied first and holds no pointer to a
    // freed object.
    liste.Clear();
    a->Liberer();
    b->Liberer();
}

}  // namespace
}  // namespace vx
