#pragma once
// TEdit: a one-line edit over Qt's native line edit. Keys go through the
// control's key pipeline first, so a KeyPress handler that replaces or
// drops a character changes what the edit receives. The text is kept by
// the control too: it survives the window's re-creation.
//
// Frame: the native edit draws no frame of its own. With BorderStyle
// bsSingle the frame area (WM_NCCALCSIZE) is 2 pixels wide on each side
// and painted as a 1-pixel line in CouleurBordure around the edit's colour;
// a derived edit may reserve more (a zone at the right) by handling
// WM_NCCALCSIZE after this one. The text lies in the client area (the
// native edit's text margins follow the frame), and the frame is painted
// by WM_NCPAINT on the window's image, shown over the native painting.
// Presses in the frame come as WM_NC… messages and never reach the native
// edit (no caret moves under a side button).
//
// ApresToucheNative runs after the native edit handled a key press (its
// caret already moved), with the key the pipeline left; not for a key a
// handler dropped.
//
// PeindreSurNatif paints over the native edit's picture, in client
// coordinates, after Qt drew it (a placeholder of the control's own).
//
// PasswordChar (#0: none) shows every character of the text as that one;
// the text then cannot be copied or cut from the edit.
//
// EM_SETSEL selects (WParam start, LParam end, -1 the end of the text);
// posted from a press handler, it runs after the native edit handled the
// press, which would otherwise move the caret over the selection.
//
// CharCase: with ecUpperCase or ecLowerCase every text that comes in
// (typed, pasted, set by the program, and the text already there when the
// property changes) is mapped in the user's locale. A mapping may change
// the length (ß gives SS): the mapped text is kept, cut to MaxLength.
//
// HideSelection: the selection survives the loss of the focus; while the
// edit does not have the focus it is not shown (True, the default) or stays
// shown (False).

#include <cstdint>

#include "ui/window/controles/ControleFenetre.h"
#include "ui/window/controles/Fiche.h"

class QLineEdit;

namespace vx {

enum TEditCharCase : std::uint8_t { ecNormal, ecUpperCase, ecLowerCase };

// ATexte in ACasse, mapped in the user's locale (ecNormal: unchanged).
String TexteSelonCasse(StringView ATexte, TEditCharCase ACasse);
// Makes ALigne map what is typed or pasted in it to ACasse (ecNormal:
// nothing); the text already there is left alone.
void AppliquerCasseSaisie(QLineEdit& ALigne, TEditCharCase ACasse);

class TEdit : public TWinControl {
public:
    explicit TEdit(TComponent* AOwner);

    String Text() const;
    void SetText(String ATexte);
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int ALongueur);
    bool ReadOnly() const { return FReadOnly; }
    virtual void SetReadOnly(bool A);
    // Selection, in UTF-16 positions.
    int SelStart() const;
    int SelLength() const;
    void SetSel(int AStart, int ALength);
    void SelectAll();
    // bsNone or bsSingle (the other styles are those of forms: bsSingle).
    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle A);
    // The native edit's placeholder (shown while the text is empty).
    const String& TextHint() const { return FTextHint; }
    void SetTextHint(String A);
    Char PasswordChar() const { return FPasswordChar; }
    void SetPasswordChar(Char A);
    // Where the text lies: 0 left, 1 right, 2 centred (the order of the
    // drawing kit's TAlignment).
    int AlignementTexte() const { return FAlignementTexte; }
    void SetAlignementTexte(int A);
    TEditCharCase CharCase() const { return FCharCase; }
    void SetCharCase(TEditCharCase A);
    bool HideSelection() const { return FHideSelection; }
    void SetHideSelection(bool A);
    // The frame asked again; the text margins follow it.
    void RecalculerCadre();

    TNotifyEvent OnChange;

protected:
    QWidget* CreerWidget(QWidget* AParent) override;
    void CreateWnd() override;
    void BoundsChanged() override;
    void Dispatch(TMessage& AMessage) override;
    virtual TColor CouleurBordure() const { return clBtnShadow; }
    virtual void PeindreSurNatif(TCanvas& /*ACanvas*/) {}
    virtual void ApresToucheNative(WORD /*AKey*/, TShiftState /*AShift*/) {}

private:
    friend class THoteEdition;
    QLineEdit* Ligne() const;
    void AppliquerMarges();
    void AppliquerMasque();
    void AppliquerSelectionCachee();

    int FMaxLength = 0;
    bool FReadOnly = false;
    TFormBorderStyle FBorderStyle = bsSingle;
    String FTextHint;
    int FAlignementTexte = 0;
    Char FPasswordChar = 0;
    TEditCharCase FCharCase = ecNormal;
    bool FHideSelection = true;
};

}  // namespace vx
