// The translation dictionary: the language module's "CHAINES" texts, the
// DRC texts of the modules, the choice of a language by the thread's
// preferences, customisations, and the route of resource strings.

#include <gtest/gtest.h>

#include "application/localisation/DictionnaireTraductions.h"
#include "application/localisation/LectureTraductions.h"
#include "foundation/text/Utf.h"
#include "testing/ParametresEssai.h"
#include "testing/ReglagesRestaures.h"
#include "testing/VerificationExceptions.h"

namespace vx {
namespace {

// The first key is in both language texts; the second is in none, so only its text in the code can
// be shown.
VX_RESOURCESTRING(Essai_RS_Bonjour, u"Bonjour");
VX_RESOURCESTRING(Essai_RS_Absent, u"Texte du code");

Octets Utf8(const char* ATexte) {
    const std::string s(ATexte);
    return Octets(s.begin(), s.end());
}

// Key 245 covers line breaks, indentation and an entity, 246 has no French counterpart, and 247 is
// an empty element.
const char* const kAnglais =
    "<?xml version=\"1.0\"?><ROOT>\n"
    "<chaine numero=\"245\" cle=\"Essai_RS_Bonjour\">\n  Hello\n  world &amp; co\n</chaine>\n"
    "<chaine numero=\"246\" cle=\"Essai_RS_SP_Titre\">Title</chaine>\n"
    "<chaine numero=\"247\" cle=\"Essai_RS_Vide\"/>\n"
    "</ROOT>";
// Has no root element, unlike the English text: the reader must accept bare elements too.
const char* const kFrancais =
    "<chaine numero=\"245\" cle=\"Essai_RS_Bonjour\">Bonjour</chaine>"
    "<chaine numero=\"247\" cle=\"Essai_RS_Vide\">Vide en français</chaine>";

// Builds a DRC text whose identifiers start at 10000 and go up by 100: the first name gets "100"
// followed by "00", the second 10100. Texts are put between the quotes as they are, so a caller
// must write the DRC escapes itself.
String Drc(std::initializer_list<std::pair<const char*, const char*>> ANomsTextes) {
    std::string r;
    int id = 100;
    for (const auto& [nom, texte] : ANomsTextes)
        r += "#define " + std::string(nom) + " " + std::to_string(id++) + "00\r\n";
    r += "STRINGTABLE\r\nBEGIN\r\n";
    for (const auto& [nom, texte] : ANomsTextes)
        r += "\t" + std::string(nom) + ",\tL\"" + texte + "\"\r\n";
    r += "END\r\n";
    return Utf8VersUtf16(r);
}

class DictionnaireTraductionsTest : public tests::TestReglagesRestaures {
protected:
    void SetUp() override { DefinirLanguesUIProcessus({}); }
    // The provider is process-wide, and the one in CleEnDoublonRefusee refers to a vector local to
    // its test, so it must not outlive that test. The thread's languages are not reset here: a
    // test sets its own before it reads a translation.
    void TearDown() override {
        DefinirLanguesUIProcessus({});
        TSingletonDictionnaireTraductions::DefinirFournisseur(nullptr);
        TSingletonDictionnaireTraductions::Finaliser();
        DefinirTraducteurRessources(nullptr);
    }
    // The module is a parameter and ends with this call, while the dictionary lives on: the
    // constructor must take all it needs from the pointer.
    static RefPtr<TDictionnaireTraductions> Dictionnaire(TModuleLangues AModule,
                                                         std::vector<TTexteDrc> ADrc = {},
                                                         bool APrefixe = false) {
        return RefPtr<TDictionnaireTraductions>(
            Creer<TDictionnaireTraductions>(&AModule, ADrc, APrefixe));
    }
    static TModuleLangues AnglaisFrancais() {
        return {{{0x0009, Utf8(kAnglais)}, {0x000C, Utf8(kFrancais)}}};
    }
};

TEST_F(DictionnaireTraductionsTest, TexteSurDeuxLignesEtLangueChoisie) {
    auto d = Dictionnaire(AnglaisFrancais());
    EXPECT_EQ(d->GetLangues(), (TypeListeLangues{0x0009, 0x000C}));
    EXPECT_FALSE(d->LangueDevAjoutee());
    DefinirLanguesUIThread({0x0409});
    // The key is found whatever its case. The outer blanks of the element go, the inner line feed
    // becomes CR LF, the two spaces after it stay, and "&amp;" becomes "&".
    EXPECT_EQ(Utf16VersUtf8(d->GetTraductionDeCle(u"essai_rs_bonjour")), "Hello\r\n  world & co");
    DefinirLanguesUIThread({0x040C});
    EXPECT_EQ(Utf16VersUtf8(d->GetTraductionDeCle(u"Essai_RS_Bonjour")), "Bonjour");
    // No preferred language loaded: French.
    DefinirLanguesUIThread({0x0410});
    EXPECT_EQ(Utf16VersUtf8(d->GetTraductionDeCle(u"Essai_RS_Bonjour")), "Bonjour");
    EXPECT_EQ(d->GetLanguesEvaluees(), TypeListeLangues{0x000C});
}

TEST_F(DictionnaireTraductionsTest, ElementVideEstUneTraduction) {
    auto d = Dictionnaire(AnglaisFrancais());
    // English comes first and its element is empty. The French "Vide en français" must not take
    // its place, since an empty element counts as found.
    DefinirLanguesUIThread({0x0009, 0x000C});
    EXPECT_EQ(d->GetTraductionDeCle(u"Essai_RS_Vide"), u"");
    String t;
    EXPECT_TRUE(d->ChercherTraduction(u"Essai_RS_Vide", t));
    EXPECT_EQ(t, u"");
    EXPECT_FALSE(d->ChercherTraduction(u"Essai_RS_Inconnu", t));
}

TEST_F(DictionnaireTraductionsTest, NumerosDesCles) {
    DefinirLanguesUIThread({0x0009});
    auto d = Dictionnaire(AnglaisFrancais(), {}, true);
    // The prefix is the element's "numero", 245, and a space. The key with SP has number 246 but
    // shows its text alone.
    EXPECT_EQ(Utf16VersUtf8(d->GetTraductionDeCle(u"Essai_RS_Bonjour")),
              "245 Hello\r\n  world & co");
    EXPECT_EQ(Utf16VersUtf8(d->GetTraductionDeCle(u"Essai_RS_SP_Titre")), "Title");
    // One language: never a prefix.
    auto seul = Dictionnaire({{{0x000C, Utf8(kFrancais)}}}, {}, true);
    EXPECT_EQ(Utf16VersUtf8(seul->GetTraductionDeCle(u"Essai_RS_Bonjour")), "Bonjour");
}

// The module has English only, so French is built from the DRC texts and added to the languages.
// The same resource, module 7 and identifier 10000, then reads in either language.
TEST_F(DictionnaireTraductionsTest, FrancaisAjouteVenantDesDrc) {
    auto d = Dictionnaire(
        {{{0x0009, Utf8(kAnglais)}}},
        {{7,
          Drc({{"Essai_RS_Bonjour", "Bonjour \\x00e9t\\xE9 \\\\ \\\"cit\\u00e9\\\" \\r\\nfin"}})}});
    EXPECT_TRUE(d->LangueDevAjoutee());
    EXPECT_EQ(d->GetLangues(), (TypeListeLangues{0x0009, 0x000C}));
    DefinirLanguesUIThread({0x040C});
    EXPECT_EQ(Utf16VersUtf8(d->GetTraductionDeRessource(7, 10000)),
              "Bonjour \xC3\xA9txE9 \\ \"citu00e9\" \r\nfin");
    DefinirLanguesUIThread({0x0009});
    EXPECT_EQ(Utf16VersUtf8(d->GetTraductionDeRessource(7, 10000)), "Hello\r\n  world & co");
    // No DRC text was given for module 8: the answer is empty, not an error.
    EXPECT_EQ(d->GetTraductionDeRessource(8, 10000), u"");
    EXPECT_TRUE(d->EstCharge());
}

// The two keys stand in different modules and differ only in case, yet they clash. The message has
// the spelling of the second one read.
TEST_F(DictionnaireTraductionsTest, CleEnDoublonRefusee) {
    const std::vector<TTexteDrc> drc{{1, Drc({{"Essai_RS_Bonjour", "a"}})},
                                     {2, Drc({{"essai_rs_bonjour", "b"}})}};
    tests::AttendreErreur([&] { Dictionnaire(AnglaisFrancais(), drc); },
                          U8("La clé de traduction essai_rs_bonjour est en doublon."));
    tests::AttendreErreur(
        [&] {
            // Without a module the installation error comes out, although the DRC texts still hold
            // the duplicate.
            RefPtr<TDictionnaireTraductions>(Creer<TDictionnaireTraductions>(nullptr, drc, false));
        },
        U8("Installation incorrecte : impossible de charger le module de ressources."));

    // Through the process-wide dictionary: no dictionary, the start-up check refuses.
    TSingletonDictionnaireTraductions::DefinirFournisseur([&] {
        return TSingletonDictionnaireTraductions::TSources{AnglaisFrancais(), drc};
    });
    // The duplicate does not reach the caller as an exception here: the pointer is null, and
    // VerifierDictionnaireCharge turns that into the installation message.
    EXPECT_FALSE(TSingletonDictionnaireTraductions::GetDictionnaire());
    tests::AttendreErreur(
        [] { VerifierDictionnaireCharge(); },
        U8("Installation incorrecte : impossible de charger le module de ressources."));
}

TEST_F(DictionnaireTraductionsTest, IdentifiantNonNumeriqueRefuse) {
    // The identifier starts with digits, but the whole of it must be a number: "12x45" is refused,
    // not read as 12.
    const std::vector<TTexteDrc> drc{{1, Utf8VersUtf16("#define Essai_RS_Bonjour 12x45\r\n")}};
    EXPECT_THROW(Dictionnaire(AnglaisFrancais(), drc), EConvertError);
}

// Adds a suffix to the text it is given, so the result shows how many customisations it went
// through.
class TMajuscules : public Implements<TObjetInterfacable, IPersonnalisationTraductions> {
public:
    explicit TMajuscules(String ASuffixe) : FSuffixe(std::move(ASuffixe)) {}
    void Personnaliser(String& ATraduction, TypeIdLangue) override { ATraduction += FSuffixe; }

private:
    String FSuffixe;
};

TEST_F(DictionnaireTraductionsTest, PersonnalisationsNeSAccumulentPas) {
    auto d = Dictionnaire(AnglaisFrancais());
    DefinirLanguesUIThread({0x040C});
    RefPtr<IPersonnalisationTraductions> un(Creer<TMajuscules>(u" !"));
    RefPtr<IPersonnalisationTraductions> deux(Creer<TMajuscules>(u" ?"));
    d->PersonnaliserTraductions(un.get(), 0x040C);  // the neutral French is customised
    EXPECT_EQ(Utf16VersUtf8(d->GetTraductionDeCle(u"Essai_RS_Bonjour")), "Bonjour !");
    d->PersonnaliserTraductions(deux.get(), 0x000C);
    // The second customisation starts again from "Bonjour"; working on the first result would give
    // "Bonjour ! ?".
    EXPECT_EQ(Utf16VersUtf8(d->GetTraductionDeCle(u"Essai_RS_Bonjour")), "Bonjour ?");
}

TEST_F(DictionnaireTraductionsTest, ChainesRessourcesRouteesParLeDictionnaire) {
    // The option on this command line turns on the key numbers, hence the "245 " expected below.
    Regler(
        &tests::DefinirParametresEssai, [] { return std::vector<String>{}; },
        std::vector<String>{u"/opt/console", u"-NumerosClesTraduction"});
    TSingletonDictionnaireTraductions::DefinirFournisseur([] {
        return TSingletonDictionnaireTraductions::TSources{
            AnglaisFrancais(), {{1, Drc({{"Essai_RS_Bonjour", "Bonjour"}})}}};
    });
    InstallerTraducteurRessources();
    DefinirLanguesUIThread({0x0809});
    EXPECT_EQ(Utf16VersUtf8(ChargerChaineRessource(Essai_RS_Bonjour)), "245 Hello\r\n  world & co");
    // A key the dictionary does not know falls back to the text in the code, without a number.
    EXPECT_EQ(Utf16VersUtf8(ChargerChaineRessource(Essai_RS_Absent)), "Texte du code");
    EXPECT_NO_THROW(VerifierDictionnaireCharge());
}

TEST(LectureTraductions, ChainesMalFormees) {
    // Nothing after a name, an element without its end, an unknown entity.
    EXPECT_TRUE(LireChaines(u"<chaine numero=\"1\" cle=\"A").empty());
    // The text runs to the end of the input when the closing tag is lacking, and the prefix is
    // empty because there is no "numero".
    const auto sansFin = LireChaines(u"<chaine cle=\"A\">texte");
    ASSERT_EQ(sansFin.size(), 1u);
    EXPECT_EQ(sansFin[0].Texte, u"texte");
    EXPECT_EQ(sansFin[0].Prefixe, u"");
    EXPECT_THROW(LireChaines(u"<chaine cle=\"A\">a &inconnue; b</chaine>"), EConvertError);
    // The text has no closing quote and ends on a lone backslash: reading stops at the end of the
    // input and keeps the backslash. The identifier 00001 reads as 1.
    TAnalyseurDrc drc(u"#define A 00001\r\nSTRINGTABLE\r\n\tA,\tL\"sans fin \\");
    String nom;
    std::uint32_t id = 0;
    ASSERT_TRUE(drc.Suivante(nom, id));
    EXPECT_EQ(id, 1u);
    EXPECT_EQ(drc.TexteDe(nom), u"sans fin \\");
    EXPECT_FALSE(drc.Suivante(nom, id));
}

}  // namespace
}  // namespace vx
