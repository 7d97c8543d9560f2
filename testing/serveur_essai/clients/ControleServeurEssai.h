#pragma once
// The tests' side of the test server's control socket (started with
// --controle <path>): each command on a connection of its own, its
// answer awaited with a deadline, so that a server that does not answer
// fails the test instead of hanging it. The server has done the command
// when it answers: a pushed message or closed channels are on their way,
// a refusal is armed for the next call.
//
//   TControleServeurEssai controle(chemin);
//   EXPECT_TRUE(controle.PousserMessage(u"Titre", u"Texte", false));

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/Guid.h"
#include "foundation/text/Utf.h"
#include "platform/handles/DescripteurPossede.h"
#include "testing/LigneAvecDelai.h"
#include "testing/serveur_essai/serveur/CommandesControleEssai.h"

namespace vx::essai {

class TControleServeurEssai {
public:
    explicit TControleServeurEssai(std::string AChemin) : FChemin(std::move(AChemin)) {}

    // The server's answer ("OK", or "ERREUR <reason>"); nothing when it
    // cannot be reached or gives no answer within ADelai.
    std::optional<std::string> Envoyer(
        const std::vector<std::string>& AChamps,
        std::chrono::milliseconds ADelai = std::chrono::seconds(10)) const {
        sockaddr_un adresse{};
        adresse.sun_family = AF_UNIX;
        if (FChemin.size() >= sizeof adresse.sun_path) return std::nullopt;
        std::memcpy(adresse.sun_path, FChemin.c_str(), FChemin.size() + 1);
        plateforme::DescripteurPossede s(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
        if (!s || ::connect(s.Valeur(), reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) != 0)
            return std::nullopt;
        const std::string ligne = LigneControle(AChamps) + '\n';
        if (::send(s.Valeur(), ligne.data(), ligne.size(), MSG_NOSIGNAL) !=
            static_cast<ssize_t>(ligne.size()))
            return std::nullopt;
        return tests::LireLigneAvecDelai(s.Valeur(), ADelai);
    }

    // True when the server did it.
    bool PousserMessage(StringView ATitre, StringView ATexte, bool AFormatHTML) const {
        return Ok(Envoyer({kCommandeMessage, Utf16VersUtf8(ATitre), AFormatHTML ? "1" : "0",
                           Utf16VersUtf8(ATexte)}));
    }
    bool CouperLiens() const { return Ok(Envoyer({kCommandeCouper})); }
    bool FaireEchouerProchainAppel(StringView AMessage) const {
        return Ok(Envoyer({kCommandeEchec, Utf16VersUtf8(AMessage)}));
    }
    // An IFabriqueProgressionAsync call to every client: AOperation one of
    // the kProgression* words, AValeur its value when it takes one.
    bool Progression(const std::string& AOperation, const TGUID& AGuid,
                     std::optional<std::string> AValeur = std::nullopt) const {
        std::vector<std::string> champs{kCommandeProgression, AOperation,
                                        Utf16VersUtf8(GuidEnTexte(AGuid))};
        if (AValeur) champs.push_back(*AValeur);
        return Ok(Envoyer(champs));
    }

    // Every disconnection callback the clients handed is called back with
    // AMode; False when none could be.
    bool Rappeler(int AMode) const { return Ok(Envoyer({kCommandeRappel, std::to_string(AMode)})); }
    // The next successful proof is answered with these bytes (hexadecimal).
    bool RepondreAuthentification(const std::string& AHexa) const {
        return Ok(Envoyer({kCommandeReponseAuthentification, AHexa}));
    }
    // Every successful session request from now on hands out this
    // double-authentication reconnection token (clear text, not empty).
    bool DonnerJetonReconnexion(const std::string& AJeton) const {
        return Ok(Envoyer({kCommandeJetonReconnexion, AJeton}));
    }

    // The order layer's (--port-ordres): every client told it is
    // disconnected for that reason (an ordinal of
    // TypeModeDeconnexionApplicatif) and delay, its connection then
    // closed; told a disconnection is coming; sent an unreadable record.
    bool Deconnecter(unsigned AMode, std::int64_t ADelaiMs) const {
        return Ok(Envoyer({kCommandeDeconnecter, std::to_string(AMode), std::to_string(ADelaiMs)}));
    }
    bool AnnoncerDeconnexionImminente(unsigned AMode) const {
        return Ok(Envoyer({kCommandeDeconnexionImminente, std::to_string(AMode)}));
    }
    bool EnvoyerHoteIllisible() const { return Ok(Envoyer({kCommandeHoteIllisible})); }

private:
    static bool Ok(const std::optional<std::string>& AReponse) {
        return AReponse && *AReponse == kReponseControleOk;
    }

    std::string FChemin;
};

}  // namespace vx::essai
