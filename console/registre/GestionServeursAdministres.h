#pragma once
// The console's registry of administered servers: the one place that
// knows which servers the console shows. It makes their objects through
// the application's instanciator, owns them by identifier, and tells its
// subscribers when one is added or removed. Its mode is fixed at creation:
// - one remote server named on the command line, reached by TCP under the
//   identifier "tcp" (an address that does not resolve is shown and ends
//   the application);
// - the list of remotely administered servers when it is active: one TCP
//   server per entry, followed as the list changes;
// - otherwise the servers installed on this machine, read from the
//   machine's list of local servers and reached by named pipe; a start
//   signal makes the registry read the list again.
//
// UI thread only.

#include <cstdint>
#include <map>
#include <optional>

#include "application/dossiers/I_DossierSpecial.h"
#include "application/identite/I_InformationApplication.h"
#include "application/serveursdistants/I_ListeServeursAdministresADistance.h"
#include "application/serveurslocaux/PersistanceInfosServeursAdministres.h"
#include "application/traitements/GestionTraitementDiffere.h"
#include "console/registre/I_GestionServeursAdministres.h"
#include "console/serveurs/GestionServeurAdministreSignale.h"
#include "foundation/services/I_Attente.h"
#include "foundation/time/HorlogeTicks.h"

namespace vx {

VX_RESOURCESTRING(GestionServeursAdministres_RS_ConfirmationSuppressionADistance,
                  u"Confirmez-vous la suppression de l'administration à distance de ce serveur ?");
VX_RESOURCESTRING(GestionServeursAdministres_RS_AucunExecutableCompatible,
                  u"Impossible de trouver un exécutable compatible.\r\nVeuillez réinstaller "
                  u"l'applicatif");
VX_RESOURCESTRING(GestionServeursAdministres_RS_PatienceDemarrage,
                  u"Veuillez patienter pendant le démarrage de l'application");
// %0: the identifier.
VX_RESOURCESTRING(GestionServeursAdministres_RS_IdentifiantDejaEnregistre_S,
                  u"Un serveur d'identifiant \"%0:s\" est déjà enregistré.");
// %0: the service's name.
VX_RESOURCESTRING(GestionServeursAdministres_RS_EchecSuppressionService_S,
                  u"Impossible de supprimer le service Windows %0:s.");
// %0: the server's name.
VX_RESOURCESTRING(GestionServeursAdministres_RS_EchecSuppressionEntree_S,
                  u"Impossible de retirer le serveur \"%0:s\" de la liste des serveurs de ce "
                  u"poste.");

// The identifier of the one server named on the command line.
inline constexpr const char16_t* kIdentifiantServeurTcp = u"tcp";
// How long a new local server has to announce itself (on the registry's
// clock), and the step of that wait.
inline constexpr int kDelaiDemarrageServeurLocalMs = 15000;
inline constexpr int kPasAttenteDemarrageServeurLocalMs = 200;

// What the command line says of a single remote server.
struct TypeInfosAdministrationADistanceConsole {
    bool Active_MonoServeur = false;
    String AdresseServeur;
    std::uint16_t PortServeur = 0;
};

class TGestionSignalementServeursAdministrables;
class TAbonneListeServeursAdministresADistance;

class TGestionServeursAdministres
    : public Implements<TObjetInterfacable, IGestionServeursAdministres,
                        IRechargementServeursSignales> {
public:
    enum class Mode { MonoServeur, ListeADistance, Local };

    // APrefixeTubes: the prefix of the start-signalling pipes. AListe may
    // be nil (no remote administration). AHorloge: the clock of the wait
    // for a new local server (a clock of the tests').
    TGestionServeursAdministres(
        RefPtr<IInstanciateurGestionServeurAdministre> AInstanciateur, String APrefixeTubes,
        int ANombreMaximumServeurs, String ATitreMenuAjoutServeur,
        String AMessageConfirmationAjoutServeur,
        String AMessageConfirmationSuppressionServeurSansSWin,
        String AMessageConfirmationSuppressionServeurAvecSWin,
        TypeInfosAdministrationADistanceConsole AInfosAdministrationADistance,
        RefPtr<IListeServeursAdministresADistance> AListe,
        RefPtr<IGestionTraitementDiffere> ATraitements,
        RefPtr<IInformationApplication> AInformation, RefPtr<IAttente> AAttente,
        RefPtr<IDossierSpecial> ADossiers, THorlogeTicks AHorloge = HorlogeTicksSysteme());
    ~TGestionServeursAdministres() override;

    // The console's lock, which decides whether a local server may be
    // added when there is no instanciator entity to log in to. Counted:
    // the lock holds the registry counted too, and Vider (the end of the
    // run) or the destructor let it go.
    void SetVerrouillageConsole(RefPtr<IVerrouillageAdministrationAuthentification> AVerrouillage) {
        FVerrouillageConsole = std::move(AVerrouillage);
    }

    // IGestionServeursAdministres
    RefPtr<TAbonnesGestionServeursAdministres> GetAbonnes() override { return FAbonnes; }
    std::vector<TGestionServeurAdministreSignale*> GetServeurs() override;
    bool ServeurExiste(const String& AIdentifiant) override;
    TGestionServeurAdministreSignale* GetServeur(const String& AIdentifiant) override;
    void Initialiser(RefPtr<TEntiteAdministrable> AEntiteInstanciateur) override;
    void Vider() override;
    // The protected-action road of the server first (refused: nothing
    // asked, nothing removed). A server of the remote list: then its entry
    // removed (the list's notice then removes the server). Any other: its
    // service, its entry of the machine's list and the server. A dialog
    // runs the main loop: a server removed or replaced meanwhile stops the
    // removal. A service that is not removed is shown and stops it too; an
    // entry that stays in the machine's list is shown and keeps the server.
    void SupprimerServeur(TGestionServeurAdministreSignale* AGestion, bool AConfirmer) override;
    bool PeutAjouterServeur() override;
    void AjouterServeurLocal(const String& AIdentifiant) override;
    String GetTitreMenuAjoutServeur() override { return FTitreMenuAjoutServeur; }
    String GetCheminExecutableServeur() override;
    std::uint8_t GetEtatServeur(const String& AIdentifiant) override;
    TEntiteAdministrable* GetEntiteInstanciateur() override { return FEntiteInstanciateur.get(); }

    // IRechargementServeursSignales
    void ChargerServeursSignales(bool ASilencieux) override;

    // The entry of the remote list added as a TCP server, failures not
    // shown; nothing when the entry has left the list meanwhile.
    void AjouterServeurADistance(const String& AIdentifiant);
    // The list's notices.
    void SurAjoutServeurADistance(const String& AIdentifiant);
    void SurModificationServeurADistance(const String& AIdentifiant);
    void SurSuppressionServeurADistance(const String& AIdentifiant);

    Mode GetMode() const { return FMode; }
    TPersistanceInfosServeursAdministres* Persistance() const { return FPersistance.get(); }
    TGestionSignalementServeursAdministrables* Signalement() const { return FSignalement.get(); }

private:
    // False, the failure shown, when AAfficherEchecs and the address does
    // not resolve; an address that does not resolve otherwise registers
    // the server at an all-zero address. Raises when the identifier is
    // registered already.
    bool AjouterServeurTcp(const String& AAdresse, std::uint16_t APort, const String& AIdentifiant,
                           const String& ANom, const String& ADescription, bool AAfficherEchecs);
    // Takes the server under its identifier; raises when it is taken.
    void Enregistrer(const RefPtr<TGestionServeurAdministreSignale>& AServeur);
    // Tells the subscribers, then frees the server.
    void Retirer(TGestionServeurAdministreSignale* AServeur, bool ANotifier);
    void VerifierNonEnregistre(const String& AIdentifiant) const;
    // One reading of the machine's list (ChargerServeursSignales).
    void LireServeursSignales(bool ASilencieux);
    // The instanciator entity's login when there is one, else the
    // console's lock off.
    bool AutoriserAjoutLocal();
    // Whether the machine's list has an entry of that service identifier.
    bool EntreeDansLaListe(const String& AIdentifiant);
    // Labels, executable and identity of a local server from its entry.
    void AffecterEntree(TGestionServeurAdministreSignale& AServeur,
                        const TypeInfosServeurAdministre& AEntree);
    // The server executables that match the console (version, platform
    // named and the console's, present), registered servers first.
    std::vector<String> ExecutablesCompatibles();
    // The registered server of that GUID that can be reached, or nil.
    TGestionServeurAdministreSignale* ServeurAccessibleDeGuid(const String& AGuid);

    RefPtr<IInstanciateurGestionServeurAdministre> FInstanciateur;
    String FPrefixeTubes;
    int FNombreMaximumServeurs;
    String FTitreMenuAjoutServeur;
    String FMessageConfirmationAjoutServeur;
    String FMessageConfirmationSuppressionServeurSansSWin;
    String FMessageConfirmationSuppressionServeurAvecSWin;
    TypeInfosAdministrationADistanceConsole FInfosAdministrationADistance;
    RefPtr<IListeServeursAdministresADistance> FListe;
    RefPtr<IGestionTraitementDiffere> FTraitements;
    RefPtr<IInformationApplication> FInformation;
    RefPtr<IAttente> FAttente;
    RefPtr<IDossierSpecial> FDossiers;
    THorlogeTicks FHorloge;
    Mode FMode;
    RefPtr<IVerrouillageAdministrationAuthentification> FVerrouillageConsole;
    // A reading of the machine's list under way, and whether another was
    // asked for meanwhile (silent only if every one asked was).
    bool FLectureEnCours = false;
    std::optional<bool> FRelectureSilencieuse;

    RefPtr<TAbonnesGestionServeursAdministres> FAbonnes;
    std::map<String, RefPtr<TGestionServeurAdministreSignale>> FServeurs;
    RefPtr<TEntiteAdministrable> FEntiteInstanciateur;
    std::unique_ptr<TPersistanceInfosServeursAdministres> FPersistance;
    RefPtr<TGestionSignalementServeursAdministrables> FSignalement;
    RefPtr<TAbonneListeServeursAdministresADistance> FAbonneListe;
};

}  // namespace vx
