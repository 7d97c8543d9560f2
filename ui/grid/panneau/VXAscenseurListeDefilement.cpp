// The scroll mapping of a list's bands: a scroll code and the bar's pixel
// position become the grid's first visible column or row, walking items of
// sizes of their own (an item of size 0, a hidden row, takes no room and
// no line). The same walk serves both axes.
#include <algorithm>

#include "ui/controls/barres/VXScrollBar.h"
#include "ui/grid/panneau/VXAscenseurListe.h"
#include "ui/window/bulles/Bulles.h"

namespace vx {

namespace {

// The walk over one axis, with the band's sizes and its way of scrolling
// the grid.
class TParcoursAxe {
public:
    TParcoursAxe(TVXAscenseurListe& ABande, std::int32_t ALargeurLigne)
        : FBande(ABande), FLigne(ALargeurLigne) {}

    std::int32_t Taille(std::int32_t AIndex) const { return FBande.TailleElement(AIndex); }
    // The room item AIndex takes with its line; nothing for an empty one.
    std::int32_t Place(std::int32_t AIndex) const {
        const std::int32_t taille = Taille(AIndex);
        return taille != 0 ? taille + FLigne : 0;
    }
    std::int32_t Somme(std::int32_t ADebut, std::int32_t AFin) const {
        std::int32_t somme = 0;
        for (std::int32_t i = ADebut; i < AFin; ++i) somme += Place(i);
        return somme;
    }

private:
    TVXAscenseurListe& FBande;
    std::int32_t FLigne;
};

}  // namespace

void TVXAscenseurListe::DefilerAxe(const TAxeDefilement& AAxe, TScrollCode AScrollCode,
                                   int& AScrollPos) {
    // The cell the hint spoke of is about to move away.
    Bulles().CancelHint();

    const TParcoursAxe axe(*this, AAxe.LargeurLigne);
    const std::int32_t premier = AAxe.Premier;
    const std::int32_t nombre = AAxe.Nombre;
    const std::int32_t lw = AAxe.LargeurLigne;
    std::int32_t courant = AAxe.Courant;
    const std::int32_t fixe = axe.Somme(0, premier);
    const std::int32_t pos = axe.Somme(premier, courant);
    const std::int32_t page = AAxe.Etendue - fixe;

    const auto allerAuDebut = [&] {
        AScrollPos = 0;
        SetPremierVisible(premier);
    };
    // The first item shown becomes the smallest from which every item
    // left fits in the page; when they all fit, the grid stays.
    const auto allerALaFin = [&] {
        AScrollPos = ScrollBar()->Max() - ScrollBar()->PageSize() + lw;
        std::int32_t reste = page;
        for (std::int32_t i = nombre - 1; i >= premier; --i) {
            reste -= axe.Place(i);
            if (reste < 0) {
                SetPremierVisible(i + 1);
                return;
            }
        }
    };

    switch (AScrollCode) {
        case scLineUp: {
            if (courant <= premier) {
                allerAuDebut();
                return;
            }
            for (std::int32_t j = courant - 1; j >= premier; --j) {
                if (axe.Taille(j) <= 0) continue;
                AScrollPos = pos - axe.Taille(j) - lw;
                SetPremierVisible(j);
                return;
            }
            allerAuDebut();
            return;
        }
        case scLineDown: {
            if (courant >= nombre) return;
            // From a hidden item, the line is the next one shown.
            if (axe.Taille(courant) == 0) {
                for (std::int32_t i = courant + 1; i < nombre; ++i) {
                    if (axe.Taille(i) != 0) {
                        courant = i;
                        break;
                    }
                }
            }
            std::int32_t cumul = fixe;
            for (std::int32_t i = courant; i < nombre; ++i) {
                cumul += axe.Place(i);
                if (cumul > AAxe.Etendue) {
                    AScrollPos = pos + axe.Taille(courant) + lw;
                    SetPremierVisible(courant + 1);
                    return;
                }
            }
            allerALaFin();
            return;
        }
        case scPageUp: {
            if (pos <= page) {
                allerAuDebut();
                return;
            }
            std::int32_t cumul = 0;
            for (std::int32_t i = courant - 1; i >= premier; --i) {
                cumul += axe.Place(i);
                if (cumul <= page) continue;
                AScrollPos = pos - (cumul - axe.Taille(i) - lw);
                if (AScrollPos <= 0)
                    allerAuDebut();
                else
                    SetPremierVisible(i + 1);
                return;
            }
            return;
        }
        case scPageDown: {
            std::int32_t cumul = 0;
            for (std::int32_t i = courant; i < nombre; ++i) {
                cumul += axe.Place(i);
                if (cumul <= page) continue;
                if (pos + cumul < TailleTotale() - AAxe.Etendue) {
                    AScrollPos = pos + cumul;
                    SetPremierVisible(std::max(premier + 1, i));
                } else {
                    allerALaFin();
                }
                return;
            }
            allerALaFin();
            return;
        }
        case scPosition:
        case scTrack: {
            std::int32_t cumul = 0, precedent = 0;
            for (std::int32_t i = premier; i < nombre; ++i) {
                cumul += axe.Place(i);
                if (cumul <= AScrollPos) {
                    precedent = cumul;
                    continue;
                }
                if (AScrollPos >= ScrollBar()->Max() - ScrollBar()->PageSize() + 1) {
                    allerALaFin();
                } else if (i == premier) {
                    allerAuDebut();
                } else if (axe.Somme(i, nombre) > page) {
                    // Item i holds the position: it is shown first, from its
                    // start, as long as the items from it fill the page.
                    AScrollPos = precedent;
                    SetPremierVisible(i);
                } else {
                    allerALaFin();
                }
                return;
            }
            return;
        }
        case scTop:
            allerAuDebut();
            return;
        case scBottom:
            allerALaFin();
            return;
        case scEndScroll:
            return;
    }
}

}  // namespace vx
