// Counts read from a stream are checked against what the stream still
// holds before anything is allocated for them: watched here through the
// largest allocation made while a malformed stream is read.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "foundation/streams/MemoryStream.h"
#include "serialisation/formatters/ValeursTypees.h"
#include "serialisation/tests/OutilsEssai.h"
#include "serialisation/tests/TypesEssai.vxd.h"

namespace {
std::atomic<bool> gSurveiller{false};
std::atomic<std::size_t> gPlusGrande{0};
}  // namespace

namespace {
void* Allouer(std::size_t ATaille) noexcept {
    if (gSurveiller.load(std::memory_order_relaxed)) {
        std::size_t avant = gPlusGrande.load();
        while (ATaille > avant && !gPlusGrande.compare_exchange_weak(avant, ATaille)) {
        }
    }
    return std::malloc(ATaille ? ATaille : 1);
}
}  // namespace

// Every form of the plain new and delete is replaced, so that memory from one
// is never given back through another (the binary also holds other tests).
void* operator new(std::size_t ATaille) {
    if (void* p = Allouer(ATaille)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t ATaille) {
    if (void* p = Allouer(ATaille)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t ATaille, const std::nothrow_t&) noexcept {
    return Allouer(ATaille);
}
void* operator new[](std::size_t ATaille, const std::nothrow_t&) noexcept {
    return Allouer(ATaille);
}
__attribute__((noinline)) void operator delete(void* AMemoire) noexcept {
    std::free(AMemoire);
}
__attribute__((noinline)) void operator delete(void* AMemoire, std::size_t) noexcept {
    std::free(AMemoire);
}
__attribute__((noinline)) void operator delete[](void* AMemoire) noexcept {
    std::free(AMemoire);
}
__attribute__((noinline)) void operator delete[](void* AMemoire, std::size_t) noexcept {
    std::free(AMemoire);
}
void operator delete(void* AMemoire, const std::nothrow_t&) noexcept {
    std::free(AMemoire);
}
void operator delete[](void* AMemoire, const std::nothrow_t&) noexcept {
    std::free(AMemoire);
}

namespace vx {
namespace {

using namespace essai;

TEST(Allocations, ComptesVerifiesAvantDAllouer) {
    struct Cas {
        const char* Quoi;
        const char* Octets;
        std::function<void(TBinaryFormatter&)> Lire;
    };
    const Cas cas[] = {
        {"Bytes", "FF FF FF 7F 01 02", [](auto& f) { f.ReadBytes(); }},
        {"String", "F0 FF FF 7F 61", [](auto& f) { f.ReadString(); }},
        {"TableauInteger", "FF FF FF 7F 01 00 00 00", [](auto& f) { f.ReadTableauInteger(); }},
        {"TableauCardinal", "00 00 00 01", [](auto& f) { f.ReadTableauCardinal(); }},
        {"TBytes", "FF FF FF 7F 01", [](auto& f) { LireValeur<Octets>(&f); }},
        {"integers", "00 00 00 40 01 02 03 04",
         [](auto& f) { LireValeur<TypeNombres>(&f, TypeInfo_TypeNombres()); }},
        {"Flux", "FF FF FF FF 01",
         [](auto& f) {
             TMemoryStream copie;
             f.ReadFlux(&copie);
         }},
    };
    for (const Cas& c : cas) {
        PFormateurBinaire l = Lecteur(Hexa(c.Octets));
        gPlusGrande = 0;
        gSurveiller = true;
        try {
            c.Lire(*l);
            ADD_FAILURE() << c.Quoi << ": read";
        } catch (const EReadError& e) {
            EXPECT_EQ(e.Message(), kErreurLecture) << c.Quoi;
        }
        gSurveiller = false;
        EXPECT_LT(gPlusGrande.load(), 4096u) << c.Quoi;
    }
}

}  // namespace
}  // namespace vx
