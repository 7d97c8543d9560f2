#pragma once
// TVXCustomForm: the base of every top-level window of the console (the
// skinned form, boxes, wait windows, screens).
//
// Life: a form is made with CreerVXForm so that the hooks a descendant
// overrides run once the whole object exists:
//
//   auto* fiche = CreerVXForm<TMaFiche>(proprietaire);
//
// The constructor sets the creation defaults (skin colour and font, no
// resize, KeyPreview, a minimum of 100 × 100 pixels at 96 DPI, scaled with
// the form); AfterConstruction then runs ApresInitialisationFiche.
//
// Showing a top-level form, in order: AvantAjustement (the descendant lays
// itself out), the screen fit (AjusterAEcran: a form larger than its work
// area is shrunk to it and given scroll bars), OnShow, the first-show
// placement relative to the form in front (PositionnerSelonProprietaire,
// once per life), then a posted $3400 that keeps the shown form inside its
// work area. A form put in a parent is embedded: no fit, no placement, no
// Escape close.
//
// Resizing: every WM_SIZE restarts a 1-ms window timer (id 1); OnPostResize
// fires once the burst is over, or at once when the form shows.
//
// Closing: Escape closes a top-level form whatever control has the focus,
// except the main form (an Escape meant for a field must never end the
// console). SetFermetureForcee(True) makes the next close pass CloseQuery;
// each show clears it.

#include <functional>

#include "ui/controls/communs/RedimensionDifferee.h"
#include "ui/controls/conteneurs/ShowCaption.h"
#include "ui/forms/interfaces/IVXForm.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/systeme/SystemeFenetresQt.h"

namespace vx {

class TVXFlatBoutonImage;

// Private messages of the form: keep the shown form inside its work area,
// and the deferred screen fit.
inline constexpr std::uint32_t kMsgGarderDansZone = 0x3400, kMsgAjustementDiffere = 0x3401;
// The debounce timer of OnPostResize.
inline constexpr std::uintptr_t kTimerRedimensionnement = TRedimensionDifferee::kIdMinuterie;

// Called before the form handles a bar's move: the scroll code and the
// position, which the handler may change.
using TScrollEventFiche = std::function<void(TControl* ASender, int ACode, int& APosition)>;

class TVXCustomForm : public TCustomForm, public IVXForm, public IFicheHabillee {
public:
    explicit TVXCustomForm(TComponent* AOwner);
    ~TVXCustomForm() override;
    // Once the object is whole (CreerVXForm calls it): ApresInitialisationFiche.
    virtual void AfterConstruction();

    TNotifyEvent OnPostResize;
    TScrollEventFiche SurDefilementHorizontal, SurDefilementVertical;

    // IVXForm.
    void SetFermetureForcee(bool AValeur) override { FFermetureForcee = AValeur; }
    bool GetFermetureForcee() override { return FFermetureForcee; }
    // Shown modally; the wait window and message boxes answer False.
    bool EstModale() override { return TCustomForm::EstModale(); }
    // IFicheHabillee: the framework closes the window whatever it answers.
    void SignalerFermetureForcee() override { SetFermetureForcee(true); }

    // poDefault and its kin become poDesigned, poDesktopCenter
    // poScreenCenter; the centred ones stay.
    TPosition GetPosition() const { return Position; }
    void SetPosition(TPosition AValeur);
    bool Resizeable() const { return FResizeable; }
    void SetResizeable(bool AValeur);
    bool SansBordure() const { return FSansBordure; }
    void SetSansBordure(bool AValeur);
    bool AvecCadre() const { return FAvecCadre; }
    void SetAvecCadre(bool AValeur);

    const String& ShowCaption() const { return FShowCaption; }
    void SetShowCaption(String AValeur);
    TypePCaptionFormat ShowCaptionFormat() const { return FShowCaptionFormat; }
    void SetShowCaptionFormat(TypePCaptionFormat AValeur);
    TAlignment ShowCaptionHAlign() const { return FShowCaptionHAlign; }
    void SetShowCaptionHAlign(TAlignment AValeur);
    TVerticalAlignment ShowCaptionVAlign() const { return FShowCaptionVAlign; }
    void SetShowCaptionVAlign(TVerticalAlignment AValeur);

    // Placement. A point (0, 0) means none.
    void SetPositionEcran(TPoint APoint);
    bool PlacerA(TPoint APoint);
    // At (X, Y), moved back inside the work area of the owner's monitor
    // (else the main form's, else its own); the size is kept.
    void PlacerDansEcran(int X, int Y);
    // Centred on AForm (nullptr: the visible main form, else the form's own
    // work area); nothing for an embedded form.
    void CentrerSurProprietaire(TCustomForm* AForm);
    void CentrerSurPopupParent() { CentrerSurProprietaire(PopupParent); }
    // The work area of the popup parent's monitor, else of the form in
    // front's, else of the form's own.
    TRect ZoneDeTravail() const;
    TCustomForm* Proprietaire() const { return FProprietaire; }

    // The title's help button: AClef names the help text (empty: none). The
    // button takes the help glyph and its own size; its click opens the
    // help text when a help editor is there, else fires
    // OnBoutonAideTitreClick with the button as Sender.
    void SetAideTitre(String AClef, TVXFlatBoutonImage* ABouton);
    const String& ClefAide() const { return FClefAide; }

    // Shown with an effect (only when not visible), then painted.
    void AfficherAnime(std::uint32_t AFlags);
    void AfficherEnFondu();

    bool CloseQuery() override;
    void SetParent(TWinControl* AParent) override;
    void Dispatch(TMessage& AMessage) override;

    virtual void DoPostResize();
    virtual void AjusterAEcran();
    virtual void DemanderAjustement();

protected:
    TNotifyEvent OnBoutonAideTitreClick;
    bool Maximiser() const { return FMaximiser; }
    void SetMaximiser(bool AValeur);

    virtual void AvantAjustement() {}
    virtual void ApresInitialisationFiche() {}
    virtual void PositionnerSelonProprietaire();
    virtual void PreparerBarresDefilement();
    virtual bool ProprietaireEstModal() const;
    // Cleared for a maximised form: it never gets scroll bars.
    virtual void AutoriserBarresDefilement(bool& AAutoriser);

    void VisibleChanging() override;
    void DoShow() override;
    void KeyDown(WORD& AKey, TShiftState AShift) override;
    bool DoMouseWheel(TShiftState AShift, int ADelta, TPoint APoint) override;
    void AdjustClientRect(TRect& ARect) override;
    void AlignControls(TControl* AControl, TRect& ARect) override;
    void ChangeScale(int AM, int AD) override;
    void Notification(TComponent* AComponent, TOperation AOperation) override;
    void PaintWindow(TCanvas& ACanvas) override;

private:
    void InitialiserFiche();
    void AppliquerBordure();
    void CapturerProprietaire();
    void GarderDansZone();
    void SupprimerBarreHorizontale();
    void SupprimerBarreVerticale();
    void MettreAJourBarresDefilement();
    void RelayerDefilement(TMessage& AMessage, const TScrollEventFiche& AEvenement);
    int Metrique(int AIndex) const;
    void BoutonAideTitreClick(TControl* ASender);

    TRedimensionDifferee FRedimension{*this};
    bool FDefilementParMolette = false;
    bool FResizeable = false;
    bool FSansBordure = false;
    bool FMaximiser = false;
    bool FDejaAffichee = false;
    bool FAvecCadre = false;
    TPosition FModePositionProprietaire = poDesigned;
    TCustomForm* FProprietaire = nullptr;
    TPoint FPositionDemandee;
    bool FAvecPositionDemandee = false;
    bool FFermetureForcee = false;
    TypePCaptionFormat FShowCaptionFormat = pcfDefault;
    TAlignment FShowCaptionHAlign = taCenter;
    TVerticalAlignment FShowCaptionVAlign = vaCenter;
    String FShowCaption;
    String FClefAide;
    bool FMiseAJourBarres = false;
};

// A form made and completed (AfterConstruction).
template <class T, class... A>
T* CreerVXForm(A&&... AArgs) {
    T* fiche = new T(std::forward<A>(AArgs)...);
    fiche->AfterConstruction();
    return fiche;
}

namespace VXForm {

// For OnMouseDown handlers of headers and client areas: a left press lets
// the window system drag AFenetre's window.
void DemarrerDeplacementFenetre(TWinControl* AFenetre, TMouseButton AButton);

}  // namespace VXForm

}  // namespace vx
