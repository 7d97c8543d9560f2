// A remote representation shares the connector of the local peer that made
// it, but the connector is not its own: the representation leaving (its
// process gone, its channel closed) must not stop the local peer's
// connector, which serves every other channel.

#include <gtest/gtest.h>

#include "invocation/tests/OutilsInterlocuteurs.h"

namespace vx {
namespace {

class TConnecteurCompte : public Implements<TObjetInterfacable, IConnecteurInterlocuteur> {
public:
    bool EstActif() override { return Actif; }
    void Activer(bool AActif) override {
        Actif = AActif;
        ++Appels;
    }
    RefPtr<IFabriqueInvocateursInterlocuteurs> GetFabriqueInvocateurs() override { return nullptr; }

    bool Actif = true;
    int Appels = 0;
};

TEST(ConnecteurRepresentation, LeDepartDUnDistantLaisseLeConnecteurDuPairLocalActif) {
    RefPtr<TConnecteurCompte> connecteur = Creer<TConnecteurCompte>();
    RefPtr<TInterlocuteur> A = Creer<TInterlocuteur>(
        0, RefPtr<IInterface>(static_cast<IConnecteurInterlocuteur*>(connecteur.get())), nullptr,
        false, nullptr, nullptr, false);
    RefPtr<TInterlocuteur> B = essai::NouvelInterlocuteur();
    essai::Deconnexions fin{B.get()};
    essai::Canal canal = essai::Relier(A.get(), B.get(), u"IA", u"IB");
    RefPtr<IInterlocuteur> RB;
    for (const RefPtr<IInterlocuteur>& i : A->GetInterlocuteursConnectes())
        if (i->EstDistant()) RB = i;
    ASSERT_TRUE(RB);

    // B's channel closes: A withdraws what it reached through it, and RB
    // disconnects.
    A->RetirerInterlocuteursConnectes(A->GetInfoInterlocuteursConnectes(canal.CoteA.get(), false),
                                      canal.CoteA.get());
    EXPECT_FALSE(RB->EstConnecte());
    EXPECT_TRUE(connecteur->Actif);
    EXPECT_EQ(connecteur->Appels, 0);

    // The local peer's own disconnection still stops its connector.
    A->SetConnecte(false);
    EXPECT_FALSE(connecteur->Actif);
}

}  // namespace
}  // namespace vx
