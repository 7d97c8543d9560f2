// The calling thread's name, cut to what the system keeps.

#include <gtest/gtest.h>

#include <thread>

#include "platform/threads/NomThread.h"

namespace vx::plateforme {
namespace {

std::string NommerDansUnThread(std::string_view ANom) {
    std::string lu;
    std::thread t([&] {
        EXPECT_TRUE(NommerThreadCourant(ANom));
        lu = NomThreadCourant();
    });
    t.join();
    return lu;
}

TEST(NomThread, LeNomEstCoupeSansCouperUnCaractere) {
    const struct {
        const char* Nom;
        const char* Attendu;
    } cas[] = {
        {"Court", "Court"},
        {"Thread principal", "Thread principa"},
        // "é" takes bytes 15 and 16: it goes whole.
        {"Attente longue\xC3\xA9", "Attente longue"},
        {"Quinze octets!!", "Quinze octets!!"},
    };
    for (const auto& c : cas) EXPECT_EQ(NommerDansUnThread(c.Nom), c.Attendu) << c.Nom;
}

}  // namespace
}  // namespace vx::plateforme
