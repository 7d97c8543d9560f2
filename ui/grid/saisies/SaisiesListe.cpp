#include "ui/grid/saisies/SaisiesListe.h"

#include "ui/grid/moteur/VelmontListe.h"

namespace vx {
namespace SaisiesListe {

namespace {

// The rules of an entry over a cell, read when it opens.
struct ReglesCellule {
    TypeFonctionToucheValidation Fonction;
    bool AnnulerSiInchange;
};

ReglesCellule Regles(const TVelmontListe& AListe,
                     const TypeFonctionToucheValidation& AFonctionValidation) {
    return {FonctionValidationCellule(AListe, AFonctionValidation), !EnCreation(AListe)};
}

}  // namespace

bool ValidationEnCreation(WORD AKey, TShiftState AShift, bool ACurseurAuDebut, bool ACurseurALaFin,
                          TypeToucheDeValidation& ATouche) {
    if (!Saisies::ToucheDeValidation({VK_RETURN, VK_TAB, VK_RIGHT}, AKey, AShift, ACurseurAuDebut,
                                     ACurseurALaFin, ATouche))
        return false;
    ATouche = tvRetour;
    return true;
}

bool EnCreation(const TVelmontListe& AListe) {
    return (AListe.ActionsEnAttente() & kActionCreation) != 0;
}

TypeFonctionToucheValidation FonctionValidationCellule(
    const TVelmontListe& AListe, const TypeFonctionToucheValidation& AFonctionValidation) {
    if (EnCreation(AListe)) return &ValidationEnCreation;
    return AFonctionValidation;
}

bool SaisirTexteDansCellule(TVelmontListe& AListe, std::int32_t ACol, std::int32_t ARow,
                            int ALongueurMax, bool AAutoSelect, bool ARefuserVide,
                            const TypeFonctionToucheValidation& AFonctionValidation,
                            TypeToucheDeValidation& ATouche, String& ATexte,
                            const TypeProcKeyOverride& AFiltre) {
    const ReglesCellule regles = Regles(AListe, AFonctionValidation);
    return Saisies::SaisirTexteSurZone(&AListe, AListe.CellRect(ACol, ARow, true), ALongueurMax,
                                       AAutoSelect, ARefuserVide, regles.Fonction, ATouche, ATexte,
                                       AFiltre, regles.AnnulerSiInchange);
}

bool SaisirEntierDansCellule(TVelmontListe& AListe, std::int32_t ACol, std::int32_t ARow,
                             bool AAutoriserNegatif, int AMin, int AMax, bool AAutoSelect,
                             bool ARefuserVide,
                             const TypeFonctionToucheValidation& AFonctionValidation,
                             TypeToucheDeValidation& ATouche, int& AValeur, bool& AVide,
                             bool AAutoriserVide, bool AAfficherIndefini,
                             const String& AMessageBornes) {
    const ReglesCellule regles = Regles(AListe, AFonctionValidation);
    return Saisies::SaisirEntierOuVideSurZone(
        &AListe, AListe.CellRect(ACol, ARow, true), AAutoriserNegatif, AMin, AMax, AAutoSelect,
        ARefuserVide, regles.Fonction, ATouche, AValeur, AVide, AAutoriserVide, AAfficherIndefini,
        AMessageBornes, regles.AnnulerSiInchange);
}

}  // namespace SaisiesListe
}  // namespace vx
