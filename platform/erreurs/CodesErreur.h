/*
 * Gives system calls, sockets and TLS contexts one shared numbering of results, so a single 32-bit
 * value can pass through the last-error slot and the text lookup whatever layer produced it.
 * CodeDepuisErrno and CodeSocketDepuisErrno in ErreurSysteme.cpp choose among these constants, and
 * TexteErreur finds a message by number alone. Two names with the same number are therefore the
 * same result, and a constant added here also needs an entry in the table of ErreurSysteme.cpp to
 * have a text.
 */
#pragma once
// The system reports failures of platform calls with the 32-bit error codes
// of the product's original platform, so that messages ("0x%0:.8x") and the
// codes callers test for (end of pipe, pending I/O, time-out, more data...)
// stay the same. Platform layers translate errno into these codes.

#include <cstdint>

namespace vx::plateforme {

using CodeErreur = std::uint32_t;

inline constexpr CodeErreur ERROR_SUCCESS = 0;
inline constexpr CodeErreur ERROR_INVALID_FUNCTION = 1;
// ENOENT gives this code even when it is a folder on the way that is missing; ERROR_PATH_NOT_FOUND
// comes from ENOTDIR, where a part of the path is not a folder.
inline constexpr CodeErreur ERROR_FILE_NOT_FOUND = 2;
inline constexpr CodeErreur ERROR_PATH_NOT_FOUND = 3;
inline constexpr CodeErreur ERROR_TOO_MANY_OPEN_FILES = 4;
inline constexpr CodeErreur ERROR_ACCESS_DENIED = 5;
inline constexpr CodeErreur ERROR_INVALID_HANDLE = 6;
inline constexpr CodeErreur ERROR_NOT_ENOUGH_MEMORY = 8;
inline constexpr CodeErreur ERROR_INVALID_DATA = 13;
inline constexpr CodeErreur ERROR_WRITE_FAULT = 29;
inline constexpr CodeErreur ERROR_READ_FAULT = 30;
inline constexpr CodeErreur ERROR_SHARING_VIOLATION = 32;
inline constexpr CodeErreur ERROR_LOCK_VIOLATION = 33;
inline constexpr CodeErreur ERROR_HANDLE_EOF = 38;
inline constexpr CodeErreur ERROR_NOT_SUPPORTED = 50;
// CodeDepuisErrno turns EEXIST into ERROR_ALREADY_EXISTS (183), not into this code, so a test
// after NoterErrno has to look for 183.
inline constexpr CodeErreur ERROR_FILE_EXISTS = 80;
inline constexpr CodeErreur ERROR_INVALID_PASSWORD = 86;
inline constexpr CodeErreur ERROR_INVALID_PARAMETER = 87;
inline constexpr CodeErreur ERROR_BROKEN_PIPE = 109;
inline constexpr CodeErreur ERROR_DISK_FULL = 112;
inline constexpr CodeErreur ERROR_SEM_TIMEOUT = 121;
inline constexpr CodeErreur ERROR_INSUFFICIENT_BUFFER = 122;
inline constexpr CodeErreur ERROR_INVALID_NAME = 123;
inline constexpr CodeErreur ERROR_DIR_NOT_EMPTY = 145;
inline constexpr CodeErreur ERROR_BUSY = 170;
inline constexpr CodeErreur ERROR_ALREADY_EXISTS = 183;
inline constexpr CodeErreur ERROR_FILENAME_EXCED_RANGE = 206;
inline constexpr CodeErreur ERROR_PIPE_BUSY = 231;
inline constexpr CodeErreur ERROR_NO_DATA = 232;
inline constexpr CodeErreur ERROR_PIPE_NOT_CONNECTED = 233;
inline constexpr CodeErreur ERROR_MORE_DATA = 234;
// One of several time-out numbers: CodeDepuisErrno gives ERROR_TIMEOUT (1460),
// CodeSocketDepuisErrno gives WSAETIMEDOUT (10060), and neither gives this one or
// ERROR_SEM_TIMEOUT (121). Compare with the code of the layer that was called.
inline constexpr CodeErreur WAIT_TIMEOUT = 258;
inline constexpr CodeErreur ERROR_NO_MORE_ITEMS = 259;
inline constexpr CodeErreur ERROR_DIRECTORY = 267;
inline constexpr CodeErreur ERROR_PIPE_CONNECTED = 535;
inline constexpr CodeErreur ERROR_OPERATION_ABORTED = 995;
inline constexpr CodeErreur ERROR_IO_INCOMPLETE = 996;
inline constexpr CodeErreur ERROR_IO_PENDING = 997;
inline constexpr CodeErreur ERROR_SERVICE_ALREADY_RUNNING = 1056;
inline constexpr CodeErreur ERROR_SERVICE_DOES_NOT_EXIST = 1060;
inline constexpr CodeErreur ERROR_SERVICE_CANNOT_ACCEPT_CTRL = 1061;
inline constexpr CodeErreur ERROR_SERVICE_NOT_ACTIVE = 1062;
inline constexpr CodeErreur ERROR_SERVICE_SPECIFIC_ERROR = 1066;
inline constexpr CodeErreur ERROR_PROCESS_ABORTED = 1067;
inline constexpr CodeErreur ERROR_SERVICE_MARKED_FOR_DELETE = 1072;
inline constexpr CodeErreur ERROR_SERVICE_EXISTS = 1073;
inline constexpr CodeErreur ERROR_NOT_FOUND = 1168;
inline constexpr CodeErreur ERROR_CONNECTION_REFUSED = 1225;
inline constexpr CodeErreur ERROR_CONNECTION_ABORTED = 1236;
inline constexpr CodeErreur ERROR_FILE_CORRUPT = 1392;
inline constexpr CodeErreur ERROR_TIMEOUT = 1460;

// Socket codes are matched to errno by name, not by adding 10000: EINTR is 4 on Linux and happens
// to give 10004, but ECONNREFUSED is 111 on x86 Linux and 10061 here.
inline constexpr CodeErreur WSAEINTR = 10004;
inline constexpr CodeErreur WSAEACCES = 10013;
inline constexpr CodeErreur WSAEFAULT = 10014;
inline constexpr CodeErreur WSAEINVAL = 10022;
inline constexpr CodeErreur WSAEMFILE = 10024;
inline constexpr CodeErreur WSAEWOULDBLOCK = 10035;
inline constexpr CodeErreur WSAEINPROGRESS = 10036;
inline constexpr CodeErreur WSAEALREADY = 10037;
inline constexpr CodeErreur WSAENOTSOCK = 10038;
inline constexpr CodeErreur WSAEMSGSIZE = 10040;
inline constexpr CodeErreur WSAESOCKTNOSUPPORT = 10044;
inline constexpr CodeErreur WSAEAFNOSUPPORT = 10047;
inline constexpr CodeErreur WSAEADDRINUSE = 10048;
inline constexpr CodeErreur WSAEADDRNOTAVAIL = 10049;
inline constexpr CodeErreur WSAENETDOWN = 10050;
inline constexpr CodeErreur WSAENETUNREACH = 10051;
inline constexpr CodeErreur WSAECONNABORTED = 10053;
inline constexpr CodeErreur WSAECONNRESET = 10054;
inline constexpr CodeErreur WSAENOBUFS = 10055;
inline constexpr CodeErreur WSAEISCONN = 10056;
inline constexpr CodeErreur WSAENOTCONN = 10057;
inline constexpr CodeErreur WSAETIMEDOUT = 10060;
inline constexpr CodeErreur WSAECONNREFUSED = 10061;
inline constexpr CodeErreur WSAEHOSTUNREACH = 10065;
inline constexpr CodeErreur WSATYPE_NOT_FOUND = 10109;
// The four name-lookup results from here on are not errno values, so neither errno translation
// returns them; they have to be set directly.
inline constexpr CodeErreur WSAHOST_NOT_FOUND = 11001;
inline constexpr CodeErreur WSATRY_AGAIN = 11002;
inline constexpr CodeErreur WSANO_RECOVERY = 11003;
inline constexpr CodeErreur WSANO_DATA = 11004;

// Codes of errno values that have no counterpart: this bit, then errno.
inline constexpr CodeErreur kBitErrnoSansEquivalent = 0x20000000;

// Statuses of the security contexts (TLS).
inline constexpr CodeErreur SEC_I_CONTINUE_NEEDED = 0x00090312;
// SEC_I values are states rather than failures, yet they are not zero, so a test against SEC_E_OK
// alone would take them for errors.
inline constexpr CodeErreur SEC_I_CONTEXT_EXPIRED = 0x00090317;
inline constexpr CodeErreur SEC_I_INCOMPLETE_CREDENTIALS = 0x00090320;
// The top bit alone separates this from SEC_E_BUFFER_TOO_SMALL (0x80090321) in CodesErreurHttp.h,
// so compare whole values, not the low bits.
inline constexpr CodeErreur SEC_I_RENEGOTIATE = 0x00090321;
inline constexpr CodeErreur SEC_E_INVALID_HANDLE = 0x80090301;
inline constexpr CodeErreur SEC_E_UNSUPPORTED_FUNCTION = 0x80090302;
inline constexpr CodeErreur SEC_E_INTERNAL_ERROR = 0x80090304;
inline constexpr CodeErreur SEC_E_NO_CREDENTIALS = 0x8009030E;
inline constexpr CodeErreur SEC_E_INCOMPLETE_MESSAGE = 0x80090318;
inline constexpr CodeErreur SEC_E_WRONG_PRINCIPAL = 0x80090322;
inline constexpr CodeErreur SEC_E_UNTRUSTED_ROOT = 0x80090325;
inline constexpr CodeErreur SEC_E_ILLEGAL_MESSAGE = 0x80090326;
inline constexpr CodeErreur SEC_E_CERT_UNKNOWN = 0x80090327;
inline constexpr CodeErreur SEC_E_CERT_EXPIRED = 0x80090328;
inline constexpr CodeErreur SEC_E_DECRYPT_FAILURE = 0x80090330;
inline constexpr CodeErreur SEC_E_ALGORITHM_MISMATCH = 0x80090331;
// Same number as ERROR_SUCCESS, so TexteErreur gives both the same text and the table needs no
// entry for this name.
inline constexpr CodeErreur SEC_E_OK = 0;

}  // namespace vx::plateforme
