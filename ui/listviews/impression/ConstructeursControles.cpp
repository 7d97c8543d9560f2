/*
 * Builds the controls of the print panels, so that a screen can be laid out as a list of calls
 * with names, places and captions. Each builder creates its control through Nouveau, sets what is
 * particular to its type, then places it; those that take margins finish with Aligner. Coordinates
 * given as X and Y are mostly shifted down by Decalage when the parent is a group box, whereas
 * several rectangle forms take their top as it stands. Check which form is called before moving a
 * control.
 */
#include "ui/listviews/impression/ConstructeursControles.h"

#include <memory>

#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/ComboSkin.h"
#include "ui/controls/saisies/EditionNumerique.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/drawing/images/ImagePngVX.h"
#include "ui/forms/conteneurs/GroupBox.h"
#include "ui/forms/patience/ImageLogo.h"
#include "ui/forms/titres/PanelTitre.h"

namespace vx::ConstructionImpression {

namespace {

// The control is created with AOwner as its owner, and the pointer returned is for setting it up,
// not for deleting it. The parent is set here, before any builder places the control or reads its
// default size.
template <class T>
T* Nouveau(TComponent* AOwner, const String& ANom, TWinControl* AParent) {
    auto* c = new T(AOwner);
    c->SetName(ANom);
    c->SetParent(AParent);
    return c;
}

// Margins and their flag come before the alignment, so a layout started by SetAlign already finds
// them. With alNone the flag is off: the margins are stored but not applied, and the position set
// by the builder stands.
void Aligner(TControl* AControle, TAlign AAlign, const TMargins& AMarges) {
    AControle->SetMargins(AMarges);
    AControle->SetAlignWithMargins(AAlign != alNone);
    AControle->SetAlign(AAlign);
}

// Top and bottom move together, so the height is kept: with a shift of d, a box from 10 to 50 runs
// from 10 + d to 50 + d and is still 40 high.
TRect Decale(const TWinControl* AParent, const TRect& ABornes) {
    const int d = Decalage(AParent);
    return {ABornes.Left, ABornes.Top + d, ABornes.Right, ABornes.Bottom + d};
}

}  // namespace

// Only the direct parent counts: a control on a panel that itself sits in a group box gets 0. The
// cast also accepts classes derived from the group box, and gives 0 for a null parent.
int Decalage(const TWinControl* AParent) {
    return dynamic_cast<const TVXCustomGroupBox*>(AParent) ? kDecalageGroupe : 0;
}

TVXRadioButton* Radio(TComponent* AOwner, const String& ANom, TWinControl* AParent, int X, int Y,
                      const String& ACaption, bool AVisible) {
    auto* r = Nouveau<TVXRadioButton>(AOwner, ANom, AParent);
    r->SetCaption(ACaption);
    r->SetVisible(AVisible);
    r->SetLeft(X);
    r->SetTop(Y + Decalage(AParent));
    return r;
}

// The list style lets the user choose an entry but not type one. The height passed back is the
// control's own, so only place and width are imposed.
TVXComboBox* Combo(TComponent* AOwner, const String& ANom, TWinControl* AParent, int X, int Y,
                   int ALargeur, bool ATrie) {
    auto* c = Nouveau<TVXComboBox>(AOwner, ANom, AParent);
    c->SetStyle(csDropDownList);
    c->SetSorted(ATrie);
    c->SetBounds(X, Y + Decalage(AParent), ALargeur, c->Height());
    return c;
}

// Reuses the positioned form at 0, 0, then aligns; the width still matters for an alignment that
// keeps it, such as left or right.
TVXComboBox* Combo(TComponent* AOwner, const String& ANom, TWinControl* AParent, TAlign AAlign,
                   const TMargins& AMarges, int ALargeur, bool ATrie) {
    TVXComboBox* c = Combo(AOwner, ANom, AParent, 0, 0, ALargeur, ATrie);
    Aligner(c, AAlign, AMarges);
    return c;
}

TVXEdit* Edit(TComponent* AOwner, const String& ANom, TWinControl* AParent, int X, int Y,
              int ALargeur) {
    auto* e = Nouveau<TVXEdit>(AOwner, ANom, AParent);
    e->SetBounds(X, Y + Decalage(AParent), ALargeur, e->Height());
    return e;
}

TVXEdit* Edit(TComponent* AOwner, const String& ANom, TWinControl* AParent, const TRect& ARect,
              TAlign AAlign, const TMargins& AMarges) {
    auto* e = Nouveau<TVXEdit>(AOwner, ANom, AParent);
    // No group shift here: the top is used as given. A height of 0 means the control's own, so {0,
    // 0, 120, 0} gives a field 120 wide at its default height; the width has no such fallback.
    e->SetBounds(ARect.Left, ARect.Top, ARect.Largeur(),
                 ARect.Hauteur() > 0 ? ARect.Hauteur() : e->Height());
    Aligner(e, AAlign, AMarges);
    return e;
}

TVXNumericEdit* EditNumerique(TComponent* AOwner, const String& ANom, TWinControl* AParent, int X,
                              int Y, int ALargeur, bool AVisible) {
    auto* e = Nouveau<TVXNumericEdit>(AOwner, ANom, AParent);
    e->SetValueType(vtFloat);
    e->SetMinValue(0);
    // The range 0 to 99 is the same for every caller; a field that needs larger values must have
    // it changed after this call.
    e->SetMaxValue(99);
    e->SetDecimal(2);
    e->SetShowDigits(true);
    e->SetVisible(AVisible);
    e->SetBounds(X, Y + Decalage(AParent), ALargeur, e->Height());
    return e;
}

TVXPanelTitre* PanelTitre(TComponent* AOwner, const String& ANom, TWinControl* AParent,
                          const String& ACaption, TAlign AAlign, const TRect& ABornes,
                          const TMargins& AMarges) {
    auto* p = Nouveau<TVXPanelTitre>(AOwner, ANom, AParent);
    p->SetCaption(ACaption);
    p->SetBounds(ABornes.Left, ABornes.Top, ABornes.Largeur(), ABornes.Hauteur());
    Aligner(p, AAlign, AMarges);
    return p;
}

TVXSkinPanel* Panel(TComponent* AOwner, const String& ANom, TWinControl* AParent,
                    const String& ACaption, TAlign AAlign, const TRect& ABornes,
                    const TMargins& AMarges) {
    auto* p = Nouveau<TVXSkinPanel>(AOwner, ANom, AParent);
    p->SetCaption(ACaption);
    // An empty text turns the caption display off, which makes a plain container.
    p->SetShowCaption(!ACaption.empty());
    p->SetBounds(ABornes.Left, ABornes.Top, ABornes.Largeur(), ABornes.Hauteur());
    Aligner(p, AAlign, AMarges);
    return p;
}

TVXLabel* Label(TComponent* AOwner, const String& ANom, TWinControl* AParent, int X, int Y,
                const String& ACaption, bool AVisible) {
    auto* l = Nouveau<TVXLabel>(AOwner, ANom, AParent);
    l->SetCaption(ACaption);
    l->SetVisible(AVisible);
    l->SetLeft(X);
    l->SetTop(Y + Decalage(AParent));
    return l;
}

TVXLabel* Label(TComponent* AOwner, const String& ANom, TWinControl* AParent, const TRect& ARect,
                TAlign AAlign, const TMargins& AMarges, const String& ACaption) {
    auto* l = Nouveau<TVXLabel>(AOwner, ANom, AParent);
    l->SetCaption(ACaption);
    // Width and height fall back separately on the label's current size, read once the caption is
    // set: {0, 0, 0, 20} keeps the label's width and makes it 20 high.
    l->SetBounds(ARect.Left, ARect.Top, ARect.Largeur() > 0 ? ARect.Largeur() : l->Width(),
                 ARect.Hauteur() > 0 ? ARect.Hauteur() : l->Height());
    Aligner(l, AAlign, AMarges);
    return l;
}

TVXGroupBox* GroupBox(TComponent* AOwner, const String& ANom, TWinControl* AParent,
                      const String& ACaption, TAlign AAlign, const TRect& ABornes,
                      const TMargins& AMarges) {
    auto* g = Nouveau<TVXGroupBox>(AOwner, ANom, AParent);
    g->SetCaption(ACaption);
    // Unlike the two panel builders, a group box placed inside another one is shifted, as a whole
    // and without changing its height.
    const TRect r = Decale(AParent, ABornes);
    g->SetBounds(r.Left, r.Top, r.Largeur(), r.Hauteur());
    Aligner(g, AAlign, AMarges);
    return g;
}

TVXCheckBox* Case(TComponent* AOwner, const String& ANom, TWinControl* AParent, int X, int Y,
                  const String& ACaption, TAlign AAlign) {
    auto* c = Nouveau<TVXCheckBox>(AOwner, ANom, AParent);
    c->SetCaption(ACaption);
    c->SetLeft(X);
    c->SetTop(Y + Decalage(AParent));
    // The fixed margins act only on an aligned box; with alNone, Aligner leaves them unused and X
    // and Y decide.
    Aligner(c, AAlign, {6, 0, 0, 0});
    return c;
}

TVXCheckBox* Case(TComponent* AOwner, const String& ANom, TWinControl* AParent, const TRect& ARect,
                  const String& ACaption, TAlign AAlign) {
    auto* c = Nouveau<TVXCheckBox>(AOwner, ANom, AParent);
    c->SetCaption(ACaption);
    c->SetBounds(ARect.Left, ARect.Top, ARect.Largeur(), ARect.Hauteur());
    // Words wrap within a given width; without one the caption keeps its line.
    c->SetWordWrap(ARect.Largeur() > 0);
    // Comes after the bounds and the wrapping, so that the automatic size starts from the width
    // given.
    c->SetAutoSize(true);
    Aligner(c, AAlign, {6, 0, 0, 0});
    return c;
}

TVXButton* Bouton(TComponent* AOwner, const String& ANom, TWinControl* AParent,
                  const String& ACaption, TAlign AAlign, const TMargins& AMarges,
                  const TRect* ARect) {
    auto* b = Nouveau<TVXButton>(AOwner, ANom, AParent);
    b->SetCaption(ACaption);
    // Without a rectangle the button keeps its default size and place, which suits one placed by
    // its alignment.
    if (ARect)
        b->SetBounds(ARect->Left, ARect->Top + Decalage(AParent), ARect->Largeur(),
                     ARect->Hauteur());
    Aligner(b, AAlign, AMarges);
    return b;
}

TVXFlatBoutonImage* BoutonImage(TComponent* AOwner, const String& ANom, TWinControl* AParent,
                                TAlign AAlign, int X, int Y) {
    auto* b = Nouveau<TVXFlatBoutonImage>(AOwner, ANom, AParent);
    b->SetLeft(X);
    b->SetTop(Y);
    // Aligner is not used, so the margins stay at the control's defaults, and Y is not shifted in
    // a group box.
    b->SetAlign(AAlign);
    return b;
}

TImageLogo* Image(TComponent* AOwner, const String& ANom, TWinControl* AParent,
                  const String& ARessource, int X, int Y) {
    auto* i = Nouveau<TImageLogo>(AOwner, ANom, AParent);
    auto image = std::make_unique<TVXPngImage>();
    try {
        // Drawn at the screen's resolution; the control is placed at 96
        // DPI and scaled with its form.
        image->LoadFromResourceName(ARessource);
        // The size must be read before the next line moves the picture away, since the pointer is
        // null afterwards. If SetPicture throws an Exception, the handler brings the control back
        // to an empty size.
        i->SetBounds(X, Y, image->LargeurNoDPI(), image->HauteurNoDPI());
        i->SetPicture(std::move(image));
    } catch (const Exception&) {
        // A missing picture leaves an empty control: the choice still works.
        i->SetBounds(X, Y, 0, 0);
    }
    i->SetStretch(false);
    return i;
}

}  // namespace vx::ConstructionImpression
