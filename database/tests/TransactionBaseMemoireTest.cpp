// Transactions over a whole base: nesting, events, supplementary
// information, post-commit treatments, and transactions left open.

#include <gtest/gtest.h>

#include "database/tests/OutilsBaseTrans.h"
#include "database/tests/OutilsBaseXi.h"
#include "foundation/text/Format.h"
#include "testing/VerificationExceptions.h"

namespace vx::tests {
namespace {

using TJournal = std::vector<std::string>;

// Writes each call it receives into the test's journal, so that the order of calls and the
// rollback mode can be compared as text.
class TInfosNotees : public TInfosTransactionSupplementaire {
public:
    TInfosNotees(String ANom, TJournal& AJournal)
        : TInfosTransactionSupplementaire(ANom), FJournal(AJournal) {}
    void Rollback(TypeCasSimuRollback AMode) override {
        // The mode is written as its numeric value, hence the trailing 0 or 1 in the expected
        // lines.
        FJournal.push_back("rollback " + Utf16VersUtf8(FNom) + " " + std::to_string(AMode));
    }
    void Commit() override { FJournal.push_back("commit " + Utf16VersUtf8(FNom)); }

private:
    // A reference, because the transaction takes ownership of this object while the test keeps
    // reading the journal.
    TJournal& FJournal;
};

// Notes its execution in the same journal as the infos, which makes their relative order visible.
class TTraitementNote : public TTraitementPostCommit {
public:
    TTraitementNote(String ANom, TJournal& AJournal)
        : TTraitementPostCommit(ANom), FJournal(AJournal) {}
    void Traiter() override { FJournal.push_back("traiter " + Utf16VersUtf8(FNom)); }

private:
    TJournal& FJournal;
};

class TransactionBaseMemoire : public ::testing::Test {
protected:
    TransactionBaseMemoire()
        : Base(CreerBaseXi<TBaseEssai>()), Trans(Creer<TBaseTransMemoire>(*Base)) {
        // Attaches the tables to Trans: AjouterParent names no transaction, and its creations fall
        // into the current one.
        TSetupBaseXi::SetBaseTrans(*Base, Trans.get());
    }
    // Lets go of a transaction that a failed test left current while Journal still exists. Journal
    // is the last member and so the first destroyed, and the infos and treatments refer to it.
    ~TransactionBaseMemoire() override { Trans->SetTransactionCourante(nullptr); }

    std::unique_ptr<TInfosNotees> Infos(String ANom) {
        return std::make_unique<TInfosNotees>(std::move(ANom), Journal);
    }
    std::uint32_t AjouterParent(String ANom) {
        auto p = Parent(std::move(ANom));
        return Base->Parents()->CreerArticleCS(p);
    }

    std::unique_ptr<TBaseEssai> Base;
    RefPtr<TBaseTransMemoire> Trans;
    TJournal Journal;
};

// Levels count from 0 at the outermost, and ending a transaction makes its parent current again,
// or null when it has none.
TEST_F(TransactionBaseMemoire, NiveauxEtTransactionCourante) {
    RefPtr<ITransactionBase> exterieure = Trans->Demarrer();
    EXPECT_EQ(exterieure->GetNiveau(), 0);
    EXPECT_EQ(Trans->GetTransactionCourante(), exterieure);
    RefPtr<ITransactionBase> interieure;
    // The new transaction comes back through the argument and becomes the current one at once.
    exterieure->DemarrerSousTransaction(interieure);
    EXPECT_EQ(interieure->GetNiveau(), 1);
    EXPECT_EQ(interieure->GetTransactionParente(), exterieure);
    EXPECT_EQ(Trans->GetTransactionCourante(), interieure);
    interieure->Valider();
    EXPECT_EQ(Trans->GetTransactionCourante(), exterieure);
    exterieure->Valider();
    EXPECT_EQ(Trans->GetTransactionCourante(), nullptr);
}

TEST_F(TransactionBaseMemoire, AnnulerRendLesTablesEtInformeDansLOrdre) {
    // Created outside any transaction, so it is the one article left after the rollback.
    AjouterParent(u"avant");
    RefPtr<ITransactionBase> t = Trans->Demarrer();
    AjouterParent(u"pendant");
    TInfosSupplementaires infos;
    infos.push_back(Infos(u"a"));
    infos.push_back(Infos(u"b"));
    // The infos are moved in: the transaction owns them from here on, and the result 2 matches the
    // two handed over.
    EXPECT_EQ(t->AjouterInfosSupplementaires(std::move(infos)), 2);
    t->AjouterTraitementPostCommit(std::make_unique<TTraitementNote>(u"t", Journal));
    t->Annuler();
    EXPECT_EQ(Base->Parents()->GetNombreArticles(), 1);
    // The infos are told in the order they were added. The treatment t is dropped, since
    // treatments run after a commit.
    EXPECT_EQ(Journal, (TJournal{"rollback a 0", "rollback b 0"}));  // no treatment
    EXPECT_EQ(Trans->GetTransactionCourante(), nullptr);
}

TEST_F(TransactionBaseMemoire, ValiderGardeTraiteEtAnnonce) {
    // Plain pointers are enough to compare identities, because t keeps the transaction alive until
    // the comparison.
    std::vector<std::pair<ITransactionBase*, TypeEvenementTransaction>> evenements;
    struct TAbonne {
        std::vector<std::pair<ITransactionBase*, TypeEvenementTransaction>>* Evenements;
        void Sur(const RefPtr<ITransactionBase>& ATrans, TypeEvenementTransaction AEvt) {
            Evenements->push_back({ATrans.get(), AEvt});
        }
    } abonne{&evenements};
    auto invocateur = Trans->GetGestionnaireEvenements()
                          ->GetInvocateurMultipleMethode<TSignatureEvenementTransaction>();
    // Subscribed before Demarrer, otherwise the start event would be missed.
    invocateur->Abonner(TypePtrMethode<TSignatureEvenementTransaction>::De<&TAbonne::Sur>(&abonne));

    RefPtr<ITransactionBase> t = Trans->Demarrer();
    AjouterParent(u"garde");
    TInfosSupplementaires infos;
    infos.push_back(Infos(u"a"));
    t->AjouterInfosSupplementaires(std::move(infos));
    t->AjouterTraitementPostCommit(std::make_unique<TTraitementNote>(u"t1", Journal));
    t->AjouterTraitementPostCommit(std::make_unique<TTraitementNote>(u"t2", Journal));
    t->Valider();
    EXPECT_EQ(Base->Parents()->GetNombreArticles(), 1);
    EXPECT_FALSE(Base->Parents()->EnTransaction());
    // The infos hear of the commit before any treatment runs, and the treatments follow in the
    // order they were added.
    EXPECT_EQ(Journal, (TJournal{"commit a", "traiter t1", "traiter t2"}));
    EXPECT_EQ(evenements, (std::vector<std::pair<ITransactionBase*, TypeEvenementTransaction>>{
                              {t.get(), evtTransactionDebut}, {t.get(), evtTransactionCommit}}));
    // The subscription points at abonne, a local that dies with this test while Trans lives on in
    // the fixture.
    invocateur->Vider();
}

TEST_F(TransactionBaseMemoire, RecherchesParNomDonnentLePremier) {
    RefPtr<ITransactionBase> t = Trans->Demarrer();
    TInfosSupplementaires infos;
    infos.push_back(Infos(u"x"));
    infos.push_back(Infos(u"x"));
    // Taken before the list is moved: the move passes on the pointers, not the objects, so the
    // address stays valid.
    TInfosTransactionSupplementaire* premier = infos.front().get();
    t->AjouterInfosSupplementaires(std::move(infos));
    EXPECT_EQ(t->GetInfosSupplementaires(u"x"), premier);
    // The search is case-sensitive: "X" does not find "x".
    EXPECT_EQ(t->GetInfosSupplementaires(u"X"), nullptr);
    auto traitement = std::make_unique<TTraitementNote>(u"t", Journal);
    TTraitementPostCommit* adresse = traitement.get();
    t->AjouterTraitementPostCommit(std::move(traitement));
    EXPECT_EQ(t->GetTraitementPostCommit(u"t"), adresse);
    EXPECT_EQ(t->GetTraitementPostCommit(u"u"), nullptr);
    t->Valider();
}

// Ending the outer transaction first counts as an error and undoes both levels: the commit asked
// for does not take place, and "exterieur" is lost along with "interieur".
TEST_F(TransactionBaseMemoire, ValiderLExterieureAvecLInterieureOuverte) {
    const std::uint32_t avant = AjouterParent(u"avant");
    RefPtr<ITransactionBase> exterieure = Trans->Demarrer();
    AjouterParent(u"exterieur");
    RefPtr<ITransactionBase> interieure = Trans->Demarrer();
    AjouterParent(u"interieur");
    TInfosSupplementaires infos;
    infos.push_back(Infos(u"i"));
    interieure->AjouterInfosSupplementaires(std::move(infos));

    // The message goes to stderr, so the capture has to surround the failing call and be closed
    // right after it.
    testing::internal::CaptureStderr();
    AttendreErreur([&] { exterieure->Valider(); }, u"GestionOubliFinTransaction");
    const std::string sortie = testing::internal::GetCapturedStderr();
    EXPECT_NE(
        sortie.find(Utf16VersUtf8(Format(
            u"oubli de fermeture de commit ou rollback transaction %p",
            {static_cast<const void*>(static_cast<TTransactionBaseMemoire*>(exterieure.get()))}))),
        std::string::npos)
        << sortie;
    // The inner transaction's infos are told of the rollback once, although nobody called Annuler
    // on it.
    EXPECT_EQ(Journal, (TJournal{"rollback i 0"}));
    EXPECT_EQ(Trans->GetTransactionCourante(), nullptr);
    // The article created before both transactions is the one that remains.
    EXPECT_EQ(Base->Parents()->GetNumerosArticles(), (TNumerosXi{avant}));
    EXPECT_FALSE(Base->Parents()->EnTransaction());
}

TEST_F(TransactionBaseMemoire, UneTransactionDejaTermineeNeTouchePlusRien) {
    RefPtr<ITransactionBase> premiere = Trans->Demarrer();
    premiere->AjouterTraitementPostCommit(std::make_unique<TTraitementNote>(u"t", Journal));
    premiere->Valider();
    // Both transactions are at level 0, so the level alone cannot tell the finished one from the
    // open one.
    RefPtr<ITransactionBase> seconde = Trans->Demarrer();  // same level
    AjouterParent(u"seconde");
    testing::internal::CaptureStderr();
    AttendreErreur([&] { premiere->Valider(); }, u"GestionOubliFinTransaction");
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(Journal, (TJournal{"traiter t"}));  // not run twice
    // The late call fails without ending the transaction that is now open, which can still commit
    // its article.
    EXPECT_EQ(Trans->GetTransactionCourante(), seconde);
    seconde->Valider();
    EXPECT_EQ(Base->Parents()->GetNombreArticles(), 1);
}

// A transaction started under a local one is itself local, even when asked for as ordinary, and it
// gets a different mode from the local one that encloses it.
TEST_F(TransactionBaseMemoire, ModesDesTransactionsLocales) {
    RefPtr<ITransactionBase> ordinaire = Trans->Demarrer(false);
    EXPECT_FALSE(ordinaire->EstLocale());
    RefPtr<ITransactionBase> locale = Trans->Demarrer(true);
    EXPECT_EQ(static_cast<TTransactionBaseMemoire*>(locale.get())->GetMode(), cRollBackSortieSimu);
    RefPtr<ITransactionBase> dessous = Trans->Demarrer(false);
    EXPECT_EQ(static_cast<TTransactionBaseMemoire*>(dessous.get())->GetMode(),
              cRollbackRestantSimu);
    EXPECT_TRUE(dessous->EstLocale());
    TInfosSupplementaires infos;
    infos.push_back(Infos(u"d"));
    dessous->AjouterInfosSupplementaires(std::move(infos));
    // Ended from the innermost outwards, as each must be the current one when it ends.
    dessous->Annuler();
    locale->Annuler();
    ordinaire->Annuler();
    // The info receives the mode of its own transaction: 1 under the local one, where the ordinary
    // rollbacks above gave 0.
    EXPECT_EQ(Journal, (TJournal{"rollback d 1"}));
}

}  // namespace
}  // namespace vx::tests
