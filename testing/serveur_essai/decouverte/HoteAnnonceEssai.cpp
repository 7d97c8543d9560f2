/*
 * Turns the server's options into the host record, then wraps its serialized form in the UDP reply
 * envelope; main also uses the bare record for the order layer's listener.
 */
#include "testing/serveur_essai/decouverte/HoteAnnonceEssai.h"

#include <string>

#include "foundation/text/Utf.h"
#include "transport/decouverte/EnveloppeReponseUDP.h"

namespace vx::essai {

namespace {

// Only the last dot counts: "a.b.vxb" with 2 gives "a.b-2.vxb". A name with no dot, or whose only
// dot comes first, gets the number at its end: ".vxb" gives ".vxb-2".
std::string NomBaseNumerote(const std::string& ANom, unsigned ANumero) {
    const std::string numero = "-" + std::to_string(ANumero);
    const std::size_t point = ANom.rfind('.');
    if (point == std::string::npos || point == 0) return ANom + numero;
    return ANom.substr(0, point) + numero + ANom.substr(point);
}

}  // namespace

TEnvoiHostServeur HoteAnnonceEssai(const OptionsServeurEssai& AOptions,
                                   std::uint16_t APortTcpEcoute, std::optional<unsigned> ANumero) {
    TEnvoiHostServeur hote;
    hote.FGenreProduit = static_cast<TypeProduitVelmont>(AOptions.Produit);
    hote.FGenreApplication = static_cast<TypeGenreApplicationVelmont>(AOptions.Genre);
    hote.FVersion = TypeVersion(AOptions.Version);
    hote.FStrVersion = hote.FVersion.EnChaine(u".");
    hote.FPaysDeDistribution = static_cast<TypePaysDistribution>(AOptions.Pays);
    // Tests presence, not value: responder 0 gets "-0".
    hote.FNomFichier =
        Utf8VersUtf16(ANumero ? NomBaseNumerote(AOptions.NomBase, *ANumero) : AOptions.NomBase);
    hote.FHost = Utf8VersUtf16(AOptions.HoteAnnonce);
    // A port of 0 given in the options still replaces the listening port.
    hote.FPortTCP = AOptions.PortTcpAnnonce.value_or(APortTcpEcoute);
    hote.FIdentifiantBase = u"ESSAI";
    return hote;
}

Octets ReponseDecouverteEssai(const OptionsServeurEssai& AOptions, std::uint16_t APortTcpEcoute,
                              std::optional<unsigned> ANumero) {
    // Raw bytes bypass ANumero too, so numbered responders all send the same datagram.
    if (AOptions.ReponseUdpBrute) return *AOptions.ReponseUdpBrute;
    return EncapsulerReponseUDP(
        HoteAnnonceEssai(AOptions, APortTcpEcoute, ANumero).Serialiser(VHS_HostServeur));
}

}  // namespace vx::essai
