#include "console/serveurhttp/delegation/GestionASDelegationsAuthentification.h"

#include <algorithm>

#include "console/serveurhttp/entite/GestionServeurAdministreServeurHttpOV.h"
#include "console/serveurhttp/entite/RecensementServeurHttp.h"
#include "http/delegation/MetadataDelegation.h"
#include "ui/controls/messages/I_MessageSimple.h"

namespace vx {

namespace {

ParProtocoleDelegation<FabriqueFenetresDelegation>& FabriquesFenetres() {
    static ParProtocoleDelegation<FabriqueFenetresDelegation> fabriques;
    return fabriques;
}

bool EstGere(TypeDelegationAuthentification AProtocole) {
    for (TypeDelegationAuthentification p : kProtocolesGeres)
        if (p == AProtocole) return true;
    return false;
}

std::size_t Rang(TypeDelegationAuthentification AProtocole) {
    return static_cast<std::size_t>(AProtocole);
}

template <class I>
RefPtr<I> Comme(IFournisseurInformationDelegation* AFournisseur) {
    RefPtr<I> fournisseur = Supports<I>(AFournisseur);
    if (!fournisseur) throw EIntfCastError(MetadataDelegation_RS_InterfaceNonSupportee);
    return fournisseur;
}

TypeStatutContactServeur EtatContact(IFournisseurInformationDelegation* AFournisseur) {
    if (auto saml = Supports<IFournisseurInformationSaml>(AFournisseur))
        return saml->GetServeurSamlContacte();
    if (auto wsFed = Supports<IFournisseurInformationWsFed>(AFournisseur))
        return wsFed->GetServeurWsFedContacte();
    return scs_Inconnu;
}

}  // namespace

TGestionASDelegationsAuthentification::TGestionASDelegationsAuthentification(
    TGestionServeurAdministre& AEntite, RefPtr<IInstanciateurFournisseurInformationDelegation> ACas,
    RefPtr<IInstanciateurFournisseurInformationDelegation> AWsFed,
    RefPtr<IInstanciateurFournisseurInformationDelegation> AEduConnect,
    RefPtr<IInstanciateurFournisseurInformationDelegation> ASaml)
    : Implements(false), FEntite(AEntite) {
    FInstanciateurs[Rang(daCAS)] = std::move(ACas);
    FInstanciateurs[Rang(daWsFed)] = std::move(AWsFed);
    FInstanciateurs[Rang(daEduConnect)] = std::move(AEduConnect);
    FInstanciateurs[Rang(daSAML)] = std::move(ASaml);
    FEntite.AjouterExtension(this, true, true, true);
}

RefPtr<IServiceASGestionDelegationsAuthentifications>
TGestionASDelegationsAuthentification::GetService() {
    return FEntite.GetService<IServiceASGestionDelegationsAuthentifications>();
}

bool TGestionASDelegationsAuthentification::TryGetService(
    RefPtr<IServiceASGestionDelegationsAuthentifications>& AService) {
    return FEntite.TryGetService(AService);
}

void TGestionASDelegationsAuthentification::Actualiser() {
    RefPtr<IServiceASGestionDelegationsAuthentifications> service;
    if (!TryGetService(service)) return;
    String empreinte;
    bool gereEntityIdForce = false;
    TArrayDelegationAuthentification delegations;
    service->GetInfos(empreinte, gereEntityIdForce, delegations);
    FEmpreinteCertificat = empreinte;
    FGereEntityIdForce = gereEntityIdForce;
    FCertificat = THlpCertificat::CertificatParEmpreinteSha1(FEmpreinteCertificat);
    FParametres.clear();
    for (const auto& delegation : delegations) {
        if (!delegation) continue;
        const TypeDelegationAuthentification protocole = delegation->GetProtocole();
        if (!EstGere(protocole)) continue;
        const std::size_t rang = Rang(protocole);
        const auto& instanciateur = FInstanciateurs[rang];
        if (!instanciateur) continue;
        FDelegations[rang] = delegation;
        FEspaces[rang] = delegation->GetEspaces();
        FModesDeLogin[rang] = delegation->GetModesDeLogin();
        for (const auto& configuration : delegation->GetParametres()) {
            if (!configuration) continue;
            TypeGestionParametreDelegationAuth ligne;
            ligne.Protocole = protocole;
            ligne.IdParametres = configuration->GetId();
            ligne.Nom = configuration->GetNom();
            ligne.Actif = configuration->GetActif();
            ligne.EstEntityIdForce = configuration->GetEstEntityIdForce();
            ligne.FournisseurInformation =
                instanciateur->CreerFournisseur(delegation.get(), configuration.get());
            FParametres.push_back(std::move(ligne));
        }
    }
}

void TGestionASDelegationsAuthentification::ModifierParametres(
    IFournisseurInformationDelegation* AFournisseur) {
    try {
        switch (AFournisseur->GetProtocole()) {
            case daCAS: {
                auto cas = Comme<IFournisseurInformationCas>(AFournisseur);
                GetService()->ModifierParametresCas(cas->GetIdParametres(), cas->GetNom(),
                                                    cas->GetUrlDeService(),
                                                    ParamAuthCasEnTexte(cas->GetParamAuthCas()));
                break;
            }
            case daWsFed: {
                auto wsFed = Comme<IFournisseurInformationWsFed>(AFournisseur);
                GetService()->ModifierParametresWsFed(
                    wsFed->GetIdParametres(), wsFed->GetNom(), wsFed->GetUrlDeService(),
                    ParamAuthWsFedEnTexte(wsFed->GetParamAuthWsFed()),
                    wsFed->GetEstEntityIdForce());
                break;
            }
            case daSAML: {
                auto saml = Comme<IFournisseurInformationSaml>(AFournisseur);
                GetService()->ModifierParametresSaml(
                    saml->GetIdParametres(), saml->GetNom(), saml->GetUrlDeService(),
                    saml->GetUrlMetadataServeur(), saml->GetIdentifiantUnique(),
                    saml->GetLoginDirect(), saml->GetDirectToutLeTemps(),
                    saml->GetDirectPasDeReponse());
                break;
            }
            default:
                return;
        }
        Actualiser();
    } catch (const Exception& e) {
        I_MessageSimple::AfficherInformation(e.Message(), String());
    }
}

void TGestionASDelegationsAuthentification::CreerParametres(
    IFournisseurInformationDelegation* AFournisseur) {
    RefPtr<IServiceASGestionDelegationsAuthentifications> service = GetService();
    try {
        switch (AFournisseur->GetProtocole()) {
            case daCAS: {
                auto cas = Comme<IFournisseurInformationCas>(AFournisseur);
                service->CreerParametresCas(cas->GetNom(), cas->GetUrlDeService(),
                                            ParamAuthCasEnTexte(cas->GetParamAuthCas()));
                Actualiser();
                break;
            }
            case daSAML: {
                auto saml = Comme<IFournisseurInformationSaml>(AFournisseur);
                const TGUID id = service->CreerParametresSaml(
                    saml->GetNom(), saml->GetUrlDeService(), saml->GetUrlMetadataServeur(),
                    saml->GetIdentifiantUnique(), saml->GetLoginDirect(),
                    saml->GetDirectToutLeTemps(), saml->GetDirectPasDeReponse());
                Actualiser();
                AttendreContact(id);
                break;
            }
            case daWsFed: {
                auto wsFed = Comme<IFournisseurInformationWsFed>(AFournisseur);
                const TGUID id = service->CreerParametresWsFed(
                    wsFed->GetNom(), wsFed->GetUrlDeService(),
                    ParamAuthWsFedEnTexte(wsFed->GetParamAuthWsFed()));
                Actualiser();
                AttendreContact(id);
                break;
            }
            default:
                break;
        }
    } catch (const Exception& e) {
        I_MessageSimple::AfficherInformation(e.Message(), String());
    }
    Actualiser();
}

void TGestionASDelegationsAuthentification::AttendreContact(const TGUID& AIdParametres) {
    // The provider given to the creation is a snapshot that never changes:
    // the new configuration's refreshed row tells when the server is done.
    for (int passage = 0; passage < kPassagesAttenteCreation; ++passage) {
        TypeStatutContactServeur etat = scs_Inconnu;
        for (const auto& ligne : FParametres)
            if (ligne.IdParametres == AIdParametres)
                etat = EtatContact(ligne.FournisseurInformation.get());
        if (etat != scs_EnCours) return;
        I_Attente::AttendreDelai(FEntite.Attente().get(), kDelaiPassageCreation, 0);
        Actualiser();
    }
}

void TGestionASDelegationsAuthentification::AffecterEmpreinteCertificat(ICertificat* ACertificat) {
    RefPtr<ICertificat> certificat(ACertificat);
    GetService()->AffecterEmpreinteCertificat(
        THlpCertificat::EmpreinteSha1DeCertificat(certificat));
    FCertificat = certificat;
    Actualiser();
}

void TGestionASDelegationsAuthentification::AffecterModesDeLoginOuEspaces(
    const ParProtocoleDelegation<TypeModesDeLogin>& AModes,
    const ParProtocoleDelegation<TypeOrdinauxEspaces>& AEspaces) {
    TArrayAffectationProtocole affectations;
    for (TypeDelegationAuthentification p : kProtocolesGeres) {
        TypeAffectationsProtocole a{};
        a.Protocole = p;
        a.ModesDeLogin = AModes[Rang(p)];
        a.Espaces = AEspaces[Rang(p)];
        affectations.push_back(a);
    }
    GetService()->AffecterModesDeLoginOuEspaces(affectations);
    Actualiser();
}

void TGestionASDelegationsAuthentification::AffecterActif(TypeDelegationAuthentification AProtocole,
                                                          const TGUID& AIdParametres, bool AActif) {
    GetService()->AffecterActif(AProtocole, AIdParametres, AActif);
    Actualiser();
}

void TGestionASDelegationsAuthentification::SupprimerConfiguration(
    TypeDelegationAuthentification AProtocole, const TGUID& AIdParametres) {
    GetService()->SupprimerConfiguration(AProtocole, AIdParametres);
    Actualiser();
}

TypeModesDeLogin TGestionASDelegationsAuthentification::GetModesDeLoginProtocole(
    TypeDelegationAuthentification AProtocole) const {
    return FModesDeLogin[Rang(AProtocole)];
}

TypeOrdinauxEspaces TGestionASDelegationsAuthentification::GetEspacesProtocole(
    TypeDelegationAuthentification AProtocole) const {
    return FEspaces[Rang(AProtocole)];
}

bool TGestionASDelegationsAuthentification::AjoutConfigurationPossible(
    TypeDelegationAuthentification AProtocole) const {
    const auto& delegation = FDelegations[Rang(AProtocole)];
    return delegation && delegation->AjoutConfigurationPossible();
}

const TypeGestionParametreDelegationAuth* TGestionASDelegationsAuthentification::PremiereLigne(
    TypeDelegationAuthentification AProtocole) const {
    for (const auto& ligne : FParametres)
        if (ligne.Protocole == AProtocole) return &ligne;
    return nullptr;
}

TypeModesDeLogin TGestionASDelegationsAuthentification::GetModesDeLoginConfiguration(
    TypeDelegationAuthentification AProtocole) const {
    const auto* ligne = PremiereLigne(AProtocole);
    return ligne && ligne->FournisseurInformation ? ligne->FournisseurInformation->GetModesDeLogin()
                                                  : TypeModesDeLogin();
}

TypeOrdinauxEspaces TGestionASDelegationsAuthentification::GetEspacesConfiguration(
    TypeDelegationAuthentification AProtocole) const {
    const auto* ligne = PremiereLigne(AProtocole);
    return ligne && ligne->FournisseurInformation ? ligne->FournisseurInformation->GetEspaces()
                                                  : TypeOrdinauxEspaces();
}

bool TGestionASDelegationsAuthentification::ProtocoleActif(
    TypeDelegationAuthentification AProtocole) const {
    return std::any_of(FParametres.begin(), FParametres.end(),
                       [&](const auto& L) { return L.Protocole == AProtocole && L.Actif; });
}

PFournisseurInformationDelegation TGestionASDelegationsAuthentification::GetFournisseurActif(
    TypeDelegationAuthentification AProtocole) const {
    for (const auto& ligne : FParametres)
        if (ligne.Protocole == AProtocole && ligne.Actif) return ligne.FournisseurInformation;
    return nullptr;
}

PFournisseurInformationDelegation
TGestionASDelegationsAuthentification::CreerFournisseurNouvelleConfiguration(
    TypeDelegationAuthentification AProtocole) {
    const auto& instanciateur = FInstanciateurs[Rang(AProtocole)];
    if (!instanciateur) return nullptr;
    return instanciateur->CreerFournisseurNouvelleConfiguration(
        FDelegations[Rang(AProtocole)].get());
}

void DefinirFenetresDelegation(TypeDelegationAuthentification AProtocole,
                               FabriqueFenetresDelegation AFabrique) {
    FabriquesFenetres()[Rang(AProtocole)] = std::move(AFabrique);
}

RefPtr<IFournisseurFrameConfigurationDelegation> CreerFenetresDelegation(
    TypeDelegationAuthentification AProtocole, TGestionServeurAdministre& AEntite) {
    const auto& fabrique = FabriquesFenetres()[Rang(AProtocole)];
    return fabrique ? fabrique(AEntite) : nullptr;
}

namespace {

template <class T>
RefPtr<IInstanciateurFournisseurInformationDelegation> Instanciateur(
    TGestionServeurAdministre& AEntite, TypeDelegationAuthentification AProtocole) {
    return RefPtr<IInstanciateurFournisseurInformationDelegation>(
        Creer<T>(AEntite, CreerFenetresDelegation(AProtocole, AEntite).get()));
}

}  // namespace

void InscrireDelegationsServeurHttp() {
    RecensementServeurHttp::DefinirEtape(
        EtapeServeurHttp::Delegations, [](TGestionServeurAdministreServeurHttpOV& AEntite) {
            TGestionServeurAdministre& entite = AEntite;
            // Made in the protocols' order (not an argument list's).
            auto cas = Instanciateur<TInstanciateurFournisseurInformationsCasHttpOV>(entite, daCAS);
            auto wsFed =
                Instanciateur<TInstanciateurFournisseurInformationsWsFedHttpOV>(entite, daWsFed);
            auto saml =
                Instanciateur<TInstanciateurFournisseurInformationsSamlHttpOV>(entite, daSAML);
            // The entity's extensions hold it from here.
            Creer<TGestionASDelegationsAuthentification>(entite, cas, wsFed, nullptr, saml);
        });
}

}  // namespace vx
