#include "invocation/invocateurs/InvocateurCallbackInterlocuteur.h"

#include "invocation/abonnes/AbonneInterlocuteurVide.h"
#include "invocation/trames/Autorisations.h"

namespace vx {

// Tells its invoker when the target leaves the peer's image identifiers.
class TAbonneInterlocuteurPourCallback : public TAbonneInterlocuteurVide {
public:
    explicit TAbonneInterlocuteurPourCallback(TInvocateurCallbackInterlocuteur* AInvocateur)
        : FInvocateur(AInvocateur) {}

    void SurSuppressionIdentifiantImage(const TGUID& AIdentifiant) override {
        if (FInvocateur && AIdentifiant == FInvocateur->FCible) FInvocateur->FCibleDisparue = true;
    }
    // The invoker is going; a delivery still queued does nothing.
    void Detacher() { FInvocateur = nullptr; }

private:
    TInvocateurCallbackInterlocuteur* FInvocateur;  // not counted: the invoker owns this
};

TInvocateurCallbackInterlocuteur::TInvocateurCallbackInterlocuteur(IInterlocuteur* APeer,
                                                                   std::int32_t AFonctions,
                                                                   const TGUID& ACible,
                                                                   std::uint32_t ANumero,
                                                                   std::int32_t AAutorisations)
    : TInvocateurInterlocuteur(APeer, AFonctions, 1),
      FCible(ACible),
      FNumero(ANumero),
      FAutorisations(AAutorisations | kAutorisationsCallback),
      FAbonne(Creer<TAbonneInterlocuteurPourCallback>(this)) {
    Interlocuteur()->GetInvocateurAbonnes()->Abonner(
        static_cast<IAbonneInterlocuteur*>(FAbonne.get()), true);
}

TInvocateurCallbackInterlocuteur::~TInvocateurCallbackInterlocuteur() {
    IInterlocuteur* peer = Interlocuteur().get();
    peer->GetInvocateurAbonnes()->Desabonner(static_cast<IAbonneInterlocuteur*>(FAbonne.get()));
    FAbonne->Detacher();
    if (FCibleDisparue) return;
    // The end of the callbacks: the caller's subscription closes. A caller
    // that can no longer be reached has nothing left to close.
    try {
        peer->TransmettreRequete(peer->GetIdentifiant(), FCible, FNumero, FAutorisations, TGUID{},
                                 IndiceMethodeResultat, Octets(),
                                 peer->GetDonneesAnnexes(FAutorisations));
    } catch (const std::exception&) {
    }
}

void TInvocateurCallbackInterlocuteur::Invoquer(Octets& AResultat, const TGUID& AGuidService,
                                                std::int32_t AIndiceMethode, Octets& AParametres,
                                                std::int32_t AAutorisations, bool) {
    AResultat.clear();
    if (FCibleDisparue) return;
    IInterlocuteur* peer = Interlocuteur().get();
    const std::int32_t autorisations = AAutorisations | FAutorisations;
    peer->TransmettreRequete(peer->GetIdentifiant(), FCible, FNumero, autorisations, AGuidService,
                             AIndiceMethode, AParametres, peer->GetDonneesAnnexes(autorisations));
}

}  // namespace vx
