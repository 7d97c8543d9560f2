#pragma once
// The lines of the test server's control socket, shared by the server
// and its tests' client (UTF-8, one command a line, fields separated by
// tabs; a backslash, a tab or a line end inside a field is written "\\",
// "\t", "\n"):
//   MESSAGE <title> <0|1: HTML> <text>  push a message to every client
//   COUPER                              close every channel of every end point
//   ECHEC <message>                     the next call of a service raises it
//   PROGRESSION <operation> <guid> [<value>]
//                                       an IFabriqueProgressionAsync call to
//                                       every client: INSTANCIER <caption>,
//                                       AFFICHER, MASQUER, LIBERER, or
//                                       VALEUR/MAX <integer>, INFO <text>
//   RAPPEL <mode>                       every disconnection callback the
//                                       clients handed is called back with
//                                       the reason (its ordinal)
//   REPONSE-AUTHENTIFICATION <hex>      the next successful proof is
//                                       answered with these bytes (in clear,
//                                       before they are enciphered)
//   DECONNEXIONS-AS <n>                 OK when the authentication service
//                                       heard exactly n logouts
//                                       (SeDeloguer) since the start
//   FLUX-BASE-TRONQUE <n>               the next users-base download answers
//                                       the first n bytes of its stream only
// With the order layer (--port-ordres):
//   DECONNECTER <mode> <delay ms>       every client is told it is
//                                       disconnected (the ordinal of
//                                       TypeModeDeconnexionApplicatif), then
//                                       its connection closes
//   DECONNEXION-IMMINENTE <mode>        every client is told a
//                                       disconnection is coming
//   HOTE-ILLISIBLE                      every client receives a host record
//                                       that cannot be read
//   CONFIRMATION-POSTE, CONFIRMATION-ECOUTE, ETAT-CONNEXION
//                                       the server's own connection to the
//                                       controller, as a secondary server's
//                                       (ConnexionServeurSecondaireEssai.h)
// The server answers each line with "OK", or "ERREUR <reason>", once the
// command is done.

#include <string>
#include <vector>

namespace vx::essai {

inline constexpr char kCommandeMessage[] = "MESSAGE";
inline constexpr char kCommandeCouper[] = "COUPER";
inline constexpr char kCommandeEchec[] = "ECHEC";
inline constexpr char kCommandeProgression[] = "PROGRESSION";
inline constexpr char kProgressionInstancier[] = "INSTANCIER";
inline constexpr char kProgressionAfficher[] = "AFFICHER";
inline constexpr char kProgressionMasquer[] = "MASQUER";
inline constexpr char kProgressionLiberer[] = "LIBERER";
inline constexpr char kProgressionValeur[] = "VALEUR";
inline constexpr char kProgressionMax[] = "MAX";
inline constexpr char kProgressionInfo[] = "INFO";
inline constexpr char kCommandeRappel[] = "RAPPEL";
inline constexpr char kCommandeReponseAuthentification[] = "REPONSE-AUTHENTIFICATION";
inline constexpr char kCommandeJetonReconnexion[] = "JETON-RECONNEXION";
inline constexpr char kCommandeDeconnexionsAS[] = "DECONNEXIONS-AS";
inline constexpr char kCommandeFluxBaseTronque[] = "FLUX-BASE-TRONQUE";
inline constexpr char kCommandeDeconnecter[] = "DECONNECTER";
inline constexpr char kCommandeDeconnexionImminente[] = "DECONNEXION-IMMINENTE";
inline constexpr char kCommandeHoteIllisible[] = "HOTE-ILLISIBLE";
inline constexpr char kReponseControleOk[] = "OK";
inline constexpr char kReponseControleErreur[] = "ERREUR ";

inline std::string EchapperChampControle(const std::string& AChamp) {
    std::string echappe;
    for (const char c : AChamp) {
        if (c == '\\')
            echappe += "\\\\";
        else if (c == '\t')
            echappe += "\\t";
        else if (c == '\n')
            echappe += "\\n";
        else
            echappe += c;
    }
    return echappe;
}

// The command's line, without its end.
inline std::string LigneControle(const std::vector<std::string>& AChamps) {
    std::string ligne;
    for (const std::string& champ : AChamps) {
        if (!ligne.empty()) ligne += '\t';
        ligne += EchapperChampControle(champ);
    }
    return ligne;
}

// A line's fields, unescaped; an escape of anything else keeps the
// character escaped.
inline std::vector<std::string> ChampsControle(const std::string& ALigne) {
    std::vector<std::string> champs(1);
    for (std::size_t i = 0; i < ALigne.size(); ++i) {
        const char c = ALigne[i];
        if (c == '\t') {
            champs.emplace_back();
        } else if (c == '\\' && i + 1 < ALigne.size()) {
            const char suivant = ALigne[++i];
            champs.back() += suivant == 't' ? '\t' : suivant == 'n' ? '\n' : suivant;
        } else {
            champs.back() += c;
        }
    }
    return champs;
}

}  // namespace vx::essai
