#pragma once
// The test server as a web server of the product (--profil serveur-http)
// for the console's tests: started on loopback (its pipe in a folder of
// its own, a TCP port of the system's choice), under a GUID of the test's
// and with a control socket; started again, it serves the same pipe and
// port. It gives what a signalled web-server entity connects by (the end
// point by pipe or TCP, the channels' key when it was given one, the GUID
// its users database names it by) and drives the server's state through
// its control socket: the database loaded or not and its name, the data
// server's system name, the connection to the controller, a refusal of a
// service method's next call, a suspended address.
//
//   TServeurHttpEssai serveur;
//   ASSERT_TRUE(serveur.Demarrer());
//   ... an entity on serveur.PointDAttache(TransportServeurHttp::Tube) ...
//   EXPECT_TRUE(serveur.ChargerBase(true));

#include <signal.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "console/serveurs/PointsDAttacheServeurSignale.h"
#include "foundation/text/Utf.h"
#include "invocation/tests/ConnexionServeurEssai.h"
#include "invocation/tests/ProcessusServeurEssai.h"
#include "platform/reseau/AdressesSocket.h"
#include "testing/DossierTemporaire.h"
#include "testing/serveur_essai/clients/ControleServeurEssai.h"
#include "testing/serveur_essai/serveur/ConnexionServeurSecondaireEssai.h"
#include "testing/serveur_essai/serveurhttp/CommandesServeurHttpEssai.h"

namespace vx::tests {

enum class TransportServeurHttp { Tube, Tcp };

class TServeurHttpEssai {
public:
    // The server's GUID, its secondary-server article's in its users
    // database, and the data server's system name it starts with.
    static constexpr char16_t kGuid[] = u"{5E4B2C1A-7D3F-4A8B-9C6E-1F2A3B4C5D6E}";
    static constexpr char kNomSysteme[] = "Base d'essai";
    // The name of the database it publishes.
    static constexpr char kNomBase[] = "Essai.vxb";

    // AAvecCle: the channels' key given to the server (an entity then
    // installs Cle() on its peer); without it, a console logs in.
    explicit TServeurHttpEssai(bool AAvecCle = true) : FAvecCle(AAvecCle) {}
    ~TServeurHttpEssai() { Arreter(); }
    TServeurHttpEssai(const TServeurHttpEssai&) = delete;
    TServeurHttpEssai& operator=(const TServeurHttpEssai&) = delete;

    // Starts the server with AOptions after its own; the first time on a
    // pipe folder and a port of its own, then on the same ones. False when
    // it does not get ready within 10 s.
    bool Demarrer(const std::vector<std::string>& AOptions = {}) {
        using namespace std::chrono_literals;
        std::vector<std::string> options = {
            "--profil",      "serveur-http",   "--guid",     Utf16VersUtf8(kGuid),
            "--nom-systeme", kNomSysteme,      "--nom-base", kNomBase,
            "--controle",    CheminControle(), "--port",     std::to_string(FPort)};
        if (!FDossierTube.empty()) options.insert(options.end(), {"--dossier", FDossierTube});
        options.insert(options.end(), AOptions.begin(), AOptions.end());
        Signaler(SIGKILL);
        // The first one's folder holds the pipe: it stays while the test runs.
        FProcessus.push_back(std::make_unique<essai::TProcessusServeurEssai>(options, FAvecCle));
        if (!FProcessus.back()->Demarre()) return false;
        const auto pret = FProcessus.back()->AttendrePret(10s, true);
        if (!pret) return false;
        if (FDossierTube.empty()) FDossierTube = FProcessus.back()->Dossier();
        FPort = *pret->Port;
        return true;
    }
    // Stops it by SIGTERM, or kills it as a crash would.
    void Arreter() { Signaler(SIGTERM); }
    void Tuer() { Signaler(SIGKILL); }
    bool EnCours() const { return !FProcessus.empty() && FProcessus.back()->EnCours(); }

    // Where an entity reaches it.
    RefPtr<IInstanciateurPointDAttache> PointDAttache(TransportServeurHttp ATransport) const {
        if (ATransport == TransportServeurHttp::Tube)
            return RefPtr<IInstanciateurPointDAttache>(Creer<TInstanciateurPointDAttacheTubeNomme>(
                Utf8VersUtf16(essai::TProcessusServeurEssai::kTube), FDossierTube));
        plateforme::AdresseSocket adresse{};
        int longueur = 0;
        plateforme::TexteEnAdresseSocket(AF_INET, "127.0.0.1:" + std::to_string(FPort), adresse,
                                         longueur);
        return RefPtr<IInstanciateurPointDAttache>(
            Creer<TInstanciateurPointDAttacheSocket>(adresse));
    }
    // The channels' key to install on the entity's peer (empty without).
    Octets Cle() const { return FAvecCle ? essai::TConnexionServeurEssai::CleEssai() : Octets{}; }
    static String Guid() { return kGuid; }
    std::uint16_t Port() const { return FPort; }
    const std::string& DossierTube() const { return FDossierTube; }

    // The control commands; True when the server did it.
    bool ChargerBase(bool ACharge) const {
        return Ok({essai::kCommandeBaseChargee, ACharge ? "1" : "0"});
    }
    bool NommerBaseAssociee(StringView ANom) const {
        return Ok({essai::kCommandeNomBaseAssociee, Utf16VersUtf8(ANom)});
    }
    // A change of the users database the server's clients are sent.
    bool NommerSysteme(StringView ANom) const {
        return Ok({essai::kCommandeNomSysteme, Utf16VersUtf8(ANom)});
    }
    bool DefinirEtatConnexion(bool AActif, bool AEnRecherche, bool AConnecte,
                              bool AGUIDNonValide = false) const {
        const auto b = [](bool A) { return std::string(A ? "1" : "0"); };
        return Ok({essai::kCommandeEtatConnexion, b(AActif), b(AEnRecherche), b(AConnecte),
                   b(AGUIDNonValide)});
    }
    // The next call of AMethode of the publication or security service
    // raises a serialisable exception with AMessage, titled ATitre when
    // not empty.
    bool FaireEchouer(StringView AMethode, StringView AMessage, StringView ATitre = {}) const {
        std::vector<std::string> champs{essai::kCommandeEchecHttp, Utf16VersUtf8(AMethode),
                                        Utf16VersUtf8(AMessage)};
        if (!ATitre.empty()) champs.push_back(Utf16VersUtf8(ATitre));
        return Ok(champs);
    }
    bool Blacklister(StringView AAdresse) const {
        return Ok({essai::kCommandeBlacklister, Utf16VersUtf8(AAdresse)});
    }
    // The addresses it suspended are read through the entity's peer, by
    // its script service: GetService<IServiceScriptServeurHttpEssai>()
    // (testing/serveur_essai/serveurhttp/ServiceScriptServeurHttpEssai.vxd).
    // The server's other commands (messages, cut links...).
    essai::TControleServeurEssai Controle() const {
        return essai::TControleServeurEssai(CheminControle());
    }

private:
    std::string CheminControle() const { return (FDossier.Chemin() / "controle").string(); }
    bool Ok(const std::vector<std::string>& AChamps) const {
        const auto reponse = Controle().Envoyer(AChamps);
        return reponse && *reponse == essai::kReponseControleOk;
    }
    void Signaler(int ASignal) {
        if (EnCours()) FProcessus.back()->Arreter(ASignal);
    }

    bool FAvecCle;
    TDossierTemporaire FDossier;
    std::vector<std::unique_ptr<essai::TProcessusServeurEssai>> FProcessus;
    std::string FDossierTube;
    std::uint16_t FPort = 0;
};

}  // namespace vx::tests
