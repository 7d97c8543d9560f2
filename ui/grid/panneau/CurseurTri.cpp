// The sort key's choice of its column.

#include "ui/grid/panneau/CurseurTri.h"

#include "ui/grid/panneau/VXCustomSkinListe.h"

namespace vx {

void TCurseurTri::Init(std::int32_t AIdxTri, TVXCustomSkinListe* AListe) {
    FNumeroTri = AIdxTri;
    FVXSkinListe = AListe;
}

void TCurseurTri::ChoisirColonne(std::int32_t ANumero) { FNumeroColonne = ANumero; }

String TCurseurTri::LireNomColonne() const {
    return FVXSkinListe && FNumeroColonne > 0 ? FVXSkinListe->GetNomColonne(FNumeroColonne)
                                              : String();
}

void TCurseurTri::ChoisirColonneParNom(const String& ANom) {
    ChoisirColonne(FVXSkinListe ? FVXSkinListe->GetNumeroColonne(ANom) : -1);
}

}  // namespace vx
