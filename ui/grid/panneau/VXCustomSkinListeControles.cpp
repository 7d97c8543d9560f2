// The panel's factory of drawn controls: every call goes to its engine,
// which makes, owns and places them; and the picture of the fixed bottom
// rows their controls paint on.
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"

namespace vx {

// Passes requests for drawn controls from the panel to its engine, and keeps the one thing the
// panel holds itself, the picture of the fixed bottom rows. The Ajouter methods move the callback
// on, where there is one, and hand back the engine's pointer, which the caller may use but not
// delete. The Supprimer methods take controls out again through the same engine, so the panel has
// no list of its own to keep in step. The picture is made on first demand, and
// CanvasImageFixedBottomRows can ask for its canvas without making it.
TDrawButton* TVXCustomSkinListe::AjouterBoutonCellule(const String& ANom,
                                                      const String& ARessourcePng,
                                                      const String& AHint, TNotifyEventCmd ASurClic,
                                                      TypeDrawCtrlKind AGenre) {
    return FGrille->AjouterBoutonCellule(ANom, ARessourcePng, AHint, std::move(ASurClic), AGenre);
}

// One callback is given for the whole set, and there is no hint parameter at this level.
TDrawGroupButtons* TVXCustomSkinListe::AjouterBoutonsGroupes(const String& ANom,
                                                             TNotifyEventCmd ASurClic,
                                                             TypeDrawCtrlKind AGenre) {
    return FGrille->AjouterBoutonsGroupes(ANom, std::move(ASurClic), AGenre);
}

// The only one of these creators that takes no name, so the caller should keep the returned
// pointer if it needs this control again. Its callback has its own type, not the plain click
// event.
TDrawZoneRects* TVXCustomSkinListe::AjouterZonesRects(TSurClicZonesRects ASurClic,
                                                      TypeDrawCtrlKind AGenre) {
    return FGrille->AjouterZonesRects(std::move(ASurClic), AGenre);
}

// The callback is of the combo's own change type, so a TNotifyEventCmd handler written for the
// buttons is not simply interchangeable with it.
TDrawCombobox* TVXCustomSkinListe::AjouterComboCellule(const String& ANom, const String& AHint,
                                                       TSurChangementComboCellule ASurChangement,
                                                       TypeDrawCtrlKind AGenre) {
    return FGrille->AjouterComboCellule(ANom, AHint, std::move(ASurChangement), AGenre);
}

TDrawButton* TVXCustomSkinListe::AjouterBoutonMenu(const String& ANom, const String& AHint,
                                                   TNotifyEventCmd ASurClic,
                                                   TypeDrawCtrlKind AGenre) {
    return FGrille->AjouterBoutonMenu(ANom, AHint, std::move(ASurClic), AGenre);
}

// The picture is a single character code instead of a PNG resource. ALargeur and AHauteur come
// after the callback, width first; both are plain ints, so swapping them compiles without a word.
TDrawButton* TVXCustomSkinListe::AjouterBoutonCaractere(const String& ANom, TypeCodeChar ACode,
                                                        const String& AHint,
                                                        TNotifyEventCmd ASurClic, int ALargeur,
                                                        int AHauteur, TypeDrawCtrlKind AGenre) {
    return FGrille->AjouterBoutonCaractere(ANom, ACode, AHint, std::move(ASurClic), ALargeur,
                                           AHauteur, AGenre);
}

// ACode comes first and ACodeEnfonce second. They share one type, so a call that swaps them still
// compiles and exchanges the two pictures.
TDrawButton* TVXCustomSkinListe::AjouterBoutonCaracteres(const String& ANom, TypeCodeChar ACode,
                                                         TypeCodeChar ACodeEnfonce,
                                                         const String& AHint,
                                                         TNotifyEventCmd ASurClic, int ALargeur,
                                                         int AHauteur, TypeDrawCtrlKind AGenre) {
    return FGrille->AjouterBoutonCaracteres(ANom, ACode, ACodeEnfonce, AHint, std::move(ASurClic),
                                            ALargeur, AHauteur, AGenre);
}

// Same pair of pictures as above, but each is a full TypeInfoChar instead of a bare code. Both are
// passed by reference in the same order, normal glyph first.
TDrawButton* TVXCustomSkinListe::AjouterBoutonInfosCaracteres(
    const String& ANom, const TypeInfoChar& AGlyphe, const TypeInfoChar& AGlypheEnfonce,
    const String& AHint, TNotifyEventCmd ASurClic, int ALargeur, int AHauteur,
    TypeDrawCtrlKind AGenre) {
    return FGrille->AjouterBoutonInfosCaracteres(ANom, AGlyphe, AGlypheEnfonce, AHint,
                                                 std::move(ASurClic), ALargeur, AHauteur, AGenre);
}

// The form with one glyph: use AjouterBoutonInfosCaracteres when the pressed state needs its own.
TDrawButton* TVXCustomSkinListe::AjouterBoutonInfoCaractere(const String& ANom,
                                                            const TypeInfoChar& AGlyphe,
                                                            const String& AHint,
                                                            TNotifyEventCmd ASurClic, int ALargeur,
                                                            int AHauteur, TypeDrawCtrlKind AGenre) {
    return FGrille->AjouterBoutonInfoCaractere(ANom, AGlyphe, AHint, std::move(ASurClic), ALargeur,
                                               AHauteur, AGenre);
}

// ACaption comes before AHint and both are strings, so the compiler cannot catch an exchange of
// the two.
TDrawCheckbox* TVXCustomSkinListe::AjouterCaseACocher(const String& ANom, const String& ACaption,
                                                      const String& AHint, TNotifyEventCmd ASurClic,
                                                      TypeDrawCtrlKind AGenre) {
    return FGrille->AjouterCaseACocher(ANom, ACaption, AHint, std::move(ASurClic), AGenre);
}

// AGroupe goes to the engine as it stands. The panel neither checks the number nor records which
// buttons share it.
TDrawRadioButton* TVXCustomSkinListe::AjouterBoutonRadio(const String& ANom, const String& ACaption,
                                                         const String& AHint, int AGroupe,
                                                         TNotifyEventCmd ASurClic,
                                                         TypeDrawCtrlKind AGenre) {
    return FGrille->AjouterBoutonRadio(ANom, ACaption, AHint, AGroupe, std::move(ASurClic), AGenre);
}

// Four strings in a row: the name, the two texts, then the hint. Keep this order when changing the
// signature, since a mismatch with the engine's would still compile.
TDrawToggleSwitch* TVXCustomSkinListe::AjouterInterrupteur(
    const String& ANom, const String& ATexte1, const String& ATexte2, const String& AHint,
    TNotifyEventCmd ASurClic, TypeDrawCtrlKind AGenre) {
    return FGrille->AjouterInterrupteur(ANom, ATexte1, ATexte2, AHint, std::move(ASurClic), AGenre);
}

// An image takes no callback; for a picture that answers clicks, use one of the button creators.
TDrawImage* TVXCustomSkinListe::AjouterImageRessource(const String& ANom,
                                                      const String& ARessourcePng,
                                                      const String& AHint,
                                                      TypeDrawCtrlKind AGenre) {
    return FGrille->AjouterImageRessource(ANom, ARessourcePng, AHint, AGenre);
}

// A single ATaille stands where the character buttons take a width and a height.
TDrawImage* TVXCustomSkinListe::AjouterImageCaractere(const String& ANom,
                                                      const TypeInfoChar& AGlyphe,
                                                      const String& AHint, int ATaille,
                                                      TypeDrawCtrlKind AGenre) {
    return FGrille->AjouterImageCaractere(ANom, AGlyphe, AHint, ATaille, AGenre);
}

// Takes neither caption nor picture, only a name, a hint and the click callback.
TTransparentZoneClick* TVXCustomSkinListe::AjouterZoneClic(const String& ANom, const String& AHint,
                                                           TNotifyEventCmd ASurClic,
                                                           TypeDrawCtrlKind AGenre) {
    return FGrille->AjouterZoneClic(ANom, AHint, std::move(ASurClic), AGenre);
}

// Pointers kept from the Ajouter methods must be dropped after this call, since the engine that
// owned the controls has removed them.
void TVXCustomSkinListe::SupprimerDrawControls() {
    FGrille->SupprimerDrawControls();
}

// Takes the pointer an Ajouter method returned, and passes the engine's result back unchanged. The
// caller's copy of the pointer is not reset, so it must be forgotten too.
std::int32_t TVXCustomSkinListe::SupprimerDrawControl(TDrawControl* AControl) {
    return FGrille->SupprimerDrawControl(AControl);
}

// AClasse is a predicate and not a type, so one call can pick out controls by whatever test the
// caller writes.
void TVXCustomSkinListe::SupprimerDrawControlsDeClasse(const TPredicatDrawControl& AClasse) {
    FGrille->SupprimerDrawControlsDeClasse(AClasse);
}

// The bitmap is made on the first call and the same one is returned as long as the member holds
// it. It is built with no size, so whoever paints on it must set one.
TBitmap& TVXCustomSkinListe::ImageFixedBottomRows() {
    if (!FImageFixedBottomRows) FImageFixedBottomRows = std::make_unique<TBitmap>();
    return *FImageFixedBottomRows;
}

TCanvas* TVXCustomSkinListe::CanvasImageFixedBottomRows(bool ACreer) {
    // This test has to come before ImageFixedBottomRows, which would otherwise make the bitmap
    // even for a caller that passed false. Once the picture exists ACreer no longer matters; with
    // ACreer false the caller must be ready for null.
    if (!FImageFixedBottomRows && !ACreer) return nullptr;
    return &ImageFixedBottomRows().Canvas();
}

}  // namespace vx
