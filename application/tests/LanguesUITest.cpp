// Preferred UI languages: the multi-string form, the thread and process
// lists, and the user's default from the environment.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>
#include <thread>

#include "application/localisation/LanguesUI.h"
#include "foundation/core/Exception.h"
#include "foundation/text/Utf.h"

namespace vx {
namespace {

// Sets an environment variable (or unsets it) for the scope of a test.
class TVariableTemporaire {
public:
    // The old value is copied into a string at once, because the pointer from getenv may no longer
    // hold it after setenv. An optional keeps a variable that was absent apart from one that was
    // set but empty.
    TVariableTemporaire(const char* ANom, const char* AValeur) : FNom(ANom) {
        if (const char* v = getenv(ANom)) FAncienne = v;
        if (AValeur)
            setenv(ANom, AValeur, 1);
        else
            unsetenv(ANom);
    }
    ~TVariableTemporaire() {
        if (FAncienne)
            setenv(FNom.c_str(), FAncienne->c_str(), 1);
        else
            unsetenv(FNom.c_str());
    }

private:
    std::string FNom;
    std::optional<std::string> FAncienne;
};

// The user's default language, whatever the machine's environment says.
struct TLangueUtilisateur {
    // LANGUAGE has to be unset because it wins over LANG: a value left by the machine would hide
    // the language that the test asks for.
    TVariableTemporaire Language, Lang;
    explicit TLangueUtilisateur(const char* ALang)
        : Language("LANGUAGE", nullptr), Lang("LANG", ALang) {}
};

// Each test starts and ends with no process or thread setting.
class LanguesUITest : public ::testing::Test {
protected:
    void SetUp() override { DefinirLanguesUIProcessus({}); }
    void TearDown() override { DefinirLanguesUIProcessus({}); }
};

// Each entry is four hexadecimal digits and a NUL, and one more NUL ends the list: 2 x 5 + 1 = 11.
// The length is given explicitly since the literal would otherwise be cut at its first NUL.
TEST_F(LanguesUITest, MultiChaineDeListe) {
    EXPECT_EQ(ListeLanguesEnMultiChaine({0x040C, 0x0009}), String(u"040C\0"
                                                                  u"0009\0\0",
                                                                  11));
    EXPECT_EQ(ListeLanguesEnMultiChaine({}), String(u"\0\0", 2));
}

// The count is that of the entries in the text, 4 x 5 + 1 = 21 characters, not of the result: 0000
// is dropped and three remain. 000C stays although it names no country. Lower-case digits are read
// too.
TEST_F(LanguesUITest, ListeDeMultiChaineSansLanguesNeutres) {
    const String lu(
        u"040C\0"
        u"000C\0"
        u"0409\0"
        u"0000\0\0",
        21);
    EXPECT_EQ(MultiChaineEnListeLangues(lu, 4), (TypeListeLangues{0x040C, 0x000C, 0x0409}));
    EXPECT_EQ(MultiChaineEnListeLangues(String(u"0c0a\0\0", 6), 1), TypeListeLangues{0x0C0A});
}

TEST_F(LanguesUITest, MultiChaineIncorrecteRefusee) {
    struct Cas {
        String Texte;
        std::size_t Compte;
    };
    const Cas cas[] = {
        {String(u"04G0\0\0", 6), 1},  // not hexadecimal
        {String(u"04\0\0", 4), 1},    // too short
        {String(u"040C\0\0", 6), 2},  // more entries than the text holds
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(Utf16VersUtf8(c.Texte));
        EXPECT_THROW(MultiChaineEnListeLangues(c.Texte, c.Compte), EConvertError);
    }
}

// The preferred list follows a language with its neutral form, the low ten bits of the identifier:
// 0x0409 gives 0x0009. The thread's own list stays empty, as the user's default is not copied into
// it.
TEST_F(LanguesUITest, DefautUtilisateurQuandLeThreadNaRien) {
    const TLangueUtilisateur anglais("en_US.UTF-8");
    EXPECT_EQ(LangueUIUtilisateurParDefaut(), 0x0409);
    EXPECT_EQ(LanguesUIPrefereesThread(), (TypeListeLangues{0x0409, 0x0009}));
    EXPECT_TRUE(LanguesUIThread().empty());
}

// LANGUAGE holds a colon-separated list, and its first entry, fr_CA, gives 0x0C0C.
TEST_F(LanguesUITest, LanguageAvantLang) {
    const TVariableTemporaire lang("LANG", "en_US.UTF-8");
    const TVariableTemporaire language("LANGUAGE", "fr_CA:en");
    EXPECT_EQ(LangueUIUtilisateurParDefaut(), 0x0C0C);
}

TEST_F(LanguesUITest, SansLangueConnueListeVide) {
    const TLangueUtilisateur c("C");
    EXPECT_EQ(LangueUIUtilisateurParDefaut(), 0);
    EXPECT_TRUE(LanguesUIPrefereesThread().empty());
}

// A list set on the thread replaces the user's default, so 0x0409 is not added to the first one. A
// neutral form already listed is not repeated, and a missing one comes right after its language.
// An empty list brings the user's default back.
TEST_F(LanguesUITest, ListeDuThreadSansRepliUtilisateur) {
    const TLangueUtilisateur anglais("en_US.UTF-8");
    DefinirLanguesUIThread({0x040C, 0x000C});
    EXPECT_EQ(LanguesUIThread(), (TypeListeLangues{0x040C, 0x000C}));
    EXPECT_EQ(LanguesUIPrefereesThread(), (TypeListeLangues{0x040C, 0x000C}));
    DefinirLanguesUIThread({0x0C0C, 0x0409});
    EXPECT_EQ(LanguesUIPrefereesThread(), (TypeListeLangues{0x0C0C, 0x000C, 0x0409, 0x0009}));
    DefinirLanguesUIThread({});
    EXPECT_EQ(LanguesUIPrefereesThread(), (TypeListeLangues{0x0409, 0x0009}));
}

TEST_F(LanguesUITest, ListeProcessusEnTeteDeChaqueThread) {
    const TLangueUtilisateur anglais("en_US.UTF-8");
    DefinirLanguesUIProcessus({0x0410});
    const TypeListeLangues ici = LanguesUIPrefereesThread();
    // Stops the test here if the list is too short, since the next lines index it.
    ASSERT_GE(ici.size(), 2u);
    EXPECT_EQ(ici[0], 0x0410);
    EXPECT_EQ(ici[1], 0x0010);
    EXPECT_EQ(LanguesUIThread(), TypeListeLangues{0x0410});

    // Another thread has no list of its own: the process list, then the user's.
    TypeListeLangues ailleurs;
    // The join comes before ailleurs is read, so the two threads do not touch it at the same time.
    std::thread([&] { ailleurs = LanguesUIPrefereesThread(); }).join();
    EXPECT_EQ(ailleurs, (TypeListeLangues{0x0410, 0x0010, 0x0409, 0x0009}));
}

TEST_F(LanguesUITest, NomsDesLangues) {
    DefinirLanguesUIProcessus({});
    DefinirLanguesUIThread({0x040C, 0x000C});
    EXPECT_EQ(NomsLanguesUIPreferees(), (std::vector<String>{u"fr-FR", u"fr"}));
    EXPECT_EQ(LangueDeNomLocale(u"fr-CA"), 0x0C0C);
    // A name that is no known locale gives 0 and raises nothing.
    EXPECT_EQ(LangueDeNomLocale(u"sauvegarde"), 0);
    DefinirLanguesUIThread({});
}

}  // namespace
}  // namespace vx
