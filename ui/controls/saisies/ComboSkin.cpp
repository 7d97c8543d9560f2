#include "ui/controls/saisies/ComboSkin.h"

#include <algorithm>

#include "ui/controls/styles/CrochetsSaisies.h"
#include "ui/controls/styles/CrochetsStyle.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/dpi/PreparationSkin.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/window/Bitmap.h"
#include "ui/window/MetriquesSysteme.h"
#include "ui/window/bulles/Bulles.h"
#include "ui/window/saisie/Focus.h"

namespace vx {

namespace {

const TInscriptionCrochetStyle kCrochetCombo{u"TVXComboBox", kCrochetStyleComboBox};

}  // namespace

TVXCustomComboBox::TVXCustomComboBox(TComponent* AOwner) : TCustomComboBox(AOwner) {
    VXDPI::PreparerControleSkinTaille(this, StyleElementsTous);
    SetStyle(csDropDownList);
    ShowHint = true;
    DropDownCount = 30;
}

void TVXCustomComboBox::CreateWnd() {
    TCustomComboBox::CreateWnd();
    Font().SetPixelsPerInch(CurrentPPI());
    VXJeuxCouleurs::InitialiserPoliceGras(&Font(), clWindowText);
    FontChanged();
    SetHeight(VXDPI::ValeurSelonDPIDonne(FHauteurStandard, CurrentPPI()));
}

void TVXCustomComboBox::ChangeScale(int AM, int AD) {
    TCustomComboBox::ChangeScale(AM, AD);
    SetHeight(VXDPI::ValeurSelonDPIDonne(FHauteurStandard, CurrentPPI()));
}

bool TVXCustomComboBox::CanResize(int& ANouvelleLargeur, int& ANouvelleHauteur) {
    // The box keeps the standard height whatever is asked (the system's
    // list boxes would take the font's).
    const bool r = TCustomComboBox::CanResize(ANouvelleLargeur, ANouvelleHauteur);
    if (ANouvelleHauteur > 0)
        ANouvelleHauteur = VXDPI::ValeurSelonDPIDonne(FHauteurStandard, CurrentPPI());
    return r;
}

void TVXCustomComboBox::SetDefaultText(String ATexte) {
    FDefaultText = std::move(ATexte);
    if (HandleAllocated()) Invalidate();
}

bool TVXCustomComboBox::TexteParDefautAffiche() const {
    return ItemIndex() == -1 && !DroppedDown() && !AvecSaisie() && !FDefaultText.empty();
}

int TVXCustomComboBox::LargeurTexte(StringView ATexte) {
    TBitmap mesure(1, 1);
    mesure.Canvas().Font.Assign(Font());
    return mesure.Canvas().TextWidth(ATexte);
}

int TVXCustomComboBox::LargeurContenu() {
    TBitmap mesure(1, 1);
    TCanvas& canvas = mesure.Canvas();
    canvas.Font.Assign(Font());
    int largeur = 0;
    if (Count() == 0) {
        largeur = canvas.TextWidth(Text());
    } else {
        for (int i = 0; i < Count(); ++i) {
            const int l =
                OnCalcItemWidth ? OnCalcItemWidth(this, &canvas, i) : canvas.TextWidth(Item(i));
            largeur = std::max(largeur, l);
        }
    }
    return largeur + GetSystemMetricsForDpi(SM_CXVSCROLL, CurrentPPI()) + 10;
}

void TVXCustomComboBox::AdjustDropDown() {
    if (FLargeurListePerimee) {
        FLargeurListePerimee = false;
        Perform(CB_SETDROPPEDWIDTH, static_cast<WPARAM>(std::max(Width(), LargeurContenu())), 0);
    }
    TCustomComboBox::AdjustDropDown();
}

int TVXCustomComboBox::SelectionnerTexte(StringView AText) {
    const int i = IndexOf(AText);
    if (i != -1) SetItemIndex(i);
    return i;
}

bool TVXCustomComboBox::DonnerFocus() {
    return EssayerDonnerFocus(this);
}

// Drawing.

void TVXCustomComboBox::PreparerDessin(TOwnerDrawState AState, const TRect& ARect) {
    TCanvas& c = *Canvas();
    const bool choisi = (AState & odSelected) != 0;
    c.Brush.Style = bsSolid;
    c.Brush.Color = choisi ? clHighlight : Color();
    c.Font.SetColor(choisi ? clHighlightText : Font().Color());
    c.FillRect(ARect);
}

void TVXCustomComboBox::DrawItem(int AIndex, const TRect& ARect, TOwnerDrawState AState) {
    const TVXDrawItem* gestionnaire = nullptr;
    if (AIndex == ItemIndex() && !DroppedDown() && (AState & odComboBoxEdit) && OnClosedBoxDrawItem)
        gestionnaire = &OnClosedBoxDrawItem;
    else if (OnComboBoxDrawItem)
        gestionnaire = &OnComboBoxDrawItem;
    if (!gestionnaire) {
        TCustomComboBox::DrawItem(AIndex, ARect, AState);
        return;
    }
    PreparerDessin(AState, ARect);
    (*gestionnaire)(this, Canvas(), AIndex, ARect.Largeur(), ARect.Hauteur(), ARect, AState);
}

void TVXCustomComboBox::PeindreTexteParDefaut(const TDrawItemStruct& ADessin) {
    TCanvas& c = *ADessin.Canvas;
    c.Font.SetPixelsPerInch(CurrentPPI());
    VXJeuxCouleurs::InitialiserPolice(&c.Font, TFontStyles{fsItalic}, 8,
                                      VXJeuxCouleurs::CouleurTexte(false));
    c.Brush.Style = bsSolid;
    c.Brush.Color = Color();
    c.FillRect(ADessin.rcItem);
    c.Brush.Style = bsClear;
    const TRect& r = ADessin.rcItem;
    const int y = r.Top + (r.Hauteur() - c.TextHeight(FDefaultText)) / 2;
    c.TextRect(r, r.Left + 2, y, FDefaultText);
}

// Messages.

void TVXCustomComboBox::Dispatch(TMessage& AMessage) {
    switch (AMessage.Msg) {
        case CB_ADDSTRING:
        case CB_INSERTSTRING:
        case CB_DELETESTRING:
            TCustomComboBox::Dispatch(AMessage);
            FLargeurListePerimee = true;
            return;
        case CB_SETCURSEL:
            TCustomComboBox::Dispatch(AMessage);
            if (HandleAllocated()) Invalidate();
            return;
        case WM_DRAWITEM: {
            TCustomComboBox::Dispatch(AMessage);
            const auto* d = reinterpret_cast<const TDrawItemStruct*>(AMessage.LParam);
            if (d->itemState & odComboBoxEdit) {
                FRectTexteFerme = {d->rcItem.Left + 1, d->rcItem.Top, d->rcItem.Right,
                                   d->rcItem.Bottom};
                if (TexteParDefautAffiche()) PeindreTexteParDefaut(*d);
            }
            return;
        }
        case CM_HINTSHOW: {
            auto* info = reinterpret_cast<THintInfo*>(AMessage.LParam);
            if (info) {
                const String montre = TexteParDefautAffiche() ? FDefaultText : Text();
                if (!montre.empty() && LargeurTexte(montre) > FRectTexteFerme.Largeur())
                    info->HintStr =
                        info->HintStr.empty() ? montre : montre + u"\r\n" + info->HintStr;
            }
            TCustomComboBox::Dispatch(AMessage);
            return;
        }
        default:
            TCustomComboBox::Dispatch(AMessage);
    }
}

}  // namespace vx
