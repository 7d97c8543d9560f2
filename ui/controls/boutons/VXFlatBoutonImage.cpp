// The flat button's state, messages, mouse, groups and auto-repeat; its
// geometry and painting are in VXFlatBoutonImageDessin.cpp.

#include "ui/controls/boutons/VXFlatBoutonImage.h"

#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/images/Ressources.h"
#include "ui/window/Fenetres.h"
#include "ui/window/Souris.h"
#include "ui/window/controles/ErreursControles.h"
#include "ui/window/messages/Minuteries.h"

namespace vx {

// Messages, mouse, keys and property setters are turned into the bits of FEtats, from which
// MettreAJourEtat derives the look that is painted. Dispatch is the way in: around the base
// class's own handling it updates the bits, measures the button again or runs the repeat timer.
// ChangerEtats alone repaints nothing, so a call to MettreAJourEtat follows it where the look must
// change. Click, TopRepetition and Dispatch hold their own copy of FVivant, because a handler may
// delete the button, and read it before going on with the members.
TVXFlatBoutonImage::TVXFlatBoutonImage(TComponent* AOwner) : TCustomControl(AOwner) {
    TabStop = true;
    // Every press is a press: quick clicks on a button are clicks, not a
    // double click that would lose the second one.
    ControlStyle &= static_cast<TControlStyle>(~csDoubleClicks);
    Cursor = crCurseurClic;
    VXJeuxCouleurs::InitialiserPoliceStandard(&Font());
    SetBounds(0, 0, 20, 20);
}

// FVivant turns false before FOnDestroy runs, so a Click or Dispatch still on the stack learns of
// the end through its own copy of the pointer, which outlives the member. The timer is stopped
// here, before the base destructors run, while the window handle can still be asked for.
TVXFlatBoutonImage::~TVXFlatBoutonImage() {
    Destroying();
    *FVivant = false;
    Declencher(FOnDestroy, static_cast<TObject*>(this));
    ArreterRepetition();
}

// Properties.

void TVXFlatBoutonImage::SetCaptionLayout(TypeFlatTextLayout A) {
    FCaptionLayout = A;
    AjusterTaille();
    Invalidate();
}

void TVXFlatBoutonImage::SetCaptionLineCount(int A) {
    FCaptionLineCount = A;
    AjusterTaille();
    Invalidate();
}

void TVXFlatBoutonImage::SetButtonStates(TypeButtonStates A) {
    if (FButtonStates == A) return;
    FButtonStates = A;
    // The cut images depend on the number of states. They are dropped before AjusterTaille, which
    // may ask ImageEtat for one and so has it cut the new way.
    LibererImagesEtats();
    AjusterTaille();
    Invalidate();
}

void TVXFlatBoutonImage::SetAutosize(bool A) {
    FAutosize = A;
    if (A) AjusterTaille();
}

void TVXFlatBoutonImage::SetFaceColor(TColor A) {
    FFaceColor = A;
    // clNone removes the face colour only; Color keeps the last one it was given.
    if (A != clNone) SetColor(A);
    Invalidate();
}

void TVXFlatBoutonImage::SetGroupIndex(int A) {
    FGroupIndex = A;
    // Leaving for group 0 releases a button that was down, since only a group keeps one down.
    // Moving between two other groups keeps the bit and tells no sibling.
    if (A == 0 && GetDown()) {
        ChangerEtats(FEtats & ~kEtatEnfonce);
        MettreAJourEtat();
    }
}

void TVXFlatBoutonImage::SetAllowAllUp(bool A) {
    FAllowAllUp = A;
    // The broadcast carries the flag: the siblings of the group copy it in BoutonPresse, so
    // setting it on one button sets it for the group.
    NotifierGroupe();
}

void TVXFlatBoutonImage::SetDrawButtonFace(bool A) {
    FDrawButtonFace = A;
    AjusterTaille();
    Invalidate();
}

void TVXFlatBoutonImage::SetFaceStyle(TypeFaceStyle A) {
    FFaceStyle = A;
    AjusterTaille();
    Invalidate();
}

void TVXFlatBoutonImage::SetAutoRepeat(bool A) {
    FAutoRepeat = A;
    if (!A) ArreterRepetition();
}

void TVXFlatBoutonImage::SetOrnafontRatio(TypeOrnafontRatio A) {
    FOrnafontRatio = A;
    Invalidate();
}

void TVXFlatBoutonImage::SetGlypheBlanc(bool A) {
    FGlypheBlanc = A;
    Invalidate();
}

// State.

void TVXFlatBoutonImage::ChangerEtats(std::uint8_t AEtats) {
    // Equal bits stop here, so EtatChange hears of real changes only.
    if (FEtats == AEtats) return;
    FEtats = AEtats;
    EtatChange();
}

void TVXFlatBoutonImage::MettreAJourEtat() {
    // The first match wins: disabled, pressed, mouse over, then down or not. Bits 0x19 (normal,
    // down, mouse over) give FBITI_DownMouseOn; with the pressed bit added, 0x1D gives
    // FBITI_Click.
    if (FEtats & kEtatDesactive)
        FIndexEtat = FBITI_Disabled;
    else if (FEtats & kEtatPresse)
        FIndexEtat = FBITI_Click;
    else if (FEtats & kEtatSurvol)
        FIndexEtat = GetDown() ? FBITI_DownMouseOn : FBITI_MouseOn;
    else
        FIndexEtat = GetDown() ? FBITI_Down : FBITI_Normal;
    Repaint();
}

void TVXFlatBoutonImage::SetDown(bool ADown) {
    // In group 0 a True falls to the second branch, so the button can only come up. The bit is set
    // before NotifierGroupe, because a sibling comes up only if it finds the sender down.
    // FAllowAllUp is not asked here; Click does that.
    if (FGroupIndex != 0 && ADown) {
        if (GetDown()) return;
        ChangerEtats(FEtats | kEtatEnfonce);
        MettreAJourEtat();
        NotifierGroupe();
    } else if (GetDown()) {
        ChangerEtats(FEtats & ~kEtatEnfonce);
        MettreAJourEtat();
    }
}

void TVXFlatBoutonImage::SetDownSansEvenement(bool ADown) {
    // The destructor puts OnClick back, also when SetDown raises. A handler assigned to OnClick in
    // the meantime would be replaced by the saved one.
    struct TRestaurerOnClick {
        TVXFlatBoutonImage& Bouton;
        TNotifyEvent Garde;
        ~TRestaurerOnClick() { Bouton.OnClick = std::move(Garde); }
    } restaurer{*this, std::exchange(OnClick, nullptr)};
    SetDown(ADown);
}

// The siblings of the same group hear that this one was pressed. Group 0
// is no group: its buttons never hear of each other.
void TVXFlatBoutonImage::NotifierGroupe() {
    if (FGroupIndex == 0 || !Parent()) return;
    TWinControl* parent = Parent();
    // The message goes to every child of the parent, this button and controls of other classes
    // included; BoutonPresse does the sorting by group number.
    for (int i = 0; i < parent->ControlCount(); ++i)
        parent->Controls(i)->Perform(CM_BUTTONPRESSED, static_cast<WPARAM>(FGroupIndex),
                                     reinterpret_cast<LPARAM>(static_cast<TControl*>(this)));
}

void TVXFlatBoutonImage::BoutonPresse(TMessage& M) {
    if (FGroupIndex == 0 || M.WParam != static_cast<WPARAM>(FGroupIndex)) return;
    // LParam was made from a TControl* and must be read back as that very type: with several base
    // classes, another pointer type could hold another address. The dynamic_cast then leaves out
    // senders of another class.
    auto* emetteur = dynamic_cast<TVXFlatBoutonImage*>(reinterpret_cast<TControl*>(M.LParam));
    if (!emetteur) return;
    // The sender receives its own message, hence the first test. A sender that has just come up
    // leaves the others as they are.
    if (emetteur != this && GetDown() && emetteur->GetDown()) {
        ChangerEtats(FEtats & ~kEtatEnfonce);
        MettreAJourEtat();
    }
    FAllowAllUp = emetteur->FAllowAllUp;
}

// Contents.

void TVXFlatBoutonImage::SetSansImage() {
    FDrawButtonFace = true;
    FFaceStyle = fsRect;
    FTypeImage = kTroisPoints;
    AjusterTaille();
    Repaint();
}

void TVXFlatBoutonImage::SetCaracteresOrnafont(TypeCodeChar ACode, TypeCodeChar ACodeEnfonce,
                                               TColor AColor, TColor AColorEnfonce) {
    // The ratio is read now and SetOrnafontRatio does not build the glyphs again, so set the ratio
    // before the glyph.
    FGlyphe = TypeInfoChar::CreateBasic(ACode, AColor, efsNormal, FOrnafontRatio);
    FGlypheEnfonce =
        TypeInfoChar::CreateBasic(ACodeEnfonce, AColorEnfonce, efsNormal, FOrnafontRatio);
    FTypeImage = kGlyphe;
    AjusterTaille();
    Repaint();
}

void TVXFlatBoutonImage::SetCaractereOrnafont(TypeCodeChar ACode, TColor AColor) {
    SetCaracteresOrnafont(ACode, 0, AColor, clNone);
}

void TVXFlatBoutonImage::SetInfosCaracteres(const TypeInfoChar& AGlyphe,
                                            const TypeInfoChar& AGlypheEnfonce) {
    FTypeImage = kGlyphe;
    // The glyph on show is compared before and after, to repaint only for a visible difference.
    // The pressed glyph counts only while the button is down and has one; ancien is a copy because
    // both members are overwritten next.
    const bool enfonceMontre = GetDown() && FGlypheEnfonce.Initialized();
    const TypeInfoChar ancien = enfonceMontre ? FGlypheEnfonce : FGlyphe;
    FGlyphe = AGlyphe;
    FGlypheEnfonce = AGlypheEnfonce;
    const bool nouveauEnfonce = GetDown() && FGlypheEnfonce.Initialized();
    if (!(ancien == (nouveauEnfonce ? FGlypheEnfonce : FGlyphe))) Repaint();
    AjusterTaille();
}

void TVXFlatBoutonImage::SetInfoCaractere(const TypeInfoChar& AGlyphe) {
    SetInfosCaracteres(AGlyphe, TypeInfoChar::Empty());
}

void TVXFlatBoutonImage::LibererImagesEtats() {
    for (auto& image : FImagesEtats) image.reset();
}

void TVXFlatBoutonImage::SetImage(const TVXPngImage* AImage) {
    FGlyphe = TypeInfoChar::Empty();
    FGlypheEnfonce = TypeInfoChar::Empty();
    FImageRessource.clear();
    FTypeImage = kImage;
    FImage.reset();
    LibererImagesEtats();
    if (!AImage) return;
    FButtonStates = bs1Etat;
    // Both branches give the button a picture of its own; the caller keeps AImage.
    if (!AImage->FNomRessource.empty()) {
        FImage = AImage->CloneNoDPI();
    } else {
        FImage = std::make_unique<TVXPngImage>();
        FImage->Assign(*AImage);
    }
    FImagesEtats[FBITI_Normal] = std::make_unique<TVXPngImage>();
    FImagesEtats[FBITI_Normal]->Assign(*FImage);
    AjusterTaille();
    Invalidate();
}

void TVXFlatBoutonImage::ChargerImageErreur() {
    FImage = std::make_unique<TVXPngImage>();
    TGestionPngImage::GenericPngLoadFromRessError(FImage.get(), kHauteurImageErreur);
    // The error picture is cut as a strip of six, even on a button that was set to bs1Etat.
    FButtonStates = bs6Etats;
}

void TVXFlatBoutonImage::SetImageRessource(StringView ANom) {
    FGlyphe = TypeInfoChar::Empty();
    FGlypheEnfonce = TypeInfoChar::Empty();
    FTypeImage = kImage;
    // The name is kept even when loading fails, so asking again for the same missing resource
    // keeps the error picture and does not try to load it again.
    if (ANom == FImageRessource && FImage) return;
    FImageRessource = String(ANom);
    auto image = std::make_unique<TVXPngImage>();
    try {
        image->LoadFromResourceNameNoDPI(ANom);
        FImage = std::move(image);
    } catch (const Exception&) {
        NoterImageRessourceAbsente(ANom);
        ChargerImageErreur();
    }
    AjusterTaille();
    LibererImagesEtats();
    ImageEtat(FBITI_Normal);
    MettreAJourEtat();
}

const TVXPngImage* TVXFlatBoutonImage::ImageEtat(EnumFBITypeImage ALook) {
    if (!EstImage()) return nullptr;
    // This comes before the test of FButtonStates because loading the error picture changes it to
    // bs6Etats. The pointer returned below belongs to FImagesEtats and is good until the state
    // images are freed.
    if (!FImage) ChargerImageErreur();
    if (FButtonStates == bs1Etat) {
        // One picture for every look: the normal entry serves them all.
        TGestionPngImage::AddOrUpdateState(FImagesEtats, FImage.get(), FBITI_Normal, 1);
        return FImagesEtats[FBITI_Normal].get();
    }
    TGestionPngImage::AddOrUpdateState(FImagesEtats, FImage.get(), ALook, 6);
    return FImagesEtats[ALook].get();
}

void TVXFlatBoutonImage::SetMenuDeroulant(TVXPopupMenu* AMenu) {
    FMenu = AMenu;
    // A picture leaves FGlyphe empty, so a picture button gets this glyph as its content too; a
    // picture given after the menu takes its place again.
    if (!FGlyphe.Initialized())
        SetInfoCaractere(TypeInfoChar::CreateBasic(0xF107, clNone, efsNormal, FOrnafontRatio));
}

bool TVXFlatBoutonImage::AvecCaption() const {
    return !Caption().empty() && Caption() != Name();
}

void TVXFlatBoutonImage::Release() {
    PostMessage(Handle(), WM_LIBERER_BOUTON, 0, 0);
}

// Mouse, keys and clicks.

void TVXFlatBoutonImage::KeyDown(WORD& AKey, TShiftState AShift) {
    if ((AKey == VK_RETURN || AKey == VK_SPACE) && Enabled()) {
        // The key stops here: the form's default button does not get it.
        AKey = 0;
        // The click comes on key down, so a key held down clicks at each of the system's repeats.
        // Nothing may follow it here: a handler may have freed the button.
        Click();
        return;
    }
    TCustomControl::KeyDown(AKey, AShift);
}

void TVXFlatBoutonImage::MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) {
    // The press is noted now because AfficherRelache may come before the click does; Click then
    // skips the handlers once.
    if (FAppuiForce) FIgnorerClic = true;
    // A picture button that is down keeps its down look when pressed. Otherwise the pressed bit
    // replaces the mouse-over bit, which WM_LBUTTONUP sets again from the cursor.
    if (AButton == mbLeft && Enabled() && !(GetDown() && EstImage())) {
        ChangerEtats((FEtats | kEtatPresse) & ~kEtatSurvol);
        MettreAJourEtat();
    }
    TCustomControl::MouseDown(AButton, AShift, X, Y);
}

void TVXFlatBoutonImage::MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y) {
    if (FEtats & kEtatPresse) {
        ChangerEtats(FEtats & ~kEtatPresse);
        MettreAJourEtat();
    }
    TCustomControl::MouseUp(AButton, AShift, X, Y);
}

void TVXFlatBoutonImage::Click() {
    // In a group, an up button goes down; a down one comes up if FAllowAllUp is set, and otherwise
    // stays down.
    if (FGroupIndex == 0)
        ChangerEtats(FEtats & ~kEtatEnfonce);
    else if (!GetDown())
        ChangerEtats(FEtats | kEtatEnfonce);
    else if (FAllowAllUp)
        ChangerEtats(FEtats & ~kEtatEnfonce);
    MettreAJourEtat();
    // Siblings are told before the handlers run, so a handler finds the group settled. An ignored
    // click has still done all this; only the handlers are skipped.
    NotifierGroupe();
    if (FIgnorerClic) {
        FIgnorerClic = false;
        return;
    }
    // The handlers may free the button.
    const std::shared_ptr<bool> vivant = FVivant;
    TCustomControl::Click();
    // The rest needs the mouse over the image zone, for a click made with a key too.
    if (!*vivant || !(FEtats & kEtatSurvolImage)) return;
    Declencher(OnImageClick, this);
    if (!*vivant || !FMenu) return;
    // The local reference keeps the menu alive while it is open, even if a choice in it frees the
    // button or gives it another menu.
    const RefPtr<TVXPopupMenu> menu = FMenu;
    const TPoint point = GetPointSousControle();
    menu->Popup(point.X, point.Y);
}

bool TVXFlatBoutonImage::CurseurDansClient() const {
    const TPoint p = ScreenToClient(GetCursorPos());
    const TRect r = ClientRect();
    return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom;
}

void TVXFlatBoutonImage::MajSurvolDepuisCurseur() {
    ChangerEtats(CurseurDansClient() ? (FEtats | kEtatSurvol) : (FEtats & ~kEtatSurvol));
}

// Auto-repeat: a click on the third tick of the held button (450 ms), then
// one at each tick, as long as the cursor stays on it; once it has left,
// the repeats are over for that press.

void TVXFlatBoutonImage::DemarrerRepetition() {
    if (!FAutoRepeat || !HandleAllocated() || FRepetitionEnCours || EtatContient(csReading) ||
        EtatContient(csDestroying) || EtatContient(csDesigning))
        return;
    // SetTimer returns 0 when it fails; the flag then stays False and no timer is killed later.
    FRepetitionEnCours = SetTimer(Handle(), kTimerRepetition, kPeriodeRepetitionMs) != 0;
}

void TVXFlatBoutonImage::ArreterRepetition() {
    if (FRepetitionEnCours && HandleAllocated()) KillTimer(Handle(), kTimerRepetition);
    FRepetitionEnCours = false;
}

void TVXFlatBoutonImage::TopRepetition() {
    // The timer is stopped for the length of the click and started again after it, so a click that
    // lasts longer than 150 ms, with a modal box for instance, is not entered again by its own
    // ticks.
    ArreterRepetition();
    const bool tenu = BoutonSourisEnfonce(mbLeft) || BoutonSourisEnfonce(mbRight);
    if (tenu && CurseurDansClient()) {
        // The count goes from 0 to 2 over the first two ticks and stays there, so later ticks
        // click until a new press sets it to 0.
        if (FCompteRepetition >= 2) {
            const std::shared_ptr<bool> vivant = FVivant;
            Click();
            if (!*vivant) return;
        } else {
            ++FCompteRepetition;
        }
        DemarrerRepetition();
        return;
    }
    // A button released without this control hearing of it loses its pressed bit here. If it is
    // still held but the cursor has left, the bit stays until the release.
    if (!tenu) ChangerEtats(FEtats & ~kEtatPresse);
    MajSurvolDepuisCurseur();
    MettreAJourEtat();
}

// Messages.

void TVXFlatBoutonImage::HintShow(TMessage& M) {
    // Shown pressed by a command: no hint at all.
    if (FAppuiForce) {
        M.Result = 1;
        return;
    }
    if (auto* info = reinterpret_cast<THintInfo*>(M.LParam)) {
        // A down button without FHintEnfonce takes FHintRelache. OnHint runs after this choice and
        // can replace it, before the base class gets the message.
        if (GetDown() && !FHintEnfonce.empty())
            info->HintStr = FHintEnfonce;
        else if (!FHintRelache.empty())
            info->HintStr = FHintRelache;
        if (OnHint) OnHint(*info);
    }
    TCustomControl::Dispatch(M);
}

void TVXFlatBoutonImage::Dispatch(TMessage& M) {
    const std::shared_ptr<bool> vivant = FVivant;
    switch (M.Msg) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            // The focus comes first: if the button cannot get it, the press is dropped and no
            // click follows.
            if (!Focused()) {
                if (CanFocus()) SetFocus();
                if (!Focused()) return;
            }
            TCustomControl::Dispatch(M);
            if (!*vivant || M.Msg != WM_LBUTTONDOWN) return;
            FCompteRepetition = 0;
            DemarrerRepetition();
            return;
        case WM_LBUTTONUP:
            TCustomControl::Dispatch(M);
            if (!*vivant) return;
            MajSurvolDepuisCurseur();
            ArreterRepetition();
            FCompteRepetition = 0;
            MettreAJourEtat();
            return;
        case WM_MOUSEMOVE: {
            TCustomControl::Dispatch(M);
            if (!*vivant) return;
            const TRect r = RectImage();
            const int x = LoWord(M.LParam), y = HiWord(M.LParam);
            const bool dedans = x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
            const std::uint8_t avant = FEtats;
            ChangerEtats(dedans ? (FEtats | kEtatSurvolImage) : (FEtats & ~kEtatSurvolImage));
            // Only entering or leaving the zone repaints, and only when the zone has something to
            // do.
            if (FEtats != avant && (OnImageClick || FMenu)) Repaint();
            return;
        }
        case WM_TIMER:
            if (M.WParam == kTimerRepetition) {
                TopRepetition();
                return;
            }
            break;
        case WM_ERASEBKGND:
            if (!EffacerFond()) {
                M.Result = 0;
                return;
            }
            break;
        case CM_VISIBLECHANGED:
            TCustomControl::Dispatch(M);
            if (Visible()) AjusterTaille();
            return;
        case CM_ENABLEDCHANGED:
            // All the bits are replaced, so disabling or enabling also clears down, pressed and
            // mouse over.
            ChangerEtats(Enabled() ? kEtatNormal : kEtatDesactive);
            MettreAJourEtat();
            break;
        case CM_TEXTCHANGED:
        case CM_FONTCHANGED:
            AjusterTaille();
            Repaint();
            return;
        case CM_MOUSEENTER:
            ChangerEtats(FEtats | kEtatSurvol);
            MettreAJourEtat();
            break;
        case CM_MOUSELEAVE:
            ChangerEtats(FEtats & ~(kEtatSurvol | kEtatSurvolImage));
            MettreAJourEtat();
            break;
        case CM_BUTTONPRESSED:
            BoutonPresse(M);
            return;
        case CM_HINTSHOW:
            HintShow(M);
            return;
        case WM_LIBERER_BOUTON:
            // Nothing may touch a member after this, hence the direct return.
            delete this;
            return;
        default:
            break;
    }
    TCustomControl::Dispatch(M);
}

void TVXFlatBoutonImage::ChangeScale(int AM, int AD) {
    TCustomControl::ChangeScale(AM, AD);
    ImageEtat(FIndexEtat);
    AjusterTaille();
}

// IActionCmd.

void TVXFlatBoutonImage::SetOnClick(TNotifyEventCmd AEvent) {
    // An empty event is not wrapped, as the lambda would make OnClick look set.
    if (!AEvent) {
        OnClick = nullptr;
        return;
    }
    OnClick = [this, evenement = std::move(AEvent)](TControl*) {
        evenement(static_cast<TObject*>(this));
    };
}

void TVXFlatBoutonImage::AfficherEnfonce() {
    // Only the painting, the hint and the next press read this flag; FEtats and GetDown do not
    // change.
    FAppuiForce = true;
    Repaint();
}

void TVXFlatBoutonImage::AfficherRelache() {
    FAppuiForce = false;
    Repaint();
}

TRect TVXFlatBoutonImage::GetRectEcran() {
    const TPoint o = ClientOrigin();
    return {o.X, o.Y, o.X + Width(), o.Y + Height()};
}

TPoint TVXFlatBoutonImage::GetPointSousControle() {
    const TPoint o = ClientOrigin();
    return {o.X, o.Y + Height()};
}

// The pointer is handed out without a call to _AddRef, which counts nothing here.
HRESULT TVXFlatBoutonImage::QueryInterface(const TGUID& AIid, void** AObjet) {
    if (AIid == IActionCmd::IID || AIid == IInterface::IID) {
        *AObjet = static_cast<IActionCmd*>(this);
        return S_OK;
    }
    *AObjet = nullptr;
    return E_NOINTERFACE;
}

}  // namespace vx
