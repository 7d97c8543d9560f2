/*
 * Checks that a reference-counted handle closes its descriptor exactly when it should, using the
 * two ends of a real pipe and asking the system whether each is still open.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "foundation/handles/ObjHandle.h"
#include "platform/handles/Handle.h"
#include "testing/TubesBruts.h"

namespace vx {
namespace {

// fcntl fails on a closed descriptor. The system may reuse a closed number, so the answer holds
// only while nothing new is opened in between.
bool EstOuvert(int fd) {
    return ::fcntl(fd, F_GETFD) != -1;
}

class ObjHandle : public ::testing::Test {
protected:
    // The ends go to the handles under test, which close them.
    void SetUp() override {
        tests::TubeBrut tube;
        ASSERT_EQ(tests::CreerTubeBrut(tube, 0), 0);
        // Ownership leaves the local tube here; otherwise it would close the ends when SetUp
        // returns.
        FTube[0] = tube.Lecture.Lacher();
        FTube[1] = tube.Ecriture.Lacher();
    }
    void TearDown() override {
        // Closes just the ends a test left open. The initial -1 is never open, so a failed SetUp
        // is harmless here.
        for (int fd : FTube)
            if (EstOuvert(fd)) plateforme::FermerHandle(fd);
    }
    int FTube[2] = {-1, -1};
};

TEST_F(ObjHandle, DernierReleaseFermeLeHandleUneFois) {
    RefPtr<IHandle> h = CreerHandle(FTube[0]);
    RefPtr<IHandle> autre = h;
    h.reset();
    // One reference remains, so the first reset must not close anything.
    EXPECT_TRUE(EstOuvert(FTube[0]));
    autre.reset();
    EXPECT_FALSE(EstOuvert(FTube[0]));
}

TEST_F(ObjHandle, AffecterHandle) {
    RefPtr<IHandle> h = CreerHandle(INVALID_HANDLE_VALUE);
    h->AffecterHandle(FTube[0]);  // from none: closes nothing
    EXPECT_TRUE(EstOuvert(FTube[0]));
    // Closing the old value before comparing would leave the object holding a closed descriptor.
    h->AffecterHandle(FTube[0]);  // the same value: nothing
    EXPECT_TRUE(EstOuvert(FTube[0]));
    EXPECT_EQ(h->GetHandle(), FTube[0]);
    h->AffecterHandle(FTube[1]);  // another: the first is closed
    EXPECT_FALSE(EstOuvert(FTube[0]));
    EXPECT_TRUE(EstOuvert(FTube[1]));
    h.reset();
    EXPECT_FALSE(EstOuvert(FTube[1]));
}

}  // namespace
}  // namespace vx
