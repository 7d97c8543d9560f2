// Malformed streams: every stream cut short, and streams with bytes
// changed at random, are either read or refused with the system's own
// exceptions; never a crash, never an allocation the stream cannot back.

#include <gtest/gtest.h>

#include <random>

#include "foundation/streams/MemoryStream.h"
#include "serialisation/formatters/ValeursTypees.h"
#include "serialisation/tests/ObjetsEssai.h"
#include "serialisation/tests/OutilsEssai.h"
#include "serialisation/tests/TypesEssai.vxd.h"

namespace vx {
namespace {

using namespace essai;

// Writes an object chain, typed values, an integer array, a nested stream and raw bytes. Relire
// has to read the same items in the same order, so both functions change together.
Octets FluxComplet() {
    DeclarerClassesEssai();
    PFormateurBinaire e = Ecrivain();
    TNoeudEssai* chaine = Chaine(3);
    e->WriteObjet(chaine, nullptr);
    chaine->Detruire();
    EcrireValeur(e.get(), TypeTextes{u"un", U8("deux é")}, TypeInfo_TypeTextes());
    EcrireValeur(e.get(), TypeMatrice{{1, 2}, {3}}, TypeInfo_TypeMatrice());
    EcrireValeur(e.get(), TypeCouleurs{cVert, cNoir}, kOptionParNom);
    EcrireValeur(e.get(), TypeChiffres{ch2, ch8});
    EcrireValeur(e.get(), cJaune);
    e->WriteTableauInteger({4, 5, 6});
    TMemoryStream flux;
    // Seven characters are written, without the terminating zero of the literal.
    flux.WriteBuffer("contenu", 7);
    e->WriteFlux(&flux);
    e->WriteBytes({9, 8, 7});
    return Contenu(*e);
}

// Reads back what FluxComplet wrote; false when the stream was refused.
bool Relire(const Octets& AOctets) {
    PFormateurBinaire l = Lecteur(AOctets);
    try {
        // The object's kind decides how it is released: Detruire for a TObjetInterfacable, delete
        // otherwise. A null result takes the second way, where delete does nothing.
        TObject* objet = l->ReadObjet(nullptr);
        if (auto* interfacable = dynamic_cast<TObjetInterfacable*>(objet))
            interfacable->Detruire();
        else
            delete objet;
        LireValeur<TypeTextes>(l.get(), TypeInfo_TypeTextes());
        LireValeur<TypeMatrice>(l.get(), TypeInfo_TypeMatrice());
        LireValeur<TypeCouleurs>(l.get(), kOptionParNom);
        LireValeur<TypeChiffres>(l.get());
        LireValeur<TypeCouleur>(l.get());
        l->ReadTableauInteger();
        TMemoryStream flux;
        l->ReadFlux(&flux);
        l->ReadBytes();
        return true;
    } catch (const Exception&) {
        // Only the system's Exception counts as a refusal. Another exception, such as
        // std::bad_alloc, passes through and fails the test.
        return false;
    }
}

TEST(Robustesse, FluxCoupes) {
    const Octets complet = FluxComplet();
    // The uncut stream must be readable, otherwise the refusals below would prove nothing.
    ASSERT_TRUE(Relire(complet));
    // The length runs from 0 to one byte short of the whole, so each prefix lacks at least the end
    // of the last item.
    for (std::size_t n = 0; n < complet.size(); ++n) {
        const Octets coupe(complet.begin(), complet.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_FALSE(Relire(coupe)) << "cut at " << n;
    }
}

TEST(Robustesse, OctetsAlteres) {
    const Octets complet = FluxComplet();
    // The fixed seed repeats the same generator sequence in each run.
    std::mt19937 aleas(20240611);
    std::uniform_int_distribution<std::size_t> position(0, complet.size() - 1);
    std::uniform_int_distribution<int> octet(0, 255);
    int refuses = 0;
    for (int essai = 0; essai < 3000; ++essai) {
        Octets altere = complet;
        // One to four bytes change per round; round 5, for instance, changes two, with random
        // values. A position may be drawn twice.
        const int changements = 1 + essai % 4;
        for (int i = 0; i < changements; ++i) {
            const std::size_t p = position(aleas);
            // Counts turned huge or negative as often as random bytes.
            altere[p] = static_cast<Octet>(essai % 3 == 0   ? 0xFF
                                           : essai % 3 == 1 ? 0x7F
                                                            : octet(aleas));
        }
        if (!Relire(altere)) ++refuses;
    }
    // Altered bytes may still form a readable stream, so no single round must be refused, but at
    // least one has to be.
    EXPECT_GT(refuses, 0);
}

}  // namespace
}  // namespace vx
