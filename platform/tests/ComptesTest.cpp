/*
 * Checks how an account is judged an administrator and how it and the machine are named. Root is
 * asked directly, while any other account is exercised by running a lambda under it with a chosen
 * list of groups and reading back the text it returns. The fixture skips everything without root,
 * since changing user needs it, and a configured group is set through a helper that puts the
 * default back.
 */
#include <grp.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/securite/Comptes.h"
#include "testing/AutreUtilisateur.h"
#include "testing/ReglagesRestaures.h"

namespace vx::plateforme {
namespace {

class Comptes : public tests::TestReglagesRestaures {
protected:
    void SetUp() override {
        if (!tests::PeutChangerDUtilisateur()) GTEST_SKIP() << "needs root";
    }
    // The group is read back resolved: the default to put back is the empty name.
    void Administrateurs(const std::string& AGroupe) {
        ReglerVers<std::string>(&DefinirGroupeAdministrateurs, "", AGroupe);
    }
};

// Packs the error code and the verdict into one string, such as "0:oui", because only text comes
// back from the other user; no result at all gives "échec".
std::string Administrateur(const std::vector<gid_t>& AGroupes) {
    const auto r = tests::ExecuterCommeAutreUtilisateur(AGroupes, [] {
        // Starts at the opposite of a refusal, so ":non" has to be written by the call.
        bool admin = true;
        const CodeErreur code = EstAdministrateur(admin);
        return std::to_string(code) + (admin ? ":oui" : ":non");
    });
    return r.value_or("échec");
}

TEST_F(Comptes, RootEstAdministrateur) {
    bool admin = false;
    EXPECT_EQ(EstAdministrateur(admin), ERROR_SUCCESS);
    EXPECT_TRUE(admin);
}

TEST_F(Comptes, AdministrateurParLeGroupeConfigure) {
    const struct group* daemon = ::getgrgid(1);
    ASSERT_NE(daemon, nullptr);
    // Copied at once, because the record from getgrgid is static storage that a later group lookup
    // may overwrite.
    const std::string nomGroupe = daemon->gr_name;

    EXPECT_EQ(Administrateur({1}), "0:non") << "no group configured: root alone";
    Administrateurs(nomGroupe);
    EXPECT_EQ(GroupeAdministrateurs(), nomGroupe);
    EXPECT_EQ(Administrateur({1}), "0:oui");
    EXPECT_EQ(Administrateur({}), "0:non");
    // A name that resolves to no group admits nobody, even a member of the group configured
    // before.
    Administrateurs("groupe-qui-n-existe-pas");
    EXPECT_EQ(Administrateur({1}), "0:non");
}

TEST_F(Comptes, NomsDuCompte) {
    const auto r = tests::ExecuterCommeAutreUtilisateur({}, [] {
        std::string nom, complet;
        if (!NomCompteCourant(nom) || !NomCompletCompteCourant(complet))
            return std::string("échec");
        return nom + "|" + complet;
    });
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, "nobody|nobody");
    std::string machine;
    ASSERT_TRUE(NomMachineCourte(machine));
    EXPECT_FALSE(machine.empty());
    EXPECT_EQ(machine.find('.'), std::string::npos);
}

}  // namespace
}  // namespace vx::plateforme
