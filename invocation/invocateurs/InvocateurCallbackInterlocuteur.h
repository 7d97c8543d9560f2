#pragma once
// The callback invoker: on the serving side, the invoker of the proxy built
// for a callback parameter. Its calls go back to the caller (the target, an
// image identifier of the peer) under the number of the caller's
// subscription, with AUT_RAPPEL among the flags the factory was given,
// without waiting and without response (AUT_SANS_REPONSE, AUT_RECU).
//
// It watches the peer's image identifiers: once the target has left them,
// the caller is gone and nothing is sent any more. Its destruction (the
// last reference to the callback proxy) ends the caller's subscription: a
// request of the empty GUID and ordinal -1.

#include "invocation/invocateurs/InvocateurInterlocuteur.h"

namespace vx {

// The flags every callback carries: no response, received.
inline constexpr std::int32_t kAutorisationsCallback = 0x00081000;

class TAbonneInterlocuteurPourCallback;

class TInvocateurCallbackInterlocuteur : public TInvocateurInterlocuteur {
public:
    // AAutorisations are added to kAutorisationsCallback. Subscribes to the
    // peer's events, at the head.
    TInvocateurCallbackInterlocuteur(IInterlocuteur* APeer, std::int32_t AFonctions,
                                     const TGUID& ACible, std::uint32_t ANumero,
                                     std::int32_t AAutorisations);

    void Invoquer(Octets& AResultat, const TGUID& AGuidService, std::int32_t AIndiceMethode,
                  Octets& AParametres, std::int32_t AAutorisations, bool AAsynchrone) override;

    std::int32_t Autorisations() const { return FAutorisations; }
    bool EstCibleDisparue() const { return FCibleDisparue; }

protected:
    ~TInvocateurCallbackInterlocuteur() override;

private:
    friend class TAbonneInterlocuteurPourCallback;

    TGUID FCible;
    std::uint32_t FNumero;
    std::int32_t FAutorisations;
    RefPtr<TAbonneInterlocuteurPourCallback> FAbonne;
    bool FCibleDisparue = false;
};

}  // namespace vx
