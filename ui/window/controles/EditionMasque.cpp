#include "ui/window/controles/EditionMasque.h"

#include <algorithm>

#include "ui/window/messages/Son.h"
#include "ui/window/pressepapiers/PressePapiers.h"

namespace vx {

namespace {

// Posted to itself when a refused validation must bring the focus back:
// not while the focus is moving.
constexpr std::uint32_t kMessageReprendreFocus = 0x2402;

constexpr Char kCtrlV = 0x16, kCtrlX = 0x18, kCtrlZ = 0x1A;

}  // namespace

TCustomMaskEdit::TCustomMaskEdit(TComponent* AOwner) : TEdit(AOwner) {}

void TCustomMaskEdit::SetEditMask(String AEditMask) {
    const String valeur = Text();
    FEditMask = std::move(AEditMask);
    FMasque = TMasqueSaisie(FEditMask);
    SetMaxLength(IsMasked() ? FMasque.Longueur() : 0);
    EcrireTexteEdition(IsMasked() ? FMasque.TexteEdition(valeur) : valeur, 0);
    FTexteEntree = EditText();
}

void TCustomMaskEdit::SetEditText(const String& ATexte) {
    const bool suit = !IsMasked() || static_cast<int>(ATexte.size()) == FMasque.Longueur();
    EcrireTexteEdition(suit ? ATexte : FMasque.Ajuster(ATexte), 0);
    FTexteEntree = EditText();
}

String TCustomMaskEdit::Text() const {
    return FMasque.Valeur(EditText());
}

void TCustomMaskEdit::SetText(const String& AValeur) {
    EcrireTexteEdition(FMasque.TexteEdition(AValeur), 0);
    FTexteEntree = EditText();
}

void TCustomMaskEdit::EcrireTexteEdition(const String& ATexte, int APosition) {
    const bool avant = std::exchange(FEcriture, true);
    TEdit::SetText(ATexte);
    FEcriture = avant;
    SetSel(APosition, 0);
}

void TCustomMaskEdit::ValidateEdit() {
    if (!IsMasked()) return;
    const int erreur = FMasque.PremiereErreur(EditText());
    if (erreur < 0) return;
    SetSel(erreur, 0);
    throw EMasqueSaisie(EditionMasque_RS_SaisieIncomplete);
}

bool TCustomMaskEdit::TaperCaractere(Char ACar) {
    String texte = EditText();
    const int curseur = SelStart();
    if (SelLength() > 0) texte = FMasque.Effacer(texte, curseur, SelLength());
    const int n = FMasque.Longueur();
    const int position = FMasque.PositionSaisieSuivante(curseur);
    if (const Char c = position < n ? FMasque.Accepter(position, ACar) : Char(0)) {
        texte[static_cast<std::size_t>(position)] = c;
        EcrireTexteEdition(texte, FMasque.PositionSaisieSuivante(position + 1));
        return true;
    }
    // The next literal typed ("/" in a date): the caret goes past it, what
    // was not typed before it stays blank.
    int litteral = curseur;
    while (litteral < n && !FMasque.EstLitteral(litteral)) ++litteral;
    if (litteral >= n || texte[static_cast<std::size_t>(litteral)] != ACar) return false;
    EcrireTexteEdition(texte, FMasque.PositionSaisieSuivante(litteral + 1));
    return true;
}

void TCustomMaskEdit::EffacerAvant() {
    if (SelLength() > 0) {
        EcrireTexteEdition(FMasque.Effacer(EditText(), SelStart(), SelLength()), SelStart());
        return;
    }
    const int position = FMasque.PositionSaisiePrecedente(SelStart());
    if (position < 0) return;
    EcrireTexteEdition(FMasque.Effacer(EditText(), position, 1), position);
}

void TCustomMaskEdit::EffacerSous() {
    const int debut = SelStart();
    const int longueur = SelLength() > 0 ? SelLength() : 1;
    EcrireTexteEdition(FMasque.Effacer(EditText(), debut, longueur), debut);
}

void TCustomMaskEdit::DeplacerCurseur(bool AVersLaDroite) {
    const int curseur = SelStart() + (AVersLaDroite ? SelLength() : 0);
    int cible = AVersLaDroite ? FMasque.PositionSaisieSuivante(curseur + 1)
                              : FMasque.PositionSaisiePrecedente(curseur);
    if (!AVersLaDroite && cible < 0) cible = curseur;
    SetSel(std::clamp(cible, 0, FMasque.Longueur()), 0);
}

void TCustomMaskEdit::Coller() {
    for (Char c : Clipboard().AsText()) TaperCaractere(c);
}

void TCustomMaskEdit::Couper() {
    if (SelLength() == 0) return;
    Clipboard().SetAsText(EditText().substr(static_cast<std::size_t>(SelStart()),
                                            static_cast<std::size_t>(SelLength())));
    EffacerSous();
}

void TCustomMaskEdit::KeyDown(WORD& AKey, TShiftState AShift) {
    TEdit::KeyDown(AKey, AShift);
    if (!IsMasked() || AKey == 0) return;
    const bool seule = (AShift & (ssShift | ssCtrl | ssAlt)) == 0;
    switch (AKey) {
        case VK_ESCAPE:
            if (seule && EditText() != FTexteEntree) {
                EcrireTexteEdition(FTexteEntree, 0);
                AKey = 0;
            }
            break;
        case VK_DELETE:
            if (!ReadOnly()) {
                if (AShift & ssShift)
                    Couper();
                else
                    EffacerSous();
            }
            AKey = 0;
            break;
        case VK_LEFT:
        case VK_RIGHT:
            if (seule) {
                DeplacerCurseur(AKey == VK_RIGHT);
                AKey = 0;
            }
            break;
        default:
            break;
    }
}

void TCustomMaskEdit::KeyPress(Char& AKey) {
    TEdit::KeyPress(AKey);
    if (!IsMasked() || AKey == 0) return;
    // Copy, select all and the keys of the dialog go on to the native edit.
    if (AKey < 0x20 && AKey != u'\b' && AKey != kCtrlV && AKey != kCtrlX && AKey != kCtrlZ) return;
    const Char c = std::exchange(AKey, Char(0));
    if (ReadOnly() || c == kCtrlZ) return;
    if (c == u'\b')
        EffacerAvant();
    else if (c == kCtrlV)
        Coller();
    else if (c == kCtrlX)
        Couper();
    else if (!TaperCaractere(c))
        MessageBeep(0);
}

void TCustomMaskEdit::Sortir() {
    try {
        ValidateEdit();
    } catch (...) {
        if (HandleAllocated()) PostMessage(Handle(), kMessageReprendreFocus, 0, 0);
        throw;
    }
}

void TCustomMaskEdit::Dispatch(TMessage& AMessage) {
    switch (AMessage.Msg) {
        case CM_TEXTCHANGED:
            // A change the mask did not make (the native menu's paste, undo):
            // laid out again, which comes back here.
            if (IsMasked() && !FEcriture &&
                static_cast<int>(EditText().size()) != FMasque.Longueur()) {
                const int curseur = SelStart();
                EcrireTexteEdition(FMasque.Ajuster(EditText()), curseur);
                return;
            }
            break;
        case CM_ENTER:
            FTexteEntree = EditText();
            break;
        case CM_EXIT:
            if (IsMasked()) Sortir();
            break;
        case kMessageReprendreFocus:
            if (CanFocus()) SetFocus();
            return;
        default:
            break;
    }
    TEdit::Dispatch(AMessage);
}

}  // namespace vx
