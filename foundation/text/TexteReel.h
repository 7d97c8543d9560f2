#pragma once
// Real numbers as text, in the run time's forms: general (15 significant
// digits, "1E-7", "1.5E20"), exponent ("1.50000000000000E+020"), fixed and
// number (with thousands separators); and the reverse reading.

#include "foundation/core/Types.h"
#include "foundation/text/ParametresFormat.h"

namespace vx {

enum class TypeFormatReel { General, Exposant, Fixe, Nombre, Monetaire };

// APrecision: significant digits (1..17); AChiffres: exponent digits for
// General/Exposant, decimals for Fixe/Nombre/Monetaire.
String FloatToText(double AValeur, TypeFormatReel AFormat, int APrecision, int AChiffres,
                   const TFormatSettings& AParametres);

// General form with 15 significant digits and the process-wide settings.
String FloatToStr(double AValeur);
String FloatToStr(double AValeur, const TFormatSettings& AParametres);

// Reads a real written with the settings' decimal separator, an optional
// sign and exponent; blanks around it are allowed. False when it is not one.
bool TryStrToFloat(StringView ATexte, double& AValeur, const TFormatSettings& AParametres);
bool TryStrToFloat(StringView ATexte, double& AValeur);
// The same, raising EConvertError.
double StrToFloat(StringView ATexte);
double StrToFloat(StringView ATexte, const TFormatSettings& AParametres);

}  // namespace vx
