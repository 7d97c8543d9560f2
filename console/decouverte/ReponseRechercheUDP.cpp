/*
 * Turns one received datagram into a row of the server list, and supplies the address key and
 * address text those rows use. LireReponseRechercheUDP unwraps the envelope, reads the record,
 * then fills a local row that reaches the caller only once complete. Nothing is shared between
 * calls: the clock, the criteria and the machine's identity all arrive as arguments.
 */
#include "console/decouverte/ReponseRechercheUDP.h"

#include <algorithm>
#include <cstring>

#include "transport/decouverte/EnveloppeReponseUDP.h"
#include "transport/reseau/UtilitairesWinsock.h"

namespace vx {

// Copying into a zeroed storage matters because rows are compared on all its bytes: whatever the
// receive call left past the address would otherwise make two keys of one machine.
plateforme::AdresseSocket CleAdresseServeurUDP(const plateforme::AdresseSocket& AExpediteur) {
    plateforme::AdresseSocket cle{};
    const int longueur = plateforme::LongueurAdresseFamille(AExpediteur.ss_family);
    if (longueur > 0) std::memcpy(&cle, &AExpediteur, static_cast<std::size_t>(longueur));
    // Needed when the copy was skipped: a family of unknown length still leaves its number in the
    // key.
    cle.ss_family = AExpediteur.ss_family;
    if (cle.ss_family == AF_INET)
        reinterpret_cast<sockaddr_in&>(cle).sin_port = 0;
    else if (cle.ss_family == AF_INET6)
        reinterpret_cast<sockaddr_in6&>(cle).sin6_port = 0;
    return cle;
}

namespace {

bool EstAdresseDeLaMachine(const plateforme::AdresseSocket& AAdresse,
                           const std::vector<std::uint32_t>& AAdressesIpv4) {
    if (AAdresse.ss_family != AF_INET) return false;
    // Compared as stored, in network byte order, so the list must hold the same order. An IPv6
    // sender never counts as local.
    const std::uint32_t a = reinterpret_cast<const sockaddr_in&>(AAdresse).sin_addr.s_addr;
    return std::find(AAdressesIpv4.begin(), AAdressesIpv4.end(), a) != AAdressesIpv4.end();
}

// ATexte cut to kLongueurMaxTexteServeurUDP characters, counted in code
// points.
String TexteBorne(String ATexte) {
    // Two counts run together: unites is the position in UTF-16 units, caracteres the code points
    // passed. With 255 letters, one surrogate pair and more text, the cut falls at unit 257; 256
    // pairs alone keep all their 512 units.
    std::size_t unites = 0;
    for (std::size_t caracteres = 0; unites < ATexte.size(); ++caracteres) {
        if (caracteres == kLongueurMaxTexteServeurUDP) {
            ATexte.resize(unites);
            break;
        }
        const char16_t u = ATexte[unites];
        // The bound is tested before the second unit is read; a lone surrogate counts as one
        // character.
        const bool paire = u >= 0xD800 && u <= 0xDBFF && unites + 1 < ATexte.size() &&
                           ATexte[unites + 1] >= 0xDC00 && ATexte[unites + 1] <= 0xDFFF;
        unites += paire ? 2 : 1;
    }
    return ATexte;
}

}  // namespace

bool LireReponseRechercheUDP(std::span<const Octet> ADatagramme,
                             const plateforme::AdresseSocket& AExpediteur,
                             const TypeCriteresRechercheUDP& ACriteres,
                             const TypeIdentiteRechercheUDP& AIdentite, std::int64_t AMaintenant,
                             TypeAffichageServeurUDP& AServeur, bool* AEnveloppeValide) {
    const Octets contenu = DecapsulerReponseUDP(ADatagramme);
    // Set before the record is read, so it stays true when Deserialiser then fails.
    if (AEnveloppeValide) *AEnveloppeValide = !contenu.empty();
    if (contenu.empty()) return false;
    TEnvoiHostServeur hote;
    if (!hote.Deserialiser(contenu)) return false;

    TypeAffichageServeurUDP r;
    r.Adresse = CleAdresseServeurUDP(AExpediteur);
    r.AdresseLocale = EstAdresseDeLaMachine(r.Adresse, AIdentite.AdressesIpv4);
    r.PortTCP = hote.FPortTCP;
    r.Hote = TexteBorne(hote.FHost);
    r.GenreProduit = hote.FGenreProduit;
    r.NomBase = TexteBorne(hote.FNomFichier);
    r.Version = hote.FVersion;
    r.StrVersion = TexteBorne(hote.FStrVersion);
    TypeCauseIncompatibiliteApplication cause = CIA_AucuneIncompatibilite;
    // The grade only fills the row: an incompatible server still gives true and is listed. The
    // cause is not kept.
    r.VersionCompatible =
        hote.EvaluerCompatibilite(AIdentite.Application, ACriteres.NombreNumerosVersion, 0, 0,
                                  ACriteres.Produits, ACriteres.Genres, cause);
    // AMaintenant must come from the clock later given to Purger: a reply at 10000 gives 17000.
    r.TickcountMax = AMaintenant + kDureeVieServeurUDP;
    AServeur = std::move(r);
    return true;
}

String TexteAdresseServeurUDP(const plateforme::AdresseSocket& AAdresse) {
    const int longueur = plateforme::LongueurAdresseFamille(AAdresse.ss_family);
    if (longueur == 0) return {};
    return UtilitairesWinsock::AdresseEnChaine(AAdresse, longueur);
}

}  // namespace vx
