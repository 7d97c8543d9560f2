/*
 * Builds one set of services and attaches it to each peer passed to Servir, so the end points
 * share the same state. Servir also records the peer and a tracker of its connector's channels:
 * messages, label changes and progress calls loop over the recorded peers, CouperLiens over the
 * trackers. Control commands enter through ExecuterCommande, which tries its own commands, then
 * the secondary connection's, then the added handlers. A peer gets no push before Servir has
 * recorded it.
 */
#include "testing/serveur_essai/serveur/ServicesServeurEssai.h"

#include <functional>

#include "application/administration/ServiceAdministrationApplicatifServeur.vxd.h"
#include "database/session/I_MessagesServeur.vxd.h"
#include "foundation/progression/FabriqueProgressionAsync.vxd.h"
#include "foundation/services/BouclePrincipale.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Utf.h"
#include "testing/serveur_essai/serveur/CommandesControleEssai.h"
#include "testing/serveur_essai/serveur/ProxiesServeurEssai.h"

namespace vx::essai {

TServicesServeurEssai::TServicesServeurEssai(const ParametresServicesServeurEssai& AParametres,
                                             TServiceAdministrationApplicatifEssai& AAdministration)
    : FAdministration(&AAdministration),
      FFichier(AParametres.Dossier.empty()
                   ? nullptr
                   : std::make_shared<TFichierParametresServeurEssai>(AParametres.Dossier)) {
    const auto& fichier = FFichier;
    // The lambda holds a reference to the administration and is handed to both services below, so
    // the administration must outlive them as well as this object.
    auto libelles = [&AAdministration](String& ANom, String& ADescription) {
        AAdministration.LireLibelles(ANom, ADescription);
    };
    FAdministrationDistance = Creer<TAdministrationDistanceEssai>(fichier, libelles);
    FInfo = Creer<TInfoServeurEssai>(fichier, AParametres.Guid, AParametres.Version, libelles);
    // FPeers is read when the labels change, not now, so peers that Servir adds later are told
    // too.
    FAdministration->SurChangementLibelles([this](const String& ANom, const String& ADescription) {
        for (const auto& peer : FPeers)
            peer->GetGestionnaireInvocateursMultiples()
                .GetDiffuseur<INotifieurCSAdministrationApplicatifServeur>()
                ->SurChangementsLibelles(ANom, ADescription);
    });
    // Created last, because its callback runs ExecuterCommande, which uses the members set up
    // above.
    if (!AParametres.Controle.empty())
        FControle = std::make_unique<TSocketControleEssai>(
            AParametres.Controle, Supports<ISurveillanceDescripteurs>(BouclePrincipale()),
            [this](const std::vector<std::string>& AChamps) { ExecuterCommande(AChamps); });
}

TServicesServeurEssai::~TServicesServeurEssai() {
    // The socket goes first, so that no command arrives during the teardown. The label callback
    // captures this and is cleared before FPeers is destroyed.
    FControle.reset();
    FAdministration->SurChangementLibelles(nullptr);
    // Detacher calls the connector through a plain pointer, so the connectors given to Servir must
    // still be alive here.
    for (const auto& canaux : FCanaux) canaux->Detacher();
}

void TServicesServeurEssai::Servir(TInterlocuteurServiceCommunication& APeer,
                                   IConnecteurServiceCommunication& AConnecteur) {
    FAdministrationDistance->Servir(APeer.GetListeProxies());
    FInfo->Servir(APeer.GetListeProxies());
    FDoubles->Servir(APeer.GetListeProxies());
    FConnexionSecondaire->Servir(APeer);
    DeclarerNotificationEssai(APeer, TypeInfo_INotificationMessagesServeur());
    DeclarerNotificationEssai(APeer, TypeInfo_INotifieurCSAdministrationApplicatifServeur());
    DeclarerNotificationEssai(APeer, TypeInfo_IFabriqueProgressionAsync());
    // Must follow the calls that add services: it wraps only the proxies in the list at this
    // moment, and one added later would not raise the armed refusal.
    RefuserProchainAppelEssai(APeer.GetListeProxies(), FEchec);
    FPeers.emplace_back(&APeer);
    FCanaux.push_back(Creer<TCanauxOuvertsEssai>(AConnecteur));
}

void TServicesServeurEssai::RefuserProchainAppel(TListeProxiesServicesInvocables& AProxies) {
    // Shares FEchec with the peers served here, so one armed message fails a single call,
    // whichever list that call comes through.
    RefuserProchainAppelEssai(AProxies, FEchec);
}

void TServicesServeurEssai::PousserMessage(const String& AMessage, const String& ATitre,
                                           bool AFormatHTML) {
    for (const auto& peer : FPeers)
        peer->GetGestionnaireInvocateursMultiples()
            .GetDiffuseur<INotificationMessagesServeur>()
            ->SurAjoutMessage(AMessage, ATitre, AFormatHTML);
}

void TServicesServeurEssai::Progression(const std::vector<std::string>& AChamps) {
    const auto erreur = [&] {
        return Exception(u"Commande de progression mal formée : " +
                         Utf8VersUtf16(AChamps.size() > 1 ? AChamps[1] : std::string()));
    };
    TGUID guid;
    // Field 1 is the operation, field 2 the GUID and field 3 the optional value, so three fields
    // make a call without a value and four a call with one.
    if (AChamps.size() < 3 || AChamps.size() > 4 ||
        !TryTexteEnGuid(Utf8VersUtf16(AChamps[2]), guid))
        throw erreur();
    const std::string& operation = AChamps[1];
    const bool avecValeur = AChamps.size() == 4;
    const String texte = avecValeur ? Utf8VersUtf16(AChamps[3]) : String();
    int entier = 0;
    // With kProgressionValeur, "40" ends in SetValeur(guid, 40), while "abc" leaves estEntier
    // false, matches no branch and raises.
    const bool estEntier = avecValeur && TryStrToInt(texte, entier);
    // The call is chosen once and then run for each peer, so a malformed command raises before any
    // client is told anything. The lambdas capture locals by reference, which holds only while
    // appel stays inside this method.
    std::function<void(IFabriqueProgressionAsync&)> appel;
    if (operation == kProgressionInstancier && avecValeur)
        appel = [&](IFabriqueProgressionAsync& F) { F.Instancier(guid, {}, texte); };
    else if (operation == kProgressionAfficher && !avecValeur)
        appel = [&](IFabriqueProgressionAsync& F) { F.Afficher(guid); };
    else if (operation == kProgressionMasquer && !avecValeur)
        appel = [&](IFabriqueProgressionAsync& F) { F.Masquer(guid); };
    else if (operation == kProgressionLiberer && !avecValeur)
        appel = [&](IFabriqueProgressionAsync& F) { F.Liberer(guid); };
    else if (operation == kProgressionValeur && estEntier)
        appel = [&](IFabriqueProgressionAsync& F) { F.SetValeur(guid, entier); };
    else if (operation == kProgressionMax && estEntier)
        appel = [&](IFabriqueProgressionAsync& F) { F.SetValeurMax(guid, entier); };
    else if (operation == kProgressionInfo && avecValeur)
        appel = [&](IFabriqueProgressionAsync& F) { F.SetTexteInfo(guid, texte); };
    else
        throw erreur();
    for (const auto& peer : FPeers)
        appel(
            *peer->GetGestionnaireInvocateursMultiples().GetDiffuseur<IFabriqueProgressionAsync>());
}

void TServicesServeurEssai::CouperLiens() {
    // This only asks for the closing: the trackers forget a channel when its closing notice comes.
    // They stay subscribed, so channels opened afterwards can be cut by a later command.
    for (const auto& canaux : FCanaux)
        canaux->FermerTous(ChargerChaineRessource(ServicesServeurEssai_RS_LiensCoupes));
}

void TServicesServeurEssai::ExecuterCommande(const std::vector<std::string>& AChamps) {
    const std::string& commande = AChamps.front();
    // Except for progression, the field count is part of the match here: a known word with the
    // wrong count falls through to the other handlers and raises if none takes it. A message's
    // fields are title, HTML flag and text, so "T", "1", "x" after the command word call
    // PousserMessage("x", "T", true). An empty refusal message is not accepted, since an empty
    // FEchec->Message means that no refusal is armed.
    if (commande == kCommandeMessage && AChamps.size() == 4 &&
        (AChamps[2] == "0" || AChamps[2] == "1"))
        PousserMessage(Utf8VersUtf16(AChamps[3]), Utf8VersUtf16(AChamps[1]), AChamps[2] == "1");
    else if (commande == kCommandeCouper && AChamps.size() == 1)
        CouperLiens();
    else if (commande == kCommandeEchec && AChamps.size() == 2 && !AChamps[1].empty())
        FEchec->Message = Utf8VersUtf16(AChamps[1]);
    else if (commande == kCommandeProgression)
        Progression(AChamps);
    else if (!FConnexionSecondaire->ExecuterCommande(AChamps) &&
             !ExecuterCommandeSupplementaire(AChamps))
        throw Exception(u"Commande inconnue ou mal formée : " + Utf8VersUtf16(commande));
}

bool TServicesServeurEssai::ExecuterCommandeSupplementaire(
    const std::vector<std::string>& AChamps) {
    // Handlers are tried in the order they were added and the first to answer true ends the
    // search, so it hides later ones for the same command.
    for (const TCommandesSupplementaires& commandes : FCommandesSupplementaires)
        if (commandes(AChamps)) return true;
    return false;
}

void TServicesServeurEssai::AjouterCommandes(TCommandesSupplementaires ACommandes) {
    FCommandesSupplementaires.push_back(std::move(ACommandes));
}

}  // namespace vx::essai
