#include "testing/serveur_essai/serveur/ConnexionServeurSecondaireEssai.h"

#include "foundation/core/Exception.h"
#include "foundation/text/Utf.h"
#include "testing/serveur_essai/serveur/ProxiesServeurEssai.h"
#include "transport/chiffrement/Type_LoginChiffre.h"

namespace vx::essai {

namespace {

bool LireBooleen(const std::string& ATexte) {
    if (ATexte == "0") return false;
    if (ATexte == "1") return true;
    throw Exception(u"Booléen invalide : " + Utf8VersUtf16(ATexte));
}

}  // namespace

void TConnexionServeurSecondaireEssai::Servir(TInterlocuteur& APeer) {
    ServirServiceEssai(
        APeer.GetListeProxies(), TypeInfo_IServiceASConnexionServeurSecondaireOV(),
        RefPtr<IInterface>(static_cast<IServiceASConnexionServeurSecondaireOV*>(this)));
    DeclarerNotificationEssai(APeer, TypeInfo_INotificationCSConfirmationConnexionPosteDifferent());
    FPeers.push_back(&APeer);
}

void TConnexionServeurSecondaireEssai::InitialiserParametres() {
    FParametres = {kAdresseControleurParDefautEssai, kPortControleurParDefautEssai};
}

void TConnexionServeurSecondaireEssai::SetAdresseIP(const String& AAdresseIP) {
    if (AAdresseIP.empty()) throw Exception(u"Adresse du contrôleur vide");
    FParametres.AdresseIp = AAdresseIP;
}

void TConnexionServeurSecondaireEssai::SetPortTCP(std::uint16_t APortTCP) {
    if (APortTCP == 0) throw Exception(u"Port TCP invalide : 0");
    FParametres.PortTcp = APortTCP;
}

void TConnexionServeurSecondaireEssai::SeConnecter(
    const TypeLoginChiffreV2& ALogin, const TypeMotDePasseChiffreV2&,
    const TypeConfirmationSurConnexion& AConfirmations) {
    if (TypeLoginChiffre(ALogin).EnClair().empty())
        throw Exception(u"Connexion au contrôleur refusée : identifiant vide");
    if (FQuestionPoste && AConfirmations.ConfirmerChangementPosteOuAdressesIP)
        FQuestionPoste.reset();
    if (FQuestionEcoute && AConfirmations.ConfirmerReInitialisationAdresseIPEcoute)
        FQuestionEcoute.reset();
    if (FQuestionPoste || FQuestionEcoute) {
        FEtat = {};
        EnvoyerQuestions(true, true);
        return;
    }
    FEtat = {};
    FEtat.Actif = true;
    FEtat.Connecte = true;
}

void TConnexionServeurSecondaireEssai::SeDeconnecter() {
    FEtat = {};
}

void TConnexionServeurSecondaireEssai::EnvoyerQuestions(bool APoste, bool AEcoute) {
    for (TInterlocuteur* peer : FPeers) {
        const RefPtr<INotificationCSConfirmationConnexionPosteDifferent> clients =
            peer->GetGestionnaireInvocateursMultiples()
                .GetDiffuseur<INotificationCSConfirmationConnexionPosteDifferent>();
        if (APoste && FQuestionPoste)
            clients->SurDemandeConfirmationPosteOuAdressesIP(
                FQuestionPoste->ChangementPoste, FQuestionPoste->AncienNom,
                FQuestionPoste->NouveauNom, FQuestionPoste->ChangementAdresses,
                FQuestionPoste->AnciennesAdresses, FQuestionPoste->NouvellesAdresses);
        if (AEcoute && FQuestionEcoute)
            clients->SurDemandeConfirmationReInitialisationAdresseEcoute(
                FQuestionEcoute->AncienneAdresse, FQuestionEcoute->Plusieurs);
    }
}

bool TConnexionServeurSecondaireEssai::ExecuterCommande(const std::vector<std::string>& AChamps) {
    const std::string& commande = AChamps[0];
    if (commande == kCommandeConfirmationPoste) {
        if (AChamps.size() != 7) throw Exception(u"Commande de confirmation mal formée");
        FQuestionPoste = QuestionPoste{LireBooleen(AChamps[1]),   Utf8VersUtf16(AChamps[2]),
                                       Utf8VersUtf16(AChamps[3]), LireBooleen(AChamps[4]),
                                       Utf8VersUtf16(AChamps[5]), Utf8VersUtf16(AChamps[6])};
        FEtat = {};
        EnvoyerQuestions(true, false);
    } else if (commande == kCommandeConfirmationEcoute) {
        if (AChamps.size() != 3) throw Exception(u"Commande de confirmation mal formée");
        FQuestionEcoute = QuestionEcoute{Utf8VersUtf16(AChamps[1]), LireBooleen(AChamps[2])};
        FEtat = {};
        EnvoyerQuestions(false, true);
    } else if (commande == kCommandeEtatConnexion) {
        if (AChamps.size() != 4 && AChamps.size() != 5)
            throw Exception(u"Commande d'état mal formée");
        FEtat = {};
        FEtat.Actif = LireBooleen(AChamps[1]);
        FEtat.EnRecherche = LireBooleen(AChamps[2]);
        FEtat.Connecte = LireBooleen(AChamps[3]);
        if (AChamps.size() == 5) FEtat.GUIDNonValide = LireBooleen(AChamps[4]);
    } else {
        return false;
    }
    return true;
}

}  // namespace vx::essai
