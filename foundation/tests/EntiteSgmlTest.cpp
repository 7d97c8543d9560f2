/*
 * Checks the character entities and the tables that find them by name or by character. An entity
 * works out its text, its named form and its numeric form when created. The SGML, XML and HTML
 * tables share the same searches but hold different names: a numeric name, or a character without
 * a name, still gets an entity made on the spot. The Try form reports a failure with false and a
 * null reference, the other form with EConvertError. The HTML table is shared, created on first
 * request and released by a finaliser.
 */
#include <gtest/gtest.h>

#include <set>

#include "foundation/core/Exception.h"
#include "foundation/entities/EntiteSgml.h"
#include "foundation/entities/EntitesHtml.h"
#include "foundation/objects/ClasseFinalisable.h"
#include "foundation/text/Utf.h"

namespace vx {
namespace {

TEST(EntiteSgml, TextesCalculesALaCreation) {
    struct Cas {
        std::uint32_t Caractere;
        const char16_t* Nom;
        String Texte;
        String Entite;
        String Numerique;
    };
    // With no name, the entity form falls back to the numeric one, so 8239 gives the same string
    // twice. The number stays that of the code point: U+1F600 is written 128512 even though its
    // text takes two units.
    const Cas cas[] = {
        {233, u"eacute", u"é", u"&eacute;", u"&#233;"},
        {8239, u"", u"\u202F", u"&#8239;", u"&#8239;"},
        {0x1F600, u"", u"\U0001F600", u"&#128512;", u"&#128512;"},  // a surrogate pair
        {0, u"", String(1, u'\0'), u"&#0;", u"&#0;"},
    };
    for (const auto& c : cas) {
        RefPtr<IEntiteSgml> e = Creer<TEntiteSgml>(c.Caractere, c.Nom);
        EXPECT_EQ(e->GetCaractere(), c.Caractere);
        EXPECT_EQ(e->GetTexte(), c.Texte) << c.Caractere;
        EXPECT_EQ(e->GetEntite(), c.Entite);
        EXPECT_EQ(e->GetEntiteNumerique(), c.Numerique);
    }
    // A code point outside Unicode keeps its number; its text is the
    // replacement character.
    RefPtr<IEntiteSgml> horsUnicode = Creer<TEntiteSgml>(4294967295u);
    // 4294967295 is the largest value of 32 bits: it must be printed unsigned, not as -1.
    EXPECT_EQ(horsUnicode->GetEntite(), u"&#4294967295;");
    EXPECT_EQ(horsUnicode->GetTexte(), u"\uFFFD");
}

TEST(EntiteSgml, RechercheParNom) {
    const TEntitesHtml& html = TEntitesHtmlParDefaut::GetEntitesHtml();
    struct Cas {
        const char16_t* Nom;
        bool Trouve;
        String Texte;
        String Entite;
    };
    // After the # only decimal digits are accepted: no sign, space, hexadecimal form or empty
    // number. Leading zeros do no harm, and the value must fit in 32 bits, so 4294967295 is found
    // and 4294967296 is not.
    const Cas cas[] = {
        {u"eacute", true, u"é", u"&eacute;"},
        {u"Eacute", true, u"É", u"&Eacute;"},
        {u"EACUTE", false, u"", u""},        // names compare with case
        {u"#233", true, u"é", u"&eacute;"},  // numeric, but the table's entity
        {u"#0233", true, u"é", u"&eacute;"},
        {u"#8239", true, u"\u202F", u"&#8239;"},  // not in the table: numeric
        {u"#4294967295", true, u"\uFFFD", u"&#4294967295;"},
        {u"#4294967296", false, u"", u""},  // 2^32
        {u"#", false, u"", u""},
        {u"#-1", false, u"", u""},
        {u"#+65", false, u"", u""},
        {u"#x41", false, u"", u""},
        {u"#6 5", false, u"", u""},
        {u"", false, u"", u""},
        {u"apos", false, u"", u""},  // not an HTML 4.01 entity
    };
    for (const auto& c : cas) {
        // The reference starts on a real entity, so a failed search has to clear it and not merely
        // leave it alone.
        RefPtr<IEntiteSgml> e = Creer<TEntiteSgml>(1u);
        EXPECT_EQ(html.TryChercherEntiteParNom(c.Nom, e), c.Trouve) << Utf16VersUtf8(c.Nom);
        if (c.Trouve) {
            ASSERT_TRUE(e);
            EXPECT_EQ(e->GetTexte(), c.Texte) << Utf16VersUtf8(c.Nom);
            EXPECT_EQ(e->GetEntite(), c.Entite);
        } else {
            EXPECT_FALSE(e) << Utf16VersUtf8(c.Nom);
        }
    }
}

TEST(EntiteSgml, NomInconnuLeveUneException) {
    TEntitesSgml sgml;
    EXPECT_EQ(sgml.ChercherEntiteParNom(u"amp")->GetTexte(), u"&");
    try {
        // The name is valid in HTML, which shows that the tables do not fall back on one another.
        sgml.ChercherEntiteParNom(u"eacute");  // only in the HTML table
        FAIL() << "no exception";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), u"L'entité 'eacute' est inconnue");
    }
    // A number too large for 32 bits raises the same exception type as an unknown name.
    EXPECT_THROW(sgml.ChercherEntiteParNom(u"#99999999999"), EConvertError);
}

TEST(EntiteSgml, TablesSgmlEtXml) {
    TEntitesSgml sgml;
    TEntitesXml xml;
    RefPtr<IEntiteSgml> e;
    for (const char16_t* nom : {u"quot", u"amp", u"lt", u"gt"}) {
        EXPECT_TRUE(sgml.TryChercherEntiteParNom(nom, e));
        EXPECT_TRUE(xml.TryChercherEntiteParNom(nom, e));
    }
    EXPECT_FALSE(sgml.TryChercherEntiteParNom(u"apos", e));
    ASSERT_TRUE(xml.TryChercherEntiteParNom(u"apos", e));
    EXPECT_EQ(e->GetTexte(), u"'");
    // The same apostrophe is written by name in XML and by number in SGML, because only the XML
    // table knows apos. Text written with one table should therefore not be read with another.
    EXPECT_EQ(xml.ChercherEntiteParCaractere(39)->GetEntite(), u"&apos;");
    EXPECT_EQ(sgml.ChercherEntiteParCaractere(39)->GetEntite(), u"&#39;");
    EXPECT_EQ(sgml.ChercherEntiteParCaractere(34)->GetEntite(), u"&quot;");

    // A character the table lacks gives a new numeric entity each time,
    // never added to the table.
    RefPtr<IEntiteSgml> a = sgml.ChercherEntiteParCaractere(233);
    EXPECT_EQ(a->GetEntite(), u"&#233;");
    // The comparison is between objects, not contents. Holding the first entity in a keeps it
    // alive, so the second cannot reuse its address and look like the same one.
    EXPECT_NE(a, sgml.ChercherEntiteParCaractere(233));
    // A character of the table gives back the one stored object each time.
    EXPECT_EQ(sgml.ChercherEntiteParCaractere(60), sgml.ChercherEntiteParCaractere(60));
}

TEST(EntitesHtml, LaTableDeHtml401) {
    const TEntitesHtml& html = TEntitesHtmlParDefaut::GetEntitesHtml();
    EXPECT_EQ(html.Nombre(), 252u);

    // Every character of the table has its own entity: 252 distinct code
    // points, each found back by character under a name.
    // (all of them lie below 10000).
    std::set<std::uint32_t> caracteres;
    // Characters outside the table also return an entity, so e is never tested for null here; what
    // marks a table entry is that its entity form differs from its numeric one. For 233 that is
    // &eacute; against &#233;.
    for (std::uint32_t c = 0; c < 10000; ++c) {
        RefPtr<IEntiteSgml> e = html.ChercherEntiteParCaractere(c);
        if (e->GetEntite() != e->GetEntiteNumerique()) caracteres.insert(c);
    }
    EXPECT_EQ(caracteres.size(), 252u);

    struct Cas {
        const char16_t* Nom;
        std::uint32_t Caractere;
    };
    // clang-format off
    const Cas cas[] = {
        {u"quot", 34},     {u"amp", 38},        {u"lt", 60},       {u"gt", 62},
        {u"nbsp", 160},    {u"shy", 173},       {u"Eacute", 201},  {u"eacute", 233},
        {u"yuml", 255},    {u"OElig", 338},     {u"Yuml", 376},    {u"fnof", 402},
        {u"circ", 710},    {u"Alpha", 913},     {u"Sigma", 931},   {u"sigmaf", 962},
        {u"omega", 969},   {u"thetasym", 977},  {u"piv", 982},     {u"ensp", 8194},
        {u"zwnj", 8204},   {u"rlm", 8207},      {u"mdash", 8212},  {u"bdquo", 8222},
        {u"permil", 8240}, {u"rsaquo", 8250},   {u"oline", 8254},  {u"euro", 8364},
        {u"image", 8465},  {u"weierp", 8472},   {u"alefsym", 8501}, {u"crarr", 8629},
        {u"lArr", 8656},   {u"hArr", 8660},     {u"forall", 8704}, {u"lowast", 8727},
        {u"there4", 8756}, {u"sdot", 8901},     {u"lceil", 8968},  {u"rang", 9002},
        {u"loz", 9674},    {u"diams", 9830},
    };
    // clang-format on
    for (const auto& c : cas) {
        RefPtr<IEntiteSgml> e;
        // The test must stop here on a missing name, since e would be null on the next line.
        ASSERT_TRUE(html.TryChercherEntiteParNom(c.Nom, e)) << Utf16VersUtf8(c.Nom);
        EXPECT_EQ(e->GetCaractere(), c.Caractere) << Utf16VersUtf8(c.Nom);
        // Goes back from the character to the name, so an entry has to be right in both
        // directions.
        EXPECT_EQ(html.ChercherEntiteParCaractere(c.Caractere)->GetEntite(),
                  u"&" + String(c.Nom) + u";");
    }
    // Names outside HTML 4.01: apos, case variants, near misses.
    RefPtr<IEntiteSgml> e;
    for (const char16_t* nom : {u"apos", u"NBSP", u"Euro", u"hellips", u"lArrow"})
        EXPECT_FALSE(html.TryChercherEntiteParNom(nom, e)) << Utf16VersUtf8(nom);
}

TEST(EntitesHtml, TablePartageeLibereeParSonFinaliseur) {
    // After Finaliser this pointer and earlier references to the table are no longer valid; the
    // rest of the test uses only the new one.
    const TEntitesHtml* premiere = &TEntitesHtmlParDefaut::GetEntitesHtml();
    EXPECT_EQ(&TEntitesHtmlParDefaut::GetEntitesHtml(), premiere);

    const std::size_t inscrites = TClasseFinalisable::NombreInscrites(cfFinalisationTardive);
    TEntitesHtmlParDefaut::Finaliser();
    // Asked again after its release, the table is made and registered anew.
    const TEntitesHtml& nouvelle = TEntitesHtmlParDefaut::GetEntitesHtml();
    // The total grows by one: calling Finaliser directly leaves the count as it was, and making
    // the table again registers it once more.
    EXPECT_EQ(TClasseFinalisable::NombreInscrites(cfFinalisationTardive), inscrites + 1);
    EXPECT_EQ(nouvelle.ChercherEntiteParNom(u"euro")->GetCaractere(), 8364u);
}

}  // namespace
}  // namespace vx
