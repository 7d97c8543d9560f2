/*
 * Checks the last-error value, its separation between threads, and the translation of errno into
 * file codes, socket codes and messages.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <thread>

#include "platform/erreurs/ErreurSysteme.h"

namespace vx::plateforme {
namespace {

TEST(ErreurSysteme, DerniereErreurParThread) {
    DefinirDerniereErreur(ERROR_ACCESS_DENIED);
    // Starts at a value other than ERROR_SUCCESS, so that the check proves the thread did write
    // its own, untouched value.
    CodeErreur autre = 1;
    std::thread t([&] { autre = DerniereErreur(); });
    t.join();
    EXPECT_EQ(autre, ERROR_SUCCESS);
    EXPECT_EQ(DerniereErreur(), ERROR_ACCESS_DENIED);
}

TEST(ErreurSysteme, CorrespondanceErrno) {
    struct Cas {
        int Errno;
        CodeErreur Fichier;
        CodeErreur Socket;
    };
    // One errno may give two codes, depending on whether a file or a socket failed. EAGAIN has no
    // file equivalent here, so its number is kept and marked with a bit.
    const Cas cas[] = {
        {ENOENT, ERROR_FILE_NOT_FOUND, ERROR_FILE_NOT_FOUND},
        {EACCES, ERROR_ACCESS_DENIED, WSAEACCES},
        {EPIPE, ERROR_BROKEN_PIPE, WSAECONNRESET},
        {ECONNREFUSED, ERROR_CONNECTION_REFUSED, WSAECONNREFUSED},
        {EAGAIN, kBitErrnoSansEquivalent | EAGAIN, WSAEWOULDBLOCK},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(CodeDepuisErrno(c.Errno), c.Fichier) << c.Errno;
        EXPECT_EQ(CodeSocketDepuisErrno(c.Errno), c.Socket) << c.Errno;
    }
    // Returns the translated code and also stores it as this thread's last error.
    EXPECT_EQ(NoterErrno(ENOENT), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(DerniereErreur(), ERROR_FILE_NOT_FOUND);
}

TEST(ErreurSysteme, Textes) {
    EXPECT_EQ(TexteErreur(ERROR_ACCESS_DENIED), u"Accès refusé.");
    EXPECT_TRUE(TexteErreur(0xC0000001u).empty());  // a status with no system text
    // A code that merely carries a marked errno still has to yield a message.
    EXPECT_FALSE(TexteErreur(CodeDepuisErrno(EAGAIN)).empty());
}

}  // namespace
}  // namespace vx::plateforme
