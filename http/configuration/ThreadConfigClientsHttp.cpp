#include "http/configuration/ThreadConfigClientsHttp.h"

#include "application/parametres/PersistanceParametresApplicatif.h"
#include "foundation/core/ExceptionSysteme.h"
#include "foundation/paths/CheminsPosix.h"
#include "foundation/systeme/RestrictionsApiWindows.h"
#include "foundation/time/VXTickCount.h"
#include "http/configuration/SitesTestConfigClientsHttp.h"
#include "platform/surveillance/NotificationsDossier.h"
#include "platform/systemefichiers/DroitsGroupe.h"

namespace vx {

namespace {

[[noreturn]] void Echec(const char16_t* AFonction) {
    throw CreerExceptionDerniereErreur(ExceptionSysteme_RS_ErreurInterne_DSS, AFonction);
}

}  // namespace

// The store's handler of changes made by others; it holds the thread, which
// outlives the store (the store goes at the end of the thread's run).
class TTraitementModifExterneConfigClientsHttp
    : public Implements<TObjetInterfacable, ITraitementModifExternePersistanceApplicatif> {
public:
    explicit TTraitementModifExterneConfigClientsHttp(TThreadConfigClientsHttp* AThread)
        : FThread(AThread) {}
    void SurModificationExterne(IPersistanceParametresApplicatif* APersistance, bool) override {
        if (const auto partages = Supports<IPersistanceParametresApplicatifPartages>(APersistance))
            FThread->SurModificationExterne(partages.get());
    }

private:
    TThreadConfigClientsHttp* FThread;
};

TThreadConfigClientsHttp::TThreadConfigClientsHttp(StringView ANomDossierFichierConfig,
                                                   StringView AUserAgent)
    : TVXThread(nullptr, true), FNomDossierASurveiller(ANomDossierFichierConfig) {
    if (!FEvenement.Creer(false, false)) Echec(u"CreateEvent");
    const TypeRestrictionsApiWindows& restrictions = RestrictionsApiWindows();
    FConfig.SetUserAgent(AUserAgent);
    FConfig.SetUtiliserVersionsTLSDuSysteme(restrictions.UtiliserVersionsTLSDuSysteme);
    FConfig.SetSansSupportTls1_3(restrictions.WinhttpSansSupportTls1_3);
    for (const char16_t* e : {u"127.0.0.1", u"localhost", u"<local>"})
        FConfig.AjouterExceptionProxiesConnue(e);
    FConfig.AjouterUrlTest(SitesTestConfigClientsHttp::GetSiteTest1());
    FConfig.AjouterUrlTest(SitesTestConfigClientsHttp::GetSiteTest2());
}

TThreadConfigClientsHttp::~TThreadConfigClientsHttp() {
    // The run uses the members: it must have ended before they go.
    DemanderArret();
    WaitFor();
}

void TThreadConfigClientsHttp::SetGroupeFichier(std::string AGroupe) {
    std::lock_guard verrou(FSectionCritique);
    FGroupeFichier = std::move(AGroupe);
}

void TThreadConfigClientsHttp::SignalerEvenement() {
    if (!FEvenement.Signaler()) Echec(u"SetEvent");
}

void TThreadConfigClientsHttp::AjouterTraitement(ITraitementConfigClientsHttp* ATraitement) {
    {
        std::lock_guard verrou(FSectionCritique);
        FTraitementsEnCours.emplace_back(ATraitement);
    }
    SignalerEvenement();
}

void TThreadConfigClientsHttp::DemanderArret() {
    FArretDemande.store(true);
    SignalerEvenement();
}

// --- Operations on the master

template <class F>
bool TThreadConfigClientsHttp::Appliquer(TypeConfigClientsHttp& AConfig, bool ASansVerifRevision,
                                         F&& AChangement) {
    bool remplacee = false;
    {
        std::lock_guard verrou(FSectionCritique);
        if (!ASansVerifRevision && AConfig.GetRevision() != FConfig.GetRevision()) {
            AConfig = FConfig.Dupliquer();
            remplacee = true;
        } else {
            const std::int32_t avant = FConfig.GetRevision();
            AChangement(FConfig);
            if (FConfig.GetRevision() != avant) {
                AConfig = FConfig.Dupliquer();
                remplacee = true;
            }
        }
    }
    SignalerEvenement();
    return remplacee;
}

bool TThreadConfigClientsHttp::Renommer(TypeConfigClientsHttp& AConfig, TypeModifListe ASupprimer,
                                        TypeModifListe AAjouter, StringView AAvant,
                                        StringView AApres) {
    return Appliquer(AConfig, false, [&](auto& c) {
        (c.*ASupprimer)(AAvant);
        (c.*AAjouter)(AApres);
    });
}

bool TThreadConfigClientsHttp::SupprimerChacun(TypeConfigClientsHttp& AConfig,
                                               TypeModifListe ASupprimer,
                                               const TypeListeNoms& ATab) {
    return Appliquer(AConfig, false, [&](auto& c) {
        for (const String& v : ATab) (c.*ASupprimer)(v);
    });
}

void TThreadConfigClientsHttp::VerifierNomServeur(StringView ANom) {
    if (ANom.find(u'/') != StringView::npos)
        throw Exception(ThreadConfigClientsHttp_RS_SlashInterdit);
}

bool TThreadConfigClientsHttp::SetAnciennesVersionsTLS(bool AValeur,
                                                       TypeConfigClientsHttp& AConfig) {
    return Appliquer(AConfig, false, [&](auto& c) { c.SetAnciennesVersionsTLS(AValeur); });
}

bool TThreadConfigClientsHttp::SetGenreConfigProxy(TypeGenreConfigProxyClientsHttp AGenre,
                                                   TypeConfigClientsHttp& AConfig) {
    return Appliquer(AConfig, false, [&](auto& c) { c.SetGenreConfigProxy(AGenre); });
}

bool TThreadConfigClientsHttp::SetProxyHttpVelmont(StringView AProxy,
                                                   TypeConfigClientsHttp& AConfig) {
    return Appliquer(AConfig, false, [&](auto& c) { c.SetProxyHttpVelmont(AProxy); });
}

bool TThreadConfigClientsHttp::SetProxyHttpsVelmont(StringView AProxy,
                                                    TypeConfigClientsHttp& AConfig) {
    return Appliquer(AConfig, false, [&](auto& c) { c.SetProxyHttpsVelmont(AProxy); });
}

bool TThreadConfigClientsHttp::SetTabExceptionsProxiesVelmont(const TypeListeNoms& ATab,
                                                              TypeConfigClientsHttp& AConfig) {
    const TypeListeNoms copie = ATab;
    return Appliquer(AConfig, false, [&](auto& c) { c.SetTabExceptionsProxiesVelmont(copie); });
}

bool TThreadConfigClientsHttp::SetUrlConfigProxies(StringView AUrl,
                                                   TypeConfigClientsHttp& AConfig) {
    return Appliquer(AConfig, false, [&](auto& c) { c.SetUrlConfigProxies(AUrl); });
}

bool TThreadConfigClientsHttp::AjouterProxyConnu(StringView AProxy,
                                                 TypeConfigClientsHttp& AConfig) {
    VerifierNomServeur(AProxy);
    return Appliquer(AConfig, false, [&](auto& c) { c.AjouterProxyConnu(AProxy); });
}

bool TThreadConfigClientsHttp::RenommerProxyConnu(StringView AAvant, StringView AApres,
                                                  TypeConfigClientsHttp& AConfig) {
    VerifierNomServeur(AApres);
    return Renommer(AConfig, &TypeConfigClientsHttp::SupprimerProxyConnu,
                    &TypeConfigClientsHttp::AjouterProxyConnu, AAvant, AApres);
}

bool TThreadConfigClientsHttp::SupprimerTabProxiesConnus(const TypeListeNoms& ATab,
                                                         TypeConfigClientsHttp& AConfig) {
    return SupprimerChacun(AConfig, &TypeConfigClientsHttp::SupprimerProxyConnu, ATab);
}

bool TThreadConfigClientsHttp::AjouterExceptionProxiesConnue(StringView AException,
                                                             TypeConfigClientsHttp& AConfig) {
    VerifierNomServeur(AException);
    return Appliquer(AConfig, false, [&](auto& c) { c.AjouterExceptionProxiesConnue(AException); });
}

bool TThreadConfigClientsHttp::RenommerExceptionProxiesConnue(StringView AAvant, StringView AApres,
                                                              TypeConfigClientsHttp& AConfig) {
    VerifierNomServeur(AApres);
    return Renommer(AConfig, &TypeConfigClientsHttp::SupprimerExceptionProxiesConnue,
                    &TypeConfigClientsHttp::AjouterExceptionProxiesConnue, AAvant, AApres);
}

bool TThreadConfigClientsHttp::SupprimerTabExceptionsProxiesConnues(
    const TypeListeNoms& ATab, TypeConfigClientsHttp& AConfig) {
    return SupprimerChacun(AConfig, &TypeConfigClientsHttp::SupprimerExceptionProxiesConnue, ATab);
}

bool TThreadConfigClientsHttp::AjouterUrlConfigProxiesConnue(StringView AUrl,
                                                             TypeConfigClientsHttp& AConfig) {
    return Appliquer(AConfig, false, [&](auto& c) { c.AjouterUrlConfigProxiesConnue(AUrl); });
}

bool TThreadConfigClientsHttp::RenommerUrlConfigProxiesConnue(StringView AAvant, StringView AApres,
                                                              TypeConfigClientsHttp& AConfig) {
    return Renommer(AConfig, &TypeConfigClientsHttp::SupprimerUrlConfigProxiesConnue,
                    &TypeConfigClientsHttp::AjouterUrlConfigProxiesConnue, AAvant, AApres);
}

bool TThreadConfigClientsHttp::SupprimerTabUrlConfigProxiesConnues(const TypeListeNoms& ATab,
                                                                   TypeConfigClientsHttp& AConfig) {
    return SupprimerChacun(AConfig, &TypeConfigClientsHttp::SupprimerUrlConfigProxiesConnue, ATab);
}

bool TThreadConfigClientsHttp::AjouterUrlTest(StringView AUrl, TypeConfigClientsHttp& AConfig) {
    return Appliquer(AConfig, false, [&](auto& c) { c.AjouterUrlTest(AUrl); });
}

bool TThreadConfigClientsHttp::RenommerUrlTest(StringView AAvant, StringView AApres,
                                               TypeConfigClientsHttp& AConfig) {
    return Renommer(AConfig, &TypeConfigClientsHttp::SupprimerUrlTest,
                    &TypeConfigClientsHttp::AjouterUrlTest, AAvant, AApres);
}

bool TThreadConfigClientsHttp::SupprimerTabUrlTest(const TypeListeNoms& ATab,
                                                   TypeConfigClientsHttp& AConfig) {
    return SupprimerChacun(AConfig, &TypeConfigClientsHttp::SupprimerUrlTest, ATab);
}

bool TThreadConfigClientsHttp::AppliquerPropositionModifConfig(
    const TypePropositionModifConfigClientsHttp& AProposition, TypeConfigClientsHttp& AConfig) {
    const TypePropositionModifConfigClientsHttp copie = AProposition.Dupliquer();
    return Appliquer(AConfig, false, [&](auto& c) { c.AppliquerPropositionModif(copie); });
}

bool TThreadConfigClientsHttp::CopierConfigVelmontVersConfigSysteme(
    TypeConfigClientsHttp& AConfig) {
    return Appliquer(AConfig, false, [&](auto& c) {
        TypeInfoProxyHttp::SetConfigProxyParDefaut(c.ConstruireInfoProxyDeGenre(gcpConfigVelmont));
        RelireConfigSystemeParDefaut();
        c.SetGenreConfigProxy(gcpConfigSysteme);
    });
}

bool TThreadConfigClientsHttp::NotifierChangementConfigSystemeWin32(
    TypeConfigClientsHttp& AConfig) {
    return Appliquer(AConfig, true, [](auto& c) { c.IncRevision(); });
}

bool TThreadConfigClientsHttp::VerifierChangementConfig(TypeConfigClientsHttp& AConfig,
                                                        bool AVerifierConfigSysteme) {
    std::lock_guard verrou(FSectionCritique);
    if (AVerifierConfigSysteme) RelireConfigSystemeParDefaut();
    if (AConfig.GetRevision() == FConfig.GetRevision()) return false;
    AConfig = FConfig.Dupliquer();
    return true;
}

bool TThreadConfigClientsHttp::TryGetInfoAuthProxy(StringView AProxy, std::uint32_t ASchemas,
                                                   std::uint32_t APremierSchema,
                                                   std::uint32_t& ASchemaRetenu,
                                                   TypeInfoAuthHttp& AInfoAuth) {
    bool resultat = false;
    bool change = false;
    {
        std::lock_guard verrou(FSectionCritique);
        const std::int32_t avant = FConfig.GetRevision();
        resultat =
            FConfig.TryGetInfoAuthProxy(AProxy, ASchemas, APremierSchema, ASchemaRetenu, AInfoAuth);
        change = FConfig.GetRevision() != avant;
    }
    if (change) SignalerEvenement();
    return resultat;
}

void TThreadConfigClientsHttp::SetInfoAuthProxy(StringView AProxy,
                                                const TypeInfoAuthHttp& AInfoAuth) {
    {
        std::lock_guard verrou(FSectionCritique);
        FConfig.SetInfoAuthProxy(AProxy, AInfoAuth.Dupliquer());
    }
    SignalerEvenement();
}

TypeListeNoms TThreadConfigClientsHttp::GetTabProxiesAvecInfoAuth() {
    std::lock_guard verrou(FSectionCritique);
    return FConfig.GetTabProxiesAvecInfoAuth();
}

void TThreadConfigClientsHttp::SupprimerInfoAuthDeProxies(const TypeListeNoms& ATabProxies) {
    bool change = false;
    {
        std::lock_guard verrou(FSectionCritique);
        const std::int32_t avant = FConfig.GetRevision();
        for (const String& p : ATabProxies) FConfig.SupprimerInfoAuthDeProxy(p);
        change = FConfig.GetRevision() != avant;
    }
    if (change) SignalerEvenement();
}

TypeConfigClientsHttp TThreadConfigClientsHttp::GetCopieConfig() {
    std::lock_guard verrou(FSectionCritique);
    return FConfig.Dupliquer();
}

// --- Under the lock

std::optional<String> TThreadConfigClientsHttp::LireSection(
    IPersistanceParametresApplicatifPartages* APersistance) {
    // Read into a copy: a content refused leaves every value as it was.
    TypeConfigClientsHttp lue = FConfig;
    try {
        lue.LireXml(APersistance->GetNodeRoot().get());
    } catch (const Exception& e) {
        return e.Message();
    }
    FConfig = std::move(lue);
    return std::nullopt;
}

void TThreadConfigClientsHttp::MettreDeCote(IPersistanceParametresApplicatifPartages* APersistance,
                                            const std::optional<String>& ARefus) {
    // Outside the lock: the store takes the file's mutex.
    if (!ARefus) return;
    if (auto* store = dynamic_cast<TPersistanceParametresApplicatif*>(APersistance))
        store->MettreDeCoteContenuRefuse(*ARefus);
}

void TThreadConfigClientsHttp::RelireConfigSystemeParDefaut() {
    const TypeInfoProxyHttp info = TypeInfoProxyHttp::GetConfigProxyParDefaut();
    if (info == FInfoProxyParDefautSysteme) return;
    FInfoProxyParDefautSysteme = info;
    FConfig.AffecterInfoProxySysteme(info);
    SignalerEvenement();
}

void TThreadConfigClientsHttp::NettoyerListesConnues() {
    const std::int32_t avant = FConfig.GetRevision();
    const TypeListeNoms proxies = FConfig.GetTabProxiesConnus();
    for (const String& p : proxies)
        if (p.find(u'/') != String::npos) FConfig.SupprimerProxyConnu(p);
    const TypeListeNoms exceptions = FConfig.GetTabExceptionsProxiesConnues();
    for (const String& e : exceptions)
        if (e.find(u'/') != String::npos) FConfig.SupprimerExceptionProxiesConnue(e);
    if (FConfig.GetRevision() != avant) SignalerEvenement();
}

// --- The run

void TThreadConfigClientsHttp::SurModificationExterne(
    IPersistanceParametresApplicatifPartages* APersistance) {
    APersistance->LireFichier();
    std::optional<String> refus;
    {
        std::lock_guard verrou(FSectionCritique);
        refus = LireSection(APersistance);
        RelireConfigSystemeParDefaut();
        // What was just read is not written back: the other program wins.
        FRevisionDerniereEcriture = FConfig.GetRevision();
        NettoyerListesConnues();
    }
    MettreDeCote(APersistance, refus);
    ReveillerThreadControle();
}

void TThreadConfigClientsHttp::Ecrire(IPersistanceParametresApplicatifPartages* APersistance) {
    std::string groupe;
    {
        std::lock_guard verrou(FSectionCritique);
        groupe = FGroupeFichier;
    }
    // A write refused because another program changed the file calls the
    // re-read instead.
    if (APersistance->EcrireFichier())
        plateforme::PartagerAvecGroupe(CheminVersSysteme(FNomDossierASurveiller + kNomFichier),
                                       groupe);
    ReveillerThreadControle();
}

void TThreadConfigClientsHttp::Execute() {
    const RefPtr<TPersistanceParametresApplicatif> persistance =
        TPersistanceParametresApplicatif::CreateFichier(FNomDossierASurveiller + kNomFichier,
                                                        nullptr, String(kVersionDocument));
    IPersistanceParametresApplicatifPartages* partages = persistance.get();
    const RefPtr<ITraitementModifExternePersistanceApplicatif> traitement(
        vx::Creer<TTraitementModifExterneConfigClientsHttp>(this));
    partages->SetTraitementModifExterne(traitement.get());
    struct Detacher {
        IPersistanceParametresApplicatifPartages* P;
        ~Detacher() { P->SetTraitementModifExterne(nullptr); }
    } detacher{partages};
    std::optional<String> refus;
    {
        std::lock_guard verrou(FSectionCritique);
        refus = LireSection(partages);
        RelireConfigSystemeParDefaut();
        FProchaineVerifSysteme = VXTickCount::TickCount64() + kIntervalleConfigSystemeMs;
        FRevisionDerniereEcriture = FConfig.GetRevision();
        NettoyerListesConnues();
    }
    MettreDeCote(partages, refus);
    SignalerFinInitialisation();
    Boucler(partages);
}

void TThreadConfigClientsHttp::Boucler(IPersistanceParametresApplicatifPartages* APersistance) {
    plateforme::NotificationsDossier notifications;
    if (!notifications.Ouvrir(
            CheminVersSysteme(FNomDossierASurveiller),
            plateforme::FILE_NOTIFY_CHANGE_FILE_NAME | plateforme::FILE_NOTIFY_CHANGE_LAST_WRITE))
        Echec(u"FindFirstChangeNotification");
    // A change made between the first read and the start of the watch.
    APersistance->VerifierModifExterne();
    plateforme::ObjetAttendable* objets[] = {&FEvenement, &notifications};
    for (;;) {
        switch (plateforme::AttendreObjets(objets, FDelaiAttenteMs)) {
            case 0: {
                bool ecrire = false;
                bool arreter = false;
                {
                    std::lock_guard verrou(FSectionCritique);
                    const auto traitements = FTraitementsEnCours;
                    for (const auto& t : traitements) {
                        t->Traiter(FConfig);
                        if (t->GetAcheve()) std::erase(FTraitementsEnCours, t);
                    }
                    if (FRevisionDerniereEcriture != FConfig.GetRevision()) {
                        FConfig.EcrireXml(APersistance->GetNodeRoot().get());
                        FRevisionDerniereEcriture = FConfig.GetRevision();
                        ecrire = true;
                    }
                    arreter = FArretDemande.load() && FTraitementsEnCours.empty();
                }
                if (ecrire) Ecrire(APersistance);
                if (arreter) return;
                break;
            }
            case 1:
                notifications.Vider();
                if (!notifications.Rearmer()) Echec(u"FindNextChangeNotification");
                APersistance->VerifierModifExterne();
                break;
            case plateforme::kAttenteDelaiEcoule: {
                std::lock_guard verrou(FSectionCritique);
                if (VXTickCount::TickCount64() >= FProchaineVerifSysteme) {
                    FProchaineVerifSysteme =
                        VXTickCount::TickCount64() + kIntervalleConfigSystemeMs;
                    RelireConfigSystemeParDefaut();
                }
                break;
            }
            default:
                Echec(u"WaitForMultipleObjects");
        }
    }
}

}  // namespace vx
