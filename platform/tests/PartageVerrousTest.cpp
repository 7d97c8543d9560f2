#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/erreurs/ErreurSysteme.h"
#include "platform/fichiers/PartageVerrous.h"
#include "testing/DossierTemporaire.h"

namespace vx::plateforme {
namespace {

namespace fs = std::filesystem;

class PartageVerrous : public ::testing::Test {
protected:
    void SetUp() override { FChemin = FDossier.Ecrire("f").string(); }
    DescripteurFichier Ouvrir() {
        return OuvrirFichier(FChemin, AccesFichier::LectureEcriture,
                             CreationFichier::OuvrirExistant, PartageFichier::Tous);
    }

    tests::TDossierTemporaire FDossier;
    std::string FChemin;
};

constexpr PartageAcces kLecteur{true, false, true, true};
constexpr PartageAcces kExclusif{true, true, false, false};

TEST_F(PartageVerrous, ClashingDescriptorsAreRefusedAndFailuresLeaveNoLock) {
    const DescripteurFichier lecteur = Ouvrir(), exclusif = Ouvrir(), autre = Ouvrir();
    ASSERT_TRUE(PoserPartage(lecteur, kLecteur));
    EXPECT_TRUE(PoserPartage(autre, kLecteur));
    EXPECT_FALSE(PoserPartage(exclusif, kExclusif));
    EXPECT_EQ(DerniereErreur(), ERROR_SHARING_VIOLATION);
    // The refused descriptor holds nothing: once the readers close, a new
    // exclusive opener gets in though the refused one is still open.
    FermerFichier(lecteur);
    FermerFichier(autre);
    const DescripteurFichier nouveau = Ouvrir();
    EXPECT_TRUE(PoserPartage(nouveau, kExclusif));
    // And it keeps the readers out in turn.
    const DescripteurFichier tardif = Ouvrir();
    EXPECT_FALSE(PoserPartage(tardif, kLecteur));
    for (auto d : {exclusif, nouveau, tardif}) FermerFichier(d);
}

}  // namespace
}  // namespace vx::plateforme
