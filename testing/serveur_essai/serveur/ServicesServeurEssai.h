#pragma once
// The services of the test server as a whole, one set for the process,
// served on each of its end points:
// - its remote-administration settings (AdministrationDistanceEssai.h) and
//   its information (InfoServeurEssai.h), kept in "serveur.xcfg" in the
//   server's folder;
// - its update settings, dynamic options and operations journal, which
//   note their calls (DoublesAppelsEssai.h);
// - the notifications it pushes to every client: INotificationMessagesServeur,
//   and INotifieurCSAdministrationApplicatifServeur when its application's
//   labels change;
// - with a control socket, what its tests drive it by
//   (CommandesControleEssai.h): push a message or a progress window's
//   call, close every channel, make the next call fail;
// - its own connection to the controller as a secondary server's
//   (ConnexionServeurSecondaireEssai.h).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "invocation/communication/ConnecteurServiceCommunication.h"
#include "invocation/communication/InterlocuteurServiceCommunication.h"
#include "testing/serveur_essai/administration/ServiceAdministrationApplicatifEssai.h"
#include "testing/serveur_essai/serveur/AdministrationDistanceEssai.h"
#include "testing/serveur_essai/serveur/ConnexionServeurSecondaireEssai.h"
#include "testing/serveur_essai/serveur/DoublesAppelsEssai.h"
#include "testing/serveur_essai/serveur/InfoServeurEssai.h"
#include "testing/serveur_essai/serveur/LiensServeurEssai.h"
#include "testing/serveur_essai/serveur/SocketControleEssai.h"

namespace vx::essai {

VX_RESOURCESTRING(ServicesServeurEssai_RS_LiensCoupes,
                  u"Liens coupés par le serveur d'essai sur demande de son contrôle.");

struct ParametresServicesServeurEssai {
    // The server's folder (empty: settings in memory only).
    std::string Dossier;
    std::optional<String> Guid;
    std::vector<std::uint32_t> Version;
    // The control socket's path (empty: none).
    std::string Controle;
};

class TServicesServeurEssai {
public:
    // The control socket listens from here on; raises when it cannot.
    TServicesServeurEssai(const ParametresServicesServeurEssai& AParametres,
                          TServiceAdministrationApplicatifEssai& AAdministration);
    ~TServicesServeurEssai();
    TServicesServeurEssai(const TServicesServeurEssai&) = delete;
    TServicesServeurEssai& operator=(const TServicesServeurEssai&) = delete;

    // Adds the services and the notifications to the peer of one end
    // point, whose channels AConnecteur opens.
    void Servir(TInterlocuteurServiceCommunication& APeer,
                IConnecteurServiceCommunication& AConnecteur);

    // The failure of the next call the control command asks for also
    // reaches the services of a peer served elsewhere (the order layer's).
    void RefuserProchainAppel(TListeProxiesServicesInvocables& AProxies);

    // To every client of every end point.
    void PousserMessage(const String& AMessage, const String& ATitre, bool AFormatHTML);
    void CouperLiens();
    // The server's own connection to the controller, as a secondary
    // server's (served on each end point, and on the order layer by its
    // owner).
    TConnexionServeurSecondaireEssai& ConnexionSecondaire() { return *FConnexionSecondaire; }
    // The GUID the server's information gives.
    String GuidServeur() { return FInfo->GetInformations().GUID; }
    // The server's settings file (nil without a folder), for the doubles
    // that keep their settings there too.
    const std::shared_ptr<TFichierParametresServeurEssai>& FichierParametres() const {
        return FFichier;
    }
    // One IFabriqueProgressionAsync call (the PROGRESSION command's fields).
    void Progression(const std::vector<std::string>& AChamps);
    // Commands of another end point: the control socket passes on those it
    // does not know; the handler answers False for those it does not know
    // either.
    using TCommandesSupplementaires = std::function<bool(const std::vector<std::string>&)>;
    void AjouterCommandes(TCommandesSupplementaires ACommandes);

private:
    void ExecuterCommande(const std::vector<std::string>& AChamps);
    bool ExecuterCommandeSupplementaire(const std::vector<std::string>& AChamps);

    // Outlives this object; told no more once it is gone.
    TServiceAdministrationApplicatifEssai* FAdministration;
    std::shared_ptr<TFichierParametresServeurEssai> FFichier;
    RefPtr<TAdministrationDistanceEssai> FAdministrationDistance;
    RefPtr<TInfoServeurEssai> FInfo;
    RefPtr<TDoublesAppelsEssai> FDoubles = Creer<TDoublesAppelsEssai>();
    RefPtr<TConnexionServeurSecondaireEssai> FConnexionSecondaire =
        Creer<TConnexionServeurSecondaireEssai>();
    std::vector<RefPtr<TInterlocuteurServiceCommunication>> FPeers;
    std::vector<RefPtr<TCanauxOuvertsEssai>> FCanaux;
    std::shared_ptr<TEchecProchainAppelEssai> FEchec = std::make_shared<TEchecProchainAppelEssai>();
    std::vector<TCommandesSupplementaires> FCommandesSupplementaires;
    std::unique_ptr<TSocketControleEssai> FControle;
};

}  // namespace vx::essai
