#include "ui/controls/saisies/ChampsSaisie.h"

#include <algorithm>
#include <utility>

#include "foundation/objects/GardeSortie.h"
#include "ui/controls/saisies/SessionSaisie.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/window/Police.h"

namespace vx {

// --- What both fields share --------------------------------------------------

template <class TBase>
TChampSaisieEnPlace<TBase>::TChampSaisieEnPlace(TComponent* AOwner) : TBase(AOwner) {
    this->SetVisible(false);
    this->SetBorderStyle(bsNone);
    this->OnExit = [](TControl*) { Saisies::ValiderSurSortie(); };
    AppliquerPolice();
    TSingletonGestionSaisies::SetEtatSaisie(esInit);
}

template <class TBase>
HRESULT TChampSaisieEnPlace<TBase>::QueryInterface(const TGUID& AIid, void** AObjet) {
    if (AIid == IControleDynamiqueSaisie::IID || AIid == IInterface::IID) {
        *AObjet = static_cast<IControleDynamiqueSaisie*>(this);
        return S_OK;
    }
    *AObjet = nullptr;
    return E_NOINTERFACE;
}

template <class TBase>
void TChampSaisieEnPlace<TBase>::Placer(const TRect& ARect) {
    if (ARect.EstVide()) {
        this->Hide();
        return;
    }
    this->HandleNeeded();
    this->Repaint();
    this->SetBoundsRect(ARect);
    this->Show();
    VXComCtrls::DonnerFocus(this);
}

template <class TBase>
void TChampSaisieEnPlace<TBase>::AppliquerPolice() {
    this->Font().SetPixelsPerInch(this->CurrentPPI());
    VXJeuxCouleurs::InitialiserPoliceStandard(&this->Font());
    this->FontChanged();
}

template <class TBase>
void TChampSaisieEnPlace<TBase>::CreateWnd() {
    TBase::CreateWnd();
    // The skinned edit makes its window in its bold font; the entry shows
    // the value in the regular one.
    AppliquerPolice();
}

template <class TBase>
void TChampSaisieEnPlace<TBase>::Dispatch(TMessage& AMessage) {
    // Before the window takes the font: inside a grid the field writes in
    // the grid's own text size, whatever font it was given.
    if (AMessage.Msg == CM_FONTCHANGED)
        SessionSaisie::AppliquerPoliceHote(dynamic_cast<TControl*>(this->Owner()), this->Font());
    TBase::Dispatch(AMessage);
    if (AMessage.Msg == CM_ENTER && AutoSelect) this->SelectAll();
}

template <class TBase>
void TChampSaisieEnPlace<TBase>::KeyDown(WORD& AKey, TShiftState AShift) {
    // The key reported is the one that validated: a key the test accepted
    // but the empty text refused leaves nothing behind.
    TypeToucheDeValidation touche = FToucheValidation;
    if (Saisies::TraiterToucheValidation(AKey, AShift, FFonctionValidation, FRefuserVide, *this,
                                         touche)) {
        FToucheValidation = touche;
        return;
    }
    // The edit's own handling, without the integer edit's: its Return
    // brings the value within the bounds, which would hide a value the
    // entry has to refuse.
    TEdit::KeyDown(AKey, AShift);
    // The native edit has no use for these and would pass them on to the
    // control the field lies in, whose own handling must not run under an
    // open entry (a grid would move its current cell or the focus).
    switch (AKey) {
        case VK_TAB:
        case VK_RETURN:
        case VK_UP:
        case VK_DOWN:
        case VK_PRIOR:
        case VK_NEXT:
            AKey = 0;
            break;
        default:
            break;
    }
}

template <class TBase>
bool TChampSaisieEnPlace<TBase>::CanResize(int& ANouvelleLargeur, int& ANouvelleHauteur) {
    // The zone's size, not the standard height of the skinned edit.
    return TEdit::CanResize(ANouvelleLargeur, ANouvelleHauteur);
}

template <class TBase>
bool TChampSaisieEnPlace<TBase>::CanAutoSize(int& ANouvelleLargeur, int& ANouvelleHauteur) {
    return TEdit::CanAutoSize(ANouvelleLargeur, ANouvelleHauteur);
}

template class TChampSaisieEnPlace<TVXEdit>;
template class TChampSaisieEnPlace<TVXEditEntier>;

// --- The fields over the skinned edit ---------------------------------------

void TChampSaisieEditionEnPlace::Dispatch(TMessage& AMessage) {
    switch (AMessage.Msg) {
        case WM_GETDLGCODE: {
            TChampSaisieEnPlace::Dispatch(AMessage);
            const auto touche = static_cast<WORD>(AMessage.WParam);
            if (touche == VK_TAB || touche == VK_RETURN || touche == VK_ESCAPE)
                AMessage.Result |= DLGC_WANTALLKEYS | DLGC_WANTTAB;
            if (touche == VK_LEFT || touche == VK_RIGHT) AMessage.Result |= DLGC_WANTARROWS;
            return;
        }
        case CN_KEYDOWN:
            // The skinned edit takes Return as the form's OK and leaves the
            // field (OnExit), which would end the entry before the keyboard
            // step decided whether Return validates it.
            if (AMessage.WParam == VK_RETURN) {
                AMessage.Result = 0;
                TEdit::Dispatch(AMessage);
                return;
            }
            break;
        default:
            break;
    }
    TChampSaisieEnPlace::Dispatch(AMessage);
}

// --- The text field ----------------------------------------------------------

TChampsSaisieSimple::TChampsSaisieSimple(TComponent* AOwner) : TChampSaisieEditionEnPlace(AOwner) {}

void TChampsSaisieSimple::Dispatch(TMessage& AMessage) {
    // The rewritten text has told its change already.
    if (AMessage.Msg == CM_TEXTCHANGED && FFiltreCaractere && !FRefiltrage && Refiltrer()) return;
    TChampSaisieEditionEnPlace::Dispatch(AMessage);
}

void TChampsSaisieSimple::KeyPress(Char& AKey) {
    if (FFiltreCaractere) {
        if (AKey == 0x16)  // Ctrl+V: what the paste adds is filtered when the text changes
            Refiltrer();
        else
            FFiltreCaractere(AKey);
    }
    TChampSaisieEditionEnPlace::KeyPress(AKey);
}

bool TChampsSaisieSimple::Refiltrer() {
    const String avant = Text();
    String texte = avant;
    for (std::size_t i = texte.size(); i-- > 0;) {
        Char c = texte[i];
        FFiltreCaractere(c);
        if (c == 0)
            texte.erase(i, 1);
        else
            texte[i] = c;
    }
    if (texte == avant) return false;
    const int caret = SelStart();
    {
        const bool refiltrage = std::exchange(FRefiltrage, true);
        TGardeSortie retour([this, refiltrage] { FRefiltrage = refiltrage; });
        SetText(texte);
    }
    SetSel(std::min(caret, static_cast<int>(texte.size())), 0);
    return true;
}

// --- The integer field -------------------------------------------------------

void TChampsSaisieEntier::Dispatch(TMessage& AMessage) {
    // The integer edit brings its value within the bounds when it loses the
    // focus; the entry has to see the value typed to refuse it.
    if (AMessage.Msg == WM_KILLFOCUS) {
        TEdit::Dispatch(AMessage);
        return;
    }
    TChampSaisieEnPlace::Dispatch(AMessage);
}

}  // namespace vx
