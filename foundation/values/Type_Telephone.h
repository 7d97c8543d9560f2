#pragma once
// Telephone numbers: a country calling code and a national number, both kept
// as digits only, shown with French grouping.

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"

namespace vx {

VX_RESOURCESTRING(Type_Telephone_RS_ForceIndicatifParDefaut,
                  u"L'indicatif téléphonique ne peut pas être vide.\r\n"
                  u"L'indicatif par défaut (%s) sera utilisé.");
VX_RESOURCESTRING(Type_Telephone_RS_ForceIndicatifDOMTOM,
                  u"L'indicatif du téléphone portable a été modifié.\r\n"
                  u"Il n'était pas compatible avec le n° de téléphone.");
VX_RESOURCESTRING(Type_Telephone_RS_MultipleChangement,
                  u"%d indicatifs absents ou incohérents ont été remplacés");
VX_RESOURCESTRING(Type_Telephone_RS_NumeroTropLong,
                  u"Un numéro de téléphone ne peut pas avoir plus de %d chiffres.");

enum TypeGenreTelephone { TGTFixe, TGTMobile, TGTBureau, TGTFax };

namespace Type_Telephone {

// The longest number an international plan allows (calling code included).
// A national number is kept whole up to that length: cutting the leading
// digits of a longer entry would store a different, still plausible number.
inline constexpr int NombreMaxChiffresNumero = 15;

// The edit mask of a number field: room for NombreMaxChiffresNumero
// optional digits grouped by two from the right as NumeroFormate prints
// them (06 12 34 56 78), filled from the right, literals not kept, a
// missing digit shown as an en dash while typing.
String MasqueNumero();

// The characters "0" to "9" of the text, in order.
String ChiffresSeuls(StringView ATexte);

}  // namespace Type_Telephone

class TypeTelephone {
public:
    TypeTelephone() = default;
    // Raises EConvertError when the number has more than
    // Type_Telephone::NombreMaxChiffresNumero digits.
    TypeTelephone(StringView AInd, StringView ANum);
    static TypeTelephone Create(StringView AInd, StringView ANum) { return {AInd, ANum}; }

    const String& Indicatif() const { return FIndicatif; }
    const String& Numero() const { return FNumero; }
    void SetIndicatif(StringView AValeur);
    // Raises EConvertError, leaving the number unchanged, when the text has
    // more than Type_Telephone::NombreMaxChiffresNumero digits.
    void SetNumero(StringView AValeur);

    // The digits grouped by two from the right: 06 12 34 56 78, 1 23 45 67 89.
    String NumeroFormate() const;
    // The code right-aligned on three places after "+ ", in brackets:
    // (+ 262), (+  33), (+   1).
    String IndicatifFormate() const;

    // Repairs the code of ATelephone: a French overseas mobile number gets the
    // code of its department, then a number without code gets the default
    // code. AMessage tells the last repair made, empty when none.
    static TypeTelephone ControlerIndicatif(const TypeTelephone& ATelephone,
                                            StringView AIndicatifParDefaut, String& AMessage);

    friend bool operator==(const TypeTelephone&, const TypeTelephone&) = default;

private:
    String FIndicatif;
    String FNumero;
};

}  // namespace vx
