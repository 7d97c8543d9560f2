// Whole datagrams as the UDP search receives them, from an IPv4 sender of
// this machine and from an IPv6 one, read into a row of found servers. The
// input is read as a datagram, and also wrapped as the payload of a right
// envelope (a mutated datagram seldom keeps its check value right, and the
// record's reader would be left to the seeds). In both cases a
// row is made exactly when the envelope is right and its payload reads as
// a server host record, and a row made holds that record's fields, its
// grade, the sender without its port and the row's expiry.

#include <netinet/in.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "console/decouverte/ReponseRechercheUDP.h"
#include "transport/decouverte/EnveloppeReponseUDP.h"
#include "transport/tcp/EnvoiHost.h"

namespace {

using namespace vx;

constexpr std::int64_t kMaintenant = 123456;

plateforme::AdresseSocket ExpediteurIpv4() {
    plateforme::AdresseSocket a{};
    auto& ipv4 = reinterpret_cast<sockaddr_in&>(a);
    ipv4.sin_family = AF_INET;
    ipv4.sin_port = htons(40000);
    ipv4.sin_addr.s_addr = htonl(0xC0000207);  // 192.0.2.7
    return a;
}

plateforme::AdresseSocket ExpediteurIpv6() {
    plateforme::AdresseSocket a{};
    auto& ipv6 = reinterpret_cast<sockaddr_in6&>(a);
    ipv6.sin6_family = AF_INET6;
    ipv6.sin6_port = htons(40001);
    ipv6.sin6_addr.s6_addr[0] = 0x20;
    ipv6.sin6_addr.s6_addr[1] = 0x01;
    ipv6.sin6_addr.s6_addr[15] = 7;
    return a;
}

void Verifier(bool ACondition) {
    if (!ACondition) __builtin_trap();
}

void Lire(std::span<const Octet> ADatagramme, const plateforme::AdresseSocket& AExpediteur,
          bool ALocale) {
    const TypeCriteresRechercheUDP criteres{4, 0xFFFFFFFFu, 0x3FFu};
    TypeIdentiteRechercheUDP identite;
    identite.Application.Version = TypeVersion{2024, 1, 0, 5};
    identite.AdressesIpv4 = {htonl(0xC0000207), htonl(0x7F000001)};

    TypeAffichageServeurUDP ligne;
    bool enveloppe = false;
    const bool lue = LireReponseRechercheUDP(ADatagramme, AExpediteur, criteres, identite,
                                             kMaintenant, ligne, &enveloppe);

    const Octets contenu = DecapsulerReponseUDP(ADatagramme);
    Verifier(enveloppe == !contenu.empty());
    TEnvoiHostServeur hote;
    const bool enregistrement = !contenu.empty() && hote.Deserialiser(contenu);
    Verifier(lue == enregistrement);
    if (!lue) return;

    Verifier(ligne.PortTCP == hote.FPortTCP);
    Verifier(ligne.Hote == hote.FHost);
    Verifier(ligne.GenreProduit == hote.FGenreProduit);
    Verifier(ligne.NomBase == hote.FNomFichier);
    Verifier(ligne.Version == hote.FVersion);
    Verifier(ligne.StrVersion == hote.FStrVersion);
    TypeCauseIncompatibiliteApplication cause = CIA_AucuneIncompatibilite;
    Verifier(ligne.VersionCompatible ==
             hote.EvaluerCompatibilite(identite.Application, criteres.NombreNumerosVersion, 0, 0,
                                       criteres.Produits, criteres.Genres, cause));
    Verifier(ligne.TickcountMax == kMaintenant + kDureeVieServeurUDP);
    Verifier(ligne.AdresseLocale == ALocale);
    // The key: the sender's address, port 0, nothing past its structure.
    plateforme::AdresseSocket cle = AExpediteur;
    if (cle.ss_family == AF_INET)
        reinterpret_cast<sockaddr_in&>(cle).sin_port = 0;
    else
        reinterpret_cast<sockaddr_in6&>(cle).sin6_port = 0;
    Verifier(std::memcmp(&ligne.Adresse, &cle, sizeof cle) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AOctets, std::size_t ATaille) {
    const std::span<const vx::Octet> datagramme(AOctets, ATaille);
    Lire(datagramme, ExpediteurIpv4(), true);
    Lire(datagramme, ExpediteurIpv6(), false);
    if (ATaille > 0) Lire(vx::EncapsulerReponseUDP(datagramme), ExpediteurIpv4(), true);
    return 0;
}
