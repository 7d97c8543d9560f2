#include "console/decouverte/SocketRechercheUDP.h"

#include "foundation/core/Exception.h"
#include "foundation/core/ExceptionSysteme.h"
#include "foundation/text/Format.h"
#include "platform/erreurs/ErreurSysteme.h"
#include "platform/reseau/SocketsUdp.h"

namespace vx {

namespace {

constexpr int kDatagrammesParNotification = 64;
constexpr int kTailleTamponSystemeRechercheUDP = 1 << 20;

int LongueurDestination(const plateforme::AdresseSocket& AAdresse) {
    const int l = plateforme::LongueurAdresseFamille(AAdresse.ss_family);
    return l > 0 ? l : plateforme::kLongueurAdresseSocket;
}

}  // namespace

TSocketRechercheUDP::TSocketRechercheUDP(RefPtr<ISurveillanceDescripteurs> ASurveillance)
    : FSurveillance(std::move(ASurveillance)) {}

TSocketRechercheUDP::~TSocketRechercheUDP() {
    Fermer();
}

bool TSocketRechercheUDP::Echec(const char16_t* AFonction, std::uint32_t ACode) {
    FSocket.Reinitialiser();
    FMessageEchec =
        Format(ChargerChaineRessource(RechercheServeurParUDP_RS_EchecInitialisation_DSS),
               {static_cast<std::int64_t>(ACode), TexteErreurSysteme(ACode), String(AFonction)});
    return false;
}

bool TSocketRechercheUDP::Ouvrir(const plateforme::AdresseSocket& ALiaison,
                                 TSurDatagramme ASurDatagramme) {
    Fermer();
    FMessageEchec.clear();
    if (const plateforme::CodeErreur e = plateforme::CreerSocketUdp(AF_INET, FSocket);
        e != plateforme::ERROR_SUCCESS)
        return Echec(u"socket", e);
    plateforme::AdresseSocket liaison = ALiaison;
    if (liaison.ss_family == 0) liaison.ss_family = AF_INET;  // any address, port 0
    if (const plateforme::CodeErreur e =
            plateforme::LierSocket(FSocket.Valeur(), liaison, LongueurDestination(liaison));
        e != plateforme::ERROR_SUCCESS)
        return Echec(u"bind", e);
    if (!plateforme::FixerOptionSocket(FSocket.Valeur(), SOL_SOCKET, SO_BROADCAST, 1))
        return Echec(u"setsockopt", plateforme::DerniereErreur());
    // Every server answers the same query at once: the system's default
    // buffer holds the replies of about a hundred, the others would be lost
    // until a later query. The system caps the size; a refusal leaves the
    // default, which still works, with more queries.
    (void)plateforme::FixerOptionSocket(FSocket.Valeur(), SOL_SOCKET, SO_RCVBUF,
                                        kTailleTamponSystemeRechercheUDP);
    FSurDatagramme = std::move(ASurDatagramme);
    FTampon.resize(kTailleTamponRechercheUDP);
    if (FSurveillance) FSurveillance->Surveiller(FSocket.Valeur(), [this] { Lire(); });
    return true;
}

void TSocketRechercheUDP::Fermer() {
    if (!FSocket) return;
    if (FSurveillance) FSurveillance->RetirerSurveillance(FSocket.Valeur());
    FSocket.Reinitialiser();
    FSurDatagramme = nullptr;
}

void TSocketRechercheUDP::Envoyer(std::span<const Octet> ADatagramme,
                                  const plateforme::AdresseSocket& ADestination) {
    if (plateforme::EnvoyerDatagramme(FSocket.Valeur(), ADatagramme.data(), ADatagramme.size(),
                                      ADestination, LongueurDestination(ADestination)) >= 0)
        return;
    const plateforme::CodeErreur e = plateforme::DerniereErreur();
    throw Exception(RechercheServeurParUDP_RS_EchecRecherche_DSS,
                    {static_cast<std::int64_t>(e), TexteErreurSysteme(e), String(u"sendto")});
}

void TSocketRechercheUDP::Lire() {
    // What is waiting is read at once, a bounded number at a time so that
    // a flood keeps the window responsive: replies come in bursts (every
    // server answers the same query), and those left in the socket's
    // buffer make the next ones overflow it.
    for (int i = 0; i < kDatagrammesParNotification && FSocket && FSurDatagramme; ++i) {
        plateforme::AdresseSocket expediteur{};
        int longueur = plateforme::kLongueurAdresseSocket;
        const long n = plateforme::RecevoirDatagramme(FSocket.Valeur(), FTampon.data(),
                                                      FTampon.size(), expediteur, longueur);
        if (n < 0 && plateforme::DerniereErreur() == plateforme::WSAEWOULDBLOCK) return;
        // An oversized datagram (consumed), an error of an earlier send, an
        // empty one: nothing a server said.
        if (n <= 0) continue;
        // A copy: the handler may close the socket (the window closing).
        const TSurDatagramme surDatagramme = FSurDatagramme;
        surDatagramme(std::span<const Octet>(FTampon.data(), static_cast<std::size_t>(n)),
                      expediteur);
    }
}

}  // namespace vx
