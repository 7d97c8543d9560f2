#pragma once
// The test server's command line:
//   vx_serveur_essai --dossier <folder> --tube <name> --fichier-cle <file>
//                    --port <port> --uid-clients <uid> --sessions-utilisateurs 1
//                    --comptes <file> --utilisateurs-des-comptes 1
//                    --base-utilisateurs <file> --nom <text> --description <text>
//                    --produit <n> --genre <n> --version <a.b.c.d> --pays <n>
//                    --compte-jeton <login> --delai-blocage-login <ms> --jeton-tube 0
//                    --cle-authentification <file>
//                    --udp <port> --repondeurs-udp <n> --reponse-udp-brute <hex>
//                    --port-tcp-annonce <port> --nom-base <text> --hote-annonce <text>
//                    --local 1 --service <identifier>
//                    --port-ordres <port> --hote-genre <n> --hote-version <a.b.c.d>
//                    --hote-pays <n> --hote-illisible 1
//                    --profil serveur-http --nom-systeme <text> --magasins <folder>
//                    --fonctions <n>
// The pipe's socket is made in the folder (the user's own pipes folder when
// no folder is given) under a name derived from the pipe name. The key
// file holds the channels' key material: the clients that share it may
// call the test service (without it, a client gets only what lets it
// authenticate). With a port, the server also listens on TCP loopback
// (port 0: a port the system chooses); without, on the pipe only. The
// pipe accepts clients of the server's own user, and of root; another
// user may be named in its place (for tests that cannot change user).
// With user sessions, every call carries a login token and runs as its
// session (testing/serveur_essai/utilisateurs/SessionsUtilisateursEssai.h).
// The accounts file names the users the authentication knows (the file
// beside the server's sources when none is given:
// testing/serveur_essai/utilisateurs/FichierComptesEssai.h). With
// --utilisateurs-des-comptes 1 the served users base holds the accounts'
// users too, under their idents (UtilisateursDesComptesEssai.h), so that a
// client's copy names the user it logged in as.
// The users-base file is a stream of a whole users database as the
// download writes it (users/fichier/FluxBaseUtilisateurs.h): the server's
// users database starts as that base rather than empty (for benchmarks
// that need a large base; a file that does not read stops the server).
// The name and description are the labels the server's administration
// service starts with (UTF-8; empty when not given).
// The product, kind, version and country are the identity its application
// announces to the consoles (the ordinals of TypeProduitVelmont,
// TypeGenreApplicationVelmont and TypePaysDistribution; by default those
// of the console's own build, kind web server).
// --guid: the GUID the server's information gives (by default one made at
// the first start and kept in the folder's settings file); --controle: the
// path of a control socket its tests drive it by
// (testing/serveur_essai/serveur/CommandesControleEssai.h).
// The authentication key file holds the bytes of the key the token login's
// answers go under (16 bytes; the built-in fixed key without it): a site
// that sets its own keeps consoles with the built-in key from reading them.
// The token login's account and the refusal delay after three failed
// proofs are the authentication's (ServiceASAuthentificationEssai.h); an
// account that is not in the accounts file stops the server.
// With a UDP port, the server answers the consoles' discovery queries on
// loopback (testing/serveur_essai/decouverte/RepondeursDecouverteEssai.h):
// with the host record of its identity, its TCP port (or the one to
// announce) and the base name and host to announce, or with the raw bytes
// given in hexadecimal; from the query's own socket, or from that many
// responders each on its own loopback address (at most 250).
// --local 1: a server installed on this machine (ModeLocalEssai.h): its
// pipe in the user's own pipes folder whatever the folder, its entry in
// the machine's list of local servers under the service identifier
// (--service, else $VELMONT_SERVICE, else the pipe's name), its start
// signalled to the console of its version, its entry removed when it
// stops.
// With an order-layer port, the server also listens for the order layer
// of the controller link on loopback (0: the system's choice;
// ordres/EcouteOrdresEssai.h); its host record there names the kind,
// version and country given (by default a controller of the console's own
// version and country, the product of --produit), or cannot be read with
// --hote-illisible 1.
// --profil serveur-http: the server is also a web server of the product
// (serveurhttp/ProfilServeurHttpEssai.h), publishing the database of the
// base name given (--nom-base), whose data server is named in its users
// database by the system name given (--nom-systeme, "Essai" by default).
// --magasins: the folder of the certificate stores (its "machine" and
// "utilisateur" sub-folders, as TPkiHttpsEssai lays them out) in place of
// the machine's, without the system's authorities: the servers the web
// server's metadata checks reach are trusted only when that folder's
// "ROOT" store holds their authority.
// --fonctions: functions the server's peer offers besides its own (the
// application's 256 and the users base's 8), such as the servers' 2 that
// a console looks for behind its relay.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/Types.h"
#include "foundation/values/Type_GenreApplicationVelmont.vxd.h"
#include "serialisation/versions/VersionProduit.h"

namespace vx::essai {

// PZX_OV, GAI_ServeurHttp.
inline constexpr std::uint8_t kProduitEssaiParDefaut = 4;
inline constexpr std::uint8_t kGenreEssaiParDefaut = 4;
inline constexpr std::uint8_t kGenreHoteOrdresParDefaut = GAI_Controleur;
// The value of --profil.
inline constexpr char kProfilServeurHttp[] = "serveur-http";

struct OptionsServeurEssai {
    std::string Dossier;
    std::string Tube = "vx-serveur-essai";
    std::string FichierCle;
    std::string FichierCleAuthentification;
    std::optional<std::uint16_t> Port;
    std::optional<std::uint32_t> UidClients;
    bool SessionsUtilisateurs = false;
    std::string FichierComptes;
    bool UtilisateursDesComptes = false;
    std::string FichierBaseUtilisateurs;
    std::string Nom;
    std::string Description;
    std::uint8_t Produit = kProduitEssaiParDefaut;
    std::uint8_t Genre = kGenreEssaiParDefaut;
    std::vector<std::uint32_t> Version = {2024, 1, 0, 5};
    std::uint8_t Pays = 0;
    std::string Guid;
    std::string Controle;
    // The authentication: the account a token login signs in as (its
    // login; empty: the first super-administrator), and how long logins
    // are refused after three failed proofs in a row.
    std::string CompteJeton;
    std::int64_t DelaiBlocageLoginMs = 60000;
    // False: no token login on the pipe either (for the tests of the login
    // dialog with a local server).
    bool JetonTube = true;
    // Discovery: the UDP port queries come to (0: the system's choice);
    // the number of responders (none: the query socket answers itself);
    // the bytes to answer instead of the record; what the record announces
    // besides the identity (no TCP port to announce: the one listened on,
    // 0 without TCP; no host: empty, the console then shows the sender).
    std::optional<std::uint16_t> PortUdp;
    std::optional<unsigned> RepondeursUdp;
    std::optional<Octets> ReponseUdpBrute;
    std::optional<std::uint16_t> PortTcpAnnonce;
    std::string NomBase = "Essai.vxb";
    std::string HoteAnnonce;
    bool Local = false;
    std::string Service;
    // The order layer.
    std::optional<std::uint16_t> PortOrdres;
    std::uint8_t HoteGenre = kGenreHoteOrdresParDefaut;
    std::vector<std::uint32_t> HoteVersion{kVersionProduit.begin(), kVersionProduit.end()};
    std::uint8_t HotePays = 0;
    bool HoteIllisible = false;
    // The web-server profile.
    bool ProfilServeurHttp = false;
    std::string NomSysteme = "Essai";
    std::string DossierMagasins;
    std::int32_t Fonctions = 0;
};

// Responders of one process: each takes a loopback address of its own.
inline constexpr unsigned kRepondeursUdpMax = 250;

// Nothing when an option is unknown or lacks its value. A last "-svc"
// (the switch a service is started with) is left out.
std::optional<OptionsServeurEssai> LireOptionsServeurEssai(const std::vector<std::string>& AArgs);

}  // namespace vx::essai
