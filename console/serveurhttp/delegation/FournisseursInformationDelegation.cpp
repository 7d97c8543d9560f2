#include "console/serveurhttp/delegation/FournisseursInformationDelegation.h"

#include "console/serveurhttp/publication/GestionASPublicationServeurHttp.h"
#include "http/delegation/MetadataDelegation.h"
#include "transport/tls/TestCertificatServeur.h"
#include "ui/controls/messages/I_MessageSimple.h"

namespace vx {

namespace {

FabriqueFicheConfigClientCas& FicheConfigClientCas() {
    static FabriqueFicheConfigClientCas fabrique;
    return fabrique;
}

String AdressePublique(TGestionASPublicationServeurHttp* APublication) {
    return APublication ? APublication->Parametres().AdressePublique : String();
}

TGestionASPublicationServeurHttp* Publication(TGestionServeurAdministre& AEntite) {
    return AEntite.GetExtension<TGestionASPublicationServeurHttp>();
}

void TesterPourUrl(const String& AUrl, ICertificat* ACertificat) {
    TesterCertificatUrl(AUrl, RefPtr<ICertificat>(ACertificat));
}

template <class S>
void Verifier(TGestionServeurAdministre& AEntite, const TGUID& AIdAppel, const TGUID& AIdentifiant,
              const String& ANom, const String& AUrl) {
    RefPtr<S> service;
    if (!AEntite.TryGetService(service)) return;
    try {
        service->VerifierUrlMetadata(AIdAppel, AIdentifiant, ANom, AUrl);
    } catch (const Exception& e) {
        I_MessageSimple::AfficherInformation(e.Message(), String());
    }
}

String FederationMetadata(TGestionServeurAdministre& AEntite) {
    RefPtr<IServiceASGestionDelegationsAuthentifications> service;
    if (!AEntite.TryGetService(service)) return {};
    try {
        return service->GetFederationMetadata();
    } catch (const Exception& e) {
        I_MessageSimple::AfficherInformation(e.Message(), String());
        return {};
    }
}

[[noreturn]] void NonImplemente(const char16_t* AOperation) {
    throw ENotImplemented(String(AOperation));
}

}  // namespace

void DefinirFicheConfigClientCas(FabriqueFicheConfigClientCas AFabrique) {
    FicheConfigClientCas() = std::move(AFabrique);
}

TFournisseurInformationsDelegation::TFournisseurInformationsDelegation(
    const TGUID& AIdParametres, const String& ANom, bool AActif,
    IDelegationAuthentificationAS* ADelegation, const TypeModesDeLogin& AModes,
    const TypeModesDeLogin& AModesComplementaires, const TypeOrdinauxEspaces& AEspaces,
    const TypeOrdinauxEspaces& AEspacesComplementaires,
    IFournisseurFrameConfigurationDelegation* AFournisseurFenetre)
    : Implements(true),
      FIdParametres(AIdParametres),
      FNom(ANom),
      FEntityIdForceGere(ADelegation && ADelegation->GetEntityIdForceGere()),
      FActif(AActif),
      FEspaces(AEspaces),
      FEspacesComplementaires(AEspacesComplementaires),
      FModesDeLogin(AModes),
      FModesDeLoginComplementaires(AModesComplementaires),
      FFournisseurFenetre(AFournisseurFenetre) {}

std::unique_ptr<IFrameASParametresDelegation>
TFournisseurInformationsDelegation::CreerFenetreParametres() {
    if (!FFournisseurFenetre) return nullptr;
    return FFournisseurFenetre->CreerFenetre(this);
}

TFournisseurInformationsCas::TFournisseurInformationsCas(
    TGestionServeurAdministre& AEntite, IDelegationAuthentificationAS* ADelegation,
    IParametresASDelegationCAS* AParametres,
    IFournisseurFrameConfigurationDelegation* AFournisseurFenetre)
    : Implements(AParametres->GetId(), AParametres->GetNom(), AParametres->GetActif(), ADelegation,
                 AParametres->GetModesDeLogin(), TypeModesDeLogin(), AParametres->GetEspaces(),
                 TypeOrdinauxEspaces(), AFournisseurFenetre),
      FEntite(AEntite),
      FUrlDeService(AParametres->GetUrlDeService()),
      FParamAuthCas(AParametres->GetParamAuthCas()) {
    FProtocole = daCAS;
}

void TFournisseurInformationsCas::TesterCertificat(ICertificat* ACertificat) {
    TesterPourUrl(GetUrlDeService(), ACertificat);
}

TCustomForm* TFournisseurInformationsCas::GetFicheConfigClient(TComponent* AProprietaire,
                                                               bool ALectureSeule) {
    const FabriqueFicheConfigClientCas& fabrique = FicheConfigClientCas();
    return fabrique ? fabrique(AProprietaire, ALectureSeule) : nullptr;
}

TFournisseurInformationsCasHttpOV::TFournisseurInformationsCasHttpOV(
    TGestionServeurAdministre& AEntite, IDelegationAuthentificationAS* ADelegation,
    IParametresASDelegationCAS* AParametres,
    IFournisseurFrameConfigurationDelegation* AFournisseurFenetre)
    : TFournisseurInformationsCas(AEntite, ADelegation, AParametres, AFournisseurFenetre),
      FPublication(Publication(AEntite)) {}

String TFournisseurInformationsCasHttpOV::GetUrlDeService() {
    return AdressePublique(FPublication);
}

TCustomForm* TFournisseurInformationsCasHttpOV::GetFicheConfigClient(TComponent*, bool) {
    NonImplemente(u"TFournisseurInformationsCasHttpOV.GetFicheConfigClient");
}

void TFournisseurInformationsCasHttpOV::MettreAJourModelesConfiguration() {
    NonImplemente(u"TFournisseurInformationsCasHttpOV.MettreAJourModelesConfiguration");
}

bool TFournisseurInformationsCasHttpOV::EstUnModelePersonnalise() {
    NonImplemente(u"TFournisseurInformationsCasHttpOV.EstUnModelePersonnalise");
}

TypeParamAuthCas TFournisseurInformationsCasHttpOV::GetModeleConfiguration() {
    NonImplemente(u"TFournisseurInformationsCasHttpOV.GetModeleConfiguration");
}

TFournisseurInformationsSaml::TFournisseurInformationsSaml(
    TGestionServeurAdministre& AEntite, IDelegationAuthentificationAS* ADelegation,
    IParametresASDelegationSaml* AParametres,
    IFournisseurFrameConfigurationDelegation* AFournisseurFenetre)
    : Implements(AParametres->GetId(), AParametres->GetNom(), AParametres->GetActif(), ADelegation,
                 AParametres->GetModesDeLogin(), TypeModesDeLogin(), AParametres->GetEspaces(),
                 TypeOrdinauxEspaces(), AFournisseurFenetre),
      FUrlLogin(AParametres->GetUrlLogin()),
      FUrlDeService(AParametres->GetUrlDeService()),
      FIdentifiantUnique(AParametres->GetIdentifiantUnique()),
      FUrlMetadataServeur(AParametres->GetUrlMetadataServeur()),
      FServeurSamlContacte(AParametres->GetServeurSamlContacte()),
      FLoginDirect(AParametres->GetLoginDirect()),
      FDirectToutLeTemps(AParametres->GetDirectToutLeTemps()),
      FDirectPasDeReponse(AParametres->GetDirectPasDeReponse()),
      FAccesInvite(AParametres->GetAccesInvite()),
      FClaims(AParametres->GetClaims()),
      FEntite(AEntite) {
    FProtocole = daSAML;
}

void TFournisseurInformationsSaml::TesterCertificat(ICertificat* ACertificat) {
    TesterPourUrl(GetUrlDeService(), ACertificat);
}

String TFournisseurInformationsSaml::GetFederationMetadata() {
    return FederationMetadata(FEntite);
}

void TFournisseurInformationsSaml::VerifierUrlMetadata(const TGUID& AIdAppel, const String& AUrl) {
    Verifier<IServiceASIntegrationSaml>(FEntite, AIdAppel, GetIdParametres(), GetNom(), AUrl);
}

TFournisseurInformationsSamlHttpOV::TFournisseurInformationsSamlHttpOV(
    TGestionServeurAdministre& AEntite, IDelegationAuthentificationAS* ADelegation,
    IParametresASDelegationSaml* AParametres,
    IFournisseurFrameConfigurationDelegation* AFournisseurFenetre)
    : TFournisseurInformationsSaml(AEntite, ADelegation, AParametres, AFournisseurFenetre),
      FPublication(Publication(AEntite)) {}

String TFournisseurInformationsSamlHttpOV::GetUrlDeService() {
    return AdressePublique(FPublication);
}

TFournisseurInformationsWsFed::TFournisseurInformationsWsFed(
    TGestionServeurAdministre& AEntite, IDelegationAuthentificationAS* ADelegation,
    IParametresASDelegationWsFed* AParametres,
    IFournisseurFrameConfigurationDelegation* AFournisseurFenetre)
    : Implements(AParametres->GetId(), AParametres->GetNom(), AParametres->GetActif(), ADelegation,
                 AParametres->GetModesDeLogin(), TypeModesDeLogin(), AParametres->GetEspaces(),
                 TypeOrdinauxEspaces(), AFournisseurFenetre),
      FUrlDeService(AParametres->GetUrlDeService()),
      FEstEntityIdForce(AParametres->GetEstEntityIdForce()),
      FParamAuthWsFed(AParametres->GetParamAuthWsFed()),
      FServeurWsFedContacte(AParametres->GetServeurWsFedContacte()),
      FAccesInvite(AParametres->GetAccesInvite()),
      FEntite(AEntite) {
    FProtocole = daWsFed;
}

void TFournisseurInformationsWsFed::TesterCertificat(ICertificat* ACertificat) {
    TesterPourUrl(GetUrlDeService(), ACertificat);
}

String TFournisseurInformationsWsFed::GetFederationMetadata() {
    return FederationMetadata(FEntite);
}

void TFournisseurInformationsWsFed::VerifierUrlMetadata(const TGUID& AIdAppel, const String& AUrl) {
    Verifier<IServiceASIntegrationWsFed>(FEntite, AIdAppel, GetIdParametres(), GetNom(), AUrl);
}

TFournisseurInformationsWsFedHttpOV::TFournisseurInformationsWsFedHttpOV(
    TGestionServeurAdministre& AEntite, IDelegationAuthentificationAS* ADelegation,
    IParametresASDelegationWsFed* AParametres,
    IFournisseurFrameConfigurationDelegation* AFournisseurFenetre)
    : TFournisseurInformationsWsFed(AEntite, ADelegation, AParametres, AFournisseurFenetre),
      FPublication(Publication(AEntite)) {}

String TFournisseurInformationsWsFedHttpOV::GetUrlDeService() {
    return AdressePublique(FPublication);
}

namespace {

// The configuration's record through the protocol's interface, or the
// cast's error.
template <class I>
RefPtr<I> Configuration(IParametresASDelegation* AParametres) {
    RefPtr<I> parametres = Supports<I>(AParametres);
    if (!parametres) throw EIntfCastError(MetadataDelegation_RS_InterfaceNonSupportee);
    return parametres;
}

template <class F>
PFournisseurInformationDelegation Fournisseur(F* AFournisseur) {
    return Supports<IFournisseurInformationDelegation>(AFournisseur->CommeInterface());
}

template <class IDelegation>
String UrlProposee(IDelegationAuthentificationAS* ADelegation) {
    auto delegation = Supports<IDelegation>(ADelegation);
    return delegation ? delegation->GetUrlDeService() : String();
}

}  // namespace

PFournisseurInformationDelegation TInstanciateurFournisseurInformationsCasHttpOV::CreerFournisseur(
    IDelegationAuthentificationAS* ADelegation, IParametresASDelegation* AParametres) {
    auto cas = Configuration<IParametresASDelegationCAS>(AParametres);
    return Fournisseur(Creer<TFournisseurInformationsCasHttpOV>(FEntite, ADelegation, cas.get(),
                                                                FFournisseurFenetre.get()));
}

PFournisseurInformationDelegation
TInstanciateurFournisseurInformationsCasHttpOV::CreerFournisseurNouvelleConfiguration(
    IDelegationAuthentificationAS* ADelegation) {
    if (!ADelegation) return nullptr;
    RefPtr<TParametresASDelegationCAS> nouvelle =
        TParametresASDelegationCAS::CreerPourUrl(UrlProposee<IDelegationCASAS>(ADelegation));
    return CreerFournisseur(ADelegation, static_cast<IParametresASDelegationCAS*>(nouvelle.get()));
}

PFournisseurInformationDelegation TInstanciateurFournisseurInformationsSamlHttpOV::CreerFournisseur(
    IDelegationAuthentificationAS* ADelegation, IParametresASDelegation* AParametres) {
    auto saml = Configuration<IParametresASDelegationSaml>(AParametres);
    return Fournisseur(Creer<TFournisseurInformationsSamlHttpOV>(FEntite, ADelegation, saml.get(),
                                                                 FFournisseurFenetre.get()));
}

PFournisseurInformationDelegation
TInstanciateurFournisseurInformationsSamlHttpOV::CreerFournisseurNouvelleConfiguration(
    IDelegationAuthentificationAS* ADelegation) {
    if (!ADelegation) return nullptr;
    RefPtr<TParametresASDelegationSaml> nouvelle =
        TParametresASDelegationSaml::CreerPourUrl(UrlProposee<IDelegationSamlAS>(ADelegation));
    return CreerFournisseur(ADelegation, static_cast<IParametresASDelegationSaml*>(nouvelle.get()));
}

PFournisseurInformationDelegation
TInstanciateurFournisseurInformationsWsFedHttpOV::CreerFournisseur(
    IDelegationAuthentificationAS* ADelegation, IParametresASDelegation* AParametres) {
    auto wsFed = Configuration<IParametresASDelegationWsFed>(AParametres);
    return Fournisseur(Creer<TFournisseurInformationsWsFedHttpOV>(FEntite, ADelegation, wsFed.get(),
                                                                  FFournisseurFenetre.get()));
}

PFournisseurInformationDelegation
TInstanciateurFournisseurInformationsWsFedHttpOV::CreerFournisseurNouvelleConfiguration(
    IDelegationAuthentificationAS* ADelegation) {
    if (!ADelegation) return nullptr;
    RefPtr<TParametresASDelegationWsFed> nouvelle =
        TParametresASDelegationWsFed::CreerPourUrl(UrlProposee<IDelegationWsFedAS>(ADelegation));
    return CreerFournisseur(ADelegation,
                            static_cast<IParametresASDelegationWsFed*>(nouvelle.get()));
}

}  // namespace vx
