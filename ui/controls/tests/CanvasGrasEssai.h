#pragma once
// The recording canvas of the drawn controls' tests, with a bold face
// wider than the regular one (10 pixels a character against 8), so that a
// layout that depends on the style shows it; each text drawn is noted with
// its style.

#include <vector>

#include "ui/window/CanvasEnregistreur.h"

namespace vx::tests {

class TCanvasGrasEssai : public TCanvasEnregistreur {
public:
    TCanvasGrasEssai() { Gras.LargeurCaractere = 10; }

    struct TTexteDessine {
        String Texte;
        bool Gras;
        TPoint Origine;
    };

    TMetriquesFixes Gras;
    std::vector<TTexteDessine> Textes;

    const TMetriquesTexte& MetriquesDe(const TFont& AFont) override {
        if (AFont.Style().Contient(fsBold)) return Gras;
        return TCanvasEnregistreur::MetriquesDe(AFont);
    }
    void DessinerTexte(TPoint AOrigine, StringView ATexte, const TRect* AClip) override {
        Textes.push_back({String(ATexte), Font.Style().Contient(fsBold), AOrigine});
        TCanvasEnregistreur::DessinerTexte(AOrigine, ATexte, AClip);
    }
    void Oublier() {
        Vider();
        Textes.clear();
    }
};

}  // namespace vx::tests
