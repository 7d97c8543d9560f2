#pragma once
// The system's HTTP service as the HTTP client expects it: handles for a
// session, a connection to one server and a request, driven
// asynchronously. Every exchange runs on one I/O thread of the process
// (libcurl's multi interface); a request's status callback is called
// from that thread, with the context value of the request and the
// request's handle, and every call that starts an operation answers
// later through one notification: its completion or a request error.
//
// Failures answer False (or a null handle) and set the thread's last
// error (plateforme::DerniereErreur), an ERROR_WINHTTP_* code or a system
// code (ERROR_INVALID_HANDLE, ERROR_INVALID_PARAMETER,
// ERROR_INSUFFICIENT_BUFFER).
//
// What the layer guarantees, whatever the process's environment:
// - proxies come only from the session, the machine's default settings
//   (access type 0) or a request's proxy option, never from the
//   environment's variables;
// - the server's certificate and name are always checked (12175 when
//   they do not hold);
// - a proxy's 407, also to a tunnel for https, ends as a normal response
//   (for a tunnel, without the proxy's page);
// - bodies are given as they came (no decompression);
// - cookies are kept per session.

#include <cstdint>

#include "platform/erreurs/CodesErreurHttp.h"

namespace vx::plateforme::winhttp {

struct PoigneeWinhttp;
using HINTERNET = PoigneeWinhttp*;  // nullptr: failure

using WINHTTP_STATUS_CALLBACK = void (*)(HINTERNET AHandle, std::uintptr_t AContexte,
                                         std::uint32_t AStatut, void* AInfo,
                                         std::uint32_t ALongueur);
inline const WINHTTP_STATUS_CALLBACK WINHTTP_INVALID_STATUS_CALLBACK =
    reinterpret_cast<WINHTTP_STATUS_CALLBACK>(static_cast<std::intptr_t>(-1));

// Access types of a session or of a proxy record.
inline constexpr std::uint32_t WINHTTP_ACCESS_TYPE_DEFAULT_PROXY = 0;
inline constexpr std::uint32_t WINHTTP_ACCESS_TYPE_NO_PROXY = 1;
inline constexpr std::uint32_t WINHTTP_ACCESS_TYPE_NAMED_PROXY = 3;
inline constexpr std::uint32_t WINHTTP_ACCESS_TYPE_AUTOMATIC_PROXY = 4;

// Session and request flags.
inline constexpr std::uint32_t WINHTTP_FLAG_ASYNC = 0x10000000;
inline constexpr std::uint32_t WINHTTP_FLAG_SECURE = 0x00800000;
inline constexpr std::uint32_t WINHTTP_FLAG_REFRESH = 0x00000100;

// Options.
inline constexpr std::uint32_t WINHTTP_OPTION_RESOLVE_TIMEOUT = 2;
inline constexpr std::uint32_t WINHTTP_OPTION_CONNECT_TIMEOUT = 3;
inline constexpr std::uint32_t WINHTTP_OPTION_SEND_TIMEOUT = 5;
inline constexpr std::uint32_t WINHTTP_OPTION_RECEIVE_TIMEOUT = 6;
inline constexpr std::uint32_t WINHTTP_OPTION_PROXY = 38;          // WINHTTP_PROXY_INFO
inline constexpr std::uint32_t WINHTTP_OPTION_USER_AGENT = 41;     // char16_t text
inline constexpr std::uint32_t WINHTTP_OPTION_CONTEXT_VALUE = 45;  // std::uintptr_t
inline constexpr std::uint32_t WINHTTP_OPTION_CLIENT_CERT_CONTEXT =
    47;                                                               // CERTIFICAT_CLIENT, or none
inline constexpr std::uint32_t WINHTTP_OPTION_DISABLE_FEATURE = 63;   // std::uint32_t flags
inline constexpr std::uint32_t WINHTTP_OPTION_SECURE_PROTOCOLS = 84;  // std::uint32_t mask
// Ours, for a session or a request: the trusted authorities (PEM bytes)
// in place of the library's own bundle. The system's trust store is the
// caller's to read; a length of 0 goes back to the bundle.
inline constexpr std::uint32_t WINHTTP_OPTION_AUTORITES_PEM = 0x00010001;

// Flags of option 63.
inline constexpr std::uint32_t WINHTTP_DISABLE_COOKIES = 1;
inline constexpr std::uint32_t WINHTTP_DISABLE_REDIRECTS = 2;
inline constexpr std::uint32_t WINHTTP_DISABLE_AUTHENTICATION = 4;
inline constexpr std::uint32_t WINHTTP_DISABLE_KEEP_ALIVE = 8;

// Secure protocols of option 84.
inline constexpr std::uint32_t WINHTTP_FLAG_SECURE_PROTOCOL_SSL2 = 0x00000008;
inline constexpr std::uint32_t WINHTTP_FLAG_SECURE_PROTOCOL_SSL3 = 0x00000020;
inline constexpr std::uint32_t WINHTTP_FLAG_SECURE_PROTOCOL_TLS1 = 0x00000080;
inline constexpr std::uint32_t WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_1 = 0x00000200;
inline constexpr std::uint32_t WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_2 = 0x00000800;
inline constexpr std::uint32_t WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_3 = 0x00002000;

// Notifications (the status of a callback call; also the flags of its mask).
inline constexpr std::uint32_t WINHTTP_CALLBACK_STATUS_HANDLE_CREATED = 0x00000400;
inline constexpr std::uint32_t WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING = 0x00000800;
inline constexpr std::uint32_t WINHTTP_CALLBACK_STATUS_HEADERS_AVAILABLE = 0x00020000;
inline constexpr std::uint32_t WINHTTP_CALLBACK_STATUS_DATA_AVAILABLE = 0x00040000;
inline constexpr std::uint32_t WINHTTP_CALLBACK_STATUS_READ_COMPLETE = 0x00080000;
inline constexpr std::uint32_t WINHTTP_CALLBACK_STATUS_WRITE_COMPLETE = 0x00100000;
inline constexpr std::uint32_t WINHTTP_CALLBACK_STATUS_REQUEST_ERROR = 0x00200000;
inline constexpr std::uint32_t WINHTTP_CALLBACK_STATUS_SENDREQUEST_COMPLETE = 0x00400000;
inline constexpr std::uint32_t WINHTTP_CALLBACK_FLAG_ALL_NOTIFICATIONS = 0xFFFFFFFF;

// Query codes of WinHttpQueryHeaders, and its flags (or-ed with the code).
inline constexpr std::uint32_t WINHTTP_QUERY_CONTENT_TYPE = 1;
inline constexpr std::uint32_t WINHTTP_QUERY_CONTENT_LENGTH = 5;
inline constexpr std::uint32_t WINHTTP_QUERY_VERSION = 18;
inline constexpr std::uint32_t WINHTTP_QUERY_STATUS_CODE = 19;
inline constexpr std::uint32_t WINHTTP_QUERY_STATUS_TEXT = 20;
inline constexpr std::uint32_t WINHTTP_QUERY_RAW_HEADERS = 21;
inline constexpr std::uint32_t WINHTTP_QUERY_RAW_HEADERS_CRLF = 22;
inline constexpr std::uint32_t WINHTTP_QUERY_CONTENT_ENCODING = 29;
inline constexpr std::uint32_t WINHTTP_QUERY_LOCATION = 33;
inline constexpr std::uint32_t WINHTTP_QUERY_PROXY_AUTHENTICATE = 41;
inline constexpr std::uint32_t WINHTTP_QUERY_SET_COOKIE = 43;
inline constexpr std::uint32_t WINHTTP_QUERY_CONTENT_RANGE = 53;
inline constexpr std::uint32_t WINHTTP_QUERY_RANGE = 62;
inline constexpr std::uint32_t WINHTTP_QUERY_CUSTOM = 65535;  // by ANom
inline constexpr std::uint32_t WINHTTP_QUERY_FLAG_NUMBER = 0x20000000;
inline constexpr std::uint32_t WINHTTP_QUERY_FLAG_REQUEST_HEADERS = 0x80000000;
inline constexpr const char16_t* WINHTTP_HEADER_NAME_BY_INDEX = nullptr;
inline constexpr std::uint32_t* WINHTTP_NO_HEADER_INDEX = nullptr;

// Authentication schemes and targets.
inline constexpr std::uint32_t WINHTTP_AUTH_SCHEME_BASIC = 1;
inline constexpr std::uint32_t WINHTTP_AUTH_SCHEME_NTLM = 2;
inline constexpr std::uint32_t WINHTTP_AUTH_SCHEME_PASSPORT = 4;
inline constexpr std::uint32_t WINHTTP_AUTH_SCHEME_DIGEST = 8;
inline constexpr std::uint32_t WINHTTP_AUTH_SCHEME_NEGOTIATE = 16;
inline constexpr std::uint32_t WINHTTP_AUTH_TARGET_SERVER = 0;
inline constexpr std::uint32_t WINHTTP_AUTH_TARGET_PROXY = 1;

// The operation a request error is about (dwResult of WINHTTP_ASYNC_RESULT).
inline constexpr std::uintptr_t API_RECEIVE_RESPONSE = 1;
inline constexpr std::uintptr_t API_QUERY_DATA_AVAILABLE = 2;
inline constexpr std::uintptr_t API_READ_DATA = 3;
inline constexpr std::uintptr_t API_WRITE_DATA = 4;
inline constexpr std::uintptr_t API_SEND_REQUEST = 5;

inline constexpr std::uint32_t WINHTTP_IGNORE_REQUEST_TOTAL_LENGTH = 0;
inline constexpr std::uint32_t LONGUEUR_ENTETES_TERMINEE_PAR_NUL = 0xFFFFFFFF;

// Option 38: a proxy list ("p:8080", or "http=p:8080;https=q:8443") and a
// bypass list (host patterns separated by ';' or blanks, "<local>" for
// names without a dot), for access type 3.
struct WINHTTP_PROXY_INFO {
    std::uint32_t dwAccessType;
    const char16_t* lpszProxy;
    const char16_t* lpszProxyBypass;
};

// The information of a request error.
struct WINHTTP_ASYNC_RESULT {
    std::uintptr_t dwResult;  // API_*
    std::uint32_t dwError;    // the code of the failure
};

// Option 47: a client certificate and its private key, PEM (the layer
// copies them). The option with no buffer (length 0) sends none.
struct CERTIFICAT_CLIENT {
    const char* Certificat;
    std::uint32_t LongueurCertificat;
    const char* Cle;
    std::uint32_t LongueurCle;
};

HINTERNET WinHttpOpen(const char16_t* AAgent, std::uint32_t ATypeAcces, const char16_t* AProxy,
                      const char16_t* AExceptions, std::uint32_t AFlags);
HINTERNET WinHttpConnect(HINTERNET ASession, const char16_t* AServeur, std::uint16_t APort,
                         std::uint32_t AReserve);
HINTERNET WinHttpOpenRequest(HINTERNET AConnexion, const char16_t* AVerbe, const char16_t* AObjet,
                             const char16_t* AVersion, const char16_t* AReferent,
                             const char16_t* const* ATypesAcceptes, std::uint32_t AFlags);
bool WinHttpSetOption(HINTERNET AHandle, std::uint32_t AOption, const void* ATampon,
                      std::uint32_t ALongueur);
// The callback that was installed before, or WINHTTP_INVALID_STATUS_CALLBACK
// on failure. Handles created later under this one inherit it.
WINHTTP_STATUS_CALLBACK WinHttpSetStatusCallback(HINTERNET AHandle,
                                                 WINHTTP_STATUS_CALLBACK ACallback,
                                                 std::uint32_t AMasque, std::uintptr_t AReserve);
// AEntetes: extra header lines separated by CR LF, ALongueurEntetes in
// characters (or LONGUEUR_ENTETES_TERMINEE_PAR_NUL). ALongueurTotale: the
// whole body, of which AOptionnel is the start and WinHttpWriteData gives
// the rest. A non-zero AContexte replaces the context value.
bool WinHttpSendRequest(HINTERNET ARequete, const char16_t* AEntetes,
                        std::uint32_t ALongueurEntetes, const void* AOptionnel,
                        std::uint32_t ALongueurOptionnelle, std::uint32_t ALongueurTotale,
                        std::uintptr_t AContexte);
bool WinHttpReceiveResponse(HINTERNET ARequete, void* AReserve);
// The out values are left alone: the count comes with the notification.
bool WinHttpQueryDataAvailable(HINTERNET ARequete, std::uint32_t* ANombre);
// ATampon must stay alive until the read completes.
bool WinHttpReadData(HINTERNET ARequete, void* ATampon, std::uint32_t AALire, std::uint32_t* ALus);
// ATampon must stay alive until the write completes.
bool WinHttpWriteData(HINTERNET ARequete, const void* ATampon, std::uint32_t AAEcrire,
                      std::uint32_t* AEcrits);
// Text in UTF-16 with its terminating nul; ALongueurOctets in bytes, on
// success the length without the nul, on ERROR_INSUFFICIENT_BUFFER the size
// needed with it. AIndex (may be null) picks the occurrence of a repeated
// header and moves on to the next one.
bool WinHttpQueryHeaders(HINTERNET ARequete, std::uint32_t ANiveau, const char16_t* ANom,
                         void* ATampon, std::uint32_t* ALongueurOctets, std::uint32_t* AIndex);
// The schemes offered by the last response's authentication headers (the
// proxy's for a 407, the server's for a 401), the first one offered and
// the target.
bool WinHttpQueryAuthSchemes(HINTERNET ARequete, std::uint32_t* ASupportes, std::uint32_t* APremier,
                             std::uint32_t* ACible);
// Basic or Digest; for the proxy (target 1) or the server (0).
bool WinHttpSetCredentials(HINTERNET ARequete, std::uint32_t ACible, std::uint32_t ASchema,
                           const char16_t* ANom, const char16_t* AMotDePasse, void* AParams);
// Milliseconds; 0 or -1: no limit. Defaults: resolving without limit,
// connecting 60 s; sending and receiving 30 s, limits on silence.
bool WinHttpSetTimeouts(HINTERNET AHandle, int AResolution, int AConnexion, int AEnvoi,
                        int AReception);
// Stops what the handle is doing (a pending operation ends with a request
// error 12017), then notifies HANDLE_CLOSING; no callback for the handle
// follows it.
bool WinHttpCloseHandle(HINTERNET AHandle);

}  // namespace vx::plateforme::winhttp
