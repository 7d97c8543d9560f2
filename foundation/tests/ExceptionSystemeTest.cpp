/*
 * Checks how system error codes become French messages, from a code passed in or from the
 * last-error value kept by the platform layer. Tests on the last error set it by hand first,
 * because the helpers read it as ambient state rather than as an argument.
 */
#include <gtest/gtest.h>

#include "foundation/core/ExceptionSysteme.h"
#include "foundation/text/Utf.h"
#include "platform/erreurs/ErreurSysteme.h"

namespace vx {
namespace {

TEST(ExceptionSysteme, MessageDErreurInterne) {
    EXPECT_EQ(FormaterErreurSystemeRes(ExceptionSysteme_RS_ErreurInterne_DSS, 5, u"OpenService"),
              U8("Erreur interne (OpenService, 0x00000005) : Accès refusé"));
    // A negative status prints as its 32-bit two's complement; no system text.
    EXPECT_EQ(FormaterErreurSysteme(u"(%2:s, 0x%0:.8x) : [%1:s]",
                                    static_cast<std::uint32_t>(-1073741823), u""),
              u"(, 0xC0000001) : []");
}

TEST(ExceptionSysteme, TexteSansPointNiBlancsFinaux) {
    const String texte = TexteErreurSysteme(plateforme::ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(texte, U8("Le fichier spécifié est introuvable"));
}

TEST(ExceptionSysteme, DerniereErreurLueAvantTout) {
    plateforme::DefinirDerniereErreur(plateforme::ERROR_BROKEN_PIPE);
    Exception e = CreerExceptionDerniereErreur(ExceptionSysteme_RS_ErreurInterne_DSS, u"ReadFile");
    EXPECT_EQ(e.Message(),
              U8("Erreur interne (ReadFile, 0x0000006D) : Le canal de communication a été fermé"));
    // The last error is not set again here, yet the same code 109 (0x6D) is expected: building and
    // reading the first exception must leave that value in place.
    Exception f =
        CreerExceptionDerniereErreurChaine(u"Erreur de lecture (ReadFile, 0x%0:.8x) : %1:s", u"");
    EXPECT_EQ(
        f.Message(),
        U8("Erreur de lecture (ReadFile, 0x0000006D) : Le canal de communication a été fermé"));
}

TEST(ExceptionSysteme, ErreurSiEchec) {
    plateforme::DefinirDerniereErreur(plateforme::ERROR_MORE_DATA);
    // Success yields 0 even though the last error still holds ERROR_MORE_DATA, so a stale code is
    // not reported.
    EXPECT_EQ(ErreurSystemeSiEchec(true), 0u);
    EXPECT_EQ(ErreurSystemeSiEchec(false), plateforme::ERROR_MORE_DATA);
}

}  // namespace
}  // namespace vx
