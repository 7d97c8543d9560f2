// The work session: subscribers hear each change of state once; a base in
// simulation never starts one.

#include <gtest/gtest.h>

#include "database/session/NetSessionDeTravail.h"
#include "database/tests/OutilsNetBaseTrans.h"

namespace vx::tests {
namespace {

// Notes the state of the session at each notice, while it lives.
class TEcouteSession {
public:
    explicit TEcouteSession(TGestionnaireInvocateursMultiples& AGestionnaire)
        : FInvocateur(AGestionnaire.GetInvocateurMultipleMethode<TSessionDeTravailChangeEvent>()) {
        FInvocateur->Abonner(Abonne());
    }
    // Abonne() builds a new pointer on the same object and method, which must compare equal to the
    // one subscribed for the removal to find it.
    ~TEcouteSession() { FInvocateur->Desabonner(Abonne()); }
    // The subscription holds this object's address, so a copy would not be subscribed, yet its
    // destructor would try to remove a subscription.
    TEcouteSession(const TEcouteSession&) = delete;
    TEcouteSession& operator=(const TEcouteSession&) = delete;
    void Noter(const RefPtr<ISessionDeTravail>& ASession) {
        Etats.push_back(ASession->EstActive());
    }
    std::vector<bool> Etats;

private:
    TypePtrMethode<TSessionDeTravailChangeEvent> Abonne() {
        return TypePtrMethode<TSessionDeTravailChangeEvent>::De<&TEcouteSession::Noter>(this);
    }
    RefPtr<TObjInvocateurMultiplePtrMethode<TSessionDeTravailChangeEvent>> FInvocateur;
};

TEST(NetSessionDeTravail, ChaqueChangementDEtatEstDitUneFois) {
    TMoteurTransEssai b;
    RefPtr<TNetSessionDeTravail> session(Creer<TNetSessionDeTravail>(
        b.BaseXi.get(), &b.Base->GestionnaireEvenements(), b.Base.get(), 0));
    // Declared last, so destroyed first: it unsubscribes while the base's event manager still
    // exists.
    TEcouteSession ecoute(b.Base->GestionnaireEvenements());
    session->TerminerSession();
    EXPECT_TRUE(ecoute.Etats.empty());
    session->DebuterSession(0, 0, 0);
    // A second start is ignored, even with other arguments.
    session->DebuterSession(1, 2, 3);
    EXPECT_TRUE(session->EstActive());
    session->TerminerSession();
    session->TerminerSession();
    EXPECT_FALSE(session->EstActive());
    // Five calls, two notices: the ending of a session not started, the repeated start and the
    // repeated end say nothing.
    EXPECT_EQ(ecoute.Etats, (std::vector<bool>{true, false}));
}

TEST(NetSessionDeTravail, UneBaseEnSimulationNOuvrePasDeSession) {
    TMoteurTransEssai b;
    RefPtr<TNetSessionDeTravail> session(Creer<TNetSessionDeTravail>(
        b.BaseXi.get(), &b.Base->GestionnaireEvenements(), b.Base.get(), 0));
    RefPtr<ITransactionBase> locale = b.Demarrer(true);
    EXPECT_FALSE(session->PeutDebuterSession());
    // Starting is refused silently: the call returns normally, and only EstActive shows that no
    // session began.
    session->DebuterSession(0, 0, 0);
    EXPECT_FALSE(session->EstActive());
    // The simulation must end before the ordinary transaction starts, or the base would still
    // refuse the session.
    locale->Annuler();
    // An ordinary transaction's changes are kept: they open the session.
    RefPtr<ITransactionBase> t = b.Demarrer();
    session->DebuterSession(0, 0, 0);
    EXPECT_TRUE(session->EstActive());
    t->Annuler();
}

}  // namespace
}  // namespace vx::tests
