/*
 * Shows a message over a picture in a borderless modal window that takes the picture's size.
 * Afficher makes the form, lets Preparer store the picture, wrap the texts and size the window,
 * then runs it modally. Disposer places the children from the bottom edge upwards and runs again
 * when the bounds change, so the layout follows a scaled window. Dispatch presents the client area
 * as a caption to drag by, except over the cross, whose press ends the window with mrCancel.
 */
#include "console/dialogues/FicheAffichageMessageAvecPhoto.h"

#include <memory>

#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/drawing/images/CacheImages.h"
#include "ui/forms/fiches/VXForm.h"
#include "ui/window/Canvas.h"
#include "ui/window/Messages.h"
#include "ui/window/TexteGdi.h"

namespace vx {

namespace {

constexpr int kTailleCroix = 16;
constexpr int kMargeCroix = 4;
constexpr int kMargeLabels = 10;
constexpr int kEcartBouton = 5;

}  // namespace

TPetiteCroix::TPetiteCroix(TComponent* AOwner) : TGraphicControl(AOwner) {
    SetBounds(0, 0, kTailleCroix, kTailleCroix);
}

// Without a cache, or when it lacks the image, two white diagonals are drawn 3 pixels inside the
// edges: at the 16-pixel size they join (3, 3) to (13, 13) and (13, 3) to (3, 13).
void TPetiteCroix::Paint() {
    TCanvas& canvas = *Canvas();
    RefPtr<IGestionCacheImages> cache;
    if (TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(cache) && cache) {
        if (const TGraphic* image = cache->GetImageRessource(u"CroixFermeture")) {
            canvas.StretchDraw(ClientRect(), *image);
            return;
        }
    }
    canvas.Pen.Color = clWhite;
    canvas.Pen.Width = 2;
    canvas.MoveTo(3, 3);
    canvas.LineTo(Width() - 3, Height() - 3);
    canvas.MoveTo(Width() - 3, 3);
    canvas.LineTo(3, Height() - 3);
}

// Shared by measuring and painting, so the text breaks into the same lines in both and fits the
// height reserved for it. DT_NOPREFIX keeps an ampersand as a plain character.
constexpr std::uint32_t kFormatLibelle = DT_CENTER | DT_WORDBREAK | DT_NOPREFIX;

TLibellePhoto::TLibellePhoto(TComponent* AOwner) : TGraphicControl(AOwner) {
    // White on the picture whatever the form's font.
    SetParentFont(false);
    Font().SetColor(clWhite);
    Font().SetStyle({fsBold});
}

void TLibellePhoto::SetCaption(const String& ACaption) {
    FCaption = ACaption;
    AjusterTaille();
    Invalidate();
}

void TLibellePhoto::AjusterTaille() {
    // A maximum width from the constraints wins over the current width, so the constraints must be
    // set before SetCaption is called. With neither above zero there is no width to wrap in and
    // the size is left alone.
    const int largeur = Constraints().MaxWidth > 0 ? Constraints().MaxWidth : Width();
    if (largeur <= 0) return;
    // Measured on a canvas of our own: the control may not be shown yet.
    TBitmap mesure(1, 1);
    mesure.Canvas().Font.Assign(Font());
    TRect r{0, 0, largeur, 0};
    // DT_CALCRECT draws nothing and writes the needed size into r. It can also change r's width to
    // suit the text, so the bounds keep largeur and take the height alone; a short text then still
    // centres in the full width.
    mesure.Canvas().DrawText(FCaption, r, kFormatLibelle | DT_CALCRECT);
    SetBounds(Left(), Top(), largeur, r.Hauteur());
}

void TLibellePhoto::Paint() {
    TCanvas& canvas = *Canvas();
    canvas.Font.Assign(Font());
    canvas.Brush.Style = bsClear;
    TRect r = ClientRect();
    canvas.DrawText(FCaption, r, kFormatLibelle);
}

TFicheAffichageMessageAvecPhoto::TFicheAffichageMessageAvecPhoto(TComponent* AOwner)
    : TVXSkinForm(AOwner, u"", 1) {
    BorderStyle = bsNone;
    Position = poScreenCenter;
    SetCaption(u"");

    Label2 = new TLibellePhoto(this);
    Label2->SetParent(this);
    Label1 = new TLibellePhoto(this);
    Label1->SetParent(this);

    BtnFermer = new TVXButton(this);
    BtnFermer->SetParent(this);
    BtnFermer->SetBounds(0, 0, 69, 22);
    BtnFermer->ModalResult = mrCancel;
    BtnFermer->Cancel = true;
    BtnFermer->SetCaption(ChargerChaineRessource(FichesConsole_RS_Fermer));

    ImagePetiteCroix = new TPetiteCroix(this);
    ImagePetiteCroix->SetParent(this);
    // The hit test leaves the cross in the client area: its press comes here.
    ImagePetiteCroix->OnMouseDown = [this](TControl*, TMouseButton AButton, TShiftState, int, int) {
        if (AButton == mbLeft) SetModalResult(mrCancel);
    };
}

void TFicheAffichageMessageAvecPhoto::Preparer(const String& ATexteHaut, const String& ATexteBas,
                                               const TBitmap& AImage) {
    SetParent(nullptr);
    FImage.Assign(AImage.Image());
    const int largeurLabels = FImage.Width() - kMargeLabels;
    // The widths come before the texts, because SetCaption wraps and measures with them. A picture
    // 400 wide gives labels of 390, which leaves 5 on either side once centred.
    for (TLibellePhoto* label : {Label1, Label2})
        label->SetConstraints({largeurLabels, 0, largeurLabels, 0});
    Label2->SetCaption(ATexteHaut);
    Label1->SetCaption(ATexteBas);
    SetClientSize(FImage.Width(), FImage.Height());
    Disposer();
}

int TFicheAffichageMessageAvecPhoto::Afficher(const String& ATexteHaut, const String& ATexteBas,
                                              const TBitmap& AImage) {
    std::unique_ptr<TFicheAffichageMessageAvecPhoto> fiche(
        CreerVXForm<TFicheAffichageMessageAvecPhoto>(nullptr));
    fiche->Preparer(ATexteHaut, ATexteBas, AImage);
    return fiche->ShowModal();
}

void TFicheAffichageMessageAvecPhoto::Disposer() {
    // The bounds may change while the constructor is still making the children. The cross is made
    // last, so once it exists the labels do too.
    if (!BtnFermer || !ImagePetiteCroix) return;
    const int largeur = ClientWidth();
    const int hauteur = ClientHeight();
    // In a client area of 400 by 300 the 69 by 22 button goes to (165, 268), Label1 ends at 263,
    // Label2 ends where Label1 starts, and the cross stands at (380, 4).
    BtnFermer->SetLeft((largeur - BtnFermer->Width()) / 2);
    BtnFermer->SetTop(hauteur - kMargeLabels - BtnFermer->Height());
    // Centred: the margins stay the picture's share when a change of
    // resolution scales the form (and the labels' widths with it).
    Label1->SetLeft((largeur - Label1->Width()) / 2);
    Label1->SetTop(BtnFermer->Top() - kEcartBouton - Label1->Height());
    Label2->SetLeft((largeur - Label2->Width()) / 2);
    Label2->SetTop(Label1->Top() - Label2->Height());
    ImagePetiteCroix->SetLeft(largeur - kMargeCroix - ImagePetiteCroix->Width());
    ImagePetiteCroix->SetTop(kMargeCroix);
}

void TFicheAffichageMessageAvecPhoto::BoundsChanged() {
    TVXSkinForm::BoundsChanged();
    Disposer();
}

void TFicheAffichageMessageAvecPhoto::PaintWindow(TCanvas& ACanvas) {
    // The client area took the picture's size; at another resolution the
    // form was scaled, and the picture follows it.
    if (FImage.Width() > 0 && FImage.Height() > 0)
        ACanvas.StretchDraw(ClientRect(), FImage);
    else
        TVXSkinForm::PaintWindow(ACanvas);
}

void TFicheAffichageMessageAvecPhoto::Dispatch(TMessage& AMessage) {
    switch (AMessage.Msg) {
        case WM_NCHITTEST: {
            TVXSkinForm::Dispatch(AMessage);
            if (AMessage.Result != HTCLIENT) return;
            // The whole picture is a handle to drag the window by, but the
            // cross, which must take its press to close the window.
            const TPoint p = ScreenToClient({LoWord(AMessage.LParam), HiWord(AMessage.LParam)});
            if (!ImagePetiteCroix->BoundsRect().Contient(p)) AMessage.Result = HTCAPTION;
            return;
        }
        // A press on the pretended caption starts the system's window move directly, without
        // reaching the base class. Other non-client presses go on to it below.
        case WM_NCLBUTTONDOWN:
            if (AMessage.WParam == HTCAPTION) {
                Perform(WM_SYSCOMMAND, SC_DRAGMOVE, 0);
                return;
            }
            break;
        default:
            break;
    }
    TVXSkinForm::Dispatch(AMessage);
}

}  // namespace vx
