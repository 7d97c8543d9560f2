#include "transport/tcp/SocketTcpBoucle.h"

#include <cstring>

#include "foundation/services/BouclePrincipale.h"
#include "platform/erreurs/ErreurSysteme.h"
#include "platform/octets/GrandBoutiste.h"
#include "platform/reseau/SocketsTcp.h"

namespace vx {

using plateforme::CodeErreur;
using plateforme::ERROR_SUCCESS;
using plateforme::WSAENOTCONN;

namespace {

sockaddr_in AdresseIpv4(std::uint32_t AAdresse, std::uint16_t APort) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = AAdresse;
    a.sin_port = GrandBoutiste::OrdreReseau16(APort);
    return a;
}

plateforme::AdresseSocket EnStockage(const sockaddr_in& AAdresse) {
    plateforme::AdresseSocket stockage{};
    std::memcpy(&stockage, &AAdresse, sizeof AAdresse);
    return stockage;
}

template <class TAppel>
sockaddr_in LireIpv4(TAppel AAppel, int ASocket) {
    sockaddr_in a{};
    plateforme::AdresseSocket stockage{};
    int longueur = 0;
    if (ASocket >= 0 && AAppel(ASocket, stockage, longueur) == ERROR_SUCCESS &&
        stockage.ss_family == AF_INET)
        std::memcpy(&a, &stockage, sizeof a);
    return a;
}

}  // namespace

RefPtr<ISurveillanceDescripteurs> SurveillanceBouclePrincipale() {
    RefPtr<IBouclePrincipale> boucle = BouclePrincipale();
    return boucle ? Supports<ISurveillanceDescripteurs>(boucle.get()) : nullptr;
}

// --- TSocketTcpBoucle

TSocketTcpBoucle::TSocketTcpBoucle(RefPtr<ISurveillanceDescripteurs> ASurveillance)
    : FSurveillance(std::move(ASurveillance)) {}

TSocketTcpBoucle::~TSocketTcpBoucle() {
    *FVivant = false;
    Fermer(false);
}

bool TSocketTcpBoucle::Connecter(std::uint32_t AAdresseIpv4, std::uint16_t APort, int& ACode) {
    Fermer(false);
    ACode = static_cast<int>(plateforme::CreerSocketTcpNonBloquant(AF_INET, FSocket));
    if (ACode != ERROR_SUCCESS) return false;
    const plateforme::AdresseSocket adresse = EnStockage(AdresseIpv4(AAdresseIpv4, APort));
    const CodeErreur r =
        plateforme::ConnecterSocket(FSocket.Valeur(), adresse, sizeof(sockaddr_in));
    (void)r;
    ACode = ERROR_SUCCESS;
    // Connected at once, in progress or refused at once: the socket becomes
    // writable and the loop's handler tells which, so that every outcome is
    // reported the same way.
    FConnexionEnCours = true;
    Surveiller();
    return true;
}

void TSocketTcpBoucle::Adopter(plateforme::DescripteurPossede ASocket) {
    Fermer(false);
    FSocket = std::move(ASocket);
    FConnecte = true;
    Surveiller();
}

void TSocketTcpBoucle::Fermer(bool ANotifier) {
    if (!FSocket) return;
    Desurveiller();
    const bool etaitConnecte = FConnecte;
    FConnecte = false;
    FConnexionEnCours = false;
    FEcritureAttendue = false;
    FLectureSuspendue = false;
    plateforme::ArreterSocket(FSocket.Valeur());
    FSocket.Reinitialiser();
    if (etaitConnecte && ANotifier && Evenements.SurDeconnexion) Evenements.SurDeconnexion(*this);
}

void TSocketTcpBoucle::Detacher() {
    Fermer(false);
    FSurveillance = nullptr;
}

sockaddr_in TSocketTcpBoucle::AdresseLocale() const {
    return LireIpv4(plateforme::AdresseLocaleSocket, FSocket.Valeur());
}

sockaddr_in TSocketTcpBoucle::AdresseDistante() const {
    return LireIpv4(plateforme::AdresseDistanteSocket, FSocket.Valeur());
}

void TSocketTcpBoucle::AttendreEcriture(bool AAttendre) {
    FEcritureAttendue = AAttendre;
    Surveiller();
}

void TSocketTcpBoucle::SuspendreLecture() {
    if (FLectureSuspendue) return;
    FLectureSuspendue = true;
    if (FSocket && FSurveillance) FSurveillance->RetirerSurveillance(FSocket.Valeur());
}

void TSocketTcpBoucle::Surveiller() {
    if (!FSocket || !FSurveillance) return;
    const int h = FSocket.Valeur();
    if (FConnecte && !FLectureSuspendue)
        FSurveillance->Surveiller(h, [this, vivant = FVivant] {
            if (*vivant) SurLisible();
        });
    const bool ecriture = FConnexionEnCours || (FConnecte && FEcritureAttendue);
    if (ecriture && !FEcritureSurveillee)
        FSurveillance->SurveillerEcriture(h, [this, vivant = FVivant] {
            if (*vivant) SurInscriptible();
        });
    else if (!ecriture && FEcritureSurveillee)
        FSurveillance->RetirerSurveillanceEcriture(h);
    FEcritureSurveillee = ecriture;
}

void TSocketTcpBoucle::Desurveiller() {
    if (!FSocket || !FSurveillance) return;
    FSurveillance->RetirerSurveillance(FSocket.Valeur());
    if (FEcritureSurveillee) FSurveillance->RetirerSurveillanceEcriture(FSocket.Valeur());
    FEcritureSurveillee = false;
}

void TSocketTcpBoucle::Erreur(TErrorEvent AGenre, int ACode) {
    int code = ACode;
    if (Evenements.SurErreur) Evenements.SurErreur(*this, AGenre, code);
}

void TSocketTcpBoucle::SurLisible() {
    // Readable with nothing to read: the peer ended the connection (or it
    // failed).
    const long attente = plateforme::OctetsEnAttente(FSocket.Valeur());
    if (attente > 0) {
        if (Evenements.SurLecture) Evenements.SurLecture(*this);
        return;
    }
    const std::shared_ptr<bool> vivant = FVivant;
    const CodeErreur erreur = plateforme::ResultatConnexion(FSocket.Valeur());
    if (erreur != ERROR_SUCCESS && erreur != WSAENOTCONN)
        Erreur(eeReceive, static_cast<int>(erreur));
    if (*vivant) Fermer(true);
}

void TSocketTcpBoucle::SurInscriptible() {
    if (FConnexionEnCours) {
        FConnexionEnCours = false;
        const CodeErreur r = plateforme::ResultatConnexion(FSocket.Valeur());
        if (r != ERROR_SUCCESS) {
            const std::shared_ptr<bool> vivant = FVivant;
            Erreur(eeConnect, static_cast<int>(r));
            if (*vivant) Fermer(false);
            return;
        }
        FConnecte = true;
        FEcritureAttendue = false;
        Surveiller();
        if (Evenements.SurConnexion) Evenements.SurConnexion(*this);
        return;
    }
    if (Evenements.SurEcriture) Evenements.SurEcriture(*this);
}

int TSocketTcpBoucle::ReceiveLength() {
    if (!FConnecte) return 0;
    return static_cast<int>(plateforme::OctetsEnAttente(FSocket.Valeur()));
}

int TSocketTcpBoucle::ReceiveBuf(void* ATampon, int ATaille) {
    if (!FConnecte || ATaille <= 0) return -1;
    const long n =
        plateforme::RecevoirSocket(FSocket.Valeur(), ATampon, static_cast<std::size_t>(ATaille));
    return n > 0 ? static_cast<int>(n) : -1;
}

int TSocketTcpBoucle::SendBuf(const void* ATampon, int ATaille) {
    if (!FConnecte) return -1;
    const long n =
        plateforme::EnvoyerSocket(FSocket.Valeur(), ATampon, static_cast<std::size_t>(ATaille));
    if (n < 0) Erreur(eeSend, static_cast<int>(plateforme::DerniereErreur()));
    return static_cast<int>(n);
}

// --- TSocketServeurTcpBoucle

TSocketServeurTcpBoucle::TSocketServeurTcpBoucle(RefPtr<ISurveillanceDescripteurs> ASurveillance)
    : FSurveillance(std::move(ASurveillance)) {}

TSocketServeurTcpBoucle::~TSocketServeurTcpBoucle() {
    Fermer();
}

int TSocketServeurTcpBoucle::Ecouter(std::uint32_t AAdresseIpv4, std::uint16_t APort) {
    Fermer();
    CodeErreur r = plateforme::CreerSocketTcpNonBloquant(AF_INET, FSocket);
    if (r != ERROR_SUCCESS) return static_cast<int>(r);
    r = plateforme::EcouterSocket(FSocket.Valeur(), EnStockage(AdresseIpv4(AAdresseIpv4, APort)),
                                  sizeof(sockaddr_in), 128);
    if (r != ERROR_SUCCESS) {
        FSocket.Reinitialiser();
        return static_cast<int>(r);
    }
    if (FSurveillance) FSurveillance->Surveiller(FSocket.Valeur(), [this] { Accepter(); });
    return ERROR_SUCCESS;
}

void TSocketServeurTcpBoucle::Fermer() {
    if (!FSocket) return;
    if (FSurveillance) FSurveillance->RetirerSurveillance(FSocket.Valeur());
    FSocket.Reinitialiser();
}

std::uint16_t TSocketServeurTcpBoucle::Port() const {
    const sockaddr_in a = LireIpv4(plateforme::AdresseLocaleSocket, FSocket.Valeur());
    return GrandBoutiste::OrdreReseau16(a.sin_port);
}

void TSocketServeurTcpBoucle::Accepter() {
    for (;;) {
        plateforme::DescripteurPossede client;
        if (plateforme::AccepterSocket(FSocket.Valeur(), client) != ERROR_SUCCESS) return;
        if (SurAcceptation) SurAcceptation(std::move(client));
    }
}

}  // namespace vx
