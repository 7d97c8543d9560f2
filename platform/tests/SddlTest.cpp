/*
 * Reads security descriptors and account identifiers from SDDL text and compares the result with
 * the expected text, fields, sizes and error codes. Most checks go through a descriptor: a text is
 * parsed into it, then it is written back, measured or examined. The writer has one fixed form, so
 * several spellings of the same rights end in the same text. Parsing that fails must leave the
 * descriptor as it was.
 */
#include <gtest/gtest.h>

#include "platform/securite/Sddl.h"

namespace vx::plateforme {
namespace {

// Turns each UTF-16 unit into one char, which is enough for the ASCII texts used here and lets
// failures print readably. It is not a conversion for other characters.
std::string Utf8(const std::u16string& s) {
    return std::string(s.begin(), s.end());
}

// Asks for every part these tests write. The label has no flag here because the SACL flag already
// brings the ML entries along.
constexpr std::uint32_t kTout = OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION |
                                DACL_SECURITY_INFORMATION | SACL_SECURITY_INFORMATION;

TEST(Sddl, TextesLusPuisRecrits) {
    // Texte is what is read, Ecrit the one form in which it is written back.
    struct Cas {
        std::u16string Texte;
        std::u16string Ecrit;
    };
    // Masks are compared by value: 1179785 is 0x120089, which is FR. Parts come out in the order
    // O, G, D, S whatever order they were read in. An authority of 2222221002220 does not fit in
    // 32 bits, so it becomes 0x020566B185EC, and the D after it opens the DACL.
    const Cas cas[] = {
        {u"D:(D;;GA;;;NU)(A;;GA;;;WD)", u"D:(D;;GA;;;NU)(A;;GA;;;WD)"},
        {u"D:(A;;GX;;;BU)", u"D:(A;;GX;;;BU)"},
        {u"D:AI(A;;GA;;;SY)(A;;GA;;;BA)(A;;GR;;;BU)", u"D:AI(A;;GA;;;SY)(A;;GA;;;BA)(A;;GR;;;BU)"},
        {u"D:AR", u"D:AR"},
        {u"D:", u"D:"},
        {u"D:NO_ACCESS_CONTROL", u"D:NO_ACCESS_CONTROL"},
        {u"O:BAG:SYD:PAI(A;OICI;FA;;;BU)", u"O:BAG:SYD:PAI(A;OICI;FA;;;BU)"},
        // Generic execute and write, in either order, are written lowest bit first.
        {u"D:(A;;GXGW;;;BU)", u"D:(A;;GXGW;;;BU)"},
        {u"D:(A;;GWGX;;;BU)", u"D:(A;;GXGW;;;BU)"},
        {u"D:(A;;0x1f01ff;;;WD)", u"D:(A;;FA;;;WD)"},
        {u"D:(A;;1179785;;;WD)", u"D:(A;;FR;;;WD)"},
        {u"D:(A;;RCSDWDWO;;;WD)", u"D:(A;;SDRCWDWO;;;WD)"},
        // A bit without a name puts the whole mask in hexadecimal.
        {u"D:(A;;0x100001;;;WD)", u"D:(A;;0x100001;;;WD)"},
        {u"D:(A;CIOIIDNP;GA;;;S-1-5-32-545)", u"D:(A;OICINPID;GA;;;BU)"},
        {u" O:S-1-22-1-1000  D: (A; ;GA; ; ;S-1-22-1-1000) ",
         u"O:S-1-22-1-1000D:(A;;GA;;;S-1-22-1-1000)"},
        {u"G:S-1-5-21-1-2-3-513O:SY", u"O:SYG:S-1-5-21-1-2-3-513"},
        // An authority in hexadecimal ends after twelve digits, before a part's letter.
        {u"O:S-1-2222221002220D:", u"O:S-1-0x020566B185ECD:"},
        {u"S:(ML;;NW;;;LW)", u"S:(ML;;NW;;;LW)"},
        {u"S:(AU;SAFA;GA;;;WD)D:(A;;GA;;;WD)", u"D:(A;;GA;;;WD)S:(AU;SAFA;GA;;;WD)"},
    };
    for (const Cas& c : cas) {
        DescripteurSecurite d;
        ASSERT_EQ(SddlVersDescripteur(c.Texte, d), ERROR_SUCCESS) << Utf8(c.Texte);
        EXPECT_EQ(Utf8(DescripteurVersSddl(d, kTout)), Utf8(c.Ecrit)) << Utf8(c.Texte);
        // The written text is parsed again and must give an equal descriptor, so the writer may
        // change the spelling but not the meaning.
        DescripteurSecurite relu;
        ASSERT_EQ(SddlVersDescripteur(c.Ecrit, relu), ERROR_SUCCESS) << Utf8(c.Ecrit);
        EXPECT_EQ(relu, d) << Utf8(c.Ecrit);
    }
}

TEST(Sddl, ListeAbsenteNulleOuVide) {
    // Four states that must stay distinct. In Windows terms a null list grants everyone access
    // while an empty one grants none, so confusing them would reverse the result.
    DescripteurSecurite absente, nulle, vide, entrees;
    ASSERT_EQ(SddlVersDescripteur(u"O:SY", absente), ERROR_SUCCESS);
    ASSERT_EQ(SddlVersDescripteur(u"D:NO_ACCESS_CONTROL", nulle), ERROR_SUCCESS);
    ASSERT_EQ(SddlVersDescripteur(u"D:", vide), ERROR_SUCCESS);
    ASSERT_EQ(SddlVersDescripteur(u"D:(D;;GA;;;NU)(A;;GXGW;;;WD)", entrees), ERROR_SUCCESS);
    EXPECT_FALSE(absente.Dacl.Presente);
    EXPECT_TRUE(nulle.Dacl.Presente && nulle.Dacl.Nulle);
    EXPECT_TRUE(vide.Dacl.Presente && !vide.Dacl.Nulle && vide.Dacl.Entrees.empty());
    ASSERT_EQ(entrees.Dacl.Entrees.size(), 2u);
    // The outer parentheses are needed: the preprocessor would otherwise split the braced list
    // into macro arguments at its commas.
    EXPECT_EQ(entrees.Dacl.Entrees[0], (Ace{TypeAce::Refuse, 0, GENERIC_ALL, SidReseau()}));
    EXPECT_EQ(entrees.Dacl.Entrees[1],
              (Ace{TypeAce::Autorise, 0, GENERIC_EXECUTE | GENERIC_WRITE, SidToutLeMonde()}));
}

TEST(Sddl, TextesRefuses) {
    // Limits are tested just past their edge: sixteen sub-authorities where a SID holds at most
    // fifteen, and 4294967296, which is 2^32 and one more than a sub-authority can store.
    const std::u16string cas[] = {
        u"X:",
        u"D",
        u"D:(A;;GA;;;XX)",           // unknown alias
        u"D:(A;;GA;;;DA)",           // domain-relative alias
        u"D:(A;;GA;;;WD",            // unclosed
        u"D:(Z;;GA;;;WD)",           // unknown type
        u"D:(A;;QQ;;;WD)",           // unknown right
        u"D:(A;;G;;;WD)",            // half a right
        u"D:(A;;0x1ffffffff;;;WD)",  // mask beyond 32 bits
        u"D:(A;;0xZ;;;WD)",
        u"D:(A;ZZ;GA;;;WD)",    // unknown flag
        u"D:(A;;GA;;;)",        // no account
        u"D:(A;;GA;;WD)",       // a field short
        u"D:(A;;GA;;;WD;(x))",  // attribute entry
        u"D:(OA;;GA;00000000-0000-0000-0000-000000000000;;WD)",
        u"O:BAO:SY",  // a part twice
        u"D:NO_ACCESS_CONTROL(A;;GA;;;WD)",
        u"O:S-2-5-18",    // revision
        u"O:S-1-5-0x12",  // hexadecimal sub-authority
        u"O:S-1-5-1-2-3-4-5-6-7-8-9-10-11-12-13-14-15-16",
        u"O:S-1-5-4294967296",
        u"D:(A;;GA;;;WD)x",
    };
    for (const std::u16string& texte : cas) {
        DescripteurSecurite d;
        // A known owner is set first, so that a parser writing into its output before failing
        // would be noticed.
        d.Proprietaire = SidSysteme();
        EXPECT_EQ(SddlVersDescripteur(texte, d), ERROR_INVALID_PARAMETER) << Utf8(texte);
        EXPECT_EQ(d.Proprietaire, SidSysteme()) << "left as it was: " << Utf8(texte);
        EXPECT_FALSE(d.Dacl.Presente) << Utf8(texte);
    }
}

TEST(Sddl, PartiesEcritesSelonLesInformationsDemandees) {
    DescripteurSecurite d;
    // The SACL holds an audit entry and a label entry, so the requests below can tell the two
    // apart.
    ASSERT_EQ(SddlVersDescripteur(u"O:BAG:SYD:(A;;GA;;;WD)S:(AU;SA;GA;;;WD)(ML;;NW;;;ME)", d),
              ERROR_SUCCESS);
    EXPECT_EQ(Utf8(DescripteurVersSddl(d, DACL_SECURITY_INFORMATION)), "D:(A;;GA;;;WD)");
    EXPECT_EQ(Utf8(DescripteurVersSddl(d, OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION)),
              "O:BAG:SY");
    // The label flag alone selects the ML entry and leaves the audit entry out; the SACL flag
    // returns both.
    EXPECT_EQ(Utf8(DescripteurVersSddl(d, LABEL_SECURITY_INFORMATION)), "S:(ML;;NW;;;ME)");
    EXPECT_EQ(Utf8(DescripteurVersSddl(d, SACL_SECURITY_INFORMATION)),
              "S:(AU;SA;GA;;;WD)(ML;;NW;;;ME)");
}

TEST(Sddl, TailleDeLaFormeBinaire) {
    struct Cas {
        std::u16string Texte;
        std::uint32_t Taille;
    };
    // The descriptor header takes 20 bytes, a list header 8, an entry 8 plus its SID, and a SID 8
    // plus 4 per sub-authority. WD has one, giving 12; BU has two, giving 16. Thus D:(A;;GA;;;WD)
    // makes 20 + 8 + 8 + 12 = 48. A null list adds nothing, an empty one its 8-byte header.
    const Cas cas[] = {
        {u"D:NO_ACCESS_CONTROL", 20},
        {u"D:", 28},
        {u"D:(A;;GA;;;WD)", 20 + 8 + 8 + 12},
        {u"O:BAG:SYD:(A;;GA;;;BU)", 20 + 16 + 12 + 8 + 8 + 16},
        {u"D:(D;;GA;;;NU)(A;;GA;;;WD)S:(ML;;NW;;;LW)", 20 + 8 + 20 + 20 + 8 + 20},
    };
    for (const Cas& c : cas) {
        DescripteurSecurite d;
        ASSERT_EQ(SddlVersDescripteur(c.Texte, d), ERROR_SUCCESS) << Utf8(c.Texte);
        EXPECT_EQ(d.TailleAutoRelative(), c.Taille) << Utf8(c.Texte);
    }
}

TEST(Sid, TexteEtAlias) {
    struct Cas {
        // Texte is the input, Forme the S-1 spelling, and Sddl the alias when there is one,
        // otherwise the same as Forme.
        std::u16string Texte;
        std::u16string Forme;
        std::u16string Sddl;
    };
    // An authority below 2^32 is written in decimal, so 0x10 becomes 16. From 2^32 on it takes 0x
    // and twelve digits, so 0x1000000000 gains two leading zeros.
    const Cas cas[] = {
        {u"WD", u"S-1-1-0", u"WD"},
        {u"S-1-5-32-545", u"S-1-5-32-545", u"BU"},
        {u"BA", u"S-1-5-32-544", u"BA"},
        {u"S-1-22-1-1000", u"S-1-22-1-1000", u"S-1-22-1-1000"},
        {u"S-1-0x1000000000-7", u"S-1-0x001000000000-7", u"S-1-0x001000000000-7"},
        {u"S-1-0x10-4294967295", u"S-1-16-4294967295", u"S-1-16-4294967295"},
    };
    for (const Cas& c : cas) {
        const auto s = SidDepuisTexte(c.Texte);
        ASSERT_TRUE(s) << Utf8(c.Texte);
        EXPECT_EQ(Utf8(SidEnTexte(*s)), Utf8(c.Forme));
        EXPECT_EQ(Utf8(SidEnSddl(*s)), Utf8(c.Sddl));
    }
    EXPECT_EQ(UidDeSid(SidUtilisateurUnix(1000)), 1000u);
    EXPECT_EQ(GidDeSid(SidGroupeUnix(7)), 7u);
    // A group's SID gives no user number, so user 7 and group 7 cannot be mistaken for each other.
    EXPECT_FALSE(UidDeSid(SidGroupeUnix(7)));
    EXPECT_FALSE(GidDeSid(SidUtilisateurs()));
}

}  // namespace
}  // namespace vx::plateforme
