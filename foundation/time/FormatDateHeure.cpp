/*
 * Writes a date-time by walking the format from left to right in runs of the same letter, the
 * length of a run choosing the form. TFormateur decodes the value once, at construction, into
 * date, time and weekday; Ecrire then appends to the output, and calls itself through Jour when a
 * run stands for one of the settings' own date formats.
 */
#include "foundation/time/FormatDateHeure.h"

#include "foundation/text/ConversionsTexte.h"
#include "foundation/time/Calendrier.h"

namespace vx {

namespace {

Char Minuscule(Char c) {
    return c >= u'A' && c <= u'Z' ? static_cast<Char>(c + 32) : c;
}

// Pads with zeros up to AMinimum digits and does not cut longer numbers: 7 with 2 gives "07", 123
// with 2 stays "123".
String Chiffres(int AValeur, int AMinimum) {
    String s = IntToStr(AValeur);
    if (static_cast<int>(s.size()) < AMinimum)
        s.insert(0, static_cast<std::size_t>(AMinimum) - s.size(), u'0');
    return s;
}

// Holds the settings by reference, so they must outlive it; FormaterDateHeure uses it as a
// temporary within one statement.
class TFormateur {
public:
    TFormateur(TDateTime AValeur, const TFormatSettings& AParametres)
        : FParametres(AParametres),
          FDate(Calendrier::DecoderDate(AValeur)),
          FHeure(Calendrier::DecoderHeure(AValeur)),
          FJourSemaine(Calendrier::JourDeLaSemaine(AValeur) - 1) {}

    void Ecrire(StringView AFormat, String& ASortie, int AProfondeur) {
        // True once an hour has been written, and kept across ":", spaces and "m" itself. So
        // "hh:mm" writes minutes, while in "hh-mm" the dash ends it and "mm" is the month.
        bool apresHeure = false;
        std::size_t i = 0;
        while (i < AFormat.size()) {
            const Char c = AFormat[i];
            const Char l = Minuscule(c);
            // Literal text skips the end of the loop and so leaves apresHeure as it was: in
            // "hh'h'mm" the "mm" is still the minutes. Without a closing quote, the rest of the
            // format is literal.
            if (c == u'\'' || c == u'"') {
                const std::size_t fin = AFormat.find(c, i + 1);
                const std::size_t n = (fin == StringView::npos ? AFormat.size() : fin) - i - 1;
                ASortie.append(AFormat.substr(i + 1, n));
                // Passes the text and both quotes: 'h' at position 0 has n = 1 and moves on to 3.
                // When the closing quote is missing, i goes past the end, which stops the loop.
                i += n + 2;
                continue;
            }
            // The run is counted without regard to case, so "Mm" is one two-letter month and not
            // two one-letter ones.
            std::size_t n = 1;
            while (i + n < AFormat.size() && Minuscule(AFormat[i + n]) == l) ++n;
            switch (l) {
                case u'd':
                    Jour(n, ASortie, AProfondeur);
                    break;
                case u'm':
                    if (apresHeure)
                        ASortie += Chiffres(FHeure.Minute, n >= 2 ? 2 : 1);
                    else
                        Mois(n, ASortie);
                    break;
                case u'y':
                    // A single "y" also writes two digits, and three write four: for 2005, "y"
                    // gives "05" and "yyy" gives "2005".
                    ASortie += n <= 2 ? Chiffres(FDate.Annee % 100, 2) : Chiffres(FDate.Annee, 4);
                    break;
                case u'h':
                    ASortie += Chiffres(FHeure.Heure, n >= 2 ? 2 : 1);
                    break;
                case u'n':
                    ASortie += Chiffres(FHeure.Minute, n >= 2 ? 2 : 1);
                    break;
                case u's':
                    ASortie += Chiffres(FHeure.Seconde, n >= 2 ? 2 : 1);
                    break;
                case u'z':
                    // Only three letters or more pad the milliseconds: 7 ms is "007" with "zzz"
                    // but "7" with "z" or "zz".
                    ASortie += Chiffres(FHeure.Milliseconde, n >= 3 ? 3 : 1);
                    break;
                case u'/':
                    ASortie.append(n, FParametres.DateSeparator);
                    break;
                case u':':
                    ASortie.append(n, FParametres.TimeSeparator);
                    break;
                default:
                    // Copied from the format itself and not from l, so that capitals are kept.
                    ASortie.append(AFormat.substr(i, n));
                    break;
            }
            // "m" right after an hour is the minutes; other letters end that.
            if (l == u'h')
                apresHeure = true;
            else if (l != u':' && l != u' ' && l != u'm')
                apresHeure = false;
            i += n;
        }
    }

private:
    void Jour(std::size_t n, String& ASortie, int AProfondeur) {
        switch (n) {
            case 1:
                ASortie += Chiffres(FDate.Jour, 1);
                break;
            case 2:
                ASortie += Chiffres(FDate.Jour, 2);
                break;
            case 3:
                ASortie += FParametres.ShortDayNames[static_cast<std::size_t>(FJourSemaine)];
                break;
            case 4:
                ASortie += FParametres.LongDayNames[static_cast<std::size_t>(FJourSemaine)];
                break;
            // Ecrire starts at depth 0, so a settings format is expanded at depths 1 and 2; a run
            // of five or more "d" met at depth 2 writes nothing.
            default:
                // The settings' own formats, which must not recurse without end.
                if (AProfondeur < 2)
                    Ecrire(n == 5 ? FParametres.ShortDateFormat : FParametres.LongDateFormat,
                           ASortie, AProfondeur + 1);
                break;
        }
    }

    void Mois(std::size_t n, String& ASortie) {
        // The month names are indexed from 0, January first, whereas Mois counts from 1.
        const auto m = static_cast<std::size_t>(FDate.Mois - 1);
        switch (n) {
            case 1:
                ASortie += Chiffres(FDate.Mois, 1);
                break;
            case 2:
                ASortie += Chiffres(FDate.Mois, 2);
                break;
            case 3:
                ASortie += FParametres.ShortMonthNames[m];
                break;
            default:
                ASortie += FParametres.LongMonthNames[m];
                break;
        }
    }

    const TFormatSettings& FParametres;
    Calendrier::TypeDate FDate;
    Calendrier::TypeHeure FHeure;
    // 0 = Sunday, one less than JourDeLaSemaine answers, to index the day names directly.
    int FJourSemaine;
};

}  // namespace

String FormaterDateHeure(StringView AFormat, TDateTime AValeur,
                         const TFormatSettings& AParametres) {
    String s;
    TFormateur(AValeur, AParametres).Ecrire(AFormat, s, 0);
    return s;
}

String FormaterDateHeure(StringView AFormat, TDateTime AValeur) {
    return FormaterDateHeure(AFormat, AValeur, ParametresFormat());
}

}  // namespace vx
