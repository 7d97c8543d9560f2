#include "testing/serveur_essai/serveur/ServicesServeurEssai.h"

#include "application/administration/ServiceAdministrationApplicatifServeur.vxd.h"
#include "database/session/I_MessagesServeur.vxd.h"
#include "foundation/services/BouclePrincipale.h"
#include "foundation/text/Utf.h"
#include "testing/serveur_essai/serveur/CommandesControleEssai.h"
#include "testing/serveur_essai/serveur/ProxiesServeurEssai.h"

namespace vx::essai {

TServicesServeurEssai::TServicesServeurEssai(const ParametresServicesServeurEssai& AParametres,
                                             TServiceAdministrationApplicatifEssai& AAdministration)
    : FAdministration(&AAdministration) {
    const auto fichier =
        AParametres.Dossier.empty()
            ? nullptr
            : std::make_shared<TFichierParametresServeurEssai>(AParametres.Dossier);
    auto libelles = [&AAdministration](String& ANom, String& ADescription) {
        AAdministration.LireLibelles(ANom, ADescription);
    };
    FAdministrationDistance = Creer<TAdministrationDistanceEssai>(fichier, libelles);
    FInfo = Creer<TInfoServeurEssai>(fichier, AParametres.Guid, AParametres.Version, libelles);
    FAdministration->SurChangementLibelles([this](const String& ANom, const String& ADescription) {
        for (const auto& peer : FPeers)
            peer->GetGestionnaireInvocateursMultiples()
                .GetDiffuseur<INotifieurCSAdministrationApplicatifServeur>()
                ->SurChangementsLibelles(ANom, ADescription);
    });
    if (!AParametres.Controle.empty())
        FControle = std::make_unique<TSocketControleEssai>(
            AParametres.Controle, Supports<ISurveillanceDescripteurs>(BouclePrincipale()),
            [this](const std::vector<std::string>& AChamps) { ExecuterCommande(AChamps); });
}

TServicesServeurEssai::~TServicesServeurEssai() {
    FControle.reset();
    FAdministration->SurChangementLibelles(nullptr);
    for (const auto& canaux : FCanaux) canaux->Detacher();
}

void TServicesServeurEssai::Servir(TInterlocuteurServiceCommunication& APeer,
                                   IConnecteurServiceCommunication& AConnecteur) {
    FAdministrationDistance->Servir(APeer.GetListeProxies());
    FInfo->Servir(APeer.GetListeProxies());
    DeclarerNotificationEssai(APeer, TypeInfo_INotificationMessagesServeur());
    DeclarerNotificationEssai(APeer, TypeInfo_INotifieurCSAdministrationApplicatifServeur());
    RefuserProchainAppelEssai(APeer.GetListeProxies(), FEchec);
    FPeers.emplace_back(&APeer);
    FCanaux.push_back(Creer<TCanauxOuvertsEssai>(AConnecteur));
}

void TServicesServeurEssai::PousserMessage(const String& AMessage, const String& ATitre,
                                           bool AFormatHTML) {
    for (const auto& peer : FPeers)
        peer->GetGestionnaireInvocateursMultiples()
            .GetDiffuseur<INotificationMessagesServeur>()
            ->SurAjoutMessage(AMessage, ATitre, AFormatHTML);
}

void TServicesServeurEssai::CouperLiens() {
    for (const auto& canaux : FCanaux)
        canaux->FermerTous(ChargerChaineRessource(ServicesServeurEssai_RS_LiensCoupes));
}

void TServicesServeurEssai::ExecuterCommande(const std::vector<std::string>& AChamps) {
    const std::string& commande = AChamps.front();
    if (commande == kCommandeMessage && AChamps.size() == 4 &&
        (AChamps[2] == "0" || AChamps[2] == "1"))
        PousserMessage(Utf8VersUtf16(AChamps[3]), Utf8VersUtf16(AChamps[1]), AChamps[2] == "1");
    else if (commande == kCommandeCouper && AChamps.size() == 1)
        CouperLiens();
    else if (commande == kCommandeEchec && AChamps.size() == 2 && !AChamps[1].empty())
        FEchec->Message = Utf8VersUtf16(AChamps[1]);
    else
        throw Exception(u"Commande inconnue ou mal formée : " + Utf8VersUtf16(commande));
}

}  // namespace vx::essai
