#pragma once
// OctetsSecrets: bytes that must not outlive their use (clear keys, clear
// texts on their way to or from a cipher, intermediate digests of secrets).
//
// The bytes are wiped (EffacerMemoire) when the object goes, including when
// an exception unwinds through its owner, and every storage the bytes leave
// is wiped before it is freed: growth copies to new storage, then wipes the
// old one; shrinking wipes the dropped tail; a move leaves nothing behind.
// The storage is never grown by anyone else: the plain vector is only lent
// read-only (Valeur), for the calls that take the system's byte type.
//
// This lives in platform/, the lowest layer, because the platform's own
// cipher layers keep their keys in it; every layer above sees it.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vx::plateforme {

class OctetsSecrets {
public:
    using Vecteur = std::vector<std::uint8_t>;

    OctetsSecrets() = default;
    // ATaille bytes of zero.
    explicit OctetsSecrets(std::size_t ATaille);
    OctetsSecrets(const void* AOctets, std::size_t ATaille);
    // Takes over the vector's storage (no copy is left behind).
    explicit OctetsSecrets(Vecteur&& AOctets) noexcept;
    OctetsSecrets(const OctetsSecrets& AAutre);
    OctetsSecrets(OctetsSecrets&& AAutre) noexcept;
    OctetsSecrets& operator=(const OctetsSecrets& AAutre);
    OctetsSecrets& operator=(OctetsSecrets&& AAutre) noexcept;
    ~OctetsSecrets();

    // The bytes, for calls that read the plain byte type.
    const Vecteur& Valeur() const noexcept { return FOctets; }

    std::uint8_t* data() noexcept { return FOctets.data(); }
    const std::uint8_t* data() const noexcept { return FOctets.data(); }
    std::size_t size() const noexcept { return FOctets.size(); }
    std::size_t capacity() const noexcept { return FOctets.capacity(); }
    bool empty() const noexcept { return FOctets.empty(); }
    std::uint8_t& operator[](std::size_t AIndex) noexcept { return FOctets[AIndex]; }
    std::uint8_t operator[](std::size_t AIndex) const noexcept { return FOctets[AIndex]; }

    // New bytes are zero; dropped bytes are wiped.
    void Redimensionner(std::size_t ATaille);
    void Reserver(std::size_t ACapacite);
    // AOctets may not point into these bytes.
    void Ajouter(const void* AOctets, std::size_t ATaille);
    // Wipes the bytes; the storage is kept.
    void Vider() noexcept;

private:
    // Bytes past size() are never secret: they were never written, or were
    // wiped when dropped.
    Vecteur FOctets;
};

}  // namespace vx::plateforme
