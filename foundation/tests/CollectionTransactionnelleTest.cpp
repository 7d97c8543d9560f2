#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "foundation/containers/CollectionTransactionnelle.h"
#include "foundation/text/Utf.h"

namespace vx {
namespace {

// The array of numbers with its insertion and move steps open to the tests.
class TListeCardinaux : public TCollection_Transactionnelle_Cardinal {
public:
    using TCollection_Transactionnelle_Cardinal::DeplacerElement;
    using TCollection_Transactionnelle_Cardinal::InsererA;
    bool RetirerValeur(std::uint32_t AValeur) override {
        for (std::int32_t i = 0; i < FCount; ++i)
            if (FItems[i] == AValeur) {
                Delete(i);
                return true;
            }
        return false;
    }
};

std::vector<std::uint32_t> Contenu(const TCollection_Transactionnelle<std::uint32_t>& ACollection) {
    return {ACollection.begin(), ACollection.end()};
}

std::int32_t NbEntrees(const TCollection_Transactionnelle<std::uint32_t>& ACollection) {
    return ACollection.Journal()->NbElemsAlloues();
}

void Remplir(TListeCardinaux& AListe, std::initializer_list<std::uint32_t> AValeurs) {
    for (std::uint32_t v : AValeurs) AListe.InsererA(AListe.Count(), v);
}

TEST(CollectionTransactionnelle, RollbackDefaitInsertionsEtSuppression) {
    TListeCardinaux l;
    l.InitTrans();
    l.InsererA(0, 5);
    l.InsererA(1, 7);
    EXPECT_EQ(l.Delete(0), 5u);
    EXPECT_EQ(Contenu(l), (std::vector<std::uint32_t>{7}));
    l.Rollback();
    EXPECT_EQ(l.Count(), 0);
    EXPECT_FALSE(l.EnTransaction());  // the outermost transaction took the journal with it
}

TEST(CollectionTransactionnelle, RollbackRetablitChaqueGenreDeChangement) {
    TListeCardinaux l;
    Remplir(l, {1, 2, 3, 4, 5});
    l.InitTrans();
    l.InsererA(2, 10);        // 1 2 10 3 4 5
    l.DeplacerElement(0, 4);  // 2 10 3 4 1 5
    l.DeplacerElement(5, 1);  // 2 5 10 3 4 1
    l.Delete(3);              // 2 5 10 4 1
    l.InsererA(5, 11);        // 2 5 10 4 1 11
    EXPECT_EQ(Contenu(l), (std::vector<std::uint32_t>{2, 5, 10, 4, 1, 11}));
    l.Rollback();
    EXPECT_EQ(Contenu(l), (std::vector<std::uint32_t>{1, 2, 3, 4, 5}));
}

TEST(CollectionTransactionnelle, CommitGardeLesChangements) {
    TListeCardinaux l;
    Remplir(l, {1, 2});
    l.InitTrans();
    l.InsererA(0, 9);
    l.Commit();
    EXPECT_FALSE(l.EnTransaction());
    EXPECT_EQ(Contenu(l), (std::vector<std::uint32_t>{9, 1, 2}));
    // Without a transaction, Commit and Rollback do nothing.
    l.Rollback();
    l.Commit();
    EXPECT_EQ(Contenu(l), (std::vector<std::uint32_t>{9, 1, 2}));
}

TEST(CollectionTransactionnelle, ClearDansUneTransactionSauvegardeEtNeJournalisePlus) {
    TListeCardinaux l;
    Remplir(l, {1, 2, 3});
    l.InitTrans();
    l.InsererA(0, 8);
    std::int32_t entreesAvantClear = NbEntrees(l);
    l.Clear();
    EXPECT_EQ(l.Count(), 0);
    EXPECT_EQ(l.Capacity(), 0);  // the array went to the backup
    for (std::uint32_t v : {4u, 5u, 6u}) l.InsererA(l.Count(), v);
    EXPECT_EQ(NbEntrees(l), entreesAvantClear + 1);  // the backup alone
    EXPECT_EQ(l.Journal()->NbBackups(), 1);
    l.Clear();  // a second Clear frees the array, the backup stays
    l.InsererA(0, 7);
    EXPECT_EQ(NbEntrees(l), entreesAvantClear + 1);
    l.Rollback();
    EXPECT_EQ(Contenu(l), (std::vector<std::uint32_t>{1, 2, 3}));
}

TEST(CollectionTransactionnelle, ClearHorsTransactionGardeLeStockage) {
    TListeCardinaux l;
    Remplir(l, {1, 2, 3});
    l.Clear();
    EXPECT_EQ(l.Count(), 0);
    EXPECT_EQ(l.Capacity(), 20);
}

TEST(CollectionTransactionnelle, CommitInterneEtRollbackExterneDefontLesDeux) {
    TListeCardinaux l;
    Remplir(l, {1, 2});
    l.InitTrans();
    l.InsererA(1, 5);  // change A
    l.InitTrans();
    l.Delete(0);  // change B
    l.Commit();
    EXPECT_TRUE(l.EnTransaction());
    EXPECT_EQ(Contenu(l), (std::vector<std::uint32_t>{5, 2}));
    l.Rollback();
    EXPECT_EQ(Contenu(l), (std::vector<std::uint32_t>{1, 2}));
    EXPECT_FALSE(l.EnTransaction());
}

TEST(CollectionTransactionnelle, RollbackInterneNeDefaitQueLesSiens) {
    TListeCardinaux l;
    l.InitTrans();
    Remplir(l, {1, 2});
    l.InitTrans();
    Remplir(l, {3});
    l.Clear();
    Remplir(l, {4});
    l.Rollback();
    EXPECT_EQ(Contenu(l), (std::vector<std::uint32_t>{1, 2}));
    ASSERT_TRUE(l.EnTransaction());
    EXPECT_EQ(l.Journal()->NbTrans(), 1);
    EXPECT_EQ(l.Journal()->NbBackups(), 0);
    l.Commit();
    EXPECT_EQ(Contenu(l), (std::vector<std::uint32_t>{1, 2}));
}

TEST(CollectionTransactionnelle, SauvegardeInterneCommiseVaALaTransactionEnglobante) {
    TListeCardinaux l;
    Remplir(l, {1, 2, 3});
    l.InitTrans();
    l.Delete(0);  // before the clear, outer: 2 3
    l.InitTrans();
    l.InsererA(2, 9);  // before the clear, inner: 2 3 9
    l.Clear();
    Remplir(l, {42});
    l.Commit();
    ASSERT_NE(l.Journal()->TransactionCourante()->FullBackup, nullptr);
    EXPECT_EQ(l.Journal()->NbBackups(), 1);
    // The outer transaction holds a backup now: nothing more is journalled.
    std::int32_t entrees = NbEntrees(l);
    l.InsererA(0, 43);
    EXPECT_EQ(NbEntrees(l), entrees);
    l.Rollback();
    EXPECT_EQ(Contenu(l), (std::vector<std::uint32_t>{1, 2, 3}));
}

TEST(CollectionTransactionnelle, SauvegardeInterneLibereeQuandLEnglobanteEnADeja) {
    TListeCardinaux l;
    Remplir(l, {1, 2});
    l.InitTrans();
    l.Clear();
    Remplir(l, {3});
    l.InitTrans();
    Remplir(l, {4});
    l.Clear();
    Remplir(l, {5});
    EXPECT_EQ(l.Journal()->NbBackups(), 2);
    l.Commit();
    EXPECT_EQ(l.Journal()->NbBackups(), 1);
    EXPECT_EQ(Contenu(l), (std::vector<std::uint32_t>{5}));
    l.Rollback();
    EXPECT_EQ(Contenu(l), (std::vector<std::uint32_t>{1, 2}));
}

TEST(CollectionTransactionnelle, CapaciteInitialeEtCroissance) {
    TListeCardinaux l;
    l.InsererA(0, 1);
    EXPECT_EQ(l.Capacity(), 20);
    for (std::uint32_t v = 2; v <= 20; ++v) l.InsererA(l.Count(), v);
    EXPECT_EQ(l.Capacity(), 20);
    l.InsererA(l.Count(), 21);
    EXPECT_EQ(l.Capacity(), 31);
    EXPECT_EQ(l.Count(), 21);
}

TEST(CollectionTransactionnelle, PositionHorsLimitesRefusee) {
    TListeCardinaux l;
    Remplir(l, {1, 2});
    for (auto action : std::vector<std::function<void()>>{
             [&] { l.Delete(2); }, [&] { l.Delete(-1); }, [&] { l.InsererA(3, 0); },
             [&] { l.DeplacerElement(0, 2); }, [&] { l.Items(2); }}) {
        try {
            action();
            ADD_FAILURE() << "accepted";
        } catch (const ERangeError& e) {
            EXPECT_EQ(e.Message(), U8("Erreur de vérification d'étendue"));
        }
    }
    EXPECT_EQ(Contenu(l), (std::vector<std::uint32_t>{1, 2}));
}

TEST(EnsembleTransactionnel, OrdreNonSigneEtDoublons) {
    TEnsemble_Transactionnel e;
    EXPECT_FALSE(e.Remove(3));  // empty set
    for (std::uint32_t v : {7u, 0x80000000u, 3u, 0xFFFFFFFFu, 5u}) EXPECT_TRUE(e.Add(v));
    EXPECT_EQ(Contenu(e), (std::vector<std::uint32_t>{3, 5, 7, 0x80000000u, 0xFFFFFFFFu}));
    EXPECT_TRUE(e.Contains(0x80000000u));
    EXPECT_EQ(e.Find(7), 2);
    EXPECT_EQ(e.Find(6), -1);
    EXPECT_EQ(e.GetVal(0), 3u);

    e.InitTrans();
    std::int32_t entrees = NbEntrees(e);
    EXPECT_FALSE(e.Add(5));
    EXPECT_FALSE(e.Remove(6));
    EXPECT_EQ(NbEntrees(e), entrees);  // refused changes journal nothing
    EXPECT_TRUE(e.RetirerValeur(7));
    EXPECT_TRUE(e.Add(6));
    e.Rollback();
    EXPECT_EQ(Contenu(e), (std::vector<std::uint32_t>{3, 5, 7, 0x80000000u, 0xFFFFFFFFu}));
}

// Random changes under random nested transactions, checked against copies
// of the content taken when each transaction opened.
TEST(CollectionTransactionnelle, TransactionsImbriqueesAuHasard) {
    std::mt19937 alea(20240611);
    for (int essai = 0; essai < 40; ++essai) {
        TListeCardinaux l;
        std::vector<std::uint32_t> modele;
        std::vector<std::vector<std::uint32_t>> ouvertures;
        for (int pas = 0; pas < 400; ++pas) {
            int choix = alea() % 100;
            std::int32_t n = static_cast<std::int32_t>(modele.size());
            if (choix < 8 && ouvertures.size() < 6) {
                l.InitTrans();
                ouvertures.push_back(modele);
            } else if (choix < 13 && !ouvertures.empty()) {
                l.Commit();
                ouvertures.pop_back();
            } else if (choix < 18 && !ouvertures.empty()) {
                l.Rollback();
                modele = ouvertures.back();
                ouvertures.pop_back();
            } else if (choix < 20) {
                l.Clear();
                modele.clear();
            } else if (choix < 55 || n == 0) {
                std::int32_t p = alea() % (n + 1);
                std::uint32_t v = alea();
                l.InsererA(p, v);
                modele.insert(modele.begin() + p, v);
            } else if (choix < 75) {
                std::int32_t p = alea() % n;
                EXPECT_EQ(l.Delete(p), modele[p]);
                modele.erase(modele.begin() + p);
            } else {
                std::int32_t de = alea() % n, vers = alea() % n;
                l.DeplacerElement(de, vers);
                std::uint32_t v = modele[de];
                modele.erase(modele.begin() + de);
                modele.insert(modele.begin() + vers, v);
            }
            ASSERT_EQ(Contenu(l), modele) << "essai " << essai << " pas " << pas;
            ASSERT_EQ(l.EnTransaction(), !ouvertures.empty());
        }
        while (!ouvertures.empty()) {
            l.Rollback();
            modele = ouvertures.back();
            ouvertures.pop_back();
            ASSERT_EQ(Contenu(l), modele);
        }
    }
}

}  // namespace
}  // namespace vx
