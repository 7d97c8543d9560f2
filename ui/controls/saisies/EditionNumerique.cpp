/*
 * Keeps a number, hours or a time as both a held value and its text, and leaves parsing, cleaning
 * and formatting to FRegles. Setters, steps and leaving the field go through AppliquerValeur,
 * which stores the value, then writes its text; typing goes the other way, from CM_TEXTCHANGED
 * through Changer, which cleans the text and reads the value back. FInterne marks the control's
 * own writes so that Dispatch does not clean them again. NaN in FValeur means that no value can be
 * read. Settings that affect the size must end with TerminerReglage, which refreshes text, digit
 * count and width in that order.
 */
#include "ui/controls/saisies/EditionNumerique.h"

#include <QLineEdit>
#include <algorithm>
#include <utility>

#include "foundation/text/ChainesBase.h"
#include "foundation/text/Format.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/texte/DessinTexte.h"
#include "ui/window/Bitmap.h"

namespace vx {

namespace {

// Sets a flag for the life of the guard.
class TDrapeauTemporaire {
public:
    explicit TDrapeauTemporaire(bool& ADrapeau) : FDrapeau(ADrapeau), FAvant(ADrapeau) {
        FDrapeau = true;
    }
    // Puts back the earlier state rather than false, so that a guard nested in another does not
    // end the outer one's protection.
    ~TDrapeauTemporaire() { FDrapeau = FAvant; }
    TDrapeauTemporaire(const TDrapeauTemporaire&) = delete;
    TDrapeauTemporaire& operator=(const TDrapeauTemporaire&) = delete;

private:
    bool& FDrapeau;
    bool FAvant;
};

// Takes an event handler away for the life of the guard.
class TEvenementDetache {
public:
    // The exchange leaves the handler empty, so a test or call of it during the guard finds
    // nothing to run. Guards may nest: SetValueSansEvenement detaches OnChange, then Dispatch
    // detaches it again during the rewrite; the inner guard gives back an empty handler and the
    // outer one the real one.
    explicit TEvenementDetache(TNotifyEvent& AEvenement)
        : FEvenement(AEvenement), FGarde(std::exchange(AEvenement, {})) {}
    // Whatever was assigned to the event in the meantime is overwritten here.
    ~TEvenementDetache() { FEvenement = std::move(FGarde); }
    TEvenementDetache(const TEvenementDetache&) = delete;
    TEvenementDetache& operator=(const TEvenementDetache&) = delete;

private:
    TNotifyEvent& FEvenement;
    TNotifyEvent FGarde;
};

bool SansModificateur(TShiftState AShift) {
    return (AShift & (ssShift | ssCtrl | ssAlt)) == 0;
}

// A negative count gives an empty string; cast to size_t without the clamp, it would become a huge
// length.
String Repeter(Char AC, int ANombre) {
    return String(static_cast<std::size_t>(std::max(0, ANombre)), AC);
}

}  // namespace

TVXNumericEdit::TVXNumericEdit(TComponent* AOwner) : TVXCustomEdit(AOwner) {
    // The fields are given directly: no setter runs its trailer before the
    // control is whole.
    FNbChiffres = FRegles.CalculerNbChiffres();
}

// ---------------------------------------------------------------- properties

void TVXNumericEdit::SetMinValue(double AValeur) {
    // Limits the bound on its outer side alone and does not compare it with MaxValue. The value
    // already held is then applied again under the new bound, which may rewrite the text and fire
    // OnChange.
    FRegles.MinValue = std::max(AValeur, -kLimiteNumerique);
    TerminerReglage();
}

void TVXNumericEdit::SetMaxValue(double AValeur) {
    FRegles.MaxValue = std::min(AValeur, kLimiteNumerique);
    TerminerReglage();
}

double TVXNumericEdit::GetValue() const {
    return FRegles.ValeurLue(FValeur);
}

void TVXNumericEdit::SetValue(double AValeur) {
    AppliquerValeur(AValeur);
}

void TVXNumericEdit::SetValueSansEvenement(double AValeur) {
    // The guard covers OnChange alone: a refused value still reaches OnInputErrors and the tip.
    const TEvenementDetache sansChangement(OnChange);
    AppliquerValeur(AValeur);
}

int TVXNumericEdit::Hours() const {
    return FRegles.HeuresOuTemps() && !std::isnan(FValeur) ? TReglesNumeriques::Heures(FValeur) : 0;
}

void TVXNumericEdit::SetHours(int AHeures) {
    if (!FRegles.HeuresOuTemps()) return;
    const double v = GetValue();
    // Keeps the fraction, which holds the minutes: 7.30 with 9 hours becomes 9.30.
    SetValue(AHeures + (v - std::trunc(v)));
}

TVXNumericEdit::TMinute TVXNumericEdit::Minutes() const {
    return FRegles.HeuresOuTemps() && !std::isnan(FValeur) ? TReglesNumeriques::Minutes(FValeur)
                                                           : 0;
}

void TVXNumericEdit::SetMinutes(TMinute AMinutes) {
    if (!FRegles.HeuresOuTemps()) return;
    // Written straight to the field, so that the old value is not formatted and announced before
    // the new one is set.
    FRegles.Decimal = 2;
    // Minutes are hundredths in the h.mm form: 7.30 with 45 minutes becomes 7.45, and 75 is cut to
    // 59, giving 7.59.
    SetValue(std::trunc(GetValue()) + std::clamp(AMinutes, 0, 59) / 100.0);
}

void TVXNumericEdit::SetCustomSeparator(Char ACar) {
    if (!FRegles.SeparateurPersonnalisePermis(ACar)) return;
    FRegles.CustomSeparator = ACar;
    AppliquerValeur(FValeur);
}

void TVXNumericEdit::SetValueType(TypeValueType AType) {
    // Set the type before the upper bound: hours and times overwrite MaxValue, with 0 (open) for
    // vtHours and 23.59 for vtTime. MinValue is left as it was, and vtInteger keeps the separator
    // and the decimals already set.
    FRegles.ValueType = AType;
    if (AType == vtFloat) {
        FRegles.CustomSeparator = 0;
    } else if (AType == vtHours || AType == vtTime) {
        SetCustomSeparator(FRegles.Parametres().TimeSeparator);
        FRegles.ShowDigits = true;
        FRegles.Decimal = 2;
        SetMaxValue(AType == vtTime ? 23.59 : 0);
    }
    TerminerReglage();
}

void TVXNumericEdit::SetDecimal(TypePrecision ADecimal) {
    // More than 15 decimals are cut to 15 without an error.
    FRegles.Decimal = std::min<TypePrecision>(ADecimal, 15);
    TerminerReglage();
}

void TVXNumericEdit::SetShowDigits(bool A) {
    if (A == FRegles.ShowDigits) return;
    FRegles.ShowDigits = A;
    AppliquerValeur(FValeur);
}

void TVXNumericEdit::SetAutosize(bool A) {
    FAutosize = A;
    AjusterLargeur();
}

void TVXNumericEdit::SetParametresFormat(const TFormatSettings* AParametres) {
    FRegles.SetParametres(AParametres);
    TerminerReglage();
}

const TBitmap* TVXNumericEdit::ImageUnite() const {
    return dynamic_cast<const TBitmap*>(ImageZoneInfo());
}

void TVXNumericEdit::TerminerReglage() {
    // The order matters: AjusterLargeur builds its sample from FNbChiffres, so the count must be
    // refreshed before the width. Applying the value comes first and may fire OnChange, whose
    // handler then still sees the old count and width.
    AppliquerValeur(FValeur);
    CalculerNbChiffres();
    AjusterLargeur();
}

void TVXNumericEdit::CalculerNbChiffres() {
    FNbChiffres = FRegles.CalculerNbChiffres();
}

// ---------------------------------------------------------------- unit and size

void TVXNumericEdit::SetUnitText(String S) {
    FUnitText = std::move(S);
    DessinerUnite();
    // The number is aligned right, next to the unit, and stays so when the unit text is emptied
    // later.
    if (Alignment() != taRightJustify)
        SetAlignment(taRightJustify);
    else if (HandleAllocated())
        VXComCtrls::RecalculerCadre(this);
    AjusterLargeur();
}

void TVXNumericEdit::DessinerUnite() {
    if (FUnitText.empty()) {
        // Removes the picture; the base class then gives its room back to the text.
        SetImageZoneInfo(nullptr);
        return;
    }
    TFont police = Font();
    police.SetName(u"Arial");
    police.SetStyle(TFontStyles{fsBold, fsItalic});
    police.SetPixelsPerInch(CurrentPPI());
    police.SetSize(Font().Size());
    police.SetColor(VXJeuxCouleurs::CouleurTexte(false));
    const TSize taille = VXDrawText::TaillePoliceSelonDPI(&police, FUnitText, CurrentPPI());
    // At least one pixel each way, so that a text measured as empty still gives a valid bitmap.
    auto image = std::make_unique<TBitmap>(std::max(1, taille.cx), std::max(1, taille.cy));
    TCanvas& canvas = image->Canvas();
    canvas.Brush.Color = VXJeuxCouleurs::CouleurFondSaisie(false);
    canvas.FillRect({0, 0, image->Width(), image->Height()});
    canvas.Font = police;
    canvas.FondOpaque = false;
    canvas.TextOut(0, 0, FUnitText);
    // Ownership passes to the base class. The canvas reference belongs to the bitmap, so all
    // drawing is done before this.
    SetImageZoneInfo(std::move(image));
}

void TVXNumericEdit::AjusterLargeur() {
    if (!FAutosize) return;
    // The width is that of the widest expected text, not of the current one. Three integer digits
    // and two decimals with the unit % measure " 999,99  % " when the separator is a comma, plus
    // the border on both sides.
    const String sep(1, FRegles.Separateur());
    String exemple;
    switch (FRegles.ValueType) {
        case vtInteger:
            exemple = Repeter(u'9', FNbChiffres);
            break;
        case vtFloat:
            exemple = Repeter(u'9', FNbChiffres) + sep + Repeter(u'9', FRegles.Decimal);
            break;
        case vtHours:
            exemple = Repeter(u'9', FNbChiffres) + sep + u"59";
            break;
        case vtTime:
            exemple = u"23" + sep + u"59";
            break;
    }
    // Reached by an integer whose digit count is 0; the other types have at least a separator in
    // their sample.
    if (exemple.empty()) exemple = u"999";
    const String cadre =
        FUnitText.empty() ? Format(u" %s ", {exemple}) : Format(u" %s  %s ", {exemple, FUnitText});
    const int bordure = VXComCtrls::EpaisseurBordure(BorderStyle());
    const int largeur =
        VXDrawText::TaillePoliceSelonDPI(&Font(), cadre, CurrentPPI()).cx + 2 * bordure;
    SetBounds(Left(), Top(), largeur, VXComCtrls::HauteurStandard(this));
}

void TVXNumericEdit::CreateWnd() {
    TVXCustomEdit::CreateWnd();
    // The skin's font is in place now: the unit and the width follow it.
    if (!FUnitText.empty()) DessinerUnite();
    AjusterLargeur();
}

void TVXNumericEdit::ChangeScale(int AM, int AD) {
    TVXCustomEdit::ChangeScale(AM, AD);
    // The unit is drawn at the resolution: it is drawn again at the new one.
    if (!FUnitText.empty()) DessinerUnite();
    AjusterLargeur();
}

// ---------------------------------------------------------------- value and text

void TVXNumericEdit::AppliquerValeur(double AValeur) {
    // The rules return the value to keep, the text to show and the errors met, so the value stored
    // may differ from the one asked for.
    const TValeurAppliquee a = FRegles.AppliquerValeur(AValeur);
    // No value: the text may still be something, such as 00:00 for hours and times, and an older
    // tip is taken down.
    if (std::isnan(a.Valeur)) {
        FValeur = a.Valeur;
        EcrireTexte(a.Texte);
        AfficherInfoBulle(String());
        return;
    }
    if (!a.Erreurs.Vide()) SignalerErreurs(a.Erreurs);
    // Stored before the text is written, because EcrireTexte fires OnChange and a handler reading
    // Value must get the new one.
    FValeur = a.Valeur;
    EcrireTexte(a.Texte);
}

void TVXNumericEdit::EcrireTexte(const String& ATexte) {
    // Without a change of text nothing fires, even if the held value has changed.
    if (ATexte == Text()) return;
    {
        // SetText sends CM_TEXTCHANGED back to Dispatch. The flag keeps Changer from reading the
        // formatted text again, and it falls before OnChange runs, so that a handler may set the
        // value itself.
        const TDrapeauTemporaire interne(FInterne);
        SetText(ATexte);
    }
    Declencher(OnChange, this);
}

void TVXNumericEdit::SignalerErreurs(TInputErrors AErreurs) {
    if (AErreurs.Vide()) {
        AfficherInfoBulle(String());
        return;
    }
    String texte = FRegles.TexteErreurs(AErreurs);
    // The handler receives the text by reference and may reword it; a text left blank hides the
    // tip.
    if (OnInputErrors) OnInputErrors(this, AErreurs, texte);
    AfficherInfoBulle(Trim(texte));
}

int TVXNumericEdit::Curseur() const {
    const auto* ligne = static_cast<const QLineEdit*>(Widget());
    // There is no widget before the window is made; the caret then counts as 0.
    return ligne ? ligne->cursorPosition() : 0;
}

void TVXNumericEdit::PlacerCurseur(int ACurseur, int ALongueur) {
    auto* ligne = static_cast<QLineEdit*>(Widget());
    if (!ligne) return;
    if (ALongueur > 0)
        ligne->setSelection(ACurseur, ALongueur);
    else
        ligne->setCursorPosition(ACurseur);
}

void TVXNumericEdit::Changer() {
    const String texte = Text();
    if (texte.empty()) {
        // An emptied field holds no value; it keeps showing what the
        // administrator left until the field is left.
        FValeur = ValeurIndefinie();
        AfficherInfoBulle(String());
        return;
    }
    // The caret goes in with the text so that the rules can return where it belongs once
    // characters are removed.
    const TNettoyage n = FRegles.Nettoyer(texte, HandleAllocated() ? Curseur() : 0);
    SignalerErreurs(n.Erreurs);
    double v = 0;
    // An unreadable text leaves the field indefinite; the tip keeps
    // explaining what was refused.
    FValeur = FRegles.EssayerLireValeur(n.Texte, v) ? v : ValeurIndefinie();
    // Rewritten only when cleaning changed something, since writing the text moves the caret.
    // OnChange stays silent for this inner write; it fires once, when Dispatch passes the outer
    // message on.
    if (n.Texte != texte) {
        {
            const TDrapeauTemporaire interne(FInterne);
            SetText(n.Texte);
        }
        PlacerCurseur(n.Curseur, n.LongueurSelection);
    }
}

void TVXNumericEdit::Quitter() {
    // An empty number stays empty on leaving; hours and times are applied again to get their text
    // for no value.
    if (std::isnan(FValeur)) {
        if (FRegles.HeuresOuTemps()) AppliquerValeur(FValeur);
    } else {
        double v = 0;
        // Read from the text again, so that bounds not enforced during typing are applied now. A
        // text that cannot be read falls back to MinValue.
        AppliquerValeur(FRegles.EssayerLireValeur(Text(), v) ? v : FRegles.MinValue);
    }
    AfficherInfoBulle(String());
}

void TVXNumericEdit::Dispatch(TMessage& AMessage) {
    if (AMessage.Msg == CM_TEXTCHANGED) {
        if (FInterne) {
            // The control's own rewrite: the change it belongs to tells.
            const TEvenementDetache sansChangement(OnChange);
            TVXCustomEdit::Dispatch(AMessage);
            return;
        }
        Changer();
    } else if (AMessage.Msg == CM_EXIT) {
        // Before the base class handles the exit, so that whatever it runs then finds the final
        // value.
        Quitter();
    }
    TVXCustomEdit::Dispatch(AMessage);
}

// ---------------------------------------------------------------- keys

void TVXNumericEdit::KeyPress(Char& AKey) {
    TVXCustomEdit::KeyPress(AKey);
    // A read-only field is never rewritten by a key; the skinned edit has
    // said why.
    if (AKey == 0 || ReadOnly()) return;
    const TFrappe f = FRegles.Frapper(AKey, Text(), Curseur(), SelStart(), SelLength());
    // The rules may let the character through, change it or drop it with 0.
    AKey = f.Caractere;
    // Written without FInterne, so the text goes through Changer like typed text. That may shorten
    // it, hence the limit on the caret below, and it sets or hides the tip, hence the errors of
    // the key come last.
    if (f.Texte) SetText(*f.Texte);
    if (f.Curseur) PlacerCurseur(std::min(*f.Curseur, static_cast<int>(Text().size())), 0);
    if (f.Erreurs) SignalerErreurs(*f.Erreurs);
}

void TVXNumericEdit::KeyDown(WORD& AKey, TShiftState AShift) {
    TVXCustomEdit::KeyDown(AKey, AShift);
    if (AKey == 0) return;
    if (FRegles.HeuresOuTemps() && SansModificateur(AShift) &&
        (AKey == VK_END || AKey == VK_HOME)) {
        const int longueur = static_cast<int>(Text().size());
        // Selects one character, not a bare caret position: in "07:30", End selects the final 0
        // and Home the first one, ready to be typed over.
        if (longueur > 0) SetSel(AKey == VK_END ? longueur - 1 : 0, 1);
        AKey = 0;
        return;
    }
    if (SupportUpDownKeys &&
        (AKey == VK_UP || AKey == VK_DOWN || AKey == VK_PRIOR || AKey == VK_NEXT)) {
        // A read-only field does not step, but the key is still consumed.
        if (!ReadOnly()) Pas(AKey);
        AKey = 0;
        return;
    }
    // With Shift the native edit keeps the key, so that a selection can be extended.
    if ((AKey == VK_LEFT || AKey == VK_RIGHT) && (AShift & ssShift) == 0 && !ReadOnly()) {
        DeplacerCurseurRefrappe(AKey, AShift);
        AKey = 0;
    }
}

void TVXNumericEdit::DeplacerCurseurRefrappe(WORD AKey, TShiftState AShift) {
    auto* ligne = static_cast<QLineEdit*>(Widget());
    if (!ligne) return;
    // The one character selected by the previous move is let go first, so
    // that the caret moves from where it stands.
    if (ligne->selectionLength() == 1) ligne->setCursorPosition(ligne->selectionStart());
    const bool gauche = AKey == VK_LEFT;
    if (AShift & ssCtrl) {
        if (gauche)
            ligne->cursorWordBackward(false);
        else
            ligne->cursorWordForward(false);
    } else if (gauche) {
        ligne->cursorBackward(false, 1);
    } else {
        ligne->cursorForward(false, 1);
    }
    SelectionnerCaractere(ligne->cursorPosition());
}

void TVXNumericEdit::SelectionnerCaractere(int APosition) {
    // At the end of the text there is no character to take, and the caret simply stays there.
    if (APosition < static_cast<int>(Text().size())) PlacerCurseur(APosition, 1);
}

bool TVXNumericEdit::DoMouseWheel(TShiftState AShift, int ADelta, TPoint APoint) {
    double v = 0;
    // The wheel needs a readable number; over an empty field it goes to the base class. The size
    // of ADelta is not used, only its sign: one step a call.
    if (Enabled() && !ReadOnly() && SupportUpDownWheel && ADelta != 0 &&
        FRegles.EssayerLireValeur(Text(), v)) {
        // A mode a form is in (a drag, a pressed button) ends before the
        // value moves under the mouse.
        for (TControl* c = Parent(); c; c = c->Parent())
            if (dynamic_cast<TCustomForm*>(c)) c->Perform(CM_CANCELMODE, 0, 0);
        const double p = FRegles.PasCourant(Text(), SelStart(), Increment);
        if (ADelta > 0)
            Incrementer(v, p);
        else
            Decrementer(v, p);
        return true;
    }
    return TVXCustomEdit::DoMouseWheel(AShift, ADelta, APoint);
}

// ---------------------------------------------------------------- steps

void TVXNumericEdit::Pas(WORD AKey) {
    double v = 0;
    if (!FRegles.EssayerLireValeur(Text(), v)) return;
    const double p = FRegles.PasCourant(Text(), SelStart(), Increment);
    switch (AKey) {
        case VK_UP:
            Incrementer(v, p);
            break;
        case VK_PRIOR:
            Incrementer(v, 10 * p);
            break;
        case VK_DOWN:
            Decrementer(v, p);
            break;
        case VK_NEXT:
            Decrementer(v, 10 * p);
            break;
        default:
            break;
    }
}

void TVXNumericEdit::Incrementer(double AV, double AP) {
    // Stepping up also hands the held value to the rules; stepping down is a plain subtraction.
    // Both are bounded in ChangerValeurParPas.
    ChangerValeurParPas(FRegles.Incrementer(AV, AP, FValeur));
}

void TVXNumericEdit::Decrementer(double AV, double AP) {
    ChangerValeurParPas(AV - AP);
}

void TVXNumericEdit::ChangerValeurParPas(double AV) {
    const double v = FRegles.BornerPas(AV);
    // OnValueUp and OnValueDown fire before the new value is applied, so their handlers still read
    // the old one. A step that the bounds bring back to the same value fires neither.
    const double avant = GetValue();
    if (v > avant)
        Declencher(OnValueUp, this);
    else if (v < avant)
        Declencher(OnValueDown, this);
    const int debut = SelStart(), longueur = SelLength();
    AppliquerValeur(v);
    const int fin = static_cast<int>(Text().size());
    // The new text may be shorter. From "10,0" with the last character selected (3, 1) to "9,9",
    // the start is cut to 3 and the length to 0, leaving the caret at the end.
    PlacerCurseur(std::min(debut, fin), std::min(longueur, fin - std::min(debut, fin)));
}

}  // namespace vx
