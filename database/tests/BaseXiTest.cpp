// The table base: declarations, notices of operations, inhibitions,
// initial-article managers, transactions over every table, purge.

#include <gtest/gtest.h>

#include "database/base/BaseXiAvecSession.h"
#include "database/base/ContexteArticlesInitiauxBaseXi.h"
#include "database/base/GestionArticlesInitiauxEtCommandes.h"
#include "database/base/TransactionBaseXi.h"
#include "database/tests/OutilsBaseXi.h"
#include "database/tests/OutilsTransactions.h"
#include "invocation/interlocuteur/Interlocuteur.h"
#include "invocation/proxies/ListeProxiesServicesInvocables.h"
#include "invocation/proxies/ProxyServiceInvocable.h"

namespace vx::tests {
namespace {

using TJournal = std::vector<std::string>;

// Ranks start at 0 and follow the order of declaration, so Parents is 0 and Enfants is 1, and
// RangDeclaration gives the same number back. Asking for TXiNoeuds, which this base does not
// declare, gives null rather than an exception. Each table must also share the base's own
// extensions, cipher, associations and publisher, which is why the addresses are compared and not
// the contents.
TEST(BaseXi, DeclarationsDansLOrdre) {
    auto base = CreerBaseXi<TBaseEssai>();
    ASSERT_EQ(base->GetNombreTables(), 2);
    EXPECT_EQ(base->GetTableParRang(0), base->Parents());
    EXPECT_EQ(base->GetTableParRang(1), base->Enfants());
    EXPECT_EQ(base->GetTable(&typeid(TXiNoeuds)), nullptr);
    EXPECT_EQ(base->Enfants()->RangDeclaration, 1);
    EXPECT_EQ(base->Enfants()->GetExtensions(), &base->Extensions());
    EXPECT_EQ(base->Enfants()->GetChiffreurBase(), base->GetChiffreurBase());
    EXPECT_EQ(base->Enfants()->GetAssociations(), &base->Associations());
    EXPECT_EQ(base->Parametres()->GetPublisher(), &base->Publisher());
    // The reference declared at the end of the declarations is in force.
    auto e = Enfant(999);
    // No parent has been created yet, so 999 points at nothing and the creation is turned down.
    EXPECT_THROW(base->Enfants()->CreerArticleCS(e), EExceptionReferencementInvalide);
    // The reference is also recorded on the table it points to, once.
    ASSERT_EQ(base->Parents()->ReferencesVers().size(), 1u);
}

class BaseXiNotifications : public ::testing::Test {
protected:
    BaseXiNotifications() : Base(CreerBaseXi<TBaseEssai>()) {}
    void Notifier(TXiClientServeur_* ATable, std::uint32_t ANumero) {
        // The list of one number points at the parameter itself, so it lasts only for this call.
        // The operation is fixed at 4, hence the 4 in the middle of the journal entries these
        // tests expect.
        Base->Publisher().NotifierOperation(ATable, 4, {&ANumero, 1}, {});
    }

    std::unique_ptr<TBaseEssai> Base;
    // One journal shared by the subscribers of a test, so that the order between them can be
    // checked and not only their number of calls.
    TJournal Journal;
};

// The subscriber that fails still leaves its entry, and the two after it are called all the same.
// Subscribers to one table come before those to the whole base: "tous" subscribed first but is
// notified last.
TEST_F(BaseXiNotifications, UnAbonneEnEchecNArretePasLesAutres) {
    TAbonneNote premier(Journal, "premier"), second(Journal, "second"), tous(Journal, "tous");
    premier.Echouer = true;
    // A null table subscribes to the operations of the whole base, so "tous" also hears number 5
    // on Enfants, which the two subscribers to Parents do not.
    ASSERT_TRUE(Base->Publisher().Abonner(tous.Callback(), nullptr));
    ASSERT_TRUE(Base->Publisher().Abonner(premier.Callback(), Base->Parents()));
    ASSERT_TRUE(Base->Publisher().Abonner(second.Callback(), Base->Parents()));
    Notifier(Base->Parents(), 3);
    Notifier(Base->Enfants(), 5);
    EXPECT_EQ(Journal, (TJournal{"premier 4 3", "second 4 3", "tous 4 3", "tous 4 5"}));
}

// A subscription is identified by its callback and table together. The second Abonner answers
// false and is not counted, so a single Desabonner ends it and a second one finds nothing to
// remove.
TEST_F(BaseXiNotifications, UnAbonneInscritDeuxFoisNEstAppeleQuUneFois) {
    TAbonneNote abonne(Journal, "a");
    EXPECT_TRUE(Base->Publisher().Abonner(abonne.Callback(), Base->Parents()));
    EXPECT_FALSE(Base->Publisher().Abonner(abonne.Callback(), Base->Parents()));
    Notifier(Base->Parents(), 1);
    EXPECT_EQ(Journal, (TJournal{"a 4 1"}));
    EXPECT_TRUE(Base->Publisher().Desabonner(abonne.Callback(), Base->Parents()));
    EXPECT_FALSE(Base->Publisher().Desabonner(abonne.Callback(), Base->Parents()));
    Notifier(Base->Parents(), 2);
    // Still the one entry from before the unsubscription; number 2 left no trace.
    EXPECT_EQ(Journal.size(), 1u);
}

// Inhibitions are counted, so each one needs its own lifting before notices flow again.
TEST_F(BaseXiNotifications, DeuxInhibitionsUneLeveeRestentInhibees) {
    TAbonneNote abonne(Journal, "a");
    Base->Publisher().Abonner(abonne.Callback(), nullptr);
    int parametres = 0;
    Base->Publisher().Abonner({u"PARAMBASE"},
                              [&](TPublisher&, TypeEvenement, void*) { ++parametres; });
    // Sends one table operation and one parameter change, because an inhibition has to silence
    // both kinds of notice.
    auto notifierTout = [&] {
        Notifier(Base->Parents(), 1);
        Base->Publisher().NotifierParametreBase(Base->Parametres(), cNotifApresModification, u"X",
                                                nullptr);
    };
    // The count goes 1, 2, then back to 1 with the single lifting, so the base is still inhibited
    // when the notices are sent.
    Base->Publisher().InhiberEvenementsBase();
    Base->Publisher().InhiberEvenementsBase();
    Base->Publisher().DesinhiberEvenementsBase();
    notifierTout();
    EXPECT_TRUE(Journal.empty());
    EXPECT_EQ(parametres, 0);
    // The count is back to 0. One entry and one parameter change afterwards, not two, show that
    // what was sent during the inhibition was dropped and not kept for later.
    Base->Publisher().DesinhiberEvenementsBase();
    notifierTout();
    EXPECT_EQ(Journal, (TJournal{"a 4 1"}));
    EXPECT_EQ(parametres, 1);
    // A stray undo changes nothing: the next inhibition still silences.
    Base->Publisher().DesinhiberEvenementsBase();
    // Had the stray lifting taken the count to -1, this inhibition would only bring it back to 0,
    // the notices would pass and both totals would be 2.
    Base->Publisher().InhiberEvenementsBase();
    notifierTout();
    EXPECT_EQ(Journal.size(), 1u);
    EXPECT_EQ(parametres, 1);
}

// The publisher depends on the state of the BaseTrans attached to the base, apart from the
// inhibition count. Number 1, sent while blocked, is lost; only number 2 arrives once the block is
// gone.
TEST_F(BaseXiNotifications, RienPendantQueLEmissionEstBloquee) {
    RefPtr<TBaseTransEssai> baseTrans(Creer<TBaseTransEssai>());
    TSetupBaseXi::SetBaseTrans(*Base, baseTrans.get());
    TAbonneNote abonne(Journal, "a");
    Base->Publisher().Abonner(abonne.Callback(), nullptr);
    baseTrans->Bloquee = true;
    Notifier(Base->Parents(), 1);
    EXPECT_TRUE(Journal.empty());
    baseTrans->Bloquee = false;
    Notifier(Base->Parents(), 2);
    EXPECT_EQ(Journal, (TJournal{"a 4 2"}));
}

// The mode given to GererArticlesInitiaux shows as 1 or 0 in the "avant" and "creer" entries. The
// third operation, "apres", is called in the false mode and left out in the true one.
TEST(BaseXiArticlesInitiaux, ModeEtTroisiemeOperation) {
    auto base = CreerBaseXi<TBaseEssai>();
    RefPtr<TGestionnaireNote> gestionnaire(Creer<TGestionnaireNote>(base->Parents()));
    base->AjouterGestionnaireArticlesInitiaux(base->Parents()->ClasseTable(), gestionnaire);
    base->GererArticlesInitiaux(base->Parents()->ClasseTable(), true);
    EXPECT_EQ(gestionnaire->Journal, (TJournal{"avant 1", "creer 1"}));
    gestionnaire->Journal.clear();
    base->GererArticlesInitiaux(nullptr, false);  // every table; only parents has a manager
    EXPECT_EQ(gestionnaire->Journal, (TJournal{"avant 0", "creer 0", "apres 1"}));
}

// The exception raised by a manager stays inside GererArticlesInitiaux. The journal stops at
// "creer 0", so "apres" is not called for a manager that failed.
TEST(BaseXiArticlesInitiaux, LEchecDUnGestionnaireEstAbandonne) {
    auto base = CreerBaseXi<TBaseEssai>();
    RefPtr<TGestionnaireNote> gestionnaire(Creer<TGestionnaireNote>());
    gestionnaire->Echouer = true;
    base->AjouterGestionnaireArticlesInitiaux(base->Parents()->ClasseTable(), gestionnaire);
    EXPECT_NO_THROW(base->GererArticlesInitiaux(base->Parents()->ClasseTable(), false));
    EXPECT_EQ(gestionnaire->Journal, (TJournal{"avant 0", "creer 0"}));
}

TEST(BaseXiArticlesInitiaux, LesTablesQuiOntGranditSontNotees) {
    auto base = CreerBaseXi<TBaseEssai>();
    // The plain pointer is kept for the questions at the end, while the object is handed to the
    // base under its class. This has to come before GererArticlesInitiaux, which reports to it the
    // tables that grew.
    auto* suivi = new TGestionArticlesInitiauxEtCommandes(base.get());
    base->EnregistrerObjet(&TGestionArticlesInitiauxEtCommandes::ClasseStatique(),
                           ObjetTenu(suivi));
    RefPtr<TGestionnaireNote> gestionnaire(Creer<TGestionnaireNote>(base->Parents()));
    base->AjouterGestionnaireArticlesInitiaux(base->Parents()->ClasseTable(), gestionnaire);
    base->GererArticlesInitiaux(base->Parents()->ClasseTable(), false);
    // The manager was built on Parents and makes that table grow, so it no longer counts as being
    // without initial articles. Enfants had no manager and keeps its first answer.
    EXPECT_FALSE(suivi->EstSansArticlesInitiaux(base->Parents()->ClasseTable()));
    EXPECT_TRUE(suivi->EstSansArticlesInitiaux(base->Enfants()->ClasseTable()));
}

// A manager receives the base's context when it is added. Replacing the context later also reaches
// the managers already there, on both tables, so none is left with the old one.
TEST(BaseXiArticlesInitiaux, LeContexteDeLaBaseEtCeluiQuOnDonne) {
    auto base = CreerBaseXi<TBaseEssai>();
    RefPtr<TGestionnaireNote> premier(Creer<TGestionnaireNote>());
    RefPtr<TGestionnaireNote> second(Creer<TGestionnaireNote>());
    base->AjouterGestionnaireArticlesInitiaux(base->Parents()->ClasseTable(), premier);
    base->AjouterGestionnaireArticlesInitiaux(base->Enfants()->ClasseTable(), second);
    ASSERT_NE(premier->GetContexte(), nullptr);
    EXPECT_EQ(premier->GetContexte(), base->GetContexteArticlesInitiaux());
    RefPtr<IInterface> service;
    EXPECT_FALSE(premier->GetContexte()->TryGetService(IBaseTrans::IID, service));  // no peer

    RefPtr<IContexteArticlesInitiaux> autre(Creer<TContexteArticlesInitiauxBaseXi>(base.get()));
    base->SetContexteArticlesInitiaux(autre);
    EXPECT_EQ(premier->GetContexte(), autre);
    EXPECT_EQ(second->GetContexte(), autre);
    // The test built this context itself from the base's address, so it cuts that link by hand
    // before the locals go. The static cast holds because autre was created with exactly this
    // class.
    static_cast<TContexteArticlesInitiauxBaseXi*>(autre.get())->Detacher();
}

// The inner block destroys the base while contexte still holds its reference. The lookup must then
// answer false instead of reaching into a base that no longer exists.
TEST(BaseXiArticlesInitiaux, UnContexteQuiSurvitALaBaseNeTrouveRien) {
    RefPtr<IContexteArticlesInitiaux> contexte;
    {
        auto base = CreerBaseXi<TBaseEssai>();
        contexte = base->GetContexteArticlesInitiaux();
    }
    RefPtr<IInterface> service;
    EXPECT_FALSE(contexte->TryGetService(IBaseTrans::IID, service));
}

// The same absence has two forms: TryGetService answers false, GetService throws.
TEST(BaseXi, ServicesSansInterlocuteur) {
    auto base = CreerBaseXi<TBaseEssai>();
    RefPtr<IInterface> service;
    EXPECT_FALSE(base->TryGetService(IBaseTrans::IID, service));
    EXPECT_THROW(base->GetService(IBaseTrans::IID), Exception);
}

// A request goes from the base to its peer, then through the peer's list of proxies to the proxy
// registered under the IID, and comes back with the service held there.
TEST(BaseXi, ServicesDuPairEtContexteDesGestionnaires) {
    auto base = CreerBaseXi<TBaseEssai>();
    RefPtr<TInterlocuteur> pair =
        Creer<TInterlocuteur>(0, nullptr, nullptr, true, nullptr, nullptr, false);
    RefPtr<TPersistanceNotee> service(Creer<TPersistanceNotee>());
    RefPtr<TProxyServiceInvocable> proxy(
        Creer<TProxyServiceInvocable>(IPersistanceXi::IID, -1, false));
    // The cast chooses the interface pointer that matches the IID the proxy was created with. The
    // comparison further down uses the same cast, so that equal addresses mean the same object.
    proxy->SetService(RefPtr<IInterface>(static_cast<IPersistanceXi*>(service.get())));
    pair->GetListeProxies().AjouterProxy(proxy);
    TSetupBaseXi::SetInterlocuteur(*base, pair, &pair->GetGestionnaireInvocateursMultiples());

    RefPtr<IInterface> trouve;
    ASSERT_TRUE(base->TryGetService(IPersistanceXi::IID, trouve));
    EXPECT_EQ(Supports<IPersistanceXi>(trouve).get(), static_cast<IPersistanceXi*>(service.get()));
    // A peer that has no proxy for the interface gives the same answers as having no peer at all.
    EXPECT_FALSE(base->TryGetService(IBaseTrans::IID, trouve));
    EXPECT_THROW(base->GetService(IBaseTrans::IID), Exception);
    // The managers reach the same services through the base's context.
    RefPtr<TGestionnaireNote> gestionnaire(Creer<TGestionnaireNote>());
    base->AjouterGestionnaireArticlesInitiaux(base->Parents()->ClasseTable(), gestionnaire);
    EXPECT_TRUE(gestionnaire->GetContexte()->TryGetService(IPersistanceXi::IID, trouve));

    // The base lets go first, since it was given the peer and the address of a manager belonging
    // to that peer. Only then is the peer emptied and marked as disconnected.
    TSetupBaseXi::SetInterlocuteur(*base, nullptr, nullptr);
    pair->GetListeProxies().Vider();
    pair->SetConnecte(false);
}

// A hook that refuses, or fails on, every addition while it is active.
class THookRefusAjout : public THookXi {
public:
    // ALever picks the way the addition fails: an exception when true, a plain refusal when false.
    THookRefusAjout(TCustomXi* AXi, bool ALever) : THookXi(AXi), FLever(ALever) {}
    bool AccepterAjout(std::uint32_t, const void*) override {
        if (!Actif) return true;
        if (FLever) throw std::runtime_error("ajout impossible");
        return false;
    }
    // The hook has no state to undo, so it saves null, and the two methods that would receive this
    // state do nothing.
    std::unique_ptr<TObject> SauvegarderEtat() override { return nullptr; }
    void RestaurerEtat(TObject*) override {}
    void ValiderEtat(TObject*) override {}

    // Public so that the test can let additions through again without removing the hook.
    bool Actif = true;

private:
    bool FLever;
};

// The ident a creation took is given back when the table refuses the
// article or fails to add it: the next creation gets it.
TEST(BaseXi, UneCreationRefuseeOuEchoueeRendSonIdent) {
    // A fresh base for each way of failing, so that the idents of one round do not affect the
    // other.
    for (const bool lever : {false, true}) {
        SCOPED_TRACE(lever ? "failed" : "refused");
        auto base = CreerBaseXi<TBaseEssai>();
        auto p = Parent(u"p");
        base->Parents()->CreerArticleCS(p);
        // Read once p is in the table: this is the value the counter must return to after the
        // failed creation of q.
        const std::int32_t dernier = base->Parents()->GetDernierIdent();
        auto* hook = static_cast<THookRefusAjout*>(base->Parents()->AjouterHook(
            Possede<THookXi>(Creer<THookRefusAjout>(base->Parents(), lever))));
        auto q = Parent(u"q");
        // A refusal by the hook becomes EExceptionCreationImpossible, whereas an exception thrown
        // by the hook reaches the caller with its own type.
        if (lever)
            EXPECT_THROW(base->Parents()->CreerArticleCS(q), std::runtime_error);
        else
            EXPECT_THROW(base->Parents()->CreerArticleCS(q), EExceptionCreationImpossible);
        EXPECT_EQ(base->Parents()->GetDernierIdent(), dernier);
        hook->Actif = false;
        auto r = Parent(u"r");
        const std::uint32_t numero = base->Parents()->CreerArticleCS(r);
        // If q had kept the ident it took, r would get dernier + 2 here.
        EXPECT_EQ(base->Parents()->Contenu(numero)->Ident, static_cast<std::uint32_t>(dernier) + 1);
    }
}

TEST(BaseXi, TransactionSurToutesLesTables) {
    auto base = CreerBaseXi<TBaseEssai>();
    auto p = Parent(u"p");
    // Created before the transaction, so it outlives the cancellation and can be referenced again
    // in the second half.
    const std::uint32_t parent = base->Parents()->CreerArticleCS(p);
    TypeTransactionBaseXi transaction = TSetupBaseXi::DebuterTransaction(*base);
    auto q = Parent(u"q");
    base->Parents()->CreerArticleCS(q);
    auto e = Enfant(parent);
    base->Enfants()->CreerArticleCS(e);
    // One call undoes the work in both tables: Parents goes from 2 articles back to 1, Enfants
    // from 1 back to 0.
    transaction.Annuler();
    EXPECT_EQ(base->Parents()->GetNombreArticles(), 1);
    EXPECT_EQ(base->Enfants()->GetNombreArticles(), 0);
    EXPECT_FALSE(base->Parents()->EnTransaction());

    // The variable can take a new transaction because the first one has ended. The same e is added
    // again, its parent p being still there.
    transaction = TSetupBaseXi::DebuterTransaction(*base);
    base->Enfants()->CreerArticleCS(e);
    transaction.Valider();
    transaction.Valider();  // ended once: nothing more
    EXPECT_EQ(base->Enfants()->GetNombreArticles(), 1);
    EXPECT_FALSE(base->Enfants()->EnTransaction());
}

TEST(BaseXi, PurgeDesArticlesNonReferences) {
    auto base = CreerBaseXi<TBaseEssai>();
    auto p1 = Parent(u"garde");
    const std::uint32_t garde = base->Parents()->CreerArticleCS(p1);
    auto p2 = Parent(u"seul");
    const std::uint32_t seul = base->Parents()->CreerArticleCS(p2);
    auto e = Enfant(garde);
    base->Enfants()->CreerArticleCS(e);
    // Parents is the only class listed for the purge. The child created just before is what keeps
    // "garde"; "seul" has no child pointing at it and goes.
    base->ClassesAPurger = {base->Parents()->ClasseTable()};
    base->PurgerArticlesNonReferences();
    EXPECT_TRUE(base->Parents()->ArticleExiste(garde));
    EXPECT_FALSE(base->Parents()->ArticleExiste(seul));
}

// --- Base with a session -------------------------------------------------------------

class TEvenementNote
    : public Implements<TObjetInterfacable, IEvenementImpactantSession,
                        ISourceEvenementsImpactantSession, INotifieurEventImpactantSession> {
public:
    TEvenementNote() : Implements(true) {}
    // Keeps the values in order of arrival, so a test can check how many notices came as well as
    // what they said.
    void Notifier(bool AValeur) override { Valeurs.push_back(AValeur); }
    // One object plays the event, its source and the notifier, so it answers with counted
    // references to itself and whatever goes through any of the three roles ends up in Valeurs.
    RefPtr<IEvenementImpactantSession> GetEvenement() override {
        return RefPtr<IEvenementImpactantSession>(this);
    }
    RefPtr<ISourceEvenementsImpactantSession> GetSource() override {
        return RefPtr<ISourceEvenementsImpactantSession>(this);
    }
    std::vector<bool> Valeurs;
};

class TBaseEssaiAvecSession : public TBaseXiAvecSession {
public:
    explicit TBaseEssaiAvecSession(RefPtr<INotifieurEventImpactantSession> ANotifieur)
        : TBaseXiAvecSession(1, nullptr, std::move(ANotifieur)) {}

protected:
    void DeclarerTables() override { AjouterTable(CreerPossede<TXiParentsBase>()); }
};

TEST(BaseXiAvecSession, LesSessionsApprennentQueLaBaseEstChargee) {
    RefPtr<TEvenementNote> evenement(Creer<TEvenementNote>());
    auto base = CreerBaseXi<TBaseEssaiAvecSession>(evenement);
    base->SetBaseChargee(false);
    EXPECT_TRUE(evenement->Valeurs.empty());
    // Only the change to loaded is announced, since the earlier call with false sent nothing. The
    // value sent is false, so it is not a copy of the flag passed here.
    base->SetBaseChargee(true);
    EXPECT_TRUE(base->EstBaseChargee());
    EXPECT_EQ(evenement->Valeurs, (std::vector<bool>{false}));
    // No session has been opened, so there is neither a current session nor a user, and both
    // answers are null.
    EXPECT_EQ(base->GetSessionCourante(), nullptr);
    EXPECT_EQ(base->GetQui(), nullptr);
}

}  // namespace
}  // namespace vx::tests
