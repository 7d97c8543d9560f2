#pragma once
// What the control socket does to the test server's links: the channels
// each end point has open, to close them all at once (the end points go
// on listening, so that a console reconnects), and a refusal of the next
// call of a service, whichever peer and service it is for.

#include <memory>
#include <set>

#include "invocation/communication/InterfacesServiceCommunication.h"
#include "invocation/proxies/ListeProxiesServicesInvocables.h"

namespace vx::essai {

// The open channels of one connector, as its notices tell them.
class TCanauxOuvertsEssai : public Implements<TObjetInterfacable, IAbonneServiceCommunication> {
public:
    // Subscribes to AConnecteur's notices, until Detacher.
    explicit TCanauxOuvertsEssai(IConnecteurServiceCommunication& AConnecteur);
    void Detacher();

    // Asks every channel open to close.
    void FermerTous(const String& ARaison);

    void TraiterFinInitialisation() override {}
    void TraiterOuvertureCanal(TCanal ACanal, const String&) override { FCanaux.insert(ACanal); }
    void TraiterFermetureCanal(TCanal ACanal) override { FCanaux.erase(ACanal); }
    void TraiterReceptionDonnees(TCanal, Octets&) override {}
    void TraiterEnvoiDonnees(TCanal, std::int32_t) override {}
    void TraiterDiffusionParametre(TCanal, const RefPtr<IInterface>&) override {}
    void TraiterTrace(const String&) override {}
    void TraiterErreur(TCanal, const String&) override {}
    void TraiterArret(std::int32_t) override { FCanaux.clear(); }

private:
    IConnecteurServiceCommunication* FConnecteur;
    std::set<TCanal> FCanaux;
};

// The refusal to come, shared by the end points' peers: one call only.
struct TEchecProchainAppelEssai {
    String Message;
};

// Makes the next call of any service of AProxies (those there now) raise
// AEchec's message, when there is one, before the call is read; the
// message is then used up.
void RefuserProchainAppelEssai(TListeProxiesServicesInvocables& AProxies,
                               const std::shared_ptr<TEchecProchainAppelEssai>& AEchec);

}  // namespace vx::essai
