// The numeric edit's rules without a window: cleaning typed and pasted
// texts, characters that are no digits, display, clamping, reading, the
// digit count, the French explanations and the steps, in the French
// format settings whatever the machine's locale.

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/text/Utf.h"
#include "ui/controls/saisies/ReglesNumeriques.h"

namespace vx {
namespace {

// One instance for the whole run, so the address handed to SetParametres stays valid however long
// a rules object keeps it.
const TFormatSettings& Francais() {
    static const TFormatSettings f = TFormatSettings::Francais();
    return f;
}

// Builds the rules of one test case. A minimum and a maximum both left at 0 mean no bounds. Hours
// and times are held as a decimal number whose two decimals are the minutes, not a fraction of an
// hour: 7.3 is 7:30 and 7.05 is 7:05.
TReglesNumeriques Regles(TypeValueType AType, double AMin = 0, double AMax = 0, int ADecimal = 2) {
    TReglesNumeriques r;
    r.SetParametres(&Francais());
    r.ValueType = AType;
    r.MinValue = AMin;
    r.MaxValue = AMax;
    r.Decimal = static_cast<TypePrecision>(ADecimal);
    // Hours and times as the edit sets them up for these types.
    if (r.HeuresOuTemps()) {
        r.CustomSeparator = u':';
        r.ShowDigits = true;
        // A time given no maximum stops at 23:59, written 23.59 in this notation. Hours get no
        // such limit.
        if (AType == vtTime && AMax == 0) r.MaxValue = 23.59;
    }
    return r;
}

// Test names and texts hold accents; as UTF-8, the two strings of a failed comparison are readable
// in the report.
std::string Utf8(const String& S) {
    return Utf16VersUtf8(S);
}

// The error sets the tables expect, named once to keep the rows short. The empty set means that
// the input was accepted without complaint.
constexpr TInputErrors kAucune{};
const TInputErrors kCar{ieBadChar};
const TInputErrors kPlage{ieBadRange};
const TInputErrors kPrecision{ieDoublePrecision};

// ---------------------------------------------------------------- cleaning

TEST(ReglesNumeriques, NettoyerGardeCeQuiTientDansLeTypeEtLesBornes) {
    // Cleaning limits the number of digits, not the value. With 0..100 there is room for three
    // digits, so "1234" is cut to "123", and "123" stays as typed although it exceeds 100; both
    // report the range. The sign is not counted as a digit: within -50..200, "-5000" keeps "-500".
    // Correcting the value itself is left to AppliquerValeur.
    struct {
        const char* Cas;
        TReglesNumeriques R;
        String Saisi;
        // The caret tells which digit is the surplus one. In "1234,5" with the caret at 4, just
        // before the separator, the 4 moves past it and takes the place of the first decimal,
        // giving "123,4" with the caret at 5. With the caret at 1, the surplus digit is simply
        // dropped and the decimal 5 survives.
        int Curseur;
        String Texte;
        // Characters removed before the caret pull it back: "1a2" with the caret at 3 becomes "12"
        // with the caret at 2.
        int CurseurAttendu;
        // Length selected from the caret on. It is 1 when a zero was added after a final
        // separator: "3," becomes "3,0" with the zero selected, so that the next digit typed
        // replaces it.
        int Selection;
        // Some corrections are silent: leading zeros of a number, a separator converted to the
        // type's own, or a third digit of minutes in a time. Too many decimals in a real or in
        // hours report ieDoublePrecision, and 25:75 reports both its hour and its minutes.
        TInputErrors Erreurs;
    } const cas[] = {
        {"entier 0..100: 1234 garde 123", Regles(vtInteger, 0, 100), u"1234", 4, u"123", 3, 0,
         kPlage},
        {"entier 0..100: 123 est hors bornes", Regles(vtInteger, 0, 100), u"123", 3, u"123", 3, 0,
         kPlage},
        {"entier 0..100: 99", Regles(vtInteger, 0, 100), u"99", 2, u"99", 2, 0, kAucune},
        {"entier: lettre collée", Regles(vtInteger), u"1a2", 3, u"12", 2, 0, kCar},
        {"entier: zéros de tête", Regles(vtInteger), u"007", 3, u"7", 1, 0, kAucune},
        {"entier: zéro seul", Regles(vtInteger), u"00", 2, u"0", 1, 0, kAucune},
        {"entier 0..100: signe refusé", Regles(vtInteger, 0, 100), u"-5", 2, u"5", 1, 0, kPlage},
        {"entier: signe ailleurs qu'en tête", Regles(vtInteger), u"5-", 2, u"5", 1, 0, kPlage},
        {"entier: signe seul", Regles(vtInteger), u"-", 1, u"", 0, 0, kPlage},
        {"entier -50..200: -50", Regles(vtInteger, -50, 200), u"-50", 3, u"-50", 3, 0, kAucune},
        {"entier -50..200: -500 coupé", Regles(vtInteger, -50, 200), u"-5000", 5, u"-500", 4, 0,
         kPlage},
        {"réel: 3.14159 → deux décimales", Regles(vtFloat), u"3,14159", 7, u"3,14", 4, 0,
         kPrecision},
        {"réel: séparateur en dernier, zéro ajouté et choisi", Regles(vtFloat), u"3,", 2, u"3,0", 2,
         1, kAucune},
        {"réel: point-virgule collé", Regles(vtFloat), u"3;", 2, u"3,0", 2, 1, kAucune},
        {"réel: séparateur en tête", Regles(vtFloat), u",5", 2, u"0,5", 2, 0, kAucune},
        {"réel: un seul séparateur, le dernier", Regles(vtFloat), u"1.2,3", 5, u"12,3", 4, 0,
         kAucune},
        {"réel 0..100: séparateur ajouté après trois chiffres", Regles(vtFloat, 0, 100), u"1234", 4,
         u"123,4", 5, 0, kPlage},
        {"réel 0..100: le chiffre de trop prend la première décimale", Regles(vtFloat, 0, 100),
         u"1234,5", 4, u"123,4", 5, 0, kPlage},
        {"réel 0..100: chiffre de trop ailleurs", Regles(vtFloat, 0, 100), u"1234,5", 1, u"123,5",
         1, 0, kPlage},
        {"réel négatif: -12 sans bornes", Regles(vtFloat), u"-12", 3, u"-12", 3, 0, kAucune},
        {"temps: 257 → 25:7, hors bornes", Regles(vtTime), u"257", 3, u"25:7", 4, 0, kPlage},
        {"temps: 25:75", Regles(vtTime), u"25:75", 5, u"25:75", 5, 0,
         TInputErrors{ieBadRange, ieDoublePrecision}},
        {"temps: trois chiffres de minutes", Regles(vtTime), u"12:345", 6, u"12:34", 5, 0, kAucune},
        {"temps: zéros de tête gardés", Regles(vtTime), u"08:30", 5, u"08:30", 5, 0, kAucune},
        {"heures: 5.758", Regles(vtHours), u"5.758", 5, u"5:75", 4, 0, kPrecision},
        {"heures: point collé", Regles(vtHours), u"7.30", 4, u"7:30", 4, 0, kAucune},
    };
    for (const auto& c : cas) {
        const TNettoyage n = c.R.Nettoyer(c.Saisi, c.Curseur);
        EXPECT_EQ(Utf8(n.Texte), Utf8(c.Texte)) << c.Cas;
        EXPECT_EQ(n.Curseur, c.CurseurAttendu) << c.Cas;
        EXPECT_EQ(n.LongueurSelection, c.Selection) << c.Cas;
        // Compared as a plain condition, so a mismatch is identified by the case name alone.
        EXPECT_TRUE(n.Erreurs == c.Erreurs) << c.Cas;
    }
}

// ---------------------------------------------------------------- typing

TEST(ReglesNumeriques, UnCaractereQuiNEstPasUnChiffreEstRemplaceRefuseOuAgit) {
    // Describes one key press: the rules, the key, the text with its caret and selection, then the
    // expected outcome. Frapper either lets a character through, possibly converted, or swallows
    // the key and may itself give a new text or caret. Digits pass untouched here, since their
    // number is judged by Nettoyer.
    struct {
        const char* Cas;
        TReglesNumeriques R;
        Char Touche;
        String Texte;
        // The caret and the selection are given separately because the caret may be at the
        // selection's end: for the selected zero of "3,0" the selection starts at 2 and the caret
        // is at 3.
        int Curseur, SelStart, SelLength;
        // The character the edit goes on to insert; 0 means that the key is swallowed. A point in
        // a real passes as a comma, and in hours as a colon.
        Char Passe;
        // Filled only when the key rewrites the text. The minus sign works as a switch wherever
        // the caret stands: "12" becomes "-12" with the caret going from 2 to 3, and pressing it
        // again undoes both. Backspace after the only decimal of "3,5" leaves "3", so that no
        // separator is left hanging.
        std::optional<String> NouveauTexte;
        // May be set without a new text: a separator typed in "3,14" at 1, right before the
        // existing one, just moves the caret to 2.
        std::optional<int> NouveauCurseur;
        // An empty optional says that the key has nothing to report, which differs from reporting
        // an empty set.
        std::optional<TInputErrors> Erreurs;
    } const cas[] = {
        {"chiffre", Regles(vtInteger), u'7', u"", 0, 0, 0, u'7', {}, {}, {}},
        {"tabulation", Regles(vtInteger), u'\t', u"1", 1, 1, 0, u'\t', {}, {}, {}},
        {"signe refusé", Regles(vtInteger, 0, 100), u'-', u"12", 2, 2, 0, 0, {}, {}, kPlage},
        {"signe ajouté", Regles(vtInteger), u'-', u"12", 2, 2, 0, 0, u"-12", 3, {}},
        {"signe ôté", Regles(vtInteger), u'-', u"-12", 3, 3, 0, 0, u"12", 2, {}},
        {"signe déjà ailleurs", Regles(vtFloat), u'-', u"1-2", 1, 1, 0, 0, {}, {}, {}},
        {"séparateur d'un entier", Regles(vtInteger), u',', u"1", 1, 1, 0, 0, {}, {}, kCar},
        {"point devient virgule", Regles(vtFloat), u'.', u"3", 1, 1, 0, u',', {}, {}, {}},
        {"point-virgule devient virgule", Regles(vtFloat), u';', u"3", 1, 1, 0, u',', {}, {}, {}},
        {"séparateur déjà là: le curseur saute",
         Regles(vtFloat),
         u'.',
         u"3,14",
         1,
         1,
         0,
         0,
         {},
         2,
         {}},
        {"point devient deux-points en heures",
         Regles(vtHours),
         u'.',
         u"7",
         1,
         1,
         0,
         u':',
         {},
         {},
         {}},
        {"lettre", Regles(vtFloat), u'a', u"3", 1, 1, 0, 0, {}, {}, kCar},
        {"Ctrl+V", Regles(vtInteger), Char(0x16), u"3", 1, 1, 0, 0, {}, {}, kCar},
        {"retour arrière ordinaire", Regles(vtFloat), u'\b', u"35", 2, 2, 0, u'\b', {}, {}, {}},
        {"retour arrière: le séparateur part avec la décimale",
         Regles(vtFloat),
         u'\b',
         u"3,5",
         3,
         3,
         0,
         0,
         u"3",
         1,
         {}},
        {"retour arrière sur le zéro choisi",
         Regles(vtFloat),
         u'\b',
         u"3,0",
         3,
         2,
         1,
         0,
         u"3",
         1,
         {}},
        {"retour arrière en tête: rien", Regles(vtFloat), u'\b', u"5,", 0, 0, 0, u'\b', {}, {}, {}},
    };
    for (const auto& c : cas) {
        const TFrappe f = c.R.Frapper(c.Touche, c.Texte, c.Curseur, c.SelStart, c.SelLength);
        EXPECT_EQ(f.Caractere, c.Passe) << c.Cas;
        EXPECT_EQ(f.Texte.has_value(), c.NouveauTexte.has_value()) << c.Cas;
        // The values are read only when both sides hold one; a difference in presence has already
        // been reported just above.
        if (f.Texte && c.NouveauTexte) {
            EXPECT_EQ(Utf8(*f.Texte), Utf8(*c.NouveauTexte)) << c.Cas;
        }
        EXPECT_EQ(f.Curseur, c.NouveauCurseur) << c.Cas;
        EXPECT_EQ(f.Erreurs.has_value(), c.Erreurs.has_value()) << c.Cas;
        if (f.Erreurs && c.Erreurs) {
            EXPECT_TRUE(*f.Erreurs == *c.Erreurs) << c.Cas;
        }
    }
}

// ---------------------------------------------------------------- display

TEST(ReglesNumeriques, AppliquerBorneEtEcritLaValeur) {
    // Applying a value clamps it, then writes it. Without bounds the limit is nine digits on
    // either side of zero. Plain clamping is silent, as when 150 becomes 100. Hours and times
    // report the range when they are brought back: 4.99 would be 99 minutes, so it becomes 4.59,
    // shown as 4:59.
    struct {
        const char* Cas;
        TReglesNumeriques R;
        double Valeur;
        // The value kept can be finer than its text: an integer field given 12.7 shows "12" but
        // still holds 12.7.
        double Appliquee;
        String Texte;
        TInputErrors Erreurs;
    } const cas[] = {
        {"1e12 sans bornes", Regles(vtInteger), 1e12, 999999999, u"999999999", kAucune},
        {"-1e12 sans bornes", Regles(vtFloat), -1e12, -999999999, u"-999999999", kAucune},
        {"entier tronqué", Regles(vtInteger), 12.7, 12.7, u"12", kAucune},
        {"entier 0..100 négatif", Regles(vtInteger, 0, 100), -5, 0, u"0", kAucune},
        {"entier 0..100 au-dessus", Regles(vtInteger, 0, 100), 150, 100, u"100", kAucune},
        {"entier 10..100 en dessous", Regles(vtInteger, 10, 100), 3, 10, u"10", kAucune},
        {"réel 3,5", Regles(vtFloat), 3.5, 3.5, u"3,5", kAucune},
        {"réel rond", Regles(vtFloat), 4, 4, u"4", kAucune},
        {"réel: décimales trop petites, séparateur gardé", Regles(vtFloat), 2.001, 2.001, u"2,",
         kAucune},
        {"réel négatif", Regles(vtFloat), -3.25, -3.25, u"-3,25", kAucune},
        {"temps 23,59", Regles(vtTime), 23.59, 23.59, u"23:59", kAucune},
        {"temps 7,05", Regles(vtTime), 7.05, 7.05, u"07:05", kAucune},
        {"temps 25,75 ramené à 23:59", Regles(vtTime), 25.75, 23.59, u"23:59", kPlage},
        {"heures 7,3", Regles(vtHours), 7.3, 7.3, u"7:30", kAucune},
        {"heures 4,99 ramenées à 4:59", Regles(vtHours), 4.99, 4.59, u"4:59", kPlage},
        {"heures -2,75 ramenées à -2:59", Regles(vtHours), -2.75, -2.59, u"-2:59", kPlage},
    };
    for (const auto& c : cas) {
        const TValeurAppliquee a = c.R.AppliquerValeur(c.Valeur);
        // A tolerance is needed because decimals such as 4.59 have no exact binary form and may
        // come out of a calculation.
        EXPECT_NEAR(a.Valeur, c.Appliquee, 1e-9) << c.Cas;
        EXPECT_EQ(Utf8(a.Texte), Utf8(c.Texte)) << c.Cas;
        EXPECT_TRUE(a.Erreurs == c.Erreurs) << c.Cas;
    }
}

// An empty field is held as NaN. Times and hours show a zero for it, whereas a real shows nothing,
// even with a minimum of 5: the minimum does not appear in the text.
TEST(ReglesNumeriques, UnChampVideSAfficheSelonLeType) {
    TReglesNumeriques heures = Regles(vtHours);
    EXPECT_EQ(Utf8(Regles(vtTime).AppliquerValeur(ValeurIndefinie()).Texte), "00:00");
    EXPECT_EQ(Utf8(heures.AppliquerValeur(ValeurIndefinie()).Texte), "0:00");
    // Without ShowDigits the minutes are no longer padded to two digits.
    heures.ShowDigits = false;
    EXPECT_EQ(Utf8(heures.AppliquerValeur(ValeurIndefinie()).Texte), "0:0");
    EXPECT_EQ(Utf8(Regles(vtFloat, 5, 10).AppliquerValeur(ValeurIndefinie()).Texte), "");
    // Tested with isnan because NaN compares unequal even to itself.
    EXPECT_TRUE(std::isnan(Regles(vtFloat).AppliquerValeur(ValeurIndefinie()).Valeur));
}

// The decimals are padded up to Decimal, three here, even for a whole number. A custom separator
// then takes the place of the comma.
TEST(ReglesNumeriques, ShowDigitsEcritToutesLesDecimales) {
    TReglesNumeriques r = Regles(vtFloat, 0, 0, 3);
    r.ShowDigits = true;
    EXPECT_EQ(Utf8(r.FormaterValeur(3.5)), "3,500");
    EXPECT_EQ(Utf8(r.FormaterValeur(4)), "4,000");
    r.CustomSeparator = u'h';
    EXPECT_EQ(Utf8(r.FormaterValeur(4)), "4h000");
}

// Reading clamps the held value without touching the field. NaN reads as the minimum: 5 for 5..10,
// and 0 for a time or hours.
TEST(ReglesNumeriques, LaValeurLueEstBorneeEtUnChampVideLitSonMinimum) {
    struct {
        const char* Cas;
        TReglesNumeriques R;
        // A maximum of 0 is ambiguous and the minimum settles it. With -10..0 it is a real bound,
        // so 4 reads as 0. With a minimum of 5 it lies below the minimum and counts as absent, so
        // 7 stays 7 while 2 still rises to 5.
        double Tenue, Lue;
    } const cas[] = {
        {"réel 5..10 vide", Regles(vtFloat, 5, 10), ValeurIndefinie(), 5},
        {"temps vide", Regles(vtTime), ValeurIndefinie(), 0},
        {"heures vides", Regles(vtHours), ValeurIndefinie(), 0},
        {"entier 0..100 à 150", Regles(vtInteger, 0, 100), 150, 100},
        {"entier 0..100 à -3", Regles(vtInteger, 0, 100), -3, 0},
        {"sans bornes", Regles(vtInteger), 1234567, 1234567},
        {"négatifs jusqu'à 0", Regles(vtInteger, -10, 0), 4, 0},
        {"minimum seul: le haut est ouvert", Regles(vtInteger, 5, 0), 7, 7},
        {"minimum seul, en dessous", Regles(vtInteger, 5, 0), 2, 5},
    };
    for (const auto& c : cas) EXPECT_DOUBLE_EQ(c.R.ValeurLue(c.Tenue), c.Lue) << c.Cas;
}

// This count is the room for digits before the separator, as seen in the cleaning cases. The bound
// with the longer whole part decides, its sign left out: -1000..0 gives 4 and -50..200 gives 3. A
// bound below 1 still needs one digit, a time has two for its hour, and an open top falls back to
// nine.
TEST(ReglesNumeriques, LeNombreDeChiffresVientDesBornesSeules) {
    struct {
        const char* Cas;
        TReglesNumeriques R;
        int Chiffres;
    } const cas[] = {
        {"sans bornes", Regles(vtInteger), 9},
        {"0..100", Regles(vtInteger, 0, 100), 3},
        {"-50..200", Regles(vtInteger, -50, 200), 3},
        {"-1000..0", Regles(vtInteger, -1000, 0), 4},
        {"0..0,5", Regles(vtFloat, 0, 0.5), 1},
        {"minimum seul", Regles(vtInteger, 5, 0), 9},
        {"temps", Regles(vtTime), 2},
    };
    for (const auto& c : cas) EXPECT_EQ(c.R.CalculerNbChiffres(), c.Chiffres) << c.Cas;
}

// The text is read in the notation of its type, so "07:30" gives 7.3 and not 7.5. An empty text or
// a lone sign is no number: the call returns false, and the result variable is not looked at
// afterwards.
TEST(ReglesNumeriques, LireAccepteLeSeparateurDuTypeEtRefuseLeReste) {
    double v = 0;
    EXPECT_TRUE(Regles(vtTime).EssayerLireValeur(u"07:30", v));
    EXPECT_DOUBLE_EQ(v, 7.3);
    EXPECT_TRUE(Regles(vtFloat).EssayerLireValeur(u"3,14", v));
    EXPECT_DOUBLE_EQ(v, 3.14);
    EXPECT_FALSE(Regles(vtFloat).EssayerLireValeur(u"", v));
    EXPECT_FALSE(Regles(vtFloat).EssayerLireValeur(u"-", v));
    EXPECT_DOUBLE_EQ(Regles(vtInteger).LireValeur(u"-42"), -42);
}

// A custom separator may be neither a digit nor one of the characters already taken for a decimal
// separator, since the text could then be read in two ways. The colon is allowed even for a real.
TEST(ReglesNumeriques, UnSeparateurPersonnaliseNeDoitPasDejaEnEtreUn) {
    const TReglesNumeriques r = Regles(vtFloat);
    // Printed as its code, so that a failure shows which character was accepted.
    for (Char c : {u',', u'.', u';', u'0', u'7'})
        EXPECT_FALSE(r.SeparateurPersonnalisePermis(c)) << static_cast<int>(c);
    EXPECT_TRUE(r.SeparateurPersonnalisePermis(u'h'));
    EXPECT_TRUE(r.SeparateurPersonnalisePermis(u':'));
}

// ---------------------------------------------------------------- messages

TEST(ReglesNumeriques, ChaqueErreurSExpliqueEnFrancaisUneLigneChacune) {
    // The wording depends on the type and on whether negatives are allowed: the minus sign is
    // listed only if the bounds leave room for it. A time names just its upper limit, and an
    // integer without bounds has no range to state, so its line is empty but still ends with a
    // line break. The lines come in a fixed order, characters then range then precision, whatever
    // order the set was written in.
    struct {
        const char* Cas;
        TReglesNumeriques R;
        TInputErrors Erreurs;
        String Texte;
    } const cas[] = {
        {"entier avec négatifs", Regles(vtInteger), kCar,
         u"Seuls les chiffres et le signe - sont autorisés\r\n"},
        {"entier sans négatifs", Regles(vtInteger, 0, 100), kCar,
         u"Seuls les chiffres sont autorisés\r\n"},
        {"réel avec négatifs", Regles(vtFloat), kCar,
         u"Seuls les chiffres et les caractères \", ; . -\" sont autorisés\r\n"},
        {"réel sans négatifs", Regles(vtFloat, 0, 10), kCar,
         u"Seuls les chiffres et les caractères \", ; . \" sont autorisés\r\n"},
        {"heures sans bornes", Regles(vtHours), kCar,
         u"Seuls les chiffres et les caractères \", ; . - :\" sont autorisés\r\n"},
        {"heures séparées par h",
         [] {
             // Built in place because this case changes the separator after the usual setup. The
             // message then lists h in addition to the colon, which remains accepted.
             TReglesNumeriques r = Regles(vtHours);
             r.CustomSeparator = u'h';
             return r;
         }(),
         kCar, u"Seuls les chiffres et les caractères \", ; . - h :\" sont autorisés\r\n"},
        {"plage d'un entier", Regles(vtInteger, 0, 100), kPlage,
         u"Les valeurs saisies doivent être comprises entre 0 et 100\r\n"},
        {"plage d'un réel", Regles(vtFloat, 0.5, 10), kPlage,
         u"Les valeurs saisies doivent être comprises entre 0,5 et 10\r\n"},
        {"plage d'un temps", Regles(vtTime), kPlage,
         u"Les valeurs saisies ne doivent pas dépasser 23:59\r\n"},
        {"plage sans bornes", Regles(vtInteger), kPlage, u"\r\n"},
        {"précision d'un réel", Regles(vtFloat), kPrecision,
         u"La partie fractionnaire est limitée à 2 chiffres\r\n"},
        {"précision d'un temps", Regles(vtTime), kPrecision,
         u"Le nombre de minutes est limité à 59\r\n"},
        {"les trois, dans l'ordre", Regles(vtTime),
         TInputErrors{ieDoublePrecision, ieBadChar, ieBadRange},
         u"Seuls les chiffres et les caractères \", ; .  :\" sont autorisés\r\n"
         u"Les valeurs saisies ne doivent pas dépasser 23:59\r\n"
         u"Le nombre de minutes est limité à 59\r\n"},
        {"aucune", Regles(vtFloat), kAucune, u""},
    };
    for (const auto& c : cas) EXPECT_EQ(Utf8(c.R.TexteErreurs(c.Erreurs)), Utf8(c.Texte)) << c.Cas;
}

// ---------------------------------------------------------------- steps

TEST(ReglesNumeriques, LePasDependDuCoteDuSeparateurOuEstLeCurseur) {
    // The caret decides what the step changes. In "5:00" position 1 is before the separator and
    // steps by whole hours; position 2 is already past it and steps by minutes. There the
    // increment is divided by ten for each decimal of the type: 2 becomes 0.02 with two decimals,
    // and 1 becomes 0.1 with one. An integer has no decimals, so its step stays whole.
    const TReglesNumeriques heures = Regles(vtHours);
    EXPECT_DOUBLE_EQ(heures.PasCourant(u"5:00", 1, 1), 1);
    EXPECT_DOUBLE_EQ(heures.PasCourant(u"5:00", 2, 1), 0.01);
    EXPECT_DOUBLE_EQ(heures.PasCourant(u"5:00", 4, 2), 0.02);
    EXPECT_DOUBLE_EQ(Regles(vtFloat, 0, 0, 1).PasCourant(u"3,5", 3, 1), 0.1);
    EXPECT_DOUBLE_EQ(Regles(vtInteger).PasCourant(u"35", 2, 5), 5);
}

// Minutes carry at 60, not at 100: 5.59 + 0.01 would give 5.60, which becomes 6. Reals carry as
// ordinary decimals, so 2.99 + 0.01 is 3. With three decimals, 2.995 + 0.001 has to stay 2.996 and
// not jump to the next whole number.
TEST(ReglesNumeriques, LesMinutesPassentALHeureSuivante) {
    struct {
        const char* Cas;
        TReglesNumeriques R;
        double V, P, Attendu;
    } const cas[] = {
        {"5:59 + 1 minute", Regles(vtHours), 5.59, 0.01, 6},
        {"5:58 + 1 minute", Regles(vtHours), 5.58, 0.01, 5.59},
        {"5:00 + 1 heure", Regles(vtHours), 5, 1, 6},
        {"réel 2,99 + 0,01", Regles(vtFloat), 2.99, 0.01, 3},
        {"réel à trois décimales: pas de saut", Regles(vtFloat, 0, 0, 3), 2.995, 0.001, 2.996},
        {"réel à trois décimales: 2,999 + 0,001", Regles(vtFloat, 0, 0, 3), 2.999, 0.001, 3},
        {"entier", Regles(vtInteger), 7, 1, 8},
    };
    // The starting value is passed both as the value to step and as the last argument.
    for (const auto& c : cas) EXPECT_NEAR(c.R.Incrementer(c.V, c.P, c.V), c.Attendu, 1e-9) << c.Cas;
}

// Stepping down needs no carry of its own: 5.00 - 0.01 is 4.99, and AppliquerValeur brings the 99
// minutes back to 59. Changing that correction would therefore also change how the minutes count
// down.
TEST(ReglesNumeriques, DescendreSousLHeurePileDonneLesCinquanteNeufMinutes) {
    const TReglesNumeriques heures = Regles(vtHours);
    const TValeurAppliquee a = heures.AppliquerValeur(5.00 - 0.01);
    EXPECT_NEAR(a.Valeur, 4.59, 1e-9);
    EXPECT_EQ(Utf8(a.Texte), "4:59");
}

// A step past a bound stops on it instead of wrapping round: a time of 24 gives 23.59, not 0.
// Without bounds, the nine-digit limit of AppliquerValeur applies here as well.
TEST(ReglesNumeriques, UnPasResteDansLesBornes) {
    EXPECT_DOUBLE_EQ(Regles(vtTime).BornerPas(24), 23.59);
    EXPECT_DOUBLE_EQ(Regles(vtTime).BornerPas(-1), 0);
    EXPECT_DOUBLE_EQ(Regles(vtInteger, 0, 100).BornerPas(101), 100);
    EXPECT_DOUBLE_EQ(Regles(vtInteger).BornerPas(2e9), 999999999);
}

}  // namespace
}  // namespace vx
