#pragma once
// TIntermediaireServiceCommunication: the end of one channel of a
// communication service, which its peer uses as an intermediary. Messages
// the peer hands it become channel frames (version 14, or 3 on the update
// service's channel) queued on the connector; frames received on the
// channel are checked, deciphered and handed to the peer. Any fault in a
// received frame closes the channel with the fault's text.
//
// Ciphers: routing messages (flag 0x100) and every version 3 frame go
// under the default channel key, which protects nothing from anyone
// holding the product: no secret may travel under it. Every other message
// needs the key cipher installed after the user's authentication
// (TraiterDonneesCanal).
//
// Lifetime: the channel end's subscriber holds it while the channel is
// open; once closed, it lives as long as the peer's routing table holds it.

#include "invocation/communication/InterfacesServiceCommunication.h"
#include "invocation/routage/IInterlocuteur.h"
#include "invocation/routage/IIntermediaire.h"
#include "invocation/servicesintegres/TypesClientCanal.h"
#include "transport/chiffrement/I_Chiffreur.h"

namespace vx {

VX_RESOURCESTRING(InterlocuteurServiceCommunication_RS_FermetureNegociee,
                  u"Fermeture négociée du canal de communication.");
VX_RESOURCESTRING(InterlocuteurServiceCommunication_RS_ConnexionRejetee,
                  u"Le processus distant a rejeté la connexion (le canal de communication a été "
                  u"ouvert et fermé aussitôt).");
VX_RESOURCESTRING(ChiffreurCommunication_RS_CleChiffrementNonDefinie,
                  u"Clé de chiffrement non définie.");

// A message bounced back to its own peer through the channel's notices
// (AUT_RENVOI): it arrives in order with what the channel delivers.
class IPrmDiffusionServiceCommunication : public IInterface {
public:
    // This project's own GUID: the interface is internal to a process.
    static constexpr TGUID IID = Guid("{E5C2A718-3F90-4B6D-9E14-7A0B2C8D6F53}");
    virtual TGUID GetIdSource() = 0;
    virtual TGUID GetIdCible() = 0;
    virtual std::uint32_t GetIdEchange() = 0;
    virtual std::int32_t GetAutorisations() = 0;
    // Taken: the parameter is left empty.
    virtual Octets PrendreDonnees() = 0;
};

class TAbonneServiceCommunicationPourIntermediaire;

class TIntermediaireServiceCommunication
    : public Implements<TObjetInterfacable, IIntermediaireCommunication, ITypesClientCanal> {
public:
    // Subscribes to the connector's notices of the channel.
    TIntermediaireServiceCommunication(IInterlocuteur* AInterlocuteur,
                                       IConnecteurServiceCommunication* AConnecteur, TCanal ACanal,
                                       String ANomCanal);

    String GetNom() override { return FNomCanal; }
    void TraiterMessageRecu(IIntermediaire* AIntermediaireSource, const TGUID& AIdSource,
                            const TGUID& AIdDestination, std::uint32_t ANumero,
                            std::int32_t AAutorisations, const Octets& ADonnees) override;
    // Non-empty: the key cipher derived from these bytes; empty: none.
    void TraiterDonneesCanal(const Octets& ADonnees) override;
    void TraiterSignalCanal() override {}
    // The kinds granted by AccorderTypesClient, while a key cipher is
    // installed: a party without the key can say nothing but routing, so
    // the grant is void as soon as the key is removed.
    std::uint32_t GetTypesClientAutorises() override { return FChiffreurCle ? FTypesClient : 0; }
    // The kinds of client granted to the party that shares this channel's
    // key (a key installed by its owner, not one the party sent).
    void AccorderTypesClient(std::uint32_t ATypesClient) { FTypesClient = ATypesClient; }

    // The connector's notices for this channel.
    void SurReceptionDonnees(Octets& ADonnees);
    void SurEnvoiDonnees(std::int32_t AIdEchange);
    void SurDiffusionParametre(const RefPtr<IInterface>& AParametre);
    void SurErreur(const String& AErreur);
    // Once; later calls do nothing. Withdraws what the peer reached
    // through this channel.
    void Fermer();

    TCanal Canal() const { return FCanal; }
    bool EstFerme() const { return FCanal == kAucunCanal; }

protected:
    ~TIntermediaireServiceCommunication() override;

private:
    void Envoyer14(const TGUID& AIdSource, const TGUID& AIdDestination, std::uint32_t ANumero,
                   std::int32_t AAutorisations, const Octets& ADonnees);
    void Envoyer3(const TGUID& AIdSource, const TGUID& AIdDestination, std::uint32_t ANumero,
                  std::int32_t AAutorisations, const Octets& ADonnees);
    void RepondreDeclarationAncienne(const TGUID& AIdDestination, std::uint32_t ANumero,
                                     std::int32_t AAutorisations);
    void Recevoir(Octets& ATrame);
    // The cipher of a message with these flags; raises without a key cipher.
    IChiffreur* Chiffreur(std::int32_t AAutorisations);
    void SignalerErreurAbonnes(const String& AErreur);

    bool FAttentePremieresDonnees = true;
    RefPtr<IInterlocuteur> FInterlocuteur;  // released at closing
    RefPtr<IConnecteurServiceCommunication> FConnecteur;
    TCanal FCanal;
    String FNomCanal;
    RefPtr<TAbonneServiceCommunicationPourIntermediaire> FAbonne;
    PChiffreur FChiffreurCle;
    PChiffreur FChiffreurParDefaut;
    std::uint32_t FTypesClient = 0;
    std::int32_t FVersionTrame;
    TGUID FIdLocal;                  // version 3: the peer
    TGUID FIdDerniereSourceRequete;  // version 3
    TGUID FIdDistant;                // version 3: stands for the other end
};

}  // namespace vx
