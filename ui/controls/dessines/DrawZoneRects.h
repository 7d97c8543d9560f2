#pragma once
// TDrawZoneRects: a drawn row of zones, each clickable: a proportional bar
// (each zone as wide as its share of the total, labelled with its
// percentage), cells as wide as a reference text, or a strip of equal
// cells (days, with holidays and alternate colours) optionally followed by
// a square drawn control (FBouton). Zones are selected by a click, by
// dragging over a range, or toggled one by one.
//
// The users fill the public fields (zones, events, options) and repaint;
// painting lays the zones out (FRect), so hit tests answer for the last
// picture.

#include <functional>
#include <vector>

#include "foundation/core/EnsembleEnum.h"
#include "foundation/objects/Possede.h"
#include "ui/controls/dessines/DrawControls.h"
#include "ui/icones/InfoChar.h"

namespace vx {

class TObject;

class TDrawZoneRects : public TDrawControl {
public:
    enum TZoneState : std::uint8_t { zsSelected, zsDisabled, zsInvisible, zsFerie };
    using TZoneStates = EnsembleEnum<TZoneState>;

    struct TZoneRect {
        TRect FRect;  // laid out by painting
        // 0 (or clNone): none; a selected cell of a one-colour strip then
        // takes the strip's colour.
        TColor FColor = TColor(0);
        String FCaption;
        String FNumCaption;  // computed from the value or the number
        String FHint;
        TypeInfoChar FOrnafont;
        TZoneStates FStates;
        double FValue = 0;
        int FNumeroAffiche = 0;
        std::uint32_t FNumero = 0;
        int FTag = 0;
        TObject* FData = nullptr;
    };

    using TZoneClickEvent = std::function<void(TObject* Sender, int AIndex)>;
    using TSelectionEvent =
        std::function<void(TObject* Sender, int AFrom, int ATo, bool ASelected)>;

    enum : int { kModeProportionnel = 0, kModeLargeurTexte = 1, kModeCellulesEgales = 2 };
    enum : int {
        kSelectionAucune = 0,
        kSelectionSimple = 1,
        kSelectionPlage = 2,
        kSelectionBascule = 3
    };

    using TDrawControl::TDrawControl;

    // The whole value as an integer, else in the general form with ADecimales
    // digits after those of the integer part.
    static String TexteNombre(double AValue, int ADecimales);

    // The percentages (with a positive total), else the displayed numbers
    // when they are shown.
    void RecalculerTextes();
    void SelectionnerSeul(int AIndex);
    // The first zone holding the point; -1 when none, disabled or invisible.
    int ZoneAt(int X, int Y) const;

    void Dessiner() override;
    int GetHeight() override;
    int MesurerLargeurNaturelle() override;
    TCursor GetCursorAt(int X, int Y) override;
    String MesurerBulle(int X, int Y) override;
    // Clamps the point inside the zones, so that a drag that leaves them
    // keeps selecting up to the first or the last.
    bool AccepterPoint(int& X, int& Y) override;
    void Click() override;
    void MouseDown(TShiftState AShift, int X, int Y) override;
    void MouseMove(TShiftState AShift, int X, int Y) override;
    bool MouseUp(TShiftState AShift, int X, int Y) override;
    void MouseEnter() override;
    void MouseLeave() override;

    int Ancre() const { return FAncre; }
    int IndexAppui() const { return FIndexAppui; }
    double Total() const { return FTotal; }
    int LargeurCellule() const { return FLargeurCellule; }

    std::vector<TZoneRect> FZones;
    TZoneClickEvent FOnZoneClick;
    TSelectionEvent FOnSelection;
    bool FAfficherNumeros = false;
    // Texts are computed again at the next paint.
    bool FTextesARecalculer = true;
    TColor FCouleurPaire = clNone;
    TColor FCouleurImpaire = clNone;
    TColor FCouleurFerie = clSilver;
    int FModeAffichage = kModeProportionnel;
    String FTexteReference;
    // Drawn after the last cell of equal cells, as high as the zones.
    Possede<TDrawControl> FBouton;
    int FModeSelection = kSelectionAucune;

protected:
    void Initialiser() override;
    void Finaliser() override;

private:
    void Disposer(const TRect& R);
    // The width of a cell as wide as the reference text (else as "0").
    void MesurerCellule();
    TColor CouleurZone(int AIndex) const;
    void DessinerTexteZone(TCanvas& ACanvas, const TZoneRect& AZone, TColor AFond);
    void EncadrerSelection(TCanvas& ACanvas, int ADe, int AA);
    bool BoutonContient(int X, int Y) const;

    // The zones as they were at the press, for a range drag to start again
    // from them at each move.
    std::vector<TZoneRect> FZonesCopie;
    int FAncre = -1;
    int FIndexAppui = -1;
    // The embedded control the hover look was given to; FBouton may have
    // been replaced or cleared since, and then it is not told again.
    const TDrawControl* FBoutonSurvole = nullptr;
    double FTotal = 0;
    int FLargeurCellule = 0;
};

}  // namespace vx
