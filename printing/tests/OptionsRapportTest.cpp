#include <gtest/gtest.h>

#include "printing/options/OptionsRapport.h"

namespace vx {
namespace {

TEST(OptionsRapportTest, ValeursParDefautEtArbreVide) {
    TOptionsRapport options;
    TProprietes vide;
    options.LireProps(vide);
    EXPECT_EQ(options.Orientation, poLandscape);
    EXPECT_TRUE(options.AvecDate);
    EXPECT_TRUE(options.AvecPied);
    EXPECT_TRUE(options.Pied.empty());
    EXPECT_EQ(options.MargesPage.Gauche(), 1.0);
    EXPECT_EQ(options.MargesPage.Bas(), 1.0);
    EXPECT_EQ(options.TaillesEnteteEtPied.Haut(), 0.5);
    EXPECT_EQ(options.MargePiedPage.Vertical(), 0.3);
    EXPECT_EQ(options.GetZoomApercu(poPortrait), 100);
    EXPECT_EQ(options.PolicePied.Nom, u"Arial");
    EXPECT_EQ(options.PolicePied.TailleSouhaitee, 8);
}

TEST(OptionsRapportTest, EcrireEtRelire) {
    TOptionsRapport source;
    source.Orientation = poPortrait;
    source.AvecDate = false;
    source.AvecBase = true;
    source.Pied = {u"Première ligne", u"", u"Troisième"};
    source.MargesPage.SetHaut(2.5);
    source.MargesPage.SetDroite(0.75);
    source.PolicePied.Nom = u"Tahoma";
    source.PolicePied.TailleSouhaitee = 10;
    source.SetZoomApercu(poLandscape, 150);
    TProprietes arbre;
    source.EcrireProps(arbre);
    EXPECT_EQ(arbre.GetAvecException(u"Page.Pied").VersString(),
              u"Première ligne\r\n\r\nTroisième");
    EXPECT_EQ(arbre.GetAvecException(u"Page.Marges.Haut").TypeProp, TypeTypeProp::tvDouble);

    TOptionsRapport lue;
    lue.LireProps(arbre);
    EXPECT_EQ(lue.Orientation, poPortrait);
    EXPECT_FALSE(lue.AvecDate);
    EXPECT_TRUE(lue.AvecBase);
    EXPECT_EQ(lue.Pied, source.Pied);
    EXPECT_EQ(lue.MargesPage.Haut(), 2.5);
    EXPECT_EQ(lue.MargesPage.Droite(), 0.75);
    EXPECT_EQ(lue.MargesPage.Gauche(), 1.0);
    EXPECT_EQ(lue.PolicePied.Nom, u"Tahoma");
    EXPECT_EQ(lue.PolicePied.TailleSouhaitee, 10);
    EXPECT_EQ(lue.GetZoomApercu(poLandscape), 150);
    EXPECT_EQ(lue.GetZoomApercu(poPortrait), 100);
}

TEST(OptionsRapportTest, UneCleDUnAutreTypeArreteLaLecture) {
    TProprietes arbre;
    arbre.Ajouter(u"Orientation", TypeValeurProp::DepuisInteger(0));
    arbre.Ajouter(u"Page.Entete.Date", TypeValeurProp::DepuisBoolean(false));
    arbre.Ajouter(u"Page.Marges.Haut", TypeValeurProp::DepuisString(u"large"));
    arbre.Ajouter(u"Page.AvecPied", TypeValeurProp::DepuisBoolean(false));
    TOptionsRapport options;
    EXPECT_ANY_THROW(options.LireProps(arbre));
    EXPECT_EQ(options.Orientation, poPortrait);
    EXPECT_FALSE(options.AvecDate);
    EXPECT_TRUE(options.AvecPied);  // after the failure: not read
}

TEST(OptionsRapportTest, ZoomBorne) {
    TProprietes arbre;
    arbre.Ajouter(u"ZoomApercu.Portrait", TypeValeurProp::DepuisInteger(5));
    arbre.Ajouter(u"ZoomApercu.Paysage", TypeValeurProp::DepuisInteger(1000));
    TOptionsRapport options;
    options.LireProps(arbre);
    EXPECT_EQ(options.GetZoomApercu(poPortrait), kZoomMin);
    EXPECT_EQ(options.GetZoomApercu(poLandscape), kZoomMax);
}

TEST(OptionsRapportTest, EnTetePagePresente) {
    struct Cas {
        bool Date, Page, Base;
        const char16_t* NomBase;
        bool Etab;
        const char16_t* Entete;
        bool Temporaire, Attendu;
    };
    for (const Cas& c : {Cas{false, false, false, u"", false, u"", false, false},
                         Cas{true, false, false, u"", false, u"", false, true},
                         Cas{false, true, false, u"", false, u"", false, true},
                         Cas{false, false, true, u"  ", false, u"", false, false},
                         Cas{false, false, true, u"Base", false, u"", false, true},
                         Cas{false, false, false, u"Base", true, u" ", false, false},
                         Cas{false, false, false, u"", true, u"Lycée", false, true},
                         Cas{false, false, false, u"", false, u"", true, true}}) {
        TOptionsRapport o;
        o.AvecDate = c.Date;
        o.AvecPage = c.Page;
        o.AvecBase = c.Base;
        o.NomBase = c.NomBase;
        o.AvecNomEtab = c.Etab;
        o.EnteteGauche = c.Entete;
        o.VersionTemporaireOrigineClientServeur = c.Temporaire;
        EXPECT_EQ(o.EnTetePagePresente(), c.Attendu)
            << c.Date << c.Page << c.Base << c.Etab << c.Temporaire;
    }
}

TEST(OptionsImprimableTest, ValeursEtCles) {
    TOptionsImprimable source;
    EXPECT_EQ(source.Titre, u"Titre non précisé");
    EXPECT_EQ(source.RenduTitre.Police.TailleSouhaitee, 12);
    EXPECT_EQ(source.RenduTitre.Alignement, taCenter);
    EXPECT_EQ(source.Police.TailleMin, 3);
    EXPECT_EQ(source.MargesTexte.Gauche(), 0.04);
    source.GestionRenvois = impRenvoisApresPage;
    source.EstRenvoisParBloc = true;
    source.RenduTitre.Police.Nom = u"Verdana";
    source.IdentModelePied = 7;
    source.IdentModeleEnteteEtab = 9;
    TProprietes arbre;
    source.EcrireProps(arbre);
    TOptionsImprimable lue;
    lue.LireProps(arbre);
    EXPECT_EQ(lue.GestionRenvois, impRenvoisApresPage);
    EXPECT_TRUE(lue.EstRenvoisParBloc);
    EXPECT_EQ(lue.RenduTitre.Police.Nom, u"Verdana");
    EXPECT_EQ(lue.IdentModelePied, 7U);
    EXPECT_EQ(lue.IdentModeleEnteteEtab, 9U);
}

TEST(OptionsImprimableTest, UnModeleDePiedSigneEstIgnore) {
    TProprietes arbre;
    arbre.Ajouter(u"Pied.IdentModelePied", TypeValeurProp::DepuisInteger(12));
    arbre.Ajouter(u"EstRenvoisParBloc", TypeValeurProp::DepuisBoolean(true));
    TOptionsImprimable options;
    options.LireProps(arbre);
    EXPECT_EQ(options.IdentModelePied, 0U);
    EXPECT_TRUE(options.EstRenvoisParBloc);
}

}  // namespace
}  // namespace vx
