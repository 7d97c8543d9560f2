#include "mail/stockage/StockageParametresInternet.h"

#include "foundation/core/Exception.h"
#include "mail/stockage/ServiceActualisationJetonsOAuthSmtp.h"
#include "mail/stockage/StrategiesParametresSMTPRegistre.h"

namespace vx {

namespace {

// Met once the refresh service runs no request. When the wait is being
// abandoned (the application stops) and AArreterSiAbandon, the service is
// asked once to stop.
class TConditionFinDAttenteMajJetonsOAuthSmtp
    : public Implements<TObjetInterfacable, IConditionFinDAttente> {
public:
    TConditionFinDAttenteMajJetonsOAuthSmtp(IServiceVelmontActualisationJetonsOAuthSmtp* AService,
                                            bool AArreterSiAbandon)
        : FService(AService), FArreterSiAbandon(AArreterSiAbandon) {}

    bool AttenteTerminee(bool AArretEnCours, bool /*AAuRepos*/) override {
        if (AArretEnCours && FArreterSiAbandon) {
            FArreterSiAbandon = false;
            FService->Arreter();
        }
        return !FService->EnCours();
    }

private:
    RefPtr<IServiceVelmontActualisationJetonsOAuthSmtp> FService;
    bool FArreterSiAbandon;
};

// How often the wait looks at the service when nothing wakes it.
constexpr std::uint64_t kPasAttenteActualisation = 100;

}  // namespace

TStockageParametresInternet::TStockageParametresInternet(
    std::uint8_t AGenreStockage, std::uint8_t AOptions, IDossierSpecial* ADossiers,
    ISessionsClientsHttp* ASessions, IAttente* AAttente,
    IListePersistanceParametresApplicatif* AListe,
    IInfosPorteeStockageParametresMessagerie* AInfosPortee,
    IServiceVelmontActualisationJetonsOAuthSmtp* AService)
    : FGenreStockage(AGenreStockage),
      FOptions(AOptions),
      FDossiers(ADossiers),
      FSessions(ASessions),
      FAttente(AAttente),
      FListe(AListe),
      FInfosPortee(AInfosPortee),
      FService(AService ? RefPtr<IServiceVelmontActualisationJetonsOAuthSmtp>(AService)
                        : CreerServiceActualisationJetonsOAuthSmtp()) {
    FStrategieConfig = StrategieConfigParDefaut();
    FStrategieComptes = StrategieComptesParDefaut();
}

TStockageParametresInternet::~TStockageParametresInternet() {
    if (!FService->EnCours()) return;
    FService->Arreter();
    if (FAttente) {
        const RefPtr<IConditionFinDAttente> condition(
            Creer<TConditionFinDAttenteMajJetonsOAuthSmtp>(FService.get(), false));
        FAttente->Attendre(condition.get(), kPasAttenteActualisation);
    }
}

RefPtr<IStrategieConfigSmtp> TStockageParametresInternet::StrategieConfigParDefaut() const {
    if (FGenreStockage == kStockageRegistre)
        return RefPtr<IStrategieConfigSmtp>(Creer<TStrategieConfigSmtpRegistre>());
    return RefPtr<IStrategieConfigSmtp>(
        Creer<TStrategieConfigSMTPXCFG>(FInfosPortee.get(), FDossiers.get(), FListe.get()));
}

RefPtr<IStrategieComptesExpediteur> TStockageParametresInternet::StrategieComptesParDefaut() const {
    if (FGenreStockage == kStockageRegistre)
        return RefPtr<IStrategieComptesExpediteur>(Creer<TStrategieComptesExpediteurRegistre>());
    return RefPtr<IStrategieComptesExpediteur>(
        Creer<TStrategieComptesExpediteurXCFG>(FInfosPortee.get(), FDossiers.get(), FListe.get()));
}

void TStockageParametresInternet::SetStrategieComptesExpediteur(
    IStrategieComptesExpediteur* AStrategie) {
    FStrategieComptes =
        AStrategie ? RefPtr<IStrategieComptesExpediteur>(AStrategie) : StrategieComptesParDefaut();
}

void TStockageParametresInternet::SetStrategieConfigSmtp(IStrategieConfigSmtp* AStrategie) {
    FStrategieConfig =
        AStrategie ? RefPtr<IStrategieConfigSmtp>(AStrategie) : StrategieConfigParDefaut();
}

void TStockageParametresInternet::CompterModification(const TypeConfigSmtp& AConfig) {
    if (FNumeroModification != 0 && AConfig.Equals(FDerniereConfig)) return;
    ++FNumeroModification;
    FDerniereConfig = AConfig;
}

TypeConfigSmtp TStockageParametresInternet::GetConfigSmtp() {
    TypeConfigSmtp config = FStrategieConfig->Lire();
    CompterModification(config);
    return config;
}

void TStockageParametresInternet::SetConfigSmtp(const TypeConfigSmtp& AConfig) {
    FStrategieConfig->Ecrire(AConfig);
    CompterModification(AConfig);
}

TypeComptesExpediteur TStockageParametresInternet::GetComptesExpediteur() {
    TypeComptesExpediteur comptes = FStrategieComptes->Lire();
    if (FOptions & kOptionSansEnvoiParLeServeur) comptes.EnvoyerSurLeServeur = false;
    return comptes;
}

void TStockageParametresInternet::SetComptesExpediteur(const TypeComptesExpediteur& AComptes) {
    FStrategieComptes->Ecrire(AComptes);
    if (FNotification) FNotification->ComptesExpediteurEcrits();
}

TypeInfoExpediteurSmtp TStockageParametresInternet::GetInfoExpediteur() {
    return GetComptesExpediteur().GetInfoExpediteur();
}

TypeParametresSmtp TStockageParametresInternet::GetParametresSmtp() {
    TypeParametresSmtp parametres;
    parametres.ComptesExpediteur = GetComptesExpediteur();
    parametres.ConfigSmtp = GetConfigSmtp();
    return parametres;
}

void TStockageParametresInternet::SetParametresSmtp(const TypeParametresSmtp& AParametres) {
    FStrategieComptes->Ecrire(AParametres.ComptesExpediteur);
    SetConfigSmtp(AParametres.ConfigSmtp);
}

TypeParametresEmail TStockageParametresInternet::GetParametresEmail() {
    const TypeParametresSmtp parametres = GetParametresSmtp();
    if (parametres.ParametresIncomplets())
        throw EAbort(ParametresInternet_RS_ParametresSmtpIncomplets);
    if (parametres.JetonsOAuthAMettreAJour())
        throw Exception(ParametresInternet_RS_MajNecessaireJetonsOAuthSmtp);
    TypeParametresEmail resultat;
    if (!FGestionnaire) return resultat;
    FGestionnaire->GetMethodeEnvoiEMail(resultat.MethodeEnvoiEMail, parametres);
    FGestionnaire->GetConvertisseurEMail(resultat.ConvertisseurEMail, parametres);
    FGestionnaire->GetProtectionEnvoi(resultat.ProtectionEnvoi, parametres);
    return resultat;
}

TypeEtatActualisationJetonsOAuth TStockageParametresInternet::ActualiserJetonsOAuth(
    bool AAttendre) {
    for (;;) {
        FEtatActualisation = FService->Actualiser(this, FSessions.get());
        if (!AAttendre || FEtatActualisation != eajEnCours || !FAttente) return FEtatActualisation;
        const RefPtr<IConditionFinDAttente> condition(
            Creer<TConditionFinDAttenteMajJetonsOAuthSmtp>(FService.get(), true));
        // Asked again: the answer may have started another request, and
        // a service stopped meanwhile answers 5.
        FAttente->Attendre(condition.get(), kPasAttenteActualisation);
    }
}

}  // namespace vx
