/*
 * Checks that the translations start from a ".lng" file and the language module it names, or
 * refuse to start with one fixed message. The fixture places a program called "essai" in a
 * temporary folder. Each test writes the ".lng" file and, where needed, a module there, then calls
 * DemarrerTraductions and reads strings or expects the error. The language choice, the context and
 * the DRC resource are process-wide, so TearDown puts them back before the next test.
 */
#include <gtest/gtest.h>

#include "application/langues/ChangementDeLangue.h"
#include "application/langues/DemarrageTraductions.h"
#include "foundation/streams/RegistreRessources.h"
#include "foundation/text/Utf.h"
#include "serialisation/versions/VersionProduit.h"
#include "testing/DossierTemporaire.h"
#include "testing/VerificationExceptions.h"

namespace vx {
namespace {

using tests::AttendreErreur;

// The four cases of RefusDeDemarrer share this text: the user is not told which check failed.
constexpr char16_t kInstallationIncorrecte[] =
    u"Installation incorrecte : impossible de charger le module de ressources.";

// The start of the translations of a program standing in a temporary
// folder, whose ".lng" file names the given module.
class DemarrageTraductions : public ::testing::Test {
protected:
    void SetUp() override {
        DefinirLanguesUIProcessus({});
        const auto& v = kVersionProduit;
        // The program path ends in "essai", so the ".lng" file looked for is "essai.lng", the one
        // Lng writes.
        DefinirContexteChangementDeLangue(TContexteChangementDeLangue{
            Utf8VersUtf16((FDossier / "essai").string()),
            Utf8VersUtf16(FDossier.Chemin().string()) + u"/", TypeVersion{v[0], v[1], v[2], v[3]}});
        // Kept so that TearDown can register the built DRC text again after RefusDeDemarrer has
        // replaced it.
        ASSERT_TRUE(RegistreRessources::Trouver(RT_RCDATA, u"DRC", FDrcConstruit));
    }
    void TearDown() override {
        RegistreRessources::Inscrire(RT_RCDATA, u"DRC", FDrcConstruit.Vue);
        ArreterTraductions();
        DefinirContexteChangementDeLangue(std::nullopt);
        AttacherModuleDeRessources(nullptr);
        DefinirLanguesUIThread({});
        DefinirLanguesUIProcessus({});
    }
    void Lng(const std::string& AModule) const {
        FDossier.Ecrire("essai.lng", "[Module_Essai]\nFichier=" + AModule + "\n");
    }
    // Writes a module file with one XML text per language. AVersion must not hold more numbers
    // than the Version array, since the copy has no bound; the callers give four.
    void Module(const std::string& ANom, std::initializer_list<std::uint16_t> AVersion,
                std::vector<std::pair<TypeIdLangue, std::string>> AChaines) const {
        TContenuModuleLangues contenu;
        std::copy(AVersion.begin(), AVersion.end(), contenu.Version);
        for (auto& [langue, texte] : AChaines)
            contenu.Chaines.emplace_back(langue, Octets(texte.begin(), texte.end()));
        const Octets octets = EcrireModuleLangues(contenu);
        FDossier.Ecrire(ANom, std::string(octets.begin(), octets.end()));
    }

    tests::TDossierTemporaire FDossier;
    TDonneesRessource FDrcConstruit;
};

// The module and the DRC text the build wrote hold every resource string
// of the sources once, in French.
TEST_F(DemarrageTraductions, ModuleFrancaisDeLaConstruction) {
    Lng(VX_MODULE_FRANCAIS);
    DemarrerTraductions();
    const auto dictionnaire = TSingletonDictionnaireTraductions::GetDictionnaire();
    ASSERT_TRUE(dictionnaire);
    EXPECT_EQ(dictionnaire->GetLangues(), TypeListeLangues{kLangueFrancais});
    EXPECT_EQ(dictionnaire->GetTraductionDeCle(u"DictionnaireTraductions_RS_CleEnDoublon"),
              u"La clé de traduction %s est en doublon.");
    EXPECT_EQ(dictionnaire->GetTraductionDeCle(u"ChangementDeLangue_RS_ModuleIntrouvable"),
              u"Module de ressource introuvable");
}

TEST_F(DemarrageTraductions, TraductionDuModuleDansLaLangueDuThread) {
    Module("essai.vxl", {1, 0, 0, 0},
           {{0x0009,
             "<chaine numero=\"7\" cle=\"ChangementDeLangue_RS_ModuleIntrouvable\">"
             "Resource module not found</chaine>"}});
    Lng("essai.vxl");
    DemarrerTraductions();
    // The module holds neutral English, 0x0009, and the thread asks for 0x0409: its low ten bits
    // are the same language, so the text matches.
    DefinirLanguesUIThread({0x0409});
    EXPECT_EQ(ChargerChaineRessource(ChangementDeLangue_RS_ModuleIntrouvable),
              u"Resource module not found");
    DefinirLanguesUIThread({0x040C});
    EXPECT_EQ(ChargerChaineRessource(ChangementDeLangue_RS_ModuleIntrouvable),
              u"Module de ressource introuvable");
    ArreterTraductions();
    // English is asked for again, yet the French text of the code comes back: after the stop, the
    // dictionary no longer answers.
    DefinirLanguesUIThread({0x0409});
    EXPECT_EQ(ChargerChaineRessource(ChangementDeLangue_RS_ModuleIntrouvable),
              u"Module de ressource introuvable");
}

TEST_F(DemarrageTraductions, RefusDeDemarrer) {
    Module("autre-version.vxl", {2000, 1, 0, 0}, {});
    Module("bon.vxl", {1, 0, 0, 0}, {});
    // The order matters: a replaced DRC text stays registered until TearDown, so the case that
    // gives one comes last and the others run with the built text.
    struct Cas {
        const char* Module;  // named by the ".lng" file; empty: no ".lng" file
        const char* Drc;     // replaces the program's DRC text when given
    } cas[] = {
        {"", nullptr},
        {"absent.vxl", nullptr},
        {"autre-version.vxl", nullptr},
        {"bon.vxl",
         "#define U_RS_A 00001\r\n#define U_RS_A 00002\r\nSTRINGTABLE\r\nBEGIN\r\nEND\r\n"},
    };
    for (const Cas& c : cas) {
        // Drops the file of the previous turn, or a case without a ".lng" file would read it.
        // Removing an absent file is no error.
        std::filesystem::remove(FDossier / "essai.lng");
        if (*c.Module) Lng(c.Module);
        if (c.Drc)
            RegistreRessources::Inscrire(
                RT_RCDATA, u"DRC", Octets(c.Drc, c.Drc + std::char_traits<char>::length(c.Drc)));
        AttendreErreur([] { DemarrerTraductions(); }, kInstallationIncorrecte);
        ArreterTraductions();
    }
}

}  // namespace
}  // namespace vx
