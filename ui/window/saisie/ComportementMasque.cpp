/*
 * Makes an edit obey an entry mask: keys and messages come in through KeyDown, KeyPress and
 * Dispatch, the mask works out the new text, and EcrireTexteEdition writes it with the caret. The
 * edit itself holds the current text; FTexteEntree is the copy that Escape restores. FEcriture is
 * up during these writes, so the change message they cause is not laid out a second time. A key
 * used here is zeroed to keep it from the native edit.
 */
#include "ui/window/saisie/ComportementMasque.h"

#include <algorithm>

#include "foundation/objects/GardeSortie.h"
#include "ui/window/controles/Edition.h"
#include "ui/window/messages/Son.h"
#include "ui/window/pressepapiers/PressePapiers.h"

namespace vx {

namespace {

// Posted to itself when a refused validation must bring the focus back:
// not while the focus is moving.
constexpr std::uint32_t kMessageReprendreFocus = 0x2402;

// Ctrl with a letter types the letter's rank in the alphabet: V is the 22nd, 0x16.
constexpr Char kCtrlV = 0x16, kCtrlX = 0x18, kCtrlZ = 0x1A;

}  // namespace

void TComportementMasque::SetEditMask(String AEditMask) {
    // Read before the mask changes, since the old mask is the one that can tell the value from the
    // literals on show.
    const String valeur = Text();
    FEditMask = std::move(AEditMask);
    FMasque = TMasqueSaisie(FEditMask);
    EcrireTexteEdition(IsMasked() ? FMasque.TexteEdition(valeur) : valeur, 0);
    FTexteEntree = EditText();
}

void TComportementMasque::SetEditText(const String& ATexte) {
    // The length decides: with a mask of 10 positions, a text of 10 characters is written as it is
    // and one of 8 goes through Ajuster.
    const bool suit = !IsMasked() || static_cast<int>(ATexte.size()) == FMasque.Longueur();
    EcrireTexteEdition(suit ? ATexte : FMasque.Ajuster(ATexte), 0);
    FTexteEntree = EditText();
}

String TComportementMasque::EditText() const {
    return FEdit.Text();
}

String TComportementMasque::Text() const {
    return FMasque.Valeur(EditText());
}

void TComportementMasque::SetText(const String& AValeur) {
    EcrireTexteEdition(FMasque.TexteEdition(AValeur), 0);
    FTexteEntree = EditText();
}

void TComportementMasque::EcrireTexteEdition(const String& ATexte, int APosition) {
    // The former state is put back rather than false, so a write nested in another does not lower
    // the outer one's flag.
    const bool avant = std::exchange(FEcriture, true);
    FEdit.SetText(ATexte);
    FEcriture = avant;
    FEdit.SetSel(APosition, 0);
}

void TComportementMasque::ValiderParDefaut() {
    if (!IsMasked()) return;
    const int erreur = FMasque.PremiereErreur(EditText());
    // A negative position means that nothing required is missing.
    if (erreur < 0) return;
    FEdit.SetSel(erreur, 0);
    throw EMasqueSaisie(EditionMasque_RS_SaisieIncomplete);
}

bool TComportementMasque::TaperCaractere(Char ACar) {
    String texte = EditText();
    const int curseur = FEdit.SelStart();
    // Only the local copy loses the selection; a refused character leaves the edit and its
    // selection as they were.
    if (FEdit.SelLength() > 0) texte = FMasque.Effacer(texte, curseur, FEdit.SelLength());
    const int n = FMasque.Longueur();
    const int position = FMasque.PositionSaisieSuivante(curseur);
    // Example with "12/__/____" and the caret at 2: typing 5 skips the literal, goes to position 3
    // and leaves the caret at 4. The test against n comes first because no position may be left.
    if (const Char c = position < n ? FMasque.Accepter(position, ACar) : Char(0)) {
        texte[static_cast<std::size_t>(position)] = c;
        EcrireTexteEdition(texte, FMasque.PositionSaisieSuivante(position + 1));
        return true;
    }
    // The next literal typed ("/" in a date): the caret goes past it, what
    // was not typed before it stays blank.
    int litteral = curseur;
    while (litteral < n && !FMasque.EstLitteral(litteral)) ++litteral;
    // Example with "1_/__/____" and the caret at 1: "/" is not taken there, the nearest literal is
    // at 2, and the caret moves to 3 with position 1 still blank.
    if (litteral >= n || texte[static_cast<std::size_t>(litteral)] != ACar) return false;
    EcrireTexteEdition(texte, FMasque.PositionSaisieSuivante(litteral + 1));
    return true;
}

void TComportementMasque::EffacerAvant() {
    if (FEdit.SelLength() > 0) {
        EcrireTexteEdition(FMasque.Effacer(EditText(), FEdit.SelStart(), FEdit.SelLength()),
                           FEdit.SelStart());
        return;
    }
    const int position = FMasque.PositionSaisiePrecedente(FEdit.SelStart());
    // Nothing before the caret takes characters, so Backspace leaves the text alone.
    if (position < 0) return;
    EcrireTexteEdition(FMasque.Effacer(EditText(), position, 1), position);
}

void TComportementMasque::EffacerSous() {
    const int debut = FEdit.SelStart();
    const int longueur = FEdit.SelLength() > 0 ? FEdit.SelLength() : 1;
    EcrireTexteEdition(FMasque.Effacer(EditText(), debut, longueur), debut);
}

void TComportementMasque::DeplacerCurseur(bool AVersLaDroite) {
    // A move to the right starts from the end of the selection, a move to the left from its
    // beginning. The search to the right includes its starting position, hence the + 1: from 1 in
    // "12/__/____" it starts at 2, a literal, and stops at 3.
    const int curseur = FEdit.SelStart() + (AVersLaDroite ? FEdit.SelLength() : 0);
    int cible = AVersLaDroite ? FMasque.PositionSaisieSuivante(curseur + 1)
                              : FMasque.PositionSaisiePrecedente(curseur);
    if (!AVersLaDroite && cible < 0) cible = curseur;
    // The upper bound is the length itself, so the caret can stand after the last position.
    FEdit.SetSel(std::clamp(cible, 0, FMasque.Longueur()), 0);
}

void TComportementMasque::Coller() {
    // The result is ignored: characters that do not fit are dropped without a beep, and the rest
    // still go in.
    for (Char c : Clipboard().AsText()) TaperCaractere(c);
}

void TComportementMasque::Couper() {
    // Without this test an empty selection would clear the clipboard, and EffacerSous would blank
    // one position.
    if (FEdit.SelLength() == 0) return;
    Clipboard().SetAsText(EditText().substr(static_cast<std::size_t>(FEdit.SelStart()),
                                            static_cast<std::size_t>(FEdit.SelLength())));
    EffacerSous();
}

void TComportementMasque::KeyDown(WORD& AKey, TShiftState AShift) {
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
            if (!FEdit.ReadOnly()) {
                if (AShift & ssShift)
                    Couper();
                else
                    EffacerSous();
            }
            // Zeroed even when the edit is read-only, so Delete does not reach the native edit,
            // which knows nothing of the mask.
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

void TComportementMasque::KeyPress(Char& AKey) {
    if (!IsMasked() || AKey == 0) return;
    // Copy, select all and the keys of the dialog go on to the native edit.
    if (AKey < 0x20 && AKey != u'\b' && AKey != kCtrlV && AKey != kCtrlX && AKey != kCtrlZ) return;
    const Char c = std::exchange(AKey, Char(0));
    // The key is already taken at this point: a read-only edit ignores it silently, and Ctrl+Z
    // never starts the native undo, which would bypass the mask.
    if (FEdit.ReadOnly() || c == kCtrlZ) return;
    if (c == u'\b')
        EffacerAvant();
    else if (c == kCtrlV)
        Coller();
    else if (c == kCtrlX)
        Couper();
    else if (!TaperCaractere(c))
        MessageBeep(0);
}

void TComportementMasque::Sortir(const std::function<void()>& AValider) {
    // A refused value takes the focus back to the edit.
    TGardeSortie reprise([this] {
        if (FEdit.HandleAllocated()) PostMessage(FEdit.Handle(), kMessageReprendreFocus, 0, 0);
    });
    AValider();
    // Reached only when AValider returns; an exception leaves the guard armed, and the focus
    // message is posted while the error goes on to the caller.
    reprise.Desarmer();
}

bool TComportementMasque::Dispatch(TMessage& AMessage) {
    switch (AMessage.Msg) {
        case CM_TEXTCHANGED:
            // A change the mask did not make (the native menu's paste, undo):
            // laid out again, which comes back here.
            if (IsMasked() && !FEcriture &&
                static_cast<int>(EditText().size()) != FMasque.Longueur()) {
                EcrireTexteEdition(FMasque.Ajuster(EditText()), FEdit.SelStart());
                // The write above has sent its own change message with FEcriture up, which the
                // edit handles with the corrected text; the message for the raw text ends here.
                return true;
            }
            return false;
        case CM_ENTER:
            FTexteEntree = EditText();
            return false;
        case kMessageReprendreFocus:
            // Asked at delivery, because the edit may have been hidden or disabled since the
            // posting.
            if (FEdit.CanFocus()) FEdit.SetFocus();
            return true;
        default:
            return false;
    }
}

}  // namespace vx
