#pragma once
// TServiceControlManager: installing, reading, listing, starting, stopping
// and removing the product's services, over the service manager of the
// platform layer (platform/services/GestionnaireServices.h). Every
// operation is a class operation; only ChangerEtatServiceNT raises, the
// others report failure by their result.

#include <cstdint>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"
#include "foundation/objects/ClasseFinalisable.h"
#include "foundation/services/I_Attente.h"
#include "serialisation/versions/Version.h"

namespace vx {

VX_RESOURCESTRING(ServiceControlManager_RS_EtatArrete, u"Arrêté");
VX_RESOURCESTRING(ServiceControlManager_RS_EtatDemarrage, u"Démarrage en cours");
VX_RESOURCESTRING(ServiceControlManager_RS_EtatArret, u"Arrêt en cours");
VX_RESOURCESTRING(ServiceControlManager_RS_EtatDemarre, u"Démarré");
VX_RESOURCESTRING(ServiceControlManager_RS_EtatRedemarrage, u"Redémarrage en cours");
VX_RESOURCESTRING(ServiceControlManager_RS_EtatSuspension, u"Va être suspendu");
VX_RESOURCESTRING(ServiceControlManager_RS_EtatSuspendu, u"Suspendu");
VX_RESOURCESTRING(ServiceControlManager_RS_ModeAutomatique, u"Automatique");
VX_RESOURCESTRING(ServiceControlManager_RS_ModeManuel, u"Manuel");
VX_RESOURCESTRING(ServiceControlManager_RS_ModeDesactive, u"Désactivé");
VX_RESOURCESTRING(ServiceControlManager_RS_Supprime_S,
                  u"Le service %s a été supprimé, il n'est plus enregistré comme service Windows.");
VX_RESOURCESTRING(ServiceControlManager_RS_Arrete_S,
                  u"Le service %s est arrêté, vous devez fermer le gestionnaire des services "
                  u"Windows et recommencer l'opération ou redémarrer Windows.");
VX_RESOURCESTRING(ServiceControlManager_RS_Demarrage_S,
                  u"Le service %s est en cours de démarrage ...");
VX_RESOURCESTRING(ServiceControlManager_RS_Arret_S, u"Le service %s est en cours d'arrêt ...");
VX_RESOURCESTRING(ServiceControlManager_RS_Lance_S, u"Le service %s est lancé ...");
VX_RESOURCESTRING(ServiceControlManager_RS_Redemarrage_S,
                  u"Le service %s est en cours de redémarrage ...");
VX_RESOURCESTRING(ServiceControlManager_RS_VaEtreSuspendu_S, u"Le service %s va être suspendu ...");
VX_RESOURCESTRING(ServiceControlManager_RS_Suspendu_S, u"Le service %s est suspendu ...");

// The prefix of the display names of the maker's services.
inline constexpr const char16_t* kPrefixeTitreServiceVelmont = u"Velmont - ";
// The switch that tells a started process that it runs as a service.
inline constexpr const char16_t* kSwitchService = u"svc";

// Why a service of the product stopped: its service-specific exit code.
enum TypeRaisonArretServiceNT : std::uint32_t {
    RA_NonSpecifiee = 0,
    RA_MiseAJour = 1000,
    RA_TropInstancesLancees = 1001,
    RA_ServeurMemeContexteExecution = 1002,
};

struct TypeInfosServiceNT {
    String Ident;
    String Titre;
    String Description;
    // Four numbers; empty when the executable is not found or has none.
    TypeVersion Version;
    // The registered command line: the quoted executable, its parameters.
    String Executable;
    std::uint32_t Etat = 0;           // 1 to 7; 0 unknown
    std::uint32_t ModeDemarrage = 5;  // 0 to 4; 5 unknown

    String LibelleEtat() const;
    String LibelleModeDemarrage() const;
};

// One enumeration of the declared services with their states.
class TListeServices {
public:
    struct Entree {
        String Nom;
        String Titre;
        std::uint32_t Etat = 0;
    };
    // The services declared now. A service removed while the list is read
    // is left out; the list never comes back empty because it changed.
    bool Charger();
    // Counted from 1; nullptr at 0 or past the count.
    const Entree* GetService(std::uint32_t APosition) const;
    std::uint32_t Nombre() const { return static_cast<std::uint32_t>(FEntrees.size()); }

private:
    std::vector<Entree> FEntrees;
};

class TServiceControlManager : public TClasseNonInstanciable {
public:
    TServiceControlManager() = delete;

    // Registers "\"<exe>\" <params> -svc", started from its argument vector
    // (the parameters cut by the command-line rules; a line that cannot be
    // cut is refused). The password is never stored: the account is only
    // named. Failure actions: three restarts after 60000, 60000 and 900000
    // ms, reset after 1800 s. With ADebutDiffere the result is that of the
    // delayed start.
    static bool InstallerServiceNT(StringView AIdentifiant, StringView ATitre,
                                   StringView ADescription, StringView AExecutable,
                                   StringView AParametresLigneDeCommande, StringView ANomCompte,
                                   StringView AMotDePasse, const std::vector<String>& ADependances,
                                   bool AAjouterPrefixeVelmont, bool ADebutDiffere);
    static bool DesinstallerServiceNT(StringView AIdentService);
    // Removes the maker's services (ListerServicesVelmont) whose executable
    // lies in the product's folder (DossierProduit), and says for each, one
    // line per service, where it stands.
    static void DesinstallerServicesVelmont(StringView ACritereTitre, String& AMessage);
    static bool GetInfosServiceNT(StringView AIdentifiantServiceNT, TypeInfosServiceNT& AInfos);
    // Display names beginning with "Velmont - " (letter case counts), the
    // criterion in the display or service name, the executable path
    // beginning with AFichierExe (letter case ignored); in display-name
    // order, ASCII case ignored, a later one first among equals.
    static std::vector<TypeInfosServiceNT> ListerServicesVelmont(StringView ACritereTitre,
                                                                 StringView AFichierExe);
    static bool ServiceNTEstInstalle(StringView AIdentService);
    // 0 when the service is unknown.
    static std::uint32_t EtatDuServiceNT(StringView AIdentService);
    // Asks for a state (1 stopped, 4 running, 0 deleted; any other only
    // waits) and waits through AAttente, one second a step, while the
    // service is pending and progressing. True when it got there; after a
    // failed start, AExitCodeSpecifique holds the service's reason. A
    // refused request raises "Erreur interne (<call>, 0x<code>) : <text>".
    static bool ChangerEtatServiceNT(StringView AIdentService, std::uint32_t AEtatDemande,
                                     IAttente* AAttente, std::uint32_t& AEtatObtenu,
                                     std::uint32_t& AExitCodeSpecifique);

    // The folder whose executables DesinstallerServicesVelmont may remove:
    // the running program's, unless set (with a trailing "/").
    static String DossierProduit();
    static void DefinirDossierProduit(StringView ADossier);
};

// The executable file named by a registered command line: up to the next
// double quote when it begins with one, else up to and including the last
// ".exe" (letter case ignored); empty when neither.
String FichierDeLigneCommandeService(StringView ALigne);

}  // namespace vx
