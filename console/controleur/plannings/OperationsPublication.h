#pragma once
// What the plannings list does to one publication (a secondary server of
// the users database) of the controller: its creation under a free default
// name, the checks made before its Windows service is installed or started
// from this machine, the deferred installation and start of that service,
// its stop and its removal.
//
//   TOperationsPublication operations(collaborateurs);
//   if (const std::uint32_t n = operations.CreerPublication(planning))
//       if (operations.VerifierLancementPublication(n)) operations.InstallerServicePublication(n);
//
// A publication's service is named by the parameters the provider gives for
// its GUID; that name is also the key under which the registry of
// administered servers knows its server, and the one the entity's
// subscribers are asked to switch to.
//
// UI thread only.

#include <cstdint>
#include <functional>
#include <vector>

#include "application/services/ParametresServicesNT.h"
#include "application/traitements/TraitementDiffere.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/services/I_Attente.h"
#include "foundation/values/Type_GenreApplicationVelmont.vxd.h"
#include "users/base/IGestionBaseUtilisateurs.h"
#include "users/connexion/I_InitialisateurContexte.h"
#include "users/serveurs/I_InstanciateurParametresServiceNT.h"
#include "users/tables/TableUTI_ServeurSecondaire.vxd.h"

namespace vx {

class TEntiteAdministrable;
class TBaseXiUTI;

VX_RESOURCESTRING(OperationsPublication_RS_SuffixeNET, u"NET");
VX_RESOURCESTRING(OperationsPublication_RS_SuffixeSW, u"SW");
VX_RESOURCESTRING(OperationsPublication_RS_SuffixeDATA, u"DATA");
VX_RESOURCESTRING(OperationsPublication_RS_NommerPublication, u"Nommer la publication");
VX_RESOURCESTRING(OperationsPublication_RS_NomExistant, u"Une publication de ce nom existe déjà.");
VX_RESOURCESTRING(OperationsPublication_RS_CreationImpossible, u"Création impossible !");
VX_RESOURCESTRING(OperationsPublication_RS_EnCoursDUtilisation,
                  u"Cette publication est en cours d'utilisation.");
VX_RESOURCESTRING(OperationsPublication_RS_AutrePoste,
                  u"Lors de son dernier lancement ce planning était associé à un autre poste.");
VX_RESOURCESTRING(OperationsPublication_RS_NomEtIpDifferents_SSSS,
                  u"Le lancement depuis ce poste aura pour effet de réinitialiser le nom et "
                  u"l'adresse IP du poste associé (ancien nom = \"%s\", nouveau nom = \"%s\" et "
                  u"ancienne IP = \"%s\", nouvelle IP = \"%s\").");
VX_RESOURCESTRING(OperationsPublication_RS_NomDifferent_SS,
                  u"Le lancement depuis ce poste aura pour effet de réinitialiser le nom du poste "
                  u"associé (ancien nom = \"%s\", nouveau nom = \"%s\").");
VX_RESOURCESTRING(OperationsPublication_RS_IpDifferente_SS,
                  u"Le lancement depuis ce poste aura pour effet de réinitialiser l'adresse IP du "
                  u"poste associé (ancienne valeur = \"%s\", nouvelle valeur = \"%s\").");
VX_RESOURCESTRING(OperationsPublication_RS_ConfirmerLancement, u"Confirmez-vous le lancement ?");
VX_RESOURCESTRING(OperationsPublication_RS_EcouteImpossible_S,
                  u"Impossible d'écouter sur l'adresse IP %s (elle ne correspond pas à ce poste).");
VX_RESOURCESTRING(OperationsPublication_RS_ReinitialiserEcoute,
                  u"Confirmez-vous le lancement en réinitialisant cette adresse ?");
VX_RESOURCESTRING(OperationsPublication_RS_ChoisirEcoute,
                  u"Vous pourrez ensuite configurer votre adresse d'écoute parmi celles "
                  u"disponibles dans les paramètres de publication.");
VX_RESOURCESTRING(OperationsPublication_RS_NomService_SS, u"%s (%s)");

// The longest name the creation prompt takes.
inline constexpr int kLongueurMaxNomPublication = 100;
// How long the launch checks' boxes stay open, ms.
inline constexpr int kDelaiMessagesLancement = 10000;

// What a console kind manages: its publications' genre, their root and
// their name suffix. False for a kind that manages none.
struct TypeGenrePublication {
    TypeGenreServeurSecondaire Genre = GSS_ServeurHttp;
    String Racine;
    String Suffixe;
};
bool GenrePublicationDeConsole(TypeGenreApplicationVelmont AGenreConsole,
                               TypeGenrePublication& AGenre);

// This machine as the launch checks compare it: its full DNS name and its
// IPv4 addresses (loopback left out: a publication is reached from other
// machines).
struct TypeMachineLocale {
    String NomComplet;
    std::vector<String> AdressesIpv4;
};
TypeMachineLocale MachineLocale();

// The modal text prompt: caption, longest length, the text (in: the
// proposal; out: the trimmed text when validated). False on Cancel.
using TypeSaisieNomPublication =
    std::function<bool(const String& ACaption, int ALongueurMax, String& ATexte)>;
// The prompt of the skinned forms.
TypeSaisieNomPublication SaisieNomPublicationSkin();

struct TypeCollaborateursPublication {
    // The controller entity: application information, deferred treatments,
    // subscribers, refresh. Outlives the operations.
    TEntiteAdministrable* Entite = nullptr;
    RefPtr<IGestionBaseUtilisateurs> Base;
    RefPtr<IInstanciateurParametresServiceNT> ParametresService;
    RefPtr<IInitialisateurContexte> InitialisateurContexte;
    // The waits of the service operations.
    RefPtr<IAttente> Attente;
    TypeGenreApplicationVelmont GenreConsole = GAI_AdminServeurHttp;
    // True: a publication reaches its planning through the planning's
    // public address; False: through its first local address.
    bool AdressePublique = false;
};

class TOperationsPublication {
public:
    explicit TOperationsPublication(TypeCollaborateursPublication ACollaborateurs);

    // The proposal of the creation: "<NomSysteme> - <suffix>", then
    // "<that> (1)", "(2)" ... while the planning has a publication of the
    // console's genre so named. Empty for a missing planning.
    String NomParDefaut(std::uint32_t APlanning);
    // The new publication's number; 0 when none was created (Cancel, a
    // refusal of the base, shown, or a console kind without publications).
    std::uint32_t CreerPublication(std::uint32_t APlanning);
    // Whether the publication may be launched from this machine; resets its
    // host association or its listening address when the user agrees.
    bool VerifierLancementPublication(std::uint32_t APublication);
    // Posts the installation (and start) of its service on the idle queue;
    // once done, the entity's subscribers switch to its server.
    void InstallerServicePublication(std::uint32_t APublication);
    void ArreterServicePublication(std::uint32_t APublication);
    void SupprimerServicePublication(std::uint32_t APublication);

    // The service's parameters of a publication (by its GUID); nil when
    // the provider is missing or refuses the name.
    RefPtr<IParametresServicesNT> ParametresService(const TypeServeurSecondaire& APublication);
    // The service's name of a publication; empty without parameters.
    String NomService(const TypeServeurSecondaire& APublication);
    // "<application's display name> (<NomPublie>)".
    String LibelleService(const TypeServeurSecondaire& APublication);
    bool LirePublication(std::uint32_t APublication, TypeServeurSecondaire& AArticle);

    const TypeCollaborateursPublication& Collaborateurs() const { return FCollaborateurs; }
    // Set by the tests; this machine by default.
    TypeMachineLocale Machine;
    TypeSaisieNomPublication SaisieNom;
    // Run after the service's removal: the list refreshed, its selection
    // kept.
    std::function<void()> ActualiserListe;

private:
    TBaseXiUTI* Base() const;
    bool Confirmer(const String& ACorps);

    TypeCollaborateursPublication FCollaborateurs;
};

// Installs the publication's service with the server settings its context
// needs, starts it, then has the subscribers switch to its server. Dropped
// at the application's end; finds the publication gone and does nothing.
class TTraitementDiffereInstallerServiceServeurSecondaire : public TTraitementDiffere {
public:
    TTraitementDiffereInstallerServiceServeurSecondaire(
        TypeCollaborateursPublication ACollaborateurs, std::uint32_t APublication);
    void Executer() override;

private:
    TOperationsPublication FOperations;
    std::uint32_t FPublication;
};

}  // namespace vx
