/*
 * Builds a box from a borrowed content control and a panel of buttons, then sizes the form around
 * them. Captions, enabled states and click handlers live in arrays indexed by button value, apart
 * from the button objects, so the row can be deleted and rebuilt at will. A click or Escape first
 * records a button, then sends the close command; once the modal loop has ended, ShowModal turns
 * the recorded button into the result. Fitting runs once after construction, when a descendant's
 * header exists, and again on request.
 */
#include "ui/forms/dialogues/VXBoiteDeDialogue.h"

#include <QWidget>
#include <algorithm>

#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/conteneurs/Cadre.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/drawing/texte/DessinTexte.h"
#include "ui/forms/utilitaires/ControlsUtils.h"
#include "ui/window/Dpi.h"
#include "ui/window/MetriquesSysteme.h"
#include "ui/window/TexteGdi.h"

namespace vx {

namespace {

// Unscaled: the row keeps these gaps at every resolution.
constexpr int kEcartBoutons = 6;
constexpr int kHauteurPanelBoutons = 32;
constexpr int kMargeHautPanelBoutons = 4;
// Added per button when the box has no skin: unskinned buttons draw wider.
constexpr int kSurplusSansSkin = 15;

TVXBDBouton BoutonDe(int n) {
    return static_cast<TVXBDBouton>(n);
}

}  // namespace

TVXCustomBoiteDeDialogue::TVXCustomBoiteDeDialogue(TComponent* AOwner, TVXBDBoutons AButtons,
                                                   StringView ACaption, TControl* AControl)
    : TVXSkinForm(AOwner, ACaption, 1), FControle(AControl) {
    // The box's size comes from its content and its row of buttons, not
    // from the forms' general minimum.
    SetConstraints({});
    DefaultMonitor = dmDesktop;
    // The form must see keys before the focused control does, or Escape would not reach
    // ToucheBoite while a button or the content has the focus.
    KeyPreview = true;
    OnKeyDown = [this](TControl* S, WORD& K, TShiftState E) { ToucheBoite(S, K, E); };

    if (FControle) {
        // Alignment is cleared before parenting so that the box's layout does not stretch the
        // content before its own size is read below.
        FControle->SetAlign(alNone);
        FControle->SetParent(this);
        FTailleContenu = {FControle->Width(), FControle->Height()};
        const int ppi = FControle->CurrentPPI();
        const int cote = VXDPI::ValeurSelonDPIDonne(5, ppi);
        FControle->SetMargins({cote, VXDPI::ValeurSelonDPIDonne(10, ppi), cote, cote});
    }

    // Filled before SetBoutons runs: CreerBoutons reads both arrays, and without this the first
    // buttons would be disabled and without caption.
    for (int n = 0; n < kNombreBoutonsDialogue; ++n) {
        FBoutonsActifs[n] = n != VXBAucun;
        FLibellesBoutons[n] = LibelleBouton(BoutonDe(n));
    }

    FPanelBoutons = new TVXSkinPanel(this);
    FPanelBoutons->SetMargins({0, kMargeHautPanelBoutons, 0, 0});
    FPanelBoutons->SetHeight(kHauteurPanelBoutons);
    FPanelBoutons->SetParent(this);
    FPanelBoutons->SetParentColor(false);
    FPanelBoutons->SetAlign(alBottom);
    FPanelBoutons->SetAlignWithMargins(true);

    SetColor(VXJeuxCouleurs::CouleurFond());
    FPanelBoutons->SetColor(VXJeuxCouleurs::CouleurFond());

    if (!AButtons.EstVide())
        SetBoutons(AButtons);
    else {
        FPanelBoutons->Hide();
        CalculerLargeurMinimale();
    }
}

TVXCustomBoiteDeDialogue::~TVXCustomBoiteDeDialogue() {
    LibererBoutons();
}

void TVXCustomBoiteDeDialogue::ApresInitialisationFiche() {
    TVXSkinForm::ApresInitialisationFiche();
    // Here rather than in the constructor, so that a descendant's header
    // and title are the ones built.
    CreerEntete();
    SetTitre(Caption());
    SetPosition(poOwnerFormCenter);
    // Comes last because the fit counts the height of the header made above.
    AjusterTaille(false);
}

void TVXCustomBoiteDeDialogue::LibererBoutons() {
    for (auto& bouton : FBoutonsCrees) {
        delete bouton;
        bouton = nullptr;
    }
}

// AValue has to be a copy: SetLibelleBouton passes FBoutons itself, which the first statement
// empties.
void TVXCustomBoiteDeDialogue::SetBoutons(TVXBDBoutons AValue) {
    FBoutons = {};
    FLargeursBoutons.fill(0);
    // Pointers obtained earlier from Bouton are dangling after this; callers must ask for them
    // again.
    LibererBoutons();
    for (int n = VXBYes; n < kNombreBoutonsDialogue; ++n)
        if (AValue.Contient(BoutonDe(n))) FBoutons.Inclure(BoutonDe(n));
    FPanelBoutons->SetVisible(!FBoutons.EstVide());
    if (FPanelBoutons->Visible()) {
        CreerBoutons();
        PlacerBoutons();
        CalculerLargeurMinimale();
    }
}

void TVXCustomBoiteDeDialogue::CreerBoutons() {
    for (int n = kNombreBoutonsDialogue - 1; n >= VXBYes; --n) {
        if (!FBoutons.Contient(BoutonDe(n))) continue;
        auto* bouton = new TVXButton(FPanelBoutons);
        bouton->SetParent(FPanelBoutons);
        bouton->SetAnchors(akTop | akRight);
        bouton->SetCaption(FLibellesBoutons[n]);
        bouton->OnClick = [this](TControl* ASender) { ClicBouton(ASender); };
        bouton->SetEnabled(FBoutonsActifs[n]);
        FBoutonsCrees[n] = bouton;
        FLargeursBoutons[n] = bouton->Width();
    }
    // The tab order follows the enumeration: Oui before Non before Annuler.
    int ordre = 0;
    for (int n = VXBYes; n < kNombreBoutonsDialogue; ++n)
        if (FBoutonsCrees[n]) FBoutonsCrees[n]->SetTabOrder(ordre++);
}

void TVXCustomBoiteDeDialogue::PlacerBoutons() {
    // Works from the right edge inwards. In a panel 300 wide with Oui and Non both 80 wide, Non
    // goes to 300 - 6 - 80 = 214, then Oui to 214 - 6 - 80 = 128.
    int x = FPanelBoutons->Width() - kEcartBoutons;
    for (int n = kNombreBoutonsDialogue - 1; n >= VXBYes; --n) {
        TVXButton* bouton = FBoutonsCrees[n];
        if (!bouton) continue;
        bouton->SetBounds(x - bouton->Width(), (FPanelBoutons->Height() - bouton->Height()) / 2,
                          bouton->Width(), bouton->Height());
        x = bouton->Left() - kEcartBoutons;
    }
}

void TVXCustomBoiteDeDialogue::CalculerLargeurMinimale() {
    // Starts from the current constraints so that only the minimum width changes. Two buttons
    // created 80 wide give 1 + 160 with a skin and 1 + 190 without, plus the box's side margins.
    TSizeConstraints contraintes = Constraints();
    if (FBoutons.EstVide()) {
        contraintes.MinWidth = 0;
    } else {
        const bool sansSkin = GetVXSkinData() == nullptr;
        int largeur = 1;
        for (int n = VXBYes; n < kNombreBoutonsDialogue; ++n)
            if (FBoutons.Contient(BoutonDe(n)))
                largeur += FLargeursBoutons[n] + (sansSkin ? kSurplusSansSkin : 0);
        contraintes.MinWidth = largeur + Margins().Left + Margins().Right;
    }
    SetConstraints(contraintes);
}

void TVXCustomBoiteDeDialogue::AvantAjustement() {
    TVXSkinForm::AvantAjustement();
    CalculerLargeurMinimale();
}

void TVXCustomBoiteDeDialogue::SetSurClicBouton(TVXBDBouton ABouton, TNotifyEvent AEvenement) {
    // The value indexes the arrays directly, so anything past VXBInfo has to be turned away here.
    if (ABouton == VXBAucun || ABouton >= kNombreBoutonsDialogue) return;
    FSurClicBoutons[ABouton] = std::move(AEvenement);
}

void TVXCustomBoiteDeDialogue::SetBoutonActif(TVXBDBouton ABouton, bool AActif) {
    if (ABouton == VXBAucun || ABouton >= kNombreBoutonsDialogue) return;
    FBoutonsActifs[ABouton] = AActif;
}

void TVXCustomBoiteDeDialogue::SetLibelleBouton(TVXBDBouton ABouton, StringView ALibelle) {
    if (ABouton == VXBAucun || ABouton >= kNombreBoutonsDialogue) return;
    FLibellesBoutons[ABouton] = ALibelle.empty() ? LibelleBouton(ABouton) : String(ALibelle);
    // Captions are applied only when a button is created, so a button already in the row has to be
    // made again.
    if (FBoutons.Contient(ABouton)) SetBoutons(FBoutons);
}

TVXButton* TVXCustomBoiteDeDialogue::Bouton(TVXBDBouton ABouton) const {
    return ABouton < kNombreBoutonsDialogue ? FBoutonsCrees[ABouton] : nullptr;
}

void TVXCustomBoiteDeDialogue::ClicBouton(TControl* ASender) {
    // The sender is identified by its address among the created buttons; its index there is the
    // button value.
    const auto trouve = std::find(FBoutonsCrees.begin(), FBoutonsCrees.end(), ASender);
    if (trouve == FBoutonsCrees.end()) return;
    const TVXBDBouton bouton = BoutonDe(static_cast<int>(trouve - FBoutonsCrees.begin()));
    // Recorded before the handler runs, so the handler can already read BoutonClique. VXBInfo
    // leaves the earlier record untouched.
    if (bouton != VXBInfo) FBoutonClique = bouton;
    if (FBoutons.Contient(bouton) && FSurClicBoutons[bouton]) FSurClicBoutons[bouton](ASender);
    if (bouton != VXBInfo) Perform(WM_SYSCOMMAND, SC_CLOSE, 0);
}

void TVXCustomBoiteDeDialogue::ToucheBoite(TControl*, WORD& AKey, TShiftState) {
    if (AKey != VK_ESCAPE) return;
    // Clearing the key marks it as handled, so the focused control does not process Escape as
    // well.
    AKey = 0;
    FBoutonClique = BoutonAnnulation();
    Perform(WM_SYSCOMMAND, SC_CLOSE, 0);
}

TVXBDBouton TVXCustomBoiteDeDialogue::BoutonAnnulation() const {
    // The order decides when several are present. {VXBYes, VXBNo} gives VXBNo, hence mrNo; {VXBOK}
    // alone matches nothing and gives VXBCancel, hence mrCancel.
    for (const TVXBDBouton b : {VXBCancel, VXBNoToAll, VXBNo, VXBFermer})
        if (FBoutons.Contient(b)) return b;
    // Escaping a box without a cancel-like button must not read as the
    // user's acceptance (Fermer answers mrOk): it stands for Annuler.
    return VXBCancel;
}

void TVXCustomBoiteDeDialogue::DonnerFocusBouton(TVXBDBouton ABouton) {
    TWinControl* cible = Bouton(ABouton);
    if (!cible) cible = FPanelBoutons;
    if (!cible || !cible->Enabled() || !cible->Visible()) return;
    if (!Widget() || !Widget()->isVisible())
        // Asked while the box is being shown (OnShow comes before its
        // window): the box focuses it once the window is up.
        ControleFocalise(cible);
    else if (cible->CanFocus())
        VXControlsUtils::EssayerDonnerFocus(cible);
}

TVXCustomBoiteDeDialogue* TVXCustomBoiteDeDialogue::TrouverBoiteDeDialogue(TControl* AControle) {
    if (!AControle) return nullptr;
    // The search starts at the parent, so a box passed as AControle is not its own answer.
    for (TWinControl* p = AControle->Parent(); p; p = p->Parent())
        if (auto* boite = dynamic_cast<TVXCustomBoiteDeDialogue*>(p)) return boite;
    return nullptr;
}

int TVXCustomBoiteDeDialogue::HauteurPanelBoutons() const {
    if (!FPanelBoutons || !FPanelBoutons->Visible()) return 0;
    // The panel is aligned with its margins, so its top margin takes up height too: 32 + 4 = 36 at
    // the heights set in the constructor.
    return FPanelBoutons->Height() + FPanelBoutons->Margins().Top;
}

// For a 200 × 50 content with margins 5, 10, 5, 5, no border or header, a short caption and a
// 36-pixel button panel, the minimum at 96 DPI raises the content to 450 × 80. The client area is
// then 5 + 450 + 5 = 460 wide and 10 + 80 + 5 + 36 = 131 high.
void TVXCustomBoiteDeDialogue::AjusterTaille(bool AAvecMinimum) {
    // The header, when there is one, stands inside the border: the
    // content starts under it, else under the border.
    const int b = BorderWidth();
    const int entete = HauteurEntete();
    const int haut = entete > 0 ? entete : b;
    const int panel = HauteurPanelBoutons();
    if (!FControle) {
        FTailleContenu = {0, 0};
        // Without content the box still keeps a 300 × 100 area, scaled, between the header and the
        // buttons.
        SetClientSize(2 * b + VXDPI::ValeurSelonDPI(300),
                      haut + VXDPI::ValeurSelonDPI(100) + panel + b);
        return;
    }
    FControle->Show();
    int w = FControle->Width(), h = FControle->Height();
    if (FLargeurAuto) {
        auto* conteneur = dynamic_cast<TWinControl*>(FControle);
        const bool compose =
            dynamic_cast<TVXCustomFrame*>(FControle) || dynamic_cast<TVXCustomForm*>(FControle);
        // A frame or form with children is measured from their layout; any other content, or an
        // empty container, keeps its current size.
        if (compose && conteneur->ControlCount() > 0) {
            const TSize taille = VXControlsUtils::CalculerTailleSelonAlign(conteneur, true);
            w = taille.cx;
            h = taille.cy;
        }
        const int texte = VXDrawText::TailleTexteSelonDPI(&Font(), Caption(), TRect{0, 0, 0, 0},
                                                          DT_CALCRECT | DT_SINGLELINE, CurrentPPI())
                              .cx;
        w = std::max(w, texte + GetSystemMetricsForDpi(SM_CXMINIMIZED, CurrentPPI()));
    }
    if (AAvecMinimum) {
        w = std::max(w, VXDPI::ValeurSelonDPIDonne(450, CurrentPPI()));
        h = std::max(h, VXDPI::ValeurSelonDPIDonne(80, CurrentPPI()));
    }
    const TSizeConstraints& contraintes = FControle->Constraints();
    // Applied after the minimum, so the content's own limit wins: a MaxHeight of 60 gives 60 even
    // when 80 was asked for.
    if (contraintes.MaxHeight > 0) h = std::min(h, contraintes.MaxHeight);
    const TMargins& m = FControle->Margins();
    FControle->SetBounds(b + m.Left, haut + m.Top, w, h);
    FTailleContenu = {w, h};
    SetClientSize(2 * b + w + m.Left + m.Right, haut + m.Top + h + m.Bottom + panel + b);
}

void TVXCustomBoiteDeDialogue::SetTailleContenu(int AWidth, int AHeight) {
    if (FControle) {
        FControle->SetWidth(AWidth);
        FControle->SetHeight(AHeight);
    }
    FTailleContenu = {AWidth, AHeight};
    // Cleared before the fit, which would otherwise measure the children and the caption and
    // override the size just given. No minimum is applied here, but a later AjusterTaille(true)
    // can still enlarge the content.
    FLargeurAuto = false;
    AjusterTaille(false);
}

void TVXCustomBoiteDeDialogue::SetTitre(StringView ATitre) {
    SetCaption(String(ATitre));
}

TModalResult TVXCustomBoiteDeDialogue::ShowModal() {
    // Ties the box to the form that owns it; with any other owner PopupParent stays as the caller
    // left it.
    if (auto* forme = dynamic_cast<TCustomForm*>(Owner())) PopupParent = forme;
    TVXSkinForm::ShowModal();
    // Read only after the loop has ended, when the click or Escape has made its record.
    return BoutonVersModalResult(FBoutonClique);
}

void TVXCustomBoiteDeDialogue::Afficher(bool) {
    ShowModal();
}

void TVXCustomBoiteDeDialogue::ChangeScale(int AM, int AD) {
    TVXSkinForm::ChangeScale(AM, AD);
    // A zero or negative factor leaves the thickness alone, which also keeps zero out of the
    // division. Going from 96 to 192 turns 3 into 6.
    if (AM > 0 && AD > 0) FEpaisseurCadre = MulDiv(FEpaisseurCadre, AM, AD);
}

TVXBoiteDeDialogueGenerale::TVXBoiteDeDialogueGenerale(TComponent* AOwner, TVXBDBoutons AButtons,
                                                       StringView ACaption, TControl* AControl)
    : TVXCustomBoiteDeDialogue(AOwner, AButtons, ACaption, AControl) {
    BorderStyle = bsSingle;
}

void TVXBoiteDeDialogueGenerale::PaintWindow(TCanvas& ACanvas) {
    TVXCustomBoiteDeDialogue::PaintWindow(ACanvas);
    // The constructor sets bsSingle, so the frame appears only once BorderStyle has been changed
    // to bsNone. It is drawn after the inherited painting, which would otherwise cover it.
    if (BorderStyle != bsNone) return;
    ACanvas.Brush.Color = VXJeuxCouleurs::CouleurBordure();
    ACanvas.Brush.Style = bsSolid;
    ACanvas.FrameRect(ClientRect());
}

}  // namespace vx
