/*
 * Hands a content to FListe, shows the window modally or not, and turns the way it ends into a
 * modal result or a row number. The dialog is the list's container: "Valider" asks the list to
 * validate, the list answers through SurValidation, and Terminer records the result before
 * closing. Sizes come from the list too: SurRedimensionnement works out its bounds, and the window
 * is built around them once visible, SurAffichage doing the layout of each showing. FOptions, set
 * at the start of a run, steers closing, freeing and sizing. FRectProtege serves for one placement
 * and is then emptied.
 */
#include "ui/selection/dialogue/VXSelec.h"

#include <QFontMetrics>
#include <QString>
#include <algorithm>

#include "foundation/objects/ErreurAbandonnee.h"
#include "foundation/services/BouclePrincipale.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/drawing/dpi/PreparationSkin.h"
#include "ui/forms/utilitaires/ControlsUtils.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/listviews/listeselec/ContenuSelec.h"
#include "ui/window/Ecrans.h"
#include "ui/window/MetriquesSysteme.h"
#include "ui/window/controles/Panneau.h"

namespace vx {

namespace {

// AjusterAuPlanDeTravail builds a rectangle with the literal offsets 5 and 6, which match this
// gap; a change here has to be carried over there.
constexpr int kEcartRect = 5;
constexpr int kHauteurMinPlacee = 20;

// Works on a copy of the font, so the caller's keeps its style.
int LargeurTexteGras(const TFont& APolice, const String& ATexte) {
    TFont gras = APolice;
    TFontStyles style = gras.Style();
    style.Inclure(fsBold);
    gras.SetStyle(style);
    const QFontMetrics metriques(gras.VersQFont());
    return metriques.horizontalAdvance(
        QString(reinterpret_cast<const QChar*>(ATexte.data()), static_cast<int>(ATexte.size())));
}

}  // namespace

// Works in screen pixels. When both sides overflow, R {900, 700, 950, 720}, a work area of 1000 x
// 800 from 0, 0 and a dialog of 300 x 400 start at 955, 725 with dx 255 and dy 325; being taller
// than wide, it goes to y 700 - 400 - 5 = 295 and x 955 - 255 = 700.
TRect PlacerHorsRect(const TRect& R, const TRect& WA, int AWidth, int AHeight) {
    int x = R.Right + kEcartRect;
    int y = R.Bottom + kEcartRect;
    const int dx = x + AWidth - WA.Right;
    const int dy = y + AHeight - WA.Bottom;
    // An overflow on one side needs a shift on that axis alone: the other coordinate still lies
    // past R, so the dialog does not cover it.
    if (dx > 0 && dy <= 0) {
        x -= dx;
    } else if (dx <= 0 && dy > 0) {
        y -= dy;
    } else if (dx > 0 && dy > 0) {
        if (AHeight >= AWidth) {
            y = std::max(WA.Top, R.Top - AHeight - kEcartRect);
            x -= dx;
        } else {
            x = std::max(WA.Left, R.Left - AWidth - kEcartRect);
            y -= dy;
        }
    }
    int h = AHeight;
    // A dialog 900 high in a work area from 0 to 800 was pushed up to y = -100; it becomes 800
    // high at y = 0.
    if (y < WA.Top) {
        h = std::max(kHauteurMinPlacee, h - (WA.Top - y));
        y = WA.Top;
    }
    return {x, y, x + AWidth, y + h};
}

// --- Construction --------------------------------------------------------------------

TVXSelec::TVXSelec(TComponent* AOwner, StringView ACaption, const TRect& ARectProtege)
    : TVXSkinForm(AOwner, ACaption, 1), FRectProtege(ARectProtege) {
    SetClientSize(249, 239);
    SetConstraints({165, 50, 0, 0});
    KeyPreview = false;
    SetMaximiser(false);
    DefaultMonitor = dmMainForm;

    PanelBoutons = new TPanel(this);
    PanelBoutons->SetParent(this);
    PanelBoutons->SetAlign(alBottom);
    PanelBoutons->SetAlignWithMargins(true);
    PanelBoutons->SetHeight(22);
    PanelBoutons->SetParentColor(true);

    // Created right to left: alRight stacks each new one left of the last.
    const auto bouton = [this](int ALargeur) {
        auto* b = new TVXButton(PanelBoutons);
        b->SetParent(PanelBoutons);
        b->SetWidth(ALargeur);
        b->SetAlign(alRight);
        b->SetAlignWithMargins(true);
        b->SetMargins({3, 0, 0, 0});
        return b;
    };
    BoutonValider = bouton(69);
    BoutonValider->SetCaption(u"Valider");
    BoutonValider->SetEnabled(false);
    BoutonValider->OnClick = [this](TControl*) { BoutonValiderClick(); };
    BoutonFermer = bouton(69);
    BoutonFermer->SetCaption(u"Annuler");
    BoutonFermer->Cancel = true;
    BoutonFermer->ModalResult = mrCancel;
    BoutonFermer->OnClick = [this](TControl*) { BoutonFermerClick(); };
    BoutonCustom = bouton(73);
    BoutonCustom->SetCaption({});
    BoutonCustom->SetVisible(false);
    BoutonCustom->OnClick = [this](TControl*) { BoutonCustomClick(); };

    PanelPrincipal = new TVXSkinPanel(this);
    PanelPrincipal->SetParent(this);
    PanelPrincipal->SetAlignWithMargins(true);
    PanelPrincipal->SetLeft(0);
    PanelPrincipal->SetShowCaption(true);

    // The buttons and PanelPrincipal exist by now; the container callbacks the list makes use them
    // without a null check.
    FListe = TListeSelec::Create(this, this);
    FListe->SetParent(PanelPrincipal);

    SetWidth(LargeurBoutons() + CadreHorizontal());
    if (!FRectProtege.EstVide())
        SetPositionEcran({FRectProtege.Right + kEcartRect, FRectProtege.Bottom + kEcartRect});

    OnShow = [this](TControl*) { SurAffichage(); };
    OnClose = [this](TControl*, TCloseAction& AAction) { SurFermeture(AAction); };
    OnDeactivate = [this](TControl*) { SurPerteActivation(); };
    OnHide = [this](TControl*) { SurPerteActivation(); };
    // FDimensionnement is set while the dialog sizes itself around the list; without that test the
    // list would be resized from the window in the middle of the window being resized from the
    // list.
    OnResize = [this](TControl*) {
        if (FDimensionnement || !FListe || !PanelPrincipal->Parent()) return;
        if (PanelPrincipal->Align() == alClient)
            FListe->SetBounds(FListe->Left(), FListe->Top(), PanelPrincipal->ClientWidth(),
                              PanelPrincipal->ClientHeight());
    };
}

TVXSelec::~TVXSelec() {
    // A side control the caller owns survives the dialog.
    if (FControleParallele && FControleParallele->Owner() != this)
        FControleParallele->SetParent(nullptr);
    // FOptions holds the options of the last run, so cSelecDetruireContenu has to be given to that
    // run. Without it nothing here frees the content.
    if (FOptions.Contient(cSelecDetruireContenu) && FListe) {
        TContenuSelec* contenu = FListe->DetacherContenu();
        if (contenu) contenu->Liberer();
    }
}

TVXSelec* TVXSelec::CreateDepuisRect(StringView ACaption, const TRect& ARectProtege) {
    return CreerVXForm<TVXSelec>(VXControlsUtils::GetFormePremierPlan(), ACaption, ARectProtege);
}

TVXSelec* TVXSelec::CreateDepuisControle(StringView ACaption, TControl* AControl) {
    return CreateDepuisRect(ACaption,
                            AControl ? VXUtilitairesAffichage::GetRectEcran(AControl) : TRect{});
}

// Both identifiers yield the same pointer, and no reference is counted: _AddRef and _Release do
// nothing, so an interface held by the list does not keep the dialog alive.
HRESULT TVXSelec::QueryInterface(const TGUID& AIid, void** AObjet) {
    if (AIid == IContainerListeSelec::IID || AIid == IInterface::IID) {
        *AObjet = static_cast<IContainerListeSelec*>(this);
        return S_OK;
    }
    *AObjet = nullptr;
    return E_NOINTERFACE;
}

// --- Running -------------------------------------------------------------------------

TModalResult TVXSelec::Executer(TContenuSelec* AContenu, TypeOptionsSelec AOptions,
                                const TypeOptionsListeSelec& AOptionsListe) {
    // False while the content is loaded, so that SurRedimensionnement may give the list a smaller
    // height than in an earlier run; from the showing on, the height can no longer shrink there.
    FEnExecution = false;
    FOptions = AOptions;
    if (FOptions.Contient(cSelecResizeable)) SetResizeable(true);
    if (!FListe->SetContenu(AContenu, AOptionsListe)) {
        Close();
        return mrAbort;
    }
    FEnExecution = true;
    return Afficher();
}

// A modal run blocks in ShowModal. A self-destroying one returns mrNone at once, and the caller
// must not count on the object after it closes. Otherwise the main loop is turned here until a
// result appears, which relies on SurFermeture replacing mrNone by mrCancel: a plain close would
// not end the wait otherwise.
TModalResult TVXSelec::Afficher() {
    if (FOptions.Contient(cSelecModale)) return ShowModal();
    Show();
    if (FOptions.Contient(cSelecAutodetruire)) return mrNone;
    RefPtr<IBouclePrincipale> boucle = BouclePrincipale();
    while (ModalResult() == mrNone) {
        // The application's loop is absent or ending, so no further event could set a result.
        if (!boucle || boucle->EstTermine()) return mrAbort;
        boucle->TraiterUnTour(nullptr, 50);
    }
    return ModalResult();
}

std::int32_t TVXSelec::ExecuterChoixUnique(TContenuSelec* AContenu, std::int32_t ANbLignes,
                                           std::int32_t ADefaut, std::int32_t AAnnulation,
                                           TypeOptionsSelec AOptions,
                                           const TypeOptionsListeSelec& AOptionsListe,
                                           std::int32_t ALargeurMin) {
    FOptions = AOptions;
    // The choice is read from FListe after the run, so the dialog must not free itself, nor return
    // before the user has answered. With the other option removed, a modeless run that loses
    // activation closes as cancelled.
    FOptions.Exclure(cSelecResterSurPerteFocus);
    FOptions.Exclure(cSelecAutodetruire);
    FListe->SetContenuSimple(
        AContenu, ANbLignes, ADefaut, AOptionsListe,
        std::max(FListe->GetLargeurIdeale(), ClientWidth() - EspaceHorizontal()));
    if (FListe->GetNbColonnes() == 1) {
        const int ppi = CurrentPPI();
        // The widest need wins, so the title is not cut: with ALargeurMin 100, a column needing
        // 140 and a bold caption of 110 plus two borders of 1 and an icon of 32, the column gets
        // 144.
        const int w = std::max({ALargeurMin, FListe->GetLargeurUtileColonne(0),
                                LargeurTexteGras(Font(), Caption()) +
                                    2 * GetSystemMetricsForDpi(SM_CXBORDER, ppi) +
                                    GetSystemMetricsForDpi(SM_CXICON, ppi)});
        FListe->SetLargeurColonne(0, w, true);
        FListe->Reorganiser();
        SetClientSize(w + FListe->GetLargeurHorsColonnes() + EspaceHorizontal(), ClientHeight());
    } else {
        FListe->Reorganiser();
    }
    // A click on "Valider" ends the run with 1 whatever the list answers.
    BoutonValider->ModalResult = mrOk;
    if (FOptions.Contient(cSelecResizeable)) SetResizeable(true);
    FEnExecution = true;
    const TModalResult r = Afficher();
    if (r == mrCancel) return AAnnulation;
    // A chosen row beyond the rows (a default given to an empty list) is no
    // choice.
    const TypeEnsemble<std::int32_t> choisies = FListe->GetEnsembleCoches();
    if (choisies.Count() == 0) return AAnnulation;
    const std::int32_t premiere = choisies.Items().front();
    return premiere >= 0 && premiere < ANbLignes ? premiere : AAnnulation;
}

// An empty AAction leaves a click without effect. The button's visibility also counts in
// LargeurBoutons, hence in the narrowest width given to the list.
void TVXSelec::DefinirBoutonCustom(const String& ACaption, TypeActionCustom AAction) {
    BoutonCustom->SetCaption(ACaption);
    // Leftmost of the buttons aligned on the right.
    BoutonCustom->SetLeft(0);
    BoutonCustom->SetVisible(!ACaption.empty());
    FActionCustom = std::move(AAction);
}

// With AAppliquer false the space is reserved at the next showing, through AdapterTaille. With
// true it is reserved now, but the window itself is not resized here. A null AControle also resets
// the alignment, so SurRedimensionnement ignores the width measured for an earlier control.
void TVXSelec::DefinirControleParallele(TControl* AControle, TAlign AAlign, bool AAppliquer) {
    FControleParallele = AControle;
    FAlignControle = AControle ? AAlign : alNone;
    if (AControle) AControle->SetParent(this);
    if (AAppliquer && AControle) InstallerControleParallele();
}

void TVXSelec::Terminer(TModalResult AResultat) {
    // The result is set before Close, since SurFermeture would turn a missing one into mrCancel.
    // In a modal run setting it is enough to leave ShowModal.
    SetModalResult(AResultat);
    if (!FOptions.Contient(cSelecModale)) Close();
}

// --- Buttons -------------------------------------------------------------------------

void TVXSelec::BoutonValiderClick() {
    // The click only asks: SurValidation ends the run on cValidationOk or cValidationAbort, and
    // another state leaves the dialog open.
    FListe->DemanderValidation();
}

void TVXSelec::BoutonFermerClick() {
    // Close-only mode: the content still takes the user's choices.
    if (!BoutonValider->Visible() && !FListe->AOption(cSelecEditionPure))
        FListe->DemanderValidation();
    // Comes after the validation, so a close-only run reports mrCancel even when the list has just
    // accepted the choices.
    Terminer(mrCancel);
}

void TVXSelec::BoutonCustomClick() {
    if (!FActionCustom) return;
    const TypeResultatActionCustom r = FActionCustom(FListe->ListeChoix->ClientRect());
    // Stays true for cActionNeutre, so the dialog is aborted only when a requested refresh of the
    // list fails.
    bool ok = true;
    if (r == cActionMajGarderSelection)
        ok = FListe->Actualiser(true);
    else if (r == cActionMajOublierSelection)
        ok = FListe->Actualiser(false);
    if (!ok) Terminer(mrAbort);
}

// --- Container -----------------------------------------------------------------------

void TVXSelec::SurChangementSelection(IListeSelec*) {
    BoutonValider->SetEnabled(FListe->EstValidable());
}

void TVXSelec::SurValidation(IListeSelec*, TypeEtatValidation AEtat) {
    if (AEtat == cValidationAbort)
        Terminer(mrAbort);
    else if (AEtat == cValidationOk)
        Terminer(mrOk);
}

void TVXSelec::SurModificationLigne(IListeSelec*, std::int32_t, std::int32_t) {}

// During an edit none of the three buttons can be used, so the run cannot be ended through them on
// a half-typed value. Afterwards "Valider" comes back only if the list can be validated.
void TVXSelec::SurEdition(IListeSelec*, bool AEnCours) {
    BoutonCustom->SetEnabled(!AEnCours);
    BoutonFermer->SetEnabled(!AEnCours);
    BoutonValider->SetEnabled(!AEnCours && FListe->EstValidable());
}

void TVXSelec::SurRedimensionnement(IListeSelec*, std::int32_t ALargeur, std::int32_t AHauteur) {
    // A control above or below the list can widen it: for ALargeur 200, buttons of 141 and a
    // control of 260, the list gets 260.
    int w = std::max(ALargeur, LargeurBoutons());
    if ((FAlignControle == alTop || FAlignControle == alBottom) && FLargeurControle > ALargeur)
        w = FLargeurControle;
    int h = AHauteur;
    if (FOptions.Contient(cSelecSansAdapterHauteurListe))
        h = FListe->Height();
    else if (FEnExecution && AHauteur < FListe->Height())
        h = FListe->Height();  // the list never shrinks while running
    // Read before SetBounds: it becomes the height under which AjusterAuPlanDeTravail will not
    // squeeze the list.
    const int avant = FListe->Height();
    FListe->SetBounds(FListe->Left(), FListe->Top(), w, h);
    if (Visible()) DimensionnerAutourListe(avant, w, h);
    // Kept for AdapterTaille, which rebuilds the window with this width. Before the dialog is
    // visible this is how the width reaches the first layout.
    FLargeurListe = w;
    // An empty list lets the panel's caption show instead.
    FListe->SetVisible(FListe->GetNbLignes() > 0 || PanelPrincipal->Caption().empty());
}

// --- Sizes ---------------------------------------------------------------------------

int TVXSelec::LargeurBoutons() const {
    // With the widths given in the constructor, 69 + 69 + 3 = 141; a visible custom button adds 73
    // + 3.
    int l = BoutonFermer->Width() + BoutonValider->Width() + BoutonValider->Margins().Left;
    if (BoutonCustom->Visible()) l += BoutonCustom->Width() + BoutonCustom->Margins().Left;
    return l;
}

int TVXSelec::EspaceHorizontal() const {
    // FEspaceLateral is non-zero only with a control on the left or right, FEspaceVertical only
    // with one above or below.
    return FEspaceLateral + PanelPrincipal->Margins().Left + PanelPrincipal->Margins().Right;
}

int TVXSelec::EspaceVertical() const {
    int e = FEspaceVertical + PanelPrincipal->Margins().Top + PanelPrincipal->Margins().Bottom;
    if (PanelBoutons->Visible())
        e += PanelBoutons->Height() + PanelBoutons->Margins().Top + PanelBoutons->Margins().Bottom;
    return e;
}

// What the window needs around the list, frame included. With a frame of 16 and an inner space of
// 6, a list of 200 makes a window of 222, and 222 - 22 gives the list back; AjusterAuPlanDeTravail
// does this subtraction for the height.
int TVXSelec::CadreHorizontal() const {
    return Width() - ClientWidth() + EspaceHorizontal();
}
int TVXSelec::CadreVertical() const {
    return Height() - ClientHeight() + EspaceVertical();
}

void TVXSelec::DimensionnerAutourListe(int AHauteurAvant, int ALargeur, int AHauteur) {
    FDimensionnement = true;
    // The list takes the size the dialog is built around: made at 96 DPI
    // and scaled with its window, it would keep its scaled height, which
    // the sizes measured at the new resolution need not match (the count
    // band at its bottom was cut by the difference).
    if (FListe->Height() != AHauteur || FListe->Width() != ALargeur)
        FListe->SetBounds(FListe->Left(), FListe->Top(), ALargeur, AHauteur);
    SetClientSize(ALargeur + EspaceHorizontal(), AHauteur + EspaceVertical());
    // Cleared before the adjustment, so that a window shortened there passes its new size on to
    // the list through OnResize.
    FDimensionnement = false;
    AjusterAuPlanDeTravail(AHauteurAvant);
}

void TVXSelec::AdapterTaille(bool AInstallerControle, bool AGarderHauteurListe) {
    // Read first, because installing the side control changes the list's minimal height.
    const int hauteur = FListe->Height();
    if (AInstallerControle) InstallerControleParallele();
    const int h = AGarderHauteurListe || FOptions.Contient(cSelecSansAdapterHauteurListe)
                      ? FListe->Height()
                      : FListe->GetHauteurIdeale();
    DimensionnerAutourListe(hauteur, FLargeurListe, h);
}

void TVXSelec::InstallerControleParallele() {
    // Both spaces start again from zero, so repeated calls do not add up. A control of 120 x 80
    // with margins of 3 reserves 86 in height when above or below, 126 in width when at a side.
    FEspaceLateral = 0;
    FEspaceVertical = 0;
    int hauteurMin = FListe->GetHauteurMinimale();
    if (FControleParallele) {
        // Measured before SetAlign, which lets the layout stretch the control.
        FLargeurControle = FControleParallele->Width();
        FHauteurControle = FControleParallele->Height();
        FControleParallele->SetAlign(FAlignControle);
        FControleParallele->SetAlignWithMargins(true);
        const TMargins& m = FControleParallele->Margins();
        if (FAlignControle == alTop || FAlignControle == alBottom) {
            FEspaceVertical = FHauteurControle + m.Top + m.Bottom;
        } else if (FAlignControle == alLeft || FAlignControle == alRight) {
            FEspaceLateral = FLargeurControle + m.Left + m.Right;
            // Beside the list, the control needs a list at least as high as itself.
            hauteurMin = FHauteurControle;
        }
    }
    FListe->SetHauteurMinimale(hauteurMin);
}

// The monitor is taken from the first that exists: the parent form, the protected rectangle, the
// front form when it is another one, the dialog itself. The main work area serves when no monitor
// is found.
TRect TVXSelec::ZoneDeTravail() const {
    std::optional<TMonitor> m;
    if (TCustomForm* f = dynamic_cast<TCustomForm*>(Parent()); f)
        m = Screen::MonitorFromRect(f->BoundsRect());
    else if (!FRectProtege.EstVide())
        m = Screen::MonitorFromRect(FRectProtege);
    else if (TCustomForm* f2 = VXControlsUtils::GetFormePremierPlan(); f2 && f2 != this)
        m = Screen::MonitorFromRect(f2->BoundsRect());
    else
        m = Screen::MonitorFromRect(BoundsRect());
    return m ? m->WorkareaRect : Screen::WorkAreaRect();
}

// Deals with an overflow d at the bottom, first by a lower list, then by moving the window. It
// returns false when hidden and also when it had to move: true means the bottom fits without that.
bool TVXSelec::AjusterAuPlanDeTravail(int AHauteurMin) {
    if (!Visible() || !PanelPrincipal->Parent() || !FListe) return false;
    const TRect wa = ZoneDeTravail();
    int d = Top() + Height() - wa.Bottom;
    bool succes = d <= 0;
    // Not tried on the first adjustment, which moves the window instead. Later, with d = 30 and a
    // list of 200, a minimum of 150 allows 170, while a minimum of 180 leads to the move.
    if (!succes && FDejaAjuste && FListe->Height() - d >= AHauteurMin) {
        FListe->ReorganiserAvecHauteur(FListe->Height() - d);
        // Measured again, as the list decides what it makes of the height asked for.
        d = Top() + Height() - wa.Bottom;
        succes = d <= 0;
    }
    if (!succes) {
        // Moved up by the overflow through the placement beside a point.
        if (FRectProtege.EstVide())
            FRectProtege = {Left() - 6, Top() - d - 6, Left() - 5, Top() - d - 5};
        // For Left 300, Top 500 and d 30 the rectangle made above is {294, 464, 295, 465}; adding
        // the gap of 5 gives 300, 470: the same left edge, 30 higher.
        PlacerHorsRectProtege();
        // The placement may have shortened the window at the top of the work area; the list takes
        // what remains.
        const int hauteurListe = Height() - CadreVertical();
        if (FListe->Height() != hauteurListe)
            FListe->SetBounds(FListe->Left(), FListe->Top(), FListe->Width(), hauteurListe);
    }
    FDejaAjuste = true;
    return succes;
}

void TVXSelec::PlacerHorsRectProtege() {
    if (FRectProtege.EstVide()) return;
    // ZoneDeTravail reads FRectProtege to pick the monitor, so the rectangle is emptied only
    // afterwards. Emptying it makes the placement happen once, and later calls leave the window
    // where it is.
    SetBoundsRect(PlacerHorsRect(FRectProtege, ZoneDeTravail(), Width(), Height()));
    FRectProtege = {};
    FPlaceHorsRect = true;
}

void TVXSelec::PositionnerSelonProprietaire() {
    // Base placement applies only if no rectangle is waiting or has been used; otherwise it would
    // undo the position beside it.
    if (!FPlaceHorsRect && FRectProtege.EstVide()) TVXSkinForm::PositionnerSelonProprietaire();
}

void TVXSelec::AutoriserBarresDefilement(bool& AAutoriser) {
    AAutoriser = false;
}

// --- Form events ---------------------------------------------------------------------

void TVXSelec::SurAffichage() {
    BoutonValider->SetEnabled(FListe->EstValidable());
    // From here OnResize makes the list follow the panel; the list itself is unaligned, so that
    // the bounds computed in this class hold.
    PanelPrincipal->SetAlign(alClient);
    FListe->SetAlign(alNone);
    FListe->SetAlignWithMargins(true);
    // Besides the two explicit options, this covers a list that shows no selection and offers
    // neither checks nor editing: there is nothing to validate.
    const bool fermerSeulement =
        FOptions.Contient(cSelecAvecBoutonFermer) || FListe->AOption(cSelecEditionPure) ||
        (FListe->AOption(cSelecSansColorierSelection) && !FListe->AOption(cSelecAvecCheck) &&
         !FListe->AOption(cSelecEditableDoubleClic) && !FListe->AOption(cSelecEditableCrayon));
    if (fermerSeulement) {
        // Hiding the button also changes BoutonFermerClick, which tests its visibility to decide
        // whether closing validates.
        BoutonValider->SetVisible(false);
        BoutonFermer->SetCaption(u"Fermer");
    }
    AdapterTaille(true, false);
    // With the current height as minimum, any overflow d > 0 fails the test on the list's height,
    // so this call can only move the window.
    AjusterAuPlanDeTravail(FListe->Height());
    // Does the placement when nothing overflowed; after a move the rectangle is already empty and
    // this does nothing.
    PlacerHorsRectProtege();
    try {
        if (FListe->ListeChoix && FListe->ListeChoix->CanFocus()) FListe->ListeChoix->SetFocus();
    } catch (...) {
        // Showing goes on without the focus in the grid.
        AbandonnerErreur(u"TVXSelec.Show");
    }
}

void TVXSelec::SurFermeture(TCloseAction& AAction) {
    if (ModalResult() == mrNone) SetModalResult(mrCancel);
    // Hiding keeps the list readable after the run, as ExecuterChoixUnique needs.
    AAction = FOptions.Contient(cSelecAutodetruire) ? caFree : caHide;
}

// Serves both OnDeactivate and OnHide. Close can raise these events again, and FEnFermeture stops
// that second passage.
void TVXSelec::SurPerteActivation() {
    if (FEnFermeture || FOptions.Contient(cSelecResterSurPerteFocus) ||
        FOptions.Contient(cSelecModale) || !Visible())
        return;
    FEnFermeture = true;
    Close();
    FEnFermeture = false;
}

}  // namespace vx
