// 1,000 mails of 20 KiB in one SMTP exchange over STARTTLS (PIPELINING,
// AUTH PLAIN) to the scripted peer in accept-all mode: the engine
// (TClientSmtp over the channel sequencer and the TLS context) against a
// plain blocking OpenSSL client sending the same commands in the same
// writes, in the same run. Mails per second and their ratio are printed:
//   build/default/bench/vx_bench_smtp

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "bench/PolitiqueAllocateur.h"
#include "bench/RapportBench.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "mail/smtp/ClientSmtp.h"
#include "testing/PairSmtpScripte.h"

namespace {

using namespace vx;

constexpr int kNombreCourriers = 1000;
constexpr std::size_t kTailleCourrier = 20 * 1024;

// The mail's text: 20 KiB of 76-character lines.
std::string TexteCourrier() {
    std::string texte = "From: de@exemple.fr\r\nTo: a@exemple.fr\r\nSubject: mesure\r\n\r\n";
    while (texte.size() < kTailleCourrier) texte += std::string(74, 'x') + "\r\n";
    return texte;
}

struct TBanc {
    tests::TPkiHttpsEssai Pki;
    tests::TPairSmtpScripte Pair{tests::TPairSmtpScripte::ToutAccepter{}, Pki.Serveur};
    std::string Texte = TexteCourrier();
};

TBanc& Banc() {
    static TBanc banc;
    return banc;
}

class TRappelMuet : public Implements<TObjetInterfacable, ICallBackClientSmtp> {
public:
    void RecupererCourriers(TypeCourriersSmtp& ACourriers) override {
        ACourriers = std::exchange(AEnvoyer, {});
    }
    void TraiterTrace(const String&) override {}
    void TraiterErreur(const String& AErreur) override { Erreurs.push_back(AErreur); }
    void TraiterEchecCourrierEnvoye(const String&, const TypeCourrierSmtp&) override { ++Echecs; }
    void TraiterSuccesCourrierEnvoye(const TypeCourrierSmtp&) override { ++Succes; }
    TypeCourriersSmtp AEnvoyer;
    std::vector<String> Erreurs;
    int Succes = 0, Echecs = 0;
};

void Moteur(benchmark::State& AEtat) {
    TBanc& banc = Banc();
    TypeConfigSmtp config = kConfigSmtpParDefaut;
    config.NomServeur = u"127.0.0.1";
    config.PortTcpServeur = banc.Pair.Port();
    config.Confirmes = true;
    config.AvecAuthentification = true;
    config.Identifiant = TypeLoginChiffre::Create(u"login");
    config.MotDePasse = TypeMotDePasseChiffre::Create(u"pwd");
    TypeDestinatairesEMail destinataires;
    destinataires[gdeDirect] = {{u"", u"a@exemple.fr"}, {u"", u"b@exemple.fr"}};
    const TypeCourrierSmtp courrier =
        TypeCourrierSmtp::Create(u"m", {u"", u"de@exemple.fr"}, destinataires, u"mesure", false,
                                 String(banc.Texte.begin(), banc.Texte.end()), u"");
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        RefPtr<TRappelMuet> rappel(Creer<TRappelMuet>());
        rappel->AEnvoyer.assign(kNombreCourriers, courrier);
        AEtat.ResumeTiming();
        TClientSmtp client(config, rappel);
        client.EnvoyerTout();
        if (rappel->Succes != kNombreCourriers) {
            AEtat.SkipWithError("le moteur n'a pas tout envoyé");
            return;
        }
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * kNombreCourriers);
}

// --- The plain blocking client ---

class TClientBloquant {
public:
    explicit TClientBloquant(std::uint16_t APort) {
        FSocket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(APort);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(FSocket, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0)
            throw std::runtime_error("connect");
        // Without it, the last segment of each mail waits for the peer's
        // delayed acknowledgement (some 40 ms a mail): the reference would
        // measure the kernel's timers, not the client.
        const int un = 1;
        ::setsockopt(FSocket, IPPROTO_TCP, TCP_NODELAY, &un, sizeof un);
    }
    ~TClientBloquant() {
        if (FSsl) SSL_free(FSsl);
        if (FContexte) SSL_CTX_free(FContexte);
        ::close(FSocket);
    }
    void Envoyer(const std::string& ATexte) {
        if (FSsl ? SSL_write(FSsl, ATexte.data(), static_cast<int>(ATexte.size())) <= 0
                 : ::send(FSocket, ATexte.data(), ATexte.size(), MSG_NOSIGNAL) < 0)
            throw std::runtime_error("write");
    }
    // One whole reply (its last line has a blank after the code).
    std::string Reponse() {
        for (;;) {
            std::size_t debut = 0;
            for (std::size_t fin; (fin = FTampon.find("\r\n", debut)) != std::string::npos;
                 debut = fin + 2)
                if (fin - debut >= 4 && FTampon[debut + 3] == ' ') {
                    std::string r = FTampon.substr(0, fin + 2);
                    FTampon.erase(0, fin + 2);
                    return r;
                }
            char tampon[16384];
            const int n = FSsl ? SSL_read(FSsl, tampon, sizeof tampon)
                               : static_cast<int>(::recv(FSocket, tampon, sizeof tampon, 0));
            if (n <= 0) throw std::runtime_error("read");
            FTampon.append(tampon, static_cast<std::size_t>(n));
        }
    }
    void DemarrerTls(X509* AAutorite) {
        FContexte = SSL_CTX_new(TLS_client_method());
        SSL_CTX_set_min_proto_version(FContexte, TLS1_2_VERSION);
        X509_STORE_add_cert(SSL_CTX_get_cert_store(FContexte), AAutorite);
        SSL_CTX_set_verify(FContexte, SSL_VERIFY_PEER, nullptr);
        FSsl = SSL_new(FContexte);
        SSL_set_fd(FSsl, FSocket);
        X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(FSsl), "127.0.0.1");
        if (SSL_connect(FSsl) != 1) throw std::runtime_error("SSL_connect");
    }
    void Fermer() {
        if (FSsl) SSL_shutdown(FSsl);
    }

private:
    int FSocket = -1;
    SSL_CTX* FContexte = nullptr;
    SSL* FSsl = nullptr;
    std::string FTampon;
};

std::string DonneesAvecPoint(const std::string& ATexte) {
    return ATexte + ".\r\n";
}

void OpenSslBloquant(benchmark::State& AEtat) {
    TBanc& banc = Banc();
    const std::string donnees = DonneesAvecPoint(banc.Texte);
    for (auto _ : AEtat) {
        TClientBloquant c(banc.Pair.Port());
        c.Reponse();
        c.Envoyer("EHLO poste.local\r\n");
        c.Reponse();
        c.Envoyer("STARTTLS\r\n");
        c.Reponse();
        c.DemarrerTls(banc.Pki.Autorite->Natif());
        c.Envoyer("EHLO poste.local\r\n");
        c.Reponse();
        c.Envoyer("AUTH PLAIN AGxvZ2luAHB3ZA==\r\n");
        c.Reponse();
        for (int i = 0; i < kNombreCourriers; ++i) {
            c.Envoyer(
                "MAIL FROM: <de@exemple.fr>\r\nRCPT TO: <a@exemple.fr>\r\n"
                "RCPT TO: <b@exemple.fr>\r\n");
            for (int r = 0; r < 3; ++r) c.Reponse();
            c.Envoyer("DATA\r\n");
            c.Reponse();
            c.Envoyer(donnees);
            c.Reponse();
        }
        c.Envoyer("QUIT\r\n");
        c.Reponse();
        c.Fermer();
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * kNombreCourriers);
}

void Resumer(const vx::bench::TRapportAvecResume& ARapport) {
    const double moteur = ARapport.Temps("moteur_smtp");
    const double openssl = ARapport.Temps("openssl_bloquant");
    if (moteur <= 0 || openssl <= 0) return;
    // Times are in milliseconds per exchange of kNombreCourriers mails.
    std::printf(
        "\n%d mails of %zu KiB over STARTTLS: engine %.0f mails/s, blocking OpenSSL "
        "client %.0f mails/s, the engine takes %.2f times as long\n",
        kNombreCourriers, kTailleCourrier / 1024, kNombreCourriers * 1000.0 / moteur,
        kNombreCourriers * 1000.0 / openssl, moteur / openssl);
}

}  // namespace

int main(int argc, char** argv) {
    vx::bench::AppliquerPolitiqueAllocateur(argc, argv);
    Banc();  // the keys and the peer are made before anything is timed
    benchmark::RegisterBenchmark("moteur_smtp", Moteur)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("openssl_bloquant", OpenSslBloquant)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    return vx::bench::ExecuterAvecResume(argc, argv, Resumer);
}
