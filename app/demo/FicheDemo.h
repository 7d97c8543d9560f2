/*
 * Keeps the click count, the last click and the typed characters in three fields, and rebuilds the
 * zone's caption from them through Afficher after each change. The constructor creates the
 * controls and wires the handlers; the handlers hold the form's pointer, so they are valid only
 * while it lives. Resizing stores nothing, as the size is read when the caption is made.
 */
#pragma once
// The window to try the window layer by hand: it answers clicks (left:
// counted, right: a menu), keys and resizing, and shows what it received.

#include "foundation/text/Format.h"
#include "ui/window/controles/Bouton.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/controles/Panneau.h"
#include "ui/window/menus/Menus.h"

namespace vx {

class TFicheDemo : public TForm {
public:
    explicit TFicheDemo(TComponent* AOwner) : TForm(AOwner) {
        SetCaption(u"Démonstration de la couche fenêtres");
        Position = poScreenCenter;
        // The form sees the keys before the focused control, so typing is shown even when the
        // button has the focus.
        KeyPreview = true;
        SetBounds(0, 0, 480, 320);

        FBandeau = new TPanel(this);
        FBandeau->SetParent(this);
        FBandeau->SetAlign(alTop);
        FBandeau->SetHeight(40);
        FBandeau->SetColor(TColor(0x00804000));
        FBandeau->Font().SetColor(clWhite);
        FBandeau->FontChanged();
        FBandeau->SetCaption(u"Cliquez, tapez au clavier, redimensionnez la fenêtre");

        FBas = new TPanel(this);
        FBas->SetParent(this);
        FBas->SetAlign(alBottom);
        FBas->SetHeight(44);
        auto* quitter = new TButton(FBas);
        quitter->SetParent(FBas);
        quitter->SetCaption(u"Quitter");
        quitter->SetBounds(10, 8, 100, 28);
        quitter->OnClick = [this](TControl*) { Close(); };

        FZone = new TPanel(this);
        FZone->SetParent(this);
        // Takes the room left between the top and bottom panels, and follows the window's size.
        FZone->SetAlign(alClient);
        FZone->SetColor(clWhite);
        FZone->Hint = u"Clic gauche : compter ; clic droit : menu";
        FZone->ShowHint = true;
        FZone->OnMouseDown = [this](TControl*, TMouseButton ABouton, TShiftState, int X, int Y) {
            // A right click leaves before the count. The menu wants screen coordinates, while X
            // and Y are relative to the zone.
            if (ABouton == mbRight) {
                const TPoint ecran = FZone->ClientToScreen({X, Y});
                FMenu->Popup(ecran.X, ecran.Y);
                return;
            }
            ++FClics;
            // A third click at (60, 40) gives "clic 3 en (60, 40)".
            FDernier = Format(u"clic %0:d en (%1:d, %2:d)", {FClics, X, Y});
            Afficher();
        };
        OnKeyPress = [this](TControl*, Char& ACar) {
            // Control characters such as Backspace (8) or Enter (13) come before the space and are
            // not kept.
            if (ACar >= u' ') FTouches.push_back(ACar);
            // Only the last 30 characters stay: at 31, the oldest one is erased.
            if (FTouches.size() > 30) FTouches.erase(0, FTouches.size() - 30);
            Afficher();
        };
        OnResize = [this](TControl*) { Afficher(); };

        FMenu = Creer<TPopupMenu>();
        // Clears all three fields, so the caption goes back to the size alone.
        FMenu->Items().Add(NouvelElementMenu(u"&Effacer", [this](TMenuItem*) {
            FClics = 0;
            FDernier.clear();
            FTouches.clear();
            Afficher();
        }));
        FMenu->Items().Add(NouvelElementMenu(u"-"));
        FMenu->Items().Add(NouvelElementMenu(u"&Quitter", [this](TMenuItem*) { Close(); }));
        Afficher();
    }

    TPanel* Zone() const { return FZone; }

private:
    void Afficher() {
        // The zone is null until the constructor has made it.
        if (!FZone) return;
        String texte = Format(u"%0:d × %1:d", {ClientWidth(), ClientHeight()});
        if (!FDernier.empty()) texte += u"   —   " + FDernier;
        if (!FTouches.empty()) texte += u"   —   touches : " + FTouches;
        FZone->SetCaption(texte);
    }

    // Created with the form as owner, hence plain pointers that are not deleted here.
    TPanel* FBandeau = nullptr;
    TPanel* FBas = nullptr;
    TPanel* FZone = nullptr;
    RefPtr<TPopupMenu> FMenu;
    // Counts the presses of any button but the right one.
    int FClics = 0;
    String FDernier;
    String FTouches;
};

}  // namespace vx
