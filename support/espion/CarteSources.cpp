#include "support/espion/CarteSources.h"

#include <algorithm>
#include <iterator>

#include "foundation/developpement/RechercheUniteSource.h"
#include "foundation/paths/VXDirectory.h"
#include "foundation/paths/VXPath.h"
#include "foundation/shell/OuvertureShell.h"
#include "foundation/text/Utf.h"

#ifndef VX_RACINE_SOURCES
#define VX_RACINE_SOURCES ""
#endif

namespace vx {

namespace {

struct TypeEntree {
    const char16_t* Classe;
    const char16_t* Fichier;
};

// Sorted by class name.
constexpr TypeEntree kCarte[] = {
#include "support/espion/CarteClasses.inc"
};

String& RacineDefinie() {
    static String racine;
    return racine;
}

}  // namespace

String FichierDeClasse(StringView ANomClasse) {
    const auto fin = std::end(kCarte);
    const auto it = std::lower_bound(
        std::begin(kCarte), fin, ANomClasse,
        [](const TypeEntree& E, StringView N) { return StringView(E.Classe) < N; });
    if (it == fin || StringView(it->Classe) != ANomClasse) return {};
    return it->Fichier;
}

String RacineSources() {
    if (!RacineDefinie().empty()) return RacineDefinie();
    return Utf8VersUtf16(VX_RACINE_SOURCES);
}

void DefinirRacineSources(String ARacine) {
    RacineDefinie() = std::move(ARacine);
}

TypeSourceClasse ChercherSourceClasse(StringView ANomClasse) {
    TypeSourceClasse r;
    const String racine = RacineSources();
    if (racine.empty() || !TDirectory::Exists(racine)) {
        r.Erreur = ChargerChaineRessource(RechercheUniteSource_RS_DprAbsent);
        return r;
    }
    const String fichier = FichierDeClasse(ANomClasse);
    if (fichier.empty()) {
        r.Erreur = ChargerChaineRessource(RechercheUniteSource_RS_UniteNonReferencee);
        return r;
    }
    const String chemin = TPath::Make(racine, fichier);
    if (!TPath::Exists(chemin)) {
        r.Erreur = ChargerChaineRessource(RechercheUniteSource_RS_DprAbsent);
        return r;
    }
    r.Chemin = chemin;
    return r;
}

String OuvrirSourceClasse(StringView ANomClasse) {
    const TypeSourceClasse source = ChercherSourceClasse(ANomClasse);
    if (source.Chemin.empty()) return source.Erreur;
    if (!OuvrirAvecShell(source.Chemin, u"open"))
        return u"Le fichier " + source.Chemin + u" n'a pas pu être ouvert.";
    return {};
}

}  // namespace vx
