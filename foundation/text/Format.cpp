#include "foundation/text/Format.h"

#include <cmath>
#include <vector>

#include "foundation/core/Exception.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/TexteReel.h"

namespace vx {

VX_RESOURCESTRING(Format_RS_FormatIncorrect_S,
                  u"Format '%s' incorrect ou incompatible avec l'argument");
VX_RESOURCESTRING(Format_RS_ArgumentManquant_S, u"Aucun argument pour le format '%s'");

namespace {

class Formateur {
public:
    Formateur(StringView f, ArgsFormat args, const TFormatSettings& p)
        : FFormat(f), FArgs(args.begin()), FNbArgs(args.size()), FParametres(p) {}

    String Executer() {
        String r;
        r.reserve(FFormat.size() + 16);
        std::size_t i = 0;
        while (i < FFormat.size()) {
            Char c = FFormat[i++];
            if (c != u'%') {
                r.push_back(c);
                continue;
            }
            if (i < FFormat.size() && FFormat[i] == u'%') {
                r.push_back(u'%');
                ++i;
                continue;
            }
            r += Specificateur(i);
        }
        return r;
    }

private:
    StringView FFormat;
    const ArgFormat* FArgs;
    std::size_t FNbArgs;
    const TFormatSettings& FParametres;
    std::size_t FSuivant = 0;

    [[noreturn]] void Incorrect() const {
        throw EConvertError(Format_RS_FormatIncorrect_S, {String(FFormat)});
    }

    const ArgFormat& Argument() {
        if (FSuivant >= FNbArgs)
            throw EConvertError(Format_RS_ArgumentManquant_S, {String(FFormat)});
        return FArgs[FSuivant++];
    }

    // A number or "*"; -1 when neither is there.
    int Nombre(std::size_t& i) {
        if (i < FFormat.size() && FFormat[i] == u'*') {
            ++i;
            const ArgFormat& a = Argument();
            if (a.GetGenre() != ArgFormat::Genre::Entier &&
                a.GetGenre() != ArgFormat::Genre::Cardinal)
                Incorrect();
            return static_cast<int>(a.Entier() + static_cast<std::int64_t>(a.Cardinal()));
        }
        if (i >= FFormat.size() || FFormat[i] < u'0' || FFormat[i] > u'9') return -1;
        int n = 0;
        while (i < FFormat.size() && FFormat[i] >= u'0' && FFormat[i] <= u'9') {
            n = n * 10 + (FFormat[i++] - u'0');
            if (n > 100000) Incorrect();
        }
        return n;
    }

    String Specificateur(std::size_t& i) {
        int largeur = Nombre(i);
        if (i < FFormat.size() && FFormat[i] == u':') {
            ++i;
            if (largeur < 0) Incorrect();
            FSuivant = static_cast<std::size_t>(largeur);
            largeur = -1;
            if (i < FFormat.size() && FFormat[i] != u'-' && FFormat[i] != u'.') largeur = Nombre(i);
        }
        bool aGauche = false;
        if (largeur < 0 && i < FFormat.size() && FFormat[i] == u'-') {
            aGauche = true;
            ++i;
            largeur = Nombre(i);
        }
        int precision = -1;
        if (i < FFormat.size() && FFormat[i] == u'.') {
            ++i;
            precision = Nombre(i);
            if (precision < 0) precision = 0;
        }
        if (i >= FFormat.size()) Incorrect();
        Char type = FFormat[i++];
        if (type >= u'A' && type <= u'Z') type = static_cast<Char>(type + 32);
        String texte = Convertir(type, precision, Argument());
        if (largeur > static_cast<int>(texte.size())) {
            String blancs(static_cast<std::size_t>(largeur) - texte.size(), u' ');
            texte = aGauche ? texte + blancs : blancs + texte;
        }
        return texte;
    }

    static String ZerosEnTete(String chiffres, int precision) {
        if (precision > static_cast<int>(chiffres.size()))
            chiffres.insert(0, static_cast<std::size_t>(precision) - chiffres.size(), u'0');
        return chiffres;
    }

    bool EstEntier(const ArgFormat& a) const {
        return a.GetGenre() == ArgFormat::Genre::Entier ||
               a.GetGenre() == ArgFormat::Genre::Cardinal;
    }

    double Reel(const ArgFormat& a) const {
        switch (a.GetGenre()) {
            case ArgFormat::Genre::Reel:
                return a.Reel();
            case ArgFormat::Genre::Entier:
                return static_cast<double>(a.Entier());
            case ArgFormat::Genre::Cardinal:
                return static_cast<double>(a.Cardinal());
            default:
                Incorrect();
        }
    }

    // The bit pattern of an integer at its own width.
    static std::uint64_t Motif(const ArgFormat& a) {
        if (a.GetGenre() == ArgFormat::Genre::Cardinal) return a.Cardinal();
        auto v = static_cast<std::uint64_t>(a.Entier());
        if (a.Octets() < 8) v &= (std::uint64_t{1} << (8 * a.Octets())) - 1;
        return v;
    }

    String Convertir(Char type, int precision, const ArgFormat& a) {
        switch (type) {
            case u'd': {
                if (!EstEntier(a)) Incorrect();
                if (a.GetGenre() == ArgFormat::Genre::Cardinal)
                    return ZerosEnTete(UIntToStr(a.Cardinal()), precision);
                std::int64_t v = a.Entier();
                String chiffres = ZerosEnTete(UIntToStr(v < 0 ? 0 - static_cast<std::uint64_t>(v)
                                                              : static_cast<std::uint64_t>(v)),
                                              precision);
                return v < 0 ? u"-" + chiffres : chiffres;
            }
            case u'u':
                if (!EstEntier(a)) Incorrect();
                return ZerosEnTete(UIntToStr(Motif(a)), precision);
            case u'x':
                if (!EstEntier(a)) Incorrect();
                return ZerosEnTete(IntToHex(Motif(a), 0), precision);
            case u'p':
                if (a.GetGenre() != ArgFormat::Genre::Pointeur) Incorrect();
                return IntToHex(a.Cardinal(), 16);
            case u's':
                if (a.GetGenre() != ArgFormat::Genre::Texte &&
                    a.GetGenre() != ArgFormat::Genre::Caractere)
                    Incorrect();
                if (precision >= 0 && precision < static_cast<int>(a.Texte().size()))
                    return a.Texte().substr(0, static_cast<std::size_t>(precision));
                return a.Texte();
            case u'e':
                return FloatToText(Reel(a), TypeFormatReel::Exposant,
                                   precision < 0 || precision > 18 ? 15 : precision, 3,
                                   FParametres);
            case u'f':
                return FloatToText(Reel(a), TypeFormatReel::Fixe, 18, precision < 0 ? 2 : precision,
                                   FParametres);
            case u'g':
                return FloatToText(Reel(a), TypeFormatReel::General,
                                   precision < 0 || precision > 18 ? 15 : precision, 3,
                                   FParametres);
            case u'n':
                return FloatToText(Reel(a), TypeFormatReel::Nombre, 18,
                                   precision < 0 ? 2 : precision, FParametres);
            case u'm':
                return FloatToText(Reel(a), TypeFormatReel::Monetaire, 18,
                                   precision < 0 ? FParametres.CurrencyDecimals : precision,
                                   FParametres);
            default:
                Incorrect();
        }
    }
};

}  // namespace

String Format(StringView AFormat, ArgsFormat AArgs, const TFormatSettings& AParametres) {
    return Formateur(AFormat, AArgs, AParametres).Executer();
}

String Format(StringView AFormat, ArgsFormat AArgs) {
    return Format(AFormat, AArgs, ParametresFormat());
}

}  // namespace vx
