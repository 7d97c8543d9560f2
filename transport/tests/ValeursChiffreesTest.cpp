// Enciphered logins and passwords (own cipher, text and older forms), and
// the enciphered texts of the record databases with their cipher providers.

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>

#include "foundation/objects/ClasseFinalisable.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/text/Collation.h"
#include "foundation/text/Hexa.h"
#include "foundation/text/IntercepteurCompareString.h"
#include "foundation/text/Utf.h"
#include "testing/EffacementsNotes.h"
#include "transport/chiffrement/ChiffrementVelmont.h"
#include "transport/chiffrement/Chiffreur.h"
#include "transport/chiffrement/FabriqueChiffreurAES.h"
#include "transport/chiffrement/Type_ChaineChiffree.h"
#include "transport/chiffrement/Type_LoginChiffre.h"
#include "transport/chiffrement/Type_MotDePasseChiffre.h"
#include "transport/chiffrement/Type_SensibiliteDonnees.h"
#include "transport/primitives/ExceptionChiffrement.h"
#include "transport/tests/OutilsChiffrement.h"

namespace vx {
namespace {

using namespace essai;

// In this file U8 goes from UTF-8 literals to String, so accented messages can be written plainly.
const String kHexaIncorrecte = U8("Valeur héxadécimale incorrecte");
const String kEchecChiffrement = U8("Échec de l'opération de chiffrement");

class ValeursChiffrees : public ::testing::Test {
protected:
    // The fixture is destroyed after each test, so the finalisations of the thread stage run
    // between tests and not only at the end.
    ~ValeursChiffrees() override { TClasseFinalisable::FinaliserTout(cfFinalisationThread); }
};

// A legacy block: seed 01 02 03 04, then the UTF-16 text padded with null
// characters to ANombreMots - 1 words, enciphered by the own cipher.
template <class TBloc>
TBloc AncienBloc(StringView ATexte) {
    TBloc bloc{};
    Octets octets(bloc.size() * 4, 0);
    // A fixed seed makes the block the same on every run.
    octets[0] = 1, octets[1] = 2, octets[2] = 3, octets[3] = 4;
    // Characters go in low byte first. The bound stops at the end of the block, so a text that is
    // too long is cut, and the rest of a short one stays zero.
    for (std::size_t i = 0; i < ATexte.size() && 4 + 2 * i + 1 < octets.size(); ++i) {
        octets[4 + 2 * i] = static_cast<Octet>(ATexte[i]);
        octets[4 + 2 * i + 1] = static_cast<Octet>(ATexte[i] >> 8);
    }
    // The cipher works in place on everything after the seed; the seed itself stays clear, because
    // reading the block needs it.
    ChiffrementVelmont::ChiffrerTampon(&octets[4], &octets[4], octets.size() - 4, octets.data(), 4);
    // Packs four bytes into each word, lowest first: 01 02 03 04 becomes 0x04030201. The cast on
    // the last byte keeps a value of 0x80 or more from being shifted into the sign bit of an int.
    for (std::size_t i = 0; i < bloc.size(); ++i)
        bloc[i] = octets[4 * i] | octets[4 * i + 1] << 8 | octets[4 * i + 2] << 16 |
                  static_cast<std::uint32_t>(octets[4 * i + 3]) << 24;
    return bloc;
}

// --- Logins and passwords ---------------------------------------------------

TEST_F(ValeursChiffrees, LesEspacesAutourDuTexteNeComptentPas) {
    // Tabs and spaces are both trimmed before enciphering, so the two values hold the same clear
    // text.
    const auto avec = TypeLoginChiffre::Create(u"  dupont\t "),
               sans = TypeLoginChiffre::Create(u"dupont");
    EXPECT_NE(avec.FValeurChiffree, sans.FValeurChiffree);  // each has its own seed
    EXPECT_TRUE(avec.MemeValeurQue(sans));
    EXPECT_EQ(avec.EnClair(), u"dupont");
    // Create gives a login the option to ignore case, and gives a password no option at all.
    EXPECT_EQ(avec.FModeComparaison, TOptionsComparaison{TOptionComparaison::ocIgnorerCasse});

    const auto mdp = TypeMotDePasseChiffre::Create(u" Secret ");
    EXPECT_EQ(mdp.EnClair(), u"Secret");
    EXPECT_TRUE(mdp.FModeComparaison.EstVide());
}

TEST_F(ValeursChiffrees, LesLoginsIgnorentLaCasseEtLesMotsDePasseNon) {
    // Three rules meet here. Logins ignore case but not accents, passwords ignore neither, and the
    // sort of logins ignores both.
    struct Cas {
        const char* A;
        const char* B;
        int Login;       // Comparer of two logins
        int MotDePasse;  // Comparer of two passwords
        int Tri;         // ComparerLoginsPourTri
    };
    // "Zoé" and "zoe" show the difference best: the accent alone makes the logins differ, yet they
    // sort as equal. "Dupont" comes before "DUPONT" as a password, because case then decides.
    for (const Cas& c : {Cas{"Dupont", "DUPONT", 0, -1, 0}, Cas{"élève", "eleve", 1, 1, 0},
                         Cas{"alain", "Bruno", -1, -1, -1}, Cas{"Zoé", "zoe", 1, 1, 0}}) {
        const auto la = TypeLoginChiffre::Create(U8(c.A)), lb = TypeLoginChiffre::Create(U8(c.B));
        const auto ma = TypeMotDePasseChiffre::Create(U8(c.A)),
                   mb = TypeMotDePasseChiffre::Create(U8(c.B));
        EXPECT_EQ(TypeLoginChiffre::Comparer(la, lb), c.Login) << c.A << " / " << c.B;
        // Swapping the arguments must reverse the sign, or a sort built on this comparison would
        // be inconsistent.
        EXPECT_EQ(TypeLoginChiffre::Comparer(lb, la), -c.Login) << c.A << " / " << c.B;
        EXPECT_EQ(la.MemeValeurQue(lb), c.Login == 0) << c.A << " / " << c.B;
        EXPECT_EQ(TypeMotDePasseChiffre::Comparer(ma, mb), c.MotDePasse) << c.A << " / " << c.B;
        EXPECT_EQ(ma.MemeValeurQue(mb), c.MotDePasse == 0) << c.A << " / " << c.B;
        EXPECT_EQ(TypeLoginChiffre::ComparerLoginsPourTri(la, lb), c.Tri) << c.A << " / " << c.B;
        // The form that takes addresses is called with the arguments swapped, so the expected sign
        // is reversed.
        EXPECT_EQ(TypeLoginChiffre::ComparerLoginsPourTriParAdresse(&lb, &la), -c.Tri)
            << c.A << " / " << c.B;
    }
}

TEST_F(ValeursChiffrees, UneOptionDUnSeulLoginSuffit) {
    // The options of both values together decide.
    auto a = TypeLoginChiffre::Create(u"martin"), b = TypeLoginChiffre::Create(u"MARTIN");
    // Only a still ignores case, and that suffices whichever side it stands on.
    b.FModeComparaison = {};
    EXPECT_EQ(TypeLoginChiffre::Comparer(a, b), 0);
    EXPECT_EQ(TypeLoginChiffre::Comparer(b, a), 0);
    // With both modes empty the case counts again, unless the caller passes the option itself, as
    // ComparerPourIndex allows.
    a.FModeComparaison = {};
    EXPECT_NE(TypeLoginChiffre::Comparer(a, b), 0);
    EXPECT_EQ(TypeLoginChiffre::ComparerPourIndex(a, b, {TOptionComparaison::ocIgnorerCasse}), 0);
}

TEST_F(ValeursChiffrees, FormeTexte) {
    const auto login = TypeLoginChiffre::Create(u"abcde");
    const String hexa = login.EnHexa();
    // 4-byte seed + 16 bytes for 5 clear bytes, then the flags.
    ASSERT_EQ(hexa.size(), 48u);
    // The flags are a 32-bit word written lowest byte first, so the value 1 reads 01000000 and not
    // 00000001.
    EXPECT_EQ(hexa.substr(40), u"01000000");
    EXPECT_EQ(hexa.substr(0, 40), Hexa::OctetsEnHexa(login.FValeurChiffree, true));
    const auto relu = TypeLoginChiffre::CreateHexa(hexa);
    // Reading takes the enciphered bytes as they are. Enciphering again would draw a new seed and
    // change them.
    EXPECT_EQ(relu.FValeurChiffree, login.FValeurChiffree);
    EXPECT_EQ(relu.FModeComparaison, login.FModeComparaison);
    EXPECT_TRUE(relu.MemeValeurQue(login));

    // Digits of either case; each flag of the word.
    String minuscules = hexa;
    // Adding 32 turns an ASCII capital letter into its small one; the digits 0 to 9 are left
    // alone.
    for (Char& c : minuscules)
        if (c >= u'A' && c <= u'F') c = static_cast<Char>(c + 32);
    EXPECT_EQ(TypeLoginChiffre::CreateHexa(minuscules).EnClair(), u"abcde");
    const String valeur = hexa.substr(0, 40);
    using O = TOptionComparaison;
    struct Cas {
        const char16_t* Drapeaux;
        TOptionsComparaison Mode;
    };
    // Bit 0 ignores case and bit 1 ignores non-spacing marks. The last text sets a bit in the
    // highest byte, which stands for no option and is dropped without an error.
    for (const Cas& c :
         {Cas{u"00000000", {}}, Cas{u"01000000", {O::ocIgnorerCasse}},
          Cas{u"02000000", {O::ocIgnorerNonEspacants}},
          Cas{u"03000000", {O::ocIgnorerCasse, O::ocIgnorerNonEspacants}}, Cas{u"00000001", {}}}) {
        // A password keeps the flags found in the text, although Create sets none.
        const auto m = TypeMotDePasseChiffre::CreateHexa(valeur + c.Drapeaux);
        EXPECT_EQ(m.FModeComparaison, c.Mode) << Utf16VersUtf8(c.Drapeaux);
    }
    EXPECT_EQ(TypeMotDePasseChiffre::Create(u"x").EnHexa().substr(40), u"00000000");
}

TEST_F(ValeursChiffrees, UneFormeTexteIncorrecteEstRefuseeSansRienChanger) {
    const auto origine = TypeLoginChiffre::Create(u"abcde");
    const String hexa = origine.EnHexa();
    // Each text breaks one rule. With its first digit gone, the 48-digit text leaves 39 digits for
    // the value, which cannot make whole bytes.
    for (const String& texte : {hexa.substr(1),                     // odd count before the flags
                                hexa.substr(0, 39) + u"G01000000",  // bad digit in the value
                                hexa.substr(0, 40) + u"0100000Z",   // bad digit in the flags
                                String(u"0100000"), String()}) {    // shorter than the flags
        // A fresh copy for each text. The third one is wrong only in its last digit, so the value
        // must not be stored before the flags have been read.
        auto login = origine;
        AttendreErreur<EConvertError>([&] { login.AffecterHexa(texte); }, kHexaIncorrecte);
        EXPECT_EQ(login.FValeurChiffree, origine.FValeurChiffree) << Utf16VersUtf8(texte);
        EXPECT_EQ(login.FModeComparaison, origine.FModeComparaison) << Utf16VersUtf8(texte);
    }
    // Only the flags: an empty value.
    EXPECT_TRUE(TypeLoginChiffre::CreateHexa(u"01000000").FValeurChiffree.empty());
}

TEST_F(ValeursChiffrees, UneValeurEndommageeNeSeDechiffrePas) {
    auto login = TypeLoginChiffre::Create(u"dupont");
    // Changing one byte at the end is enough for the value to be refused.
    login.FValeurChiffree.back() ^= 0x55;
    AttendreErreur([&] { login.EnClair(); }, U8("Erreur de déchiffrement."));
    const auto autre = TypeLoginChiffre::Create(u"durand");
    // A comparison needs the clear texts, so it raises the same error and does not return some
    // order.
    AttendreErreur([&] { TypeLoginChiffre::Comparer(login, autre); },
                   U8("Erreur de déchiffrement."));
}

TEST_F(ValeursChiffrees, ConversionDesAnciennesFormes) {
    // These 32 letters take 32 bytes in UTF-8. Padding is added even to a whole number of 16-byte
    // blocks, which gives 48, and the seed adds 4.
    const String trenteDeux = u"abcdefghijklmnopqrstuvwxyzABCDEF";
    const TypeLoginChiffre plein(AncienBloc<TypeLoginChiffreV1>(trenteDeux));
    EXPECT_EQ(plein.EnClair(), trenteDeux);
    EXPECT_EQ(plein.FValeurChiffree.size(), 4u + 48u);  // current form, its own seed

    // The conversion trims the old text and sets the login options, so the result equals a login
    // made by Create, whatever the case.
    const TypeLoginChiffre court(AncienBloc<TypeLoginChiffreV1>(u"  Dupont "));
    EXPECT_EQ(court.EnClair(), u"Dupont");
    EXPECT_TRUE(court.MemeValeurQue(TypeLoginChiffre::Create(u"DUPONT")));

    // A password of the old form compares exactly, like any other.
    const TypeMotDePasseChiffre ancien(AncienBloc<TypeMotDePasseChiffreV1>(u"Secret12"));
    // The null characters that pad the old block must not come back as part of the text.
    EXPECT_EQ(ancien.EnClair(), u"Secret12");
    EXPECT_TRUE(ancien.FModeComparaison.EstVide());
    EXPECT_FALSE(ancien.MemeValeurQue(TypeMotDePasseChiffre::Create(u"SECRET12")));
    EXPECT_TRUE(ancien.MemeValeurQue(TypeMotDePasseChiffre::Create(u"Secret12")));
    EXPECT_EQ(TypeMotDePasseChiffre(AncienBloc<TypeMotDePasseChiffreV1>(u"douze-carac.")).EnClair(),
              u"douze-carac.");

    // The second form already holds a value enciphered in the current way, so its bytes are kept
    // unchanged and only the number 2 is turned into an option.
    const auto courant = TypeLoginChiffre::Create(u"martin");
    const TypeLoginChiffre v2(TypeLoginChiffreV2{courant.FValeurChiffree, 2});
    EXPECT_EQ(v2.FValeurChiffree, courant.FValeurChiffree);
    EXPECT_EQ(v2.FModeComparaison, TOptionsComparaison{TOptionComparaison::ocIgnorerNonEspacants});
    // The login's bytes serve for a password as well, since both types use the same cipher and
    // layout.
    const TypeMotDePasseChiffre mv2(TypeMotDePasseChiffreV2{courant.FValeurChiffree, 1});
    EXPECT_EQ(mv2.FModeComparaison, TOptionsComparaison{TOptionComparaison::ocIgnorerCasse});
    // Even a password whose stored flags say otherwise.
    EXPECT_FALSE(mv2.MemeValeurQue(TypeMotDePasseChiffre::Create(u"MARTIN")));
}

// An interceptor that makes keys from the code units, as the collation's
// fallback does, and notes the text it was handed and where it lay.
class TIntercepteurQuiNote : public Implements<TObjetInterfacable, IIntercepteurCompareString> {
public:
    int CompareStringIntercepte(TypeLcid, std::uint32_t, const Char*, int, const Char*,
                                int) override {
        // The two comparison methods are here to complete the interface; the test looks only at
        // the key method.
        return CSTR_EQUAL;
    }
    int CompareStringExIntercepte(const Char*, std::uint32_t, const Char*, int, const Char*,
                                  int) override {
        return CSTR_EQUAL;
    }
    bool CleTriIntercepte(TypeLcid, std::uint32_t, const Char* ATexte, int ALongueur,
                          plateforme::OctetsSecrets& ACle) override {
        // Kept as an integer, because the address is only compared later and the text it pointed
        // to must not be read again.
        Adresse = reinterpret_cast<std::uintptr_t>(ATexte);
        // A copy of its own, which outlives the wiping of the caller's text.
        Recu.assign(ATexte, static_cast<std::size_t>(ALongueur));
        // A key must still be written, as true is returned to say that this call dealt with it.
        AjouterCleTriCodes(StringView(ATexte, static_cast<std::size_t>(ALongueur)), ACle);
        return true;
    }

    std::uintptr_t Adresse = 0;
    String Recu;
};

// The login index's key is the locale key of the clear login, ignoring case
// and accents, whatever the login's length; the clear text it was made from
// is wiped, and a damaged value gives the empty key.
TEST_F(ValeursChiffrees, LaCleDeTriDUnLoginEstCelleDeSonTexteClairEfface) {
    // Wider than the login's own mode, which ignores case only; this is the rule of the sort and
    // not that of equality.
    const TOptionsComparaison options = {TOptionComparaison::ocIgnorerCasse,
                                         TOptionComparaison::ocIgnorerNonEspacants};
    // 127 letters é are 254 bytes of UTF-8, 256 once padded; 128 are 272.
    const String cas[] = {u"dupont", U8("Élodie.Martin"),    U8("clé-\U0001D11E"),
                          u"",       String(127, u'\u00E9'), String(128, u'\u00E9')};
    for (const String& texte : cas) {
        // The length identifies the failing case without printing a long text.
        SCOPED_TRACE(texte.size());
        const TypeLoginChiffre login = TypeLoginChiffre::Create(texte);
        plateforme::OctetsSecrets cle, attendue;
        login.AjouterCleTriPourTri(cle);
        // The expected key is made from the clear text directly, so both ways must agree byte for
        // byte.
        AjouterCleTriSelonLocale(texte, options, attendue);
        EXPECT_EQ(cle.Valeur(), attendue.Valeur());

        TypeLoginChiffre abime = login;
        // Works for the empty text too, whose enciphered value still has a seed and padding.
        abime.FValeurChiffree.back() ^= 0x55;
        plateforme::OctetsSecrets cleAbimee;
        abime.AjouterCleTriPourTri(cleAbimee);
        // The empty key is one zero byte. No exception is raised, so a damaged login can still be
        // given a place in the index.
        EXPECT_EQ(cleAbimee.Valeur(), Octets{0});

        // An empty text has no bytes whose wiping could be looked for.
        if (texte.empty()) continue;
        const RefPtr<TIntercepteurQuiNote> intercepteur = Creer<TIntercepteurQuiNote>();
        DefinirIntercepteurCompareString(intercepteur);
        // Created before the key is made, since it has to be there to note the wiping that happens
        // during the call.
        tests::TEffacementsNotes notes;
        plateforme::OctetsSecrets cleInterceptee;
        login.AjouterCleTriPourTri(cleInterceptee);
        // Removed before the assertions: the ASSERT below leaves the test at once when it fails,
        // and the interceptor would then stay in force for later tests.
        DefinirIntercepteurCompareString(nullptr);
        ASSERT_EQ(intercepteur->Recu, texte);
        // The wiping must cover the whole UTF-16 text at the very address that was handed over, 12
        // bytes for "dupont".
        EXPECT_TRUE(notes.Efface(intercepteur->Adresse, texte.size() * sizeof(Char)));
    }
}

// --- Enciphered texts ---------------------------------------------------------

// A cipher that counts its calls, over an AES cipher.
class TChiffreurCompteur : public TChiffreur {
public:
    // The key is 16 copies of the byte given, so ciphers made with different bytes have different
    // keys.
    explicit TChiffreurCompteur(Octet AOctetCle)
        : FInterne(CreerChiffreurAES(Octets(16, AOctetCle), Octets(16, 0))) {}

    // Counts the call, then leaves the work to the inner cipher. Overriding one overload hides the
    // others of the base class, so the using declarations below bring them back, among them the
    // one that takes Octets.
    Octets Chiffrer(const void* ADonnees, std::size_t ATaille) override {
        ++Appels;
        return FInterne->Chiffrer(ADonnees, ATaille);
    }
    bool EstOperationnel() override { return true; }
    // Counted whether or not the deciphering succeeds.
    bool EssayerDechiffrer(const void* ADonnees, std::size_t ATaille, Octets& AClair) override {
        ++Appels;
        return FInterne->EssayerDechiffrer(ADonnees, ATaille, AClair);
    }
    using TChiffreur::Chiffrer;
    using TChiffreur::EssayerDechiffrer;

    std::atomic<int> Appels{0};

private:
    PChiffreur FInterne;
};

RefPtr<TChiffreurCompteur> NouveauChiffreur(Octet AOctetCle) {
    return Creer<TChiffreurCompteur>(AOctetCle);
}

TEST_F(ValeursChiffrees, TexteChiffreAllerRetour) {
    const auto chiffreur = NouveauChiffreur(1);
    // Spaces around the text go, the one inside stays. The 13 characters make 14 bytes, as the
    // capital É takes two, and 18 bytes with the prefix pad to 32.
    const Octets a =
        TypeValeurChaineChiffree::ChiffrerTexteAvecChiffreur(u"  Élodie Dupont ", chiffreur.get());
    const Octets b =
        TypeValeurChaineChiffree::ChiffrerTexteAvecChiffreur(u"Élodie Dupont", chiffreur.get());
    // 4-byte prefix + 14 UTF-8 bytes, one AES block of padding at most.
    EXPECT_EQ(a.size(), 32u);
    EXPECT_NE(a, b);  // different prefixes
    EXPECT_EQ(TypeValeurChaineChiffree::DechiffrerTexteAvecChiffreur(a, chiffreur.get()),
              U8("Élodie Dupont"));
    // Deciphering without the text functions shows the layout: four bytes of prefix, then the
    // UTF-8 text with no terminator.
    const Octets clair = chiffreur->Dechiffrer(a);
    EXPECT_EQ(Octets(clair.begin() + 4, clair.end()), Ascii("\xC3\x89lodie Dupont"));
    // Equal although the bytes differ, so the comparison must look at the clear texts.
    EXPECT_EQ(TypeValeurChaineChiffree::ComparerTextesChiffres(a, b, chiffreur.get()), 0);
}

TEST_F(ValeursChiffrees, UnTexteVideNAppellePasLeChiffreur) {
    const auto chiffreur = NouveauChiffreur(1);
    // Trimming comes before the test for an empty text, so blanks, tabs and line ends alone give
    // an empty value.
    for (const char16_t* texte : {u"", u"   ", u" \t\r\n "}) {
        EXPECT_TRUE(
            TypeValeurChaineChiffree::ChiffrerTexteAvecChiffreur(texte, chiffreur.get()).empty());
    }
    EXPECT_EQ(TypeValeurChaineChiffree::DechiffrerTexteAvecChiffreur({}, chiffreur.get()), u"");
    EXPECT_EQ(chiffreur->Appels, 0);
    // Nor does an empty text need one.
    EXPECT_TRUE(TypeValeurChaineChiffree::ChiffrerTexteAvecChiffreur(u" ", nullptr).empty());
    // The missing cipher is an error only once there is something to encipher.
    AttendreErreur([&] { TypeValeurChaineChiffree::ChiffrerTexteAvecChiffreur(u"a", nullptr); },
                   U8("Chiffreur non assigné"));
}

TEST_F(ValeursChiffrees, OrdreDesTextesChiffres) {
    const auto chiffreur = NouveauChiffreur(2);
    // Each call draws a new prefix, so even equal texts give different bytes and the comparison
    // has to decipher them.
    auto C = [&](const char* t) {
        return TypeValeurChaineChiffree::ChiffrerTexteAvecChiffreur(U8(t), chiffreur.get());
    };
    struct Cas {
        const char* A;
        const char* B;
        int Ordre;
    };
    // Case is ignored but accents count, so "Zoé" follows "zoe". An empty text comes before any
    // other.
    for (const Cas& c : {Cas{"Dupont", "DUPONT", 0}, Cas{"alpha", "Beta", -1}, Cas{"Zoé", "zoe", 1},
                         Cas{"", "a", -1}, Cas{"b", "", 1}}) {
        EXPECT_EQ(TypeValeurChaineChiffree::ComparerTextesChiffres(C(c.A), C(c.B), chiffreur.get()),
                  c.Ordre)
            << c.A << " / " << c.B;
    }
    const Octets a = C("même");
    // Enciphering has already counted a call, so the counter restarts to measure the comparison
    // alone.
    chiffreur->Appels = 0;
    // Identical bytes are equal without deciphering anything.
    EXPECT_EQ(TypeValeurChaineChiffree::ComparerTextesChiffres(a, a, chiffreur.get()), 0);
    EXPECT_EQ(chiffreur->Appels, 0);
}

// For a wrong key, where two outcomes are right: the cipher exception, or some text other than the
// clear one. Only that exception is caught; one of another type still fails the test.
template <class F>
void ExpectJamaisLeClair(F&& ADechiffrer, const String& AClair) {
    try {
        EXPECT_NE(ADechiffrer(), AClair);
    } catch (const EExceptionChiffrement&) {
    }
}

TEST_F(ValeursChiffrees, UnTexteEndommageLeveLExceptionDeChiffrement) {
    const auto chiffreur = NouveauChiffreur(3), autre = NouveauChiffreur(4);
    // The prefix and the six letters make 10 bytes, padded to one block of 16.
    const Octets bon =
        TypeValeurChaineChiffree::ChiffrerTexteAvecChiffreur(u"Durand", chiffreur.get());
    // With 15 bytes left it is no longer a whole number of blocks.
    const Octets tronque(bon.begin(), bon.end() - 1);
    // Deciphers, but holds less than the prefix.
    const Octets court = chiffreur->Chiffrer(Octets{1, 2, 3});
    // Both kinds of damage must give the same exception and message, in reading and in comparing,
    // so callers have one case to handle.
    for (const Octets* v : {&tronque, &court}) {
        AttendreErreur<EExceptionChiffrement>(
            [&] { TypeValeurChaineChiffree::DechiffrerTexteAvecChiffreur(*v, chiffreur.get()); },
            kEchecChiffrement);
        AttendreErreur<EExceptionChiffrement>(
            [&] { TypeValeurChaineChiffree::ComparerTextesChiffres(bon, *v, chiffreur.get()); },
            kEchecChiffrement);
    }
    // Another key refuses the padding or, once in about 256 random prefixes,
    // finds it valid and gives other text: never the clear text, never equal.
    const Octets mauvaiseCle =
        TypeValeurChaineChiffree::ChiffrerTexteAvecChiffreur(u"Durand", autre.get());
    ExpectJamaisLeClair(
        [&] {
            return TypeValeurChaineChiffree::DechiffrerTexteAvecChiffreur(mauvaiseCle,
                                                                          chiffreur.get());
        },
        u"Durand");
    // The comparison has the same two outcomes. If it does return, a 0 would make texts under
    // different keys pass for equal.
    try {
        EXPECT_NE(
            TypeValeurChaineChiffree::ComparerTextesChiffres(bon, mauvaiseCle, chiffreur.get()), 0);
    } catch (const EExceptionChiffrement& e) {
        // When the padding is refused, the message must be the general one and say nothing more
        // precise.
        EXPECT_EQ(e.Message(), kEchecChiffrement);
    }
}

// Four distinct ciphers: normal or sensitive, stored or in force.
class TFournisseurQuatre : public Implements<TObjetInterfacable, IFournisseurChiffreurs> {
public:
    PChiffreur ChiffreurNormal(bool ADonneesStockees) override {
        // The flag serves as the index: false gives 0, in force, and true gives 1, stored.
        return Chiffreurs[0][ADonneesStockees];
    }
    PChiffreur ChiffreurSensible(bool ADonneesStockees) override {
        return Chiffreurs[1][ADonneesStockees];
    }
    // [normal, sensitive][in force, stored]
    PChiffreur Chiffreurs[2][2] = {{NouveauChiffreur(10), NouveauChiffreur(11)},
                                   {NouveauChiffreur(12), NouveauChiffreur(13)}};
};

TEST_F(ValeursChiffrees, LeFournisseurChoisitLeChiffreur) {
    // Four different keys, so a value read with any cipher but its own cannot give its text back.
    const RefPtr<TFournisseurQuatre> f = Creer<TFournisseurQuatre>();
    for (bool stockees : {false, true}) {
        const TypeChaineChiffree n = CreerChaineChiffree(u"normal", f.get(), stockees);
        const TypeChaineChiffreeSensible s =
            CreerChaineChiffreeSensible(u"sensible", f.get(), stockees);
        const int i = stockees ? 1 : 0;
        // Deciphering directly with the expected cipher proves which one was chosen. The round
        // trip through the supplier below would pass even if the same wrong cipher were picked
        // both times.
        EXPECT_EQ(TypeValeurChaineChiffree::DechiffrerTexteAvecChiffreur(n.FValeurChiffree,
                                                                         f->Chiffreurs[0][i].get()),
                  u"normal");
        EXPECT_EQ(TypeValeurChaineChiffree::DechiffrerTexteAvecChiffreur(s.FValeurChiffree,
                                                                         f->Chiffreurs[1][i].get()),
                  u"sensible");
        // The flag must be the one used at creation, as the value itself is not asked which cipher
        // made it.
        EXPECT_EQ(DechiffrerChaineChiffree(n, f.get(), stockees), u"normal");
        EXPECT_EQ(DechiffrerChaineChiffreeSensible(s, f.get(), stockees), u"sensible");
        // Any other cipher never gives the clear text: it refuses the
        // padding or, about once in 256 random prefixes, finds it valid and
        // gives other text.
        ExpectJamaisLeClair([&] { return DechiffrerChaineChiffree(n, f.get(), !stockees); },
                            u"normal");
        ExpectJamaisLeClair([&] { return DechiffrerChaineChiffreeSensible(s, f.get(), !stockees); },
                            u"sensible");
    }
    // Comparisons use the ciphers in force.
    const auto n1 = CreerChaineChiffree(u"Martin", f.get(), false),
               n2 = CreerChaineChiffree(u"MARTIN", f.get(), false);
    // No flag is passed to the comparison, so both values must have been made with false.
    EXPECT_EQ(ComparerChainesChiffrees(n1, n2, f.get()), 0);
    const auto s1 = CreerChaineChiffreeSensible(u"a", f.get(), false),
               s2 = CreerChaineChiffreeSensible(u"b", f.get(), false);
    EXPECT_EQ(ComparerChainesChiffreesSensibles(s1, s2, f.get()), -1);
    // A stored value is not read with the cipher in force: refused, or
    // (valid padding by chance) other text that is never equal.
    const auto stockee = CreerChaineChiffree(u"Martin", f.get(), true);
    // Either outcome is accepted here, as the result depends on the random prefix.
    try {
        EXPECT_NE(ComparerChainesChiffrees(n1, stockee, f.get()), 0);
    } catch (const EExceptionChiffrement&) {
    }
}

TEST_F(ValeursChiffrees, FournisseurDUnSeulChiffreur) {
    const auto chiffreur = NouveauChiffreur(5);
    // One cipher serves stored values and those in force alike.
    const PFournisseurChiffreurs f = Creer<TFournisseurChiffreurNormale>(PChiffreur(chiffreur));
    EXPECT_EQ(f->ChiffreurNormal(true).get(), chiffreur.get());
    EXPECT_EQ(f->ChiffreurNormal(false).get(), chiffreur.get());
    const String horsDePropos = U8("Appel hors de propos");
    // Asking for the sensitive cipher raises an error whatever the flag, and never falls back to
    // the normal one, which would put sensitive data under the wrong key.
    for (bool stockees : {false, true})
        AttendreErreur([&] { f->ChiffreurSensible(stockees); }, horsDePropos);
    // The refusal passes through the creation function unchanged.
    AttendreErreur([&] { CreerChaineChiffreeSensible(u"x", f.get(), false); }, horsDePropos);
    // Made with false and read with true: this works only because both lead to the same cipher,
    // unlike with the supplier of four.
    EXPECT_EQ(DechiffrerChaineChiffree(CreerChaineChiffree(u"x", f.get(), false), f.get(), true),
              u"x");
}

// The base class does the comparing and asks ObtenirChiffreur for its cipher, so a derived class
// has only that to supply.
class TComparateurEssai : public TComparateurChaineChiffree_ {
public:
    explicit TComparateurEssai(PChiffreur AChiffreur) : FChiffreur(std::move(AChiffreur)) {}

protected:
    PChiffreur ObtenirChiffreur() override { return FChiffreur; }

private:
    PChiffreur FChiffreur;
};

TEST_F(ValeursChiffrees, ComparateurParAdresse) {
    const auto chiffreur = NouveauChiffreur(6);
    // Held through the untyped interface, whose arguments are bare addresses; both must point to a
    // TypeChaineChiffree, as nothing in the call states the type.
    const RefPtr<IComparateurNonType> comparateur = Creer<TComparateurEssai>(PChiffreur(chiffreur));
    const TypeChaineChiffree a = TypeChaineChiffree::CreateValChiffree(
        TypeValeurChaineChiffree::ChiffrerTexteAvecChiffreur(u"Bernard", chiffreur.get()));
    const TypeChaineChiffree b = TypeChaineChiffree::CreateValChiffree(
        TypeValeurChaineChiffree::ChiffrerTexteAvecChiffreur(u"arnaud", chiffreur.get()));
    // "Bernard" follows "arnaud" because case is ignored; by code units the capital B (0x42) would
    // come before the small a (0x61).
    EXPECT_EQ(comparateur->Comparer(&a, &b), 1);
    EXPECT_EQ(comparateur->Comparer(&b, &a), -1);
    // The same address on both sides must give 0, which a sort may well ask for.
    EXPECT_EQ(comparateur->Comparer(&a, &a), 0);
}

}  // namespace
}  // namespace vx
