// The test server: one peer over a communication service listening on a
// named pipe, serving IServiceEssai to the clients of the same user that
// hold the channels' key or log in, and another on TCP loopback when a
// port is given (no token login there: TCP checks nobody). It prints
// "PRET <socket path>" (followed by " <port>" with TCP, then " udp=<port>"
// with the UDP side of discovery, then " ordres=<port>" with the order
// layer of the controller link) once it listens and stops on SIGTERM. It also serves the
// administration of its application (labels, stop), one state for all its end points.

#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <memory>

#include "application/identite/IdentiteProtection.h"
#include "application/identite/InformationApplication.h"
#include "foundation/services/AttenteBouclePrincipale.h"
#include "foundation/services/BouclePrincipaleAutonome.h"
#include "foundation/text/Utf.h"
#include "http/delegation/DeclarationsDelegation.h"
#include "invocation/automatique/SerialisationAuto.h"
#include "invocation/communication/ConnecteurServiceCommunication.h"
#include "invocation/communication/InterlocuteurServiceCommunication.h"
#include "invocation/communication/TramesCanal.h"
#include "invocation/invocateurs/FabriqueInvocateursInterlocuteurs.h"
#include "invocation/invocateurs/InvocateurNotificationInterlocuteur.h"
#include "invocation/proxies/ProxyGeneriqueServiceInvocable.h"
#include "mail/resultats/ResultatEnvoiMailServeur.h"
#include "platform/certificats/MagasinFichiers.h"
#include "platform/memoire/AllocateurMemoire.h"
#include "testing/serveur_essai/ArretSurSignal.h"
#include "testing/serveur_essai/ModeLocalEssai.h"
#include "testing/serveur_essai/OptionsServeurEssai.h"
#include "testing/serveur_essai/PointDAttacheEcouteTcp.h"
#include "testing/serveur_essai/ServiceEssai.h"
#include "testing/serveur_essai/administration/ServiceAdministrationApplicatifEssai.h"
#include "testing/serveur_essai/courriel/ServiceEnvoiMailServeurEssai.h"
#include "testing/serveur_essai/decouverte/HoteAnnonceEssai.h"
#include "testing/serveur_essai/decouverte/RepondeursDecouverteEssai.h"
#include "testing/serveur_essai/miseajour/ServiceErreursSvcMajEssai.h"
#include "testing/serveur_essai/ordres/EcouteOrdresEssai.h"
#include "testing/serveur_essai/ordres/ServicesOrdresEssai.h"
#include "testing/serveur_essai/profils/ServiceProfilsMessagerieEssai.h"
#include "testing/serveur_essai/serveur/ProxiesServeurEssai.h"
#include "testing/serveur_essai/serveur/ServicesServeurEssai.h"
#include "testing/serveur_essai/serveurhttp/ProfilServeurHttpEssai.h"
#include "testing/serveur_essai/utilisateurs/ComptesEssai.h"
#include "testing/serveur_essai/utilisateurs/FichierBaseUtilisateursEssai.h"
#include "testing/serveur_essai/utilisateurs/ServeurBaseUtilisateursEssai.h"
#include "testing/serveur_essai/utilisateurs/ServicesLoginControleurEssai.h"
#include "testing/serveur_essai/utilisateurs/ServicesUtilisateursEssai.h"
#include "testing/serveur_essai/utilisateurs/SessionsUtilisateursEssai.h"
#include "testing/serveur_essai/utilisateurs/UtilisateursDesComptesEssai.h"
#include "transport/canaux/tubes/PointDAttacheTubesNommes.h"
#include "transport/constantes/ConstantesChiffrement.h"

namespace vx::essai {
namespace {

// Overlapped, first instance only (a name already served makes no
// instance), both ways; a byte stream, as the channel framing expects.
constexpr std::uint32_t kModeOuverture =
    FILE_FLAG_OVERLAPPED | FILE_FLAG_FIRST_PIPE_INSTANCE | PIPE_ACCESS_DUPLEX;

// The functions consoles look for: the server's application (256) and its
// users base (8), on the same peer: the users-base clients of the tests
// bind to the one representation of the server's peer they hold (its
// proxies and its notified commands), which a second peer would split.
constexpr std::int32_t kFonctionsApplicationEssai = 256 | 8;

// The identity the application announces in its peers' protection
// document.
RefPtr<IDOMDocument> IdentiteAnnoncee(const OptionsServeurEssai& AOptions) {
    RefPtr<TInformationApplication> identite = Creer<TInformationApplication>(
        u"ORVANNE", static_cast<TypeProduitVelmont>(AOptions.Produit),
        static_cast<TypeGenreApplicationVelmont>(AOptions.Genre), TypeVersion(AOptions.Version),
        TypePlateforme::linux64, static_cast<TypePaysDistribution>(AOptions.Pays), 0);
    return DocumentIdentiteApplication(*identite);
}

ParametresServicesServeurEssai ParametresServeur(const OptionsServeurEssai& AOptions) {
    ParametresServicesServeurEssai parametres{AOptions.Dossier, std::nullopt, AOptions.Version,
                                              AOptions.Controle};
    if (!AOptions.Guid.empty()) parametres.Guid = Utf8VersUtf16(AOptions.Guid);
    return parametres;
}

// The order layer's listener: its host record is the identity given for
// it, announced as the discovery announces the server's.
OptionsEcouteOrdresEssai OptionsOrdres(const OptionsServeurEssai& AOptions) {
    OptionsServeurEssai hote = AOptions;
    hote.Genre = AOptions.HoteGenre;
    hote.Version = AOptions.HoteVersion;
    hote.Pays = AOptions.HotePays;
    return OptionsEcouteOrdresEssai{*AOptions.PortOrdres, HoteAnnonceEssai(hote, 0),
                                    AOptions.HoteIllisible};
}

// The key file's bytes; nothing when it cannot be read or is empty.
std::optional<Octets> LireCle(const std::string& AChemin) {
    std::ifstream fichier(AChemin, std::ios::binary);
    if (!fichier) return std::nullopt;
    Octets cle{std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>()};
    if (cle.empty()) return std::nullopt;
    return cle;
}

RefPtr<IProxyServiceInvocable> ProxyServiceEssai(const RefPtr<IAttente>& AAttente,
                                                 TInterlocuteur& APeer,
                                                 std::function<std::uint32_t()> AClientsRefuses) {
    RefPtr<TServiceEssai> service(Creer<TServiceEssai>(
        AAttente, &APeer.GetGestionnaireInvocateursMultiples(), std::move(AClientsRefuses)));
    RefPtr<TProxyGeneriqueServiceInvocable> proxy =
        Creer<TProxyGeneriqueServiceInvocable>(DescriptionServiceEssai(), -1, false);
    proxy->SetService(RefPtr<IInterface>(service->CommeInterface()));
    return proxy;
}

// One end point served: its connector and the peer that answers on its
// channels, with the test service and its notifications.
struct TPointServi {
    RefPtr<TConnecteurServiceCommunication> Connecteur;
    RefPtr<TInterlocuteurServiceCommunication> Peer;
    RefPtr<TServiceErreursSvcMajEssai> ErreursSvcMaj{Creer<TServiceErreursSvcMajEssai>()};
    RefPtr<TServiceProfilsMessagerieEssai> ProfilsMessagerie{
        Creer<TServiceProfilsMessagerieEssai>()};

    TPointServi(const RefPtr<IPointDAttacheCanauxCommunication>& APoint,
                const RefPtr<IAttente>& AAttente, const std::optional<Octets>& ACle,
                const std::function<std::uint32_t()>& AClientsRefuses,
                TServeurBaseUtilisateursEssai& ABaseUtilisateurs,
                const std::shared_ptr<TEtatAuthentificationEssai>& AAuthentification,
                const std::shared_ptr<TEtatLoginControleurEssai>& ALoginControleur,
                bool AJetonsPermis, bool ASessionsUtilisateurs,
                TServiceAdministrationApplicatifEssai& AAdministration,
                const RefPtr<IDOMDocument>& AIdentite, TServicesServeurEssai& AServeur,
                TProfilServeurHttpEssai* AServeurHttp, TServiceEnvoiMailServeurEssai& ACourriel,
                std::int32_t AFonctions) {
        Connecteur = Creer<TConnecteurServiceCommunication>(
            APoint, AAttente,
            // Callbacks to the clients are synchronous calls with no guard.
            RefPtr<IFabriqueInvocateursInterlocuteurs>(
                Creer<TFabriqueInvocateursInterlocuteurs>(0, AAttente, nullptr)),
            kVersionTrameCanal);
        // Isolated: a client is not told of the other clients, as a
        // server's clients need not know each other (and the routing
        // tables stay linear in the number of clients).
        Peer = Creer<TInterlocuteurServiceCommunication>(
            kFonctionsApplicationEssai | AFonctions,
            RefPtr<IConnecteurServiceCommunication>(Connecteur.get()), AIdentite, true, nullptr,
            nullptr);
        Peer->GetListeProxies().AjouterProxy(ProxyServiceEssai(AAttente, *Peer, AClientsRefuses));
        // The test service's broadcasts go out to every client.
        DeclarerNotificationEssai(*Peer, TypeInfo_INotificationsServeurEssai());
        EnregistrerServicesUtilisateursEssai(Peer->GetListeProxies(), AAuthentification, Peer.get(),
                                             AJetonsPermis, &ABaseUtilisateurs.Base());
        EnregistrerServicesLoginControleurEssai(*Peer, ALoginControleur, ABaseUtilisateurs.Base());
        AAdministration.Servir(Peer->GetListeProxies());
        ABaseUtilisateurs.Servir(*Peer);
        if (ASessionsUtilisateurs)
            ActiverSessionsUtilisateursEssai(*Peer, ABaseUtilisateurs.Base());
        if (AServeurHttp) AServeurHttp->Servir(*Peer);
        ErreursSvcMaj->Servir(Peer->GetListeProxies());
        ACourriel.Servir(Peer->GetListeProxies());
        ProfilsMessagerie->Servir(Peer->GetListeProxies());
        // Last: the refusal of the next call covers the services served
        // before it.
        AServeur.Servir(*Peer, *Connecteur);
        if (ACle) Peer->DefinirCleCanaux(*ACle, kTypesClientAuthentifieEssai);
    }
    ~TPointServi() {
        Connecteur->Activer(false);
        Peer->SetConnecte(false);
        Peer->GetListeProxies().Vider();
        Peer->GetGestionnaireInvocateursMultiples().ViderListeProxies();
    }
    TPointServi(const TPointServi&) = delete;
    TPointServi& operator=(const TPointServi&) = delete;
};

int Servir(const OptionsServeurEssai& AOptions) {
    RefPtr<IBouclePrincipale> boucle(Creer<TBouclePrincipaleAutonome>());
    DefinirBouclePrincipale(boucle);
    // Before the communication threads start, so that they inherit the mask.
    TArretSurSignal arret(boucle);
    RefPtr<IAttente> attente(Creer<TAttenteBouclePrincipale>(boucle));
    int code = 0;
    if (!AOptions.DossierMagasins.empty()) {
        using namespace plateforme;
        DefinirRacineMagasins(PorteeMagasin::Machine, AOptions.DossierMagasins + "/machine");
        DefinirRacineMagasins(PorteeMagasin::Utilisateur,
                              AOptions.DossierMagasins + "/utilisateur");
        DefinirFichierAutoritesSysteme("");
    }
    try {
        std::optional<Octets> cle;
        if (!AOptions.FichierCle.empty()) {
            cle = LireCle(AOptions.FichierCle);
            if (!cle)
                throw Exception(u"Fichier de clé illisible ou vide : " +
                                Utf8VersUtf16(AOptions.FichierCle));
        }
        if (!AOptions.FichierCleAuthentification.empty()) {
            const std::optional<Octets> cleAuthentification =
                LireCle(AOptions.FichierCleAuthentification);
            if (!cleAuthentification)
                throw Exception(u"Fichier de clé illisible ou vide : " +
                                Utf8VersUtf16(AOptions.FichierCleAuthentification));
            // Raises on a key of the wrong size: the server does not start.
            DefinirCleAuthentificationFixe(*cleAuthentification);
        }
        RefPtr<TPointDAttacheServeurTubesNommes> tube = Creer<TPointDAttacheServeurTubesNommes>(
            Utf8VersUtf16(AOptions.Tube), kModeOuverture, 0u, PIPE_UNLIMITED_INSTANCES, 65536u,
            65536u, 50u, u"",
            // A local server is found where the consoles look: in the
            // user's own pipes folder.
            AOptions.Local ? std::string() : AOptions.Dossier);
        if (AOptions.UidClients) tube->DefinirUidAttendu(*AOptions.UidClients);
        const std::function<std::uint32_t()> refuses = [tube] { return tube->ClientsRefuses(); };
        // One users database for the process, whichever end point its
        // clients came by; it goes after the end points.
        TServeurBaseUtilisateursEssai baseUtilisateurs;
        // A file that does not read stops the server, rather than leaving
        // it to serve an empty base in its place.
        if (!AOptions.FichierBaseUtilisateurs.empty())
            LireFichierBaseUtilisateursEssai(baseUtilisateurs.Base(),
                                             AOptions.FichierBaseUtilisateurs);
        // After it, under its collation; shared by the end points too.
        const auto comptes = std::make_shared<TComptesEssai>(AOptions.FichierComptes.empty()
                                                                 ? FichierComptesEssaiParDefaut()
                                                                 : AOptions.FichierComptes);
        if (AOptions.UtilisateursDesComptes)
            ServirUtilisateursDesComptesEssai(*comptes, baseUtilisateurs);
        const auto authentification = std::make_shared<TEtatAuthentificationEssai>(
            comptes, OptionsAuthentificationEssai{Utf8VersUtf16(AOptions.CompteJeton),
                                                  AOptions.DelaiBlocageLoginMs});
        const auto loginControleur = std::make_shared<TEtatLoginControleurEssai>(authentification);
        RefPtr<TServiceAdministrationApplicatifEssai> administration =
            Creer<TServiceAdministrationApplicatifEssai>(Utf8VersUtf16(AOptions.Nom),
                                                         Utf8VersUtf16(AOptions.Description));
        const RefPtr<IDOMDocument> identite = IdentiteAnnoncee(AOptions);
        TServicesServeurEssai serveur(ParametresServeur(AOptions), *administration);
        serveur.AjouterCommandes([loginControleur](const std::vector<std::string>& AChamps) {
            return ExecuterCommandeLoginControleurEssai(*loginControleur, AChamps);
        });
        RefPtr<TServiceEnvoiMailServeurEssai> courriel =
            Creer<TServiceEnvoiMailServeurEssai>(serveur.FichierParametres(), AOptions.Dossier);
        serveur.AjouterCommandes([courriel](const std::vector<std::string>& AChamps) {
            return courriel->ExecuterCommande(AChamps);
        });
        // The web server's articles are in the users database before any
        // client fetches it.
        std::unique_ptr<TProfilServeurHttpEssai> serveurHttp;
        if (AOptions.ProfilServeurHttp) {
            serveurHttp = std::make_unique<TProfilServeurHttpEssai>(
                ParametresProfilServeurHttpEssai{serveur.GuidServeur(),
                                                 Utf8VersUtf16(AOptions.NomSysteme),
                                                 Utf8VersUtf16(AOptions.NomBase)},
                baseUtilisateurs);
            serveur.AjouterCommandes([&serveurHttp](const std::vector<std::string>& AChamps) {
                return serveurHttp->ExecuterCommande(AChamps);
            });
        }
        TPointServi serviTube(RefPtr<IPointDAttacheCanauxCommunication>(tube.get()), attente, cle,
                              refuses, baseUtilisateurs, authentification, loginControleur,
                              // The pipe checks each client's peer
                              // credentials: its clients may get a token.
                              AOptions.JetonTube, AOptions.SessionsUtilisateurs, *administration,
                              identite, serveur, serveurHttp.get(), *courriel, AOptions.Fonctions);
        serviTube.Connecteur->Activer(true);
        std::unique_ptr<TPointServi> serviTcp;
        RefPtr<TPointDAttacheEcouteTcp> tcp;
        if (AOptions.Port) {
            tcp = Creer<TPointDAttacheEcouteTcp>(*AOptions.Port);
            serviTcp = std::make_unique<TPointServi>(
                RefPtr<IPointDAttacheCanauxCommunication>(tcp.get()), attente, cle, refuses,
                baseUtilisateurs, authentification, loginControleur, false,
                AOptions.SessionsUtilisateurs, *administration, identite, serveur,
                serveurHttp.get(), *courriel, AOptions.Fonctions);
            serviTcp->Connecteur->Activer(true);
        }
        std::unique_ptr<TRepondeursDecouverteEssai> decouverte;
        if (AOptions.PortUdp) {
            const std::uint16_t portTcp = tcp ? tcp->Port() : 0;
            decouverte = std::make_unique<TRepondeursDecouverteEssai>(
                Supports<ISurveillanceDescripteurs>(boucle.get()), *AOptions.PortUdp,
                AOptions.RepondeursUdp, [&](std::optional<unsigned> ANumero) {
                    return ReponseDecouverteEssai(AOptions, portTcp, ANumero);
                });
        }
        std::unique_ptr<TEcouteOrdresEssai> ordres;
        if (AOptions.PortOrdres) {
            ordres =
                std::make_unique<TEcouteOrdresEssai>(OptionsOrdres(AOptions), identite, attente);
            EnregistrerServicesOrdresEssai(
                ordres->Peer(), ContexteServicesOrdresEssai{baseUtilisateurs, loginControleur,
                                                            &serveur.ConnexionSecondaire()});
            serveur.RefuserProchainAppel(ordres->Peer().GetListeProxies());
            serveur.AjouterCommandes([&ordres](const std::vector<std::string>& AChamps) {
                return ordres->ExecuterCommande(AChamps);
            });
        }
        // The readers of the line take the TCP port as the word after the
        // socket, and the other ports from their own words at the end.
        std::string pret = "PRET " + tube->CheminSocket();
        if (tcp) pret += " " + std::to_string(tcp->Port());
        if (decouverte) pret += " udp=" + std::to_string(decouverte->Port());
        if (ordres) pret += " ordres=" + std::to_string(ordres->Port());
        // After the end points, before the ready line: the entry names a
        // pipe that is served, and goes before they close.
        std::unique_ptr<TModeLocalEssai> local;
        if (AOptions.Local) {
            local = std::make_unique<TModeLocalEssai>(AOptions, serveur.GuidServeur());
            // The tries it took, so that a load test sees a call that went
            // unanswered even when a later try was taken.
            int essais = 0;
            if (local->Annoncer(attente, essais))
                pret += " essais=" + std::to_string(essais);
            else
                pret += " non-signale";
        }
        std::printf("%s\n", pret.c_str());
        std::fflush(stdout);
        boucle->Executer(nullptr);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        code = 1;
    }
    DefinirBouclePrincipale(nullptr);
    return code;
}

}  // namespace
}  // namespace vx::essai

int main(int argc, char** argv) {
    vx::plateforme::ReglerAllocateurMemoire();
    // The delegation records are echoed by their class names.
    vx::DeclarerClassesDelegation();
    // The e-mail journal's entries are sending results.
    vx::DeclarerResultatsEnvoiMailServeur();
    const auto options = vx::essai::LireOptionsServeurEssai({argv + 1, argv + argc});
    if (!options) {
        std::fputs(
            "usage : vx_serveur_essai [--dossier <dossier>] [--tube <nom>] "
            "[--fichier-cle <fichier>] [--port <port>] "
            "[--uid-clients <uid>] [--sessions-utilisateurs 1] [--comptes <fichier>] "
            "[--utilisateurs-des-comptes 1] "
            "[--base-utilisateurs <fichier>] [--nom <texte>] [--description <texte>] [--produit "
            "<n>] [--genre <n>] "
            "[--version <a.b.c.d>] [--pays <n>] [--guid <guid>] [--controle <socket>] "
            "[--compte-jeton <login>] [--delai-blocage-login <ms>] [--jeton-tube 0] "
            "[--cle-authentification <fichier>] [--udp <port>] [--repondeurs-udp <n>] "
            "[--reponse-udp-brute <hexa>] [--port-tcp-annonce <port>] [--nom-base <texte>] "
            "[--hote-annonce <texte>] [--local 1] [--service <identifiant>] "
            "[--port-ordres <port>] [--hote-genre <n>] [--hote-version <a.b.c.d>] "
            "[--hote-pays <n>] [--hote-illisible 1] [--profil serveur-http] "
            "[--nom-systeme <texte>] [--fonctions <n>]\n",
            stderr);
        return 2;
    }
    return vx::essai::Servir(*options);
}
