#pragma once
// What the structure spy's property panel says about a control: the info
// lines (named values and warnings) shown two per row, which bound edits an
// alignment leaves free, and the computation of what the overlay draws.
// Kept apart from the window so that each rule can be checked alone.

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/core/Rect.h"
#include "foundation/core/Types.h"
#include "support/espion/ParametresF11.h"
#include "ui/window/Couleurs.h"
#include "ui/window/controles/Geometrie.h"

namespace vx {

class TArbreEspion;
class TControl;
class TVXTreeviewListe;

struct TypeLigneInfo {
    String Texte;
    bool Alerte = false;
};

// "%13s : %s": the name right-aligned on 13 characters.
String LigneNommee(StringView ANom, StringView AValeur);
// "akLeft,akTop,..." in that order, no trailing comma.
String ListeAncres(TAnchors AAncres);

// Labels, the skinned buttons and boxes, and any windowed control
// size themselves on request; another graphic control does not.
bool AutosizeReglable(const TControl* AControle);

// The info lines of a control, in the panel's order.
std::vector<TypeLigneInfo> LignesInfos(TControl* AControle);
// The lines two per table row; a warning's cell is red.
String HtmlLignesInfos(const std::vector<TypeLigneInfo>& ALignes);

// Which of Left, Top, Width and Height an alignment leaves to the user.
struct TypeBornesLibres {
    bool Left = true, Top = true, Width = true, Height = true;
};
TypeBornesLibres BornesLibres(TAlign AAlign);

// Applies AModification to each control; an exception goes to the
// application's handler and the others are still changed.
void AppliquerAuxControles(const std::vector<TControl*>& AControles,
                           const std::function<void(TControl*)>& AModification);

// What the overlay draws over a control.
struct TypeTriangle {
    enum TSens : std::uint8_t { Gauche, Droite, Bas, Haut };
    TSens Sens;
    TPoint Origine;  // in the overlay's picture
    int Taille;
};

struct TypeSurimpression {
    // False: nothing to draw, the overlay keeps its picture and place.
    bool ADessiner = false;
    TRect Zone;  // screen coordinates
    TColor Couleur = clNone;
    // The search types: the controls found, in the picture's coordinates,
    // and the text written at (0, 0).
    bool Recherche = false;
    std::vector<TRect> Trouves;
    String Texte;
    // The other types: the control's outline and its children's.
    TRect Contour;
    struct TypeCadre {
        TRect Rect;
        TColor Couleur;
        int TabOrder = -1;  // written at the top right when >= 0
    };
    std::vector<TypeCadre> Cadres;
    // A control that sticks out of its parent's client area.
    std::vector<TypeTriangle> Triangles;
    bool CadreParent = false;
    TRect Parent;  // in the picture's coordinates
};

// AChiffre: the width of the text "0" in the 8-point bold font.
TypeSurimpression CalculerSurimpression(TControl* AControle, TDrawingType AType,
                                        const TArbreEspion& AEspion, TVXTreeviewListe& AArbre,
                                        int AChiffre);

}  // namespace vx
