/*
 * Sets and reads the calling thread's name through pthread, cutting it first because
 * pthread_setname_np rejects an overlong name.
 */
#include "platform/threads/NomThread.h"

#include <pthread.h>

namespace vx::plateforme {

namespace {

constexpr std::size_t kOctetsNomMax = 15;

bool EstSuiteUtf8(unsigned char AOctet) {
    return (AOctet & 0xC0) == 0x80;
}

}  // namespace

bool NommerThreadCourant(std::string_view ANomUtf8) {
    std::string nom(ANomUtf8.substr(0, kOctetsNomMax));
    // A continuation byte just past the cut means a split character: with a two-byte one at
    // offsets 14 and 15, offset 14 is dropped too.
    if (ANomUtf8.size() > kOctetsNomMax)
        while (!nom.empty() && EstSuiteUtf8(static_cast<unsigned char>(ANomUtf8[nom.size()])))
            nom.pop_back();
    return ::pthread_setname_np(::pthread_self(), nom.c_str()) == 0;
}

std::string NomThreadCourant() {
    char nom[kOctetsNomMax + 1] = {};
    if (::pthread_getname_np(::pthread_self(), nom, sizeof nom) != 0) return {};
    return nom;
}

}  // namespace vx::plateforme
