#pragma once
// Cryptographic values that the product chooses once and that every console
// and server of the product must share (channel ciphers, ciphers sent by the
// servers, values enciphered with the own cipher, the gateway's control
// digest).
//
// Each is a setting: the default below, unless the installation (or a test)
// sets another value at start-up, before any exchange. Setting a value of
// the wrong size raises EArgumentException and keeps the value in force.
// None of them is a secret in any useful sense: they are in every program.

#include <array>
#include <cstdint>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"

namespace vx {

VX_RESOURCESTRING(ConstantesChiffrement_RS_TailleIncorrecte_SD,
                  u"La valeur de %0:s doit avoir %1:d éléments");

// Key of the default channel cipher (AES-128), used before the user signs in.
inline constexpr std::array<Octet, 16> kCleCanalParDefaut = {
    0xB2, 0xF7, 0xC4, 0x99, 0xB9, 0xF0, 0x0D, 0x4C, 0x48, 0xA6, 0x67, 0xA6, 0xA0, 0x43, 0x36, 0x37};
Octets CleCanalParDefaut();
void DefinirCleCanalParDefaut(const Octets& ACle);

// Key of the token login's answers (AES-128): the cipher under which a
// server answers a client it lets in without credentials. Like the default
// key it is in every program, so it proves nothing about the server; the
// console trusts such an answer only from a local peer it checked.
inline constexpr std::array<Octet, 16> kCleAuthentificationFixe = {
    0x8C, 0x95, 0xAA, 0x0A, 0x3A, 0x42, 0x22, 0x99, 0xEF, 0xF6, 0x96, 0x1A, 0x84, 0x5C, 0x63, 0x07};
Octets CleAuthentificationFixe();
void DefinirCleAuthentificationFixe(const Octets& ACle);

// The byte combined by exclusive or with the key and vector of the AES
// ciphers that servers send in serialised objects.
inline constexpr Octet kMasqueChiffreurAESSerialisable = 0x59;
Octet MasqueChiffreurAESSerialisable();
void DefinirMasqueChiffreurAESSerialisable(Octet AMasque);

// The four 16-bit seed constants of the own cipher's generator (W0, W1, W3,
// W4): values enciphered under other constants cannot be read back.
using TypeGrainesChiffrement = std::array<std::uint16_t, 4>;
inline constexpr TypeGrainesChiffrement kGrainesChiffrementParDefaut = {0xFE90, 0x81D2, 0x2685,
                                                                        0xF543};
TypeGrainesChiffrement GrainesChiffrement();
void DefinirGrainesChiffrement(const TypeGrainesChiffrement& AGraines);

// The 20-character constant that the gateway checks control digests with.
inline constexpr const char16_t* kConstanteControlePasserelle = u"0sDaSPLbsy14ZL8xNHQ2";
String ConstanteControlePasserelle();
void DefinirConstanteControlePasserelle(const String& AConstante);

}  // namespace vx

namespace vx {

// Key and message of the start-up self-test of the AES cipher: any values
// serve, they protect nothing.
inline constexpr std::array<Octet, 16> kCleAutoTestAES = {
    0x69, 0x44, 0x3C, 0x84, 0xCA, 0x69, 0xF8, 0xF8, 0xEB, 0xF9, 0xC9, 0x97, 0x25, 0x8B, 0xED, 0x46};
inline constexpr char kMessageAutoTestAES[] = "Essai du chiffrement AES";  // 24 bytes

}  // namespace vx
