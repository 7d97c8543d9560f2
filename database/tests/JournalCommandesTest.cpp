// The command journal: one block per command, received blocks run in
// order, held while updates are locked or a transaction is open, and a
// command that fails to apply stops the client instead of being dropped.

#include <gtest/gtest.h>

#include "database/commandes/CommandeModificationParametreBase.h"
#include "database/commandes/CommandeNotification.h"
#include "database/exceptions/ExceptionNet.h"
#include "database/fichier/LectureEcritureCommandesModifications.h"
#include "database/fichier/NetDatabaseFormatter.h"
#include "database/tests/OutilsNetXi.h"
#include "testing/VerificationExceptions.h"

namespace vx::tests {
namespace {

// An item that notes the group name of each change it receives; it refuses
// while "in a transaction" and fails the group "ECHEC".
class TNetDonneeNotee : public TNetDonneeSansContenu {
public:
    TNetDonneeNotee() : TNetDonneeSansContenu(nullptr, u"NOTEE") {}
    RefPtr<IResultat> TraiterCommande(TCommandeModification* ACommande) override {
        // The refusal comes before anything is recorded, so a block put aside during a transaction
        // leaves no trace in Recues and can run later without showing twice.
        if (EnTransaction) throw EExceptionTraitementCommandeSousTransaction();
        const String nom =
            static_cast<TCommandeModificationParametreBase*>(ACommande)->GetNomParametresBase();
        // A failure is returned as an error result, not thrown; the journal turns it into the
        // exception that stops the client, with this message.
        if (nom == u"ECHEC") return RefPtr<IResultat>(Creer<TErreur>(u"Impossible d'appliquer"));
        Recues.push_back(Utf16VersUtf8(nom));
        return nullptr;
    }
    bool EnTransaction = false;
    std::vector<std::string> Recues;
};

class TAbonneNote : public Implements<TObjetInterfacable, IAbonneExecutionCommandesSurClient> {
public:
    TAbonneNote() : Implements(true) {}
    void SurAvantExecutionCommandes(bool AEstEmetteur) override {
        // The note is taken before the throw, so it stays although the subscriber fails; the
        // journal has to swallow the exception for the commands to run after it.
        Notes.push_back(AEstEmetteur ? "avant émetteur" : "avant");
        throw Exception(u"un abonné qui échoue ne change rien");
    }
    void SurApresExecutionCommandes(bool) override { Notes.push_back("après"); }
    std::vector<std::string> Notes;
};

struct TJournalEssai {
    TJournalEssai()
        : Item(Creer<TNetDonneeNotee>()),
          Contexte(Creer<TContexteSerialisation>()),
          Journal(RefPtr<IListeNetFormatterClass>(Creer<TListeBaseFichier>(nullptr)),
                  RefPtr<IContexteSerialisation>(Contexte.get())) {
        DeclarerCommandesModification();
        // Blocks made by Bloc target Item, which was built with the name NOTEE; the context must
        // know that name for the journal to find the object again on reading.
        Contexte->SetObjet(u"NOTEE", Item.get());
    }
    // One block holding one change per group name ("NO" for a notification).
    Octets Bloc(std::initializer_list<const char16_t*> AGroupes) {
        // Serialises with the same journal that will read, and joins the pieces end to end. This
        // also works while updates are locked, which the lock test relies on.
        Octets bloc;
        for (const char16_t* groupe : AGroupes) {
            RefPtr<TCommandeModification> c;
            if (String(groupe) == u"NO")
                c = RefPtr<TCommandeModification>(Creer<TCommandeNotification>());
            else
                c = RefPtr<TCommandeModification>(Creer<TCommandeModificationParametreBase>(
                    Item.get(), groupe, 1, std::initializer_list<RefPtr<ICustomParametre>>{}));
            const Octets o = Journal.SerialiserCommande(c.get()).Flux;
            bloc.insert(bloc.end(), o.begin(), o.end());
        }
        return bloc;
    }

    // The order of these members matters: Journal is built from Contexte, and members are
    // initialised in declaration order whatever the constructor's list says.
    RefPtr<TNetDonneeNotee> Item;
    RefPtr<TContexteSerialisation> Contexte;
    TLectureEcritureCommandesModifications Journal;
};

using Noms = std::vector<std::string>;

TEST(JournalCommandes, UneCommandeDonneUnBlocCMD) {
    TJournalEssai j;
    RefPtr<TCommandeModificationParametreBase> c(Creer<TCommandeModificationParametreBase>(
        j.Item.get(), u"G", 1, std::initializer_list<RefPtr<ICustomParametre>>{}));
    const TypeCommandeSerialisee s = j.Journal.SerialiserCommande(c.get());
    auto f = FormateurSur(s.Flux);
    EXPECT_EQ(f->ReadString(), u"CMD");
    // The integer counts only what follows it: the 11 bytes left out are the written string CMD
    // (7) and the integer itself (4).
    EXPECT_EQ(f->ReadInteger(), static_cast<std::int32_t>(s.Flux.size()) - 11);
    EXPECT_EQ(f->ReadString(), u"MP");
    EXPECT_EQ(s.Actions, c->GetActions());
    // The work stream is empty again: the next block is the same.
    EXPECT_EQ(j.Journal.SerialiserCommande(c.get()).Flux, s.Flux);
}

TEST(JournalCommandes, LesBlocsRecusPendantLeVerrouSontJouesDansLOrdreSansNotifications) {
    TJournalEssai j;
    j.Journal.VerrouillerMAJ();
    j.Journal.LireCommandes(j.Bloc({u"A1", u"NO"}), nullptr, false);
    j.Journal.LireCommandes(j.Bloc({u"NO", u"B1", u"B2"}), nullptr, false);
    j.Journal.LireCommandes(j.Bloc({u"C1"}), nullptr, false);
    EXPECT_TRUE(j.Item->Recues.empty());
    // Waiting blocks are counted per call of LireCommandes, not per command: six commands came in
    // three calls, so three.
    EXPECT_EQ(j.Journal.NombreBlocsEnAttente(), 3u);
    // Unlocking runs the queue. The two notifications must be skipped there: read without the
    // lock, a block holding just NO stops the client, as a later test checks.
    j.Journal.DeverrouillerMAJ(nullptr);
    EXPECT_EQ(j.Item->Recues, (Noms{"A1", "B1", "B2", "C1"}));
    EXPECT_FALSE(j.Journal.GetMajVerrouillee());
    EXPECT_EQ(j.Journal.NombreBlocsEnAttente(), 0u);
}

TEST(JournalCommandes, UnBlocRefuseSousTransactionEstJoueAvantLeSuivant) {
    TJournalEssai j;
    j.Item->EnTransaction = true;
    j.Journal.LireCommandes(j.Bloc({u"X"}), nullptr, false);
    // A refusal due to a transaction is no failure: the block is kept and LireCommandes returns
    // normally.
    EXPECT_EQ(j.Journal.NombreBlocsSousTransaction(), 1u);
    j.Item->EnTransaction = false;
    // Clearing the flag runs nothing by itself. Reading Y is what retries X, and X goes first so
    // that the order of arrival holds.
    j.Journal.LireCommandes(j.Bloc({u"Y"}), nullptr, false);
    EXPECT_EQ(j.Item->Recues, (Noms{"X", "Y"}));
    EXPECT_EQ(j.Journal.NombreBlocsSousTransaction(), 0u);
}

TEST(JournalCommandes, UneCommandeQuiEchoueArreteLeClient) {
    TJournalEssai j;
    RefPtr<TAbonneNote> abonne(Creer<TAbonneNote>());
    AttendreErreur<EExceptionArretClientNecessaire>(
        [&] {
            j.Journal.LireCommandes(j.Bloc({u"A", u"ECHEC", u"B"}), abonne.get(), true);
        },
        u"Impossible d'appliquer");
    // What followed the failure did not run; the subscribers heard both ends.
    EXPECT_EQ(j.Item->Recues, (Noms{"A"}));
    // The closing call comes even after a failed command, and even for a subscriber that threw in
    // the opening call.
    EXPECT_EQ(abonne->Notes, (Noms{"avant émetteur", "après"}));
    // The journal goes on with the next block.
    j.Journal.LireCommandes(j.Bloc({u"C"}), nullptr, false);
    // A stays applied, and B, left behind the failure, is not brought back by the next block.
    EXPECT_EQ(j.Item->Recues, (Noms{"A", "C"}));
}

TEST(JournalCommandes, UneCommandeSansDonneeConnueArreteLeClient) {
    TJournalEssai j;
    EXPECT_THROW(j.Journal.LireCommandes(j.Bloc({u"NO"}), nullptr, false),
                 EExceptionArretClientNecessaire);
    // Two bytes short, the block ends before the length written in its head says, and nothing of
    // it may reach the item.
    Octets tronque = j.Bloc({u"A"});
    tronque.resize(tronque.size() - 2);
    EXPECT_THROW(j.Journal.LireCommandes(tronque, nullptr, false), EExceptionArretClientNecessaire);
    EXPECT_TRUE(j.Item->Recues.empty());
}

TEST(JournalCommandes, LeMoteurCreeSonJournalEtLeVerrouille) {
    auto baseXi = CreerBaseXi<TBaseEssai>();
    RefPtr<TPersonnalisationNotee> perso(Creer<TPersonnalisationNotee>());
    {
        RefPtr<TNetBase> sans(Creer<TNetBase>(
            3, baseXi.get(), 0, RefPtr<IPersonnalisationNetBase>(perso.get()), nullptr));
        EXPECT_EQ(sans->GetJournalCommandes(), nullptr);  // no formatter list
    }
    // The list is the one thing that changes between the two bases, so it decides whether a base
    // has a journal.
    perso->Liste = RefPtr<IListeNetFormatterClass>(Creer<TListeBaseFichier>(nullptr));
    RefPtr<TNetBase> base(Creer<TNetBase>(3, baseXi.get(), 0,
                                          RefPtr<IPersonnalisationNetBase>(perso.get()), nullptr));
    TLectureEcritureCommandesModifications* journal = base->GetJournalCommandes();
    ASSERT_NE(journal, nullptr);
    base->VerrouillerMAJ();
    EXPECT_TRUE(journal->GetMajVerrouillee());
    base->DeverrouillerMAJ();
    EXPECT_FALSE(journal->GetMajVerrouillee());
    base.reset();
}

TEST(ContexteSerialisationNetBase, LesDonneesDeLaBaseSontTrouveesParLeurNom) {
    TBaseParents b;
    RefPtr<TContexteSerialisationNetBase> c(
        Creer<TContexteSerialisationNetBase>(nullptr, b.Base.get()));
    TObject* objet = nullptr;
    // Items are found by their name and the base itself as NetBase; an unknown name gives false,
    // not an exception.
    ASSERT_TRUE(c->TryGetObjet(u"PARENTS", objet));
    EXPECT_EQ(objet, b.Item());
    ASSERT_TRUE(c->TryGetObjet(u"NetBase", objet));
    EXPECT_EQ(objet, b.Base.get());
    EXPECT_FALSE(c->TryGetObjet(u"AUTRE", objet));
}

}  // namespace
}  // namespace vx::tests
