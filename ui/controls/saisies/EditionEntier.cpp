#include "ui/controls/saisies/EditionEntier.h"

#include <algorithm>

#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Normalisation.h"
#include "ui/drawing/texte/TypesDessin.h"
#include "ui/window/messages/Son.h"

namespace vx {

namespace {

bool EstChiffre(Char C) {
    return C >= u'0' && C <= u'9';
}

// The integer of a text, when it is one.
std::optional<int> Entier(const String& S) {
    std::int32_t v = 0;
    if (!TryStrToInt(S, v)) return std::nullopt;
    return v;
}

}  // namespace

TVXEditEntier::TVXEditEntier(TComponent* AOwner) : TEdit(AOwner) {
    SetAlignementTexte(taRightJustify);
}

void TVXEditEntier::SetBornes(bool ANegatifs, int AMin, int AMax) {
    FNegatifsAutorises = ANegatifs;
    FValeurMin = AMin;
    FValeurMax = AMax;
    if (AMin >= 0 && AMin != AMax) FNegatifsAutorises = false;
}

void TVXEditEntier::EcrireTexte(const String& ATexte) {
    const bool avant = std::exchange(FMiseAJour, true);
    SetText(ATexte);
    FMiseAJour = avant;
}

void TVXEditEntier::SetValeur(int AValue) {
    FValeur = AValue;
    EcrireTexte(IntToStr(AValue));
}

void TVXEditEntier::AfficherTexteSpecial(std::optional<String> AText) {
    if (AText) FTexteSpecial = std::move(*AText);
    FValeur = 0;
    EcrireTexte(FTexteSpecial);
}

bool TVXEditEntier::AfficheTexteSpecial() const {
    return MajusculesInvariantes(Text()) == MajusculesInvariantes(FTexteSpecial);
}

bool TVXEditEntier::ValeurDansBornes() const {
    return !ABornes() || (FValeurMin <= FValeur && FValeur <= FValeurMax);
}

void TVXEditEntier::Valider() {
    if (AfficheTexteSpecial()) return;
    if (ABornes())
        FValeur =
            std::clamp(FValeur, std::min(FValeurMin, FValeurMax), std::max(FValeurMin, FValeurMax));
    if (Text() != IntToStr(FValeur)) EcrireTexte(IntToStr(FValeur));
}

bool TVXEditEntier::TexteValide(const String& S) {
    if (S.empty()) return false;
    for (Char c : S)
        if (!EstChiffre(c) && c != u'-') return false;
    return SigneValide(S);
}

bool TVXEditEntier::SigneValide(const String& S) {
    const auto moins = S.find(u'-');
    return moins == String::npos || (moins == 0 && S.find(u'-', 1) == String::npos);
}

bool TVXEditEntier::LongueurValide(const String& S) const {
    if (!ABornes() || !TexteValide(S) || !Entier(S)) return true;
    int reference = FValeurMax;
    if (FValeurMin < 0) {
        const bool positif = S.front() != u'-';
        reference = positif && FValeurMax > 0 ? FValeurMax : FValeurMin;
    }
    return S.size() <= IntToStr(reference).size();
}

bool TVXEditEntier::CaractereAutorise(Char ACar) const {
    if (EstChiffre(ACar)) return true;
    if (ACar != u'-' || !FNegatifsAutorises) return false;
    String dehors = Text();
    dehors.erase(static_cast<std::size_t>(SelStart()), static_cast<std::size_t>(SelLength()));
    return dehors.find(u'-') == String::npos;
}

String TVXEditEntier::TexteApres(Char ACar) const {
    String u = Text();
    const auto debut = static_cast<std::size_t>(std::min<int>(SelStart(), u.size()));
    u.erase(debut, static_cast<std::size_t>(SelLength()));
    u.insert(debut, 1, ACar);
    return u;
}

void TVXEditEntier::KeyPress(Char& AKey) {
    if (AKey != u'\b') {
        const bool refuse = !CaractereAutorise(AKey) || !SigneValide(TexteApres(AKey)) ||
                            !LongueurValide(TexteApres(AKey));
        if (refuse) {
            // Tab, Return and Escape are the entry's keys, not a wrong character.
            const bool toucheDeSortie = AKey == u'\t' || AKey == u'\r' || AKey == 0x1B;
            AKey = 0;
            if (!toucheDeSortie) MessageBeep(0);
        }
    }
    TEdit::KeyPress(AKey);
}

void TVXEditEntier::KeyDown(WORD& AKey, TShiftState AShift) {
    // Return validates the entry: whoever hears it reads a value within bounds.
    if (AKey == VK_RETURN) Valider();
    TEdit::KeyDown(AKey, AShift);
}

void TVXEditEntier::Change() {
    if (FMiseAJour) return;
    const String texte = Text();
    if (texte.empty()) {
        if (VideVautZero) FValeur = 0;
        return;
    }
    const auto valeur = Entier(texte);
    if (TexteValide(texte) && LongueurValide(texte)) {
        if (valeur) FValeur = *valeur;
        return;
    }
    EcrireTexte(IntToStr(FValeur));
}

void TVXEditEntier::Dispatch(TMessage& AMessage) {
    switch (AMessage.Msg) {
        case CM_TEXTCHANGED:
            // The value first: OnChange (in the edit's handling) reads it.
            Change();
            break;
        case WM_GETDLGCODE:
            // Tab, Return, Escape and the arrows stay with the edit: an
            // in-place entry ends on them itself.
            TEdit::Dispatch(AMessage);
            AMessage.Result |= DLGC_WANTALLKEYS | DLGC_WANTTAB | DLGC_WANTARROWS;
            return;
        default:
            break;
    }
    TEdit::Dispatch(AMessage);
    if (AMessage.Msg == WM_KILLFOCUS && !EtatContient(csDestroying)) Valider();
}

}  // namespace vx
