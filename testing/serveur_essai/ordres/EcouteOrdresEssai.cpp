/*
 * Runs an order-layer server and the peer that speaks over its connections, and turns text
 * commands into notices, closings or raw records sent to the clients. The constructor wires the
 * callbacks and the peer, then starts listening; each ready connection puts its ident in FClients.
 * Clients() checks that set against the server and drops the idents that are gone, so the sending
 * methods work from its result. Deconnecter sends its notices at once and leaves the closing to a
 * timer kept in FFermetures, which the destructor empties before stopping the server.
 */
#include "testing/serveur_essai/ordres/EcouteOrdresEssai.h"

#include <memory>
#include <vector>

#include "foundation/services/BouclePrincipale.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Utf.h"
#include "invocation/abonnes/NotificationsDeconnexion.vxd.h"
#include "invocation/invocateurs/FabriqueInvocateursInterlocuteurs.h"
#include "invocation/reseau/ConnecteurReseau.h"
#include "testing/serveur_essai/NombreDecimalEssai.h"
#include "testing/serveur_essai/ordres/CommunicationTcpServeurEssai.h"
#include "testing/serveur_essai/ordres/HoteIllisibleEssai.h"
#include "testing/serveur_essai/serveur/CommandesControleEssai.h"

namespace vx::essai {

namespace {

TypeModeDeconnexionApplicatif LireMode(const std::string& ATexte) {
    std::optional<unsigned> mode;
    // The reserved ordinals name no reason a server gives.
    const auto reserve = [](unsigned AMode) {
        return AMode == MDA_Reserve3 || AMode == MDA_Reserve8 || AMode == MDA_Reserve9;
    };
    // The order of the tests matters: the mode is dereferenced only once LireNombre has succeeded.
    // MDA_ServeurNonConnecteAuControleur is the highest ordinal accepted, so the cast below stays
    // within the range checked here.
    if (!LireNombre(ATexte, mode) || *mode > MDA_ServeurNonConnecteAuControleur || reserve(*mode))
        throw Exception(u"Mode de déconnexion invalide : " + Utf8VersUtf16(ATexte));
    return static_cast<TypeModeDeconnexionApplicatif>(*mode);
}

}  // namespace

TEcouteOrdresEssai::TEcouteOrdresEssai(const OptionsEcouteOrdresEssai& AOptions,
                                       const RefPtr<IDOMDocument>& AIdentite,
                                       const RefPtr<IAttente>& AAttente)
    : FHote(AOptions.Hote), FPoint(Creer<TVxClientServeur>(AOptions.Hote.FVersion)) {
    auto serveur =
        std::make_unique<TCommunicationTcpServeurEssai>(FPoint->GetGestionnaireEvenements());
    // The plain pointer is taken before the move, which empties the unique_ptr and leaves the
    // object to FPoint.
    FServeur = serveur.get();
    FPoint->SetCommunication(std::move(serveur));
    FPoint->SetGenreProduit(AOptions.Hote.FGenreProduit);
    FPoint->SetGenreApplication(AOptions.Hote.FGenreApplication);
    FServeur->SetAdresseLocal(u"127.0.0.1");
    FServeur->SetPortLocal(AOptions.Port);
    // The record is built anew for each answer, because Hote() reads the listening port: with Port
    // at 0 it is not known yet at this point.
    FServeur->OnRemplirInfosHostServeur = [this](TCommunicationTcp&, TypeIdentConnexion,
                                                 TEnvoiHostServeur& AHost) { AHost = Hote(); };
    // The ident first, so that the frames of the peer's intermediary come
    // after it.
    FPoint->SurCommunicationPreteDirecte = [this](TypeIdentConnexion AIdent) {
        FServeur->EnvoyerIdentConnexion(AIdent, 0, AIdent, 0, 0);
        FClients.insert(AIdent);
    };
    FPoint->ExecuterOrdresReseauIci();
    // The callbacks a client passes (end of the users stream, reason of a
    // disconnection) are called back synchronously, with no guard.
    RefPtr<IConnecteurReseau> connecteur(Creer<TConnecteurReseau>(
        RefPtr<ICommuniquantReseau>(FPoint.get()),
        RefPtr<IFabriqueInvocateursInterlocuteurs>(
            Creer<TFabriqueInvocateursInterlocuteurs>(0, AAttente, nullptr))));
    // Isolated: a client is not told of the other clients.
    FPeer = Creer<TInterlocuteurReseau>(kFonctionsOrdresEssai, connecteur, AIdentite, true, nullptr,
                                        nullptr);
    // Listening starts once the callbacks and the peer are in place, so that the first client
    // finds them all.
    FPoint->SetActif(true);
    // Built after the activation, since the record carries the port really listened on.
    if (AOptions.HoteIllisible) FServeur->ReponseHoteBrute = HoteIllisibleEssai(Hote());
    if (!FPoint->EstActif())
        throw Exception(u"Écoute de la couche d'ordres impossible sur le port " +
                        IntToStr(AOptions.Port));
}

TEcouteOrdresEssai::~TEcouteOrdresEssai() {
    // The pending timers go first, because their callbacks reach FServeur and FFermetures through
    // this object.
    FFermetures.clear();
    FPoint->SetActif(false);
    FPeer->SetConnecte(false);
    FPeer->GetListeProxies().Vider();
    FPeer->GetGestionnaireInvocateursMultiples().ViderListeProxies();
}

TEnvoiHostServeur TEcouteOrdresEssai::Hote() const {
    TEnvoiHostServeur hote = FHote;
    hote.FPortTCP = Port();
    return hote;
}

std::uint16_t TEcouteOrdresEssai::Port() const {
    return FServeur->PortEcoute();
}

// Not const: the idents the server no longer knows are erased from FClients on the way. The set
// can therefore hold closed connections between two calls and must not be read directly as the
// list of open ones.
std::vector<TypeIdentConnexion> TEcouteOrdresEssai::Clients() {
    std::vector<TypeIdentConnexion> ouverts;
    for (auto it = FClients.begin(); it != FClients.end();) {
        std::uint32_t numero = 0;
        TypeClientIP client;
        if (FServeur->TrouverClientConnecteDIdent(*it, numero, client)) {
            ouverts.push_back(*it);
            ++it;
        } else {
            it = FClients.erase(it);
        }
    }
    return ouverts;
}

// ADelaiMs is only passed on in the notice; it does not set when the connections close. With a
// delay of 5000 the closing still comes after kPauseAvantFermetureOrdresMs, that is 100 ms.
void TEcouteOrdresEssai::Deconnecter(TypeModeDeconnexionApplicatif AMode, std::int64_t ADelaiMs) {
    const std::vector<TypeIdentConnexion> clients = Clients();
    auto notices = FPeer->GetGestionnaireInvocateursMultiples().GetDiffuseur<INotifCSDeconnexion>();
    for (const TypeIdentConnexion ident : clients)
        notices->SurDeconnecteClient(ident, ident, AMode, ADelaiMs);
    RefPtr<IMinuteriesBoucle> minuteries;
    RefPtr<IBouclePrincipale> boucle = BouclePrincipale();
    // The list is captured by value, so a client that connects during the pause is not closed.
    // Each ident is looked up again because a client may have left by itself in the meantime.
    const auto fermer = [this, clients] {
        for (const TypeIdentConnexion ident : clients) {
            std::uint32_t numero = 0;
            TypeClientIP client;
            if (FServeur->TrouverClientConnecteDIdent(ident, numero, client))
                FServeur->FermerConnexionClient(client);
        }
    };
    // With no main loop, or one that offers no timers, the connections close before the return and
    // nothing is added to FFermetures.
    if (!boucle || !Supports(boucle.get(), minuteries)) {
        fermer();
        return;
    }
    // The timer closes once, then goes (the loop holds it while it fires).
    auto soi = std::make_shared<IMinuterie*>(nullptr);
    RefPtr<IMinuterie> minuterie =
        minuteries->CreerMinuterie(kPauseAvantFermetureOrdresMs, [this, fermer, soi] {
            IMinuterie* courante = *soi;
            courante->SetActive(false);
            fermer();
            std::erase_if(FFermetures, [courante](const RefPtr<IMinuterie>& AMinuterie) {
                return AMinuterie.get() == courante;
            });
        });
    *soi = minuterie.get();
    // Activated only after the cell is filled, since the callback dereferences it unchecked.
    minuterie->SetActive(true);
    FFermetures.push_back(minuterie);
}

std::size_t TEcouteOrdresEssai::FermeturesEnAttente() const {
    return FFermetures.size();
}

void TEcouteOrdresEssai::AnnoncerDeconnexionImminente(TypeModeDeconnexionApplicatif AMode) {
    // One call is enough here, as this notice carries no client ident.
    FPeer->GetGestionnaireInvocateursMultiples()
        .GetDiffuseur<INotifCSDeconnexion>()
        ->SurDeconnexionImminente(AMode);
}

void TEcouteOrdresEssai::EnvoyerHoteIllisible() {
    const Octets octets = HoteIllisibleEssai(Hote());
    for (const TypeIdentConnexion ident : Clients()) FServeur->EnvoyerHoteBrut(ident, octets);
}

// AChamps must hold at least the command name, as its first field is read unchecked. A
// disconnection takes three fields: name, mode, delay.
bool TEcouteOrdresEssai::ExecuterCommande(const std::vector<std::string>& AChamps) {
    const std::string& commande = AChamps[0];
    if (commande == kCommandeDeconnecter) {
        std::int64_t delai = 0;
        // The count is tested first, so AChamps[2] is read only when it exists. Mode and delay are
        // both parsed before Deconnecter runs: a bad field raises before any notice leaves.
        if (AChamps.size() != 3 || !LireDelai(AChamps[2], delai))
            throw Exception(u"Commande de déconnexion mal formée");
        Deconnecter(LireMode(AChamps[1]), delai);
    } else if (commande == kCommandeDeconnexionImminente) {
        if (AChamps.size() != 2) throw Exception(u"Commande de déconnexion mal formée");
        AnnoncerDeconnexionImminente(LireMode(AChamps[1]));
    } else if (commande == kCommandeHoteIllisible) {
        if (AChamps.size() != 1) throw Exception(u"Commande d'enregistrement mal formée");
        EnvoyerHoteIllisible();
    } else {
        return false;
    }
    return true;
}

}  // namespace vx::essai
