/*
 * Serialises the host record, then cuts its NomFichier element out of the text and leaves the
 * other bytes as they are.
 */
#include "testing/serveur_essai/ordres/HoteIllisibleEssai.h"

#include <string>

namespace vx::essai {

Octets HoteIllisibleEssai(const TEnvoiHostServeur& AHote) {
    const Octets complet = AHote.Serialiser(VHS_HostServeur);
    std::string texte(complet.begin(), complet.end());
    const std::size_t debut = texte.find("<NomFichier");
    const std::size_t chevron = texte.find('>', debut);
    if (debut != std::string::npos && chevron != std::string::npos) {
        // An empty element closes itself; a filled one has its end tag.
        const std::string fin = "</NomFichier>";
        // For "<NomFichier/>" at 0 the cut ends at 13; for "<NomFichier>a</NomFichier>" the end
        // tag starts at 13 and the cut ends at 26.
        const std::size_t finElement =
            texte[chevron - 1] == '/' ? chevron + 1 : texte.find(fin, chevron) + fin.size();
        texte.erase(debut, finElement - debut);
    }
    return Octets(texte.begin(), texte.end());
}

}  // namespace vx::essai
