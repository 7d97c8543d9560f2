#include "platform/http/Winhttp.h"

#include "platform/erreurs/ErreurSysteme.h"

namespace vx::plateforme::winhttp {

namespace {

bool Echec() {
    DefinirDerniereErreur(ERROR_WINHTTP_INTERNAL_ERROR);
    return false;
}

}  // namespace

HINTERNET WinHttpOpen(const char16_t*, std::uint32_t, const char16_t*, const char16_t*,
                      std::uint32_t) {
    Echec();
    return nullptr;
}
HINTERNET WinHttpConnect(HINTERNET, const char16_t*, std::uint16_t, std::uint32_t) {
    Echec();
    return nullptr;
}
HINTERNET WinHttpOpenRequest(HINTERNET, const char16_t*, const char16_t*, const char16_t*,
                             const char16_t*, const char16_t* const*, std::uint32_t) {
    Echec();
    return nullptr;
}
bool WinHttpSetOption(HINTERNET, std::uint32_t, const void*, std::uint32_t) {
    return Echec();
}
WINHTTP_STATUS_CALLBACK WinHttpSetStatusCallback(HINTERNET, WINHTTP_STATUS_CALLBACK, std::uint32_t,
                                                 std::uintptr_t) {
    Echec();
    return WINHTTP_INVALID_STATUS_CALLBACK;
}
bool WinHttpSendRequest(HINTERNET, const char16_t*, std::uint32_t, const void*, std::uint32_t,
                        std::uint32_t, std::uintptr_t) {
    return Echec();
}
bool WinHttpReceiveResponse(HINTERNET, void*) {
    return Echec();
}
bool WinHttpQueryDataAvailable(HINTERNET, std::uint32_t*) {
    return Echec();
}
bool WinHttpReadData(HINTERNET, void*, std::uint32_t, std::uint32_t*) {
    return Echec();
}
bool WinHttpWriteData(HINTERNET, const void*, std::uint32_t, std::uint32_t*) {
    return Echec();
}
bool WinHttpQueryHeaders(HINTERNET, std::uint32_t, const char16_t*, void*, std::uint32_t*,
                         std::uint32_t*) {
    return Echec();
}
bool WinHttpQueryAuthSchemes(HINTERNET, std::uint32_t*, std::uint32_t*, std::uint32_t*) {
    return Echec();
}
bool WinHttpSetCredentials(HINTERNET, std::uint32_t, std::uint32_t, const char16_t*,
                           const char16_t*, void*) {
    return Echec();
}
bool WinHttpSetTimeouts(HINTERNET, int, int, int, int) {
    return Echec();
}
bool WinHttpCloseHandle(HINTERNET) {
    return Echec();
}

}  // namespace vx::plateforme::winhttp
