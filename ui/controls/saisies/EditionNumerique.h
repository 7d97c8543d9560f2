#pragma once
// TVXNumericEdit: the skinned edit for numbers: an integer, a decimal
// number, hours and minutes written h.mm (7.30 is 7 h 30) or a time of day
// (at most 23.59), between MinValue and MaxValue (0 and 0: no bounds; a
// bound of 0 leaves its side open), with an optional unit text beside it.
//
// Typing is cleaned as it goes (ReglesNumeriques.h): one separator, no
// stray character, no more integer digits than the bounds allow and no
// more decimals than Decimal. Every refusal is explained in the skinned
// edit's information tip, in French; OnInputErrors may reword it.
//
// Keys: Up/Down step by Increment (by one unit of the last decimal when
// the caret is after the separator), Page Up/Page Down by ten steps, the
// mouse wheel by one step; Left/Right select the character they reach
// (typing replaces it); Home/End select the first/last character of hours
// and times. A step fires OnValueUp/OnValueDown. Leaving the field clamps
// the value into the bounds.
//
// Value reads the value kept in the bounds; an empty field reads MinValue
// (0 for hours and times) and its hours and times show 00:00 on leaving.
//
//   auto* e = new TVXNumericEdit(cadre);
//   e->SetParent(cadre);
//   e->SetValueType(vtFloat);
//   e->SetMaxValue(100);
//   e->SetUnitText(u"%");
//   e->SetValue(12.5);                       // shows "12,5"

#include <cmath>
#include <functional>

#include "ui/controls/saisies/EditionSkin.h"
#include "ui/controls/saisies/ReglesNumeriques.h"

namespace vx {

class TVXNumericEdit : public TVXCustomEdit {
public:
    using TInputError = vx::TInputError;
    using TInputErrors = vx::TInputErrors;
    using TInputErrorsProc =
        std::function<void(TVXNumericEdit* ASender, TInputErrors AErrors, String& AErrorsText)>;
    using TMinute = int;  // 0..59

    explicit TVXNumericEdit(TComponent* AOwner);

    double MinValue() const { return FRegles.MinValue; }
    void SetMinValue(double AValeur);
    double MaxValue() const { return FRegles.MaxValue; }
    void SetMaxValue(double AValeur);
    double Value() const { return GetValue(); }
    double GetValue() const;
    void SetValue(double AValeur);
    // The same without OnChange.
    void SetValueSansEvenement(double AValeur);
    int Hours() const;
    void SetHours(int AHeures);
    TMinute Minutes() const;
    void SetMinutes(TMinute AMinutes);
    Char CustomSeparator() const { return FRegles.CustomSeparator; }
    // Ignored for a digit or a character that already stands for a
    // separator (",", ".", ";", the decimal separator).
    void SetCustomSeparator(Char ACar);
    TypeValueType ValueType() const { return FRegles.ValueType; }
    void SetValueType(TypeValueType AType);
    TypePrecision Decimal() const { return FRegles.Decimal; }
    void SetDecimal(TypePrecision ADecimal);
    bool ShowDigits() const { return FRegles.ShowDigits; }
    void SetShowDigits(bool A);
    bool Autosize() const { return FAutosize; }
    void SetAutosize(bool A);
    const String& UnitText() const { return FUnitText; }
    void SetUnitText(String S);
    // The format settings (the process-wide ones when none is given).
    void SetParametresFormat(const TFormatSettings* AParametres);

    bool SupportUpDownKeys = true;
    bool SupportUpDownWheel = true;
    double Increment = 1.0;
    double LargeIncrement = 10.0;  // kept for the screens; no effect here
    TInputErrorsProc OnInputErrors;
    TNotifyEvent OnValueUp, OnValueDown;

    // The value held: NaN while the field is empty.
    double ValeurInterne() const { return FValeur; }
    // The number of integer digits that may be typed.
    int NbChiffres() const { return FNbChiffres; }
    // The unit text's picture (nullptr without unit text).
    const TBitmap* ImageUnite() const;
    const TReglesNumeriques& Regles() const { return FRegles; }

    void ChangeScale(int AM, int AD) override;

protected:
    void KeyDown(WORD& AKey, TShiftState AShift) override;
    void KeyPress(Char& AKey) override;
    bool DoMouseWheel(TShiftState AShift, int ADelta, TPoint APoint) override;
    void Dispatch(TMessage& AMessage) override;
    void CreateWnd() override;

private:
    void AppliquerValeur(double AValeur);
    void TerminerReglage();
    void CalculerNbChiffres();
    void AjusterLargeur();
    void SignalerErreurs(TInputErrors AErreurs);
    void Changer();
    void Quitter();
    void Pas(WORD AKey);
    void Incrementer(double AV, double AP);
    void Decrementer(double AV, double AP);
    void ChangerValeurParPas(double AV);
    void DeplacerCurseurRefrappe(WORD AKey, TShiftState AShift);
    void SelectionnerCaractere(int APosition);
    // The text written by the control itself: not cleaned again; OnChange
    // fires when it changed.
    void EcrireTexte(const String& ATexte);
    int Curseur() const;
    void PlacerCurseur(int ACurseur, int ALongueur);
    void DessinerUnite();

    TReglesNumeriques FRegles;
    double FValeur = 0;
    bool FInterne = false;
    int FNbChiffres = 0;
    bool FAutosize = false;
    String FUnitText;
};

}  // namespace vx
