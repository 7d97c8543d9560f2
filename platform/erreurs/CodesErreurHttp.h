/*
 * Extends the CodeErreur numbering with the results of HTTP requests, proxy set-up and the
 * certificates met on the way. Neither errno translation returns these numbers, so they reach the
 * last-error slot through a direct DefinirDerniereErreur, and TexteErreur then looks them up in
 * the same table as the system codes. A number missing from that table reads as an empty string,
 * and the caller has to supply its own message.
 */
#pragma once
// The codes with which the HTTP layer reports its failures (the HTTP
// service's 12xxx family); their French texts are in the system's table.

#include "platform/erreurs/CodesErreur.h"

namespace vx::plateforme {

// Distinct from WSAETIMEDOUT (10060) and ERROR_TIMEOUT (1460): a caller that treats time-outs
// specially has to test each number it may receive.
inline constexpr CodeErreur ERROR_WINHTTP_TIMEOUT = 12002;
inline constexpr CodeErreur ERROR_WINHTTP_INTERNAL_ERROR = 12004;
inline constexpr CodeErreur ERROR_WINHTTP_INVALID_URL = 12005;
inline constexpr CodeErreur ERROR_WINHTTP_UNRECOGNIZED_SCHEME = 12006;
inline constexpr CodeErreur ERROR_WINHTTP_NAME_NOT_RESOLVED = 12007;
inline constexpr CodeErreur ERROR_WINHTTP_INVALID_OPTION = 12009;
inline constexpr CodeErreur ERROR_WINHTTP_OPERATION_CANCELLED = 12017;
inline constexpr CodeErreur ERROR_WINHTTP_INCORRECT_HANDLE_TYPE = 12018;
inline constexpr CodeErreur ERROR_WINHTTP_INCORRECT_HANDLE_STATE = 12019;
inline constexpr CodeErreur ERROR_WINHTTP_CANNOT_CONNECT = 12029;
inline constexpr CodeErreur ERROR_WINHTTP_CONNECTION_ERROR = 12030;
inline constexpr CodeErreur ERROR_WINHTTP_RESEND_REQUEST = 12032;
inline constexpr CodeErreur ERROR_WINHTTP_SECURE_CERT_DATE_INVALID = 12037;
inline constexpr CodeErreur ERROR_WINHTTP_SECURE_CERT_CN_INVALID = 12038;
inline constexpr CodeErreur ERROR_WINHTTP_CLIENT_AUTH_CERT_NEEDED = 12044;
inline constexpr CodeErreur ERROR_WINHTTP_SECURE_INVALID_CA = 12045;
inline constexpr CodeErreur ERROR_WINHTTP_HEADER_NOT_FOUND = 12150;
inline constexpr CodeErreur ERROR_WINHTTP_INVALID_SERVER_RESPONSE = 12152;
// TexteErreur returns an empty string for this code, as it does for 12178, 12185 and 12186 below.
inline constexpr CodeErreur ERROR_WINHTTP_INVALID_HEADER = 12153;
inline constexpr CodeErreur ERROR_WINHTTP_REDIRECT_FAILED = 12156;
inline constexpr CodeErreur ERROR_WINHTTP_SECURE_CHANNEL_ERROR = 12157;
inline constexpr CodeErreur ERROR_WINHTTP_BAD_AUTO_PROXY_SCRIPT = 12166;
inline constexpr CodeErreur ERROR_WINHTTP_UNABLE_TO_DOWNLOAD_SCRIPT = 12167;
inline constexpr CodeErreur ERROR_WINHTTP_SECURE_FAILURE = 12175;
inline constexpr CodeErreur ERROR_WINHTTP_AUTOPROXY_SERVICE_ERROR = 12178;
inline constexpr CodeErreur ERROR_WINHTTP_AUTODETECTION_FAILED = 12180;
inline constexpr CodeErreur ERROR_WINHTTP_CLIENT_CERT_NO_PRIVATE_KEY = 12185;
inline constexpr CodeErreur ERROR_WINHTTP_CLIENT_CERT_NO_ACCESS_PRIVATE_KEY = 12186;

// A security buffer too small for a request's headers.
inline constexpr CodeErreur SEC_E_BUFFER_TOO_SMALL = 0x80090321;

}  // namespace vx::plateforme
