#pragma once
// The rules of the numeric edit, free of any window: how a typed text is
// cleaned, how a value is written and read in the format settings, how it
// is clamped and stepped, and which French texts explain a refusal. The
// edit (EditionNumerique.h) holds the state and applies these answers to
// its text, caret and information tip.
//
// Positions are caret positions in UTF-16 units (0 = before the first
// character). The indefinite value (an empty field) is a quiet NaN.
//
//   TReglesNumeriques r;                 // vtInteger, no bounds
//   r.MaxValue = 100;
//   TNettoyage n = r.Nettoyer(u"1234", 4);   // n.Texte == u"123"
//   r.TexteErreurs(n.Erreurs);           // "Les valeurs saisies doivent ..."

#include <cstdint>
#include <limits>
#include <optional>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"
#include "foundation/text/ParametresFormat.h"
// The kinds of values (TypeValueType, TypePrecision) are declared with the
// skinned edit.
#include "ui/controls/saisies/EditionSkin.h"

namespace vx {

enum TInputError : std::uint8_t { ieBadChar, ieBadRange, ieDoublePrecision };

// A set of input errors.
class TInputErrors {
public:
    constexpr TInputErrors() = default;
    constexpr TInputErrors(std::initializer_list<TInputError> AErreurs) {
        for (TInputError e : AErreurs) Inclure(e);
    }
    constexpr void Inclure(TInputError A) { FBits |= Bit(A); }
    constexpr bool Contient(TInputError A) const { return (FBits & Bit(A)) != 0; }
    constexpr bool Vide() const { return FBits == 0; }
    constexpr bool operator==(const TInputErrors&) const = default;

private:
    static constexpr std::uint8_t Bit(TInputError A) {
        return static_cast<std::uint8_t>(1u << static_cast<unsigned>(A));
    }
    std::uint8_t FBits = 0;
};

// The texts that explain a refusal.
VX_RESOURCESTRING(VXComCtrls_RS_IntegerCharMinus,
                  u"Seuls les chiffres et le signe - sont autorisés");
VX_RESOURCESTRING(VXComCtrls_RS_IntegerChar, u"Seuls les chiffres sont autorisés");
VX_RESOURCESTRING(VXComCtrls_RS_NumbersAndChars,
                  u"Seuls les chiffres et les caractères \"%s\" sont autorisés");
VX_RESOURCESTRING(VXComCtrls_RS_HoursValue, u"Les valeurs saisies ne doivent pas dépasser %d%s%d");
VX_RESOURCESTRING(VXComCtrls_RS_BadRangeValue,
                  u"Les valeurs saisies doivent être comprises entre %s et %s");
VX_RESOURCESTRING(VXComCtrls_RS_TimePrecision, u"Le nombre de minutes est limité à 59");
VX_RESOURCESTRING(VXComCtrls_RS_ValuePrecision,
                  u"La partie fractionnaire est limitée à %d chiffres");

// The widest value the edit holds, either sign.
inline constexpr double kLimiteNumerique = 999999999;

inline double ValeurIndefinie() {
    return std::numeric_limits<double>::quiet_NaN();
}

// The result of cleaning a text: the text to show, the caret and the
// length of the selection to give it, the errors to explain.
struct TNettoyage {
    String Texte;
    int Curseur = 0;
    int LongueurSelection = 0;
    TInputErrors Erreurs;
};

// What a typed character becomes. Caractere goes on to the edit (0: the
// key is dropped); when Texte is given the edit takes it; when Curseur is
// given the caret goes there; when Erreurs is given they are explained.
struct TFrappe {
    Char Caractere = 0;
    std::optional<String> Texte;
    std::optional<int> Curseur;
    std::optional<TInputErrors> Erreurs;
};

// A value made ready for display by the edit.
struct TValeurAppliquee {
    double Valeur = 0;
    String Texte;
    TInputErrors Erreurs;  // to signal (empty: nothing to say)
};

class TReglesNumeriques {
public:
    TypeValueType ValueType = vtInteger;
    double MinValue = 0;
    double MaxValue = 0;
    TypePrecision Decimal = 2;
    Char CustomSeparator = 0;
    bool ShowDigits = false;

    // The format settings used (the process-wide ones when none is given).
    void SetParametres(const TFormatSettings* AParametres) { FParametres = AParametres; }
    const TFormatSettings& Parametres() const;

    bool SansBornes() const { return MinValue == 0 && MaxValue == 0; }
    bool NegatifsPermis() const { return SansBornes() || MinValue < 0; }
    bool HeuresOuTemps() const { return ValueType == vtHours || ValueType == vtTime; }
    // The separator of the integer part and the decimals (0 for integers
    // without a custom separator).
    Char Separateur() const;
    // A character that stands for the separator when typed.
    bool EstSeparateur(Char AC) const;
    // Whether AC may be the custom separator: not a digit, nor a character
    // that already stands for a separator by itself.
    bool SeparateurPersonnalisePermis(Char AC) const;
    // The bounds a value is kept in: a bound of 0 leaves its side open,
    // except that 0 is the floor when only a maximum is set (negatives are
    // refused) and the ceiling of a range of negatives.
    double BorneBasse() const;
    double BorneHaute() const;

    // Reads a text written with the separator; False when it is no number.
    bool EssayerLireValeur(StringView ATexte, double& AValeur) const;
    // The same, raising EConvertError.
    double LireValeur(StringView ATexte) const;
    String FormaterValeur(double AValeur) const;
    // The value clamped for display, its text and the errors met.
    TValeurAppliquee AppliquerValeur(double AValeur) const;
    // What the edit's Value reads when it holds AValeur (NaN: empty).
    double ValeurLue(double AValeur) const;
    // The number of integer digits that may be typed, from the bounds.
    int CalculerNbChiffres() const;

    // The explanation of AErreurs, one line ending with CR LF per error.
    String TexteErreurs(TInputErrors AErreurs) const;

    // Cleans the text S whose caret is at AC.
    TNettoyage Nettoyer(String S, int AC) const;
    // A character typed in ATexte (caret ACurseur, selection ASelStart,
    // ASelLength) that is no digit.
    TFrappe Frapper(Char AC, StringView ATexte, int ACurseur, int ASelStart, int ASelLength) const;

    // The step of the arrows and the wheel for the caret at ACurseur.
    double PasCourant(StringView ATexte, int ACurseur, double AIncrement) const;
    // The value after a step up of AP from AV (the edit holds AValeur).
    double Incrementer(double AV, double AP, double AValeur) const;
    // A stepped value kept in the bounds.
    double BornerPas(double AV) const;

    static int Heures(double AValeur);
    static int Minutes(double AValeur);

private:
    String TexteCaracteresPermis() const;

    const TFormatSettings* FParametres = nullptr;
};

}  // namespace vx
