#pragma once
// A peer of the remote-invocation layer as everything outside it sees it:
// one end point that calls services of other peers and serves its own,
// reached through intermediaries (IIntermediaire.h), with a routing table
// of every peer it can reach (invocation/routage/). Its events reach the
// subscribers of GetInvocateurAbonnes (IAbonneInterlocuteur,
// AbonneInterlocuteur.vxd).
//
// Used from one thread at a time (the application's main thread); calls
// nest while a synchronous call waits for its response.

#include <cstdint>
#include <exception>

#include "invocation/annexes/DonneesAnnexes.h"
#include "invocation/multiples/GestionnaireInvocateursMultiplesCS.h"
#include "invocation/multiples/InvocateurMultipleInterface.h"
#include "invocation/reponses/IGestionnaireReponsesServicesInvocables.h"
#include "invocation/routage/ConnecteurInterlocuteur.h"
#include "invocation/routage/IIntermediaire.h"
#include "invocation/routage/InfoRoutage.h"
#include "serialisation/contexte/ContexteSerialisation.h"
#include "serialisation/dom/InterfacesDOM.h"

namespace vx {

class IAvecGestionDonneesAnnexes : public IInterface {
public:
    static constexpr TGUID IID = Guid("{0E7EF08D-1473-495A-B618-CFEE88611C80}");
    virtual RefPtr<IGestionDonneesAnnexes> GetGestionDonneesAnnexes() = 0;

protected:
    ~IAvecGestionDonneesAnnexes() = default;
};

class IInterlocuteur : public IIntermediaire {
public:
    static constexpr TGUID IID = Guid("{C9C09F2B-DEB1-4224-B008-D7852952F4A4}");
    using Ancetre = IIntermediaire;

    // --- What the peer is ------------------------------------------------------
    virtual std::int32_t GetFonctions() = 0;
    virtual RefPtr<IDOMDocument> GetInfoProtection() = 0;
    // The protection document saved to bytes (kept after the first call).
    virtual Octets GetInfoProtectionOctets() = 0;
    virtual TListeProxiesServicesInvocables& GetListeProxies() = 0;
    virtual TGestionnaireInvocateursMultiplesCS& GetGestionnaireInvocateursMultiples() = 0;
    virtual RefPtr<IGestionDonneesAnnexes> GetGestionDonneesAnnexes() = 0;
    virtual void SetGestionDonneesAnnexes(const RefPtr<IGestionDonneesAnnexes>& AGestion) = 0;
    virtual RefPtr<IContexteSerialisation> GetContexteSerialisation() = 0;
    // Also drops the peer context.
    virtual void SetContexteSerialisation(const RefPtr<IContexteSerialisation>& AContexte) = 0;
    // A context under the owner's one where this peer is "Interlocuteur".
    virtual RefPtr<IContexteSerialisation> GetContexteSerialisationInterlocuteur() = 0;
    // The routing table is not empty.
    virtual bool EstConnecte() = 0;
    virtual void SetConnecte(bool AConnecte) = 0;
    // Nil for a remote representation.
    virtual RefPtr<IConnecteurInterlocuteur> GetConnecteur() = 0;
    virtual bool EstConnecteurActif() = 0;
    virtual void ActiverConnecteur(bool AActif) = 0;
    virtual RefPtr<IFabriqueInvocateursInterlocuteurs> GetFabriqueInvocateurs() = 0;
    // The object stands for a peer of another process.
    virtual bool EstDistant() = 0;
    virtual TGUID GetIdentifiant() = 0;
    virtual TGUID GetIdInterlocuteurOrig() = 0;
    virtual TGUID GetIdInterlocuteurDeclarant() = 0;
    // Source and number of the request being executed (empty outside one).
    virtual TGUID GetIdDemandeurCourant() = 0;
    virtual std::uint32_t GetNumeroRequeteCourante() = 0;
    virtual TGUID GetIdCibleNotifications() = 0;
    virtual void SetIdCibleNotifications(const TGUID& AId) = 0;

    // --- Routing -----------------------------------------------------------------
    virtual std::vector<RefPtr<IInterlocuteur>> GetInterlocuteursConnectes() = 0;
    virtual std::vector<TGUID> GetIdentifiantsImage() = 0;
    virtual RefPtr<IGestionnaireReponsesServicesInvocables> GetGestionnaireReponses() = 0;
    // Of IAbonneInterlocuteur.
    virtual RefPtr<IInvocateurMultiple> GetInvocateurAbonnes() = 0;
    virtual TypeInfoInterlocuteursConnectes GetInfoInterlocuteursConnectes(
        IIntermediaire* AIntermediaire, bool AAvecEtape) = 0;
    virtual void AjouterInterlocuteursConnectes(const TypeInfoInterlocuteursConnectes& AInfos,
                                                IIntermediaire* AIntermediaire,
                                                bool ANouvelIntermediaire) = 0;
    virtual void RetirerInterlocuteursConnectes(const TypeInfoInterlocuteursConnectes& AInfos,
                                                IIntermediaire* AIntermediaire) = 0;
    virtual TypeInfoItineraire GetInfoItineraire(const TGUID& AId) = 0;

    // --- Exchanges -----------------------------------------------------------------
    virtual void TransmettreRequete(const TGUID& AIdSource, const TGUID& AIdDestination,
                                    std::uint32_t ANumero, std::int32_t AAutorisations,
                                    const TGUID& AGuidService, std::int32_t AIndiceMethode,
                                    const Octets& AParametres, const Octets& ADonneesAnnexes) = 0;
    virtual void TransmettreReponse(const TGUID& AIdSource, const TGUID& AIdDestination,
                                    std::uint32_t ANumero, std::int32_t AAutorisations,
                                    std::uint8_t AStatut, const Octets& ADonnees) = 0;
    virtual void TransmettreDonneesAdressees(const TGUID& AIdSource, const TGUID& AIdDestination,
                                             const TGUID& AIdCanal, const Octets& ADonnees) = 0;
    virtual void TransmettreSignalCanal(const TGUID& AIdSource, const TGUID& AIdDestination,
                                        const TGUID& AIdCanal) = 0;
    // The notification may leave (target and subscribers agree).
    virtual bool VerifierEnvoiNotification(const TGUID& AIdCible, std::int32_t AAutorisations) = 0;
    virtual Octets SerialiserException(std::exception& E) = 0;
    // The exception the bytes hold, ready to be raised with its own class.
    virtual std::exception_ptr DeserialiserException(const Octets& ADonnees) = 0;
    virtual void InterrompreAttente(const TGUID& AIdSource, const TGUID& AIdDestination,
                                    std::uint32_t ANumero, std::int32_t AAutorisations,
                                    const String& AMessage) = 0;
    // Refuses the requests of AIdSource for ADureeEnMinutes (0: until the
    // source leaves the routing table), with ARaison as the error.
    virtual void BloquerInterlocuteur(const TGUID& AIdSource, std::int32_t ADureeEnMinutes,
                                      const String& ARaison) = 0;

    // --- Proxies of a remote representation --------------------------------------
    virtual void ActiverProxies(TGestionnaireInvocateursMultiplesCS* AGestionnaire) = 0;
    virtual void DesactiverProxies(TGestionnaireInvocateursMultiplesCS* AGestionnaire) = 0;
    virtual bool ProxiesActifs() = 0;
    virtual void ViderNotificationsEnAttente() = 0;
    virtual void VerifierContraintesApplicatives() = 0;
    // The annex data of an outgoing request.
    virtual Octets GetDonneesAnnexes(std::int32_t AAutorisations) = 0;

protected:
    ~IInterlocuteur() = default;
};

}  // namespace vx
