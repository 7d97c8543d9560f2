#include "foundation/developpement/RechercheUniteSource.h"

#include "foundation/lignecommande/LigneDeCommande.h"
#include "foundation/paths/VXPath.h"
#include "foundation/streams/FluxTexte.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/Format.h"

namespace vx {

namespace {

std::vector<String> LireLignes(const String& AFichier) {
    String texte;
    TFichierTexte fichier(AFichier, fmOpenRead | fmShareDenyWrite);
    fichier.LireContenu(texte, TEncodage::UTF8());
    std::vector<String> lignes;
    std::size_t debut = 0;
    while (debut < texte.size()) {
        std::size_t fin = texte.find(u'\n', debut);
        if (fin == String::npos) fin = texte.size();
        String ligne = texte.substr(debut, fin - debut);
        if (!ligne.empty() && ligne.back() == u'\r') ligne.pop_back();
        lignes.push_back(std::move(ligne));
        debut = fin + 1;
    }
    return lignes;
}

// The project file beside the executable or in a folder above it; empty
// when there is none.
String ChercherProjet() {
    const String exe = TLigneDeCommande::ParamStr(0);
    std::size_t barre = exe.rfind(u'/');
    if (barre == String::npos) return {};
    String nom = exe.substr(barre + 1);
    const std::size_t point = nom.rfind(u'.');
    if (point != String::npos) nom.resize(point);
    nom += u".dpr";
    String dossier = exe.substr(0, barre);
    for (;;) {
        String candidat = dossier + u"/" + nom;
        if (TPath::Exists(candidat)) return candidat;
        if (dossier.empty()) return {};
        barre = dossier.rfind(u'/');
        dossier.resize(barre == String::npos ? 0 : barre);
    }
}

// The source path of the unit in the project's lines; False when the
// project does not reference it.
bool CheminUnite(const std::vector<String>& ALignes, StringView AUnite, String& AChemin) {
    const String cherche = UpperCase(Format(u"%s.pas", {String(AUnite)}));
    for (const String& ligne : ALignes) {
        const String haute = UpperCase(ligne);
        for (std::size_t p = haute.find(cherche); p != String::npos;
             p = haute.find(cherche, p + 1)) {
            if (p == 0) continue;
            const Char avant = haute[p - 1];
            if (avant != u'\'' && avant != u'\\' && avant != u'/') continue;
            const std::size_t debut = ligne.find(u'/');
            const std::size_t pas =
                debut == String::npos ? String::npos : haute.find(u".PAS", debut);
            AChemin = pas == String::npos ? String() : ligne.substr(debut, pas + 4 - debut);
            return true;
        }
    }
    return false;
}

void LireUses(const std::vector<String>& AProjet, const String& ASource,
              TSearchPathUses& ARecherche) {
    int clause = 0;
    bool dedans = false;
    for (const String& brute : LireLignes(ASource)) {
        String ligne = LowerCase(Trim(brute));
        if (!dedans) {
            if (ligne.rfind(u"uses", 0) == 0) {
                ++clause;
                dedans = true;
            }
            continue;
        }
        std::vector<String>& liste =
            clause == 1 ? ARecherche.UsesInterface : ARecherche.UsesImplementation;
        const bool derniere = !ligne.empty() && ligne.back() == u';';
        if (ligne.rfind(u"//", 0) == 0) {
            liste.push_back(ligne);
        } else {
            if (!ligne.empty() && (ligne.back() == u';' || ligne.back() == u',')) ligne.pop_back();
            if (!ligne.empty() && ligne.front() == u',') ligne.erase(0, 1);
            ligne = Trim(ligne);
            String chemin;
            if (!ligne.empty() && CheminUnite(AProjet, ligne, chemin)) liste.push_back(chemin);
        }
        if (derniere) {
            dedans = false;
            if (clause == 2) return;
        }
    }
}

}  // namespace

bool ChercherUniteSource(StringView AUnite, TSearchPathUses& ARecherche, bool AAvecUses) {
    ARecherche = TSearchPathUses{};
    const String projet = ChercherProjet();
    if (projet.empty()) {
        ARecherche.Erreur = ChargerChaineRessource(RechercheUniteSource_RS_DprAbsent);
        return false;
    }
    const std::vector<String> lignes = LireLignes(projet);
    ARecherche.Erreur = ChargerChaineRessource(RechercheUniteSource_RS_UniteNonReferencee);
    if (!CheminUnite(lignes, AUnite, ARecherche.SourcePath)) return false;
    ARecherche.Erreur.clear();
    if (AAvecUses && !ARecherche.SourcePath.empty())
        LireUses(lignes, ARecherche.SourcePath, ARecherche);
    return true;
}

}  // namespace vx
