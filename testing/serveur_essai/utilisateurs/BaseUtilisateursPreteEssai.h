#pragma once
// The answers the test server's IServiceASAuthentification gives to
// BaseUtilisateursPrete: a script of answers spent one per call, set by the
// control socket's BASE-UTILISATEURS-PRETE (web-server profile); once
// spent, or never set, the base is ready (EBUP_Prete). Shared by the whole
// process: the control socket and the services run on different threads.

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "foundation/core/Exception.h"
#include "foundation/text/Utf.h"
#include "users/sessions/ServiceAS_Authentification.vxd.h"

namespace vx::essai {

// The words of the script, one per answer.
inline constexpr char kBasePreteEssai[] = "PRETE";
inline constexpr char kBaseEnAttenteEssai[] = "ATTENTE";
inline constexpr char kBaseNonConnecteEssai[] = "NONCONNECTE";

class TScriptBaseUtilisateursPreteEssai {
public:
    static TScriptBaseUtilisateursPreteEssai& Instance() {
        static TScriptBaseUtilisateursPreteEssai script;
        return script;
    }

    // Replaces what was left of the script; raises for an unknown word
    // (nothing is changed then).
    void Scripter(const std::vector<std::string>& AMots) {
        std::deque<TypeEtatBaseUtilisateurPrete> reponses;
        for (const std::string& mot : AMots) {
            if (mot == kBasePreteEssai)
                reponses.push_back(EBUP_Prete);
            else if (mot == kBaseEnAttenteEssai)
                reponses.push_back(EBUP_EnAttente);
            else if (mot == kBaseNonConnecteEssai)
                reponses.push_back(EBUP_NonConnecte);
            else
                throw Exception(u"Réponse inconnue : " + Utf8VersUtf16(mot));
        }
        const std::lock_guard<std::mutex> verrou(FMutex);
        FReponses = std::move(reponses);
    }
    TypeEtatBaseUtilisateurPrete Suivante() {
        const std::lock_guard<std::mutex> verrou(FMutex);
        if (FReponses.empty()) return EBUP_Prete;
        const TypeEtatBaseUtilisateurPrete reponse = FReponses.front();
        FReponses.pop_front();
        return reponse;
    }

private:
    std::mutex FMutex;
    std::deque<TypeEtatBaseUtilisateurPrete> FReponses;
};

}  // namespace vx::essai
