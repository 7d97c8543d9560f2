#include "testing/serveur_essai/OptionsServeurEssai.h"

#include <charconv>

#include "foundation/text/Hexa.h"
#include "foundation/text/Utf.h"

namespace vx::essai {

namespace {

// A decimal number of 0 to the type's largest and nothing else.
template <class T>
bool LireNombre(const std::string& ATexte, std::optional<T>& ANombre) {
    T valeur = 0;
    const char* fin = ATexte.data() + ATexte.size();
    const auto [p, erreur] = std::from_chars(ATexte.data(), fin, valeur);
    if (ATexte.empty() || erreur != std::errc{} || p != fin) return false;
    ANombre = valeur;
    return true;
}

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

bool LireDelai(const std::string& ATexte, std::int64_t& AValeur) {
    std::optional<std::int64_t> valeur;
    if (!LireNombre(ATexte, valeur) || *valeur < 0) return false;
    AValeur = *valeur;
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
    OptionsServeurEssai options;
    for (std::size_t i = 0; i < AArgs.size(); i += 2) {
        if (i + 1 >= AArgs.size()) return std::nullopt;
        const std::string& valeur = AArgs[i + 1];
        bool lue = true;
        if (AArgs[i] == "--dossier")
            options.Dossier = valeur;
        else if (AArgs[i] == "--tube" && !valeur.empty())
            options.Tube = valeur;
        else if (AArgs[i] == "--fichier-cle" && !valeur.empty())
            options.FichierCle = valeur;
        else if (AArgs[i] == "--cle-authentification" && !valeur.empty())
            options.FichierCleAuthentification = valeur;
        else if (AArgs[i] == "--port")
            lue = LireNombre(valeur, options.Port);
        else if (AArgs[i] == "--uid-clients")
            lue = LireNombre(valeur, options.UidClients);
        else if (AArgs[i] == "--sessions-utilisateurs" && (valeur == "0" || valeur == "1"))
            options.SessionsUtilisateurs = valeur == "1";
        else if (AArgs[i] == "--comptes" && !valeur.empty())
            options.FichierComptes = valeur;
        else if (AArgs[i] == "--nom")
            options.Nom = valeur;
        else if (AArgs[i] == "--description")
            options.Description = valeur;
        else if (AArgs[i] == "--produit")
            lue = LireOctet(valeur, options.Produit);
        else if (AArgs[i] == "--genre")
            lue = LireOctet(valeur, options.Genre);
        else if (AArgs[i] == "--version")
            lue = LireVersion(valeur, options.Version);
        else if (AArgs[i] == "--pays")
            lue = LireOctet(valeur, options.Pays);
        else if (AArgs[i] == "--guid" && !valeur.empty())
            options.Guid = valeur;
        else if (AArgs[i] == "--controle" && !valeur.empty())
            options.Controle = valeur;
        else if (AArgs[i] == "--compte-jeton" && !valeur.empty())
            options.CompteJeton = valeur;
        else if (AArgs[i] == "--delai-blocage-login")
            lue = LireDelai(valeur, options.DelaiBlocageLoginMs);
        else if (AArgs[i] == "--jeton-tube" && (valeur == "0" || valeur == "1"))
            options.JetonTube = valeur == "1";
        else if (AArgs[i] == "--udp")
            lue = LireNombre(valeur, options.PortUdp);
        else if (AArgs[i] == "--repondeurs-udp")
            lue = LireRepondeurs(valeur, options.RepondeursUdp);
        else if (AArgs[i] == "--reponse-udp-brute")
            lue = LireOctetsHexa(valeur, options.ReponseUdpBrute);
        else if (AArgs[i] == "--port-tcp-annonce")
            lue = LireNombre(valeur, options.PortTcpAnnonce);
        else if (AArgs[i] == "--nom-base")
            options.NomBase = valeur;
        else if (AArgs[i] == "--hote-annonce")
            options.HoteAnnonce = valeur;
        else if (AArgs[i] == "--local" && (valeur == "0" || valeur == "1"))
            options.Local = valeur == "1";
        else if (AArgs[i] == "--service" && !valeur.empty())
            options.Service = valeur;
        else
            lue = false;
        if (!lue) return std::nullopt;
    }
    // Responders or a raw reply without the port they answer on would wait
    // for queries that never come.
    if (!options.PortUdp && (options.RepondeursUdp || options.ReponseUdpBrute)) return std::nullopt;
    return options;
}

}  // namespace vx::essai
