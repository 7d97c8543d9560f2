#include "foundation/values/Type_Telephone.h"

#include "foundation/core/Exception.h"
#include "foundation/text/Format.h"

namespace vx {

namespace Type_Telephone {

String ChiffresSeuls(StringView ATexte) {
    String resultat;
    for (Char c : ATexte) {
        if (c >= u'0' && c <= u'9') resultat += c;
    }
    return resultat;
}

String MasqueNumero() {
    // Pairs from the right: a longest number of odd length opens on a
    // single digit, as the printed form does.
    const int n = NombreMaxChiffresNumero;
    String masque = u"!";
    masque += n % 2 == 1 ? u"9" : u"99";
    for (int i = 0; i < n / 2 - (n % 2 == 1 ? 0 : 1); ++i) masque += u" 99";
    masque += u";0;–";
    return masque;
}

}  // namespace Type_Telephone

namespace {

struct PrefixeOutreMer {
    StringView Prefixe;
    StringView Indicatif;
};

// Mobile numbers of the French overseas departments, by their first four
// digits, with the calling code they must be dialled with.
constexpr PrefixeOutreMer PrefixesMobilesOutreMer[] = {
    {u"0694", u"594"}, {u"0690", u"590"}, {u"0696", u"596"}, {u"0692", u"262"}, {u"0693", u"262"},
};

// Metropolitan France and the overseas departments of the table.
constexpr StringView IndicatifsFrancais[] = {u"33", u"594", u"590", u"596", u"262"};

bool EstIndicatifFrancais(StringView AIndicatif) {
    for (StringView i : IndicatifsFrancais) {
        if (i == AIndicatif) return true;
    }
    return false;
}

}  // namespace

TypeTelephone::TypeTelephone(StringView AInd, StringView ANum) {
    SetIndicatif(AInd);
    SetNumero(ANum);
}

void TypeTelephone::SetIndicatif(StringView AValeur) {
    FIndicatif = Type_Telephone::ChiffresSeuls(AValeur);
}

void TypeTelephone::SetNumero(StringView AValeur) {
    String chiffres = Type_Telephone::ChiffresSeuls(AValeur);
    if (chiffres.size() > static_cast<std::size_t>(Type_Telephone::NombreMaxChiffresNumero))
        throw EConvertError(Type_Telephone_RS_NumeroTropLong,
                            {Type_Telephone::NombreMaxChiffresNumero});
    FNumero = std::move(chiffres);
}

String TypeTelephone::NumeroFormate() const {
    String resultat;
    const std::size_t n = FNumero.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A blank before every pair counted from the right, never at the start.
        if (i > 0 && (n - i) % 2 == 0) resultat += u' ';
        resultat += FNumero[i];
    }
    return resultat;
}

String TypeTelephone::IndicatifFormate() const {
    String code = FIndicatif;
    if (code.size() < 3) code.insert(0, 3 - code.size(), u' ');
    return u"(+ " + code + u")";
}

TypeTelephone TypeTelephone::ControlerIndicatif(const TypeTelephone& ATelephone,
                                                StringView AIndicatifParDefaut, String& AMessage) {
    TypeTelephone resultat = ATelephone;
    AMessage.clear();
    const String defaut = Type_Telephone::ChiffresSeuls(AIndicatifParDefaut);

    if (EstIndicatifFrancais(defaut) && ATelephone.FNumero.size() > 3) {
        const StringView debut = StringView(ATelephone.FNumero).substr(0, 4);
        for (const PrefixeOutreMer& p : PrefixesMobilesOutreMer) {
            if (p.Prefixe == debut && resultat.FIndicatif != p.Indicatif) {
                resultat.FIndicatif = String(p.Indicatif);
                AMessage = ChargerChaineRessource(Type_Telephone_RS_ForceIndicatifDOMTOM);
            }
        }
    }

    if (!resultat.FNumero.empty() && resultat.FIndicatif.empty()) {
        resultat.FIndicatif = defaut;
        AMessage = Format(ChargerChaineRessource(Type_Telephone_RS_ForceIndicatifParDefaut),
                          {String(AIndicatifParDefaut)});
    }
    return resultat;
}

}  // namespace vx
