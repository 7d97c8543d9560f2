/*
 * Checks how a program copied from a remote disk and run locally recovers its original path and
 * command line. TLancementADistance takes them from the switches of the command line, and asks a
 * replaceable drive test whether the executable's own folder is remote. The singleton wraps one
 * such object, made at first use, so a new command line shows in it only after Finaliser. The
 * tests therefore set the line first and build the object afterwards.
 */
#include <gtest/gtest.h>

#include "foundation/lignecommande/LigneDeCommande.h"
#include "foundation/processus/LancementADistance.h"
#include "foundation/systeme/DisqueVolumeInformations.h"
#include "foundation/text/Utf.h"
#include "testing/DossierTemporaire.h"
#include "testing/ParametresEssai.h"
#include "testing/ReglagesRestaures.h"

namespace vx {
namespace {

class LancementADistance : public tests::TestReglagesRestaures {
protected:
    // The singleton is static: left alive, it would answer the next test from this test's command
    // line.
    void TearDown() override { TSingletonLancementADistance::Finaliser(); }
    // The whole command line, the program's path first.
    void Ligne(std::vector<String> AParametres) {
        ReglerVers<std::vector<String>>(&tests::DefinirParametresEssai, {}, std::move(AParametres));
    }
    void Definir(std::vector<String> AMots) {
        // Word 0 is the program's path, the source of the folder handed to the drive test.
        AMots.insert(AMots.begin(), u"/tmp/copie/Console");
        Ligne(std::move(AMots));
    }
    // The drive test cannot be read back: the default one is put back.
    void TestDisque(TTestDisqueDistant ATest) {
        ReglerVers<TTestDisqueDistant>(&TSingletonLancementADistance::DefinirTestDisqueDistant,
                                       TSingletonLancementADistance::TestDisqueDistantParDefaut(),
                                       std::move(ATest));
    }
    // A drive test that answers ADistant and keeps the folder it was asked about.
    TTestDisqueDistant Test(bool ADistant) {
        // The closure writes into the fixture through its pointer, so it must not be called once
        // the test has ended.
        return [this, ADistant](StringView ADossier) {
            FDossierDemande = String(ADossier);
            ++FAppels;
            return ADistant;
        };
    }
    String FDossierDemande;
    int FAppels = 0;
};

TEST_F(LancementADistance, LaCopieLocaleRetrouveLOriginal) {
    // -CopieLocale stands alone, while -ExeOriginal and -Contexte each take the next word away
    // with them. What remains, "-a b", follows the original path.
    Definir({u"-CopieLocale", u"-ExeOriginal", u"X:\\App.exe", u"-Contexte", u"C1", u"-a", u"b"});
    const TLancementADistance l(Test(false));
    // This answer comes from the switch, the next one from the drive test: a local copy is remote
    // by origin but not by its present place.
    EXPECT_TRUE(l.EstInitialementLanceSurDisqueDistant());
    EXPECT_FALSE(l.EstLanceSurDisqueDistant());
    EXPECT_EQ(l.ExeOriginalDistant(), u"X:\\App.exe");
    const std::vector<String> attendus{u"X:\\App.exe", u"-a", u"b"};
    EXPECT_EQ(l.ArgumentsOriginaux(), attendus);
    // The backslash is cited: the shell would read it as an escape.
    EXPECT_EQ(l.LigneDeCommandeOriginale(), u"'X:\\App.exe' -a b ");
}

TEST_F(LancementADistance, LignesDeCommandeOriginales) {
    struct Cas {
        std::vector<String> Mots;
        std::vector<String> Arguments;
        String Ligne;
    };
    // The original path comes first, then the words that are not launch switches, in their order.
    // Each word is followed by a blank, the last one too, and is quoted only if it needs it.
    // Without -ExeOriginal the path is empty but still written, as '', so that the other words
    // keep their positions.
    const Cas cas[] = {
        {{u"/CopieLocale", u"/ExeOriginal", u"/mnt/p/App", u"-a", u"b"},
         {u"/mnt/p/App", u"-a", u"b"},
         u"/mnt/p/App -a b "},
        {{u"-ExeOriginal", u"/mnt/Mes Apps/App", u"-Serveur", u"x y", u"it's"},
         {u"/mnt/Mes Apps/App", u"-Serveur", u"x y", u"it's"},
         u"'/mnt/Mes Apps/App' -Serveur 'x y' 'it'\\''s' "},
        // Switches are read before "--" only.
        {{u"-ExeOriginal", u"/mnt/p/App", u"--", u"-CopieLocale", u"-Contexte", u"C"},
         {u"/mnt/p/App", u"--", u"-CopieLocale", u"-Contexte", u"C"},
         u"/mnt/p/App -- -CopieLocale -Contexte C "},
        // A switch of another case is an ordinary word.
        {{u"-copielocale", u"-ExeOriginal", u"/a"}, {u"/a", u"-copielocale"}, u"/a -copielocale "},
        // A value-taking switch at the end takes nothing with it.
        {{u"-a", u"-Contexte"}, {u"", u"-a"}, u"'' -a "},
    };
    for (const Cas& c : cas) {
        Definir(c.Mots);
        // Built after Definir, because the object reads the command line set there.
        const TLancementADistance l(Test(false));
        EXPECT_EQ(l.ArgumentsOriginaux(), c.Arguments);
        EXPECT_EQ(l.LigneDeCommandeOriginale(), c.Ligne);
    }
}

TEST_F(LancementADistance, LeDisqueDuDossierDeLExecutable) {
    Definir({u"-a"});
    EXPECT_TRUE(TLancementADistance(Test(true)).EstLanceSurDisqueDistant());
    // The folder is passed with its final slash and without the program's name.
    EXPECT_EQ(FDossierDemande, u"/tmp/copie/");
    EXPECT_FALSE(TLancementADistance(Test(false)).EstLanceSurDisqueDistant());
    EXPECT_FALSE(TLancementADistance(Test(false)).EstInitialementLanceSurDisqueDistant());
    EXPECT_EQ(TLancementADistance(Test(false)).ExeOriginalDistant(), u"");
}

TEST_F(LancementADistance, LaSimulationSePasseDuDisque) {
    Definir({u"-DebugSimulerDistant"});
    EXPECT_TRUE(TLancementADistance(Test(false)).EstLanceSurDisqueDistant());
    // The switch settles the answer by itself, so the drive test is not called. After "--" the
    // switch is not read and the test's answer stands.
    EXPECT_EQ(FAppels, 0);
    Definir({u"--", u"-DebugSimulerDistant"});
    EXPECT_FALSE(TLancementADistance(Test(false)).EstLanceSurDisqueDistant());
}

TEST_F(LancementADistance, LeSingletonLitLaLigneAuPremierUsage) {
    // Freed first, so that the first use below creates it with this drive test and this line.
    TSingletonLancementADistance::Finaliser();
    TestDisque(Test(true));
    Definir({u"-CopieLocale", u"-ExeOriginal", u"/mnt/p/App", u"-x"});
    EXPECT_TRUE(TSingletonLancementADistance::EstLanceSurDisqueDistant());
    EXPECT_TRUE(TSingletonLancementADistance::EstInitialementLanceSurDisqueDistant());
    EXPECT_EQ(TSingletonLancementADistance::ExeOriginalDistant(), u"/mnt/p/App");
    // Made once: a later command line changes nothing until it is freed.
    Definir({u"-ExeOriginal", u"/autre"});
    EXPECT_EQ(TSingletonLancementADistance::ExeOriginalDistant(), u"/mnt/p/App");
    // Several questions were asked but the drive was tested once: the singleton keeps its answer.
    EXPECT_EQ(FAppels, 1);
    TSingletonLancementADistance::Finaliser();
    EXPECT_EQ(TSingletonLancementADistance::ExeOriginalDistant(), u"/autre");
    EXPECT_FALSE(TSingletonLancementADistance::EstInitialementLanceSurDisqueDistant());
}

// By default the volume of the executable's folder decides.
TEST_F(LancementADistance, ParDefautLeVolumeDuDossierDecide) {
    tests::TDossierTemporaire dossier;
    const String local = Utf8VersUtf16(dossier.Chemin().string());
    Ligne({local + u"/Console"});
    const TTestDisqueDistant parDefaut = TSingletonLancementADistance::TestDisqueDistantParDefaut();
    // Holds only where the temporary folder lies on a local volume.
    EXPECT_FALSE(TLancementADistance(parDefaut).EstLanceSurDisqueDistant());
    Ligne({local + u"/absent/Console"});
    EXPECT_EQ(TLancementADistance(parDefaut).EstLanceSurDisqueDistant(),
              TVXPartition::EstDisqueDistant(local + u"/absent/"));
    // A folder that does not exist counts as remote. The comparison above would also pass if both
    // sides were false, so the value itself is checked here.
    EXPECT_TRUE(TVXPartition::EstDisqueDistant(local + u"/absent/"));
}

}  // namespace
}  // namespace vx
