/*
 * Checks a process-wide store of texts that numbers the non-empty texts it receives and keeps 0
 * for the empty one. A number then gives back the text or the length of its quoted form. The first
 * test may share its process with others, so it compares its numbers with each other rather than
 * with fixed values. The other two work in a child process and judge it by its exit code.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "foundation/assertions/TamponEvaluationsDebogueur.h"
#include "foundation/containers/ExceptionsConteneurs.h"

namespace vx {
namespace {

using T = TTamponEvaluationsDebogueur;

TEST(TamponEvaluationsDebogueur, TextesNumerotesDansLOrdre) {
    EXPECT_EQ(T::AjouterEvaluation(u""), 0u);
    const std::uint32_t a = T::AjouterEvaluation(u"premier");
    const std::uint32_t b = T::AjouterEvaluation(u"O'Brien");
    EXPECT_GT(a, 0u);
    EXPECT_EQ(b, a + 1);
    EXPECT_EQ(T::GetEvaluation(a), u"premier");
    EXPECT_EQ(T::GetEvaluation(b), u"O'Brien");
    EXPECT_EQ(T::GetEvaluation(0), u"");
    // 'O''Brien'
    EXPECT_EQ(T::TailleEvaluation(b), 10);
    // Seven letters and two quotes make 9; the empty text still counts its two quotes, hence 2.
    EXPECT_EQ(T::TailleEvaluation(a), 9);
    EXPECT_EQ(T::TailleEvaluation(0), 2);
    EXPECT_THROW(T::GetEvaluation(b + 1000), EListError);
    EXPECT_THROW(T::TailleEvaluation(b + 1000), EListError);
}

// In a fresh process, so that the process-wide buffer of the other tests is
// neither seen nor destroyed.
class TamponEvaluationsDebogueurProcessus : public ::testing::Test {
protected:
    // The threadsafe style runs the test binary again for the child instead of just forking, so
    // the child does not inherit a buffer already filled by the parent.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(TamponEvaluationsDebogueurProcessus, LePremierTexteALeNumero1) {
    EXPECT_EXIT(
        {
            const bool ok = T::AjouterEvaluation(u"") == 0 && T::AjouterEvaluation(u"un") == 1 &&
                            T::AjouterEvaluation(u"deux") == 2;
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(TamponEvaluationsDebogueurProcessus, ApresLaFinalisationToutAppelLeve) {
    EXPECT_EXIT(
        {
            const std::uint32_t n = T::AjouterEvaluation(u"texte");
            T::Finaliser();
            int leves = 0;
            for (auto appel : {+[](std::uint32_t ANumero) { T::GetEvaluation(ANumero); },
                               +[](std::uint32_t) { T::AjouterEvaluation(u"autre"); },
                               +[](std::uint32_t ANumero) { T::TailleEvaluation(ANumero); }}) {
                // The unary plus turns each lambda into a plain function pointer, which gives the
                // braced list a single element type.
                try {
                    appel(n);
                } catch (const Exception& e) {
                    // A call that returns normally or throws with another text leaves the count
                    // under 3, and the child exits with 1.
                    if (e.Message() == u"Le tampon d'évaluations a déjà été détruit.") ++leves;
                }
            }
            std::exit(leves == 3 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace vx
