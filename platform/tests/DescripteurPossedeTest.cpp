// The owned descriptor: closed by its owner's end, moved but never shared,
// errno left as it was.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/erreurs/ErreurSysteme.h"
#include "platform/handles/DescripteurPossede.h"

namespace vx::plateforme {
namespace {

int OuvrirNul() {
    const int d = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    EXPECT_GE(d, 0);
    return d;
}

bool EstOuvert(int ADescripteur) {
    // F_GETFD reads the descriptor's flags and changes nothing; it fails when the number is not
    // open. A freed number may be handed out again by the next open, so a closed state has to be
    // checked before another descriptor is opened.
    return ::fcntl(ADescripteur, F_GETFD) >= 0;
}

// A number that no descriptor of this process has.
constexpr int kJamaisOuvert = 1 << 20;

TEST(DescripteurPossede, LaFinDuProprietaireFerme) {
    // Kept outside the block, because the number is needed once its owner is gone.
    int d;
    {
        const DescripteurPossede possede(OuvrirNul());
        d = possede.Valeur();
        EXPECT_TRUE(possede);
        EXPECT_TRUE(EstOuvert(d));
    }
    EXPECT_FALSE(EstOuvert(d));
    const DescripteurPossede aucun;
    EXPECT_FALSE(aucun);
    EXPECT_EQ(aucun.Valeur(), -1);
}

TEST(DescripteurPossede, LeDeplacementTransmetEtLAffectationFermeLAncien) {
    DescripteurPossede a(OuvrirNul());
    const int premier = a.Valeur();
    DescripteurPossede b(std::move(a));
    // The source must be empty after the move, or two owners would close the same number.
    EXPECT_FALSE(a);
    EXPECT_EQ(b.Valeur(), premier);
    EXPECT_TRUE(EstOuvert(premier));

    DescripteurPossede c(OuvrirNul());
    const int second = c.Valeur();
    c = std::move(b);
    // Assigning over an owner closes what it held, here the second descriptor, before or while it
    // takes the first one.
    EXPECT_FALSE(EstOuvert(second));
    EXPECT_EQ(c.Valeur(), premier);
    EXPECT_TRUE(EstOuvert(premier));
    // Moving onto itself must change nothing; closing the old value and then taking the source's
    // would lose the descriptor.
    c = std::move(c);
    EXPECT_TRUE(EstOuvert(premier));

    c.Reinitialiser();
    EXPECT_FALSE(EstOuvert(premier));
    EXPECT_FALSE(c);
}

TEST(DescripteurPossede, LacherRendLeDescripteurSansLeFermer) {
    int d;
    {
        DescripteurPossede possede(OuvrirNul());
        d = possede.Lacher();
        EXPECT_FALSE(possede);
    }
    // The owner's end has passed without closing it, so the test must close it itself.
    EXPECT_TRUE(EstOuvert(d));
    ::close(d);
}

// Whatever the close does (succeeds, or fails on a number that is not
// open), errno is what it was before.
TEST(DescripteurPossede, ErrnoResteCeQuIlEtait) {
    const struct {
        const char* Nom;
        bool Ouvert;
    } cas[] = {{"ouvert", true}, {"numero jamais ouvert", false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        {
            DescripteurPossede possede(c.Ouvert ? OuvrirNul() : kJamaisOuvert);
            // Set as the last step of the block, so that the destructor alone stands between this
            // value and the check.
            errno = EAGAIN;
        }
        EXPECT_EQ(errno, EAGAIN);
        DescripteurPossede possede(c.Ouvert ? OuvrirNul() : kJamaisOuvert);
        errno = ENOSPC;
        // The explicit reset must keep errno as the destructor does, even when its close fails
        // with EBADF.
        possede.Reinitialiser();
        EXPECT_EQ(errno, ENOSPC);
    }
}

TEST(DescripteurPossede, FermerRendLeCodeEtNeGardeRien) {
    DescripteurPossede ouvert(OuvrirNul());
    const int d = ouvert.Valeur();
    EXPECT_EQ(ouvert.Fermer(), ERROR_SUCCESS);
    EXPECT_FALSE(ouvert);
    EXPECT_FALSE(EstOuvert(d));
    EXPECT_EQ(ouvert.Fermer(), ERROR_SUCCESS);  // nothing held, nothing to close

    DescripteurPossede invalide(kJamaisOuvert);
    // Unlike the destructor and the reset, Fermer reports the failure, both as its result and in
    // errno.
    EXPECT_EQ(invalide.Fermer(), CodeDepuisErrno(EBADF));
    EXPECT_EQ(errno, EBADF);
    // A failed close still drops the number, so the destructor does not try it a second time.
    EXPECT_FALSE(invalide);
}

}  // namespace
}  // namespace vx::plateforme
