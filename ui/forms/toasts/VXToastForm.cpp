#include "ui/forms/toasts/VXToastForm.h"

#include "foundation/text/Format.h"
#include "ui/controls/images/OrnafontImage.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/texte/DessinTexte.h"
#include "ui/window/MetriquesSysteme.h"
#include "ui/window/controles/ErreursControles.h"

namespace vx {

namespace {

constexpr int kLargeur = 240, kHauteur = 50;

constexpr TGenreToast kGenres[] = {
    {TColor{0x345700}, 0xF00C},  // dark green, a tick
    {TColor{0xA85900}, 0xE931},  // blue
    {TColor{0xB40091}, 0xF12A},  // violet
    {TColor{0x0000B5}, 0xF071},  // dark red, a warning sign
};

// The form that owns the toast of AControle: the control's own form, the
// main form for none.
TCustomForm* FicheDuToast(TControl* AControle) {
    if (!AControle) {
        if (TCustomForm* principale = FichePrincipale()) return principale;
        throw EInvalidOperation(
            Format(ChargerChaineRessource(VXToastForm_RS_SansFicheParente), {String()}));
    }
    if (TCustomForm* fiche = AControle->FormeParente()) return fiche;
    throw EInvalidOperation(
        Format(ChargerChaineRessource(VXToastForm_RS_SansFicheParente), {AControle->Name()}));
}

}  // namespace

TGenreToast GenreToast(std::uint8_t AGenre) {
    return kGenres[AGenre < std::size(kGenres) ? AGenre : std::size(kGenres) - 1];
}

TVXToastForm::TVXToastForm(TControl* AControle)
    : TVXSkinForm(FicheDuToast(AControle), 1),
      FControleReference(AControle ? AControle : static_cast<TControl*>(Owner())) {
    SetName(u"VXToastForm");
    SetSansBordure(true);
    SetMaximiser(false);
    DefaultMonitor = dmDesktop;
    KeyPreview = true;
    Position = poDesigned;
    SetPadding({8, 5, 8, 5});
    OnClick = [this](TControl* ASender) { VXSkinFormClick(ASender); };

    FOrnafontImage = new TVXOrnafontImage(this);
    FOrnafontImage->SetName(u"OrnafontImage");
    FOrnafontImage->SetBounds(0, 0, 20, 24);
    FOrnafontImage->SetMargins({0, 8, 5, 8});
    FOrnafontImage->SetAlignWithMargins(true);
    FOrnafontImage->SetParent(this);
    FOrnafontImage->SetAlign(alLeft);
    // A click on the glyph is a click on the toast.
    FOrnafontImage->OnClick = OnClick;

    // The form base's minimum size would make the toast twice as tall.
    SetConstraints({});
    SetClientSize(kLargeur, kHauteur);
    SetAvecCadre(true);

    // The reference may go before the form that owns the toast.
    if (FControleReference != Owner()) FControleReference->FreeNotification(this);
}

TVXToastForm::~TVXToastForm() {
    if (FControleReference && FControleReference != Owner())
        FControleReference->RemoveFreeNotification(this);
}

HRESULT TVXToastForm::QueryInterface(const TGUID& AIid, void** AObjet) {
    if (AIid == IToast::IID || AIid == IInterface::IID) {
        *AObjet = static_cast<IToast*>(this);
        return S_OK;
    }
    *AObjet = nullptr;
    return E_NOINTERFACE;
}

void TVXToastForm::Notification(TComponent* AComponent, TOperation AOperation) {
    TVXSkinForm::Notification(AComponent, AOperation);
    // Its form stands in for a reference that went.
    if (AOperation == opRemove && AComponent == FControleReference)
        FControleReference = static_cast<TControl*>(Owner());
}

void TVXToastForm::Afficher(std::uint8_t AGenre, const String& AText, bool AEnBas) {
    SetShowCaption(AText);
    const TGenreToast genre = GenreToast(AGenre);
    FOrnafontImage->SetInfoChar(
        TypeInfoChar::CreateBasic(genre.Glyphe, clWhite, efsNormal, rNormal));
    SetColor(genre.Couleur);
    // The zone paints its own background: in the toast's colour too.
    FOrnafontImage->SetColor(genre.Couleur);
    Show();

    const TPoint origine = FControleReference->ClientOrigin();
    const TRect r{origine.X, origine.Y, origine.X + FControleReference->ClientWidth(),
                  origine.Y + FControleReference->ClientHeight()};
    int x, y;
    if (AEnBas) {
        // Clear of the reference's scroll bars.
        x = r.Right - Width() - 2 * GetSystemMetricsForDpi(SM_CXVSCROLL, CurrentPPI());
        y = r.Bottom - Height() - 2 * GetSystemMetricsForDpi(SM_CYHSCROLL, CurrentPPI());
    } else {
        x = (r.Left + r.Right) / 2 - Width() / 2;
        y = (r.Top + r.Bottom) / 2 - Height() / 2;
    }
    PlacerA({x, y});
    Repaint();
}

TRect TVXToastForm::RectTexte() const {
    TRect r{0, 0, Width(), Height()};
    if (FOrnafontImage->Visible()) r.Left = FOrnafontImage->BoundsRect().Right;
    r.Left += Padding().Left;
    r.Right -= Padding().Left;
    r.Top += Padding().Top;
    r.Bottom -= Padding().Top;
    return r;
}

void TVXToastForm::CreateParams(TCreateParams& AParams) {
    TVXSkinForm::CreateParams(AParams);
    AParams.ExStyle |= WS_EX_NOACTIVATE;
}

void TVXToastForm::PaintWindow(TCanvas& ACanvas) {
    // The form base draws the caption on the form's colour and the frame:
    // the toast covers that with its own bold white line, then frames it
    // again.
    TVXSkinForm::PaintWindow(ACanvas);
    VXJeuxCouleurs::InitialiserPolice(&ACanvas.Font, TFontStyles{fsBold}, 10, clWhite);
    ACanvas.Brush.Style = bsSolid;
    ACanvas.Brush.Color = Color();
    ACanvas.FillRect({0, 0, Width(), Height()});
    ACanvas.Brush.Style = bsClear;
    VXDrawText::DessinerTexteAligneDansRect(ACanvas, RectTexte(), ShowCaption(), taCenter, {},
                                            clNone);
    if (AvecCadre() && SansBordure()) {
        ACanvas.Pen.Color = clBlack;
        ACanvas.Rectangle(0, 0, Width() - 2, Height() - 2);
    }
}

void TVXToastForm::VXSkinFormClick(TControl*) {
    Masquer();
}

}  // namespace vx
