#pragma once
// TGestionSessionsUtilisateurs: the user sessions known to one administered
// server entity, and which of them is current.
//
// Sessions are registered under their identifier, which is the login token
// handed to their client; the application's own session under the null
// GUID, which GetSession refuses ("Erreur interne ! Session applicative
// usurpée ?") so that no token can name it. Creation, change of current
// session and closing are told to the subscribers of the session notifier
// (INotifSession), in that order of events.
//
// Closing the current session is deferred: it stays registered and current
// until the next ChangerSessionCourante, which closes it before telling the
// change. A session registered under the identifier of one already there
// closes the older one first; when the older one is current, the new one
// takes its place in the dictionary at once and the older one is closed at
// the next change (its deferred close then leaves the newcomer registered).
//
// The identity factories are asked in registration order; a client
// session's factories are given, as creation context, what is known of the
// client's channel (IContexteCreationSession): what the peer object given
// vouches for when it answers that interface, else the channel through
// which that peer reaches the client's identifier. The anonymous server
// administrator is only ever built for a client that came by the server end
// of one of our named pipes, which refuses clients of another user.
// Sessions not tied to a channel (the application's, API sessions) get no
// context.
//
// "Dictionary order" is registration order here.
//
// One thread at a time: every operation runs on its caller's thread; the
// manager, its holder and its subscribers take no lock.

#include <memory>
#include <vector>

#include "application/dossiers/I_DossierSpecial.h"
#include "foundation/containers/HashMap.h"
#include "users/sessionutilisateur/GestionDeconnexions.h"
#include "users/sessionutilisateur/I_GestionSessionsUtilisateurs.h"

namespace vx {

VX_RESOURCESTRING(GestionSessionsUtilisateurs_RS_SessionApplicativeUsurpee,
                  u"Erreur interne ! Session applicative usurpée ?");
VX_RESOURCESTRING(GestionSessionsUtilisateurs_RS_SessionUtilisateurInvalide,
                  u"Erreur. Session utilisateur invalide");
VX_RESOURCESTRING(GestionSessionsUtilisateurs_RS_SessionApplicativeInvalide,
                  u"Erreur. Session applicative invalide");
// Reasons given with the references held on peers' images.
VX_RESOURCESTRING(GestionSessionsUtilisateurs_RS_RaisonCreation_S,
                  u"pour TGestionSessionsUtilisateurs (suite à une création de la session %s)");
VX_RESOURCESTRING(GestionSessionsUtilisateurs_RS_RaisonFermeture_S,
                  u"pour TGestionSessionsUtilisateurs suite à la fermeture de la session %s");
VX_RESOURCESTRING(GestionSessionsUtilisateurs_RS_RaisonPartage_S,
                  u"pour TGestionSessionsUtilisateurs (suite au partage du jeton %s)");

inline constexpr char16_t kNomTraceSessions[] = u"DebugSessions";

class TGestionCachesSessionsUtilisateurs;

class TGestionSessionsUtilisateurs final
    : public Implements<TObjetInterfacable, IGestionSessionsUtilisateursComplete> {
public:
    // AAccesseur's object must also be an IGestionSessionCourante. The
    // impact notifier, the peers' images manager and the folders may be nil;
    // with folders, the trace "DebugSessions" is registered (and switched on
    // under the products' debug option TracesSessionsUtilisateurs).
    TGestionSessionsUtilisateurs(
        RefPtr<IInformationApplication> AInformation,
        RefPtr<IAccesseurLectureSessionCourante> AAccesseur,
        RefPtr<INotifieurChangementSession> ANotifieurSession,
        RefPtr<INotifieurEventImpactantSessionComplet> ANotifieurImpact,
        const std::vector<RefPtr<IAbonneGestionCachesSessions>>& AAbonnesCaches,
        RefPtr<IGestionDeconnexions> AGestionDeconnexions, IDossierSpecial* ADossiers);

    // IGestionSessionsUtilisateurs (the database's view)
    RefPtr<ISessionUtilisateur> GetSessionCourante() override;

    // IGestionSessionsUtilisateursComplete
    RefPtr<IAccesseurLectureSessionCourante> GetAccesseurSessionCourante() override {
        return FAccesseurSessionCourante;
    }
    RefPtr<ISessionUtilisateurComplete> GetSession(const TGUID& AIdSession) override;
    void AjouterInstanciateurQui(IInstanciateurQui* AInstanciateur) override;
    void AjouterRemplisseurSession(IRemplisseurSessionUtilisateur* ARemplisseur) override;
    void Vider() override;
    void CreerSessionApplicative() override;
    RefPtr<ISessionUtilisateurComplete> CreerSessionClientExecutableDepuis(
        const TypeCreationSessionClientExecutable& ACreation) override;
    RefPtr<ISessionUtilisateurComplete> CreerSessionClientHttp(
        const TGUID& AIdSession, const TGUID& AIdInterlocuteur, IInterlocuteur* AInterlocuteur,
        TypeStatutConnexion AStatutDemande, TypeStatutConnexion AStatut,
        std::uint8_t AGenreUtilisateur, std::uint32_t AIdentUtilisateur,
        TypeProtocoleLogin AProtocole, bool ARendreCourante, const String& ANomEspace) override;
    RefPtr<ISessionUtilisateurComplete> CreerSessionApi(
        const TGUID& AIdSession, std::uint8_t AGenreUtilisateur, std::uint32_t AIdentUtilisateur,
        const TypeEnsemble<String>& ADroits) override;
    RefPtr<ISessionUtilisateurComplete> DupliquerSession(
        ISessionUtilisateurComplete* ASession) override;
    RefPtr<ISessionUtilisateurComplete> DupliquerSessionCourante() override;
    void FermerSessionCourante() override;
    std::vector<TGUID> FermerSessionsInterlocuteur(
        const TGUID& AIdInterlocuteur, IInterlocuteur* AInterlocuteur,
        const std::vector<RefPtr<IActionSurSession>>& AActions) override;
    void FermerSessionClient(const TGUID& AIdSession, IInterlocuteur* AInterlocuteur) override;
    void FermerSessionApi(const TGUID& AIdSession) override;
    RefPtr<ISessionUtilisateurComplete> ActiverSession(const TGUID& AIdSession,
                                                       bool ALeverSiAbsente) override;
    void ChangerSessionCourante(ISessionUtilisateurComplete* ASession,
                                std::int32_t ANiveau) override;
    void PartagerJeton(const TGUID& AIdInterlocuteurCourant, const TGUID& AIdNouvelInterlocuteur,
                       IInterlocuteur* ANouvelInterlocuteur, const TGUID& AIdSession) override;
    TypeContexteSessionCourante GetContexteSessionCourante() override;
    void RestaurerContexteSessionCourante(const TypeContexteSessionCourante& AContexte) override;
    void RemplirSessions() override;
    void Reinitialiser() override;
    bool ExisteSession(TypeGenreSession AGenre, TypeProduitVelmont AProduit,
                       TypeGenreApplicationVelmont AGenreApplication, std::uint8_t AGenreIndividu,
                       std::uint32_t AIdentUtilisateur) override;
    TypeDecompteClientsConnectes GetDecompteClients() override;
    std::vector<RefPtr<ISessionUtilisateurComplete>> GetSessions(
        TypeGenresSession AGenres) override;
    std::vector<TypeAffichageSession> GetAffichageSessions(std::uint8_t AOptions) override;
    std::vector<TypeDecompteSurveillanceSessions> GetDecompteSurveillanceSessions() override;

    // What the impact notifier's and the images manager's subscribers
    // forward.
    void SurEvenementImpactantSessions(TypeEventImpactantSession AEvent);
    // The level to hand back goes into AContexte. Without the session to
    // borrow (no application session, no local client session): "Erreur.
    // Session applicative invalide", "Erreur. Session utilisateur invalide".
    void EntrerSectionImpersonnalisationEnTantQueApp(TypeContexteImpersonnalisation& AContexte);
    void EntrerSectionImpersonnalisationEnTantQueClientLocale(
        TypeContexteImpersonnalisation& AContexte);
    // Nothing without a current session.
    void SortirSectionImpersonnalisation(const TypeContexteImpersonnalisation& AContexte);
    void BasculerSurLaSessionApplicative();
    void FermerToutesSessionsClientes();

    TGUID GetIdSessionClientLocale() const { return FIdSessionClientLocale; }
    IGestionCachesSessionsUtilisateurs* GetGestionCaches() const;

protected:
    ~TGestionSessionsUtilisateurs() override;

private:
    RefPtr<ISessionUtilisateurComplete> SessionCourante();
    // Looked up directly: the null GUID finds the application session.
    RefPtr<ISessionUtilisateurComplete> Chercher(const TGUID& AIdSession) const;
    RefPtr<ISessionUtilisateurComplete> CreerSession(TypeGenreSession AGenre,
                                                     const TGUID& AIdSession,
                                                     const TGUID& AIdInterlocuteur,
                                                     const TypeInfosConnexionSession& AInfos,
                                                     std::vector<RefPtr<IInterface>> AInterfaces,
                                                     IInterface* AContexte);
    RefPtr<ISessionUtilisateurComplete> CreerSessionClient(TypeGenreSession AGenre,
                                                           const TGUID& AIdSession,
                                                           const TGUID& AIdInterlocuteur,
                                                           IInterlocuteur* AInterlocuteur,
                                                           const TypeInfosConnexionSession& AInfos,
                                                           bool AClientLocal, bool ARendreCourante);
    void Enregistrer(ISessionUtilisateurComplete* ASession);
    void FermerSession(ISessionUtilisateurComplete* ASession);
    void FermerSessionEtLibererPair(ISessionUtilisateurComplete* ASession,
                                    const TGUID& AIdInterlocuteur, IInterlocuteur* AInterlocuteur);
    void FermerSessionApplicative();
    // The registered sessions of those kinds for which AFiltre holds, in
    // order: collected before anything is closed.
    template <class F>
    std::vector<RefPtr<ISessionUtilisateurComplete>> Collecter(TypeGenresSession AGenres,
                                                               F AFiltre);
    // A client executable with a peer that is not the local client's own.
    bool EstClientExecutableDistant(ISessionUtilisateurComplete* ASession);
    RefPtr<INotifSession> Notifs() const;
    void Emprunter(ISessionUtilisateurComplete* ASession,
                   TypeContexteImpersonnalisation& AContexte);

    RefPtr<IInformationApplication> FInformationApplication;
    RefPtr<INotifieurChangementSession> FNotifieurChangementSession;
    RefPtr<INotifieurEventImpactantSessionComplet> FNotifieurEventImpactantSession;
    std::vector<RefPtr<IInstanciateurQui>> FInstanciateursQui;
    std::vector<RefPtr<IRemplisseurSessionUtilisateur>> FRemplisseurs;
    THashMap<TGUID, RefPtr<ISessionUtilisateurComplete>> FSessions;
    std::vector<TGUID> FOrdreSessions;
    RefPtr<INotifImpactSessionsUtilisateur> FAbonneEventImpactantSession;
    RefPtr<IAbonneDeconnexions> FAbonneDeconnexions;
    RefPtr<IGestionDeconnexions> FGestionDeconnexions;
    RefPtr<IAccesseurLectureSessionCourante> FAccesseurSessionCourante;
    RefPtr<IGestionSessionCourante> FEcritureSessionCourante;
    TGUID FIdSessionClientLocale;
    RefPtr<TGestionCachesSessionsUtilisateurs> FGestionCaches;
    RefPtr<ISessionUtilisateurComplete> FSessionAFermer;
    String FNomMachineLocale;
};

}  // namespace vx
