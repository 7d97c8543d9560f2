#include <gtest/gtest.h>

#include <fstream>

#include "foundation/streams/MemoryStream.h"
#include "foundation/text/Utf.h"
#include "platform/systemefichiers/SystemeFichiers.h"
#include "serialisation/tests/OutilsEssai.h"
#include "serialisation/versions/InfosVersionExecutable.h"
#include "serialisation/versions/VersionFichier.h"
#include "serialisation/versions/VersionProduit.h"
#include "serialisation/xml/XMLUtils.h"
#include "testing/DossierTemporaire.h"

namespace vx {
namespace {

// The document's text from its root element on, line breaks removed.
String SansDeclaration(const String& AXml) {
    String texte = AXml.substr(AXml.find(u"<r>"));
    std::erase(texte, u'\n');
    return texte;
}

TEST(Version, ByteFormIsCompactOnlyWhenEveryNumberFitsAByte) {
    struct Cas {
        TypeVersion Version;
        Octets Attendu;
    };
    const Cas cas[] = {
        {TypeVersion{8, 0, 1, 42}, {0x08, 0x00, 0x01, 0x2A}},
        {TypeVersion{2024, 1, 0, 7},
         {0xFF, 0x00, 0x00, 0x07, 0xE8, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
          0x00, 0x07}},
        {TypeVersion{255, 1}, {0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x01}},
        {TypeVersion{254, 255}, {0xFE, 0xFF}},
        {TypeVersion{1, 255}, {0x01, 0xFF}},
        {TypeVersion{1, 256}, {0xFF, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x01, 0x00}},
        {TypeVersion{4000000000u}, {0xFF, 0xEE, 0x6B, 0x28, 0x00}},
        {TypeVersion{}, {}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(Utf16VersUtf8(c.Version.EnChaine(u".")));
        EXPECT_EQ(static_cast<Octets>(c.Version), c.Attendu);
        EXPECT_EQ(TypeVersion::DepuisOctets(c.Attendu).Numeros(), c.Version.Numeros());
    }
}

TEST(Version, LongByteFormMustHoldWholeNumbers) {
    for (const Octets& faux : {Octets{0xFF, 0x00, 0x00}, Octets{0xFF, 0, 0, 0, 1, 0}}) {
        try {
            TypeVersion::DepuisOctets(faux);
            ADD_FAILURE() << "accepted " << faux.size() << " bytes";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), u"Numéros de version invalides.");
        }
    }
    EXPECT_TRUE(TypeVersion::DepuisOctets({0xFF}).EstVide());
}

TEST(Version, OrderIsNumberByNumberWithPrefixesFirst) {
    const TypeVersion croissantes[] = {TypeVersion{},        TypeVersion{1, 2},
                                       TypeVersion{1, 2, 0}, TypeVersion{1, 2, 0, 1},
                                       TypeVersion{1, 3},    TypeVersion{1, 4000000000u},
                                       TypeVersion{2}};
    const int n = static_cast<int>(std::size(croissantes));
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const int attendu = i < j ? -1 : (i > j ? 1 : 0);
            EXPECT_EQ(TypeVersion::Comparer(croissantes[i], croissantes[j]), attendu)
                << i << " " << j;
            EXPECT_EQ(TComparerVersion::ComparerVersion(&croissantes[i], &croissantes[j]), attendu);
            EXPECT_EQ(croissantes[i] < croissantes[j], i < j);
            EXPECT_EQ(croissantes[i] == croissantes[j], i == j);
            EXPECT_EQ(croissantes[i] >= croissantes[j], i >= j);
        }
    TComparerVersion comparer;
    auto comparateur = comparer.GetComparateur();
    EXPECT_LT(comparateur->Comparer(&croissantes[1], &croissantes[2]), 0);
}

TEST(Version, CutPadTextAndSpecialVersions) {
    using Numeros = std::vector<std::uint32_t>;
    EXPECT_EQ(TypeVersion(TypeVersion({1, 2, 3, 4}), 3).Numeros(), (Numeros{1, 2, 3}));
    EXPECT_EQ(TypeVersion(TypeVersion({1, 2}), 4).Numeros(), (Numeros{1, 2, 0, 0}));
    EXPECT_EQ(TypeVersion({2024, 1, 0, 7}).EnChaine(u"."), u"2024.1.0.7");
    EXPECT_EQ(TypeVersion({1, 2, 3}).EnChaine(u".", 1), u"2.3");
    EXPECT_EQ(TypeVersion({1, 2, 3}).EnChaine(u".", 3), u"");
    EXPECT_EQ(TypeVersion({4000000000u, 0}).EnChaine(u"-"), u"4000000000-0");
    EXPECT_EQ(TypeVersion({7, 1}).VersionMajeure(), 7u);
    EXPECT_EQ(TypeVersion{}.VersionMajeure(), 0u);
    EXPECT_TRUE((TypeVersion{1, 0, 0, 128}.EstVersionSpeciale()));
    EXPECT_FALSE((TypeVersion{1, 0, 0, 127}.EstVersionSpeciale()));
    EXPECT_FALSE((TypeVersion{1, 0, 128}.EstVersionSpeciale()));
    EXPECT_FALSE((TypeVersion{1, 0, 0, 128, 0}.EstVersionSpeciale()));
}

TEST(Version, FormatterFormIsCountThenCardinals) {
    TMemoryStream flux;
    essai::PFormateurBinaire f(Creer<TBinaryFormatter>(&TEncodage::UTF8(), &flux));
    const TypeVersion v{2024, 4000000000u, 0};
    v.Serialiser(*f);
    TypeVersion{}.Serialiser(*f);
    // Independent of the version: the same values written one by one.
    TMemoryStream attendu;
    essai::PFormateurBinaire g(Creer<TBinaryFormatter>(&TEncodage::UTF8(), &attendu));
    g->WriteInteger(3);
    g->WriteCardinal(2024);
    g->WriteCardinal(4000000000u);
    g->WriteCardinal(0);
    g->WriteInteger(0);
    EXPECT_EQ(flux.GetContenu(), attendu.GetContenu());

    flux.Seek(0, soBeginning);
    TypeVersion lue{9}, vide{9};
    lue.Deserialiser(*f);
    vide.Deserialiser(*f);
    EXPECT_EQ(lue.Numeros(), v.Numeros());
    EXPECT_TRUE(vide.EstVide());
}

TEST(Version, FormatterRefusesNegativeOrLyingCounts) {
    TMemoryStream flux;
    essai::PFormateurBinaire f(Creer<TBinaryFormatter>(&TEncodage::UTF8(), &flux));
    f->WriteInteger(-1);
    f->WriteInteger(1000000);  // far more numbers than the stream holds
    f->WriteCardinal(1);
    flux.Seek(0, soBeginning);
    TypeVersion v;
    EXPECT_THROW(v.Deserialiser(*f), EConvertError);
    EXPECT_ANY_THROW(v.Deserialiser(*f));
}

TEST(Version, XmlFormReplacesTheFirstElementAndReadsBack) {
    auto doc = TXMLUtils::NouveauDocumentAvecRacine(u"r");
    auto racine = doc->GetDocumentElement();
    TXMLUtils::AjouterNoeudTexte(racine.get(), u"TypeVersion", u"ancienne");
    TXMLUtils::AjouterNoeudTexte(racine.get(), u"Autre", u"x");
    TypeVersion{2024, 1, 0, 4000000000u}.SerialiserDansXml(racine.get());
    EXPECT_EQ(SansDeclaration(doc->GetXml()),
              u"<r><Autre>x</Autre><TypeVersion><Numero>2024</Numero><Numero>1</Numero>"
              u"<Numero>0</Numero><Numero>4000000000</Numero></TypeVersion></r>");
    TypeVersion lue;
    lue.DeserialiserDepuisXml(racine.get());
    EXPECT_EQ(lue.Numeros(), (std::vector<std::uint32_t>{2024, 1, 0, 4000000000u}));

    TypeVersion{}.SerialiserDansXml(racine.get());
    EXPECT_EQ(SansDeclaration(doc->GetXml()), u"<r><Autre>x</Autre><TypeVersion/></r>");
}

TEST(Version, XmlWithoutElementIsEmptyAndBadNumbersRaise) {
    auto doc = TXMLUtils::NouveauDocument();
    doc->LoadXML(u"<r><Autre/></r>");
    TypeVersion v{1};
    v.DeserialiserDepuisXml(doc->GetDocumentElement().get());
    EXPECT_TRUE(v.EstVide());
    for (const String faux : {u"x1", u"-1", u"4294967296", u"$10", u" 1"}) {
        doc->LoadXML(u"<r><TypeVersion><Numero>1</Numero><Numero>" + faux +
                     u"</Numero></TypeVersion></r>");
        TypeVersion w{5};
        EXPECT_THROW(w.DeserialiserDepuisXml(doc->GetDocumentElement().get()), EConvertError)
            << Utf16VersUtf8(faux);
        EXPECT_EQ(w.Numeros(), std::vector<std::uint32_t>{5});
    }
}

TEST(Version, OwnProgramAnswersTheBuildVersionOtherFilesHaveNone) {
    const TypeVersion produit(
        std::vector<std::uint32_t>(kVersionProduit.begin(), kVersionProduit.end()));
    std::string exe;
    ASSERT_TRUE(plateforme::CheminExecutable(exe));
    EXPECT_EQ(Version::VersionFichier(Utf8VersUtf16(exe)).Numeros(), produit.Numeros());
    EXPECT_EQ(InfosVersionExecutable::VersionExecutable().Numeros(), produit.Numeros());
    EXPECT_EQ(InfosVersionExecutable::PlateformeBinaires(), TypePlateforme::linux64);

    tests::TDossierTemporaire dossier;
    const std::string autre = (dossier.Chemin() / "autre.so").string();
    std::ofstream(autre) << "ELF";
    const String manquant = Utf8VersUtf16((dossier.Chemin() / "absent").string());
    struct Cas {
        String Fichier;
        String Cause;
    };
    for (const auto& c : {Cas{Utf8VersUtf16(autre), u"(50)"}, Cas{manquant, u"(2)"}}) {
        try {
            Version::VersionFichier(c.Fichier);
            ADD_FAILURE() << "a version for " << Utf16VersUtf8(c.Fichier);
        } catch (const Exception& e) {
            const String debut =
                u"Impossible de lire les informations de version du fichier " + c.Fichier + u"\r\n";
            EXPECT_EQ(e.Message().substr(0, debut.size()), debut);
            EXPECT_EQ(e.Message().substr(e.Message().size() - c.Cause.size()), c.Cause);
        }
    }
}

}  // namespace
}  // namespace vx
