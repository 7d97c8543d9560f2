#pragma once
// TInterlocuteurServiceCommunication: a local peer whose transport is a
// connector over a communication service. Every channel the connector's
// end point opens gets a channel end, through which the peer declares
// itself at once; the thread's own errors reach the peer's subscribers.

#include "invocation/communication/InterfacesServiceCommunication.h"
#include "invocation/interlocuteur/Interlocuteur.h"

namespace vx {

class TAbonneServiceCommunicationPourInterlocuteur;

class TInterlocuteurServiceCommunication : public TInterlocuteur {
    VX_CLASSE(TInterlocuteurServiceCommunication, TInterlocuteur)

public:
    TInterlocuteurServiceCommunication(std::int32_t AFonctions,
                                       const RefPtr<IConnecteurServiceCommunication>& AConnecteur,
                                       const RefPtr<IDOMDocument>& AInfoProtection, bool AIsolation,
                                       const TGUID* AIdIsolation,
                                       TypeClasseFormatSerialisation AClasseFS);

    const RefPtr<IConnecteurServiceCommunication>& ConnecteurServiceCommunication() const {
        return FConnecteur;
    }

    // A key shared beforehand with the peers allowed to connect: every
    // channel opened from now installs it as its key cipher and grants the
    // kinds of client ATypesClient to the party at its other end, which
    // must hold the same key to make any call. Empty: channels open
    // without key and grant nothing (the default).
    void DefinirCleCanaux(const Octets& ACle, std::uint32_t ATypesClient);

    // The connector's notices.
    void SurOuvertureCanal(TCanal ACanal, const String& ANomCanal);
    void SurTrace(const String& ATrace);
    void SurErreurThread(const String& AErreur);

protected:
    ~TInterlocuteurServiceCommunication() override;

private:
    RefPtr<IConnecteurServiceCommunication> FConnecteur;
    RefPtr<TAbonneServiceCommunicationPourInterlocuteur> FAbonne;
    Octets FCleCanaux;
    std::uint32_t FTypesClientCanaux = 0;
};

}  // namespace vx
