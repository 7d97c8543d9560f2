// The keys shared by every in-place entry and its error box.

#include <algorithm>

#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/controls/saisies/Saisies.h"
#include "ui/window/controles/Edition.h"

namespace vx {
namespace Saisies {

bool ToucheDeValidation(std::initializer_list<WORD> ATouches, WORD AKey, TShiftState AShift,
                        bool ACurseurAuDebut, bool ACurseurALaFin,
                        TypeToucheDeValidation& ATouche) {
    if (std::find(ATouches.begin(), ATouches.end(), AKey) == ATouches.end()) return false;
    const bool shift = (AShift & ssShift) != 0;
    const bool ctrl = (AShift & ssCtrl) != 0;
    switch (AKey) {
        case VK_TAB:
            ATouche = shift ? tvTabulationArriere : tvTabulationAvant;
            return true;
        case VK_RETURN:
            if (shift) return false;
            ATouche = tvRetour;
            return true;
        case VK_PRIOR:
            ATouche = tvPageHaut;
            return true;
        case VK_NEXT:
            ATouche = tvPageBas;
            return true;
        case VK_END:
            if (!ctrl) return false;
            ATouche = tvFin;
            return true;
        case VK_HOME:
            if (!ctrl) return false;
            ATouche = tvDebut;
            return true;
        case VK_LEFT:
            if (!ctrl && !ACurseurAuDebut) return false;
            ATouche = tvFlecheGauche;
            return true;
        case VK_UP:
            if (shift) return false;
            ATouche = tvFlecheHaut;
            return true;
        case VK_RIGHT:
            if (!ctrl && !ACurseurALaFin) return false;
            ATouche = tvFlecheDroite;
            return true;
        case VK_DOWN:
            if (shift) return false;
            ATouche = tvFlecheBas;
            return true;
        default:
            return false;
    }
}

bool ValidationParRetour(WORD AKey, TShiftState AShift, bool ACurseurAuDebut, bool ACurseurALaFin,
                         TypeToucheDeValidation& ATouche) {
    return ToucheDeValidation({VK_RETURN}, AKey, AShift, ACurseurAuDebut, ACurseurALaFin, ATouche);
}

bool ValidationParRetourOuTabulation(WORD AKey, TShiftState AShift, bool ACurseurAuDebut,
                                     bool ACurseurALaFin, TypeToucheDeValidation& ATouche) {
    return ToucheDeValidation({VK_RETURN, VK_TAB}, AKey, AShift, ACurseurAuDebut, ACurseurALaFin,
                              ATouche);
}

bool TraiterToucheValidation(WORD& AKey, TShiftState AShift,
                             const TypeFonctionToucheValidation& AFonction, bool ARefuserVide,
                             TEdit& AChamp, TypeToucheDeValidation& ATouche) {
    if (AKey == VK_ESCAPE) {
        TSingletonGestionSaisies::SetEtatSaisie(esAnnulation);
        AKey = 0;
        return true;
    }
    const String texte = AChamp.Text();
    const bool rienSelectionne = AChamp.SelLength() == 0;
    const bool auDebut = rienSelectionne && AChamp.SelStart() == 0;
    const bool aLaFin = rienSelectionne && AChamp.SelStart() == static_cast<int>(texte.size());
    const bool valide = AFonction ? AFonction(AKey, AShift, auDebut, aLaFin, ATouche)
                                  : ValidationParRetour(AKey, AShift, auDebut, aLaFin, ATouche);
    if (!valide) return false;
    if (ARefuserVide) {
        auto* champ = dynamic_cast<IControleDynamiqueSaisie*>(&AChamp);
        if (champ ? champ->EstVide() : texte.empty()) return false;
    }
    TSingletonGestionSaisies::SetEtatSaisie(esValidationParClavier);
    AKey = 0;
    return true;
}

void ValiderSurSortie() {
    if (TSingletonGestionSaisies::EtatSaisie() == esInit)
        TSingletonGestionSaisies::SetEtatSaisie(esValidationParClickAilleurs);
}

void AfficherErreurSaisie(const String& ATitre, const String& ATexte) {
    I_MessageSimple::AfficherErreurAvecTitre(ATexte, ATitre);
}

}  // namespace Saisies
}  // namespace vx
