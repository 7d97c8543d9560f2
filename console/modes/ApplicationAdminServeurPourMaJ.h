#pragma once
// TApplicationAdminServeurPourMaJ: the update mode (the switch "maj"), a
// run without windows that brings the console to the version of the
// servers it administers from a distance. It connects to every server of
// the list of remotely administered servers, takes the version each one
// announces when it is the product's web server of the console's first two
// version numbers, and when the best of these is newer than the console's
// own, has the update service download and install it (the silent client:
// nobody is asked anything). With nothing newer, or no server at all, the
// run ends at once.
//
// Its steps go to the trace "TracesMaJ", the file
// <data folder>/Journaux/TracesMaj/MisesAJour.traces, written only when the
// switch "traces" is on the command line. A remote server's answer travels
// over a connection nobody authenticates: each line of a received version
// names the server, address and port, and so does the line of the version
// kept, so that the trace tells who decided what was installed.
//
// Threads: the peers' events reach the connections on the main loop; they
// only queue a report (TTraitementDiffereSignalementVersion, on the
// main-loop queue), and every decision runs in those reports.
//
// The update client is ready only once the service has greeted it, which
// may come after the servers' last report: the decision then waits for it
// (a wait of the main loop, the greeting arriving through it), at most
// GetDelaiAttenteClientPret ms. Proposed before that, the silent client
// would end the run having installed nothing and said nothing; at the
// limit the trace says the version was not installed and why.
//
// Phases: 1 registers the HTTP client sessions (ISessionsClientsHttp), the
// update client (IClientSvcMaj and IClientSvcMajSecondaire, one object),
// the deferred-treatment manager and the list of remotely administered
// servers; 2 starts the update client and one connection per server; 3
// removes them, in the reverse order.

#include <cstdint>
#include <memory>
#include <vector>

#include "application/phases/ApplicationVelmontVcl.h"
#include "application/serveursdistants/ServeurAdministreADistance.h"
#include "application/traitements/TraitementDiffere.h"
#include "foundation/values/Type_GenreApplicationVelmont.vxd.h"
#include "serialisation/versions/Version.h"
#include "updates/client/LiaisonSvcMaj.h"

namespace vx {

class IAttente;
class IConnecteurServiceCommunication;
class IGestionTraitementDiffere;
class IInformationApplication;
class IInterlocuteur;
class IPersistanceParametresApplicatif;
class TAbonneConnexionServeurPourMaJ;
class TConnecteurServiceCommunication;
class TInterlocuteurServiceCommunication;
class TTraceSimple;

inline constexpr const char16_t* kNomTraceMaJ = u"TracesMaJ";
// Under the application's data folder.
inline constexpr const char16_t* kFichierTraceMaJ = u"Journaux/TracesMaj/MisesAJour.traces";
// The switch that turns the trace on.
inline constexpr const char16_t* kSwitchTracesMaJ = u"traces";

// %s: the console's versioned label, its data folder.
VX_RESOURCESTRING(ApplicationAdminServeurPourMaJ_RS_Lancement_SS,
                  u"Lancement de la mise à jour de %s dans le contexte \"%s\"");
// %s: the server's address, its port.
VX_RESOURCESTRING(ApplicationAdminServeurPourMaJ_RS_DemarrageConnexion_SS,
                  u"Demarrage connexion sur %s (port %s)");
VX_RESOURCESTRING(ApplicationAdminServeurPourMaJ_RS_LancementMiseAJour,
                  u"Lancement de la mise à jour.");
// %0 the version (empty when none counts), %1 the server's address, %2 its port.
VX_RESOURCESTRING(ApplicationAdminServeurPourMaJ_RS_ReceptionVersion_SSS,
                  u"Réception version %0:s de %1:s (port %2:s)");
// %0 the version, %1 the address and %2 the port of the server that announced it.
VX_RESOURCESTRING(ApplicationAdminServeurPourMaJ_RS_MeilleureVersion_SSS,
                  u"Meilleure version %0:s annoncée par %1:s (port %2:s)");
VX_RESOURCESTRING(ApplicationAdminServeurPourMaJ_RS_Exception_S, u"Exception %s");
// %0 the version, %1 the wait in milliseconds.
VX_RESOURCESTRING(ApplicationAdminServeurPourMaJ_RS_ClientNonPret_SS,
                  u"Version %0:s non installée : le service de mise à jour n'est pas prêt après "
                  u"%1:s ms");

// How long the decision waits for the update client to be ready.
inline constexpr std::uint32_t kDelaiAttenteClientPretMajMs = 10000;

class TApplicationAdminServeurPourMaJ;

// One server being asked its version. Demarrer resolves the address and
// starts the connection without waiting for it; the peer's connection or
// error then reports once (a version, or an empty one) and the
// subscriber lets the peer go. Freeing the object closes its peer.
class TGestionConnexionServeurAdministre : public TObject {
public:
    TGestionConnexionServeurAdministre(TApplicationAdminServeurPourMaJ* AApplication,
                                       std::uint64_t AIdentifiant,
                                       const TypeServeurAdministreADistance& AServeur,
                                       RefPtr<IGestionTraitementDiffere> AGestionTraitementDiffere,
                                       RefPtr<IInformationApplication> AInformationApplication,
                                       RefPtr<IAttente> AAttente,
                                       TypeGenreApplicationVelmont AApplicationCompatible);
    ~TGestionConnexionServeurAdministre() override;

    // False when the connection could not be started (an address that
    // does not resolve, a failure of the end point): nothing was queued,
    // and DerniereErreur says why.
    bool Demarrer();
    const String& DerniereErreur() const { return FDerniereErreur; }

    std::uint64_t Identifiant() const { return FIdentifiant; }
    const TypeServeurAdministreADistance& Serveur() const { return FServeurAdministreADistance; }

    // The peer's events.
    void SurConnexion(const RefPtr<IInterlocuteur>& AConnexion);
    void SurErreur();

private:
    // The server's own information: its version counts when it is the
    // same application as the one looked for, on 2 version numbers.
    void NotifierConnexion(IInformationApplication* AInformationServeur);
    void NotifierErreur();
    void Signaler(const TypeVersion& AVersion);
    void LacherInterlocuteur();

    TApplicationAdminServeurPourMaJ* FApplicationAdminServeurPourMaJ;
    std::uint64_t FIdentifiant;
    TypeServeurAdministreADistance FServeurAdministreADistance;
    RefPtr<IGestionTraitementDiffere> FGestionTraitementDiffere;
    RefPtr<IInformationApplication> FInformationApplication;
    RefPtr<IAttente> FAttente;
    RefPtr<IInformationApplication> FInfoAppServeurCompatible;
    RefPtr<TConnecteurServiceCommunication> FConnecteur;
    RefPtr<TInterlocuteurServiceCommunication> FInterlocuteurLocal;
    RefPtr<TAbonneConnexionServeurPourMaJ> FAbonneInterlocuteur;
    bool FSignale = false;
    String FDerniereErreur;
};

// A report of one connection, run on the main loop. It names the
// connection by its identifier: a connection already gone (freed at the
// end of the run) makes it do nothing. The manager's queues are emptied
// before the application goes.
class TTraitementDiffereSignalementVersion : public TTraitementDiffere {
public:
    TTraitementDiffereSignalementVersion(TApplicationAdminServeurPourMaJ* AApplication,
                                         TypeVersion AVersion, std::uint64_t AConnexion);
    void Executer() override;

private:
    TApplicationAdminServeurPourMaJ* FApplication;
    TypeVersion FVersion;
    std::uint64_t FConnexion;
};

class TApplicationAdminServeurPourMaJ : public TApplicationVelmontVcl {
public:
    // AApplicationCompatible: the kind of server whose version counts.
    // AReglagesLiaison: where the update service's pipe is and whose
    // account serves it (by default the machine's pipes and root).
    TApplicationAdminServeurPourMaJ(RefPtr<IInformationApplication> AInformationApplication,
                                    TypeGenreApplicationVelmont AApplicationCompatible,
                                    RefPtr<IBouclePrincipale> ABoucle = nullptr,
                                    TypeReglagesLiaisonSvcMaj AReglagesLiaison = {});
    ~TApplicationAdminServeurPourMaJ() override;

    TypeGenreApplicationVelmont GetApplicationCompatible() const { return FApplicationCompatible; }
    const TypeVersion& GetVersionActuelle() const { return FVersionActuelle; }
    const TypeVersion& GetMeilleureVersion() const { return FMeilleureVersion; }
    // The connections still waiting for their report.
    std::size_t NombreConnexions() const { return FListeConnexionServeurAdministre.size(); }
    // The longest wait for the update client's readiness once the best
    // version is known.
    std::uint32_t GetDelaiAttenteClientPret() const { return FDelaiAttenteClientPret; }
    void SetDelaiAttenteClientPret(std::uint32_t AMs) { FDelaiAttenteClientPret = AMs; }

    // The report's work: counts the version of that connection (nothing
    // when it is gone), and once every connection has reported, ends the
    // run or has the best version installed.
    void TraiterSignalementVersion(std::uint64_t AConnexion, const TypeVersion& AVersion);

protected:
    void Initialiser() override;
    void PreparerExecution() override;
    void FinExecution() override;
    void Terminer() override;

private:
    void CreerClientSvcMaj();
    void Tracer(const String& ATexte);
    void DemarrerConnexion(const TypeServeurAdministreADistance& AServeur);
    // False when the client is not ready within the limit, or the run ends
    // meanwhile.
    bool AttendreClientPret();
    void ProposerMeilleureVersion();

    TypeGenreApplicationVelmont FApplicationCompatible;
    TypeVersion FVersionActuelle;
    TypeVersion FMeilleureVersion;
    // The server that announced FMeilleureVersion.
    TypeServeurAdministreADistance FServeurMeilleureVersion;
    std::vector<std::unique_ptr<TGestionConnexionServeurAdministre>>
        FListeConnexionServeurAdministre;
    std::uint64_t FDerniereConnexion = 0;
    std::uint32_t FDelaiAttenteClientPret = kDelaiAttenteClientPretMajMs;
    TypeReglagesLiaisonSvcMaj FReglagesLiaison;
    RefPtr<IInformationApplication> FInformationApplication;
    RefPtr<IPersistanceParametresApplicatif> FFichierCommun;
    std::unique_ptr<TTraceSimple> FTrace;
};

}  // namespace vx
