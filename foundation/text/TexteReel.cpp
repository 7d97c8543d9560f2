#include "foundation/text/TexteReel.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "foundation/core/Exception.h"
#include "foundation/text/ConversionsTexte.h"

namespace vx {

VX_RESOURCESTRING(TexteReel_RS_ReelIncorrect_S,
                  u"'%s' n'est pas une valeur en virgule flottante correcte");

namespace {

// The value's significant digits (no leading zero, at most APrecision) and
// its decimal exponent: value = 0.d1d2d3... x 10^(Exposant+1).
struct Decimal {
    bool Negatif = false;
    std::string Chiffres;  // "15" for 1.5
    int Exposant = 0;      // 20 for 1.5E20
};

Decimal Decomposer(double v, int precision) {
    Decimal d;
    d.Negatif = std::signbit(v) && v != 0;
    if (v == 0) {
        d.Chiffres = "0";
        return d;
    }
    // to_chars ignores the C locale, which a GUI toolkit may have changed.
    char tampon[64];
    auto res = std::to_chars(tampon, tampon + sizeof tampon, std::fabs(v),
                             std::chars_format::scientific, precision - 1);
    std::string s(tampon, res.ptr);
    auto e = s.find('e');
    for (std::size_t i = 0; i < e; ++i)
        if (s[i] != '.') d.Chiffres.push_back(s[i]);
    d.Exposant = std::atoi(s.c_str() + e + 1);
    return d;
}

void RetirerZerosFinaux(std::string& chiffres) {
    while (chiffres.size() > 1 && chiffres.back() == '0') chiffres.pop_back();
}

String Exposant(int e, int minChiffres, bool signePlus) {
    String r = u"E";
    if (e < 0)
        r += u'-';
    else if (signePlus)
        r += u'+';
    std::string n = std::to_string(std::abs(e));
    while (static_cast<int>(n.size()) < minChiffres) n.insert(n.begin(), '0');
    for (char c : n) r.push_back(static_cast<Char>(c));
    return r;
}

String Ascii(const std::string& s) {
    return String(s.begin(), s.end());
}

// Inserts the thousands separator into the integral digits of a fixed text.
String GrouperMilliers(const String& entier, Char separateur) {
    String r;
    int n = static_cast<int>(entier.size());
    for (int i = 0; i < n; ++i) {
        r.push_back(entier[i]);
        int restants = n - 1 - i;
        if (restants > 0 && restants % 3 == 0) r.push_back(separateur);
    }
    return r;
}

// Fixed form: the value's 15 significant digits rounded half away from zero
// at the asked decimal, as the run time does (2.25 -> "2.3" with one decimal).
String Fixe(double v, int decimales, const TFormatSettings& p, bool milliers) {
    decimales = decimales < 0 ? 0 : (decimales > 18 ? 18 : decimales);
    Decimal d = Decomposer(v, 15);
    std::string chiffres = d.Chiffres;
    int exposant = d.Exposant;
    const int garder = chiffres == "0" ? 0 : exposant + 1 + decimales;
    if (garder < 0) {
        chiffres = "0";
        exposant = 0;
    } else if (garder < static_cast<int>(chiffres.size())) {
        bool arrondirHaut = chiffres[static_cast<std::size_t>(garder)] >= '5';
        chiffres.resize(static_cast<std::size_t>(garder));
        if (arrondirHaut) {
            int i = garder - 1;
            while (i >= 0 && chiffres[static_cast<std::size_t>(i)] == '9')
                chiffres[static_cast<std::size_t>(i--)] = '0';
            if (i >= 0)
                ++chiffres[static_cast<std::size_t>(i)];
            else {
                chiffres.insert(chiffres.begin(), '1');
                ++exposant;
            }
        }
        if (chiffres.empty()) {
            chiffres = "0";
            exposant = 0;
        }
    }
    // Integral digits, then decimals, from the digit string placed at 10^exposant.
    auto chiffre = [&](int puissance) -> Char {
        int i = exposant - puissance;
        return i >= 0 && i < static_cast<int>(chiffres.size())
                   ? static_cast<Char>(chiffres[static_cast<std::size_t>(i)])
                   : u'0';
    };
    String entier;
    for (int puissance = exposant < 0 ? 0 : exposant; puissance >= 0; --puissance)
        entier.push_back(chiffre(puissance));
    String decimal;
    for (int puissance = -1; puissance >= -decimales; --puissance)
        decimal.push_back(chiffre(puissance));
    String r = milliers ? GrouperMilliers(entier, p.ThousandSeparator) : entier;
    if (decimales > 0) {
        r.push_back(p.DecimalSeparator);
        r += decimal;
    }
    // No "-0.00": a value that rounds to zero loses its sign.
    bool zero = (entier + decimal).find_first_not_of(u'0') == String::npos;
    if (std::signbit(v) && !zero) r.insert(r.begin(), u'-');
    return r;
}

String General(double v, int precision, int chiffresExposant, const TFormatSettings& p) {
    Decimal d = Decomposer(v, precision);
    RetirerZerosFinaux(d.Chiffres);
    String r;
    if (d.Negatif) r.push_back(u'-');
    if (d.Chiffres == "0") return u"0";
    int n = static_cast<int>(d.Chiffres.size());
    if (d.Exposant + 1 <= precision && d.Exposant >= -5) {
        if (d.Exposant < 0) {
            r += u'0';
            r.push_back(p.DecimalSeparator);
            r.append(static_cast<std::size_t>(-d.Exposant - 1), u'0');
            r += Ascii(d.Chiffres);
        } else {
            int gauche = d.Exposant + 1;
            for (int i = 0; i < gauche; ++i) r.push_back(i < n ? d.Chiffres[i] : u'0');
            if (n > gauche) {
                r.push_back(p.DecimalSeparator);
                r += Ascii(d.Chiffres.substr(gauche));
            }
        }
        return r;
    }
    r.push_back(d.Chiffres[0]);
    if (n > 1) {
        r.push_back(p.DecimalSeparator);
        r += Ascii(d.Chiffres.substr(1));
    }
    return r + Exposant(d.Exposant, chiffresExposant, false);
}

String ExposantComplet(double v, int precision, int chiffresExposant, const TFormatSettings& p) {
    Decimal d = Decomposer(v, precision);
    String r;
    if (d.Negatif) r.push_back(u'-');
    r.push_back(d.Chiffres[0]);
    if (precision > 1) {
        r.push_back(p.DecimalSeparator);
        String reste = Ascii(d.Chiffres.substr(1));
        reste.resize(static_cast<std::size_t>(precision - 1), u'0');
        r += reste;
    }
    return r + Exposant(d.Exposant, chiffresExposant, true);
}

String Monetaire(double v, int decimales, const TFormatSettings& p) {
    String montant = Fixe(std::fabs(v), decimales, p, true);
    const String& c = p.CurrencyString;
    if (!std::signbit(v) || montant.find_first_not_of(u"0,. \u00A0") == String::npos) {
        switch (p.CurrencyFormat) {
            case 0:
                return c + montant;
            case 1:
                return montant + c;
            case 2:
                return c + u" " + montant;
            default:
                return montant + u" " + c;
        }
    }
    switch (p.NegCurrFormat) {
        case 0:
            return u"(" + c + montant + u")";
        case 1:
            return u"-" + c + montant;
        case 2:
            return c + u"-" + montant;
        case 3:
            return c + montant + u"-";
        case 4:
            return u"(" + montant + c + u")";
        case 5:
            return u"-" + montant + c;
        case 6:
            return montant + u"-" + c;
        case 7:
            return montant + c + u"-";
        case 8:
            return u"-" + montant + u" " + c;
        case 9:
            return u"-" + c + u" " + montant;
        case 10:
            return montant + u" " + c + u"-";
        case 11:
            return c + u" " + montant + u"-";
        case 12:
            return c + u" -" + montant;
        case 13:
            return montant + u"- " + c;
        case 14:
            return u"(" + c + u" " + montant + u")";
        default:
            return u"(" + montant + u" " + c + u")";
    }
}

}  // namespace

String FloatToText(double v, TypeFormatReel AFormat, int APrecision, int AChiffres,
                   const TFormatSettings& p) {
    if (std::isnan(v)) return u"NAN";
    if (std::isinf(v)) return v < 0 ? u"-INF" : u"INF";
    int precision = APrecision < 1 ? 1 : (APrecision > 17 ? 17 : APrecision);
    switch (AFormat) {
        case TypeFormatReel::General:
            return General(v, precision, AChiffres, p);
        case TypeFormatReel::Exposant:
            return ExposantComplet(v, precision, AChiffres, p);
        case TypeFormatReel::Fixe:
        case TypeFormatReel::Nombre:
            // Beyond the precision's integral digits the run time falls back
            // to the general form.
            if (v != 0 && std::floor(std::log10(std::fabs(v))) + 1 > 18)
                return General(v, precision, 0, p);
            return Fixe(v, AChiffres, p, AFormat == TypeFormatReel::Nombre);
        case TypeFormatReel::Monetaire:
            return Monetaire(v, AChiffres, p);
    }
    return String();
}

String FloatToStr(double AValeur) {
    return FloatToStr(AValeur, ParametresFormat());
}

String FloatToStr(double AValeur, const TFormatSettings& AParametres) {
    return FloatToText(AValeur, TypeFormatReel::General, 15, 0, AParametres);
}

bool TryStrToFloat(StringView ATexte, double& AValeur, const TFormatSettings& p) {
    StringView t = ATexte;
    while (!t.empty() && t.front() <= u' ') t.remove_prefix(1);
    while (!t.empty() && t.back() <= u' ') t.remove_suffix(1);
    std::string s;
    std::size_t i = 0;
    auto chiffres = [&] {
        std::size_t n = 0;
        while (i < t.size() && t[i] >= u'0' && t[i] <= u'9') {
            s.push_back(static_cast<char>(t[i++]));
            ++n;
        }
        return n;
    };
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) s.push_back(static_cast<char>(t[i++]));
    std::size_t n = chiffres();
    if (i < t.size() && t[i] == p.DecimalSeparator) {
        ++i;
        s.push_back('.');
        n += chiffres();
    }
    if (n == 0) return false;
    if (i < t.size() && (t[i] == u'e' || t[i] == u'E')) {
        s.push_back('e');
        ++i;
        if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) s.push_back(static_cast<char>(t[i++]));
        if (chiffres() == 0) return false;
    }
    if (i != t.size()) return false;
    double v = 0;
    const char* debut = s.c_str();
    if (*debut == '+') ++debut;  // from_chars takes no plus sign
    auto res = std::from_chars(debut, s.c_str() + s.size(), v);
    if (res.ec != std::errc() || res.ptr != s.c_str() + s.size() || std::isinf(v)) return false;
    AValeur = v;
    return true;
}

bool TryStrToFloat(StringView ATexte, double& AValeur) {
    return TryStrToFloat(ATexte, AValeur, ParametresFormat());
}

double StrToFloat(StringView ATexte, const TFormatSettings& p) {
    double v = 0;
    if (!TryStrToFloat(ATexte, v, p))
        throw EConvertError(TexteReel_RS_ReelIncorrect_S, {String(ATexte)});
    return v;
}

double StrToFloat(StringView ATexte) {
    return StrToFloat(ATexte, ParametresFormat());
}

}  // namespace vx
