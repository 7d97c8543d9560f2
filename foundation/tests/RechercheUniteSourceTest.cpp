#include <gtest/gtest.h>

#include "foundation/developpement/RechercheUniteSource.h"
#include "foundation/lignecommande/LigneDeCommande.h"
#include "foundation/text/Utf.h"
#include "testing/DossierTemporaire.h"

namespace vx {
namespace {

// A project beside the folder of the executable "<tmp>/bin/Console".
class RechercheUniteSource : public ::testing::Test {
protected:
    void SetUp() override {
        FRacine = FDossier.Chemin().string();
        TLigneDeCommande::DefinirParametres({U(FRacine + "/bin/Console")});
        FDossier.Ecrire("Console.dpr",
                        "program Console;\r\nuses\r\n"
                        "  UnitA in '" +
                            FRacine +
                            "/src/UnitA.pas',\r\n"
                            "  SousUnitB in '" +
                            FRacine +
                            "/src/SousUnitB.pas',\r\n"
                            "  UnitB in '" +
                            FRacine + "/src/UnitB.pas';\r\nbegin\r\nend.\r\n");
        FDossier.Ecrire("src/UnitA.pas",
                        "unit UnitA;\ninterface\nuses\n  UnitB,\n  // un commentaire\n  Inconnue;\n"
                        "type\nimplementation\n\n  Uses\n  , UnitA;\nuses\n  UnitB;\nend.\n");
    }
    void TearDown() override { TLigneDeCommande::RetablirParametres(); }
    String U(const std::string& ATexte) const { return Utf8VersUtf16(ATexte); }

    tests::TDossierTemporaire FDossier;
    std::string FRacine;
};

TEST_F(RechercheUniteSource, UniteEtSesUses) {
    TSearchPathUses r;
    ASSERT_TRUE(ChercherUniteSource(u"unita", r, true));
    EXPECT_EQ(r.Erreur, u"");
    EXPECT_EQ(r.SourcePath, U(FRacine + "/src/UnitA.pas"));
    const std::vector<String> interface { U(FRacine + "/src/UnitB.pas"), u"// un commentaire" };
    const std::vector<String> implementation{U(FRacine + "/src/UnitA.pas")};
    EXPECT_EQ(r.UsesInterface, interface);
    EXPECT_EQ(r.UsesImplementation, implementation);
}

TEST_F(RechercheUniteSource, SansUses) {
    TSearchPathUses r;
    ASSERT_TRUE(ChercherUniteSource(u"UnitB", r, false));
    EXPECT_EQ(r.SourcePath, U(FRacine + "/src/UnitB.pas"));
    EXPECT_TRUE(r.UsesInterface.empty());
}

TEST_F(RechercheUniteSource, UniteNonReferencee) {
    for (const char16_t* unite : {u"Inconnue", u"nitB", u""}) {
        TSearchPathUses r;
        r.SourcePath = u"avant";
        EXPECT_FALSE(ChercherUniteSource(unite, r, true));
        EXPECT_EQ(r.Erreur, u"Cette unité n'est pas référencée dans le dpr de cet exécutable");
        EXPECT_EQ(r.SourcePath, u"");
    }
}

TEST_F(RechercheUniteSource, ProjetAbsent) {
    TLigneDeCommande::DefinirParametres({U(FRacine + "/bin/Autre")});
    TSearchPathUses r;
    EXPECT_FALSE(ChercherUniteSource(u"UnitA", r, false));
    EXPECT_EQ(r.Erreur, u"Le dpr n'est pas à l'endroit attendu");
}

}  // namespace
}  // namespace vx
