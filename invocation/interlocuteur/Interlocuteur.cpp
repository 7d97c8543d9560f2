#include "invocation/interlocuteur/Interlocuteur.h"

#include <memory>

#include "foundation/objects/GardeSortie.h"
#include "foundation/objects/Possede.h"
#include "foundation/streams/BytesStream.h"
#include "foundation/text/Encodage.h"
#include "foundation/text/Format.h"
#include "invocation/erreurs/ExceptionReponse.h"
#include "invocation/interlocuteur/AbonneInterlocuteur.vxd.h"
#include "invocation/interlocuteur/ExceptionsInterlocuteur.h"
#include "invocation/interlocuteur/ProxiesDistants.h"
#include "invocation/interlocuteur/ServicesIntegres.h"
#include "invocation/reponses/GestionnaireReponsesServicesInvocables.h"
#include "invocation/trames/Autorisations.h"
#include "serialisation/formats/FormatsSerialisation.h"
#include "serialisation/formatters/BinaryFormatter.h"

namespace vx {

namespace {

// The description text: what the peer is, for traces and route steps.
constexpr StringView kFormatDescription =
    u"{\"type\":\"endpoint\",\"id\":\"%0:s\",\"attributes\":\"0x%1:.8x\"}";

}  // namespace

TInterlocuteur::TInterlocuteur(std::int32_t AFonctions, const RefPtr<IInterface>& AConnecteur,
                               const RefPtr<IDOMDocument>& AInfoProtection, bool AIsolation,
                               const TGUID* AIdIsolation, TypeClasseFormatSerialisation AClasseFS,
                               bool ADistant, const TGUID* AIdInterlocuteurOrig,
                               const TGUID* AIdInterlocuteurDeclarant)
    : FFonctions(AFonctions),
      FConnecteur(Supports<IConnecteurInterlocuteur>(AConnecteur)),
      FInfoProtection(AInfoProtection),
      FDistant(ADistant),
      FIsolation(AIsolation),
      FIdIsolation(AIdIsolation ? *AIdIsolation : TGUID{}),
      FClasseFS(AClasseFS ? AClasseFS : TFSTout::Classe()),
      FIdentifiant(NouveauGuid()),
      FIdInterlocuteurOrig(AIdInterlocuteurOrig ? *AIdInterlocuteurOrig : FIdentifiant),
      FIdInterlocuteurDeclarant(AIdInterlocuteurDeclarant ? *AIdInterlocuteurDeclarant : TGUID{}),
      FDescription(Format(kFormatDescription, {GuidEnTexte(FIdentifiant), FFonctions})),
      FEtatProxies(ADistant ? EtatProxies::Inactifs : EtatProxies::Actifs),
      FReponses(Creer<TGestionnaireReponsesServicesInvocables>()),
      FAbonnes(CreerInvocateurMultiple(TypeInfo_IAbonneInterlocuteur(), geiAbandonner)) {
    // Exceptions of routing travel back to callers: their classes must be
    // readable wherever a peer exists.
    DeclarerExceptionsInterlocuteur();
}

TInterlocuteur::~TInterlocuteur() = default;

void TInterlocuteur::AfterConstruction() {
    TObjetInterfacable::AfterConstruction();
    SetConnecte(true);
}

Octets TInterlocuteur::GetInfoProtectionOctets() {
    if (FInfoProtectionOctets.empty() && FInfoProtection)
        FInfoProtectionOctets = FInfoProtection->Save();
    return FInfoProtectionOctets;
}

void TInterlocuteur::SetContexteSerialisation(const RefPtr<IContexteSerialisation>& AContexte) {
    FContexteSerialisation = AContexte;
    FContexteInterlocuteur = nullptr;
}

RefPtr<IContexteSerialisation> TInterlocuteur::GetContexteSerialisationInterlocuteur() {
    if (!FContexteInterlocuteur) {
        RefPtr<IContexteSerialisation> contexte(
            Creer<TContexteSerialisation>(FContexteSerialisation));
        // Not counted: the context lives inside the peer.
        contexte->SetObjet(u"Interlocuteur", this);
        FContexteInterlocuteur = std::move(contexte);
    }
    return FContexteInterlocuteur;
}

void TInterlocuteur::SetConnecte(bool AConnecte) {
    if (AConnecte == EstConnecte()) return;
    if (AConnecte) {
        TypeInfoRoutageInterlocuteur propre;
        propre.Cible = this;
        propre.IdIsolation = FIdIsolation;
        FRoutage.emplace(FIdentifiant, std::move(propre));
        if (!FDistant)
            if (TCreationServicesIntegres creation = CreationServicesIntegres())
                creation(*this, FClasseFS);
        return;
    }
    // Keeps the peer alive while its table, which may hold its last
    // reference, is taken apart.
    RefPtr<IInterlocuteur> garde(this);
    FInvocateursCS.ViderListeProxies();
    FListeProxies.Vider();
    if (FDistant) FEtatProxies = EtatProxies::Inactifs;
    FContexteInterlocuteur = nullptr;
    RetirerInterlocuteursConnectes(GetInfoInterlocuteursConnectes(nullptr, false), nullptr);
    // Assigned, not cleared: a set cleared while it shares its storage keeps
    // the references of that storage.
    FInterlocuteursConnectes = {};
    FInterlocuteursConnectesPrec = {};
    FIdentifiantsImage = {};
    FIdentifiantsImagePrec = {};
    TableRoutage routage = std::move(FRoutage);
    FRoutage.clear();
    routage.clear();
    if (!FReponses->EstVide())
        FReponses->Terminer(0, true, ChargerChaineRessource(I_Interlocuteur_RS_CanalFerme));
    ActiverConnecteur(false);
}

void TInterlocuteur::ActiverConnecteur(bool AActif) {
    // A remote representation holds its local peer's connector for its
    // invokers only (GetConnecteur gives it nil): its disconnection must not
    // stop the connector that serves every other channel.
    if (FConnecteur && !FDistant) FConnecteur->Activer(AActif);
    if (AActif) SetConnecte(true);
}

RefPtr<IFabriqueInvocateursInterlocuteurs> TInterlocuteur::GetFabriqueInvocateurs() {
    // A remote representation holds the connector of the peer that made it.
    return FConnecteur ? FConnecteur->GetFabriqueInvocateurs() : nullptr;
}

std::vector<RefPtr<IInterlocuteur>> TInterlocuteur::GetInterlocuteursConnectes() {
    return FInterlocuteursConnectes.Items();
}

std::vector<TGUID> TInterlocuteur::GetIdentifiantsImage() {
    return FIdentifiantsImage.Items();
}

Octets TInterlocuteur::SerialiserException(std::exception& E) {
    return SerialiserExceptionReponse(E, FContexteSerialisation);
}

std::exception_ptr TInterlocuteur::DeserialiserException(const Octets& ADonnees) {
    Possede<EExceptionSerialisable> exception =
        DeserialiserExceptionReponse(ADonnees, FContexteSerialisation);
    try {
        exception->Lever();
    } catch (...) {
        return std::current_exception();
    }
}

void TInterlocuteur::InterrompreAttente(const TGUID& AIdSource, const TGUID& AIdDestination,
                                        std::uint32_t ANumero, std::int32_t AAutorisations,
                                        const String& AMessage) {
    EInterruptionAttenteReponse interruption(AMessage);
    const Octets octets = SerialiserException(interruption);
    TransmettreReponse(AIdSource, AIdDestination, ANumero, AAutorisations | AUT_RENVOI, 1, octets);
}

void TInterlocuteur::BloquerInterlocuteur(const TGUID& AIdSource, std::int32_t ADureeEnMinutes,
                                          const String& ARaison) {
    FBlocages.push_back(TypeBlocageInterlocuteur::Create(AIdSource, ADureeEnMinutes, ARaison));
}

bool TInterlocuteur::VerifierEnvoiNotification(const TGUID& AIdCible, std::int32_t AAutorisations) {
    bool autoriser = true;
    if ((AAutorisations & AUT_NOTIFICATION_CIBLEE) != 0 && FIdCibleNotifications != TGUID{})
        autoriser = AIdCible == FIdCibleNotifications;
    if (autoriser)
        Supports<IAbonneInterlocuteur>(FAbonnes->GetDiffuseur())
            ->SurEnvoiNotification(this, AIdCible, AAutorisations, autoriser);
    return autoriser;
}

void TInterlocuteur::VerifierContraintesApplicatives() {
    Supports<IAbonneInterlocuteur>(FAbonnes->GetDiffuseur())
        ->SurVerificationContraintesApplicatives(FIdDemandeurCourant);
}

Octets TInterlocuteur::GetDonneesAnnexes(std::int32_t AAutorisations) {
    Octets donnees;
    if (FGestionDonneesAnnexes) {
        try {
            Possede<TBinaryFormatter> f(
                Creer<TBinaryFormatter>(&TEncodage::UTF8(), std::make_unique<TBytesStream>()));
            FGestionDonneesAnnexes->EcrireDonneesAnnexes(f.get(), AAutorisations);
            donnees = f->GetFlux()->GetContenu();
        } catch (...) {
            // The calls that registered for this request will get no
            // response: their waits end with the error.
            FReponses->InterrompreAbonnementsRecents(MessageDException(std::current_exception()));
            throw;
        }
    }
    FReponses->OublierAbonnementsRecents();
    return donnees;
}

void TInterlocuteur::ActiverProxies(TGestionnaireInvocateursMultiplesCS* AGestionnaire) {
    if (FEtatProxies != EtatProxies::Inactifs || !EstConnecte()) return;
    // Kept alive: a disconnection during the calls below may drop the
    // table's reference to this representation.
    RefPtr<IInterlocuteur> garde(this);
    auto vider = [this] {
        FInvocateursCS.ViderListeProxies();
        FListeProxies.Vider();
    };
    FEtatProxies = EtatProxies::EnActivation;
    // A failure, or a disconnection meanwhile, leaves nothing of what was built.
    TGardeSortie abandon([&] {
        FEtatProxies = EtatProxies::Inactifs;
        vider();
    });
    RefPtr<IFabriqueInvocateursInterlocuteurs> fabrique = GetFabriqueInvocateurs();
    if (!fabrique) throw Exception(Interlocuteur_RS_ActivationProxiesIndisponible);
    RefPtr<IInvocateurService> invocateur =
        fabrique->CreerInvocateur(this, FIdInterlocuteurOrig, 0, 0);
    FGestionDonneesAnnexes = nullptr;
    RefPtr<IGestionDonneesAnnexes> gestion;
    ConstruireProxiesDistants(FListeProxies, invocateur, &FInvocateursCS, FClasseFS, gestion);
    FGestionDonneesAnnexes = gestion;
    // Disconnected meanwhile: nothing of what was built may stay.
    if (FEtatProxies == EtatProxies::Inactifs) return;
    FEtatProxies = EtatProxies::Actifs;
    if (AGestionnaire) AGestionnaire->AbonnerProxies(FInvocateursCS, apiProxyDelencheInvocateur);
    TypeNotificationsCSEnAttente enAttente = std::exchange(FNotificationsEnAttente, {});
    for (const TypeNotificationCSEnAttente& n : enAttente)
        FInvocateursCS.InvoquerService(n.GuidService, n.IndiceMethode, n.Parametres,
                                       n.DonneesAnnexes, FGestionDonneesAnnexes.get(),
                                       FContexteSerialisation, n.Autorisations);
    abandon.Desarmer();
}

void TInterlocuteur::DesactiverProxies(TGestionnaireInvocateursMultiplesCS* AGestionnaire) {
    if (!FDistant) return;
    if (AGestionnaire) AGestionnaire->DesabonnerProxies(FInvocateursCS);
    FEtatProxies = EtatProxies::Inactifs;
    FListeProxies.Vider();
    FInvocateursCS.ViderListeProxies();
}

void TInterlocuteur::DeclarerInterlocuteursConnectes(IIntermediaire* AIntermediaire) {
    TypeInfoInterlocuteursConnectes infos = GetInfoInterlocuteursConnectes(AIntermediaire, true);
    const TypeInfoEtapeItineraire etape =
        TypeInfoEtapeItineraire::CreerPourIntermediaire(AIntermediaire);
    for (TypeInfoInterlocuteurConnecte& info : infos) info.InfoItineraire.push_back(etape);
    EnvoyerInfoRoutage(AIntermediaire, AUT_ROUTAGE | AUT_DECLARATION_CONNECTES, infos);
}

}  // namespace vx
