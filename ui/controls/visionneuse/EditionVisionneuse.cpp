// The viewer's inline editor: a one-line edit placed over a text input,
// in the input's font at the document's zoom, whose text becomes the
// input's value when the edit ends.

#include <algorithm>
#include <cmath>

#include "ui/controls/visionneuse/VisionneuseHtml.h"
#include "ui/window/saisie/Focus.h"

namespace vx {

namespace {

constexpr std::uintptr_t kTimerEdition = 2;

}  // namespace

bool TVXCustomHTMLViewer::IsEditing() const {
    return FEdit && FEdit->Visible();
}

void TVXCustomHTMLViewer::EditionTouche(Char& AKey) {
    // Enter and Escape both end the edit and keep what was typed.
    if (AKey == u'\r' || AKey == 27) {
        AKey = 0;
        EndEdit();
    }
}

void TVXCustomHTMLViewer::OuvrirEditionTexte(THtmlInLine* N) {
    if (N->FRects.empty()) return;
    if (!FEdit) {
        FEdit = new TEdit(this);
        FEdit->Hide();
        FEdit->SetParent(this);
        FEdit->OnKeyPress = [this](TControl*, Char& AKey) { EditionTouche(AKey); };
        FEdit->OnExit = [this](TControl*) { EndEdit(); };
    }
    FEdit->SetMaxLength(N->FMaxLength);
    FEdit->SetReadOnly(N->FReadOnly);
    TFont& police = FEdit->Font();
    police.SetName(N->FftName.empty() ? Font().Name() : N->FftName);
    const int taille = N->FftSize == 0 ? Font().Size() : N->FftSize;
    police.SetSize(std::max(1, static_cast<int>(std::trunc(taille * FDocument->FZoomFactor))));
    police.SetStyle(N->FftStyles.EstVide() ? Font().Style() : N->FftStyles);
    FEdit->FontChanged();
    FEdit->SetText(N->GetValue());
    TypePrepareEdit preparation = peSelectEnd;
    Declencher(OnPrepareEdit, this, N, FEdit->Text(), preparation);
    const int longueur = static_cast<int>(FEdit->Text().size());
    if (preparation == peEraseAll)
        FEdit->SetText(String());
    else if (preparation == peSelectAll)
        FEdit->SetSel(0, longueur);
    else
        FEdit->SetSel(longueur, 0);
    SetHoverControl(N);
    FEditedInline = N;
    // The text part the layout records after the input's frame.
    const TRect r = N->FRects.size() > 1 ? N->FRects[1] : N->FRects[0];
    const int d = Decalage();
    FEdit->SetBounds(r.Left, r.Top - d, r.Largeur(), r.Hauteur());
    FEdit->Show();
    EssayerDonnerFocus(FEdit);
    StartTimer(kTimerEdition, 50);
}

void TVXCustomHTMLViewer::EndEdit() {
    ClearHoverControl();
    bool redisposer = false;
    if (IsEditing()) {
        StopTimer(kTimerEdition);
        if (THtmlInLine* n = FEditedInline) {
            const String texte = FEdit->Text();
            bool accepte = true;
            if (texte != n->GetValue()) Declencher(OnCanEdit, this, n, accepte, texte);
            if (accepte) {
                const TRect avant = n->GetZoneRect();
                n->SetValueSaisie(texte);
                // Painted again at once: the input's rects are those of the
                // new text.
                RedessinerDocument();
                redisposer = !(n->GetZoneRect() == avant);
                if (!redisposer) RefreshView();
                Declencher(OnInlineChanged, this, n);
            }
        }
        FEdit->Hide();
    }
    FEditedInline = nullptr;
    if (redisposer) ApplyFontAndColors();
}

}  // namespace vx
