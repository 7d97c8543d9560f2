#pragma once
// The test server as a secondary server of the product, on every peer it
// is served on (the end points' and the order layer's): its own connection to the controller
// (address, port, state) as IServiceASConnexionServeurSecondaireOV serves it, and the questions it
// asks its consoles before a start that resets what it knew of its machine
// (INotificationCSConfirmationConnexionPosteDifferent).
//
// No controller is dialled: a connection asked for is made at once, unless
// a question is pending, in which case the connection is refused (the
// questions still pending sent again) until it comes with the matching
// confirmation. A question is armed and sent by a control command:
//   CONFIRMATION-POSTE <0|1 station changed> <old name> <new name>
//                      <0|1 addresses changed> <old addresses> <new addresses>
//   CONFIRMATION-ECOUTE <old listening address> <0|1 several possible>
//   ETAT-CONNEXION <actif> <en recherche> <connecte> [<GUID non valide>]
//                      (0|1 each) sets the state read, for the screens of a
//                      connection under way (a controller that does not know
//                      the server's GUID: the last, False when not given)

#include <optional>
#include <string>
#include <vector>

#include "application/administration/NotificationConfirmationConnexion.vxd.h"
#include "application/administration/ServiceASConnexionServeurOV.vxd.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "invocation/interlocuteur/Interlocuteur.h"

namespace vx::essai {

inline constexpr char kCommandeConfirmationPoste[] = "CONFIRMATION-POSTE";
inline constexpr char kCommandeConfirmationEcoute[] = "CONFIRMATION-ECOUTE";
inline constexpr char kCommandeEtatConnexion[] = "ETAT-CONNEXION";

// The settings a fresh server has, and those InitialiserParametres puts back.
inline constexpr char16_t kAdresseControleurParDefautEssai[] = u"127.0.0.1";
inline constexpr std::uint16_t kPortControleurParDefautEssai = 21200;

class TConnexionServeurSecondaireEssai
    : public Implements<TObjetInterfacable, IServiceASConnexionServeurSecondaireOV> {
public:
    // Serves the service and declares the questions' notification on
    // APeer, which is sent them from then on; it outlives this object.
    void Servir(TInterlocuteur& APeer);
    // The control commands above: False for another command; raises for
    // one of them that is malformed.
    bool ExecuterCommande(const std::vector<std::string>& AChamps);

    // IServiceASConnexionServeurSecondaireOV. A port 0 or an empty address
    // is refused.
    TypeParametresConnexion GetParametresConnexion() override { return FParametres; }
    TypeInfosEtatInformationsConnexion GetInfosEtatConnexion() override { return FEtat; }
    void InitialiserParametres() override;
    void SetAdresseIP(const String& AAdresseIP) override;
    void SetPortTCP(std::uint16_t APortTCP) override;
    // Refused without a login.
    void SeConnecter(const TypeLoginChiffreV2& ALogin, const TypeMotDePasseChiffreV2& AMotDePasse,
                     const TypeConfirmationSurConnexion& AConfirmations) override;
    void SeDeconnecter() override;

private:
    struct QuestionPoste {
        bool ChangementPoste;
        String AncienNom, NouveauNom;
        bool ChangementAdresses;
        String AnciennesAdresses, NouvellesAdresses;
    };
    struct QuestionEcoute {
        String AncienneAdresse;
        bool Plusieurs;
    };
    // The pending questions of the kinds asked, to every client.
    void EnvoyerQuestions(bool APoste, bool AEcoute);

    std::vector<TInterlocuteur*> FPeers;
    TypeParametresConnexion FParametres{kAdresseControleurParDefautEssai,
                                        kPortControleurParDefautEssai};
    TypeInfosEtatInformationsConnexion FEtat{};
    std::optional<QuestionPoste> FQuestionPoste;
    std::optional<QuestionEcoute> FQuestionEcoute;
};

}  // namespace vx::essai
