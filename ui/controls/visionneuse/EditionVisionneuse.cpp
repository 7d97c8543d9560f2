// The viewer's inline editors, placed over the inline controls of the
// mark-up in the control's font at the document's zoom: a one-line edit
// over a text input, whose text becomes the input's value, a multi-line
// edit over a text area, whose text becomes the area's text, both when the
// edit ends; and the list a select drops, whose click sets the select's
// text at once.

#include <algorithm>
#include <cmath>

#include "ui/controls/visionneuse/VisionneuseHtml.h"
#include "ui/window/saisie/Focus.h"

namespace vx {

namespace {

constexpr std::uintptr_t kTimerEdition = 2;

// The list is never shorter than this many rows, even where little room is
// left under the select (it is then cut by the viewer's edge).
constexpr int kRangeesMinListe = 3;

}  // namespace

bool TVXCustomHTMLViewer::IsEditing() const {
    return FEditor && FEditor->Visible();
}

void TVXCustomHTMLViewer::EditionTouche(TControl* AEditeur, Char& AKey) {
    // Escape ends any edit and keeps what was typed; Enter ends the one-line
    // edit only (it is a new line in the text area's).
    const bool fin = AKey == 27 || (AKey == u'\r' && AEditeur == FEdit);
    if (!fin) return;
    AKey = 0;
    EndEdit();
}

void TVXCustomHTMLViewer::ApplyInlineFont(const THtmlInLine* N, TFont& AFont) {
    AFont.SetName(N->FftName.empty() ? Font().Name() : N->FftName);
    const int taille = N->FftSize == 0 ? Font().Size() : N->FftSize;
    AFont.SetSize(std::max(1, static_cast<int>(std::trunc(taille * FDocument->FZoomFactor))));
    AFont.SetStyle(N->FftStyles.EstVide() ? Font().Style() : N->FftStyles);
}

void TVXCustomHTMLViewer::OuvrirEditionTexte(THtmlInLine* N) {
    if (N->FRects.empty()) return;
    if (!FEdit) {
        FEdit = new TEdit(this);
        FEdit->Hide();
        FEdit->SetParent(this);
        FEdit->OnKeyPress = [this](TControl* S, Char& AKey) { EditionTouche(S, AKey); };
        FEdit->OnExit = [this](TControl*) { EndEdit(); };
    }
    FEdit->SetMaxLength(N->FMaxLength);
    FEdit->SetReadOnly(N->FReadOnly);
    ApplyInlineFont(N, FEdit->Font());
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
    ShowInlineEditor(N, FEdit);
}

void TVXCustomHTMLViewer::OuvrirListe(THtmlInLine* N) {
    if (N->FRects.empty()) return;
    if (!FListBox) {
        FListBox = new TListBox(this);
        FListBox->Hide();
        FListBox->SetParent(this);
        FListBox->OnClick = [this](TControl*) { ListBoxClick(); };
        // Escape closes the list without a choice, before the form's cancel
        // button could take it.
        FListBox->OnKeyDown = [this](TControl*, WORD& AKey, TShiftState) {
            if (AKey != VK_ESCAPE) return;
            AKey = 0;
            EndEdit();
        };
    }
    FListBox->Clear();
    ApplyInlineFont(N, FListBox->Font());
    FListBox->FontChanged();
    int largeur = FListBox->LargeurTexte(u"   ");
    const String actuel = N->GetClearText();
    int courant = -1;
    for (const auto& enfant : N->FChildNodes) {
        auto* option = dynamic_cast<THtmlInLine*>(enfant.get());
        if (!option || option->FInLineType != hiOption) continue;
        const String texte = option->GetClearText();
        largeur = std::max(largeur, FListBox->LargeurTexte(texte));
        if (courant < 0 && texte == actuel) courant = FListBox->Count();
        FListBox->Add(texte);
    }
    // The item the select shows is the current one (its first until chosen).
    FListBox->SetItemIndex(courant >= 0 ? courant : (FListBox->Count() > 0 ? 0 : -1));
    FListBox->SetBounds(0, 0, largeur, FListBox->ItemHeight() * (FListBox->Count() + 1));
    FListBox->OnExit = [this](TControl*) { EndEdit(); };
    ShowInlineEditor(N, FListBox);
}

void TVXCustomHTMLViewer::OuvrirMemo(THtmlInLine* N) {
    if (N->FRects.empty()) return;
    if (!FMemo) {
        FMemo = new TMemo(this);
        FMemo->Hide();
        FMemo->SetParent(this);
        FMemo->SetScrollBars(ssVertical);
        FMemo->OnKeyPress = [this](TControl* S, Char& AKey) { EditionTouche(S, AKey); };
    }
    FMemo->SetText(N->GetClearText());
    // A text area limited to nothing can only be read.
    FMemo->SetReadOnly(N->FReadOnly || N->FMaxLength == 0);
    FMemo->SetWantTabs(false);
    FMemo->SetWordWrap(true);
    FMemo->SetMaxLength(N->FMaxLength);
    FMemo->OnExit = [this](TControl*) { EndEdit(); };
    ApplyInlineFont(N, FMemo->Font());
    FMemo->FontChanged();
    TypePrepareEdit preparation = peSelectEnd;
    Declencher(OnPrepareEdit, this, N, FMemo->Text(), preparation);
    ShowInlineEditor(N, FMemo);
    if (preparation == peEraseAll) {
        FMemo->SetText(String());
    } else if (preparation == peSelectAll) {
        FMemo->SelectAll();
    } else {
        FMemo->SetSel(FMemo->Longueur(), 0);
        FMemo->LineScroll(FMemo->LineCount());
    }
}

void TVXCustomHTMLViewer::ShowInlineEditor(THtmlInLine* N, TWinControl* AControl) {
    SetHoverControl(N);
    FEditor = AControl;
    FEditedInline = N;
    const int d = Decalage();
    if (AControl == FListBox) {
        // Right under the select, at least as wide, cut before the right edge.
        const TRect& select = N->FRects[0];
        const int dpi = FDocument->RealDPISize(1);
        TRect r;
        r.Left = select.Left;
        r.Top = select.Bottom - d;
        r.Right = r.Left +
                  std::min(std::max(FListBox->Width(), select.Largeur()), ClientWidth() - 4 * dpi);
        if (r.Right + 2 * dpi > ClientWidth()) r.Right = ClientWidth() - 2 * dpi;
        r.Left = std::min(r.Left, r.Right);
        // Past the viewer's bottom, the list scrolls instead of being cut.
        int hauteur = FListBox->Height();
        const int place = ClientHeight() - r.Top;
        const int minimum =
            FListBox->ItemHeight() * (std::min(FListBox->Count(), kRangeesMinListe) + 1);
        if (hauteur > place) hauteur = std::max(place, std::min(hauteur, minimum));
        r.Bottom = r.Top + hauteur;
        FListBox->SetBoundsRect(r);
    } else {
        // The edit covers the text part the layout records after the
        // input's frame; the memo covers the text area's box.
        const TRect r = AControl == FEdit && N->FRects.size() > 1 ? N->FRects[1] : N->FRects[0];
        AControl->SetBounds(r.Left, r.Top - d, r.Largeur(), r.Hauteur());
    }
    AControl->Show();
    EssayerDonnerFocus(AControl);
    StartTimer(kTimerEdition, 50);
}

void TVXCustomHTMLViewer::ListBoxClick() {
    if (!FListBox || FListBox->ItemIndex() < 0 || !FEditedInline) return;
    ClearHoverControl();
    FEditedInline->SetClearText(FListBox->Item(FListBox->ItemIndex()));
    RedessinerDocument();
    FListBox->Hide();
    FEditedInline = nullptr;
    EssayerDonnerFocus(this);
    RefreshView();
}

void TVXCustomHTMLViewer::EndEdit() {
    ClearHoverControl();
    bool redisposer = false;
    if (IsEditing()) {
        StopTimer(kTimerEdition);
        // The list applies its choice when clicked: closed otherwise, it
        // changed nothing, so nothing is asked or told.
        THtmlInLine* n = FEditor == FListBox ? nullptr : FEditedInline;
        if (n) {
            const bool memo = FEditor == FMemo;
            const String texte = memo ? FMemo->Text() : FEdit->Text();
            bool accepte = true;
            if (texte != (memo ? n->GetClearText() : n->GetValue()))
                Declencher(OnCanEdit, this, n, accepte, texte);
            if (accepte) {
                const TRect avant = n->GetZoneRect();
                if (memo)
                    n->SetClearText(texte);
                else
                    n->SetValueSaisie(texte);
                // Painted again at once: the node's rects are those of the
                // new text.
                RedessinerDocument();
                redisposer = !(n->GetZoneRect() == avant);
                if (!redisposer) RefreshView();
                Declencher(OnInlineChanged, this, n);
            }
        }
        FEditor->Hide();
    }
    FEditor = nullptr;
    FEditedInline = nullptr;
    if (redisposer) ApplyFontAndColors();
}

}  // namespace vx
