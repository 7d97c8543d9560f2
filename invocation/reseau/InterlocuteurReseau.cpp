#include "invocation/reseau/InterlocuteurReseau.h"

#include "foundation/services/BouclePrincipale.h"
#include "invocation/interlocuteur/ExceptionsInterlocuteur.h"
#include "invocation/routage/InfoConnectesPortable.h"
#include "invocation/trames/Autorisations.h"
#include "transport/chiffrement/FabriqueChiffreurAES.h"

namespace vx {

namespace {

constexpr std::int32_t kSansErreurSiFerme = AUT_RETRAIT_CONNECTES;

TGestionnaireInvocateursMultiples& Gestionnaire(IConnecteurReseau& AConnecteur) {
    return *AConnecteur.GetGestionnaireInvocateursMultiples();
}

}  // namespace

// What the end point's subscribers hold instead of the intermediary: it
// leads to the intermediary only while that one is open, so the
// subscribers never keep a closed intermediary alive.
class TDelegueIntermediaireReseau : public TObjetInterfacable {
public:
    explicit TDelegueIntermediaireReseau(TIntermediaireReseau* AIntermediaire)
        : FIntermediaire(AIntermediaire) {}
    void Detacher() { FIntermediaire = nullptr; }

    void TraiterOrdreReseau(TypeIdentConnexion AIdentConnexion, TGUID AIdSource, TGUID AIdCible,
                            std::int32_t AIdEchange, std::int32_t AAutorisations, Octets ADonnees,
                            bool* ATraite) {
        if (!FIntermediaire) return;
        RefPtr<TIntermediaireReseau> garde(FIntermediaire);
        garde->Recevoir(AIdentConnexion, AIdSource, AIdCible, AIdEchange, AAutorisations, ADonnees,
                        ATraite);
    }
    void TesterIdentAttribue(TypeIdentConnexion AIdentConnexion, bool* AAttribue) {
        if (FIntermediaire && FIntermediaire->IdentConnexion() == AIdentConnexion)
            *AAttribue = true;
    }
    void SurDeconnexion(String ANomCanal) {
        if (!FIntermediaire) return;
        RefPtr<TIntermediaireReseau> garde(FIntermediaire);
        garde->SurDeconnexion(std::move(ANomCanal));
    }

    auto AbonneOrdre() {
        return TypePtrMethode<TEvenementTraiterOrdreReseau>::De<
            &TDelegueIntermediaireReseau::TraiterOrdreReseau>(this);
    }
    auto AbonneTest() {
        return TypePtrMethode<TEvenementTesterIdentAttribue>::De<
            &TDelegueIntermediaireReseau::TesterIdentAttribue>(this);
    }
    auto AbonneDeconnexion() {
        return TypePtrMethode<TEvenementDeconnexionServeur>::De<
            &TDelegueIntermediaireReseau::SurDeconnexion>(this);
    }

private:
    TIntermediaireReseau* FIntermediaire;  // not counted
};

// --- The peer

namespace {

// The peer's subscription to the announcements (the manager keeps method
// pointers: this one leads to the peer).
auto AbonneAnnonces(TInterlocuteurReseau* AInterlocuteur) {
    return TypePtrMethode<TEvenementIdentConnexionAttribueEtPropage>{
        AInterlocuteur, [](void* AObjet, TypeIdentConnexion AIdent, String AInfo) {
            static_cast<TInterlocuteurReseau*>(AObjet)->SurIdentConnexion(AIdent, std::move(AInfo));
        }};
}

}  // namespace

TInterlocuteurReseau::TInterlocuteurReseau(std::int32_t AFonctions,
                                           const RefPtr<IConnecteurReseau>& AConnecteur,
                                           const RefPtr<IDOMDocument>& AInfoProtection,
                                           bool AIsolation, const TGUID* AIdIsolation,
                                           TypeClasseFormatSerialisation AClasseFS)
    : TInterlocuteur(AFonctions, RefPtr<IInterface>(AConnecteur.get()), AInfoProtection, AIsolation,
                     AIdIsolation, AClasseFS, false),
      FConnecteur(AConnecteur) {
    Gestionnaire(*FConnecteur)
        .GetInvocateurMultipleMethode<TEvenementIdentConnexionAttribueEtPropage>()
        ->Abonner(AbonneAnnonces(this));
}

TInterlocuteurReseau::~TInterlocuteurReseau() {
    Gestionnaire(*FConnecteur)
        .GetInvocateurMultipleMethode<TEvenementIdentConnexionAttribueEtPropage>()
        ->Desabonner(AbonneAnnonces(this));
}

void TInterlocuteurReseau::SurIdentConnexion(TypeIdentConnexion AIdentConnexion,
                                             String AInfoConnexion) {
    bool attribue = false;
    Gestionnaire(*FConnecteur)
        .GetDiffuseurMethode<TEvenementTesterIdentAttribue>()(AIdentConnexion, &attribue);
    if (attribue) return;
    try {
        RefPtr<TIntermediaireReseau> intermediaire(
            Creer<TIntermediaireReseau>(this, FConnecteur, AIdentConnexion, AInfoConnexion));
        DeclarerInterlocuteursConnectes(intermediaire.get());
    } catch (const Exception& e) {
        FConnecteur->GetCommuniquant()->FermerCanal(AIdentConnexion, {}, e.Message());
    }
}

// --- The intermediary

TIntermediaireReseau::TIntermediaireReseau(IInterlocuteur* AInterlocuteur,
                                           RefPtr<IConnecteurReseau> AConnecteur,
                                           TypeIdentConnexion AIdentConnexion, String ANom)
    : FInterlocuteur(AInterlocuteur),
      FConnecteur(std::move(AConnecteur)),
      FIdentConnexion(AIdentConnexion),
      FNom(std::move(ANom)),
      FChiffreurParDefaut(CreerChiffreurAESParDefaut()),
      FDelegue(Creer<TDelegueIntermediaireReseau>(this)) {
    TGestionnaireInvocateursMultiples& g = Gestionnaire(*FConnecteur);
    g.GetInvocateurMultipleMethode<TEvenementTraiterOrdreReseau>()->Abonner(
        FDelegue->AbonneOrdre());
    g.GetInvocateurMultipleMethode<TEvenementTesterIdentAttribue>()->Abonner(
        FDelegue->AbonneTest());
    g.GetInvocateurMultipleMethode<TEvenementDeconnexionServeur>()->Abonner(
        FDelegue->AbonneDeconnexion());
    // The connection keeps its intermediary while it is open (the
    // subscriptions lead here only through the delegate).
    _AddRef();
}

TIntermediaireReseau::~TIntermediaireReseau() {
    if (!EstFerme()) {
        FConnecteur->GetCommuniquant()->FermerCanal(FIdentConnexion, {IFC_SurDestructionConnecteur},
                                                    String());
        Fermer();
    }
}

void TIntermediaireReseau::TraiterDonneesCanal(const Octets& ASecret) {
    FChiffreur = ASecret.empty() ? nullptr : CreerChiffreurAESSecretOptionnel(ASecret);
}

void TIntermediaireReseau::FermerCanal() {
    if (EstFerme()) return;
    FConnecteur->GetCommuniquant()->FermerCanal(FIdentConnexion, {IFC_SurDemandeFermeture},
                                                String());
}

IChiffreur* TIntermediaireReseau::ChiffreurCanal(std::int32_t AAutorisations) {
    if (FChiffreur) return FChiffreur.get();
    if ((AAutorisations & AUT_ROUTAGE) != 0) return FChiffreurParDefaut.get();
    return nullptr;
}

IChiffreur* TIntermediaireReseau::ChiffreurEnvoi(std::int32_t AAutorisations) {
    IChiffreur* chiffreur = ChiffreurCanal(AAutorisations);
    if (!chiffreur) throw Exception(InterlocuteurReseau_RS_CleChiffrementNonDefinie);
    return chiffreur;
}

void TIntermediaireReseau::TraiterMessageRecu(IIntermediaire* /*AIntermediaireSource*/,
                                              const TGUID& AIdSource, const TGUID& AIdDestination,
                                              std::uint32_t ANumero, std::int32_t AAutorisations,
                                              const Octets& ADonnees) {
    const std::int32_t f = AAutorisations;
    if (EstFerme()) {
        if ((f & kSansErreurSiFerme) != 0) return;
        throw Exception(I_Interlocuteur_RS_CanalFerme);
    }
    if (!FChiffreur && (f & AUT_NOTIFICATION_CS) != 0 &&
        (f & (AUT_DONNEES_CANAL | AUT_DONNEES_CANAL_SECONDAIRES)) != 0)
        return;
    if ((f & AUT_RENVOI) != 0) {
        // Back to the local peer as if from the destination, once the loop
        // has served what is pending: nothing goes on the wire.
        RefPtr<TIntermediaireReseau> moi(this);
        RefPtr<IInterlocuteur> interlocuteur = FInterlocuteur;
        BouclePrincipale()->Poster(
            [moi, interlocuteur, AIdSource, AIdDestination, ANumero, f, ADonnees] {
                interlocuteur->TraiterMessageRecu(moi.get(), AIdDestination, AIdSource, ANumero,
                                                  f & ~AUT_RENVOI, ADonnees);
            });
        return;
    }
    const Octets chiffre = ChiffreurEnvoi(f)->Chiffrer(ADonnees);
    const RefPtr<IConnecteurReseau> connecteur = FConnecteur;
    connecteur->Envoyer(FIdentConnexion, AIdSource, AIdDestination,
                        static_cast<std::int32_t>(ANumero), f, chiffre);
    if (EstFerme() && (f & kSansErreurSiFerme) == 0) throw Exception(I_Interlocuteur_RS_CanalFerme);
}

void TIntermediaireReseau::Recevoir(TypeIdentConnexion AIdentConnexion, const TGUID& AIdSource,
                                    const TGUID& AIdCible, std::int32_t AIdEchange,
                                    std::int32_t AAutorisations, Octets& ADonnees, bool* ATraite) {
    if (EstFerme() || AIdentConnexion != FIdentConnexion) return;
    *ATraite = true;
    RefPtr<TIntermediaireReseau> garde(this);
    try {
        const std::int32_t f = AAutorisations;
        IChiffreur* chiffreur = ChiffreurCanal(f);
        if (!chiffreur) {
            if ((f & AUT_NOTIFICATION_CS) != 0) return;
            throw Exception(InterlocuteurReseau_RS_CleChiffrementNonDefinie);
        }
        // Once keyed, a frame under the default key does not decipher:
        // the connection closes on it.
        const Octets clair = chiffreur->Dechiffrer(ADonnees);
        RefPtr<IInterlocuteur> interlocuteur = FInterlocuteur;
        interlocuteur->TraiterMessageRecu(this, AIdSource, AIdCible,
                                          static_cast<std::uint32_t>(AIdEchange), f, clair);
    } catch (const Exception& e) {
        if (EstFerme()) return;
        TypeInformationsFermetureCanal infos;
        if (dynamic_cast<const EExceptionMauvaisFormatInfoRoutage*>(&e))
            infos = {IFC_ErreurFormatRoutes};
        else if (dynamic_cast<const ERoutageImpossible*>(&e))
            infos = {IFC_RoutageImpossible};
        FConnecteur->GetCommuniquant()->FermerCanal(FIdentConnexion, infos, e.Message());
        Fermer();
    }
}

void TIntermediaireReseau::SurDeconnexion(String ANomCanal) {
    if (ANomCanal == FNom) Fermer();
}

void TIntermediaireReseau::Fermer() {
    if (EstFerme()) return;
    FIdentConnexion = 0;
    TGestionnaireInvocateursMultiples& g = Gestionnaire(*FConnecteur);
    g.GetInvocateurMultipleMethode<TEvenementTraiterOrdreReseau>()->Desabonner(
        FDelegue->AbonneOrdre());
    g.GetInvocateurMultipleMethode<TEvenementTesterIdentAttribue>()->Desabonner(
        FDelegue->AbonneTest());
    g.GetInvocateurMultipleMethode<TEvenementDeconnexionServeur>()->Desabonner(
        FDelegue->AbonneDeconnexion());
    FDelegue->Detacher();
    FDelegue = nullptr;
    FConnecteur = nullptr;
    RefPtr<IInterlocuteur> interlocuteur = std::move(FInterlocuteur);
    RefPtr<TIntermediaireReseau> garde(this);
    _Release();
    interlocuteur->RetirerInterlocuteursConnectes(
        interlocuteur->GetInfoInterlocuteursConnectes(nullptr, false), this);
}

}  // namespace vx
