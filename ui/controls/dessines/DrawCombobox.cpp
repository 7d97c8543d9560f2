#include "ui/controls/dessines/DrawCombobox.h"

#include <algorithm>

#include "foundation/objects/GardeSortie.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/etats/FonctionsDessin.h"
#include "ui/drawing/texte/DessinTexte.h"
#include "ui/icones/GardeCanvas.h"

namespace vx {
namespace {

// The arrow's kind for DessinerTriangle: pointing down.
constexpr int kTriangleBas = 3;

bool EnVie(const std::weak_ptr<bool>& AVivant) {
    const std::shared_ptr<bool> vivant = AVivant.lock();
    return vivant && *vivant;
}

}  // namespace

void TDrawCombobox::Initialiser() {
    FNbCaracteres = 15;
}

void TDrawCombobox::Finaliser() {
    *FVivant = false;
    if (FOuvert && FListe) FListe->Hide();
}

void TDrawCombobox::SetItemIndex(int AIndex) {
    FItemIndex = AIndex;
    Redessiner();
}

bool TDrawCombobox::IndexValide() const {
    return FItemIndex >= 0 && FItemIndex < static_cast<int>(FItems.size());
}

String TDrawCombobox::GetTexte() {
    return IndexValide() ? FItems[static_cast<std::size_t>(FItemIndex)].Texte : String();
}

void TDrawCombobox::CalculerTailleTexte() {
    if (TCanvas* canvas = GetCanvas()) {
        TFontStyles style = canvas->Font.Style();
        canvas->Font.SetStyle(style.Inclure(fsBold));
    }
    Implements::CalculerTailleTexte();
}

int TDrawCombobox::GetHeight() {
    return HauteurUneLigneDessinee(*this);
}

int TDrawCombobox::MesurerLargeurNaturelle() {
    return GetHeight() + FCharSize.cx * std::max(2, FNbCaracteres);
}

String TDrawCombobox::MesurerBulle(int /*X*/, int /*Y*/) {
    const String texte = GetHintTexte({}, GetTexte(), FTextRect);
    if (texte.empty()) return FHint;
    if (FHint.empty()) return texte;
    return FHint + u"\r\n" + texte;
}

void TDrawCombobox::MouseDown(TShiftState AShift, int X, int Y) {
    Implements::MouseDown(AShift, X, Y);
    if (FListe && FListe->DroppedDown()) {
        FListe->Hide();
        AnnulerAppui();
    }
}

void TDrawCombobox::Click() {
    if (!GetEnabled()) return;
    const TPoint point = PressPoint();
    TGardeSortie fin([&] { MouseUp(ssLeft, point.X, point.Y); });
    if (Pressed()) Ouvrir();
}

void TDrawCombobox::Ouvrir() {
    if (!FListe) return;
    // A list shown for another combo box is that one's: closed first, so
    // that its OnHide tells it before this one takes the handlers over.
    if (FListe->DroppedDown()) FListe->Hide();
    TCanvas* canvas = GetCanvas();
    int taillePolice = 0;
    if (canvas) {
        // Only the size of the font the list takes is read.
        const TGardeCanvas garde(*canvas);
        PreparerCanvas();
        taillePolice = canvas->Font.Size();
    }
    FOuvert = true;
    const std::weak_ptr<bool> vivant = FVivant;
    FListe->SetOnCloseAccept([this, vivant](TControl*) {
        if (!EnVie(vivant)) return;
        FOuvert = false;
        FItemIndex = FListe->GetItemIndex();
        if (FOnChange) FOnChange(this, FItemIndex);
        Redessiner();
    });
    FListe->SetOnHide([this, vivant](TControl*) {
        if (!EnVie(vivant)) return;
        FOuvert = false;
        AnnulerAppui();
        SetEtatSurvol(false, FCharSize);
    });
    FListe->SetComboRect(GetBoundsRect());
    if (FOnDrawItem)
        FListe->SetOnDrawItem(
            [this, vivant](TControl*, int AIndex, const TRect& ARect, TOwnerDrawState) {
                if (EnVie(vivant) && FOnDrawItem)
                    FOnDrawItem(this, true, &FListe->GetCanvas(), AIndex, ARect);
            });
    else
        FListe->SetOnDrawItem(nullptr);
    if (canvas) FListe->GetFont().SetSize(taillePolice);
    TPoint position = GetPosition();
    if (FOnPositionListe) FOnPositionListe(this, position);
    FListe->DropDown(position, FItems, GetWidth(), GetHeight(), FItemIndex);
}

void TDrawCombobox::DessinerBouton(TCanvas& ACanvas, const TRect& ABouton) {
    if (Hot() || FOuvert) {
        const int milieu = ABouton.Top + ABouton.Hauteur() / 2;
        ACanvas.Brush.Color = CouleursNeutres[0];
        ACanvas.FillRect({ABouton.Left, ABouton.Top, ABouton.Right, milieu});
        ACanvas.Brush.Color = CouleursNeutres[3];
        ACanvas.FillRect({ABouton.Left, milieu, ABouton.Right, ABouton.Bottom});
        ACanvas.Brush.Color = CouleursNeutres[7];
        ACanvas.FrameRect(ABouton);
    } else {
        ACanvas.Brush.Color = VXJeuxCouleurs::CouleurFondSaisie(false);
        ACanvas.FillRect(ABouton);
    }
}

void TDrawCombobox::Dessiner() {
    TCanvas* canvas = GetCanvas();
    if (!canvas) return;
    const TRect r = GetBoundsRect();
    CalculerTailleTexte();
    canvas->Pen.Width = 1;
    canvas->Pen.Style = psSolid;
    canvas->Brush.Style = bsSolid;
    canvas->Brush.Color = VXJeuxCouleurs::CouleurFondSaisie(false);
    canvas->Pen.Color = Hot() || FOuvert ? VXJeuxCouleurs::CouleurSelection()
                                         : VXJeuxCouleurs::CouleurTexteContraste();
    canvas->Rectangle(r);

    const int marge = (r.Hauteur() - FCharSize.cy) / 2;
    const TRect texte{r.Left + marge, r.Top + marge, r.Right - marge, r.Bottom - marge};
    FTextRect = texte;
    if (IndexValide()) {
        canvas->Font.SetColor(VXJeuxCouleurs::CouleurTexte(GetEnabled()));
        if (FOnDrawItem) {
            FOnDrawItem(this, false, canvas, FItemIndex, texte);
        } else {
            TFontStyles style = canvas->Font.Style();
            VXDrawText::DessinerTexteDansRect(*canvas, texte, GetTexte(), 0, style.Inclure(fsBold),
                                              {dtoSingleLine, dtoNoEllipsis}, clNone);
        }
    }

    // A button about as wide as "0" is high, at the right end.
    const TRect bouton{texte.Left + r.Largeur() - r.Hauteur(), texte.Top, texte.Right,
                       texte.Bottom};
    DessinerBouton(*canvas, bouton);
    const int s = r.Hauteur() / 3;
    const int plume = canvas->Pen.Width;
    const int x = bouton.Left + (bouton.Largeur() - s) / 2 - plume;
    const int y = bouton.Top + (bouton.Hauteur() - s) / 2 + plume;
    DessinerTriangle(*canvas, x, y, s, kTriangleBas, CouleursNeutres[8], CouleursNeutres[8]);
    FTextRect.Right = x;
}

}  // namespace vx
