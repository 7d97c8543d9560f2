/*
 * Scans the candidates once, measuring the folder each shares with the console's path and keeping
 * the longest found so far.
 */
#include "console/registre/ChoixExecutableServeur.h"

#include "foundation/paths/VXPath.h"

namespace vx {

String ChoisirExecutableServeur(StringView ACheminConsole, const std::vector<String>& ACandidats) {
    String choisi;
    std::size_t meilleur = 0;
    for (const String& candidat : ACandidats) {
        const std::size_t fin = candidat.rfind(u'/');
        if (fin == String::npos) continue;
        // The final slash is kept: /A/B/Srv/s.exe is compared as /A/B/Srv/.
        const String commun =
            TPath::RepertoireCommun(ACheminConsole, StringView(candidat).substr(0, fin + 1));
        if (commun.size() > meilleur) {
            meilleur = commun.size();
            choisi = candidat;
        }
    }
    return choisi;
}

}  // namespace vx
