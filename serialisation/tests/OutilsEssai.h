#pragma once
// Helpers of the serialisation tests: bytes written as hexadecimal text,
// formatters freed by their owner, and checks of raised messages.

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>

#include "foundation/core/Exception.h"
#include "foundation/objects/Possede.h"
#include "foundation/streams/BytesStream.h"
#include "foundation/text/Encodage.h"
#include "foundation/text/Utf.h"
#include "serialisation/formatters/BinaryFormatter.h"
#include "testing/OctetsHexa.h"
#include "testing/VerificationExceptions.h"

namespace vx::essai {

// "03 00 00 00 61" -> bytes.
using tests::Hexa;

// Strings as the binary form writes them (ASCII texts): count, then bytes.
inline Octets Chaines(std::initializer_list<std::string_view> ATextes) {
    Octets r;
    for (std::string_view t : ATextes) {
        const auto n = static_cast<std::uint32_t>(t.size());
        for (int i = 0; i < 4; ++i) r.push_back(static_cast<Octet>(n >> (8 * i)));
        r.insert(r.end(), t.begin(), t.end());
    }
    return r;
}

inline Octets Joindre(std::initializer_list<Octets> AParties) {
    Octets r;
    for (const Octets& p : AParties) r.insert(r.end(), p.begin(), p.end());
    return r;
}

inline std::string EnHexa(const Octets& AOctets) {
    std::string r;
    char c[4];
    for (Octet o : AOctets) {
        std::snprintf(c, sizeof c, r.empty() ? "%02X" : " %02X", o);
        r += c;
    }
    return r;
}

// Formatters are created not to free themselves: their owner destroys them.
using PFormateurBinaire = Possede<TBinaryFormatter>;

// A binary formatter (UTF-8) over its own in-memory stream.
inline PFormateurBinaire Ecrivain() {
    return PFormateurBinaire(Creer<TBinaryFormatter>(&TEncodage::UTF8(), nullptr));
}

// A binary formatter (UTF-8) reading the bytes.
inline PFormateurBinaire Lecteur(const Octets& AOctets) {
    return PFormateurBinaire(
        Creer<TBinaryFormatter>(&TEncodage::UTF8(), std::make_unique<TBytesStream>(AOctets)));
}

inline Octets Contenu(TBinaryFormatter& AFormateur) {
    return AFormateur.GetFlux()->GetContenu();
}

inline std::int64_t Position(TBinaryFormatter& AFormateur) {
    return AFormateur.GetFlux()->GetPosition();
}

using tests::AttendreErreur;

inline const String kErreurLecture = U8("Erreur de lecture du flux");
inline const String kErreurEcriture = U8("Erreur d'écriture dans le flux");
inline const String kErreurEtendue = U8("Erreur de vérification d'étendue");

}  // namespace vx::essai
