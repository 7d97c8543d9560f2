// The sort key's choice of its column.

#include "ui/grid/panneau/CurseurTri.h"

#include "ui/grid/panneau/VXCustomSkinListe.h"

namespace vx {

void TCurseurTri::Init(std::int32_t AIdxTri, TVXCustomSkinListe* AListe) {
    FNumeroTri = AIdxTri;
    FVXSkinListe = AListe;
}

void TCurseurTri::ChoisirColonne(std::int32_t ANumero) {
    if (!FVXSkinListe) return;
    TVXCustomSkinListe& liste = *FVXSkinListe;
    // With two keys, the other key's column is not this key's to take.
    std::int32_t autre = 0;
    if (liste.NombreTris() == 2)
        if (TCurseurTri* cle = liste.GetCurseurTri(FNumeroTri == 1 ? 2 : 1))
            autre = cle->NumeroColonne();
    const std::int32_t nombre = liste.GetNombreColonnes();
    if (ANumero < 1 || ANumero > nombre) return;
    const auto acceptable = [&](std::int32_t N) {
        return N > 0 && N != autre && liste.EstColonneVisible(N);
    };

    std::int32_t choisie = 0;
    if (acceptable(ANumero)) {
        choisie = ANumero;
    } else {
        // The nearest column before it in display order, else after it;
        // the screen may refuse each candidate.
        const auto essayer = [&](std::int32_t ARang) {
            const std::int32_t n = liste.GetNumeroColonneParRang(ARang);
            if (!acceptable(n) || !liste.AutoriserTri(liste.GetNomColonne(n), 0, 0)) return false;
            choisie = n;
            return true;
        };
        const std::int32_t rang = liste.GetRangColonne(ANumero);
        bool trouvee = false;
        for (std::int32_t r = rang; r >= 1 && !trouvee; --r) trouvee = essayer(r);
        for (std::int32_t r = rang + 1; r <= nombre && !trouvee; ++r) trouvee = essayer(r);
        if (!trouvee) return;
    }
    // The key keeps its direction (the data source's, when it holds one).
    if (choisie != FNumeroColonne)
        liste.ChangerTri(this, choisie, liste.SensTriSource(FNumeroTri, FSensTri));
}

String TCurseurTri::LireNomColonne() const {
    return FVXSkinListe && FNumeroColonne > 0 ? FVXSkinListe->GetNomColonne(FNumeroColonne)
                                              : String();
}

void TCurseurTri::ChoisirColonneParNom(const String& ANom) {
    ChoisirColonne(FVXSkinListe ? FVXSkinListe->GetNumeroColonne(ANom) : -1);
}

}  // namespace vx
