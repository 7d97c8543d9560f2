#include "http/sessions/SessionsClientsHttp.h"

#include <algorithm>
#include <atomic>

#include "foundation/core/Exception.h"

namespace vx {

namespace {

std::atomic<IFabriqueTraitementsSessions*> GFabrique{nullptr};

const char16_t* TextePlateforme(TypePlateformeUserAgent APlateforme) {
    return APlateforme == TypePlateformeUserAgent::win32 ? u"32bit" : u"64bit";
}

void AttendreTraitement(TThreadConfigClientsHttp* AThreadConfig,
                        const RefPtr<ITraitementConfigClientsHttp>& ATraitement,
                        IAttente* AAttente) {
    AThreadConfig->AjouterTraitement(ATraitement.get());
    RefPtr<IConditionFinDAttente> condition(
        Creer<TConditionFinDAttenteTraitementConfigClientsHttp>(AThreadConfig, ATraitement));
    AAttente->Attendre(condition.get(), 0);
}

}  // namespace

void SetFabriqueTraitementsSessions(IFabriqueTraitementsSessions* AFabrique) {
    GFabrique.store(AFabrique);
}

IFabriqueTraitementsSessions* GetFabriqueTraitementsSessions() {
    return GFabrique.load();
}

String ConstruireUserAgent(const TypeDonneesUserAgent& ADonnees) {
    const TypeInfoOS& os = ADonnees.InfoOS;
    String s = ADonnees.NomApplication;
    if (!ADonnees.CodeGenreApplication.empty()) s += u"_" + ADonnees.CodeGenreApplication;
    s += u"/" + ADonnees.Version + u" (" + TextePlateforme(ADonnees.Plateforme) + u"; " +
         ADonnees.CodePays + u"; Windows " + os.Version;
    if (!os.ServicePack.empty()) s += u" " + os.ServicePack;
    s += u"; " + os.ProductType + u"; " + os.ProcesseurArchitecture;
    if (!os.InformationsComplementaires.empty()) s += u"; " + os.InformationsComplementaires;
    if (!ADonnees.NomCompletMachine.empty()) s += u"; " + ADonnees.NomCompletMachine;
    s += u")";
    return s;
}

TypeInfoCreationSessionClientsHttp ConstruireInfoCreation(const TypeConfigClientsHttp& AConfig,
                                                          bool AAnciennesVersionsTLS) {
    TypeInfoCreationSessionClientsHttp info;
    info.UserAgent = AConfig.GetUserAgent();
    info.InfoProxy = AConfig.ConstruireInfoProxy();
    info.UtiliserVersionsTLSDuSysteme = AConfig.GetUtiliserVersionsTLSDuSysteme();
    info.SansSupportTls1_3 = AConfig.GetSansSupportTls1_3();
    info.AnciennesVersionsTLS = AAnciennesVersionsTLS;
    return info;
}

// --- the sessions' hooks ---

void TSessionClientsHttpAvecGestionProxy::DebutRequete() {
    // Changes made elsewhere are taken in between series of requests only,
    // so a running request never sees its settings move.
    if (FSessions.FNbRequetesEnCours == 0) FSessions.VerifierChangementConfig(false);
    ++FSessions.FNbRequetesEnCours;
}

void TSessionClientsHttpAvecGestionProxy::FinRequete() {
    --FSessions.FNbRequetesEnCours;
}

bool TSessionClientsHttpAvecGestionProxy::TryGetProxy(const String& ANomServeur,
                                                      std::uint16_t APortTcp, bool AHttps,
                                                      IAttente* AAttente, String& AProxy) {
    AProxy.clear();
    String urlAutoProxy;
    // The session's own proxy settings already carry this choice; the name
    // found only serves to look up its credentials.
    if (FSessions.FConfig.TryGetProxyEffectif(ANomServeur, AHttps, AProxy, urlAutoProxy))
        return false;
    IFabriqueTraitementsSessions* fabrique = GetFabriqueTraitementsSessions();
    // No discovery here: the request goes without a named proxy.
    if (fabrique == nullptr || AAttente == nullptr) return false;
    // The discovery gets the scheme, server and port only: its answer holds
    // for every request to them while it is kept.
    const TypeCleReponseAutoProxy cle{urlAutoProxy, AHttps, ANomServeur, APortTcp};
    TReponsesAutoProxy& reponses = FSessions.FReponsesAutoProxy;
    if (reponses.Trouver(cle, TReponsesAutoProxy::Horloge::now(), AProxy)) return !AProxy.empty();
    std::unique_ptr<ITraitementAutoProxy> traitement =
        fabrique->CreerAutoProxy(RefPtr<IAttente>(AAttente), FSessions.FThreadConfig, Handle(),
                                 urlAutoProxy, ANomServeur, APortTcp, AHttps);
    AttendreTraitement(FSessions.FThreadConfig, traitement->Traitement(), AAttente);
    AProxy = traitement->GetProxy();
    if (traitement->GetSucces()) reponses.Garder(cle, AProxy, TReponsesAutoProxy::Horloge::now());
    return !AProxy.empty();
}

bool TSessionClientsHttpAvecGestionProxy::TryGetInfoAuthProxy(const String& AProxy,
                                                              std::uint32_t ASchemas,
                                                              std::uint32_t APremierSchema,
                                                              TypeInfoAuthHttp& AInfoAuth) {
    std::uint32_t schemaRetenu = 0;
    if (FSessions.FThreadConfig->TryGetInfoAuthProxy(AProxy, ASchemas, APremierSchema, schemaRetenu,
                                                     AInfoAuth))
        return true;
    if (schemaRetenu == 0) return false;
    if (!FSessions.DemanderAuthProxy(AProxy, AInfoAuth)) return false;
    AInfoAuth.Schema = schemaRetenu;
    FSessions.FThreadConfig->SetInfoAuthProxy(AProxy, AInfoAuth);
    return true;
}

// --- construction ---

TSessionsClientsHttp::TSessionsClientsHttp(const String& ADossierCommun, const String& AUserAgent) {
    auto thread = std::make_unique<TThreadConfigClientsHttp>(ADossierCommun, AUserAgent);
    thread->Start();
    try {
        thread->AttendreFinInitialisation();
    } catch (...) {
        thread->DemanderArret();
        thread->WaitFor();
        throw;
    }
    FThreadConfig = thread.release();
    FProprietaireThreadConfig = true;
    VerifierChangementConfig(false);
}

TSessionsClientsHttp::TSessionsClientsHttp(TThreadConfigClientsHttp* AThreadConfig)
    : FThreadConfig(AThreadConfig) {
    VerifierChangementConfig(false);
}

TSessionsClientsHttp::~TSessionsClientsHttp() {
    FSessionSansAnciennesVersionsTLS.reset();
    FSessionAvecAnciennesVersionsTLS.reset();
    FSessionSelonConfig.reset();
    if (FProprietaireThreadConfig) {
        FThreadConfig->DemanderArret();
        FThreadConfig->WaitFor();
        delete FThreadConfig;
    }
}

// --- applying the configuration ---

bool TSessionsClientsHttp::R(bool AChange) {
    if (AChange) AppliquerConfig();
    return AChange;
}

void TSessionsClientsHttp::AppliquerConfig() {
    const TypeInfoProxyHttp infoProxy = FConfig.ConstruireInfoProxy();
    if (FSessionSansAnciennesVersionsTLS)
        FSessionSansAnciennesVersionsTLS->Reconfigurer(infoProxy, false);
    if (FSessionAvecAnciennesVersionsTLS)
        FSessionAvecAnciennesVersionsTLS->Reconfigurer(infoProxy, true);
    if (FSessionSelonConfig)
        FSessionSelonConfig->Reconfigurer(infoProxy, FConfig.GetAnciennesVersionsTLS());
    // A copy: a subscriber may leave while it is told.
    const auto abonnes = FAbonnes;
    for (const auto& a : abonnes) a->SurChangementConfig();
}

bool TSessionsClientsHttp::SetAnciennesVersionsTLS(bool A) {
    return R(FThreadConfig->SetAnciennesVersionsTLS(A, FConfig));
}
bool TSessionsClientsHttp::SetGenreConfigProxy(TypeGenreConfigProxyClientsHttp A) {
    return R(FThreadConfig->SetGenreConfigProxy(A, FConfig));
}
bool TSessionsClientsHttp::SetProxyHttpVelmont(const String& A) {
    return R(FThreadConfig->SetProxyHttpVelmont(A, FConfig));
}
bool TSessionsClientsHttp::SetProxyHttpsVelmont(const String& A) {
    return R(FThreadConfig->SetProxyHttpsVelmont(A, FConfig));
}
bool TSessionsClientsHttp::SetTabExceptionsProxiesVelmont(const TypeListeNoms& A) {
    return R(FThreadConfig->SetTabExceptionsProxiesVelmont(A, FConfig));
}
bool TSessionsClientsHttp::SetUrlConfigProxies(const String& A) {
    return R(FThreadConfig->SetUrlConfigProxies(A, FConfig));
}
bool TSessionsClientsHttp::AjouterProxyConnu(const String& A) {
    return R(FThreadConfig->AjouterProxyConnu(A, FConfig));
}
// Identical texts rename nothing; texts differing by case still go to the
// thread (the user corrects the case).
bool TSessionsClientsHttp::RenommerProxyConnu(const String& AAvant, const String& AApres) {
    if (AAvant == AApres) return false;
    return R(FThreadConfig->RenommerProxyConnu(AAvant, AApres, FConfig));
}
void TSessionsClientsHttp::SupprimerTabProxiesConnus(const TypeListeNoms& A) {
    if (!A.empty()) R(FThreadConfig->SupprimerTabProxiesConnus(A, FConfig));
}
bool TSessionsClientsHttp::AjouterExceptionProxiesConnue(const String& A) {
    return R(FThreadConfig->AjouterExceptionProxiesConnue(A, FConfig));
}
bool TSessionsClientsHttp::RenommerExceptionProxiesConnue(const String& AAvant,
                                                          const String& AApres) {
    if (AAvant == AApres) return false;
    return R(FThreadConfig->RenommerExceptionProxiesConnue(AAvant, AApres, FConfig));
}
void TSessionsClientsHttp::SupprimerTabExceptionsProxiesConnues(const TypeListeNoms& A) {
    if (!A.empty()) R(FThreadConfig->SupprimerTabExceptionsProxiesConnues(A, FConfig));
}
bool TSessionsClientsHttp::AjouterUrlConfigProxiesConnue(const String& A) {
    return R(FThreadConfig->AjouterUrlConfigProxiesConnue(A, FConfig));
}
bool TSessionsClientsHttp::RenommerUrlConfigProxiesConnue(const String& AAvant,
                                                          const String& AApres) {
    if (AAvant == AApres) return false;
    return R(FThreadConfig->RenommerUrlConfigProxiesConnue(AAvant, AApres, FConfig));
}
void TSessionsClientsHttp::SupprimerTabUrlConfigProxiesConnues(const TypeListeNoms& A) {
    if (!A.empty()) R(FThreadConfig->SupprimerTabUrlConfigProxiesConnues(A, FConfig));
}
bool TSessionsClientsHttp::AjouterUrlTest(const String& A) {
    return R(FThreadConfig->AjouterUrlTest(A, FConfig));
}
bool TSessionsClientsHttp::RenommerUrlTest(const String& AAvant, const String& AApres) {
    if (AAvant == AApres) return false;
    return R(FThreadConfig->RenommerUrlTest(AAvant, AApres, FConfig));
}
void TSessionsClientsHttp::SupprimerTabUrlTest(const TypeListeNoms& A) {
    if (!A.empty()) R(FThreadConfig->SupprimerTabUrlTest(A, FConfig));
}
TypeListeNoms TSessionsClientsHttp::GetTabProxiesAvecInfoAuth() {
    return FThreadConfig->GetTabProxiesAvecInfoAuth();
}
void TSessionsClientsHttp::SupprimerInfoAuthDeProxies(const TypeListeNoms& A) {
    FThreadConfig->SupprimerInfoAuthDeProxies(A);
}
bool TSessionsClientsHttp::CopierConfigVelmontVersConfigSysteme() {
    return R(FThreadConfig->CopierConfigVelmontVersConfigSysteme(FConfig));
}
bool TSessionsClientsHttp::NotifierChangementConfigSystemeWin32() {
    return R(FThreadConfig->NotifierChangementConfigSystemeWin32(FConfig));
}
bool TSessionsClientsHttp::AppliquerPropositionModifConfig(
    const TypePropositionModifConfigClientsHttp& A) {
    return R(FThreadConfig->AppliquerPropositionModifConfig(A, FConfig));
}
void TSessionsClientsHttp::VerifierChangementConfig(bool AVerifierConfigSysteme) {
    if (FNbRequetesEnCours == 0)
        R(FThreadConfig->VerifierChangementConfig(FConfig, AVerifierConfigSysteme));
}

bool TSessionsClientsHttp::AjouterAbonne(IAbonneChangementConfigClientsHttp* AAbonne) {
    for (const auto& a : FAbonnes)
        if (a.get() == AAbonne) return false;
    FAbonnes.emplace_back(AAbonne);
    return true;
}

bool TSessionsClientsHttp::SupprimerAbonne(IAbonneChangementConfigClientsHttp* AAbonne) {
    auto it = std::find_if(FAbonnes.begin(), FAbonnes.end(),
                           [&](const auto& a) { return a.get() == AAbonne; });
    if (it == FAbonnes.end()) return false;
    FAbonnes.erase(it);
    return true;
}

// --- sessions ---

TSessionClientsHttp* TSessionsClientsHttp::Session(
    std::unique_ptr<TSessionClientsHttpAvecGestionProxy>& ASession, bool AAnciennesVersionsTLS) {
    if (!ASession) {
        VerifierChangementConfig(false);
        ASession = std::make_unique<TSessionClientsHttpAvecGestionProxy>(
            *this, ConstruireInfoCreation(FConfig, AAnciennesVersionsTLS));
    }
    return ASession.get();
}

TSessionClientsHttp* TSessionsClientsHttp::GetSessionSansAnciennesVersionsTLS() {
    return Session(FSessionSansAnciennesVersionsTLS, false);
}
TSessionClientsHttp* TSessionsClientsHttp::GetSessionAvecAnciennesVersionsTLS() {
    return Session(FSessionAvecAnciennesVersionsTLS, true);
}
TSessionClientsHttp* TSessionsClientsHttp::GetSessionClientsHttp() {
    if (!FSessionSelonConfig) VerifierChangementConfig(false);
    return Session(FSessionSelonConfig, FConfig.GetAnciennesVersionsTLS());
}

RefPtr<ISessionsClientsHttp> TSessionsClientsHttp::CreerSessionsPourThread() {
    return RefPtr<ISessionsClientsHttp>(Creer<TSessionsClientsHttp>(FThreadConfig));
}

bool TSessionsClientsHttp::DemanderAuthProxy(const String& /*AProxy*/,
                                             TypeInfoAuthHttp& /*AInfoAuth*/) {
    return false;
}

// --- tests and search ---

IFabriqueTraitementsSessions& TSessionsClientsHttp::Fabrique() {
    IFabriqueTraitementsSessions* f = GetFabriqueTraitementsSessions();
    if (f == nullptr) throw Exception(SessionsClientsHttp_RS_TraitementsIndisponibles);
    return *f;
}

bool TSessionsClientsHttp::DemanderAuthProxies(const TypeTabDemandesAuthProxy& ADemandes) {
    bool donne = false;
    for (const TypeDemandeAuthProxy& d : ADemandes) {
        TypeInfoAuthHttp info;
        if (!DemanderAuthProxy(d.Proxy, info)) break;
        info.Schema = d.SchemaRetenu;
        FThreadConfig->SetInfoAuthProxy(d.Proxy, info);
        donne = true;
    }
    return donne;
}

TypeConfigClientsHttp TSessionsClientsHttp::ConfigDeTest(
    TypeGenreConfigProxyClientsHttp AGenre) const {
    TypeConfigClientsHttp c;
    c.SetUserAgent(FConfig.GetUserAgent());
    c.SetUtiliserVersionsTLSDuSysteme(FConfig.GetUtiliserVersionsTLSDuSysteme());
    c.SetSansSupportTls1_3(FConfig.GetSansSupportTls1_3());
    c.SetAnciennesVersionsTLS(FConfig.GetAnciennesVersionsTLS());
    c.SetGenreConfigProxy(AGenre);
    return c;
}

TypeTabResultatsTestsConfigClientsHttp TSessionsClientsHttp::Tester(
    const TypeConfigClientsHttp& AConfig, IAttente* AAttente) {
    IFabriqueTraitementsSessions& fabrique = Fabrique();
    for (;;) {
        std::unique_ptr<ITraitementTestConfigClientsHttp> t =
            fabrique.CreerTest(RefPtr<IAttente>(AAttente), FThreadConfig, AConfig);
        AttendreTraitement(FThreadConfig, t->Traitement(), AAttente);
        if (!DemanderAuthProxies(t->GetTabDemandesAuthProxy())) return t->GetTabResultats();
    }
}

TypeTabResultatsTestsConfigClientsHttp TSessionsClientsHttp::TesterProxy(const String& AProxy,
                                                                         IAttente* AAttente) {
    TypeConfigClientsHttp c = ConfigDeTest(gcpConfigVelmont);
    c.SetProxyHttpVelmont(AProxy);
    c.SetProxyHttpsVelmont(AProxy);
    return Tester(c, AAttente);
}

TypeTabResultatsTestsConfigClientsHttp TSessionsClientsHttp::TesterUrlConfigProxies(
    const String& AUrl, IAttente* AAttente) {
    TypeConfigClientsHttp c = ConfigDeTest(gcpUrlConfig);
    c.SetUrlConfigProxies(AUrl);
    return Tester(c, AAttente);
}

TypeTabResultatsTestsConfigClientsHttp TSessionsClientsHttp::TesterConfig(IAttente* AAttente) {
    return Tester(FConfig, AAttente);
}

TypeTabPropositionsModifConfigClientsHttp TSessionsClientsHttp::RechercherAutresConfig(
    IAttente* AAttente) {
    IFabriqueTraitementsSessions& fabrique = Fabrique();
    for (;;) {
        std::unique_ptr<ITraitementRechercheAutresConfigClientsHttp> t =
            fabrique.CreerRecherche(RefPtr<IAttente>(AAttente), FThreadConfig,
                                    GetSessionClientsHttp()->Handle(), FConfig.Dupliquer());
        AttendreTraitement(FThreadConfig, t->Traitement(), AAttente);
        if (!DemanderAuthProxies(t->GetTabDemandesAuthProxy())) return t->GetTabPropositions();
    }
}

}  // namespace vx
