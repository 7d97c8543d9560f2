#pragma once
// TGestionConfigAdminWindows: what the Windows-administration window does,
// apart from its controls: the request it is configured with (reserve a
// prefix, give a settings folder to the service account, copy the HTTP
// client's configuration to the system, act on a service), the three lists
// it shows (reservations with their rights, certificate bindings, the
// maker's services), the user's actions on them and the check before
// closing. The frame (FrameConfigAdminWindows.h) shows its lists and calls
// its operations; tests call them directly.
//
// Reservations and folders are given to the product's service account
// (a setting, "velmont" by default), never to every local user: a
// reservation open to all lets any user listen on the product's address
// while its service is stopped, and a settings folder the service reads
// must not be writable by others.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "application/services/ServiceControlManager.h"
#include "console/serveurhttp/adminwindows/AdminConfigHttp.h"
#include "console/serveurhttp/adminwindows/ParamConfigAdminWindows.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Interface.h"
#include "transport/certificats/Certificat.h"

namespace vx {

class IAttente;
class ISessionsClientsHttp;

VX_RESOURCESTRING(FrameConfigAdminWindows_RS_AucunProtocoleIp,
                  u"Aucun des deux protocoles IP V4 et IP V6 n'est activé sur ce poste");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_PasDeHttpApi,
                  u"Le service de configuration du serveur HTTP n'est pas disponible sur ce "
                  u"système, vous devez utiliser un poste sous Microsoft Windows.");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_AdministrateurRequis,
                  u"Il faut être administrateur Windows pour modifier ces paramètres.");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_LectureSeule,
                  u"Il faut être administrateur Windows pour modifier ces paramètres, vous ne "
                  u"pourrez que les consulter.");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_AdministrateurReservations,
                  u"Il faut être administrateur Windows pour modifier les réservations d'URL.");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_PrefixeReserve_S,
                  u"Le préfixe d'URL %s est maintenant réservé");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_EchecDroitsDossier,
                  u"Échec de la modification des droits sur le dossier \"%0:s\" (0x%1:.8x) : %2:s");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_DroitsDossierModifies,
                  u"Les droits sur le dossier \"%0:s\" ont été modifiés avec succès");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_CompteServiceInconnu_S,
                  u"Le compte de service %s n'existe pas sur ce poste.");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_ConfirmerSuppressionReservation_S,
                  u"Confirmez-vous la suppression de la réservation du préfixe d'URL %s ?");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_ReservationSupprimee_S,
                  u"La réservation du préfixe d'URL %s a été supprimée.");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_Ecouter, u"Écouter");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_Deleguer, u"Déléguer");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_HoteRequis,
                  u"Vous devez spécifier l'hôte pour lequel vous souhaitez créer une liaison avec "
                  u"un certificat.");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_CertificatHoteInvalide_S,
                  u"Ce certificat ne peut pas être utilisé pour identifier l'hôte %s.");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_LiaisonCreee, u"Liaison créée avec succès");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_LiaisonsCreees, u"Liaisons créées avec succès");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_ConfirmerSuppressionLiaison_S,
                  u"Confirmez-vous la suppression de cette liaison avec le certificat %s ?");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_LiaisonSupprimee_S,
                  u"La liaison avec le certificat %s a été supprimée.");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_CertificatAbsentMagasin,
                  u"Certificat %0:s introuvable dans le magasin de certificats %1:s de "
                  u"l'ordinateur local");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_ImportCertificats, u"Import de certificats");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_FermerMalgreTout,
                  u"Souhaitez-vous malgré tout fermer cette fenêtre ?");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_LancerLeService, u"Lancer le service");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_LancerLesServices, u"Lancer les services");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_ArreterLeService, u"Arrêter le service");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_ArreterLesServices, u"Arrêter les services");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_SupprimerLeService, u"Supprimer le service");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_SupprimerLesServices, u"Supprimer les services");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_DemarrerService_S,
                  u"Voulez-vous vraiment démarrer le service %s ?");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_ArreterService_S,
                  u"Voulez-vous vraiment arrêter le service %s ?");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_SupprimerService_S,
                  u"Voulez-vous vraiment supprimer le service %s ?");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_DemarrerServices,
                  u"Voulez-vous vraiment démarrer les services ?");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_ArreterServices,
                  u"Voulez-vous vraiment arrêter les services ?");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_SupprimerServices,
                  u"Voulez-vous vraiment supprimer les services ?");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_OperationTarde_S,
                  u"L'opération sur le service %s tarde à être effectuée.\r\nPeut-être s'agit-il "
                  u"d'un message bloquant sur le service dans l'attente d'une réponse ?");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_MiseAJour_S,
                  u"L'application associée au service %s est en cours de mise à jour.\r\n\r\n"
                  u"Veuillez patienter");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_TropInstances,
                  u"Le nombre maximum d'instances de cette application est atteint sur ce poste");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_MemeLigneCommande,
                  u"Impossible de lancer 2 serveurs avec la même ligne de commande.");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_OperationImpossible_S,
                  u"L'opération sur le service %s n'a pas pu être effectuée !");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_ServiceInstalle_S,
                  u"Le service Windows %s a bien été installé. Vous pouvez le démarrer.");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_ServiceDesinstalle_S,
                  u"Le service Windows %s a bien été désinstallé.");
VX_RESOURCESTRING(FrameConfigAdminWindows_RS_RenouvelerPlusTard,
                  u"Veuillez renouveler l'opération plus tard.");

// The rights the ACL editor offers on a reservation.
inline constexpr std::uint32_t kDroitEcouter = 0x20000000;   // generic execute
inline constexpr std::uint32_t kDroitDeleguer = 0x40000000;  // generic write
// The application identifier recorded with the bindings made here.
inline constexpr TGUID kAppIdLiaisons = Guid("{23CB6E9A-ECD5-4ED5-A6BC-65F378452B07}");

// The account reservations and settings folders are given to.
String CompteServiceConfigAdminWindows();
void DefinirCompteServiceConfigAdminWindows(StringView ACompte);

// The SDDL texts of the ACL editor's round trip: full access shows as both
// rights ("GA" as "GXGW"), and back; the first "D:AR" loses its flag.
String SddlVersEditeur(const String& ASddl);
String SddlDepuisEditeur(const String& ASddl);

VX_RESOURCESTRING(FrameConfigAdminWindows_RS_ServicesSelectionnes_D, u"%d services sélectionnés");

// What the properties of the selected services show.
struct TypeProprietesServices {
    String Executable;
    String Description;
    bool ExecutableActif = false;
};

// What a service action reads and whether it can run, for a selection.
struct TypeEtatActionService {
    bool Actif = false;
    String Libelle;
};

class TGestionConfigAdminWindows {
public:
    // The machine's store when AMagasin is empty. Raises
    // FrameConfigAdminWindows_RS_AucunProtocoleIp when neither IPv4 nor
    // IPv6 is active.
    explicit TGestionConfigAdminWindows(
        std::shared_ptr<plateforme::MagasinConfigHttpSys> AMagasin = nullptr,
        bool AAdministrateur = false);

    bool Administrateur() const { return FAdministrateur; }
    TAdminConfigHttp& Admin() { return *FAdmin; }
    const TypeParamConfigAdminWindows& Parametres() const { return FParametres; }

    // Applies the request; True when a page is left to show.
    bool Configurer(const TypeParamConfigAdminWindows& AParametres,
                    RefPtr<ISessionsClientsHttp> ASessions, IAttente* AAttente);
    void Actualiser();
    void ActualiserServices();

    const std::vector<TypeReservationUrl>& Reservations() const { return FReservations; }
    const std::vector<String>& DroitsReservations() const { return FDroits; }
    const std::vector<TypeLiaisonCertificat>& Liaisons() const { return FLiaisons; }
    const std::vector<TypeInfosServiceNT>& Services() const { return FServices; }

    // Whether the reservation's path begins with the request's filter (case
    // counts); never without a filter. Those rows are shown on light green.
    bool ReservationFiltree(std::size_t AIndex) const;
    // The texts shown while a row is dragged: the prefix; the binding's
    // host, port and certificate.
    String TexteGlisserReservation(std::size_t AIndex) const;
    String TexteGlisserLiaison(std::size_t AIndex) const;

    // What the view should select or fill after an operation.
    int ReservationASelectionner() const { return FReservationASelectionner; }
    const String& PortPropose() const { return FPortPropose; }
    bool OngletLiaisonsDemande() const { return FOngletLiaisonsDemande; }
    const String& HoteSniPropose() const { return FHoteSniPropose; }

    // The one pending message: a message posted while one waits is dropped.
    // APosteur is run once for each message kept (the frame posts itself a
    // window message; AfficherMessageEnAttente then shows it).
    void DefinirPosteur(std::function<void()> APosteur) { FPosteur = std::move(APosteur); }
    void AfficherMessageDiffere(const String& ATexte, std::uint8_t AGenre);
    void AfficherMessageEnAttente();
    bool MessageEnAttente() const { return FMessageEnAttente; }

    // The SDDL a new reservation gets: listen for the service account.
    String SddlNouvelleReservation() const;
    // The creation line: creates, reloads, selects, says so; a failure is
    // shown. True when it was created.
    bool CreerReservationSaisie(const String& APrefixe);
    // The ACL editor on a reservation; True when it was changed.
    bool EditerDroitsReservation(std::size_t AIndex, void* AFenetreParent);
    void SupprimerReservation(std::size_t AIndex);

    // The user's certificate choice for a binding (the view's dialog).
    using TChoixCertificat = std::function<RefPtr<ICertificat>()>;
    // The check that a certificate identifies a host (a TLS self-test).
    using TTestHote = std::function<void(const String& AHote, const RefPtr<ICertificat>&)>;
    void DefinirTestHote(TTestHote ATest) { FTestHote = std::move(ATest); }
    void CreerLiaisons(const String& APortTcp, bool AParHote, const String& AHote, bool AIpV4,
                       bool AIpV6, const TChoixCertificat& AChoisir);
    void SupprimerLiaison(std::size_t AIndex);
    // The binding's certificate in the certificate viewer; a message when
    // its store no longer holds it.
    void AfficherCertificatLiaison(std::size_t AIndex, void* AFenetreParent);
    // The import wizard, into the local machine's "MY" store.
    void ImporterCertificats(void* AFenetreParent);

    // AEtatDemande: 4 start, 1 stop, 0 delete.
    TypeEtatActionService EtatActionService(std::uint32_t AEtatDemande,
                                            const std::vector<std::size_t>& ASelection) const;
    TypeProprietesServices ProprietesServices(const std::vector<std::size_t>& ASelection) const;
    void ExecuterActionServices(std::uint32_t AEtatDemande,
                                const std::vector<std::size_t>& ASelection);
    bool ChangerEtatService(const TypeInfosServiceNT& AService, std::uint32_t AEtatDemande);
    bool ExecuterActionService(const TypeParamGestionServiceWindows& AService, bool ASilencieux,
                               bool ASansMessageReussite);

    // False when the user chose to keep the window open.
    bool ConfirmerFermeture();

private:
    // The waiter of the service changes: the one given, the process's, or
    // a blocking one of the window's own.
    IAttente* Attente();
    void ConfigurerReservation();
    void ConfigurerDossier();
    void SelectionnerReservation(const String& APrefixe);

    std::shared_ptr<plateforme::MagasinConfigHttpSys> FMagasin;
    std::unique_ptr<TAdminConfigHttp> FAdmin;
    bool FAdministrateur = false;
    TypeParamConfigAdminWindows FParametres;
    RefPtr<ISessionsClientsHttp> FSessions;
    IAttente* FAttente = nullptr;
    RefPtr<IAttente> FAttenteSecours;
    std::vector<TypeReservationUrl> FReservations;
    std::vector<String> FDroits;
    std::vector<TypeLiaisonCertificat> FLiaisons;
    std::vector<TypeInfosServiceNT> FServices;
    int FReservationASelectionner = -1;
    String FPortPropose;
    String FHoteSniPropose;
    bool FOngletLiaisonsDemande = false;
    std::function<void()> FPosteur;
    bool FMessageEnAttente = false;
    String FMessage;
    std::uint8_t FGenreMessage = 0;
    TTestHote FTestHote;
};

}  // namespace vx
