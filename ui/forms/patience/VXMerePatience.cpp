/*
 * Drives the wait window from the calls of a running treatment: values, title and options are kept
 * in fields, then pushed to the controls and, while the window is shown, to the taskbar. Value
 * changes go through MettreAJourProgression, which only paints, or ActualiserProgression, which
 * may also pump events; option changes go through Arranger, which restacks the controls. A click
 * on the button only sets FInterrompu, so the treatment must poll EstInterrompu to stop. Showing
 * and hiding also switch the other windows off and on through the disabler. Pumped events may free
 * the window, hence the shared FVivante flag.
 */
#include "ui/forms/patience/VXMerePatience.h"

#include <algorithm>

#include "foundation/text/ChainesStd.h"
#include "foundation/text/Format.h"
#include "ui/controls/barres/VXProgressBar.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/drawing/images/Ressources.h"
#include "ui/drawing/jauge/JaugeInfinie.h"
#include "ui/forms/dialogues/I_TaskbarNotifications.h"
#include "ui/forms/patience/ImageLogo.h"
#include "ui/forms/patience/LogoPatience.h"
#include "ui/window/Application.h"
#include "ui/window/curseurs/Curseurs.h"
#include "ui/window/fiches/OrdreFenetres.h"

namespace vx {

namespace {

// The layout of the window, at 96 DPI.
constexpr int kLargeurClient = 456, kHauteurClient = 104;
constexpr int kMarge = 12;
// The one-pixel frame is painted inside the client, in this colour.
constexpr int kBordure = 1;
constexpr TColor kCouleurCadre{0x776E6B};
constexpr TColor kCouleurBarre{0x33FF33};
constexpr int kHauteurBarre = 20;
constexpr int kLargeurBouton = 85, kHauteurBouton = 22, kMargeBouton = 100;

}  // namespace

TVXMerePatience::TVXMerePatience(TComponent* AOwner, RefPtr<IDesactivateurFenetres> ADesactivateur,
                                 RefPtr<IFabriqueMerePatience> AFabrique, const TGUID& ACle,
                                 StringView ACaption, TVXPatienceOptions AOptions)
    : TVXSkinForm(AOwner, 1),
      FDesactivateur(std::move(ADesactivateur)),
      FFabrique(std::move(AFabrique)),
      FCle(ACle),
      FTitre(ACaption),
      FOptions(AOptions) {
    // A disabler received here has already done its work, so FDesactiverAuShow stays false and the
    // first show does not disable a second time. One made here has disabled nothing yet, so the
    // first show must do it.
    if (!FDesactivateur) {
        FDesactivateur = DesactivateurFenetres::CreerDesactivateurFenetres();
        FDesactiverAuShow = true;
    }
    if (FTitre.empty())
        FTitre = ChargerChaineRessource(VXMerePatience_RS_VXPatienceTraitementEnCours);

    SetName(u"VXMerePatience");
    SetSansBordure(true);
    SetMaximiser(false);
    KeyPreview = true;
    Position = poMainFormCenter;
    // The frame is drawn in a ring of its own around the padding.
    SetClientSize(kLargeurClient + 2 * kBordure, kHauteurClient + 2 * kBordure);
    // 12 of margin plus 1 of frame makes 13 on each side, so aligned children never cover the
    // frame. The client height of 106 then leaves 106 - 26 = 80, the height of the logo.
    SetPadding({kMarge + kBordure, kMarge + kBordure, kMarge + kBordure, kMarge + kBordure});
    CreerControles();
}

void TVXMerePatience::CreerControles() {
    FImage = new TImageLogo(this);
    FImage->SetName(u"FImage");
    FImage->SetBounds(0, 0, kTailleLogoPatience, kTailleLogoPatience);
    FImage->SetParent(this);
    FImage->SetAlign(alLeft);

    FPanelCtrls = new TVXSkinPanel(this);
    FPanelCtrls->SetName(u"PanelCtrls");
    FPanelCtrls->SetMargins({4, 0, 0, 0});
    FPanelCtrls->SetAlignWithMargins(true);
    FPanelCtrls->SetParent(this);
    FPanelCtrls->SetAlign(alClient);

    auto label = [this](const char16_t* ANom, TMargins AMarges) {
        auto* l = new TVXLabel(this);
        l->SetName(ANom);
        l->SetWordWrap(true);
        l->SetMargins(AMarges);
        l->SetAlignWithMargins(true);
        l->SetParent(FPanelCtrls);
        l->SetAlign(alTop);
        return l;
    };
    FLabelTitre = label(u"FLabelTitre", {0, 0, 0, 6});
    FLabelTexteSecondaire = label(u"FLabelTexteSecondaire", {0, 0, 0, 0});

    FJaugeInfinie = new TVXGaugeInfinie(this);
    FJaugeInfinie->SetName(u"FJaugeInfinie");
    FJaugeInfinie->SetHeight(kHauteurBarre);
    FJaugeInfinie->SetParent(FPanelCtrls);
    FJaugeInfinie->SetAlign(alTop);

    FProgressBar = new TVXProgressBar(this);
    FProgressBar->SetName(u"FProgressBar");
    FProgressBar->SetHeight(kHauteurBarre);
    FProgressBar->SetBarColor(kCouleurBarre);
    FProgressBar->SetParent(FPanelCtrls);
    FProgressBar->SetAlign(alTop);

    FLabelPatientez = label(u"FLabelPatientez", {0, 6, 0, 0});

    FBoutonInterrompre = new TVXButton(this);
    FBoutonInterrompre->SetName(u"FBoutonInterrompre");
    FBoutonInterrompre->SetAutoSize(false);
    FBoutonInterrompre->SetBounds(0, 0, kLargeurBouton, kHauteurBouton);
    FBoutonInterrompre->SetMargins({kMargeBouton, 0, kMargeBouton, 0});
    FBoutonInterrompre->SetAlignWithMargins(true);
    FBoutonInterrompre->SetParent(FPanelCtrls);
    FBoutonInterrompre->SetAlign(alBottom);
}

void TVXMerePatience::ApresInitialisationFiche() {
    TVXSkinForm::ApresInitialisationFiche();
    BorderStyle = bsNone;
    DefaultMonitor = dmMainForm;
    FInterrompu = false;

    // Dragged by its client area, never closed by the user while shown.
    auto glisser = [this](TControl*, TMouseButton AButton, TShiftState, int, int) {
        VXForm::DemarrerDeplacementFenetre(this, AButton);
    };
    OnMouseDown = glisser;
    FPanelCtrls->OnMouseDown = glisser;
    OnCloseQuery = [this](TControl*, bool& ACanClose) { ACanClose = !Visible(); };

    FMin = 0;
    FMax = 100;
    FValeur = 0;

    FLabelTitre->Font().SetSize(9);
    FLabelTitre->FontChanged();
    // Comes after the font change: SetTitreAttente resizes the window by the change in the label's
    // height, which must be measured in the final font.
    SetTitreAttente(FTitre);
    FLabelTexteSecondaire->SetCaption(u"");
    FLabelPatientez->SetCaption(
        ChargerChaineRessource(VXMerePatience_RS_VXPatienceVeuillezPatienter));

    PreparerJauge();

    InscrireLogoPatience();
    FImage->SetStretch(true);
    FImage->SetPicture(ChargerPngRessource(kNomLogoPatience));

    FBoutonInterrompre->SetCaption(ChargerChaineRessource(ChainesStd_RS_Interrompre));
    FBoutonInterrompre->OnClick = [this](TControl*) { FInterrompu = true; };

    Arranger();
}

void TVXMerePatience::PreparerJauge() {
    // Not started here: Arranger starts the animation when VXPOInfinie is set, and stops asking
    // for it otherwise.
    FJaugeInfinie->SetStartAuto(false);
    FJaugeInfinie->SetCouleurFond(TColor{0xFFFFFF});
    FJaugeInfinie->SetNbImage(3);
    FJaugeInfinie->SetCouleurTransparente(TColor{0xFF00FF});
    FJaugeInfinie->SetChangeCouleurPicture(true);
    FJaugeInfinie->SetCouleur(TColor{0x0000FF});
}

TVXMerePatience::~TVXMerePatience() {
    *FVivante = false;
    // From here on Arranger returns at once, so a late call cannot lay out controls that are
    // going.
    FEnDestruction = true;
    if (ITaskbarNotifications* taskbar = Taskbar()) taskbar->FinSignalement();
    // The gauge first: its animation thread stops before anything it
    // draws on goes.
    delete FJaugeInfinie;
    FJaugeInfinie = nullptr;
    // FFabrique is a member, so the reference it holds lasts until this body has ended.
    if (FFabrique) FFabrique->Oublier(FCle);
    // Releasing the disabler (a member) enables the other windows again.
}

ITaskbarNotifications* TVXMerePatience::Taskbar() {
    return NotificationsBarreDesTaches();
}

// Clears an interruption left from an earlier showing. Show comes before MettreAJourProgression
// because that method reports to the taskbar only when the window is visible. The final Repaint
// draws at once, since the treatment may keep the UI thread busy without returning to the event
// loop.
void TVXMerePatience::Afficher() {
    FInterrompu = false;
    Show();
    Arranger();
    MettreAJourProgression();
    if (ITaskbarNotifications* taskbar = Taskbar()) {
        if (Option(VXPOInfinie))
            taskbar->DebutProgressionInfinie();
        else
            taskbar->DebutProgression();
    }
    Repaint();
}

void TVXMerePatience::Masquer() {
    Hide();
    if (ITaskbarNotifications* taskbar = Taskbar()) taskbar->FinSignalement();
}

bool TVXMerePatience::EstInterrompu() {
    if (FInterrompu) return true;
    // The events handled may free the window (its owner closing): gone, it
    // counts as interrupted, as for the factory.
    const std::shared_ptr<bool> vivante = FVivante;
    Application().ProcessMessages();
    // The order of the test matters: when the window has been freed, the local copy of the flag
    // answers and FInterrompu, a member of a dead object, is not read.
    return !*vivante || FInterrompu;
}

void TVXMerePatience::SetOptions(TVXPatienceOptions AOptions) {
    FOptions = AOptions;
    Arranger();
    if (Visible()) Repaint();
}

void TVXMerePatience::ChangerTitre(const String& ATitre) {
    SetTitreAttente(ATitre);
    Repaint();
}

void TVXMerePatience::SetTexteInfo(const String& ATexte) {
    FLabelTexteSecondaire->SetCaption(ATexte);
    FLabelTexteSecondaire->Update();
}

// The window grows or shrinks by exactly what the label does. If a title goes from 14 to 28 pixels
// high, a client height of 106 becomes 120; a later return to 14 gives 106 again.
void TVXMerePatience::SetTitreAttente(const String& ATitre) {
    const int avant = FLabelTitre->Height();
    FLabelTitre->SetCaption(ATitre);
    // Hidden windows too: a long title given at creation, or replayed
    // before a deferred window first shows, would otherwise push the
    // button out of the window.
    SetClientSize(ClientWidth(), ClientHeight() + FLabelTitre->Height() - avant);
    if (Visible()) Repaint();
}

void TVXMerePatience::Arranger() {
    // The gauge pointer is null before CreerControles and again once the destructor has deleted
    // it.
    if (!FJaugeInfinie || FEnDestruction) return;
    const bool infinie = Option(VXPOInfinie);
    FJaugeInfinie->SetStartAuto(infinie);
    FJaugeInfinie->SetVisible(infinie);
    FProgressBar->SetVisible(!infinie);
    FLabelTexteSecondaire->SetVisible(Option(VXPOInfoSecondaire));
    FBoutonInterrompre->SetVisible(Option(VXPOAvecInterruption));
    // Removes a count left from earlier options; MettreAJourProgression writes the text only with
    // this option and would not erase it.
    if (!Option(VXPOChiffreProgression)) FProgressBar->SetCaption(u"");
    FProgressBar->SetShowPerCent(Option(VXPOPourcentageProgression));

    // Stacked from the top in this order; the alignment keeps the order of
    // the tops and adds the margins.
    FLabelTitre->SetTop(0);
    int y = FLabelTitre->BoundsRect().Bottom;
    // Placed even when hidden, but then y does not move, so the bar follows the title directly.
    FLabelTexteSecondaire->SetTop(y);
    if (FLabelTexteSecondaire->Visible()) y = FLabelTexteSecondaire->BoundsRect().Bottom;
    FProgressBar->SetTop(y);
    // Bar and gauge share one top, as just one of them is visible; the label below is placed from
    // that one.
    FJaugeInfinie->SetTop(y);
    const TControl* barre = infinie ? static_cast<TControl*>(FJaugeInfinie) : FProgressBar;
    FLabelPatientez->SetTop(barre->BoundsRect().Bottom);
}

void TVXMerePatience::MettreAJourProgression() {
    // Max first when the range moves up, so that the bar never clamps the
    // new minimum against the old maximum.
    if (FProgressBar->Max() != FMax || FProgressBar->Min() != FMin) {
        // Going from 0..100 to 200..300 sets max 300, min 200, max 300. Going back sets max 200
        // (the old minimum), min 0, max 100. The minimum thus never exceeds the maximum on the
        // way.
        FProgressBar->SetMax(std::max(FMax, FProgressBar->Min()));
        FProgressBar->SetMin(FMin);
        FProgressBar->SetMax(FMax);
    }
    if (ITaskbarNotifications* taskbar = Visible() ? Taskbar() : nullptr) {
        taskbar->SetMaximumProgression(FMax);
        taskbar->SetPositionProgression(FValeur);
    }
    // With 100 as maximum and 30 done, the remaining form shows 70. A value that counts down is
    // already what remains, so it is shown as it is.
    const int position =
        Option(VXPOAfficherRestant) && !Option(VXPODecroissant) ? FMax - FValeur : FValeur;
    if (FProgressBar->Position() != position) {
        FProgressBar->SetPosition(position);
        if (Option(VXPOChiffreProgression))
            FProgressBar->SetCaption(Format(u"%d", {FProgressBar->Position()}));
        FProgressBar->Repaint();
    }
}

// Pumping comes last, here and in SetValeur and Avancer, because the events may free the window:
// add no use of a member after it.
void TVXMerePatience::ActualiserProgression() {
    MettreAJourProgression();
    if (Option(VXPOAvecInterruption) || Option(VXPOForcerProcessMessage))
        Application().ProcessMessages();
}

void TVXMerePatience::SetValeur(std::int32_t AValeur) {
    if (AValeur == FValeur) return;
    FValeur = AValeur;
    // Reaching either bound only paints. In 0..100, a change to 50 may pump events, a change to
    // 100 does not.
    if (AValeur == FMax || AValeur == FMin)
        MettreAJourProgression();
    else
        ActualiserProgression();
}

// Counting up restarts from the new minimum; counting down keeps its value, which SetValeurMax
// sets.
void TVXMerePatience::SetValeurMin(std::int32_t AValeur) {
    FMin = AValeur;
    if (!Option(VXPODecroissant)) FValeur = AValeur;
    MettreAJourProgression();
}

void TVXMerePatience::SetValeurMax(std::int32_t AValeur) {
    // Counting down starts from the maximum, also when the maximum given
    // is the one the window already has.
    if (AValeur == FMax && (!Option(VXPODecroissant) || FValeur == AValeur)) return;
    FMax = AValeur;
    if (Option(VXPODecroissant)) FValeur = AValeur;
    MettreAJourProgression();
}

void TVXMerePatience::Avancer(std::int32_t APas) {
    // In 64 bits: a large step never wraps round.
    std::int64_t v = FValeur;
    // The step is cut to the value left: 3 less a step of 5 gives 0, which the clamp then raises
    // to FMin if that is higher.
    if (Option(VXPODecroissant))
        v -= std::min<std::int64_t>(FValeur, APas);
    else
        v += APas;
    // The upper bound is at least FMin, since std::clamp is undefined when its bounds are
    // reversed. With 0..100, 98 plus 5 is held at 100.
    v = std::clamp<std::int64_t>(v, FMin, std::max(FMin, FMax));
    FValeur = static_cast<std::int32_t>(v);
    // An indeterminate wait may go on stepping after its value is held at the maximum, so it must
    // keep handling events there.
    if (Option(VXPOInfinie) || FValeur != FMax)
        ActualiserProgression();
    else
        MettreAJourProgression();
}

// If the old options count down, SetValeurMax lifts the value to AMax and SetValeur brings it
// back, so the start is 0 in both directions. The options are then emptied: plain bar, no
// secondary text, no button.
void TVXMerePatience::Demarrer(std::int32_t AMax) {
    SetValeurMax(AMax);
    SetValeurMin(0);
    SetValeur(0);
    SetOptions({});
    Afficher();
}

void TVXMerePatience::Progresser(std::int32_t APas, std::int32_t AAjoutMax) {
    // The bar's enabled state serves as the busy flag set by SetOccupe; steps made meanwhile are
    // dropped, not saved up.
    if (!FProgressBar->Enabled()) return;
    // The range grows before the step: at 100 of 100, adding 20 with a step of 5 gives 105 of 120,
    // where the reverse order would hold the value at 100.
    if (AAjoutMax != 0) SetValeurMax(FMax + AAjoutMax);
    Avancer(APas);
    Application().ProcessMessages();
}

void TVXMerePatience::SetOccupe(bool AOccupe) {
    FProgressBar->SetEnabled(!AOccupe);
    Screen::SetCursor(AOccupe ? crHourGlass : crDefault);
}

void TVXMerePatience::PositionnerSelonProprietaire() {
    CentrerSurProprietaire(FormeActive());
}

void TVXMerePatience::DoShow() {
    TVXSkinForm::DoShow();
    CentrerSurPopupParent();
    if (FDesactiverAuShow) FDesactivateur->DesactiverFenetres();
}

void TVXMerePatience::DoHide() {
    FDesactivateur->ReactiverFenetres();
    // The disabler has just let the other windows go, even one that was handed over already
    // active, so each later show must disable them again.
    FDesactiverAuShow = true;
    TVXSkinForm::DoHide();
}

void TVXMerePatience::PaintWindow(TCanvas& ACanvas) {
    TVXSkinForm::PaintWindow(ACanvas);
    ACanvas.Brush.Style = bsSolid;
    ACanvas.Brush.Color = kCouleurCadre;
    // Drawn after the inherited painting, which would otherwise cover it.
    ACanvas.FrameRect({0, 0, ClientWidth(), ClientHeight()});
}

}  // namespace vx
