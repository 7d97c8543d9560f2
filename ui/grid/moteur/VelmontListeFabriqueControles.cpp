// The grid's factory of drawn controls (what the data source and the
// column descriptors make cells' controls with): each control is made on
// the host and canvases of the area it lives in, named, hinted, sized,
// given its handler and registered; and the removals.
#include <algorithm>

#include "ui/controls/dessines/DrawCases.h"
#include "ui/controls/dessines/DrawImage.h"
#include "ui/controls/dessines/DrawInterrupteur.h"
#include "ui/controls/dessines/DrawZoneRects.h"
#include "ui/controls/listes/VXListBox.h"
#include "ui/grid/colonnes/BoutonCellule.h"
#include "ui/grid/colonnes/BoutonsGroupesCellule.h"
#include "ui/grid/colonnes/CelluleCombo.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/colonnes/TablesInfoColonne.h"
#include "ui/grid/colonnes/ZoneClicCellule.h"
#include "ui/grid/moteur/VelmontListe.h"

namespace vx {

// --- Where a control lives --------------------------------------------------

std::optional<TVelmontListe::TZoneControle> TVelmontListe::ZoneControle(TypeDrawCtrlKind AGenre) {
    // The result gives the host, the canvas, the alternate canvas and whether the control paints
    // directly. An empty result means that the kind has no area: CreerControle passes it on as an
    // empty owner, and the factory methods turn that into a null pointer, which their callers must
    // expect.
    switch (AGenre) {
        case dckInnerCells:
        case dckInnerCellsOverlay:
            // An overlay control paints straight on the window, over the
            // cells, so that it never waits for the bitmap to be copied.
            return TZoneControle{this, &FBitmap.Canvas(), GetCanvasControle(),
                                 AGenre == dckInnerCellsOverlay};
        case dckFixedBottomCells: {
            // Both FListe and its panel may be null. Either way there is no window to host the
            // control, so the kind is treated as having no area.
            TWinControl* panneau = FListe ? FListe->ControlePanneau() : nullptr;
            if (!panneau) return std::nullopt;
            // The host here is the panel and not the grid, so a control of this area is not placed
            // in the grid's client coordinates. PositionListeZoneFixe does the conversion when
            // something has to be shown over the grid.
            return TZoneControle{panneau, FListe->CanvasImageFixedBottomRows(true),
                                 &panneau->CanvasFenetre(), false};
        }
        default:
            // No area of the list shows the fixed right columns' controls:
            // one made there could never be seen nor clicked.
            return std::nullopt;
    }
}

// Builds a control of class T and sets what all the kinds have in common, without registering it.
// Until Enregistrer is called, the returned owner holds the control, and dropping that owner gives
// it up.
template <class T>
Possede<T> TVelmontListe::CreerControle(TypeDrawCtrlKind AGenre, const String& ANom,
                                        const String& AHint) {
    const std::optional<TZoneControle> zone = ZoneControle(AGenre);
    if (!zone) return {};
    auto controle =
        CreerPossede<T>(zone->Hote, zone->Canvas, zone->CanvasAlterne, zone->Direct, crCurseurClic);
    controle->SetName(ANom);
    controle->SetHint(AHint);
    // The grid routes the mouse and the hover by this kind.
    controle->SetKind(static_cast<std::uint8_t>(AGenre));
    return controle;
}

// Hands the ownership to the grid and gives back a bare address for further settings. The caller
// does not own it and must not use it once the control has been removed from the grid.
template <class T>
T* TVelmontListe::Enregistrer(Possede<T> AControl) {
    // The address is read before the move, because AControl can no longer be relied on to hold it
    // afterwards.
    T* controle = AControl.get();
    AjouterControleDessine(std::move(AControl));
    return controle;
}

// The drop-down list is made at the first call and kept, so the combos made by AjouterComboCellule
// all work with one and the same list.
TAutoCloseListBoxAbstractLinker& TVelmontListe::ListeDeroulante() {
    if (!FListeDeroulante)
        FListeDeroulante = std::make_unique<TAutoCloseListBoxAbstractLinker>(this);
    return *FListeDeroulante;
}

// APoint is changed in place, in two steps whose order matters: the panel can only convert a point
// that is already in its own coordinates. With no panel, only the control's offset is applied.
void TVelmontListe::PositionListeZoneFixe(TDrawControl* AControl, TPoint& APoint) {
    // The list is the grid's child: the point goes from the fixed area to
    // the panel, then from the panel to the grid through the screen.
    DecalageControle(AControl, APoint);
    if (TWinControl* panneau = FListe ? FListe->ControlePanneau() : nullptr)
        APoint = ScreenToClient(panneau->ClientToScreen(APoint));
}

// --- Creations --------------------------------------------------------------

TDrawButton* TVelmontListe::AjouterBoutonCellule(const String& ANom, const String& ARessourcePng,
                                                 const String& AHint, TNotifyEventCmd ASurClic,
                                                 TypeDrawCtrlKind AGenre) {
    // The factory methods that build a control share this order: create, return null if the kind
    // has no area, configure, then register. Registering comes last, so the grid receives a
    // control that already has its picture and handler.
    Possede<TCellButton> bouton = CreerControle<TCellButton>(AGenre, ANom, AHint);
    if (!bouton) return nullptr;
    bouton->SetImageRessource(ARessourcePng);
    bouton->SetOnClick(std::move(ASurClic));
    return Enregistrer(std::move(bouton));
}

TDrawGroupButtons* TVelmontListe::AjouterBoutonsGroupes(const String& ANom,
                                                        TNotifyEventCmd ASurClic,
                                                        TypeDrawCtrlKind AGenre) {
    Possede<TCellGroupedButton> boutons = CreerControle<TCellGroupedButton>(AGenre, ANom, {});
    if (!boutons) return nullptr;
    // This height is taken from CoteTailleStandard(0), whereas the glyph buttons and glyph images
    // take their default side from CoteTailleStandard(1).
    boutons->SetHeight(CoteTailleStandard(0));
    boutons->SetOnClick(std::move(ASurClic));
    return Enregistrer(std::move(boutons));
}

TDrawZoneRects* TVelmontListe::AjouterZonesRects(TSurClicZonesRects ASurClic,
                                                 TypeDrawCtrlKind AGenre) {
    // Name and hint are left empty, so the returned pointer is what tells one set of zones from
    // another.
    Possede<TDrawZoneRects> zones = CreerControle<TDrawZoneRects>(AGenre, {}, {});
    if (!zones) return nullptr;
    zones->SetHeight(CoteTailleStandard(0));
    zones->FOnZoneClick = std::move(ASurClic);
    return Enregistrer(std::move(zones));
}

TDrawCombobox* TVelmontListe::AjouterComboCellule(const String& ANom, const String& AHint,
                                                  TSurChangementComboCellule ASurChangement,
                                                  TypeDrawCtrlKind AGenre) {
    Possede<TCellComboBox> combo = CreerControle<TCellComboBox>(AGenre, ANom, AHint);
    if (!combo) return nullptr;
    // The combo receives the address of the grid's shared list, not a list of its own. That list
    // must therefore stay alive as long as a combo may open it.
    combo->FListe = &ListeDeroulante();
    // Only the fixed bottom area needs this conversion, its host being the panel; a combo of the
    // inner cells already has the grid as host. The callback keeps the grid's bare address, so the
    // combo must not outlive the grid.
    if (AGenre == dckFixedBottomCells)
        combo->FOnPositionListe = [this](TDrawControl* AControl, TPoint& APoint) {
            PositionListeZoneFixe(AControl, APoint);
        };
    combo->FOnChange = std::move(ASurChangement);
    return Enregistrer(std::move(combo));
}

TDrawButton* TVelmontListe::AjouterBoutonMenu(const String& ANom, const String& AHint,
                                              TNotifyEventCmd ASurClic, TypeDrawCtrlKind AGenre) {
    Possede<TCellButton> bouton = CreerControle<TCellButton>(AGenre, ANom, AHint);
    if (!bouton) return nullptr;
    // This is the only difference from AjouterBoutonCellule: the three dots take the place of the
    // resource image.
    bouton->SetTroisPoints(true);
    bouton->SetOnClick(std::move(ASurClic));
    return Enregistrer(std::move(bouton));
}

TDrawButton* TVelmontListe::AjouterBoutonCaractere(const String& ANom, TypeCodeChar ACode,
                                                   const String& AHint, TNotifyEventCmd ASurClic,
                                                   int ALargeur, int AHauteur,
                                                   TypeDrawCtrlKind AGenre) {
    // A button with one character is a button with two glyphs whose pressed glyph is Empty(). The
    // null result and the meaning of a zero size are those of AjouterBoutonInfosCaracteres.
    return AjouterBoutonInfosCaracteres(
        ANom, TypeInfoChar::CreateBasic(ACode, clNone, efsNormal, rNormal), TypeInfoChar::Empty(),
        AHint, std::move(ASurClic), ALargeur, AHauteur, AGenre);
}

TDrawButton* TVelmontListe::AjouterBoutonCaracteres(const String& ANom, TypeCodeChar ACode,
                                                    TypeCodeChar ACodeEnfonce, const String& AHint,
                                                    TNotifyEventCmd ASurClic, int ALargeur,
                                                    int AHauteur, TypeDrawCtrlKind AGenre) {
    // Both glyphs are built with the same arguments apart from the character code, so the pressed
    // state differs from the normal one by its character alone.
    return AjouterBoutonInfosCaracteres(
        ANom, TypeInfoChar::CreateBasic(ACode, clNone, efsNormal, rNormal),
        TypeInfoChar::CreateBasic(ACodeEnfonce, clNone, efsNormal, rNormal), AHint,
        std::move(ASurClic), ALargeur, AHauteur, AGenre);
}

TDrawButton* TVelmontListe::AjouterBoutonInfosCaracteres(const String& ANom,
                                                         const TypeInfoChar& AGlyphe,
                                                         const TypeInfoChar& AGlypheEnfonce,
                                                         const String& AHint,
                                                         TNotifyEventCmd ASurClic, int ALargeur,
                                                         int AHauteur, TypeDrawCtrlKind AGenre) {
    Possede<TCellButton> bouton = CreerControle<TCellButton>(AGenre, ANom, AHint);
    if (!bouton) return nullptr;
    // Width and height fall back to the standard side independently: a width of 30 with a height
    // of 0 gives a button 30 wide and one standard side high.
    const int cote = CoteTailleStandard(1);
    // SetInfosChar takes the height before the width, the reverse of this method's own parameters.
    // Both are plain integers, so swapping them would compile without a word.
    bouton->SetInfosChar(AGlyphe, AGlypheEnfonce, AHauteur != 0 ? AHauteur : cote,
                         ALargeur != 0 ? ALargeur : cote);
    bouton->SetOnClick(std::move(ASurClic));
    return Enregistrer(std::move(bouton));
}

TDrawButton* TVelmontListe::AjouterBoutonInfoCaractere(const String& ANom,
                                                       const TypeInfoChar& AGlyphe,
                                                       const String& AHint,
                                                       TNotifyEventCmd ASurClic, int ALargeur,
                                                       int AHauteur, TypeDrawCtrlKind AGenre) {
    // The caller's glyph goes through unchanged, where AjouterBoutonCaractere builds one from a
    // character code.
    return AjouterBoutonInfosCaracteres(ANom, AGlyphe, TypeInfoChar::Empty(), AHint,
                                        std::move(ASurClic), ALargeur, AHauteur, AGenre);
}

TDrawCheckbox* TVelmontListe::AjouterCaseACocher(const String& ANom, const String& ACaption,
                                                 const String& AHint, TNotifyEventCmd ASurClic,
                                                 TypeDrawCtrlKind AGenre) {
    Possede<TDrawCheckbox> caseACocher = CreerControle<TDrawCheckbox>(AGenre, ANom, AHint);
    if (!caseACocher) return nullptr;
    caseACocher->SetCaption(ACaption);
    caseACocher->SetOnClick(std::move(ASurClic));
    return Enregistrer(std::move(caseACocher));
}

TDrawRadioButton* TVelmontListe::AjouterBoutonRadio(const String& ANom, const String& ACaption,
                                                    const String& AHint, int AGroupe,
                                                    TNotifyEventCmd ASurClic,
                                                    TypeDrawCtrlKind AGenre) {
    Possede<TDrawRadioButton> radio = CreerControle<TDrawRadioButton>(AGenre, ANom, AHint);
    if (!radio) return nullptr;
    radio->SetCaption(ACaption);
    // The group number is set before Enregistrer, since the registration is where the control
    // comes under the group rule.
    radio->SetGroupe(AGroupe);
    radio->SetOnClick(std::move(ASurClic));
    // The registration gives it the group rule over all the grid's
    // controls (the others of its group unchecked, the host repainted).
    return Enregistrer(std::move(radio));
}

TDrawToggleSwitch* TVelmontListe::AjouterInterrupteur(const String& ANom, const String& ATexte1,
                                                      const String& ATexte2, const String& AHint,
                                                      TNotifyEventCmd ASurClic,
                                                      TypeDrawCtrlKind AGenre) {
    Possede<TDrawToggleSwitch> interrupteur = CreerControle<TDrawToggleSwitch>(AGenre, ANom, AHint);
    if (!interrupteur) return nullptr;
    interrupteur->SetTextes(ATexte1, ATexte2);
    interrupteur->SetOnClick(std::move(ASurClic));
    return Enregistrer(std::move(interrupteur));
}

TDrawImage* TVelmontListe::AjouterImageRessource(const String& ANom, const String& ARessourcePng,
                                                 const String& AHint, TypeDrawCtrlKind AGenre) {
    Possede<TDrawImage> image = CreerControle<TDrawImage>(AGenre, ANom, AHint);
    if (!image) return nullptr;
    // Neither of the two image factories takes a click handler, so none is set on the control
    // here.
    image->SetImageRessource(ARessourcePng);
    return Enregistrer(std::move(image));
}

TDrawImage* TVelmontListe::AjouterImageCaractere(const String& ANom, const TypeInfoChar& AGlyphe,
                                                 const String& AHint, int ATaille,
                                                 TypeDrawCtrlKind AGenre) {
    Possede<TDrawImage> image = CreerControle<TDrawImage>(AGenre, ANom, AHint);
    if (!image) return nullptr;
    // Only 0 stands for the standard side; any other size, even a negative one, is passed on as
    // given.
    image->SetInfoChar(AGlyphe, ATaille != 0 ? ATaille : CoteTailleStandard(1));
    return Enregistrer(std::move(image));
}

TTransparentZoneClick* TVelmontListe::AjouterZoneClic(const String& ANom, const String& AHint,
                                                      TNotifyEventCmd ASurClic,
                                                      TypeDrawCtrlKind AGenre) {
    Possede<TCellZoneClick> zone = CreerControle<TCellZoneClick>(AGenre, ANom, AHint);
    if (!zone) return nullptr;
    // The handler is all that is set beyond the name and hint: the zone receives no picture,
    // caption or size here, so its place has to come from elsewhere.
    zone->SetOnClick(std::move(ASurClic));
    return Enregistrer(std::move(zone));
}

// --- Removals ---------------------------------------------------------------

TVelmontListe::TGardeDispatchControle::TGardeDispatchControle(TVelmontListe& AGrille)
    : FGrille(AGrille) {
    // A counter and not a flag, because dispatches can nest: a handler may start another one.
    // Controls parked in FControlesRetires must last until the outermost dispatch has ended, as an
    // outer call may still be running inside one of them.
    ++FGrille.FDispatchControle;
}

TVelmontListe::TGardeDispatchControle::~TGardeDispatchControle() {
    // With two guards alive, the inner one brings the counter from 2 to 1 and leaves; the outer
    // one brings it to 0 and goes on to free the parked controls.
    if (--FGrille.FDispatchControle > 0) return;
    // Taken out before they go: a destructor that removes another control
    // frees it at once, the dispatch being over.
    const std::vector<Possede<TDrawControl>> retires = std::move(FGrille.FControlesRetires);
    // The local vector is destroyed at the closing brace, after this line. The member list is thus
    // already empty and usable when the controls' destructors run.
    FGrille.FControlesRetires.clear();
}

// Asks each column in turn whether the control is one of its title buttons. Null entries in the
// column list are skipped.
bool TVelmontListe::EstBoutonTitreColonne(const TDrawControl* AControl) const {
    for (const TAbstractInfoColonne* colonne : *FColonnesOrdreCreation)
        if (colonne && colonne->EstBoutonTitre(AControl)) return true;
    return false;
}

// Returns the index the control had in FDrawControls before its removal, or -1 when nothing was
// removed: null pointer, control not in the list, or title button of a column.
std::int32_t TVelmontListe::SupprimerDrawControl(TDrawControl* AControl) {
    const auto it =
        std::find_if(FDrawControls.begin(), FDrawControls.end(),
                     [AControl](const Possede<TDrawControl>& c) { return c.get() == AControl; });
    // The null test is needed besides the search: an empty entry in the list would compare equal
    // to a null pointer and be found.
    if (AControl == nullptr || it == FDrawControls.end()) return -1;
    // A column's title buttons are the column's, which goes on drawing
    // them: they go with the column, never with the cell controls.
    if (EstBoutonTitreColonne(AControl)) return -1;
    // The index is worked out before the removal, which changes the list and may leave the
    // iterator invalid.
    const auto position = static_cast<std::int32_t>(it - FDrawControls.begin());
    // The paint pass's list of its debug buttons must not keep the address
    // of a freed one: a later control may take it.
    std::erase(FBoutonsDebugHtml, AControl);
    RetirerControleDessine(AControl);
    return position;
}

void TVelmontListe::SupprimerDrawControls() {
    // Even with a predicate that accepts everything, the columns' title buttons stay, since
    // SupprimerDrawControl refuses them. The list may therefore not be empty afterwards.
    SupprimerDrawControlsDeClasse([](const TDrawControl&) { return true; });
}

// The walk goes from the end so that removing an entry does not shift those still to be visited.
// The index goes down whether or not a removal took place, so a refused title button cannot hold
// up the loop.
void TVelmontListe::SupprimerDrawControlsDeClasse(const TPredicatDrawControl& AClasse) {
    for (std::size_t i = FDrawControls.size(); i-- > 0;) {
        // A control's destruction may take others with it: the index is
        // checked against the list as it is now.
        if (i >= FDrawControls.size()) continue;
        // With 5 controls, if removing index 4 takes two others along, 2 remain: indexes 3 and 2
        // are skipped and the walk resumes at 1. When lower entries go, later ones slide down and
        // may be put to AClasse twice, so the predicate should give the same answer each time.
        TDrawControl* controle = FDrawControls[i].get();
        if (controle && AClasse(*controle)) SupprimerDrawControl(controle);
    }
}

}  // namespace vx
