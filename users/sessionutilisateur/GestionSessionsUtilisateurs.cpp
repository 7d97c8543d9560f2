#include "users/sessionutilisateur/GestionSessionsUtilisateurs.h"

#include "application/sessions/InformationsSession.h"
#include "foundation/paths/CheminsPosix.h"
#include "foundation/text/Format.h"
#include "foundation/traces/TraceSimple.h"
#include "serialisation/options/jeux/OptionsCommunProduits.h"
#include "transport/reseau/UtilitairesIpHlpApi.h"
#include "users/droits/Droits.h"
#include "users/sessionutilisateur/GestionCachesSessionsUtilisateurs.h"
#include "users/sessionutilisateur/GestionSessionCourante.h"
#include "users/sessionutilisateur/InformationsSessionClient.h"
#include "users/sessionutilisateur/SessionUtilisateur.h"

namespace vx {
namespace {

// Forwards the impact notifier's calls to the manager, which it does not count.
class TAbonneEventImpactantSession
    : public Implements<TObjetInterfacable, INotifImpactSessionsUtilisateur> {
public:
    explicit TAbonneEventImpactantSession(TGestionSessionsUtilisateurs* AGestionnaire)
        : FGestionnaire(AGestionnaire) {}
    void SurEvenementImpactantSessions(TypeEventImpactantSession AEvent) override {
        FGestionnaire->SurEvenementImpactantSessions(AEvent);
    }
    void EntrerSectionImpersonnalisationEnTantQueApp(
        TypeContexteImpersonnalisation& AContexte) override {
        FGestionnaire->EntrerSectionImpersonnalisationEnTantQueApp(AContexte);
    }
    void EntrerSectionImpersonnalisationEnTantQueClientLocale(
        TypeContexteImpersonnalisation& AContexte) override {
        FGestionnaire->EntrerSectionImpersonnalisationEnTantQueClientLocale(AContexte);
    }
    void SortirSectionImpersonnalisation(const TypeContexteImpersonnalisation& AContexte) override {
        FGestionnaire->SortirSectionImpersonnalisation(AContexte);
    }
    void BasculerSurLaSessionApplicative() override {
        FGestionnaire->BasculerSurLaSessionApplicative();
    }

private:
    TGestionSessionsUtilisateurs* FGestionnaire;
};

class TAbonneDeconnexions : public Implements<TObjetInterfacable, IAbonneDeconnexions> {
public:
    explicit TAbonneDeconnexions(TGestionSessionsUtilisateurs* AGestionnaire)
        : FGestionnaire(AGestionnaire) {}
    void SurSuppressionIdentifiantImageClient(
        const TGUID& AIdInterlocuteur, const RefPtr<IInterlocuteur>& AInterlocuteur) override {
        FGestionnaire->FermerSessionsInterlocuteur(AIdInterlocuteur, AInterlocuteur.get(), {});
    }
    // Every client session goes, whatever image was removed.
    void SurSuppressionIdentifiantImageServeur(const TGUID&) override {
        FGestionnaire->FermerToutesSessionsClientes();
    }

private:
    TGestionSessionsUtilisateurs* FGestionnaire;
};

// What is known of the channel a client came by: what its peer object
// vouches for, else the channel of the route to the client. Only the last
// step of a route is this process's own (the intermediary that received the
// declaration); the steps before it came from the wire and prove nothing.
RefPtr<IInterface> ContexteDuPair(IInterlocuteur* AInterlocuteur, const TGUID& AIdInterlocuteur) {
    if (!AInterlocuteur) return nullptr;
    if (RefPtr<IContexteCreationSession> c = Supports<IContexteCreationSession>(AInterlocuteur))
        return RefPtr<IInterface>(c.get());
    const TypeInfoItineraire route = AInterlocuteur->GetInfoItineraire(AIdInterlocuteur);
    if (route.empty() || route.back().EstInterlocuteur) return nullptr;
    return RefPtr<IInterface>(CreerContexteCreationSessionDepuisCanal(route.back().Nom).get());
}

void EnregistrerTrace(IDossierSpecial* ADossiers) {
    TTraceSimple* trace = TTraceSimple::Trouver(kNomTraceSessions);
    if (!trace)
        // Lives to the program's end, as every registered trace.
        trace = new TTraceSimple(kNomTraceSessions,
                                 AvecSeparateurFinal(ADossiers->GetDossierApplication()) +
                                     u"Journaux/SessionsUtilisateurs/Sessions.traces",
                                 true, 1, true);
    if (OptionsCommunProduits().TracesSessionsUtilisateurs) {
        trace->Effacer();
        trace->Activer(1);
    }
}

}  // namespace

TGestionSessionsUtilisateurs::TGestionSessionsUtilisateurs(
    RefPtr<IInformationApplication> AInformation,
    RefPtr<IAccesseurLectureSessionCourante> AAccesseur,
    RefPtr<INotifieurChangementSession> ANotifieurSession,
    RefPtr<INotifieurEventImpactantSessionComplet> ANotifieurImpact,
    const std::vector<RefPtr<IAbonneGestionCachesSessions>>& AAbonnesCaches,
    RefPtr<IGestionDeconnexions> AGestionDeconnexions, IDossierSpecial* ADossiers)
    : FInformationApplication(std::move(AInformation)),
      FNotifieurChangementSession(std::move(ANotifieurSession)),
      FNotifieurEventImpactantSession(std::move(ANotifieurImpact)),
      FGestionDeconnexions(std::move(AGestionDeconnexions)),
      FAccesseurSessionCourante(std::move(AAccesseur)),
      FEcritureSessionCourante(Supports<IGestionSessionCourante>(FAccesseurSessionCourante)),
      FNomMachineLocale(UtilitairesIpHlpApi::GetNomCompletMachine()) {
    if (ADossiers) EnregistrerTrace(ADossiers);
    if (FGestionDeconnexions) {
        FAbonneDeconnexions = Creer<TAbonneDeconnexions>(this);
        FGestionDeconnexions->GetInvocateurAbonnesDeconnexions()->Abonner(FAbonneDeconnexions.get(),
                                                                          false);
    }
    if (FNotifieurEventImpactantSession) {
        FAbonneEventImpactantSession = Creer<TAbonneEventImpactantSession>(this);
        FNotifieurEventImpactantSession->GetInvocateur()->Abonner(
            FAbonneEventImpactantSession.get(), false);
    }
    FGestionCaches = Creer<TGestionCachesSessionsUtilisateurs>(this, AAbonnesCaches);
    FGestionCaches->Activer();
}

TGestionSessionsUtilisateurs::~TGestionSessionsUtilisateurs() {
    if (FAbonneEventImpactantSession)
        FNotifieurEventImpactantSession->GetInvocateur()->Desabonner(
            FAbonneEventImpactantSession.get());
    FAbonneEventImpactantSession = nullptr;
    FRemplisseurs.clear();
    FInstanciateursQui.clear();
    // The sessions are forgotten, not closed.
    FSessions = {};
    FOrdreSessions.clear();
    if (FAbonneDeconnexions)
        FGestionDeconnexions->GetInvocateurAbonnesDeconnexions()->Desabonner(
            FAbonneDeconnexions.get());
    FAbonneDeconnexions = nullptr;
    if (FGestionCaches) FGestionCaches->Detacher();
    FGestionCaches = nullptr;
}

IGestionCachesSessionsUtilisateurs* TGestionSessionsUtilisateurs::GetGestionCaches() const {
    return FGestionCaches.get();
}

RefPtr<INotifSession> TGestionSessionsUtilisateurs::Notifs() const {
    return TInvocateurMultiple<INotifSession>(FNotifieurChangementSession->GetInvocateur())
        .GetDiffuseur();
}

RefPtr<ISessionUtilisateurComplete> TGestionSessionsUtilisateurs::SessionCourante() {
    return SessionCouranteComplete(FAccesseurSessionCourante.get());
}

RefPtr<ISessionUtilisateur> TGestionSessionsUtilisateurs::GetSessionCourante() {
    return FAccesseurSessionCourante->GetSessionCourante();
}

RefPtr<ISessionUtilisateurComplete> TGestionSessionsUtilisateurs::Chercher(
    const TGUID& AIdSession) const {
    return FSessions.GetValeurOuDefaut(AIdSession);
}

RefPtr<ISessionUtilisateurComplete> TGestionSessionsUtilisateurs::GetSession(
    const TGUID& AIdSession) {
    if (AIdSession.EstNul())
        throw Exception(GestionSessionsUtilisateurs_RS_SessionApplicativeUsurpee);
    return Chercher(AIdSession);
}

void TGestionSessionsUtilisateurs::AjouterInstanciateurQui(IInstanciateurQui* AInstanciateur) {
    FInstanciateursQui.emplace_back(AInstanciateur);
}

void TGestionSessionsUtilisateurs::AjouterRemplisseurSession(
    IRemplisseurSessionUtilisateur* ARemplisseur) {
    FRemplisseurs.emplace_back(ARemplisseur);
}

void TGestionSessionsUtilisateurs::Vider() {
    FSessions = {};
    FOrdreSessions.clear();
    FInstanciateursQui.clear();
    FRemplisseurs.clear();
}

// --- Creation ------------------------------------------------------------------------

RefPtr<ISessionUtilisateurComplete> TGestionSessionsUtilisateurs::CreerSession(
    TypeGenreSession AGenre, const TGUID& AIdSession, const TGUID& AIdInterlocuteur,
    const TypeInfosConnexionSession& AInfos, std::vector<RefPtr<IInterface>> AInterfaces,
    IInterface* AContexte) {
    Possede<TQui> qui = CreerQuiSession(FInstanciateursQui, AGenre, AIdSession, AContexte,
                                        AInfos.GenreUtilisateur, AInfos.IdentUtilisateur);
    RefPtr<ISessionUtilisateurComplete> session(
        Creer<TSessionUtilisateur>(AGenre, AIdSession, std::move(AInterfaces), AIdInterlocuteur,
                                   std::move(qui), AInfos, FRemplisseurs));
    Notifs()->NouvelleSession(session);
    return session;
}

void TGestionSessionsUtilisateurs::Enregistrer(ISessionUtilisateurComplete* ASession) {
    const TGUID id = ASession->GetIdSession();
    if (RefPtr<ISessionUtilisateurComplete> ancienne = Chercher(id)) FermerSession(ancienne.get());
    if (!FSessions.ContainsKey(id)) FOrdreSessions.push_back(id);
    FSessions.AddOrSetValue(id, RefPtr<ISessionUtilisateurComplete>(ASession));
}

void TGestionSessionsUtilisateurs::CreerSessionApplicative() {
    RefPtr<ISessionUtilisateurComplete> session = CreerSession(
        gsApplicative, TGUID{}, TGUID{},
        TypeInfosConnexionSession::Create(DemandeModif, AutoriseModif, 0, 0, PL_Velmont), {},
        nullptr);
    session->AjouterExtensionSession(
        IInformationsSessionApplicative::IID,
        Creer<TInformationsSessionApplicative>(FInformationApplication->GetProduit(),
                                               FInformationApplication->GetGenre(),
                                               FInformationApplication->GetVersion())
            ->CommeInterface());
    Enregistrer(session.get());
    ChangerSessionCourante(session.get(), 0);
}

RefPtr<ISessionUtilisateurComplete> TGestionSessionsUtilisateurs::CreerSessionClient(
    TypeGenreSession AGenre, const TGUID& AIdSession, const TGUID& AIdInterlocuteur,
    IInterlocuteur* AInterlocuteur, const TypeInfosConnexionSession& AInfos, bool AClientLocal,
    bool ARendreCourante) {
    RefPtr<IInterface> contexte = ContexteDuPair(AInterlocuteur, AIdInterlocuteur);
    RefPtr<ISessionUtilisateurComplete> session =
        CreerSession(AGenre, AIdSession, AIdInterlocuteur, AInfos, {}, contexte.get());
    Enregistrer(session.get());
    // After the registration, which may close an older local client of the
    // same identifier.
    if (AClientLocal) FIdSessionClientLocale = AIdSession;
    if (FGestionDeconnexions && AInterlocuteur)
        FGestionDeconnexions->AjouterReference(
            AIdInterlocuteur, AInterlocuteur,
            Format(ChargerChaineRessource(GestionSessionsUtilisateurs_RS_RaisonCreation_S),
                   {GuidEnTexte(AIdSession)}));
    if (ARendreCourante) ChangerSessionCourante(session.get(), 0);
    return session;
}

RefPtr<ISessionUtilisateurComplete>
TGestionSessionsUtilisateurs::CreerSessionClientExecutableDepuis(
    const TypeCreationSessionClientExecutable& ACreation) {
    RefPtr<ISessionUtilisateurComplete> session = CreerSessionClient(
        gsClientExecutable, ACreation.IdSession, ACreation.IdInterlocuteur, ACreation.Interlocuteur,
        TypeInfosConnexionSession::Create(ACreation.StatutDemande, ACreation.Statut,
                                          ACreation.GenreUtilisateur, ACreation.IdentUtilisateur,
                                          ACreation.Protocole),
        ACreation.ClientLocal, ACreation.RendreCourante);
    // The client's information: the login mode is its attribute, the
    // machine its address, the direct connection and the gateway its
    // identified flag and identifier.
    session->AjouterExtensionSession(
        IInformationsSessionClientExecutable::IID,
        Creer<TInformationsSessionClientExecutable>(
            ACreation.Produit, ACreation.GenreApplication, ACreation.Version,
            static_cast<std::uint8_t>(ACreation.ModeLogin),
            ACreation.NomMachine == FNomMachineLocale ? String(u"localhost") : ACreation.NomMachine,
            ACreation.ConnexionDirecte, ACreation.IdentifiantPasserelle)
            ->CommeInterface());
    return session;
}

RefPtr<ISessionUtilisateurComplete> TGestionSessionsUtilisateurs::CreerSessionClientHttp(
    const TGUID& AIdSession, const TGUID& AIdInterlocuteur, IInterlocuteur* AInterlocuteur,
    TypeStatutConnexion AStatutDemande, TypeStatutConnexion AStatut, std::uint8_t AGenreUtilisateur,
    std::uint32_t AIdentUtilisateur, TypeProtocoleLogin AProtocole, bool ARendreCourante,
    const String& ANomEspace) {
    RefPtr<ISessionUtilisateurComplete> session = CreerSessionClient(
        gsClientHttp, AIdSession, AIdInterlocuteur, AInterlocuteur,
        TypeInfosConnexionSession::Create(AStatutDemande, AStatut, AGenreUtilisateur,
                                          AIdentUtilisateur, AProtocole),
        false, ARendreCourante);
    session->AjouterExtensionSession(
        IInformationsSessionClientHttp::IID,
        Creer<TInformationsSessionClientHttp>(ANomEspace)->CommeInterface());
    return session;
}

RefPtr<ISessionUtilisateurComplete> TGestionSessionsUtilisateurs::CreerSessionApi(
    const TGUID& AIdSession, std::uint8_t AGenreUtilisateur, std::uint32_t AIdentUtilisateur,
    const TypeEnsemble<String>& ADroits) {
    RefPtr<ISessionUtilisateurComplete> session = CreerSession(
        gsApi, AIdSession, TGUID{},
        TypeInfosConnexionSession::Create(DemandeModif, AutoriseModif, AGenreUtilisateur,
                                          AIdentUtilisateur, PL_Velmont),
        {RefPtr<IInterface>(CreerDroitsApi(ADroits).get())}, nullptr);
    session->AjouterExtensionSession(
        IInformationsSessionApi::IID,
        Creer<TInformationsSessionApi>(FInformationApplication->GetProduit())->CommeInterface());
    Enregistrer(session.get());
    return session;
}

RefPtr<ISessionUtilisateurComplete> TGestionSessionsUtilisateurs::DupliquerSession(
    ISessionUtilisateurComplete* ASession) {
    const TypeGenreSession genre = ASession->GetGenre();
    // The copy stands exactly where its source stood: an anonymous
    // administrator's copy is vouched for because its source was.
    auto* admin = dynamic_cast<TQuiAdminServeur*>(ASession->GetQui());
    RefPtr<IContexteCreationSession> contexte = CreerContexteCreationSession(
        admin && admin->GetIdentUtilisateur() == IdentAdminServeurAnonyme);
    RefPtr<ISessionUtilisateurComplete> copie =
        CreerSession(genre, TGUID{}, TGUID{}, ASession->GetInfosConnexion(),
                     ASession->GetInterfaces(), contexte.get());
    switch (genre) {
        case gsApplicative:
            if (RefPtr<IInformationsSessionApplicative> i; ASession->TryGetExtension(i))
                copie->AjouterExtensionSession(
                    IInformationsSessionApplicative::IID,
                    Creer<TInformationsSessionApplicative>(
                        i->GetGenreProduit(), i->GetGenreApplication(), i->GetVersion())
                        ->CommeInterface());
            break;
        case gsClientExecutable:
            if (RefPtr<IInformationsSessionClientExecutable> i; ASession->TryGetExtension(i))
                copie->AjouterExtensionSession(
                    IInformationsSessionClientExecutable::IID,
                    Creer<TInformationsSessionClientExecutable>(
                        i->GetGenreProduit(), i->GetGenreApplication(), i->GetVersion(),
                        i->GetAttributClient(), i->GetAdresseClient(), i->GetIdentifie(),
                        i->GetIdentifiant())
                        ->CommeInterface());
            break;
        case gsClientHttp:
            if (RefPtr<IInformationsSessionClientHttp> i; ASession->TryGetExtension(i))
                copie->AjouterExtensionSession(
                    IInformationsSessionClientHttp::IID,
                    Creer<TInformationsSessionClientHttp>(i->GetNomEspace())->CommeInterface());
            break;
        case gsApi:
            if (RefPtr<IInformationsSessionApi> i; ASession->TryGetExtension(i))
                copie->AjouterExtensionSession(
                    IInformationsSessionApi::IID,
                    Creer<TInformationsSessionApi>(i->GetGenreProduit())->CommeInterface());
            break;
    }
    return copie;
}

RefPtr<ISessionUtilisateurComplete> TGestionSessionsUtilisateurs::DupliquerSessionCourante() {
    RefPtr<ISessionUtilisateurComplete> courante = SessionCourante();
    return courante ? DupliquerSession(courante.get()) : nullptr;
}

// --- Closing -------------------------------------------------------------------------

void TGestionSessionsUtilisateurs::FermerSession(ISessionUtilisateurComplete* ASession) {
    if (!ASession) return;
    if (SessionCourante().get() == ASession) {
        FSessionAFermer = RefPtr<ISessionUtilisateurComplete>(ASession);
        return;
    }
    RefPtr<ISessionUtilisateurComplete> garde(ASession);
    Notifs()->FermetureSession(garde);
    const TGUID id = ASession->GetIdSession();
    // A newcomer registered under the same identifier meanwhile stays, and
    // so does its standing as the local client.
    RefPtr<ISessionUtilisateurComplete> inscrite = Chercher(id);
    const bool remplacee = inscrite && inscrite.get() != ASession;
    if (!remplacee && ASession->GetGenre() == gsClientExecutable && id == FIdSessionClientLocale)
        FIdSessionClientLocale = TGUID{};
    if (inscrite.get() == ASession) {
        FSessions.Remove(id);
        std::erase(FOrdreSessions, id);
    }
    ASession->Invalider();
    if (FSessionAFermer.get() == ASession) FSessionAFermer = nullptr;
}

void TGestionSessionsUtilisateurs::FermerSessionEtLibererPair(ISessionUtilisateurComplete* ASession,
                                                              const TGUID& AIdInterlocuteur,
                                                              IInterlocuteur* AInterlocuteur) {
    const TGUID id = ASession->GetIdSession();
    FermerSession(ASession);
    if (FGestionDeconnexions && AInterlocuteur)
        FGestionDeconnexions->RetirerReference(
            AIdInterlocuteur, AInterlocuteur->GetIdentifiant(),
            Format(ChargerChaineRessource(GestionSessionsUtilisateurs_RS_RaisonFermeture_S),
                   {GuidEnTexte(id)}));
}

void TGestionSessionsUtilisateurs::FermerSessionCourante() {
    RefPtr<ISessionUtilisateurComplete> courante = SessionCourante();
    if (!courante || !EstDansGenres(kGenresSessionsClientes, courante->GetGenre())) return;
    ChangerSessionCourante(Chercher(TGUID{}).get(), 0);
    FermerSession(courante.get());
}

template <class F>
std::vector<RefPtr<ISessionUtilisateurComplete>> TGestionSessionsUtilisateurs::Collecter(
    TypeGenresSession AGenres, F AFiltre) {
    std::vector<RefPtr<ISessionUtilisateurComplete>> r;
    for (const TGUID& id : FOrdreSessions) {
        RefPtr<ISessionUtilisateurComplete> s = Chercher(id);
        if (s && EstDansGenres(AGenres, s->GetGenre()) && AFiltre(s.get()))
            r.push_back(std::move(s));
    }
    return r;
}

std::vector<RefPtr<ISessionUtilisateurComplete>> TGestionSessionsUtilisateurs::GetSessions(
    TypeGenresSession AGenres) {
    return Collecter(AGenres, [](auto*) { return true; });
}

std::vector<TGUID> TGestionSessionsUtilisateurs::FermerSessionsInterlocuteur(
    const TGUID& AIdInterlocuteur, IInterlocuteur* AInterlocuteur,
    const std::vector<RefPtr<IActionSurSession>>& AActions) {
    const auto sessions = Collecter(kGenresSessionsClientesConnectees, [&](auto* s) {
        return s->GetIdInterlocuteur() == AIdInterlocuteur;
    });
    std::vector<TGUID> ids;
    for (const auto& s : sessions) ids.push_back(s->GetIdSession());
    for (const auto& s : sessions) {
        for (const RefPtr<IActionSurSession>& action : AActions) action->Executer(s.get());
        FermerSessionEtLibererPair(s.get(), AIdInterlocuteur, AInterlocuteur);
    }
    return ids;
}

void TGestionSessionsUtilisateurs::FermerSessionClient(const TGUID& AIdSession,
                                                       IInterlocuteur* AInterlocuteur) {
    for (const auto& s : Collecter(kGenresSessionsClientesConnectees,
                                   [&](auto* s) { return s->GetIdSession() == AIdSession; }))
        FermerSessionEtLibererPair(s.get(), s->GetIdInterlocuteur(), AInterlocuteur);
}

void TGestionSessionsUtilisateurs::FermerSessionApi(const TGUID& AIdSession) {
    for (const auto& s : Collecter(GenreDansEnsemble(gsApi),
                                   [&](auto* s) { return s->GetIdSession() == AIdSession; }))
        FermerSessionEtLibererPair(s.get(), TGUID{}, nullptr);
}

void TGestionSessionsUtilisateurs::FermerToutesSessionsClientes() {
    for (const auto& s : Collecter(kGenresSessionsClientes, [](auto*) { return true; }))
        FermerSessionEtLibererPair(s.get(), TGUID{}, nullptr);
}

void TGestionSessionsUtilisateurs::FermerSessionApplicative() {
    if (RefPtr<ISessionUtilisateurComplete> app = Chercher(TGUID{})) FermerSession(app.get());
    ChangerSessionCourante(nullptr, 0);
}

void TGestionSessionsUtilisateurs::Reinitialiser() {
    FermerSessionApplicative();
    FRemplisseurs.clear();
    FInstanciateursQui.clear();
}

// --- Current session -----------------------------------------------------------------

void TGestionSessionsUtilisateurs::ChangerSessionCourante(ISessionUtilisateurComplete* ASession,
                                                          std::int32_t ANiveau) {
    RefPtr<ISessionUtilisateurComplete> precedente = SessionCourante();
    RefPtr<ISessionUtilisateurComplete> nouvelle(ASession);
    FEcritureSessionCourante->SetSessionCourante(ASession);
    if (FSessionAFermer) {
        RefPtr<ISessionUtilisateurComplete> aFermer = FSessionAFermer;
        FermerSession(aFermer.get());
    }
    Notifs()->ChangementSessionCourante(nouvelle, ANiveau);
    if (ANiveau >= 0 && precedente) precedente->ViderCache();
}

RefPtr<ISessionUtilisateurComplete> TGestionSessionsUtilisateurs::ActiverSession(
    const TGUID& AIdSession, bool ALeverSiAbsente) {
    RefPtr<ISessionUtilisateurComplete> session = GetSession(AIdSession);
    if (!session) {
        if (ALeverSiAbsente)
            throw Exception(GestionSessionsUtilisateurs_RS_SessionUtilisateurInvalide);
        return nullptr;
    }
    ChangerSessionCourante(session.get(), -1);
    return session;
}

void TGestionSessionsUtilisateurs::PartagerJeton(const TGUID& AIdInterlocuteurCourant,
                                                 const TGUID& AIdNouvelInterlocuteur,
                                                 IInterlocuteur* ANouvelInterlocuteur,
                                                 const TGUID& AIdSession) {
    RefPtr<ISessionUtilisateurComplete> session = GetSession(AIdSession);
    if (!session || session->GetIdInterlocuteur() != AIdInterlocuteurCourant) return;
    session->SetIdInterlocuteur(AIdNouvelInterlocuteur);
    if (FGestionDeconnexions && ANouvelInterlocuteur)
        FGestionDeconnexions->AjouterReference(
            AIdNouvelInterlocuteur, ANouvelInterlocuteur,
            Format(ChargerChaineRessource(GestionSessionsUtilisateurs_RS_RaisonPartage_S),
                   {GuidEnTexte(AIdSession)}));
}

TypeContexteSessionCourante TGestionSessionsUtilisateurs::GetContexteSessionCourante() {
    RefPtr<ISessionUtilisateurComplete> courante = SessionCourante();
    if (!courante) return {TGUID{}, -1};
    return {courante->GetIdSession(), courante->NombreEmpiles()};
}

void TGestionSessionsUtilisateurs::RestaurerContexteSessionCourante(
    const TypeContexteSessionCourante& AContexte) {
    ChangerSessionCourante(Chercher(AContexte.IdSession).get(), AContexte.NiveauImpersonnalisation);
}

void TGestionSessionsUtilisateurs::RemplirSessions() {
    for (const auto& s : Collecter(0xFF, [](auto*) { return true; })) s->RemplirEnAttente();
}

// --- Events and impersonation ----------------------------------------------------------

void TGestionSessionsUtilisateurs::SurEvenementImpactantSessions(TypeEventImpactantSession AEvent) {
    if (AEvent == EIS_ChargementBase) RemplirSessions();
}

void TGestionSessionsUtilisateurs::Emprunter(ISessionUtilisateurComplete* ASession,
                                             TypeContexteImpersonnalisation& AContexte) {
    RefPtr<ISessionUtilisateurComplete> courante = SessionCourante();
    AContexte.NiveauImpersonnalisation = ASession->NombreEmpiles();
    ChangerSessionCourante(ASession, -1);
    ASession->Empiler(courante.get());
}

void TGestionSessionsUtilisateurs::EntrerSectionImpersonnalisationEnTantQueApp(
    TypeContexteImpersonnalisation& AContexte) {
    RefPtr<ISessionUtilisateurComplete> app = Chercher(TGUID{});
    if (!app) throw Exception(GestionSessionsUtilisateurs_RS_SessionApplicativeInvalide);
    Emprunter(app.get(), AContexte);
}

void TGestionSessionsUtilisateurs::EntrerSectionImpersonnalisationEnTantQueClientLocale(
    TypeContexteImpersonnalisation& AContexte) {
    RefPtr<ISessionUtilisateurComplete> locale = GetSession(FIdSessionClientLocale);
    if (!locale) throw Exception(GestionSessionsUtilisateurs_RS_SessionUtilisateurInvalide);
    Emprunter(locale.get(), AContexte);
}

void TGestionSessionsUtilisateurs::SortirSectionImpersonnalisation(
    const TypeContexteImpersonnalisation& AContexte) {
    RefPtr<ISessionUtilisateurComplete> courante = SessionCourante();
    if (!courante) return;
    if (RefPtr<ISessionUtilisateurComplete> sortie = courante->Depiler())
        ChangerSessionCourante(sortie.get(), AContexte.NiveauImpersonnalisation);
}

void TGestionSessionsUtilisateurs::BasculerSurLaSessionApplicative() {
    RefPtr<ISessionUtilisateurComplete> app = Chercher(TGUID{});
    if (!app) throw Exception(GestionSessionsUtilisateurs_RS_SessionApplicativeInvalide);
    ChangerSessionCourante(app.get(), -1);
}

}  // namespace vx
