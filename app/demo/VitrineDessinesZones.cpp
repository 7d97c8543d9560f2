// The section of the showcase of the drawn controls that shows the drawn
// zones and the group buttons in their host: a proportional bar with its
// percentages, a strip of days with a holiday and a selected range, cells
// as wide as a reference text, and a group of coloured buttons (one
// checked, one checked with a count) of which the picture shows one
// hovered.

#include <vector>

#include "app/demo/VitrineDessines.h"
#include "ui/controls/dessines/ControleDoubleTamponHote.h"
#include "ui/controls/dessines/DrawGroupButtons.h"
#include "ui/controls/dessines/DrawZoneRects.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/window/Messages.h"

namespace vx {
namespace {

// In 96-DPI pixels: the legends' column, the controls' left and width,
// the first row and the step between rows.
constexpr int kXLegende = 10;
// The left edge the controls share. It leaves 94 pixels after the legends' left edge at 10, so a
// longer legend than those of DrawBuffer may need it moved.
constexpr int kXControle = 104;
constexpr int kLargeurControle = 330;
constexpr int kYPremier = 14;
// Counted from one row's top to the next, not as a gap between rows: the four rows start at 14,
// 58, 102 and 146. A control taller than 44 would run into the next row.
constexpr int kPas = 44;

// The constructor creates and fills the four controls once. DrawBuffer then sizes and places them
// again at each drawing, so nothing set here depends on the resolution.
class THoteZones : public TVXDoubleBufferedHote {
public:
    explicit THoteZones(TComponent* AOwner) : TVXDoubleBufferedHote(AOwner) {
        FRepartition = Ajouter<TDrawZoneRects>();
        // The values are weights, not percentages: 12, 5 and 3 add up to 20, which makes shares of
        // 60, 25 and 15 percent.
        const std::pair<const char16_t*, double> parts[] = {
            {u"Cours", 12}, {u"Travaux dirigés", 5}, {u"Travaux pratiques", 3}};
        const TColor couleursParts[] = {TColor(0xE0B080), TColor(0x90D0A0), TColor(0x70B0F0)};
        for (int i = 0; i < 3; ++i) {
            TDrawZoneRects::TZoneRect z;
            z.FHint = parts[i].first;
            z.FValue = parts[i].second;
            z.FColor = couleursParts[i];
            FRepartition->FZones.push_back(z);
        }
        FRepartition->FAfficherNumeros = true;

        FJours = Ajouter<TDrawZoneRects>();
        // The index starts at 0 and the shown number at 1, so the selected range 3 to 6 covers
        // days 4 to 7, and the holiday at index 10 is day 11.
        for (int i = 0; i < 14; ++i) {
            TDrawZoneRects::TZoneRect z;
            z.FNumeroAffiche = 1 + i;
            if (i >= 3 && i <= 6) z.FStates.Inclure(TDrawZoneRects::zsSelected);
            if (i == 10) z.FStates.Inclure(TDrawZoneRects::zsFerie);
            FJours->FZones.push_back(z);
        }
        FJours->FModeAffichage = TDrawZoneRects::kModeCellulesEgales;
        FJours->FModeSelection = TDrawZoneRects::kSelectionPlage;
        FJours->FAfficherNumeros = true;
        // Even and odd cells get the same colour, so that only the states set above tell one day
        // from another.
        FJours->FCouleurPaire = FJours->FCouleurImpaire = TColor(0xC08040);
        FJours->FCouleurFerie = TColor(0xD0D8F0);

        FSemaine = Ajouter<TDrawZoneRects>();
        const char16_t* jours[] = {u"Lun.", u"Mar.", u"Mer.", u"Jeu.", u"Ven."};
        for (int i = 0; i < 5; ++i) {
            TDrawZoneRects::TZoneRect z;
            z.FCaption = jours[i];
            // Even indexes (Lun., Mer., Ven.) take the first colour, odd ones (Mar., Jeu.) the
            // second.
            z.FColor = i % 2 == 0 ? TColor(0xF0E0D0) : TColor(0xD8ECF8);
            FSemaine->FZones.push_back(z);
        }
        FSemaine->FModeAffichage = TDrawZoneRects::kModeLargeurTexte;
        FSemaine->FTexteReference = u"Mer. ";
        FSemaine->FModeSelection = TDrawZoneRects::kSelectionBascule;

        FGroupe = Ajouter<TDrawGroupButtons>();
        const char16_t* moments[] = {u"Matin", u"Après-midi", u"Soir", u"Nuit"};
        const TDrawGroupButtons::TGroupButtonColor couleurs[] = {
            TDrawGroupButtons::clrRed, TDrawGroupButtons::clrGreen, TDrawGroupButtons::clrBlue,
            TDrawGroupButtons::clrOrange};
        for (int i = 0; i < 4; ++i) {
            TDrawGroupButtons::TGroupButton b;
            b.FCaption = moments[i];
            b.FActiveClr = couleurs[i];
            FGroupe->FBoutons.push_back(b);
        }
        FGroupe->FModeSelection = TDrawGroupButtons::kIndependants;
        // The buttons are changed in the group's own list, after the loop has filled it; a change
        // to the loop's local button after push_back would be lost. Two are checked together,
        // which goes with the independent mode chosen just above.
        FGroupe->FBoutons[0].FChecked = true;
        FGroupe->FBoutons[1].FChecked = true;
        FGroupe->FBoutons[1].FCompteurMulti = 3;
    }

    TDrawGroupButtons* Groupe() const { return FGroupe; }

protected:
    // The inherited drawing comes first, so that the legends and controls go over it. Positions
    // are worked out afresh here, which lets the layout follow a change of resolution.
    void DrawBuffer(int AWidth, int AHeight) override {
        TVXDoubleBufferedHote::DrawBuffer(AWidth, AHeight);
        TCanvas& canvas = DrawingCanvas();
        VXJeuxCouleurs::InitialiserPoliceStandard(&canvas.Font);
        canvas.Font.SetColor(VXJeuxCouleurs::CouleurTexte(true));
        // With a clear brush the legends are written without filling a rectangle behind their
        // letters.
        canvas.Brush.Style = bsClear;
        const TCtrlColors couleursZones =
            TCtrlColors::CreateMulti(clNone, VXJeuxCouleurs::CouleurFond(), CouleursNeutres[8]);
        const std::pair<const char16_t*, TDrawControl*> lignes[] = {{u"Répartition", FRepartition},
                                                                    {u"Jours", FJours},
                                                                    {u"Semaine", FSemaine},
                                                                    {u"Moments", FGroupe}};
        int y = kYPremier;
        for (const auto& [legende, controle] : lignes) {
            // The running y stays in 96-DPI pixels and is scaled row by row, so rounding errors
            // don't add up. At 144 DPI the second row, 58, falls at 87.
            const int yControle = ScaleValue(y);
            const int hauteur = controle->GetHeight();
            // Centres the legend on its control: for a control 30 pixels high and a text of 16, it
            // starts 7 pixels below the row's top.
            canvas.TextOut(ScaleValue(kXLegende),
                           yControle + (hauteur - canvas.TextHeight(legende)) / 2, legende);
            // The week strip finds its own width from its reference text, hence the 0 on the next
            // line; the other three get the fixed, scaled width.
            controle->SetAutoWidth(controle == FSemaine);
            controle->SetWidth(controle == FSemaine ? 0 : ScaleValue(kLargeurControle));
            Routeur().Placer(controle, {ScaleValue(kXControle), yControle},
                             controle == FGroupe ? TCtrlColors::CreateOne(clNone) : couleursZones);
            y += kPas;
        }
    }

private:
    template <class T>
    T* Ajouter() {
        // Ownership goes to the host through AjouterDrawControl. The raw pointer has to be read
        // before release(), after which the owning pointer holds nothing.
        auto controle = CreerPossede<T>(this, CanvasControles(), nullptr, false, crHandPoint);
        T* brut = controle.get();
        AjouterDrawControl(Possede<TDrawControl>(controle.release()));
        return brut;
    }

    // Plain pointers to controls the host owns: they must not be deleted here.
    TDrawZoneRects* FRepartition = nullptr;
    TDrawZoneRects* FJours = nullptr;
    TDrawZoneRects* FSemaine = nullptr;
    TDrawGroupButtons* FGroupe = nullptr;
};

}  // namespace

void ConstruireSectionZonesDessinees(TVitrineDessines& AVitrine, TWinControl* AZone) {
    // The showcase is the owner and AZone only the visual parent. The preparation below keeps this
    // raw pointer, so the host has to be alive when it runs.
    auto* hote = new THoteZones(&AVitrine);
    hote->SetParent(AZone);
    hote->SetAlign(alClient);
    // The picture shows the third button of the group under the mouse.
    AVitrine.AjouterPreparation([hote] {
        TDrawGroupButtons* groupe = hote->Groupe();
        // Guards the access to index 2 below: with fewer than three buttons, or a hidden group,
        // there is nothing to hover.
        if (!groupe->GetVisible() || groupe->Count() < 3) return;
        // Read when the preparation runs and not when the section is built, since the host places
        // its controls only while drawing.
        const TRect& r = groupe->FBoutons[2].FRect;
        // Sends the host an ordinary mouse move, in its client coordinates, to the button's
        // centre: a rectangle from 200 to 280 gives x = 240.
        hote->Perform(WM_MOUSEMOVE, 0, MakeLParam((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    });
}

}  // namespace vx
