/*
 * Checks that mail parameters count as incomplete until they hold a method that says it is ready,
 * and that Verifier turns that same answer into an error.
 */
#include <gtest/gtest.h>

#include "mail/envoi/ParametresEmail.h"
#include "mail/tests/EnvoiEssai.h"
#include "testing/VerificationExceptions.h"

namespace vx {
namespace {

TEST(ParametresEmail, LesParametresSontCompletsQuandLaMethodeEstPrete) {
    const String incomplets = u"Les paramètres d'envoi des e-mails sont incomplets.";
    TypeParametresEmail sansMethode;
    EXPECT_TRUE(sansMethode.ParametresIncomplets());
    tests::AttendreErreur([&] { sansMethode.Verifier(); }, incomplets);

    RefPtr<tests::TMethodeEnregistreuse> pasPrete(Creer<tests::TMethodeEnregistreuse>(false));
    const TypeParametresEmail nonPrets{pasPrete, nullptr, nullptr};
    EXPECT_TRUE(nonPrets.ParametresIncomplets());
    EXPECT_EQ(pasPrete->QuestionsPrete, 1);
    tests::AttendreErreur([&] { nonPrets.Verifier(); }, incomplets);

    RefPtr<tests::TMethodeEnregistreuse> prete(Creer<tests::TMethodeEnregistreuse>());
    const TypeParametresEmail prets{prete, nullptr, nullptr};
    EXPECT_FALSE(prets.ParametresIncomplets());
    prets.Verifier();
    // ParametresIncomplets and Verifier each ask the method once and nothing is remembered between
    // them, so one call of each gives 2.
    EXPECT_EQ(prete->QuestionsPrete, 2);
}

}  // namespace
}  // namespace vx
