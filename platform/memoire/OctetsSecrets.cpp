/*
 * Keeps secret bytes in a vector whose storage is wiped before it is let go. Growth goes through
 * Reserver, which fills new storage before wiping the old, so the vector's own insert and resize
 * find room and don't reallocate. Vider does the wiping for the destructor, for moves and for
 * growth.
 */
#include "platform/memoire/OctetsSecrets.h"

#include <algorithm>
#include <utility>

#include "platform/memoire/Effacement.h"
#include "platform/memoire/GrandesPages.h"

namespace vx::plateforme {

OctetsSecrets::OctetsSecrets(std::size_t ATaille) : FOctets(ATaille) {}

OctetsSecrets::OctetsSecrets(const void* AOctets, std::size_t ATaille) {
    Ajouter(AOctets, ATaille);
}

OctetsSecrets::OctetsSecrets(Vecteur&& AOctets) noexcept : FOctets(std::move(AOctets)) {}

OctetsSecrets::OctetsSecrets(const OctetsSecrets& AAutre) {
    Ajouter(AAutre.data(), AAutre.size());
}

OctetsSecrets::OctetsSecrets(OctetsSecrets&& AAutre) noexcept : FOctets(std::move(AAutre.FOctets)) {
    AAutre.FOctets.clear();
}

OctetsSecrets& OctetsSecrets::operator=(const OctetsSecrets& AAutre) {
    if (this != &AAutre) {
        // Copied before the old bytes are touched: if the allocation throws, this object keeps its
        // contents.
        OctetsSecrets copie(AAutre);
        *this = std::move(copie);
    }
    return *this;
}

OctetsSecrets& OctetsSecrets::operator=(OctetsSecrets&& AAutre) noexcept {
    if (this != &AAutre) {
        // Wiped before the swap, so AAutre receives only emptied storage.
        Vider();
        FOctets.swap(AAutre.FOctets);
    }
    return *this;
}

OctetsSecrets::~OctetsSecrets() {
    Vider();
}

void OctetsSecrets::Reserver(std::size_t ACapacite) {
    if (ACapacite <= FOctets.capacity()) return;
    Vecteur nouveau;
    nouveau.reserve(ACapacite);
    // A store of many keys is read at random places.
    ConseillerGrandesPages(nouveau.data(), nouveau.capacity());
    nouveau.assign(FOctets.begin(), FOctets.end());
    Vider();
    FOctets.swap(nouveau);
}

void OctetsSecrets::Redimensionner(std::size_t ATaille) {
    if (ATaille < FOctets.size()) {
        // Wiped while still inside size(): resize only lowers the size and would leave the tail
        // readable in memory.
        EffacerMemoire(FOctets.data() + ATaille, FOctets.size() - ATaille);
    } else {
        // Without this, resize could reallocate and free the old storage unwiped.
        Reserver(ATaille);
    }
    FOctets.resize(ATaille);
}

void OctetsSecrets::Ajouter(const void* AOctets, std::size_t ATaille) {
    if (ATaille == 0) return;
    const std::size_t taille = FOctets.size() + ATaille;
    // At least doubles: 100 bytes in a capacity of 100, plus 1, reserves 200.
    if (taille > FOctets.capacity()) Reserver(std::max(taille, 2 * FOctets.capacity()));
    const auto* octets = static_cast<const std::uint8_t*>(AOctets);
    FOctets.insert(FOctets.end(), octets, octets + ATaille);
}

void OctetsSecrets::Vider() noexcept {
    EffacerMemoire(FOctets.data(), FOctets.size());
    FOctets.clear();
}

}  // namespace vx::plateforme
