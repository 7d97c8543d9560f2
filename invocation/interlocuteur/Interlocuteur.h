#pragma once
// TInterlocuteur: a peer (IInterlocuteur.h). A local peer owns the services
// it serves; a remote representation stands, in this process, for a peer of
// another one and is created by the routing when that peer is declared.
//
// Messages come in through TraiterMessageRecu (InterlocuteurReception.cpp)
// and go out along the routing table (InterlocuteurTransmission.cpp), which
// declarations keep up to date (InterlocuteurRoutage.cpp,
// InterlocuteurDeclarations.cpp).
//
// A message from an intermediary is accepted only when the routing entry of
// its source uses that intermediary: a peer on one channel cannot speak in
// the name of a peer reached through another one. Routing declarations to
// GUID_INTERLOCUTEUR_ADJACENT and route probes define or test routes and
// are exempt.
//
// The routing table holds counted references to the peer itself (its own
// entry) and to the peers and intermediaries it routes through: the peer
// lives until it disconnects (SetConnecte(False)).

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "foundation/containers/TypeEnsemble.h"
#include "invocation/interlocuteur/BlocagesInterlocuteur.h"
#include "invocation/interlocuteur/NotificationsCSEnAttente.h"
#include "invocation/routage/IInterlocuteur.h"
#include "invocation/routage/InfoConnectesPortable.h"
#include "serialisation/formats/IFormatter.h"

namespace vx {

VX_RESOURCESTRING(Interlocuteur_RS_ActivationProxiesIndisponible,
                  u"Les proxies de l'interlocuteur distant ne peuvent pas être activés : "
                  u"aucune fabrique d'invocateurs n'est disponible.");

class TInterlocuteur
    : public Implements<TObjetInterfacable, IInterlocuteur, IAvecGestionDonneesAnnexes> {
    VX_CLASSE(TInterlocuteur, TObjetInterfacable)

public:
    // Nil GUID pointers: origin identity = identity; no declarant, no
    // isolation group. AClasseFS nil: TFSTout. The peer connects itself
    // once constructed.
    TInterlocuteur(std::int32_t AFonctions, const RefPtr<IInterface>& AConnecteur,
                   const RefPtr<IDOMDocument>& AInfoProtection, bool AIsolation,
                   const TGUID* AIdIsolation, TypeClasseFormatSerialisation AClasseFS,
                   bool ADistant, const TGUID* AIdInterlocuteurOrig = nullptr,
                   const TGUID* AIdInterlocuteurDeclarant = nullptr);

    // Where the responses and callbacks of a call to ACible must come
    // from: ACible through the intermediary of its routing entry (empty
    // when ACible is not routed). Deliveries from anywhere else are dropped.
    TypeProvenanceReponse ProvenanceAttendue(const TGUID& ACible) const;
    // The intermediary of AId's routing entry (nil: AId is served here);
    // nullopt when AId is not routed.
    std::optional<RefPtr<IIntermediaire>> IntermediaireVers(const TGUID& AId) const;

    // Sends this peer's declaration through AIntermediaire (a channel that
    // just became usable).
    void DeclarerInterlocuteursConnectes(IIntermediaire* AIntermediaire);

    // IIntermediaire
    String GetNom() override { return FDescription; }
    void TraiterMessageRecu(IIntermediaire* AIntermediaireSource, const TGUID& AIdSource,
                            const TGUID& AIdDestination, std::uint32_t ANumero,
                            std::int32_t AAutorisations, const Octets& ADonnees) override;

    // IInterlocuteur: what the peer is
    std::int32_t GetFonctions() override { return FFonctions; }
    RefPtr<IDOMDocument> GetInfoProtection() override { return FInfoProtection; }
    Octets GetInfoProtectionOctets() override;
    TListeProxiesServicesInvocables& GetListeProxies() override { return FListeProxies; }
    TGestionnaireInvocateursMultiplesCS& GetGestionnaireInvocateursMultiples() override {
        return FInvocateursCS;
    }
    RefPtr<IGestionDonneesAnnexes> GetGestionDonneesAnnexes() override {
        return FGestionDonneesAnnexes;
    }
    void SetGestionDonneesAnnexes(const RefPtr<IGestionDonneesAnnexes>& AGestion) override {
        FGestionDonneesAnnexes = AGestion;
    }
    RefPtr<IContexteSerialisation> GetContexteSerialisation() override {
        return FContexteSerialisation;
    }
    void SetContexteSerialisation(const RefPtr<IContexteSerialisation>& AContexte) override;
    RefPtr<IContexteSerialisation> GetContexteSerialisationInterlocuteur() override;
    bool EstConnecte() override { return !FRoutage.empty(); }
    void SetConnecte(bool AConnecte) override;
    RefPtr<IConnecteurInterlocuteur> GetConnecteur() override {
        return FDistant ? nullptr : FConnecteur;
    }
    bool EstConnecteurActif() override { return FConnecteur && FConnecteur->EstActif(); }
    void ActiverConnecteur(bool AActif) override;
    RefPtr<IFabriqueInvocateursInterlocuteurs> GetFabriqueInvocateurs() override;
    bool EstDistant() override { return FDistant; }
    TGUID GetIdentifiant() override { return FIdentifiant; }
    TGUID GetIdInterlocuteurOrig() override { return FIdInterlocuteurOrig; }
    TGUID GetIdInterlocuteurDeclarant() override { return FIdInterlocuteurDeclarant; }
    TGUID GetIdDemandeurCourant() override { return FIdDemandeurCourant; }
    std::uint32_t GetNumeroRequeteCourante() override { return FNumeroRequeteCourante; }
    TGUID GetIdCibleNotifications() override { return FIdCibleNotifications; }
    void SetIdCibleNotifications(const TGUID& AId) override { FIdCibleNotifications = AId; }

    // IInterlocuteur: routing
    std::vector<RefPtr<IInterlocuteur>> GetInterlocuteursConnectes() override;
    std::vector<TGUID> GetIdentifiantsImage() override;
    RefPtr<IGestionnaireReponsesServicesInvocables> GetGestionnaireReponses() override {
        return FReponses;
    }
    RefPtr<IInvocateurMultiple> GetInvocateurAbonnes() override { return FAbonnes; }
    TypeInfoInterlocuteursConnectes GetInfoInterlocuteursConnectes(IIntermediaire* AIntermediaire,
                                                                   bool AAvecEtape) override;
    void AjouterInterlocuteursConnectes(const TypeInfoInterlocuteursConnectes& AInfos,
                                        IIntermediaire* AIntermediaire,
                                        bool ANouvelIntermediaire) override;
    void RetirerInterlocuteursConnectes(const TypeInfoInterlocuteursConnectes& AInfos,
                                        IIntermediaire* AIntermediaire) override;
    TypeInfoItineraire GetInfoItineraire(const TGUID& AId) override;

    // IInterlocuteur: exchanges
    void TransmettreRequete(const TGUID& AIdSource, const TGUID& AIdDestination,
                            std::uint32_t ANumero, std::int32_t AAutorisations,
                            const TGUID& AGuidService, std::int32_t AIndiceMethode,
                            const Octets& AParametres, const Octets& ADonneesAnnexes) override;
    void TransmettreReponse(const TGUID& AIdSource, const TGUID& AIdDestination,
                            std::uint32_t ANumero, std::int32_t AAutorisations,
                            std::uint8_t AStatut, const Octets& ADonnees) override;
    void TransmettreDonneesAdressees(const TGUID& AIdSource, const TGUID& AIdDestination,
                                     const TGUID& AIdCanal, const Octets& ADonnees) override;
    void TransmettreSignalCanal(const TGUID& AIdSource, const TGUID& AIdDestination,
                                const TGUID& AIdCanal) override;
    bool VerifierEnvoiNotification(const TGUID& AIdCible, std::int32_t AAutorisations) override;
    Octets SerialiserException(std::exception& E) override;
    std::exception_ptr DeserialiserException(const Octets& ADonnees) override;
    void InterrompreAttente(const TGUID& AIdSource, const TGUID& AIdDestination,
                            std::uint32_t ANumero, std::int32_t AAutorisations,
                            const String& AMessage) override;
    void BloquerInterlocuteur(const TGUID& AIdSource, std::int32_t ADureeEnMinutes,
                              const String& ARaison) override;

    // IInterlocuteur: proxies of a remote representation
    void ActiverProxies(TGestionnaireInvocateursMultiplesCS* AGestionnaire) override;
    void DesactiverProxies(TGestionnaireInvocateursMultiplesCS* AGestionnaire) override;
    bool ProxiesActifs() override { return FEtatProxies == EtatProxies::Actifs; }
    void ViderNotificationsEnAttente() override { FNotificationsEnAttente.clear(); }
    void VerifierContraintesApplicatives() override;
    Octets GetDonneesAnnexes(std::int32_t AAutorisations) override;

protected:
    ~TInterlocuteur() override;
    void AfterConstruction() override;

private:
    enum class EtatProxies : std::uint8_t { Inactifs = 0, EnActivation = 1, Actifs = 2 };
    using TableRoutage = std::map<TGUID, TypeInfoRoutageInterlocuteur>;
    // The isolation groups an intermediary may hear of; none: no filter.
    struct IsolationsIntermediaire {
        RefPtr<IIntermediaire> Intermediaire;
        std::optional<TypeEnsemble<TGUID>> Isolations;
    };
    using TypeIsolationsParIntermediaire = std::vector<IsolationsIntermediaire>;

    // Reception (InterlocuteurReception.cpp)
    bool SourceAdmise(IIntermediaire* AIntermediaireSource, const TGUID& AIdSource,
                      const TGUID& AIdDestination, std::uint32_t ANumero,
                      std::int32_t AAutorisations) const;
    void RecevoirRequete(IIntermediaire* AIntermediaireSource, const TGUID& AIdSource,
                         const TGUID& AIdDestination, std::uint32_t ANumero,
                         std::int32_t AAutorisations, const Octets& ADonnees);

    // Transmission (InterlocuteurTransmission.cpp)
    void VerifierConnecte() const;
    // The entry of AId; ERoutageImpossible(Silencieux) "vers" when absent.
    TypeInfoRoutageInterlocuteur& EntreeVers(const TGUID& AId, bool ASilencieux);
    // Raises when the request came through a channel end whose party was
    // not granted the service (ControleAccesService).
    void VerifierServiceAccorde(const TGUID& AGuidService);
    void ExecuterRequete(std::uint32_t ANumero, std::int32_t AAutorisations,
                         const TGUID& AGuidService, std::int32_t AIndiceMethode,
                         const Octets& AParametres, const Octets& ADonneesAnnexes,
                         Octets& AResultat, bool& AAvecReponse);
    // Channel data and signals travel along the route of the destination
    // to the peer whose identity is the channel GUID, which gives them to
    // its own end of the channel.
    void AcheminerVersCanal(
        const TGUID& AIdSource, const TGUID& AIdDestination, const TGUID& AIdCanal,
        std::int32_t AAutorisations, const std::function<Octets()>& APayload,
        const std::function<void(IInterlocuteur&)>& AVersPair,
        const std::function<void(IIntermediaireCommunication&)>& AVersExtremite);
    void LivrerReponse(const TGUID& AIdSource, std::uint32_t ANumero, std::int32_t AAutorisations,
                       std::uint8_t AStatut, const Octets& ADonnees);

    // Routing (InterlocuteurRoutage.cpp, InterlocuteurDeclarations.cpp)
    void TraiterDeclarationConnectes(
        IIntermediaire* AIntermediaire,
        const TypeInfoInterlocuteursConnectesPortableEtDeclarant& AInfos);
    void TraiterRetraitConnectes(IIntermediaire* AIntermediaire,
                                 const TypeInfoInterlocuteursConnectesPortableEtDeclarant& AInfos);
    void TraiterVerificationRoute(IIntermediaire* AIntermediaire, const TGUID& AIdSource,
                                  const TGUID& AIdDestination, std::int32_t AAutorisations);
    void EnvoyerInfoRoutage(IIntermediaire* AIntermediaire, std::int32_t AAutorisations,
                            const TypeInfoInterlocuteursConnectesPortable& AInfos);
    void EnvoyerInfoRoutage(IIntermediaire* AIntermediaire, std::int32_t AAutorisations,
                            const TypeInfoInterlocuteursConnectes& AInfos);
    TypeIsolationsParIntermediaire GetIsolationsParIntermediaire(IIntermediaire* AExclu) const;
    TypeInfoInterlocuteursConnectes FiltrerParIsolation(
        const TypeInfoInterlocuteursConnectes& AInfos,
        const std::optional<TypeEnsemble<TGUID>>& AIsolations) const;
    void PropagerAjouts(const TypeInfoInterlocuteursConnectes& AAjouts,
                        const TypeIsolationsParIntermediaire& AIsolations);
    void PropagerRetraits(const TypeInfoInterlocuteursConnectes& ARetraits,
                          const TypeIsolationsParIntermediaire& AIsolations, bool AVersDistants);
    void RecalculerEnsembles();
    void DeclencherEvenements();
    void OublierBlocagesObsoletes();

    std::int32_t FFonctions;
    RefPtr<IConnecteurInterlocuteur> FConnecteur;
    RefPtr<IDOMDocument> FInfoProtection;
    Octets FInfoProtectionOctets;
    bool FDistant;
    bool FIsolation;
    TGUID FIdIsolation;
    TypeClasseFormatSerialisation FClasseFS;
    TListeProxiesServicesInvocables FListeProxies;
    TGestionnaireInvocateursMultiplesCS FInvocateursCS;
    RefPtr<IGestionDonneesAnnexes> FGestionDonneesAnnexes;
    TGUID FIdentifiant;
    TGUID FIdInterlocuteurOrig;
    TGUID FIdInterlocuteurDeclarant;
    TGUID FIdDemandeurCourant;
    TGUID FIdCibleNotifications;
    String FDescription;
    EtatProxies FEtatProxies;
    TypeNotificationsCSEnAttente FNotificationsEnAttente;
    RefPtr<IContexteSerialisation> FContexteSerialisation;
    RefPtr<IContexteSerialisation> FContexteInterlocuteur;
    TableRoutage FRoutage;
    TypeEnsemble<RefPtr<IInterlocuteur>> FInterlocuteursConnectes, FInterlocuteursConnectesPrec;
    TypeEnsemble<TGUID> FIdentifiantsImage, FIdentifiantsImagePrec;
    RefPtr<IGestionnaireReponsesServicesInvocables> FReponses;
    RefPtr<IInvocateurMultiple> FAbonnes;
    std::uint32_t FNumeroRequeteCourante = 0;
    TypeBlocagesInterlocuteur FBlocages;
};

}  // namespace vx
