// ICU collation: the comparers by strength, the interceptor that answers
// every locale-aware comparison of the process, and the manager that
// installs it while ICU comparisons are on.

#include <gtest/gtest.h>

#include <atomic>

#include "application/localisation/GestionIcu.h"
#include "foundation/containers/ComparaisonChaines.h"
#include "foundation/text/Collation.h"
#include "foundation/text/ParametresFormat.h"
#include "foundation/text/Utf.h"
#include "serialisation/options/jeux/OptionsLibrairies.h"
#include "testing/ReglagesRestaures.h"
#include "testing/VerificationExceptions.h"

namespace vx {
namespace {

// The linked ICU, with the comparisons counted and u_init made to fail on
// demand.
std::atomic<int> gComparaisonsIcu{0};
// Read at each u_init call, so a test can make one creation fail and let the next succeed.
std::atomic<bool> gInitEchoue{false};

// The lambdas capture nothing, as they must convert to plain function pointers. This is why the
// counter and the failure flag are globals.
const TFonctionsIcu& FonctionsComptees() {
    static const TFonctionsIcu f{
        [](UErrorCode* s) {
            if (gInitEchoue)
                *s = U_FILE_ACCESS_ERROR;
            else
                ::u_init(s);
        },
        [] {},
        &::ucol_open,
        &::ucol_close,
        [](const UCollator* c, const UChar* a, int32_t la, const UChar* b, int32_t lb) {
            ++gComparaisonsIcu;
            return ::ucol_strcoll(c, a, la, b, lb);
        },
        &::ucol_setAttribute};
    return f;
}

TFormatSettings AvecLocale(const char* ALocale) {
    TFormatSettings f = ParametresFormat();
    f.Locale = ALocale;
    return f;
}

class CollationIcuTest : public tests::TestReglagesRestaures {
protected:
    // The globals outlive a test, so each one starts from a zero count and a working u_init.
    void SetUp() override {
        gComparaisonsIcu = 0;
        gInitEchoue = false;
    }
    // CompareString through the installed interceptor.
    static int Comparer(TypeLcid ALcid, std::uint32_t AOptions, StringView A, StringView B) {
        auto i = IntercepteurCompareString();
        EXPECT_TRUE(i);
        // The 0 returned without an interceptor is none of the three comparison results, which run
        // from CSTR_LESS_THAN, 1, to CSTR_GREATER_THAN, 3.
        return i ? i->CompareStringIntercepte(ALcid, AOptions, A.data(), static_cast<int>(A.size()),
                                              B.data(), static_cast<int>(B.size()))
                 : 0;
    }
};

// When either text is empty the answer comes without ICU: four such comparisons leave the count at
// 0, and the first one with two non-empty texts brings it to 1.
TEST_F(CollationIcuTest, ChaineVideSansAppelerIcu) {
    RefPtr<IGestionIcu> g(Creer<TGestionIcu>(FonctionsComptees()));
    auto c = g->ComparateurPourLocale(kForceIdentique, u"fr-FR");
    EXPECT_LT(c->Compare(u"", u"a"), 0);
    EXPECT_GT(c->Compare(u"a", u""), 0);
    EXPECT_EQ(c->Compare(u"", u""), 0);
    EXPECT_EQ(Comparer(LOCALE_USER_DEFAULT, 0, u"", u"a"), CSTR_LESS_THAN);
    EXPECT_EQ(gComparaisonsIcu, 0);
    EXPECT_LT(c->Compare(u"a", u"b"), 0);
    EXPECT_EQ(gComparaisonsIcu, 1);
}

TEST_F(CollationIcuTest, CasseEtAccentsSelonLesOptions) {
    struct Cas {
        std::uint32_t Options;
        const char16_t* A;
        const char16_t* B;
        bool Egales;
    };
    // NORM_IGNORECASE drops case but keeps accents, so Élève equals élève and not eleve.
    // NORM_IGNORENONSPACE drops both here, so Élève equals eleve as well. With no option, case
    // alone separates the texts.
    const Cas cas[] = {
        {NORM_IGNORECASE, u"Élève", u"élève", true},
        {NORM_IGNORECASE, u"Élève", u"eleve", false},
        {NORM_IGNORECASE, u"élève", u"eleve", false},
        {NORM_IGNORENONSPACE, u"Élève", u"élève", true},
        {NORM_IGNORENONSPACE, u"Élève", u"eleve", true},
        {NORM_IGNORENONSPACE, u"élève", u"eleve", true},
        {0, u"Élève", u"élève", false},
    };
    RefPtr<IGestionIcu> g(Creer<TGestionIcu>(FonctionsComptees()));
    for (const Cas& c : cas) {
        SCOPED_TRACE(Utf16VersUtf8(c.A) + " / " + Utf16VersUtf8(c.B) + " " +
                     std::to_string(c.Options));
        EXPECT_EQ(Comparer(LOCALE_USER_DEFAULT, c.Options, c.A, c.B) == CSTR_EQUAL, c.Egales);
    }
}

// A soft hyphen is ignorable to the collation: ICU finds the texts equal,
// and the native comparison orders them by their code units.
TEST_F(CollationIcuTest, EgalesPourIcuDeLongueursDifferentesOrdonneesNativement) {
    RefPtr<IGestionIcu> g(Creer<TGestionIcu>(FonctionsComptees()));
    auto primaire = g->ComparateurPourLocale(kForcePrimaire, u"fr-FR");
    // Past the common a, the soft hyphen (0xAD) meets b (0x62) and is the greater. The count of 2
    // afterwards shows that ICU was asked first both times.
    EXPECT_GT(primaire->Compare(u"a\u00ADb", u"ab"), 0);
    EXPECT_LT(primaire->Compare(u"ab", u"a\u00ADb"), 0);
    EXPECT_EQ(gComparaisonsIcu, 2);
    // Case must stay ignored in the native step too. By plain code units a (0x61) follows A (0x41)
    // and the result would be the opposite one.
    EXPECT_EQ(Comparer(LOCALE_USER_DEFAULT, NORM_IGNORENONSPACE, u"ab", u"A\u00ADB"),
              CSTR_LESS_THAN);
}

// In Swedish, ä follows z; in the root collation it follows a.
TEST_F(CollationIcuTest, LocaleUtilisateurOuInvariante) {
    // Swedish is chosen as the user's locale because it orders this pair the other way round from
    // the root collation, so each result shows which of the two was used.
    Regler(&DefinirParametresFormat, &ParametresFormat, AvecLocale("sv_SE"));
    RefPtr<IGestionIcu> g(Creer<TGestionIcu>(FonctionsComptees()));
    EXPECT_EQ(Comparer(LOCALE_USER_DEFAULT, 0, u"ä", u"z"), CSTR_GREATER_THAN);
    EXPECT_EQ(Comparer(0x0407, 0, u"ä", u"z"), CSTR_GREATER_THAN);  // German named: still Swedish
    EXPECT_EQ(Comparer(LOCALE_INVARIANT, 0, u"ä", u"z"), CSTR_LESS_THAN);
    auto i = IntercepteurCompareString();
    // An empty name means the invariant locale and a null name the user's. Any length of -1 stands
    // for a text that ends at its null character.
    EXPECT_EQ(i->CompareStringExIntercepte(u"", 0, u"ä", 1, u"z", 1), CSTR_LESS_THAN);
    EXPECT_EQ(i->CompareStringExIntercepte(nullptr, 0, u"ä", 1, u"z", 1), CSTR_GREATER_THAN);
    // Naming German changes nothing: German order would put ä before z, and the result is still
    // the Swedish one.
    EXPECT_EQ(i->CompareStringExIntercepte(u"de-DE", 0, u"ä", -1, u"z", -1), CSTR_GREATER_THAN);
}

// The interceptor lives as long as the manager. Both comparison functions reach ICU inside the
// block, one call each. Once the last reference goes at the closing brace, comparisons still work
// but the count stays at 2.
TEST_F(CollationIcuTest, ComparaisonsDuProcessusInterceptees) {
    {
        RefPtr<IGestionIcu> g(Creer<TGestionIcu>(FonctionsComptees()));
        ASSERT_TRUE(g->IcuDisponible());
        EXPECT_EQ(ComparerSelonLocale(u"Élève", u"élève", {TOptionComparaison::ocIgnorerCasse}), 0);
        EXPECT_LT(ComparerChainesConteneurs(u"b", u"c"), 0);
        EXPECT_EQ(gComparaisonsIcu, 2);
    }
    EXPECT_FALSE(IntercepteurCompareString());
    EXPECT_LT(ComparerSelonLocale(u"b", u"c"), 0);
    EXPECT_EQ(gComparaisonsIcu, 2);
}

// The code in the message is ICU's own error number: 4 is U_FILE_ACCESS_ERROR, set by the replaced
// u_init, and 1 is U_ILLEGAL_ARGUMENT_ERROR, for the strength 99 that ICU doesn't know. A creation
// that fails leaves no interceptor behind.
TEST_F(CollationIcuTest, EchecsIcu) {
    gInitEchoue = true;
    tests::AttendreErreur([] { RefPtr<IGestionIcu>(Creer<TGestionIcu>(FonctionsComptees())); },
                          U8("Erreur dans le composant ICU (u_init, code 4)"));
    EXPECT_FALSE(IntercepteurCompareString());

    gInitEchoue = false;
    RefPtr<IGestionIcu> g(Creer<TGestionIcu>(FonctionsComptees()));
    tests::AttendreErreur([&] { g->ComparateurPourLocale(99, u"fr-FR"); },
                          U8("Erreur dans le composant ICU (ucol_setAttribute, code 1)"));
}

// 0x040C is French (France), and secondary strength keeps accents but ignores case, so the pair is
// equal. An identifier that matches no locale raises an exception.
TEST_F(CollationIcuTest, ComparateurParLcid) {
    RefPtr<IGestionIcu> g(Creer<TGestionIcu>(FonctionsComptees()));
    EXPECT_EQ(g->ComparateurPourLcid(kForceSecondaire, 0x040C)->Compare(u"Élève", u"élève"), 0);
    EXPECT_LT(g->ComparateurPourLcid(kForceIdentique, LOCALE_INVARIANT)->Compare(u"ä", u"z"), 0);
    EXPECT_THROW(g->ComparateurPourLcid(kForceIdentique, 0x12345), Exception);
}

TEST_F(CollationIcuTest, SansComparaisonsParIcuRienNestCharge) {
    // Turned off before the manager is created, since creation is where ICU is initialised and the
    // interceptor installed.
    Regler([](bool v) { OptionsLibrairies().ComparaisonsParIcu = v; },
           [] { return OptionsLibrairies().ComparaisonsParIcu; }, false);
    gInitEchoue = true;  // would raise if ICU were initialised
    RefPtr<IGestionIcu> g(Creer<TGestionIcu>(FonctionsComptees()));
    EXPECT_FALSE(g->IcuDisponible());
    EXPECT_FALSE(IntercepteurCompareString());
    // Comparers are still handed out and keep the meaning of their strength: primary ignores case
    // and accents, identical separates É from é. The final count of 0 shows that ICU took no part.
    auto primaire = g->ComparateurPourLocale(kForcePrimaire, u"fr-FR");
    EXPECT_EQ(primaire->Compare(u"Élève", u"eleve"), 0);
    EXPECT_NE(g->ComparateurPourLocale(kForceIdentique, u"fr-FR")->Compare(u"Élève", u"élève"), 0);
    EXPECT_EQ(gComparaisonsIcu, 0);
}

}  // namespace
}  // namespace vx
