/*
 * Turns a failed WinHTTP call into EExceptionWinhttp, carrying the platform's last error and a
 * text that names the call. The shorter send overload only supplies a counter starting at zero;
 * the longer one loops until the send succeeds or throws. The three lengths are used in the error
 * text alone, since AEnvoi makes the call itself.
 */
#include "http/erreurs/AppelsWinhttpVerifies.h"

#include "foundation/text/Format.h"
#include "platform/erreurs/ErreurSysteme.h"

namespace vx::AppelsWinhttp {

void Verifier(bool ASucces, StringView AAppel) {
    if (!ASucces) throw EExceptionWinhttp(plateforme::DerniereErreur(), AAppel);
}

String NomAppelSetOption(std::uint32_t AOption) {
    return Format(u"WinHttpSetOption, %0:d", {AOption});
}

void EnvoyerRequeteVerifiee(const std::function<bool()>& AEnvoi, std::uint32_t ALongueurEntetes,
                            std::uint32_t ALongueurOptionnelle, std::uint32_t ALongueurTotale) {
    int renvois = 0;
    EnvoyerRequeteVerifiee(AEnvoi, ALongueurEntetes, ALongueurOptionnelle, ALongueurTotale,
                           renvois);
}

void EnvoyerRequeteVerifiee(const std::function<bool()>& AEnvoi, std::uint32_t ALongueurEntetes,
                            std::uint32_t ALongueurOptionnelle, std::uint32_t ALongueurTotale,
                            int& ARenvois) {
    // The counter goes up only through continue. From 0, ten re-send codes take it to 10 and the
    // eleventh failure throws; a caller passing 10 still gets one send.
    for (;; ++ARenvois) {
        if (AEnvoi()) return;
        const std::uint32_t code = plateforme::DerniereErreur();
        if (code == plateforme::ERROR_WINHTTP_RESEND_REQUEST && ARenvois < kRenvoisMaximum)
            continue;
        if (code == plateforme::SEC_E_BUFFER_TOO_SMALL)
            throw EExceptionWinhttp(
                code, Format(u"SEC_E_BUFFER_TOO_SMALL - WinHttpSendRequest dwHeadersLength=%0:d, "
                             u"dwOptionalLength=%1:d, dwTotalLength=%2:d",
                             {ALongueurEntetes, ALongueurOptionnelle, ALongueurTotale}));
        throw EExceptionWinhttp(code, u"WinHttpSendRequest");
    }
}

}  // namespace vx::AppelsWinhttp
