#pragma once
// TDrawGroupButtons: a drawn row of coloured buttons sharing the control's
// width, of which one, at most one, or any number are down; a checked
// button is filled with its colour (pastel, with a " x3" count at its right
// when it has a count).

#include <functional>
#include <vector>

#include "ui/controls/dessines/DrawControls.h"
#include "ui/controls/dessines/I_EtatControleDessine.h"

namespace vx {

class TObject;

class TDrawGroupButtons : public Implements<TDrawControl, IEtatControleDessine> {
public:
    enum TGroupButtonColor : std::uint8_t {
        clrRed,
        clrLightRed,
        clrOrange,
        clrLightOrange,
        clrGreen,
        clrLightGreen,
        clrBlue,
        clrLightBlue,
        clrGray
    };

    struct TGroupButton {
        TRect FRect;
        TRect FDrawTextRect;
        TGroupButtonColor FActiveClr = clrBlue;
        String FCaption;
        String FHint;
        bool FEnabled = true;
        bool FChecked = false;
        std::uint32_t FNumero = 0;
        int FTag = 0;
        TObject* FData = nullptr;
        // Shown as " x<count>" when above 0.
        int FCompteurMulti = 0;
    };

    // AAccept, True on entry: False undoes the change.
    using TChangeEvent = std::function<void(TObject* Sender, int AIndex, bool& AAccept)>;

    enum : int { kExclusifAucunPermis = 0, kExclusifUnImpose = 1, kIndependants = 2 };

    using Implements::Implements;

    static TColor CouleurDe(TGroupButtonColor AColor);
    TColor CouleurBouton(int AIndex) const;
    bool GetChecked(int AIndex) const;
    // Nothing for an index out of range or an unchanged value; the
    // exclusive modes uncheck the others first, and with one always down
    // the value is forced to True.
    void SetChecked(int AIndex, bool AValue);
    String GetCaptionBouton(int AIndex) const;
    // The first button holding the point, else -1.
    int BoutonAt(int X, int Y) const;
    int Count() const { return static_cast<int>(FBoutons.size()); }
    int Survol() const { return FSurvol; }

    // Lays the buttons out in the bounds: a double gap between them, the
    // last one ending at the right.
    void Disposer();
    void DessinerFond() override;
    void Dessiner() override;
    int MesurerLargeurNaturelle() override;
    int GetHeight() override;
    void MouseDown(TShiftState AShift, int X, int Y) override;
    void MouseMove(TShiftState AShift, int X, int Y) override;
    TCursor GetCursorAt(int X, int Y) override;
    String MesurerBulle(int X, int Y) override;

    // IEtatControleDessine.
    TypeGenre Genre() override { return gcdGroupeBoutons; }
    bool EstCoche() override;
    std::vector<String> CaptionsBoutonsEnfonces() override;
    String TexteAffiche() override { return {}; }

    std::vector<TGroupButton> FBoutons;
    int FModeSelection = kExclusifAucunPermis;
    TChangeEvent FOnChange;

private:
    bool BoutonActif(int AIndex) const;

    int FSurvol = -1;
};

}  // namespace vx
