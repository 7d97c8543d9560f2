// Closing a handle: the action set by the layers that hand out handles
// with state of their own runs first, on the handle still open.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <vector>

#include "platform/erreurs/ErreurSysteme.h"
#include "platform/handles/Handle.h"

namespace vx::plateforme {
namespace {

bool EstOuvert(THandle AHandle) {
    return ::fcntl(static_cast<int>(AHandle), F_GETFD) >= 0;
}

// What the action saw: each handle, and whether it was still open.
struct Appel {
    THandle Handle;
    bool Ouvert;
};
std::vector<Appel> GAppels;

void Noter(THandle AHandle) {
    GAppels.push_back({AHandle, EstOuvert(AHandle)});
}

// Sets Noter for the test and puts back the action that was there (the
// child processes' one, when an earlier test started a child).
class AvantFermeture : public ::testing::Test {
protected:
    void SetUp() override {
        GAppels.clear();
        FPrecedente = DefinirAvantFermeture(&Noter);
    }
    void TearDown() override { EXPECT_EQ(DefinirAvantFermeture(FPrecedente), &Noter); }

private:
    TAvantFermeture FPrecedente = nullptr;
};

TEST_F(AvantFermeture, VoitLeHandleEncoreOuvertPuisIlEstFerme) {
    const THandle h = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(h, 0);
    EXPECT_TRUE(FermerHandle(h));
    ASSERT_EQ(GAppels.size(), 1u);
    EXPECT_EQ(GAppels[0].Handle, h);
    EXPECT_TRUE(GAppels[0].Ouvert);
    EXPECT_FALSE(EstOuvert(h));
}

TEST_F(AvantFermeture, UnHandleHorsDesBornesNePassePasParLAction) {
    for (const THandle h : {THandle{-1}, THandle{INT32_MAX} + 1}) {
        EXPECT_FALSE(FermerHandle(h)) << h;
        EXPECT_EQ(DerniereErreur(), ERROR_INVALID_HANDLE) << h;
    }
    EXPECT_TRUE(GAppels.empty());
}

TEST(FermerHandle, SansActionFermeSeulement) {
    const TAvantFermeture precedente = DefinirAvantFermeture(nullptr);
    const THandle h = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(h, 0);
    EXPECT_TRUE(FermerHandle(h));
    EXPECT_FALSE(EstOuvert(h));
    EXPECT_EQ(DefinirAvantFermeture(precedente), nullptr);
}

}  // namespace
}  // namespace vx::plateforme
