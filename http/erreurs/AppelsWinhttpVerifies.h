#pragma once
// The checks around the HTTP layer's calls: a failed call raises
// EExceptionWinhttp with the thread's last error and the call's name. The
// layer's wrappers pass their call's success (a handle that is not null, a
// True result) and its name, so that every message names the call the
// same way.

#include <cstdint>
#include <functional>

#include "foundation/core/Types.h"
#include "transport/url/UrlDecomposee.h"

namespace vx::AppelsWinhttp {

// Raises EExceptionWinhttp(last error, AAppel) when ASucces is False.
void Verifier(bool ASucces, StringView AAppel);

// The handle itself; raises when it is null.
template <class THandle>
THandle VerifierHandle(THandle AHandle, StringView AAppel) {
    Verifier(AHandle != THandle{}, AAppel);
    return AHandle;
}

// "WinHttpSetOption, " and the option's number: the name of a failed
// option call says which option was refused.
String NomAppelSetOption(std::uint32_t AOption);

// A peer that keeps asking for the request again cannot hold the caller:
// after this many re-sends the request fails with the re-send code.
inline constexpr int kRenvoisMaximum = 10;

// Sends through AEnvoi (False on failure, last error set) until it
// succeeds. The re-send code sends again, at most kRenvoisMaximum times; a
// security buffer too small raises with the three lengths of the call; any
// other failure raises naming "WinHttpSendRequest".
void EnvoyerRequeteVerifiee(const std::function<bool()>& AEnvoi, std::uint32_t ALongueurEntetes,
                            std::uint32_t ALongueurOptionnelle, std::uint32_t ALongueurTotale);
// The same, counting its re-sends in ARenvois, which the caller shares with
// the re-sends it makes itself (a re-send notified later): the limit holds
// for all of them together.
void EnvoyerRequeteVerifiee(const std::function<bool()>& AEnvoi, std::uint32_t ALongueurEntetes,
                            std::uint32_t ALongueurOptionnelle, std::uint32_t ALongueurTotale,
                            int& ARenvois);

}  // namespace vx::AppelsWinhttp
