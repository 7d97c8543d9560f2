// The editor's frame: border, bands, counter, length limit, change and end
// of edit.
#include <QTextEdit>
#include <algorithm>

#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/forms/orthographe/VXSpellRichEdit.h"

namespace vx {

void TVXSpellRichEdit::CreationFenetreCadre() {
    FLastText = TexteBrut();
}

void TVXSpellRichEdit::ChangementCadre() {
    RecalculerCadre();
    AppliquerReglages();
}

void TVXSpellRichEdit::BoundsChanged() {
    TWinControl::BoundsChanged();
    AppliquerReglages();
}

void TVXSpellRichEdit::Change() {
    if (FSansOnChange == 0) Declencher(OnChange, this);
    if (FVerificationEnCours) return;
    const String texte = TexteBrut();
    if (texte == FLastText) return;
    FModifiedState = 1;
    StartCheckTimer();
    FLastText = texte;
}

void TVXSpellRichEdit::CollerTexte(const String& ATexte) {
    if (FReadOnly) return;
    String texte;
    texte.reserve(ATexte.size());
    for (std::size_t i = 0; i < ATexte.size(); ++i) {
        if (ATexte[i] == u'\r' && i + 1 < ATexte.size() && ATexte[i + 1] == u'\n') continue;
        texte += ATexte[i];
    }
    RemplacerSelection(texte);
}

void TVXSpellRichEdit::GlyphSelonCorrection() {}

void TVXSpellRichEdit::KeyDown(WORD& AKey, TShiftState AShift) {
    TWinControl::KeyDown(AKey, AShift);
}

void TVXSpellRichEdit::KeyPress(Char& AKey) {
    TWinControl::KeyPress(AKey);
}

void TVXSpellRichEdit::KeyUp(WORD& AKey, TShiftState AShift) {
    TWinControl::KeyUp(AKey, AShift);
}

bool TVXSpellRichEdit::DispatchCadre(TMessage& AMessage) {
    switch (AMessage.Msg) {
        case WM_NCCALCSIZE: {
            auto* r = reinterpret_cast<TRect*>(AMessage.LParam);
            if (FShowBorder)
                *r = {r->Left + 1, r->Top + 1, std::max(r->Left + 1, r->Right - 1),
                      std::max(r->Top + 1, r->Bottom - 1)};
            AMessage.Result = 0;
            return true;
        }
        case WM_NCPAINT: {
            TCanvas& canvas = SurfaceFenetre().Canvas();
            canvas.Brush.Style = bsSolid;
            canvas.Brush.Color = Color();
            canvas.FillRect({0, 0, Width(), Height()});
            if (FShowBorder) {
                canvas.Brush.Color = VXJeuxCouleurs::CouleurTexteContraste();
                canvas.FrameRect({0, 0, Width(), Height()});
            }
            return true;
        }
        case WM_KILLFOCUS:
            Declencher(OnKillFocus, this);
            TWinControl::Dispatch(AMessage);
            if (FModifiedState == 1) {
                FModifiedState = 2;
                Declencher(OnEndEdit, this);
            }
            return true;
        default:
            return false;
    }
}

}  // namespace vx
