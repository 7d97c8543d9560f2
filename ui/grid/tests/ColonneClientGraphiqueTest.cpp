// The client-graphic column: its construction forms, the grid each binds
// it to, and what it takes from a column-display utility.

#include <gtest/gtest.h>

#include "foundation/objects/ObjetInterfacable.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXInfoColonneClientGraphique.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/lists/ExceptionsListe.h"
#include "ui/window/controles/Fiche.h"

namespace vx::tests {
namespace {

// A utility that describes every column from its name, so that a value
// read into the wrong field shows.
class TUtilitaireEssai : public Implements<TObjetInterfacable, IUtilitaireAffichageColonneStr> {
public:
    using Implements::Implements;
    // Each text carries its own prefix before the column name, so a long title stored as a hint,
    // for instance, fails its comparison.
    String GetTitreLong(const String& ANom) override { return u"Long " + ANom; }
    // With Court false the short title is empty, which makes the column fall back on the long one.
    String GetTitreCourt(const String& ANom) override { return Court ? u"C" + ANom : String(); }
    TGraphic* GetImage(const String&) override { return nullptr; }
    std::int32_t GetLargeur(const String& ANom) override {
        // The width depends on the name's length, so it differs between columns: "Prenom" gives 40
        // + 6 = 46 and "Age" gives 40 + 3 = 43.
        return 40 + static_cast<std::int32_t>(ANom.size());
    }
    String GetChaineLargeurInitiale(const String& ANom) override { return u"XXXX" + ANom; }
    String GetHintTitre(const String& ANom) override { return u"Bulle " + ANom; }
    bool GetToujoursVisible(const String&) override { return true; }
    bool GetVisibleParDefaut(const String&) override { return true; }
    bool GetEditable(const String&) override { return Editable; }
    // These two switches must be set before the column is created, since its titles and rights are
    // expected to reflect them straight after construction.
    bool Court = true;
    bool Editable = false;
};

// Liste is built with the address of Forme, so the form must be declared first.
struct PanneauEssai {
    TForm Forme{nullptr};
    TVXSkinListe* Liste = new TVXSkinListe(&Forme);
    PanneauEssai() { Liste->SetParent(&Forme); }
};

// The three forms that take a panel add the column to that panel's grid themselves and return a
// plain pointer to it. The caller must not add it again.
TEST(ColonneClientGraphique, LesFormesDuPanneauLaRecensentDansSaGrille) {
    PanneauEssai p;
    // The count is compared with its starting value, so the test does not assume that a new panel
    // has no columns.
    const std::int32_t avant = p.Liste->Grille()->NombreColonnes();
    auto* nom = TVXInfoColonneClientGraphique::CreateNom(p.Liste, {}, u"Nom", 120, u"Le nom");
    auto* titre = TVXInfoColonneClientGraphique::CreateTitre(p.Liste, {}, u"Ville", u"V", u"Ville",
                                                             80, u"", true, nullptr);
    // This form is given a number of characters, 6, where the two others take a width in pixels;
    // it is read back through NombreDefaultChar.
    auto* car = TVXInfoColonneClientGraphique::CreateNbChr(p.Liste, {}, u"Code", u"C", u"Code", u"",
                                                           6, false, nullptr);
    TVelmontListe* grille = p.Liste->Grille();
    EXPECT_EQ(grille->NombreColonnes(), avant + 3);
    EXPECT_EQ(grille->GetColonneParNom(u"Nom"), nom);
    EXPECT_EQ(grille->GetColonneParNom(u"Ville"), titre);
    EXPECT_EQ(grille->GetColonneParNom(u"Code"), car);
    EXPECT_EQ(nom->Grille(), grille);
    EXPECT_EQ(nom->Largeur, 120);
    EXPECT_EQ(nom->HintCelluleTitre(), u"Le nom");
    EXPECT_EQ(titre->TitreCourt, u"V");
    EXPECT_TRUE(titre->ToujoursVisible);
    EXPECT_EQ(car->NombreDefaultChar(), 6);
}

// Being bound to a grid and being listed in it are two separate things. CreateUtil sets the
// column's grid but leaves ownership with the caller, so a lookup by name finds nothing until
// AjouterColonne is called.
TEST(ColonneClientGraphique, LaFormeUtilitaireLieLaGrilleSansLaRecenser) {
    PanneauEssai p;
    TVelmontListe* grille = p.Liste->Grille();
    const std::int32_t avant = grille->NombreColonnes();
    RefPtr<IUtilitaireAffichageColonneStr> u(Creer<TUtilitaireEssai>());
    auto colonne = TVXInfoColonneClientGraphique::CreateUtil(grille, u"Prenom", u, {});
    EXPECT_EQ(grille->NombreColonnes(), avant);
    EXPECT_EQ(grille->GetColonneParNom(u"Prenom"), nullptr);
    EXPECT_EQ(colonne->Grille(), grille);
    EXPECT_EQ(colonne->TitreCourt, u"CPrenom");
    EXPECT_EQ(colonne->TitreLong, u"Long Prenom");
    EXPECT_EQ(colonne->Largeur, 46);
    EXPECT_EQ(colonne->HintCelluleTitre(), u"Bulle Prenom");
    EXPECT_TRUE(colonne->ToujoursVisible);
    EXPECT_EQ(colonne->ChaineLargeurInitialeUC, u"XXXXPrenom");
    // Added by its caller, it is the grid's like any other.
    TVXInfoColonneClientGraphique* gardee = colonne.get();
    grille->AjouterColonne(std::move(colonne));
    EXPECT_EQ(grille->GetColonneParNom(u"Prenom"), gardee);
}

// This form has no fallback: a null utility throws, whereas CreateIO accepts having none and
// leaves the descriptive fields empty.
TEST(ColonneClientGraphique, LaFormeUtilitaireSansUtilitaireEstRefusee) {
    PanneauEssai p;
    EXPECT_THROW(TVXInfoColonneClientGraphique::CreateUtil(p.Liste->Grille(), u"X", nullptr, {}),
                 EInvalidListOperation);
}

TEST(ColonneClientGraphique, UneColonneLibreSansUtilitaireNaQueSonNom) {
    TInterfacesParGuid interfaces;
    // An interface of another identity is not a utility.
    RefPtr<IUtilitaireAffichageColonneStr> autre(Creer<TUtilitaireEssai>());
    // The object does implement the string utility, but it is filed under another interface's
    // identifier. The column looks its utility up by that key, so it must find none and keep its
    // defaults.
    interfaces[IUtilitaireAffichageColonneMinimal::IID] = RefPtr<IInterface>(autre.get());
    auto colonne = TVXInfoColonneClientGraphique::CreateIO(u"Libre", {}, interfaces);
    EXPECT_EQ(colonne->Nom, u"Libre");
    EXPECT_EQ(colonne->TitreCourt, u"");
    EXPECT_EQ(colonne->TitreLong, u"");
    EXPECT_EQ(colonne->Largeur, 0);
    EXPECT_EQ(colonne->HintCelluleTitre(), u"");
    // Without a utility the rights default to refusal: the column is neither allowed nor editable.
    EXPECT_FALSE(colonne->Autorisee);
    EXPECT_FALSE(colonne->Editable());
    EXPECT_FALSE(colonne->ToujoursVisible);
    EXPECT_EQ(colonne->UtilColStr(), nullptr);
    EXPECT_EQ(colonne->Grille(), nullptr);
    // The base defaults are there.
    EXPECT_EQ(colonne->NombreMinChar, 3);
    EXPECT_EQ(colonne->NombreMaxChar, 100);
}

TEST(ColonneClientGraphique, UneColonneLibrePrendCeQueDitLUtilitaire) {
    auto* essai = Creer<TUtilitaireEssai>();
    // Short titles are turned off and editing on before CreateIO reads the utility. The RefPtr
    // made next holds the object for the rest of the test.
    essai->Court = false;
    essai->Editable = true;
    RefPtr<IUtilitaireAffichageColonneStr> u(essai);
    TInterfacesParGuid interfaces{
        {IUtilitaireAffichageColonneStr::IID, RefPtr<IInterface>(u.get())}};
    auto colonne = TVXInfoColonneClientGraphique::CreateIO(u"Age", {}, interfaces);
    EXPECT_EQ(colonne->UtilColStr(), u);
    // An empty short title takes the long one.
    EXPECT_EQ(colonne->TitreCourt, u"Long Age");
    EXPECT_EQ(colonne->TitreLong, u"Long Age");
    EXPECT_EQ(colonne->Largeur, 43);
    // The width given by the utility is also kept as the default width at 96 DPI.
    EXPECT_EQ(colonne->LargeurDefautDPI96(), 43);
    EXPECT_EQ(colonne->HintCelluleTitre(), u"Bulle Age");
    EXPECT_TRUE(colonne->Autorisee);
    EXPECT_TRUE(colonne->Editable());
    EXPECT_TRUE(colonne->ToujoursVisible);
    EXPECT_EQ(colonne->ChaineLargeurInitialeUC, u"XXXXAge");
}

// The shared objects only fill a gap. The free column has no grid, so it takes the one of the
// shared list; the column created on the other panel is handed the same objects and still keeps
// its own.
TEST(ColonneClientGraphique, LesObjetsPartagesDonnentSaGrilleAUneColonneQuiNenAPas) {
    PanneauEssai p, autre;
    TListePartagee partage(p.Liste);
    TObjetsParClasse objets;
    AjouterListePartagee(objets, partage);
    auto libre = TVXInfoColonneClientGraphique::CreateIO(u"Libre", objets, {});
    EXPECT_EQ(libre->Grille(), p.Liste->Grille());
    // A column already bound keeps its grid.
    auto* liee = TVXInfoColonneClientGraphique::CreateNom(autre.Liste, objets, u"Liee", 10, u"");
    EXPECT_EQ(liee->Grille(), autre.Liste->Grille());
    EXPECT_EQ(autre.Liste->Grille()->GetColonneParNom(u"Liee"), liee);
    // Recenser hands a free column to the grid it found.
    auto* recensee = TVXInfoColonneClientGraphique::Recenser(std::move(libre));
    EXPECT_EQ(p.Liste->Grille()->GetColonneParNom(u"Libre"), recensee);
}

// With neither shared objects nor a panel the column has no grid to join, so Recenser throws.
TEST(ColonneClientGraphique, RecenserUneColonneSansGrilleEstRefuse) {
    auto libre = TVXInfoColonneClientGraphique::CreateIO(u"Seule", {}, {});
    EXPECT_THROW(TVXInfoColonneClientGraphique::Recenser(std::move(libre)), EInvalidListOperation);
}

}  // namespace
}  // namespace vx::tests
