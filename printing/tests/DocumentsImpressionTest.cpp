#include <gtest/gtest.h>

#include "foundation/core/Exception.h"
#include "foundation/text/Utf.h"
#include "printing/documents/DocumentsImpression.h"

namespace vx {
namespace {

std::vector<int> Numeros(const TypeEnsemblePages& APages) {
    std::vector<int> numeros;
    for (const TPage& page : APages.Items()) numeros.push_back(page.FNumeroPage);
    return numeros;
}

TypeListe<TypeDestinataireImpressionCourrier> Destinataire(const char16_t* ANom) {
    TypeDestinataireImpressionCourrier d;
    d.Nom = ANom;
    return TypeListe<TypeDestinataireImpressionCourrier>{d};
}

TEST(EnsemblePagesTest, TrieSansDoublon) {
    TypeEnsemblePages pages;
    EXPECT_TRUE(pages.Add(TPage::Create(5, poPortrait)));
    EXPECT_TRUE(pages.Add(TPage::Create(3, poLandscape)));
    EXPECT_TRUE(pages.Add(TPage::Create(4, poPortrait)));
    EXPECT_FALSE(pages.Add(TPage::Create(4, poLandscape)));
    EXPECT_EQ(Numeros(pages), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(pages[0].FOrientation, poLandscape);
    EXPECT_EQ(pages[-1].FNumeroPage, 5);
    EXPECT_TRUE(pages.Contains(TPage::Create(3, poPortrait)));
    EXPECT_FALSE(pages.Contains(TPage::Create(6, poPortrait)));
    EXPECT_THROW(pages[3], ERangeError);
    EXPECT_THROW(pages[-4], ERangeError);
}

TEST(EnsemblePagesTest, CroissanceEtCopieALEcriture) {
    TypeEnsemblePages pages;
    for (int i = 1; i <= 8; ++i) pages.Add(TPage::Create(i, poPortrait));
    EXPECT_EQ(pages.Capacite(), 8);
    pages.Add(TPage::Create(9, poPortrait));
    EXPECT_EQ(pages.Capacite(), 12);  // 8 + 8 div 2

    TypeEnsemblePages copie = pages;
    EXPECT_TRUE(copie.PartageStockage(pages));
    copie.Add(TPage::Create(0, poPortrait));
    EXPECT_FALSE(copie.PartageStockage(pages));
    EXPECT_EQ(Numeros(pages), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(copie.Count(), 10);
    EXPECT_EQ(copie[0].FNumeroPage, 0);

    pages.Clear();
    EXPECT_TRUE(pages.IsEmpty());
    EXPECT_TRUE(pages.Items().empty());
    EXPECT_EQ(pages.Capacite(), 12);
}

TEST(ListeDocumentsTest, PagesRepartiesParDocument) {
    TListeDocuments liste;
    EXPECT_TRUE(liste.AjouterPage(u"A", 1, poPortrait, false, Destinataire(u"un")));
    EXPECT_TRUE(liste.AjouterPage(u"B", 2, poLandscape, true, Destinataire(u"deux")));
    EXPECT_TRUE(liste.AjouterPage(u"A", 3, poPortrait, true, Destinataire(u"trois")));
    ASSERT_EQ(liste.Count(), 2);
    EXPECT_EQ(liste.GetValeur(0)->Nom(), u"A");
    EXPECT_EQ(Numeros(liste.GetValeur(0)->Pages()), (std::vector<int>{1, 3}));
    EXPECT_EQ(Numeros(liste.GetValeur(1)->Pages()), (std::vector<int>{2}));
    EXPECT_EQ(Numeros(liste.DocumentUnique().Pages()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(liste.NombrePagesTotal(), 3);
    EXPECT_EQ(liste.NombrePagesDocumentCourant(), 1);
    // The last page's recipients and frame are the document's.
    EXPECT_EQ(liste.GetValeur(0)->Destinataires()[0].Nom, u"trois");
    EXPECT_TRUE(liste.GetValeur(0)->AvecCadreAdresse());
    EXPECT_EQ(liste.NumeroPremierePage(), 1);
    EXPECT_EQ(liste.NumeroDernierePage(), 3);
    EXPECT_EQ(liste.GetValeur(2), nullptr);
    EXPECT_EQ(liste.GetValeur(-1), nullptr);

    // A page closed twice is recorded once, whatever the name.
    EXPECT_FALSE(liste.AjouterPage(u"C", 2, poPortrait, false, Destinataire(u"x")));
    EXPECT_EQ(liste.Count(), 2);
    EXPECT_EQ(liste.NombrePagesTotal(), 3);
    EXPECT_EQ(liste.GetValeur(1)->Destinataires()[0].Nom, u"deux");

    // Names are told apart by case; a blank one has a name of its own.
    EXPECT_TRUE(liste.AjouterPage(u"a", 4, poPortrait, false, {}));
    EXPECT_TRUE(liste.AjouterPage(u"   ", 5, poPortrait, false, {}));
    ASSERT_EQ(liste.Count(), 4);
    EXPECT_EQ(liste.GetValeur(2)->Nom(), u"a");
    EXPECT_EQ(liste.GetValeur(3)->Nom(), u"DocumentSansNom");

    liste.Clear();
    EXPECT_EQ(liste.Count(), 0);
    EXPECT_TRUE(liste.DocumentUnique().Pages().IsEmpty());
    EXPECT_EQ(liste.NumeroPremierePage(), 0);
    EXPECT_EQ(liste.NumeroDernierePage(), 0);
}

TEST(ListeDocumentsTest, PlageDePages) {
    TListeDocuments liste;
    for (int page = 1; page <= 5; ++page) liste.AjouterPage(u"A", page, poPortrait, false, {});
    liste.SetPremierePage(0);
    EXPECT_EQ(liste.NumeroPremierePage(), 1);
    liste.SetDernierePage(99);
    EXPECT_EQ(liste.NumeroDernierePage(), 5);
    liste.SetDernierePage(2);
    liste.SetPremierePage(4);  // pushes the last page
    EXPECT_EQ(liste.NumeroPremierePage(), 4);
    EXPECT_EQ(liste.NumeroDernierePage(), 4);
    liste.SetDernierePage(-3);  // pulls the first page
    EXPECT_EQ(liste.NumeroPremierePage(), 1);
    EXPECT_EQ(liste.NumeroDernierePage(), 1);
}

TEST(DocumentTest, NomEnAscii) {
    TDocument document;
    document.SetNom(u"Lettre: Œuvre/été?*");
    const String nom = document.NomEnAscii();
    for (Char c : nom) {
        EXPECT_LT(c, 128) << Utf16VersUtf8(nom);
        EXPECT_EQ(String(u"?*,\"~/\\<>:|").find(c), String::npos) << Utf16VersUtf8(nom);
    }
    EXPECT_NE(nom.find(u"OE"), String::npos) << Utf16VersUtf8(nom);
}

TEST(DestinataireTest, EgaliteSansLesChampsPostaux) {
    TypeDestinataireImpressionCourrier a, b;
    a.Nom = b.Nom = u"Durand";
    a.ChampsMaileva.Ville = u"Lyon";
    EXPECT_TRUE(a.Equals(b));
    b.NumeroCible = 3;
    EXPECT_FALSE(a.Equals(b));
    b.NumeroCible = 0;
    b.ClassDestinataire = &typeid(int);
    EXPECT_FALSE(a.Equals(b));
}

}  // namespace
}  // namespace vx
