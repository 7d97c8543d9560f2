/*
 * Checks the digests against known values, once with the whole text in a single call and once fed
 * in pieces through CalculEmpreinte. Results are compared as lower-case hexadecimal, which EnHexa
 * produces from the raw bytes.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/hachage/Empreinte.h"

namespace vx::plateforme {
namespace {

std::string EnHexa(const std::vector<std::uint8_t>& AOctets) {
    std::string LTexte;
    // Two digits and the terminating zero that snprintf adds.
    char LPaire[3];
    for (auto LOctet : AOctets) {
        // The padding keeps leading zeros: the byte 10 gives "0a", not "a", so the text has
        // exactly two characters per byte.
        std::snprintf(LPaire, sizeof LPaire, "%02x", LOctet);
        LTexte += LPaire;
    }
    return LTexte;
}

struct CasEmpreinte {
    AlgorithmeEmpreinte Algorithme;
    const char* Texte;
    const char* Attendu;
};

// Published test vectors.
const CasEmpreinte kCas[] = {
    {AlgorithmeEmpreinte::MD5, "", "d41d8cd98f00b204e9800998ecf8427e"},
    {AlgorithmeEmpreinte::MD5, "abc", "900150983cd24fb0d6963f7d28e17f72"},
    {AlgorithmeEmpreinte::SHA1, "abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
    {AlgorithmeEmpreinte::SHA256, "abc",
     "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    {AlgorithmeEmpreinte::SHA384, "abc",
     "cb00753f45a35e8bb5a03d699ac65007272c32ab0eded1631a8b605a43ff5bed"
     "8086072ba1e7cc2358baeca134c825a7"},
};

TEST(Empreinte, VecteursPublies) {
    for (const auto& LCas : kCas) {
        // Gives the length without the terminating zero, which must not be hashed; the empty text
        // is passed with a size of 0.
        std::string LTexte = LCas.Texte;
        EXPECT_EQ(EnHexa(CalculerEmpreinte(LCas.Algorithme, LTexte.data(), LTexte.size())),
                  LCas.Attendu)
            << LCas.Texte;
    }
}

TEST(Empreinte, ParPartiesEgaleEnUneFoisEtRepartApresTerminer) {
    CalculEmpreinte LCalcul(AlgorithmeEmpreinte::SHA256);
    LCalcul.Ajouter("a", 1);
    // An empty piece between two others must leave the running digest unchanged.
    LCalcul.Ajouter("", 0);
    LCalcul.Ajouter("bc", 2);
    EXPECT_EQ(EnHexa(LCalcul.Terminer()),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // The same object is used again with no reset by the caller: bytes left over from the first
    // round would change this second result.
    LCalcul.Ajouter("abc", 3);
    EXPECT_EQ(EnHexa(LCalcul.Terminer()),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // Sizes are in bytes: 384 bits make 48.
    EXPECT_EQ(TailleEmpreinte(AlgorithmeEmpreinte::SHA384), 48u);
    EXPECT_EQ(TailleEmpreinte(AlgorithmeEmpreinte::MD5), 16u);
}

}  // namespace
}  // namespace vx::plateforme
