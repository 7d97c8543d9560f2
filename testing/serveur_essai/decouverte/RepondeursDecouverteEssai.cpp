#include "testing/serveur_essai/decouverte/RepondeursDecouverteEssai.h"

#include <netinet/in.h>

#include <array>
#include <cstring>
#include <string>
#include <string_view>

#include "foundation/core/ExceptionSysteme.h"
#include "foundation/text/Utf.h"
#include "platform/erreurs/ErreurSysteme.h"
#include "platform/reseau/AdressesSocket.h"
#include "platform/reseau/SocketsUdp.h"

namespace vx::essai {

namespace {

constexpr std::array<Octet, 8> kEnteteRequete = {0x50, 0x5A, 0x65, 0x70, 0x68, 0x63, 0x6F, 0x6D};

// What a console's query says after the header; the title of the console
// follows. A reply starts with the same header: without this text, a
// reply sent here (or a responder's own, reflected) would be answered.
constexpr std::string_view kDebutTexteRequete = "Demande pr\xC3\xA9sence serveur depuis ";

// Larger than any datagram of loopback: a query is never cut.
constexpr std::size_t kTailleTampon = 65536;

// Datagrams read for one readiness notice: a flood of queries leaves the
// loop its turn for the server's other sockets; the rest waits for the
// next notice.
constexpr int kRequetesParNotification = 64;

String Detail(std::string_view AAppel, const std::string& AAdresse) {
    return Utf8VersUtf16(std::string(AAppel) + " " + AAdresse);
}

// A socket bound to the address; its port in APort.
plateforme::DescripteurPossede SocketLie(const std::string& AAdresse, std::uint16_t& APort) {
    plateforme::DescripteurPossede socket;
    plateforme::CodeErreur code = plateforme::CreerSocketUdp(AF_INET, socket);
    if (code != plateforme::ERROR_SUCCESS)
        throw CreerExceptionSystemeRes(ExceptionSysteme_RS_ErreurInterne_DSS, code,
                                       Detail("socket", AAdresse));
    plateforme::AdresseSocket adresse{};
    int longueur = 0;
    if (!plateforme::TexteEnAdresseSocket(AF_INET, AAdresse, adresse, longueur))
        throw CreerExceptionDerniereErreur(ExceptionSysteme_RS_ErreurInterne_DSS,
                                           Detail("adresse", AAdresse));
    code = plateforme::LierSocket(socket.Valeur(), adresse, longueur);
    if (code == plateforme::ERROR_SUCCESS)
        code = plateforme::AdresseLocaleSocket(socket.Valeur(), adresse, longueur);
    if (code != plateforme::ERROR_SUCCESS)
        throw CreerExceptionSystemeRes(ExceptionSysteme_RS_ErreurInterne_DSS, code,
                                       Detail("bind", AAdresse));
    APort = ntohs(reinterpret_cast<const sockaddr_in&>(adresse).sin_port);
    return socket;
}

bool EstRequete(const Octet* ADatagramme, std::size_t ATaille) {
    if (ATaille < kEnteteRequete.size() ||
        std::memcmp(ADatagramme, kEnteteRequete.data(), kEnteteRequete.size()) != 0)
        return false;
    const std::string_view texte(reinterpret_cast<const char*>(ADatagramme) + kEnteteRequete.size(),
                                 ATaille - kEnteteRequete.size());
    return texte.starts_with(kDebutTexteRequete) && EstUtf8Valide(texte);
}

}  // namespace

TRepondeursDecouverteEssai::TRepondeursDecouverteEssai(
    RefPtr<ISurveillanceDescripteurs> ASurveillance, std::uint16_t APort,
    std::optional<unsigned> ARepondeurs,
    const std::function<Octets(std::optional<unsigned>)>& AReponse)
    : FSurveillance(std::move(ASurveillance)) {
    FPort = APort;
    FRequetes = SocketLie("127.0.0.1:" + std::to_string(APort), FPort);
    if (ARepondeurs) {
        FRepondeurs.reserve(*ARepondeurs);
        for (unsigned i = 0; i < *ARepondeurs; ++i) {
            std::uint16_t port = 0;
            FRepondeurs.push_back(
                {SocketLie("127.0.0." + std::to_string(2 + i), port), AReponse(i)});
        }
    } else {
        FReponse = AReponse(std::nullopt);
    }
    FSurveillance->Surveiller(FRequetes.Valeur(), [this] { LireRequetes(); });
}

TRepondeursDecouverteEssai::~TRepondeursDecouverteEssai() {
    FSurveillance->RetirerSurveillance(FRequetes.Valeur());
}

void TRepondeursDecouverteEssai::LireRequetes() {
    std::vector<Octet> tampon(kTailleTampon);
    for (int lus = 0; lus < kRequetesParNotification; ++lus) {
        plateforme::AdresseSocket expediteur{};
        int longueur = 0;
        const long n = plateforme::RecevoirDatagramme(FRequetes.Valeur(), tampon.data(),
                                                      tampon.size(), expediteur, longueur);
        if (n < 0) {
            // Nothing more waiting, or a datagram too long to be a query:
            // the latter is consumed, the next one may be read.
            if (plateforme::DerniereErreur() == plateforme::WSAEMSGSIZE) continue;
            return;
        }
        if (!EstRequete(tampon.data(), static_cast<std::size_t>(n))) continue;
        // A send that fails (the console's socket gone, no room) loses
        // that answer only, as on a network: the console asks again.
        if (FRepondeurs.empty()) {
            plateforme::EnvoyerDatagramme(FRequetes.Valeur(), FReponse.data(), FReponse.size(),
                                          expediteur, longueur);
            continue;
        }
        for (std::size_t k = 0; k < FRepondeurs.size(); ++k) {
            const Repondeur& r = FRepondeurs[(FPremier + k) % FRepondeurs.size()];
            plateforme::EnvoyerDatagramme(r.Socket.Valeur(), r.Reponse.data(), r.Reponse.size(),
                                          expediteur, longueur);
        }
        FPremier = (FPremier + 1) % FRepondeurs.size();
    }
}

}  // namespace vx::essai
