/*
 * Finds the source file of a class by name, opens it through the shell, and lists the includes of
 * its header and implementation. A class name goes through a binary search in a compiled table to
 * a relative path, which is joined to the source root and checked on disk. ChercherSourceClasse is
 * the common step: it fills either Chemin or Erreur, and its callers test Chemin to tell which.
 */
#include "support/espion/CarteSources.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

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

// The single stored root, shared by RacineSources and DefinirRacineSources. Being local to the
// function, it is constructed on first use, even during static initialisation.
String& RacineDefinie() {
    static String racine;
    return racine;
}

}  // namespace

String FichierDeClasse(StringView ANomClasse) {
    const auto fin = std::end(kCarte);
    // The search needs the table in the same order as this comparison; a misplaced entry could be
    // missed. It yields the first class not less than the name, hence the equality test that
    // follows.
    const auto it = std::lower_bound(
        std::begin(kCarte), fin, ANomClasse,
        [](const TypeEntree& E, StringView N) { return StringView(E.Classe) < N; });
    if (it == fin || StringView(it->Classe) != ANomClasse) return {};
    return it->Fichier;
}

String RacineSources() {
    // A root set at run time takes precedence; setting an empty one returns to the root given at
    // build time.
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

namespace {

// An empty result means success; otherwise it is the message to show.
String Ouvrir(const String& AChemin) {
    if (!OuvrirAvecShell(AChemin, u"open"))
        return u"Le fichier " + AChemin + u" n'a pas pu être ouvert.";
    return {};
}

std::string SansEspaces(const std::string& S) {
    // The carriage return is stripped too, because files are read in binary mode and CRLF lines
    // keep it.
    const auto debut = S.find_first_not_of(" \t\r");
    if (debut == std::string::npos) return {};
    const auto fin = S.find_last_not_of(" \t\r");
    return S.substr(debut, fin - debut + 1);
}

}  // namespace

String OuvrirSourceClasse(StringView ANomClasse) {
    const TypeSourceClasse source = ChercherSourceClasse(ANomClasse);
    if (source.Chemin.empty()) return source.Erreur;
    return Ouvrir(source.Chemin);
}

String OuvrirFichierSources(StringView AFichier) {
    const String chemin = TPath::Make(RacineSources(), AFichier);
    if (!TPath::Exists(chemin)) return ChargerChaineRessource(RechercheUniteSource_RS_DprAbsent);
    return Ouvrir(chemin);
}

std::vector<TypeGroupeInclusions> LireInclusions(const String& AChemin) {
    // A file that cannot be opened yields no lines, and so no groups rather than an error.
    std::ifstream f(Utf16VersUtf8(AChemin), std::ios::binary);
    std::vector<std::string> lignes;
    for (std::string l; std::getline(f, l);) lignes.push_back(SansEspaces(l));
    // The comments that count are those among the includes: from the
    // first include to the last.
    auto estInclusion = [](const std::string& L) { return L.rfind("#include", 0) == 0; };
    const auto premiere = std::find_if(lignes.begin(), lignes.end(), estInclusion);
    const auto derniere = std::find_if(lignes.rbegin(), lignes.rend(), estInclusion);
    std::vector<TypeGroupeInclusions> groupes;
    if (premiere == lignes.end()) return groupes;
    for (auto it = premiere; it != derniere.base(); ++it) {
        const std::string& l = *it;
        if (l.rfind("//", 0) == 0) {
            // Each comment line starts its own group, so of a comment several lines long only the
            // last line keeps the includes; the others stay empty and are erased below.
            groupes.push_back({Utf8VersUtf16(l), {}});
            continue;
        }
        if (!estInclusion(l)) continue;
        const auto a = l.find('"');
        const auto b = a == std::string::npos ? a : l.find('"', a + 1);
        if (b == std::string::npos) continue;  // a system header
        if (groupes.empty()) groupes.push_back({u"// Pas de commentaires", {}});
        // For #include "a/b.h" the quotes are at 9 and 15, so 5 characters are taken from position
        // 10.
        groupes.back().Fichiers.push_back(Utf8VersUtf16(l.substr(a + 1, b - a - 1)));
    }
    // A comment followed by no include of the tree makes no group.
    std::erase_if(groupes, [](const TypeGroupeInclusions& G) { return G.Fichiers.empty(); });
    return groupes;
}

TypeInclusionsClasse InclusionsDeClasse(StringView ANomClasse) {
    TypeInclusionsClasse r;
    const TypeSourceClasse source = ChercherSourceClasse(ANomClasse);
    if (source.Chemin.empty()) {
        r.Erreur = source.Erreur;
        return r;
    }
    r.Interface = LireInclusions(source.Chemin);
    String cpp = source.Chemin;
    // The implementation is looked for beside the header under the same name, Foo.h giving
    // Foo.cpp; when there is none, its list stays empty without an error.
    if (cpp.size() > 2 && cpp.ends_with(u".h")) {
        cpp.replace(cpp.size() - 2, 2, u".cpp");
        if (TPath::Exists(cpp)) r.Implementation = LireInclusions(cpp);
    }
    return r;
}

}  // namespace vx
