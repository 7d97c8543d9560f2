#pragma once
// Keeps the disconnection callback each client hands (its last one) the test server
// (IServiceSignalementCallbackRaisonDeconnexion): its tests then make it
// call them back with a reason (the control socket's RAPPEL command,
// TEtatLoginControleurEssai::Rappeler).

#include <memory>

#include "testing/serveur_essai/utilisateurs/services/EtatLoginControleurEssai.h"

namespace vx::essai {

class TServiceSignalementCallbackRaisonDeconnexionEssai
    : public Implements<TObjetInterfacable, IServiceSignalementCallbackRaisonDeconnexion> {
public:
    // APeer: the peer that serves it, whose caller is the client; nil when
    // called in this process only.
    TServiceSignalementCallbackRaisonDeconnexionEssai(
        std::shared_ptr<TEtatLoginControleurEssai> AEtat, TInterlocuteur* APeer)
        : FEtat(std::move(AEtat)), FPeer(APeer) {}

    void FournirCallback(const RefPtr<ICallbackRaisonDeconnexion>& ACallback) override {
        if (ACallback)
            FEtat->GarderRappel(FPeer ? FPeer->GetIdDemandeurCourant() : TGUID{}, ACallback);
    }

private:
    std::shared_ptr<TEtatLoginControleurEssai> FEtat;
    TInterlocuteur* FPeer;  // not counted: the peer holds this service
};

}  // namespace vx::essai
