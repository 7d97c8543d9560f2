#include <gtest/gtest.h>

#include "foundation/core/Exception.h"
#include "printing/options/OptionsCible.h"
#include "printing/tests/OutilsImpression.h"

namespace vx {
namespace {

class OptionsCibleTest : public ::testing::Test {
protected:
    tests::TImprimantesEssai Aucune{{}, -1};
};

TEST_F(OptionsCibleTest, UnArbreVideGardeLesValeursParDefaut) {
    TProprietes vide;
    TOptionsCiblePDF pdf;
    pdf.LireProps(vide);
    EXPECT_FALSE(pdf.UnDocumentParRessource);
    EXPECT_TRUE(pdf.PDFImprimable);
    EXPECT_FALSE(pdf.PDFProtegeParMdp);
    EXPECT_TRUE(pdf.PDFMotDePasse.empty());
    EXPECT_EQ(pdf.RenduImage.FormatDocument, impA4);
    EXPECT_EQ(pdf.RenduImage.UniteDocumentPersonnalise, imgMillimetre);
    EXPECT_EQ(pdf.RenduImage.TailleDocumentPersonnaliseX(), 1024);
    EXPECT_TRUE(pdf.ConfirmationRepertoire);

    TOptionsCibleImprimante imprimante;
    imprimante.LireProps(vide);
    EXPECT_EQ(imprimante.NbCopies, 1);
    EXPECT_EQ(imprimante.FormatPapier, 0);
    EXPECT_FALSE(imprimante.NoirEtBlanc);
    EXPECT_EQ(TOptionsCibleImage().RenduImage.FormatDocument, impPersonnalise);
}

TEST_F(OptionsCibleTest, EcrireEtRelire) {
    TOptionsCibleImprimante source;
    source.UnDocumentParRessource = true;
    source.FormatPapier = 9;
    source.CopiesTriees = true;
    source.NoirEtBlanc = true;
    source.LisibiliteNoirEtBlanc = true;
    TProprietes arbre;
    source.EcrireProps(arbre);
    source.EcrireProps(arbre);  // written twice into the same node: replaced
    EXPECT_EQ(arbre.GetAvecException(u"FormatPapier").TypeProp, TypeTypeProp::tvInteger);
    TOptionsCibleImprimante lue;
    lue.LireProps(arbre);
    EXPECT_TRUE(lue.UnDocumentParRessource);
    EXPECT_EQ(lue.FormatPapier, 9);
    EXPECT_TRUE(lue.CopiesTriees);
    EXPECT_TRUE(lue.NoirEtBlanc);
    EXPECT_TRUE(lue.LisibiliteNoirEtBlanc);
}

TEST_F(OptionsCibleTest, UneCleDUnAutreTypeArreteLaLecture) {
    TProprietes arbre;
    arbre.Ajouter(u"UnDocumentParRessource", TypeValeurProp::DepuisBoolean(true));
    arbre.Ajouter(u"CopiesTriees", TypeValeurProp::DepuisBoolean(true));
    arbre.Ajouter(u"FormatPapier", TypeValeurProp::DepuisString(u"A4"));
    arbre.Ajouter(u"NoirEtBlanc", TypeValeurProp::DepuisBoolean(true));
    TOptionsCibleImprimante options;
    EXPECT_ANY_THROW(options.LireProps(arbre));
    EXPECT_TRUE(options.UnDocumentParRessource);  // read before the failure
    EXPECT_TRUE(options.CopiesTriees);
    EXPECT_FALSE(options.NoirEtBlanc);  // after it
}

TEST_F(OptionsCibleTest, TailleDImageBorneeALaLecture) {
    struct Cas {
        int X, Y, XLu, YLu;
    };
    for (const Cas& c : {Cas{5000, 10, 3000, 100}, Cas{10, 9000, 10, 9000}}) {
        TProprietes arbre;
        arbre.Ajouter(u"TailleDocumentPersonnaliseX", TypeValeurProp::DepuisInteger(c.X));
        arbre.Ajouter(u"TailleDocumentPersonnaliseY", TypeValeurProp::DepuisInteger(c.Y));
        TOptionsCibleImage options;
        options.LireProps(arbre);
        EXPECT_EQ(options.RenduImage.TailleDocumentPersonnaliseX(), c.XLu) << c.X;
        EXPECT_EQ(options.RenduImage.TailleDocumentPersonnaliseY(), c.YLu) << c.Y;
    }
}

TEST_F(OptionsCibleTest, LesClesDImageSousImageHTMLSontLuesPuisEcritesDansLeNoeud) {
    TProprietes arbre;
    arbre.Ajouter(u"FormatDocument", TypeValeurProp::DepuisInteger(impA3));  // not looked at
    arbre.Ajouter(u"ImageHTML.FormatDocument", TypeValeurProp::DepuisInteger(impA5));
    arbre.Ajouter(u"ImageHTML.TailleDocumentPersonnaliseX", TypeValeurProp::DepuisInteger(640));
    arbre.Ajouter(u"ImageHTML.UniteDocumentPersonnalise",
                  TypeValeurProp::DepuisInteger(imgMillimetre));
    TOptionsCibleImage options;
    options.LireProps(arbre);
    EXPECT_EQ(options.RenduImage.FormatDocument, impA5);
    EXPECT_EQ(options.RenduImage.TailleDocumentPersonnaliseX(), 640);
    EXPECT_EQ(options.RenduImage.UniteDocumentPersonnalise, imgMillimetre);

    TProprietes ecrit;
    options.EcrireProps(ecrit);
    EXPECT_FALSE(ecrit.ProprieteExiste(u"ImageHTML"));
    EXPECT_EQ(ecrit.Get(u"FormatDocument", -1), impA5);
    EXPECT_EQ(ecrit.Get(u"TailleDocumentPersonnaliseX", -1), 640);
}

TEST_F(OptionsCibleTest, LeMotDePasseNEstJamaisEcritEnClair) {
    TOptionsCiblePDF pdf;
    pdf.PDFProtegeParMdp = true;
    pdf.PDFMotDePasse = u"s3cret";
    TProprietes arbre;
    pdf.EcrireProps(arbre);
    const String stocke = arbre.GetAvecException(u"PDFMdP").VersString();
    EXPECT_EQ(stocke.find(u"s3cret"), String::npos);
    TOptionsCiblePDF lue;
    lue.LireProps(arbre);
    EXPECT_EQ(lue.PDFMotDePasse, u"s3cret");
    EXPECT_TRUE(lue.PDFProtegeParMdp);
}

TEST_F(OptionsCibleTest, UnMotDePasseStockeEnClairEstPrisUneFoisPuisChiffre) {
    TProprietes arbre;
    arbre.Ajouter(u"PDFMdP", TypeValeurProp::DepuisString(u"ancien"));
    TOptionsCiblePDF pdf;
    pdf.LirePropsEtProteger(arbre);
    EXPECT_EQ(pdf.PDFMotDePasse, u"ancien");
    const String stocke = arbre.GetAvecException(u"PDFMdP").VersString();
    EXPECT_NE(stocke, u"ancien");
    EXPECT_EQ(stocke.find(u"ancien"), String::npos);
    // What is stored now reads back as the same password, enciphered.
    TOptionsCiblePDF relue;
    relue.LireProps(arbre);
    EXPECT_EQ(relue.PDFMotDePasse, u"ancien");
    // An enciphered value is left as it is.
    relue.LirePropsEtProteger(arbre);
    EXPECT_EQ(arbre.GetAvecException(u"PDFMdP").VersString(), stocke);
}

TEST_F(OptionsCibleTest, SansImprimanteLesMargesNonImprimablesSontNulles) {
    TOptionsCibleImprimante options;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(options.MargesNonImprimable.Valeur(i), 0.0) << i;
    EXPECT_EQ(options.MargesNonImprimable.Unite(), impCentimetre);
}

TEST(OptionsCibleImprimanteTest, MargesNonImprimablesDeLImprimante) {
    TImprimante imprimante = tests::ImprimanteEssai("A", 600, 300);
    imprimante.DecalagePhysique = {100, 35};  // 4.233 mm and 2.963 mm
    tests::TImprimantesEssai liste({imprimante}, 0);
    TOptionsCibleImprimante options;
    EXPECT_DOUBLE_EQ(options.MargesNonImprimable.Gauche(), 0.43);
    EXPECT_DOUBLE_EQ(options.MargesNonImprimable.Haut(), 0.30);
    EXPECT_DOUBLE_EQ(options.MargesNonImprimable.Droite(), 0.43);
    EXPECT_DOUBLE_EQ(options.MargesNonImprimable.Bas(), 0.30);
}

TEST_F(OptionsCibleTest, Copies) {
    TOptionsCiblePDF source;
    source.PDFMotDePasse = u"mdp";
    source.OuvertureFichier = true;
    source.RenduImage.FormatDocument = impA3;
    source.Repertoire = u"/tmp/pdf";
    TOptionsCiblePDF copie;
    copie.Assign(source);
    EXPECT_EQ(copie.PDFMotDePasse, u"mdp");
    EXPECT_EQ(copie.RenduImage.FormatDocument, impA3);
    EXPECT_EQ(copie.Repertoire, u"/tmp/pdf");
    EXPECT_FALSE(copie.OuvertureFichier);  // not copied

    TOptionsCibleImprimante imprimante;
    imprimante.LisibiliteNoirEtBlanc = true;
    imprimante.FormatPapierDisponible = {u"A4"};
    TOptionsCibleImprimante autre;
    autre.FormatPapierDisponible = {u"A3"};
    autre.Assign(imprimante);
    EXPECT_EQ(autre.FormatPapierDisponible, (std::vector<String>{u"A3", u"A4"}));  // appended
    EXPECT_FALSE(autre.LisibiliteNoirEtBlanc);                                     // not copied
    EXPECT_THROW(autre.Assign(source), EArgumentException);
}

}  // namespace
}  // namespace vx
