#pragma once
// A test update service in the test's own process: the server end of the
// service's pipe in a folder of the test's (frame version 3, the default
// cipher), serving IServiceSvcMaj (and, when asked, IServiceSvcMajMajeure)
// from the state below, and calling the client's notifications and
// questions. Once a client's peer is declared, the next idle pass asks it
// GetInfoMaj and tells it PretAServir, as the real service does.
//
// The service waits for its calls' answers in the same main loop, but as
// another process would: a client that stops the program (ArretPourMaj
// ends the loop) still gets its answer to the service.
//
// DelaiAccueil holds the greeting back: GetInfoMaj and PretAServir come
// that many milliseconds after the client's peer is declared (a timer of
// the main loop wakes it then); a negative delay never greets.
//
// ErreurProchainAppel: the next call of IServiceSvcMaj raises that error of
// the update service (0 to 7, the test server's double), inside an
// EResultat, as the service's failures travel.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "foundation/services/BouclePrincipale.h"
#include "foundation/services/I_Attente.h"
#include "foundation/services/MinuteriesBoucle.h"
#include "foundation/services/ServiceVelmont.h"
#include "invocation/communication/ConnecteurServiceCommunication.h"
#include "invocation/communication/InterlocuteurServiceCommunication.h"
#include "transport/canaux/tubes/PointDAttacheTubesNommes.h"
#include "updates/contrat/IntfSvcMaj.vxd.h"

namespace vx::essai {

class TAbonneServiceMajEssai;
class TAccueilServiceMajEssai;

class TServiceMajEssai
    : public Implements<TObjetInterfacable, IServiceSvcMaj, IServiceSvcMajMajeure> {
public:
    // ADossier: the folder of the pipe's socket. AMajeure: also serve the
    // major-update service. Runs on the process's main loop.
    TServiceMajEssai(std::string ADossier, bool AMajeure);

    // Listens on the pipe (again, after Arreter); False when it could not.
    bool Demarrer();
    // The service goes away: its channels close. Its peer's proxies hold
    // it while it listens: a test stops it before letting it go.
    void Arreter();

    // The client's peer, once declared and greeted.
    bool ClientAccueilli() const { return FAccueilli; }
    // What the client said of itself when greeted.
    const TypeInfoMajSvcMaj& InfoClient() const { return FInfoClient; }
    // The client's published services (nil while no client is there).
    RefPtr<INotifClientSvcMaj> NotificationsClient();
    RefPtr<IServiceClientSvcMaj> QuestionsClient();

    // The state the service answers from.
    TypeVersionV1 DerniereVersion;
    std::set<TypeVersionV1> VersionsDetenues;
    std::vector<TypeVersionV1> Telechargements;
    std::vector<TypeVersionV1> Installations;
    std::vector<std::uint32_t> IdsProcessus;
    std::vector<String> DossiersDemandes;
    bool DroitDEcrire = true;
    bool InstallationAEchoue = false;
    // What ServiceTelechargementAccessible answers.
    bool TelechargementAccessible = true;
    std::int32_t AutresClients = 0;
    std::optional<TypeOptionsSvcMaj> OptionsRecues;
    std::int32_t HeureRecue = -1;
    std::int32_t ValidationsWinhttp = 0;
    std::optional<std::int32_t> ErreurProchainAppel;
    std::int32_t DelaiAccueil = 0;
    // IServiceSvcMajMajeure: the path answered, and the version asked.
    String CheminInstalle;
    TypeNumerosVersionSvcMaj VersionMajeureDemandee;

    // IServiceSvcMaj
    void ChangerOptionsMaj(std::uint32_t AIdProcessus, const TypeOptionsSvcMaj& AOptionsMaj,
                           std::int32_t AHeureMaj) override;
    std::int32_t ChercherDerniereVersion(std::uint32_t AIdProcessus, bool AForcerInterrogation,
                                         TypeVersionV1& AVersion) override;
    bool VersionDisponible(std::uint32_t AIdProcessus, const TypeVersionV1& AVersion) override;
    void TelechargerVersion(std::uint32_t AIdProcessus, const TypeVersionV1& AVersion) override;
    std::int32_t NombreAutresClientsDeMemeExecutable(std::uint32_t AIdProcessus) override;
    void InstallerVersion(std::uint32_t AIdProcessus, const TypeVersionV1& AVersion) override;
    void ValiderParametresWinhttp() override;
    bool ServiceTelechargementAccessible() override;
    bool DroitDEcrireDans(const String& ACheminUnc) override;
    String GetJournal(const std::vector<String>& ACategories, std::int32_t AIndiceJournal) override;
    bool InstallerVersionAEchoue(std::uint32_t AIdProcessus, const TypeVersionV1& AVersion,
                                 std::int32_t AIntervalle) override;
    void ChercherDerniereVersionEx(std::uint32_t AIdProcessus, bool AForcerInterrogation,
                                   TypeVersionV1& AVersion) override;
    // IServiceSvcMajMajeure
    String LaVersionEstInstallee(const std::vector<String>& AIDsProduit,
                                 const String& AMeilleurIDProduit, const String& AIDComposante,
                                 const String& AIDPaysDistribution,
                                 const TypeNumerosVersionSvcMaj& AVersion) override;
    String InstallerVersionMajeure(std::uint32_t AIdProcessus, const String& AMeilleurIDProduit,
                                   const String& ANomCommercial,
                                   const TypeNumerosVersionSvcMaj& AVersion) override;

    // The peer's and the idle pass's work.
    void SurConnexionClient(const RefPtr<IInterlocuteur>& AConnexion);
    void SurDeconnexionClient(const RefPtr<IInterlocuteur>& AConnexion);
    void Accueillir();

protected:
    ~TServiceMajEssai() override;

private:
    void Appel(std::uint32_t AIdProcessus);

    RefPtr<IAttente> FAttente;
    std::string FDossier;
    bool FMajeure;
    RefPtr<TPointDAttacheServeurTubesNommes> FPoint;
    RefPtr<TConnecteurServiceCommunication> FConnecteur;
    RefPtr<TInterlocuteurServiceCommunication> FPeer;
    RefPtr<TAbonneServiceMajEssai> FAbonne;
    RefPtr<TAccueilServiceMajEssai> FAccueil;
    RefPtr<IInterlocuteur> FClient;
    bool FAccueilli = false;
    // While the greeting is held back: its moment, and the timer that
    // wakes the loop then.
    std::int64_t FAccueilA = 0;
    RefPtr<IMinuterie> FMinuterieAccueil;
    TypeInfoMajSvcMaj FInfoClient{};
};

}  // namespace vx::essai
