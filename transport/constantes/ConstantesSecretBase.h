#pragma once
// Values of the record-database files that every program reading the same
// files must share: the marker that precedes a database's secret block, and
// the key and initial vector under which databases written before the
// secret block existed keep their enciphered values.
//
// Each is a setting: the default below, unless the installation (or a test)
// sets another value at start-up, before any database is opened. Setting a
// value of the wrong size raises EArgumentException and keeps the value in
// force. The built-in key protects nothing from anyone holding a program of
// the product: it only reads old files.

#include <array>

#include "foundation/core/Types.h"

namespace vx {

// The GUID {4D48C301-D9B5-4F06-829A-24D5E0472C02} in its 16-byte form
// (Data1, Data2, Data3 little-endian, then Data4).
inline constexpr std::array<Octet, 16> kMarqueurSecretBaseParDefaut = {
    0x01, 0xC3, 0x48, 0x4D, 0xB5, 0xD9, 0x06, 0x4F, 0x82, 0x9A, 0x24, 0xD5, 0xE0, 0x47, 0x2C, 0x02};
Octets MarqueurSecretBase();
void DefinirMarqueurSecretBase(const Octets& AMarqueur);

// AES-128 key and initial vector of the databases without secret block.
inline constexpr std::array<Octet, 16> kCleBaseIntegreeParDefaut = {
    0x6F, 0x38, 0x67, 0x40, 0xA4, 0x95, 0xCD, 0x2A, 0x34, 0x13, 0x96, 0xD5, 0xDC, 0x3E, 0xDC, 0x5D};
inline constexpr std::array<Octet, 16> kVecteurBaseIntegreParDefaut = {
    0x7C, 0x02, 0xF7, 0x5D, 0x78, 0x19, 0x94, 0x6E, 0xD8, 0x8D, 0x0C, 0x2E, 0x63, 0xD4, 0x4C, 0x4F};
Octets CleBaseIntegree();
void DefinirCleBaseIntegree(const Octets& ACle);
Octets VecteurBaseIntegre();
void DefinirVecteurBaseIntegre(const Octets& AVecteur);

}  // namespace vx
