#include "testing/serveur_essai/OptionsServeurEssai.h"

#include "foundation/text/Hexa.h"
#include "foundation/text/Utf.h"
#include "testing/serveur_essai/NombreDecimalEssai.h"

namespace vx::essai {

namespace {

// Numbers separated by dots, at least one.
bool LireVersion(const std::string& ATexte, std::vector<std::uint32_t>& AVersion) {
    std::vector<std::uint32_t> numeros;
    std::size_t debut = 0;
    while (true) {
        const std::size_t fin = ATexte.find('.', debut);
        std::optional<std::uint32_t> numero;
        if (!LireNombre(
                ATexte.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut),
                numero))
            return false;
        numeros.push_back(*numero);
        if (fin == std::string::npos) break;
        debut = fin + 1;
    }
    AVersion = std::move(numeros);
    return true;
}

bool LireOctet(const std::string& ATexte, std::uint8_t& AValeur) {
    std::optional<std::uint8_t> valeur;
    if (!LireNombre(ATexte, valeur)) return false;
    AValeur = *valeur;
    return true;
}

// A non-negative mask below 2^31, in decimal.
bool LireFonctions(const std::string& ATexte, std::int32_t& AValeur) {
    if (ATexte.empty() || ATexte.size() > 10 ||
        ATexte.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const unsigned long long valeur = std::stoull(ATexte);
    if (valeur > 0x7FFFFFFFull) return false;
    AValeur = static_cast<std::int32_t>(valeur);
    return true;
}

bool LireRepondeurs(const std::string& ATexte, std::optional<unsigned>& AValeur) {
    std::optional<unsigned> valeur;
    if (!LireNombre(ATexte, valeur) || *valeur == 0 || *valeur > kRepondeursUdpMax) return false;
    AValeur = valeur;
    return true;
}

// Two digits per byte; an empty text is an empty datagram.
bool LireOctetsHexa(const std::string& ATexte, std::optional<Octets>& AOctets) {
    if (ATexte.size() % 2 != 0) return false;
    Octets octets(ATexte.size() / 2);
    if (!octets.empty() && !Hexa::TryHexaEnOctets(Utf8VersUtf16(ATexte), octets.data(),
                                                  static_cast<int>(octets.size())))
        return false;
    AOctets = std::move(octets);
    return true;
}

}  // namespace

std::optional<OptionsServeurEssai> LireOptionsServeurEssai(const std::vector<std::string>& AArgs) {
    // The service manager starts a product's service with its switch last:
    // a server started as a service has nothing to do with it.
    std::vector<std::string> args = AArgs;
    if (!args.empty() && args.back() == "-svc") args.pop_back();
    OptionsServeurEssai options;
    for (std::size_t i = 0; i < args.size(); i += 2) {
        if (i + 1 >= args.size()) return std::nullopt;
        const std::string& valeur = args[i + 1];
        bool lue = true;
        if (args[i] == "--dossier")
            options.Dossier = valeur;
        else if (args[i] == "--tube" && !valeur.empty())
            options.Tube = valeur;
        else if (args[i] == "--fichier-cle" && !valeur.empty())
            options.FichierCle = valeur;
        else if (args[i] == "--cle-authentification" && !valeur.empty())
            options.FichierCleAuthentification = valeur;
        else if (args[i] == "--port")
            lue = LireNombre(valeur, options.Port);
        else if (args[i] == "--uid-clients")
            lue = LireNombre(valeur, options.UidClients);
        else if (args[i] == "--sessions-utilisateurs" && (valeur == "0" || valeur == "1"))
            options.SessionsUtilisateurs = valeur == "1";
        else if (args[i] == "--comptes" && !valeur.empty())
            options.FichierComptes = valeur;
        else if (args[i] == "--utilisateurs-des-comptes" && (valeur == "0" || valeur == "1"))
            options.UtilisateursDesComptes = valeur == "1";
        else if (args[i] == "--base-utilisateurs" && !valeur.empty())
            options.FichierBaseUtilisateurs = valeur;
        else if (args[i] == "--nom")
            options.Nom = valeur;
        else if (args[i] == "--description")
            options.Description = valeur;
        else if (args[i] == "--produit")
            lue = LireOctet(valeur, options.Produit);
        else if (args[i] == "--genre")
            lue = LireOctet(valeur, options.Genre);
        else if (args[i] == "--version")
            lue = LireVersion(valeur, options.Version);
        else if (args[i] == "--pays")
            lue = LireOctet(valeur, options.Pays);
        else if (args[i] == "--guid" && !valeur.empty())
            options.Guid = valeur;
        else if (args[i] == "--controle" && !valeur.empty())
            options.Controle = valeur;
        else if (args[i] == "--compte-jeton" && !valeur.empty())
            options.CompteJeton = valeur;
        else if (args[i] == "--delai-blocage-login")
            lue = LireDelai(valeur, options.DelaiBlocageLoginMs);
        else if (args[i] == "--jeton-tube" && (valeur == "0" || valeur == "1"))
            options.JetonTube = valeur == "1";
        else if (args[i] == "--udp")
            lue = LireNombre(valeur, options.PortUdp);
        else if (args[i] == "--repondeurs-udp")
            lue = LireRepondeurs(valeur, options.RepondeursUdp);
        else if (args[i] == "--reponse-udp-brute")
            lue = LireOctetsHexa(valeur, options.ReponseUdpBrute);
        else if (args[i] == "--port-tcp-annonce")
            lue = LireNombre(valeur, options.PortTcpAnnonce);
        else if (args[i] == "--nom-base")
            options.NomBase = valeur;
        else if (args[i] == "--hote-annonce")
            options.HoteAnnonce = valeur;
        else if (args[i] == "--local" && (valeur == "0" || valeur == "1"))
            options.Local = valeur == "1";
        else if (args[i] == "--service" && !valeur.empty())
            options.Service = valeur;
        else if (args[i] == "--port-ordres")
            lue = LireNombre(valeur, options.PortOrdres);
        else if (args[i] == "--hote-genre")
            lue = LireOctet(valeur, options.HoteGenre);
        else if (args[i] == "--hote-version")
            lue = LireVersion(valeur, options.HoteVersion);
        else if (args[i] == "--hote-pays")
            lue = LireOctet(valeur, options.HotePays);
        else if (args[i] == "--hote-illisible" && (valeur == "0" || valeur == "1"))
            options.HoteIllisible = valeur == "1";
        else if (args[i] == "--profil" && valeur == kProfilServeurHttp)
            options.ProfilServeurHttp = true;
        else if (args[i] == "--nom-systeme")
            options.NomSysteme = valeur;
        else if (args[i] == "--magasins" && !valeur.empty())
            options.DossierMagasins = valeur;
        else if (args[i] == "--fonctions")
            lue = LireFonctions(valeur, options.Fonctions);
        else
            lue = false;
        if (!lue) return std::nullopt;
    }
    // Responders or a raw reply without the port they answer on would wait
    // for queries that never come.
    if (!options.PortUdp && (options.RepondeursUdp || options.ReponseUdpBrute)) return std::nullopt;
    // The same for a record of the order layer without its listener.
    if (!options.PortOrdres && options.HoteIllisible) return std::nullopt;
    // A web server announces itself as one.
    if (options.ProfilServeurHttp && options.Genre != GAI_ServeurHttp) return std::nullopt;
    return options;
}

}  // namespace vx::essai
