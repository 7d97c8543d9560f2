/*
 * Holds the state of a title bar and reacts to its events: level, colours, height, docked
 * controls, standard buttons, painting and hint. Most changes place nothing themselves: they raise
 * FMiseEnPageRequise, and the next Paint runs the layout, then draws the title in the rectangle
 * that the layout reserved. Three zone lists keep one record per docked control. The records do
 * not own the controls, so the bar relies on free notifications to drop a record when its control
 * dies. Clicks on standard buttons all pass through BoutonClique, which raises the matching event.
 */
#include "ui/forms/titres/PanelTitre.h"

#include <algorithm>
#include <typeinfo>

#include "foundation/containers/ExceptionsConteneurs.h"
#include "foundation/text/Format.h"
#include "ui/controls/images/OrnafontImage.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/dpi/PreparationSkin.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/drawing/texte/DessinTexte.h"
#include "ui/forms/interfaces/IMonsieurFiche.h"
#include "ui/html/HTMLUtils.h"
#include "ui/window/bulles/Bulles.h"
#include "ui/window/controles/Edition.h"

namespace vx {

namespace {

// Unscaled sizes. The heights, the margin, the bullet and the separator space go through
// ValeurSelonDPIDonne where they are used, so these values must not be scaled beforehand.
constexpr int kHauteurBase = 22, kHauteurPrincipal = 4, kMargeBase = 5, kCoteBoule = 3;
constexpr int kEspaceSeparateur = 8, kTailleGlypheIcone = 18;
constexpr TColor kCouleurSkinParDefaut{0x00D7FF};

}  // namespace

// Docked controls.

TVXCustomPanelTitre::TCtrlRef::TCtrlRef(TVXCustomPanelTitre* AParent, TControl* ACtrl,
                                        TListeCtrlRef* ACtrlsList, int ACtrlSpace, int& ACtrlIdx)
    : FCtrlRefSpace(ACtrlSpace),
      FCtrlsList(ACtrlsList),
      FCtrl(ACtrl),
      TitleSep(dynamic_cast<TTitleSep*>(ACtrl) != nullptr) {
    ACtrl->SetParentFont(true);
    // An edit keeps its own background: the bar's colour would hide that
    // it takes input.
    if (!dynamic_cast<TEdit*>(ACtrl)) ACtrl->SetParentColor(true);
    if (dynamic_cast<TVXCustomLabel*>(ACtrl)) ACtrl->ControlStyle |= csOpaque;
    ACtrl->SetParent(AParent);
    // Read after SetParent, since taking the bar as parent may rescale the control.
    FDefaultWidth = ACtrl->Width();
    FLastWidth = ACtrl->Width();
    FLastVisible = ACtrl->Visible();
    // The record is not in the list yet, so the present size is the index it will get: 2 when two
    // are already there.
    ACtrlIdx = static_cast<int>(ACtrlsList->size());
}

// Takes the control's own space, unless the nearest visible record before it is a separator, whose
// space then wins. After a separator with 8, a control docked with 3 stands at 8; after another
// control it stands at 3. In the right zone, the record before is the neighbour on the right.
int TVXCustomPanelTitre::TCtrlRef::CtrlSpace() const {
    int espace = FCtrlRefSpace;
    const auto it = std::find_if(FCtrlsList->begin(), FCtrlsList->end(),
                                 [this](const auto& R) { return R.get() == this; });
    // The reversed iterator starts at the record just before this one; for the first record it is
    // already at the end and the loop does not run.
    for (auto avant = std::make_reverse_iterator(it); avant != FCtrlsList->rend(); ++avant) {
        if (!(*avant)->FCtrl->Visible()) continue;
        // The space before a visible separator is what stands between a
        // control and the separator, on either side.
        if ((*avant)->TitleSep) espace = (*avant)->FCtrlRefSpace;
        break;
    }
    return VXDPI::ValeurSelonDPIDonne(espace, FCtrl->CurrentPPI());
}

// The bar.

TVXCustomPanelTitre::TVXCustomPanelTitre(TComponent* AOwner) : TVXCustomSkinPanel(AOwner) {
    VXJeuxCouleurs::InitialiserPoliceGras(&Font(), clWindowText);
    FontChanged();
    SetParentColor(false);
    // Sets the colours, the font and the first height, which SetBounds relies on afterwards.
    SetNiveauTitre(TT_Principal);
    FMarge = VXDPI::ValeurSelonDPIDonne(kMargeBase, CurrentPPI());
    SetAutoSize(false);
    FStyleTitre = TFontStyles{fsBold};
    FAfficherCoursSelection = true;
    // Paint draws the title in its own rectangle, so the inherited caption has to stay off.
    SetShowCaption(false);
    ShowHint = true;
}

TVXCustomPanelTitre::~TVXCustomPanelTitre() {
    // Sets csDestroying before anything is released: Notification then leaves the lists alone and
    // MettreEnPage returns at once.
    Destroying();
    // The docked controls stay their owners'; only their records go.
    for (TListeCtrlRef* zone : {&FZoneGauche, &FZoneDroite, &FZoneCentre}) {
        for (const auto& r : *zone) RemoveFreeNotification(r->FCtrl);
        zone->clear();
    }
    if (FExpandControl) RemoveFreeNotification(FExpandControl);
    FExpandControl = nullptr;
}

// Reads the skin at each call and stores nothing, so the bar's colour has to be set again when the
// skin changes, as InitialiserSkinData does.
TColor TVXCustomPanelTitre::CouleurSkin() {
    TVXSkinData* donnees = VXSkinInformations()->GetVXSkinData();
    if (!donnees) return kCouleurSkinParDefaut;
    return VXJeuxCouleurs::EstModeSombre() ? donnees->JeuCouleurs().CouleurFoncee
                                           : donnees->JeuCouleurs().CouleurClaire;
}

// Overwrites the title's style and colour with those of the level, so SetStyleTitre and
// SetCouleurTitre have an effect only when called after it.
void TVXCustomPanelTitre::SetNiveauTitre(TypeTitre AValue) {
    FNiveauTitre = AValue;
    const bool sombre = VXJeuxCouleurs::EstModeSombre();
    TFontStyles style{fsBold};
    switch (AValue) {
        case TT_Principal:
            SetColor(sombre ? TColor(0x4B4B4B) : TColor(0xDCDBD9));
            break;
        case TT_Secondaire:
        case TT_CommandesApplication:
            SetColor(VXJeuxCouleurs::CouleurFond());
            break;
        case TT_SecondaireSkin:
            SetColor(CouleurSkin());
            break;
        case TT_PiedDePage:
            SetColor(sombre ? clGray : TColor(0xE2E2E2));
            // The one level whose title is not bold.
            style = TFontStyles{};
            break;
    }
    Font().SetColor(VXJeuxCouleurs::CouleurTexte(true));
    Font().SetStyle(style);
    FontChanged();
    FStyleTitre = Font().Style();
    FCouleurTitre = Font().Color();
    // Comes after FNiveauTitre is set, because the height depends on the level.
    RecalculerHauteur();
}

void TVXCustomPanelTitre::RecalculerHauteur() {
    // Each part is scaled by itself, as the bars of the same level drawn by
    // other windows are.
    const int ppi = CurrentPPI();
    // Unscaled, the principal level is 22 + 4 = 26 high and the others 22.
    FHauteurTitre = VXDPI::ValeurSelonDPIDonne(kHauteurBase, ppi);
    if (FNiveauTitre == TT_Principal)
        FHauteurTitre += VXDPI::ValeurSelonDPIDonne(kHauteurPrincipal, ppi);
    // The qualified call goes straight to the base version, past this class's own SetBounds with
    // its forced height and its layout request.
    TControl::SetBounds(Left(), Top(), Width(), FHauteurTitre);
}

void TVXCustomPanelTitre::InitialiserSkinData(TVXSkinData* ASkinData) {
    TVXCustomSkinPanel::InitialiserSkinData(ASkinData);
    // Done after the inherited call, and only for the level whose colour comes from the skin.
    if (FNiveauTitre == TT_SecondaireSkin) SetColor(CouleurSkin());
}

void TVXCustomPanelTitre::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    // Compares the height asked for, before it is replaced below: asking 40 of a bar of 26
    // requests a layout although the height stays 26.
    if (AWidth != Width() || AHeight != FHauteurTitre) FMiseEnPageRequise = true;
    // Only the application's command bar may be given another height. While FHauteurTitre is still
    // 0 the caller's height passes unchanged.
    if (FNiveauTitre != TT_CommandesApplication && FHauteurTitre > 0) AHeight = FHauteurTitre;
    TVXCustomSkinPanel::SetBounds(ALeft, ATop, AWidth, AHeight);
}

void TVXCustomPanelTitre::ChangeScale(int AM, int AD) {
    TVXCustomSkinPanel::ChangeScale(AM, AD);
    RecalculerHauteur();
    // Computed again from the base value instead of scaling the old margin, so rounding does not
    // build up over several changes of DPI.
    FMarge = VXDPI::ValeurSelonDPIDonne(kMargeBase, CurrentPPI());
}

// Only marks the work, so several changes in a row cost a single layout at the next paint. Before
// the first layout there is nothing to redraw, hence no invalidation.
void TVXCustomPanelTitre::DemanderMiseEnPage() {
    FMiseEnPageRequise = true;
    if (Visible() && Parent() && FMiseEnPageFaite) Invalidate();
}

void TVXCustomPanelTitre::SetCouleurTitre(TColor AColor) {
    FCouleurTitre = AColor;
    DemanderMiseEnPage();
}

void TVXCustomPanelTitre::SetStyleTitre(TFontStyles AStyle) {
    FStyleTitre = AStyle;
    DemanderMiseEnPage();
}

// A new title has a new width, which moves the left zone; repainting the text alone would not be
// enough.
void TVXCustomPanelTitre::SetCaption(String AValue) {
    FTitre = std::move(AValue);
    DemanderMiseEnPage();
}

TFont TVXCustomPanelTitre::PoliceTitre() const {
    // A copy: the docked controls take the bar's font and must not follow
    // the title's style. Its height comes from its size in points, as the
    // measure's does, so that a measured title fits where it is drawn.
    TFont police = const_cast<TVXCustomPanelTitre*>(this)->Font();
    // The size has to be read before the pixels per inch change and set again after, because a
    // font derives its size from its height and its resolution. A size of 9 at 144 pixels per inch
    // makes a height of 18 pixels.
    const int taille = police.Size();
    police.SetName(u"Arial");
    police.SetPixelsPerInch(CurrentPPI());
    police.SetSize(taille);
    police.SetStyle(FStyleTitre);
    police.SetColor(FCouleurTitre);
    return police;
}

// Measures the whole title, even when it is drawn cut. Layout and hint both compare this result
// with the room available, in the very font that Paint uses.
TSize TVXCustomPanelTitre::TailleTitre() {
    if (!AvecTitre()) return {};
    const TFont police = PoliceTitre();
    return VXDrawText::TaillePoliceSelonDPI(&police, FTitre, CurrentPPI());
}

// The image is created at the first call and reused later, when only its glyph changes.
void TVXCustomPanelTitre::SetIcone(const TypeInfoChar& AInfoChar) {
    if (!FImageIcone) {
        FImageIcone = new TVXOrnafontImage(this);
        // At 96 DPI: taking the bar as parent scales it to the bar's.
        FImageIcone->SetGlyphSize(kTailleGlypheIcone);
        FImageIcone->SetParentColor(true);
        FImageIcone->SetParent(this);
    }
    FImageIcone->SetInfoChar(AInfoChar);
    FImageIcone->SetBounds(0, 0, Height(), Height());
    // The layout looks at FIcone, so the image gets a place in the bar only once this is set.
    FIcone = FImageIcone;
    DemanderMiseEnPage();
}

// Docking.

TVXCustomPanelTitre::TListeCtrlRef* TVXCustomPanelTitre::ListeZone(int AZone) {
    // 0 is the left, 1 the right and 2 the centre. Any other number gives nullptr, which Zone
    // turns into an exception and AjouterControle into -1.
    switch (AZone) {
        case 0:
            return &FZoneGauche;
        case 1:
            return &FZoneDroite;
        case 2:
            return &FZoneCentre;
        default:
            return nullptr;
    }
}

const TVXCustomPanelTitre::TListeCtrlRef& TVXCustomPanelTitre::Zone(int AZone) const {
    TListeCtrlRef* zone = const_cast<TVXCustomPanelTitre*>(this)->ListeZone(AZone);
    if (!zone) LeverArgumentHorsLimites();
    return *zone;
}

bool TVXCustomPanelTitre::EstAncre(const TControl* ACtrl) const {
    for (const TListeCtrlRef* zone : {&FZoneGauche, &FZoneDroite, &FZoneCentre})
        for (const auto& r : *zone)
            if (r->FCtrl == ACtrl) return true;
    return false;
}

// Tells whether the bar itself positions this control. A docked control moved to another parent is
// refused even while its record still exists. The class is compared exactly, so a button of a
// derived class does not count as a standard one.
bool TVXCustomPanelTitre::PlaceControle(const TControl* ACtrl) const {
    if (!ACtrl || ACtrl->Parent() != this) return false;
    return EstAncre(ACtrl) || ACtrl == FImageIcone || ACtrl == FBoutonDeploiement ||
           typeid(*ACtrl) == typeid(TVXBoutonTitre);
}

// Returns the index in the zone, or -1 for a null control, an unknown zone, a control already
// docked or one of the bar's own standard buttons. The index holds only until an earlier record of
// the zone is removed.
int TVXCustomPanelTitre::AjouterControle(TControl* ACtrl, int AZone, int ACtrlSpace) {
    TListeCtrlRef* zone = ListeZone(AZone);
    if (!ACtrl || !zone || EstAncre(ACtrl)) return -1;
    if (typeid(*ACtrl) == typeid(TVXBoutonTitre) && ACtrl->Parent() == this) return -1;
    // The bar computes the positions itself; an alignment left on the control would compete with
    // it once the bar becomes its parent.
    ACtrl->SetAlign(alNone);
    ACtrl->SetAnchors(akLeft | akTop);
    int position = -1;
    // The constructor fills position through its reference parameter before the record enters the
    // list.
    zone->push_back(std::make_unique<TCtrlRef>(this, ACtrl, zone, ACtrlSpace, position));
    ACtrl->FreeNotification(this);
    DemanderMiseEnPage();
    return position;
}

void TVXCustomPanelTitre::AjouterSeparateur(int AZone) {
    if (!ListeZone(AZone)) return;
    auto* separateur = new TTitleSep(this);
    // Set before docking, because the record takes the width found then, 1 pixel, as the default.
    separateur->SetBounds(0, 1, 1, Height() - 2);
    const int position = AjouterControle(separateur, AZone, kEspaceSeparateur);
    separateur->SetName(Format(u"Sep%d", {position}));
}

// Forgets each pointer to a component that is going away, whether the bar or someone else deletes
// it.
void TVXCustomPanelTitre::Notification(TComponent* AComponent, TOperation AOperation) {
    TVXCustomSkinPanel::Notification(AComponent, AOperation);
    if (AOperation != opRemove || EtatContient(csDestroying)) return;
    for (TListeCtrlRef* zone : {&FZoneGauche, &FZoneDroite, &FZoneCentre})
        std::erase_if(*zone, [AComponent](const auto& R) {
            // Only addresses are compared; the dying control itself is not used.
            return static_cast<TComponent*>(R->FCtrl) == AComponent;
        });
    // An emptied slot lets SetBouton create that button again.
    for (auto& bouton : FBoutons)
        if (static_cast<TComponent*>(bouton) == AComponent) bouton = nullptr;
    if (static_cast<TComponent*>(FBoutonDeploiement) == AComponent) FBoutonDeploiement = nullptr;
    if (static_cast<TComponent*>(FImageIcone) == AComponent) FImageIcone = nullptr;
    if (static_cast<TComponent*>(FIcone) == AComponent) FIcone = nullptr;
    // Goes through the setter because the expand button has to disappear with the control it
    // serves.
    if (static_cast<TComponent*>(FExpandControl) == AComponent) SetExpandControl(nullptr);
    DemanderMiseEnPage();
}

// Standard buttons.

TVXBoutonTitre* TVXCustomPanelTitre::GetBouton(int AIndex) const {
    // A number out of range and a button not created give the same answer, so callers need a
    // single test.
    if (AIndex < kBoutonTitreMin || AIndex > kBoutonTitreMax) return nullptr;
    return FBoutons[static_cast<std::size_t>(AIndex)];
}

void TVXCustomPanelTitre::SetHintBouton(int AIndex, const String& AHint) {
    if (TVXBoutonTitre* bouton = GetBouton(AIndex)) bouton->Hint = AHint;
}

// Showing a button creates it and hiding it deletes it; asking twice for the same state changes no
// button. A hint set by the program is therefore lost when the button is removed.
void TVXCustomPanelTitre::SetBouton(int AIndex, bool AValue) {
    if (AIndex < kBoutonTitreMin || AIndex > kBoutonTitreMax) return;
    TVXBoutonTitre*& bouton = FBoutons[static_cast<std::size_t>(AIndex)];
    if (AValue && !bouton) {
        bouton = CreerBoutonTitre(this, AIndex);
        // This button works in reverse: it is down while the selection's courses are hidden.
        if (AIndex == kBoutonBasculeCours) bouton->SetDownSansEvenement(!FAfficherCoursSelection);
        bouton->OnClick = [this, AIndex](TControl*) { BoutonClique(AIndex); };
    } else if (!AValue && bouton) {
        // The slot is emptied before the deletion, so a notification sent meanwhile finds no
        // pointer to a dying button.
        delete std::exchange(bouton, nullptr);
    }
    DemanderMiseEnPage();
}

void TVXCustomPanelTitre::BoutonClique(int AIndex) {
    if (!GetBouton(AIndex)) return;
    switch (AIndex) {
        case kBoutonBasculeCours:
            // The state changes before the event, so a handler already reads the new value.
            SetAfficherCoursSelection(!FAfficherCoursSelection);
            Declencher(OnBasculeCoursClick, this);
            return;
        case kBoutonAide: {
            if (EtatContient(csDesigning)) return;
            RefPtr<IMonsieurFiche> fiches;
            // With an identifier and a help service found, the text opens there and OnAideClick is
            // not raised; the event serves only when one of the two is lacking.
            if (!FIdentifiantAide.empty() && TryGetExtensionMonsieurFiche(this, fiches)) {
                fiches->EditerTexteAide(FIdentifiantAide);
                return;
            }
            Declencher(OnAideClick, this);
            return;
        }
        case kBoutonPhoto:
            Declencher(OnPhotoClick, this);
            return;
        case kBoutonContact:
            Declencher(OnContactClick, this);
            return;
        case kBoutonAssistant:
            Declencher(OnAssistantClick, this);
            return;
        case kBoutonPunaise:
            Declencher(OnPunaiseClick, this);
            return;
        case kBoutonPleinEcran:
            Declencher(OnPleinEcranClick, this);
            return;
        case kBoutonConfiguration:
            Declencher(OnConfigurationClick, this);
            return;
        case kBoutonQuitter:
            Declencher(OnQuitterClick, this);
            return;
        default:
            return;
    }
}

void TVXCustomPanelTitre::SetAfficherCoursSelection(bool AValue) {
    if (AValue != FAfficherCoursSelection) {
        FAfficherCoursSelection = AValue;
        if (TVXBoutonTitre* bouton = GetBouton(kBoutonBasculeCours))
            bouton->SetDownSansEvenement(!AValue);
    }
    DemanderMiseEnPage();
}

void TVXCustomPanelTitre::SetIdentifiantAide(String AValue) {
    FIdentifiantAide = std::move(AValue);
    // An empty identifier is stored but leaves an existing help button in place.
    if (EtatContient(csDesigning) || FIdentifiantAide.empty()) return;
    RefPtr<IMonsieurFiche> fiches;
    // The identifier is kept even when no service answers, and BoutonClique looks for one again at
    // the click.
    if (!TryGetExtensionMonsieurFiche(this, fiches)) return;
    // The button must exist before its hint is set, since SetHintBouton ignores a missing one. The
    // hint then replaces the one from the table.
    SetBouton(kBoutonAide, true);
    SetHintBouton(kBoutonAide, fiches->GetTitreTexteAide(FIdentifiantAide));
}

// Painting and hint.

void TVXCustomPanelTitre::Paint() {
    if (!Parent()) return;
    TCanvas& canvas = *Canvas();
    auto remplir = [&] {
        canvas.Brush.Color = Color();
        canvas.Brush.Style = bsSolid;
        canvas.FillRect(ClientRect());
    };
    if (MiseEnPageDue()) {
        // MiseEnPageDue may answer true for a mere change of width, and MettreEnPage does nothing
        // without this flag.
        FMiseEnPageRequise = true;
        // Filled before the controls move, to wipe the title drawn at its former place.
        remplir();
        MettreEnPage();
        Declencher(OnCtrlPosUpdated, this);
    } else if (!FMiseEnPageFaite) {
        remplir();
    }
    if (EtatContient(csDesigning)) {
        VXControlsUtils::DessinerCadreConception(canvas, this, VXControlsUtils::kCadreNom, taCenter,
                                                 vaCenter);
        return;
    }
    if (AvecTitre() && !FRectTitre.EstVide()) {
        canvas.Font = PoliceTitre();
        canvas.Brush.Color = Color();
        // The text is drawn without a background, over the fill already there.
        canvas.Brush.Style = bsClear;
        VXDrawText::DessinerTexteAligneDansRect(canvas, FRectTitre, FTitre, taLeftJustify,
                                                {dtoSingleLine}, clNone);
    }
    if (FNiveauTitre == TT_Secondaire) {
        // An etched line under the bar and a bullet before the title.
        const int w = ClientWidth(), h = ClientHeight();
        canvas.Pen.Color = VXJeuxCouleurs::CouleurBordure();
        canvas.MoveTo(2, h - 1);
        canvas.LineTo(w, h - 1);
        canvas.Pen.Color = clWhite;
        canvas.MoveTo(2, h);
        canvas.LineTo(w, h);
        const int b = VXDPI::ValeurSelonDPIDonne(kCoteBoule, CurrentPPI());
        // Centres the bullet: in a bar of 22 with a side of 3, y is 9.
        const int y = (Height() - b) / 2;
        canvas.Brush.Color = clBlack;
        canvas.Brush.Style = bsSolid;
        canvas.FillRect({FMarge, y, FMarge + b, y + b});
    }
}

// Leaves the hint as it is unless the pointer is over a title that was cut. The right and bottom
// edges are outside the rectangle. The title is encoded before it goes between the tags, so that a
// < in it shows as a character.
void TVXCustomPanelTitre::HintShow(THintInfo& AInfo) {
    if (FRectTitre.EstVide()) return;
    const TPoint p = AInfo.CursorPos;
    if (!AvecTitre() || p.X < FRectTitre.Left || p.X >= FRectTitre.Right || p.Y < FRectTitre.Top ||
        p.Y >= FRectTitre.Bottom)
        return;
    const TSize taille = TailleTitre();
    // A title cut by the docked controls shows whole in its hint.
    if (FRectTitre.Largeur() < taille.cx)
        AInfo.HintStr =
            VXHTMLUtils::AjouterMarqueurHTML(Format(u"<div style=\"font-weight: bold\">%s</div>",
                                                    {VXHTMLUtils::EncoderHTML(FTitre)}),
                                             0);
}

void TVXCustomPanelTitre::Dispatch(TMessage& AMessage) {
    if (AMessage.Msg == CM_HINTSHOW) {
        // The inherited handling goes first, so that HintShow has the last word on the text.
        TVXCustomSkinPanel::Dispatch(AMessage);
        if (auto* info = reinterpret_cast<THintInfo*>(AMessage.LParam)) HintShow(*info);
        return;
    }
    TVXCustomSkinPanel::Dispatch(AMessage);
}

// Does not test csDesigning itself: the callers do so before they call it.
void TVXCustomPanelTitre::MontrerMessageConception(const ChaineRessource& AMessage) {
    I_MessageSimple::AfficherMessage(
        true, ChargerChaineRessource(AMessage), ChargerChaineRessource(VXPanelTitre_RS_Erreur),
        tmsErreur, TypeBoutonsMessageSimple{bmsOK, bmsAnnuler}, nullptr, false, false, 1, 0);
}

}  // namespace vx
