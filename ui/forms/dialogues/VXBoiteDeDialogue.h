#pragma once
// TVXCustomBoiteDeDialogue: the base of the modal boxes that show one
// content control above a row of standard buttons (message boxes, boxes
// with check boxes or a delay, boxes described by resources).
//
//   auto* boite = CreerVXForm<TVXBoiteDeDialogueGenerale>(
//       proprietaire, TVXBDBoutons{VXBYes, VXBNo}, u"Question", contenu);
//   boite->AjusterTaille(true);           // at least 450 × 80 (96 DPI)
//   boite->ShowModal();                   // mrYes, mrNo...
//   if (boite->BoutonClique() == VXBYes) ...
//
// The content control is borrowed, not owned: parented to the box, it goes
// with the box as any child does unless the caller takes it back (its
// Parent and Align again) once the box is closed. The box is fitted to
// the content and its buttons once made (AfterConstruction) and again each
// time AjusterTaille or SetTailleContenu is called.
//
// Buttons are right-aligned in the order of TVXBDBouton (the highest value
// at the right edge), 6 px apart and from the right edge, and take the tab
// order of that enumeration. A click records the button and closes the
// box, except VXBInfo which only runs its extra handler. Escape records
// the cancel-like button of the set (Annuler, Non pour tous, Non, Fermer)
// and, when the set has none, Annuler: a box the user escapes from never
// reports acceptance.
//
// ShowModal answers BoutonVersModalResult of the button that closed the
// box, whatever the window system's loop ended with: mrNone when the box
// was closed by its frame before any button or Escape.

#include <array>

#include "ui/forms/dialogues/BoutonsDialogue.h"
#include "ui/forms/fiches/VXSkinForm.h"
#include "ui/window/Canvas.h"

namespace vx {

class TVXButton;
class TVXSkinPanel;

class TVXCustomBoiteDeDialogue : public TVXSkinForm {
public:
    // The box of skin 1 with ACaption, AControl as content (may be
    // nullptr) and the buttons of AButtons; hidden, and fitted once
    // AfterConstruction has run.
    TVXCustomBoiteDeDialogue(TComponent* AOwner, TVXBDBoutons AButtons, StringView ACaption,
                             TControl* AControl);
    ~TVXCustomBoiteDeDialogue() override;

    TVXBDBoutons Boutons() const { return FBoutons; }
    // Frees the buttons and builds the row again (VXBAucun is dropped);
    // an empty set hides the button panel.
    void SetBoutons(TVXBDBoutons AValue);
    // Run with the button as Sender before the box closes; ignored for
    // VXBAucun. Kept across SetBoutons.
    void SetSurClicBouton(TVXBDBouton ABouton, TNotifyEvent AEvenement);
    // Enabled given to the button when the row is built next.
    void SetBoutonActif(TVXBDBouton ABouton, bool AActif);
    // This box's caption of the button (empty: the standard one); a button
    // of the set is made again with it, and the row fitted.
    void SetLibelleBouton(TVXBDBouton ABouton, StringView ALibelle);

    // Fits the box around the content; with AAvecMinimum the content is
    // at least 450 × 80 (96-DPI pixels at the box's resolution).
    void AjusterTaille(bool AAvecMinimum);
    // The content takes that size and keeps it: the caption no longer
    // widens it at the next fits.
    void SetTailleContenu(int AWidth, int AHeight);
    TPoint TailleContenu() const { return FTailleContenu; }

    // Focuses the button (the panel when it was not created) when it can
    // take the focus; a failure leaves the focus where it is.
    void DonnerFocusBouton(TVXBDBouton ABouton);
    // Cancel, else NoToAll, else No, else Fermer when in the set; Cancel
    // when none of them is.
    TVXBDBouton BoutonAnnulation() const;
    TVXBDBouton BoutonClique() const { return FBoutonClique; }
    static TModalResult BoutonVersModalResult(TVXBDBouton ABouton) {
        return vx::BoutonVersModalResult(ABouton);
    }
    // The first box among AControle's parents; nullptr when none.
    static TVXCustomBoiteDeDialogue* TrouverBoiteDeDialogue(TControl* AControle);

    TControl* Controle() const { return FControle; }
    TVXSkinPanel* PanelBoutons() const { return FPanelBoutons; }
    // The created button of ABouton; nullptr outside the set.
    TVXButton* Bouton(TVXBDBouton ABouton) const;
    int EpaisseurCadre() const { return FEpaisseurCadre; }
    // The border the boxes that paint a frame keep around everything they
    // hold (header, content and buttons): the form's padding, scaled with
    // the box.
    int BorderWidth() const { return Padding().Left; }
    void SetBorderWidth(int AValeur) { SetPadding({AValeur, AValeur, AValeur, AValeur}); }

    TModalResult ShowModal();
    // Shows the box modally; AAttendre matters only to the boxes that
    // queue (message boxes).
    virtual void Afficher(bool AAttendre);
    virtual void SetTitre(StringView ATitre);
    // A hook for a help button of the header; the boxes never call it.
    virtual void MettreAJourAide() {}

    void ChangeScale(int AM, int AD) override;

protected:
    // Called once the object is whole, before the first fit and before the
    // caption is given to SetTitre: a descendant builds its header above
    // the content there.
    virtual void CreerEntete() {}
    virtual int HauteurEntete() { return 0; }
    void AvantAjustement() override;
    void ApresInitialisationFiche() override;

private:
    void ClicBouton(TControl* ASender);
    void ToucheBoite(TControl* ASender, WORD& AKey, TShiftState AShift);
    void CreerBoutons();
    void PlacerBoutons();
    void CalculerLargeurMinimale();
    void LibererBoutons();
    int HauteurPanelBoutons() const;

    TControl* FControle;
    TVXBDBoutons FBoutons;
    TVXSkinPanel* FPanelBoutons = nullptr;
    std::array<TVXButton*, kNombreBoutonsDialogue> FBoutonsCrees{};
    std::array<int, kNombreBoutonsDialogue> FLargeursBoutons{};
    std::array<TNotifyEvent, kNombreBoutonsDialogue> FSurClicBoutons{};
    std::array<bool, kNombreBoutonsDialogue> FBoutonsActifs{};
    std::array<String, kNombreBoutonsDialogue> FLibellesBoutons{};
    TVXBDBouton FBoutonClique = VXBAucun;
    TPoint FTailleContenu{};
    bool FLargeurAuto = true;
    int FEpaisseurCadre = 3;
};

// The bordered box for general use.
class TVXBoiteDeDialogueGenerale : public TVXCustomBoiteDeDialogue {
public:
    TVXBoiteDeDialogueGenerale(TComponent* AOwner, TVXBDBoutons AButtons, StringView ACaption,
                               TControl* AControl);

protected:
    // A one-pixel frame in the border colour, only without a window frame.
    void PaintWindow(TCanvas& ACanvas) override;
};

}  // namespace vx
