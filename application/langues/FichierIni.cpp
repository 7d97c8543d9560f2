/*
 * Parses INI text once, in the constructor, into sections holding key and value pairs, so lookups
 * scan memory without going back to the disk. DepuisFichier feeds the text of a file to that
 * constructor. The two Lire methods chain: one finds the section, the other the key in it, and a
 * miss at either stage gives an empty string.
 */
#include "application/langues/FichierIni.h"

#include "foundation/streams/FluxTexte.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/Encodage.h"

namespace vx {

String TSectionIni::Lire(StringView ACle) const {
    for (const auto& [cle, valeur] : Valeurs)
        if (SameText(cle, ACle)) return valeur;
    return {};
}

TFichierIniMemoire::TFichierIniMemoire(StringView ATexte) {
    TSectionIni* section = nullptr;
    std::size_t debut = 0;
    while (debut <= ATexte.size()) {
        // CR and LF each end a line, so a CR LF pair yields one extra empty line, which the "="
        // test below drops.
        std::size_t fin = ATexte.find_first_of(u"\r\n", debut);
        if (fin == StringView::npos) fin = ATexte.size();
        const String ligne = Trim(ATexte.substr(debut, fin - debut));
        debut = fin + 1;
        if (ligne.size() >= 2 && ligne.front() == u'[' && ligne.back() == u']') {
            const String nom = Trim(StringView(ligne).substr(1, ligne.size() - 2));
            section = nullptr;
            for (TSectionIni& s : FSections)
                if (SameText(s.Nom, nom)) section = &s;
            if (!section) section = &FSections.emplace_back(TSectionIni{nom, {}});
            continue;
        }
        // The first "=" splits the line: "a=b=c" gives the key "a" and the value "b=c".
        const std::size_t egal = ligne.find(u'=');
        // An empty line has no "=", so the test stops before ligne[0] is read.
        if (!section || egal == String::npos || ligne[0] == u';') continue;
        String cle = Trim(StringView(ligne).substr(0, egal));
        if (!cle.empty())
            section->Valeurs.emplace_back(std::move(cle), Trim(StringView(ligne).substr(egal + 1)));
    }
}

TFichierIniMemoire TFichierIniMemoire::DepuisFichier(const String& ANomFichier) {
    try {
        TFichierTexte fichier(ANomFichier, fmOpenRead | fmShareDenyWrite);
        String texte;
        fichier.LireContenu(texte, TEncodage::UTF8());
        return TFichierIniMemoire(texte);
    } catch (const Exception&) {
        return {};
    }
}

String TFichierIniMemoire::Lire(StringView ASection, StringView ACle) const {
    for (const TSectionIni& s : FSections)
        if (SameText(s.Nom, ASection)) return s.Lire(ACle);
    return {};
}

}  // namespace vx
