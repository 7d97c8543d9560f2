#pragma once
// Digests over the system's cryptographic library: one-shot and by parts.
// The layers above (the hashing service, the default execution context) pick
// the algorithm; nothing here knows their identifiers.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace vx::plateforme {

enum class AlgorithmeEmpreinte { MD5, SHA1, SHA256, SHA384, SHA512 };

// Size in bytes of the algorithm's digest.
std::size_t TailleEmpreinte(AlgorithmeEmpreinte AAlgorithme);

// The digest of ATaille bytes at ADonnees.
std::vector<std::uint8_t> CalculerEmpreinte(AlgorithmeEmpreinte AAlgorithme, const void* ADonnees,
                                            std::size_t ATaille);

// A digest computed over several parts. Terminer gives the digest and makes
// the object ready for a new computation with the same algorithm.
class CalculEmpreinte {
public:
    explicit CalculEmpreinte(AlgorithmeEmpreinte AAlgorithme);
    ~CalculEmpreinte();
    CalculEmpreinte(const CalculEmpreinte&) = delete;
    CalculEmpreinte& operator=(const CalculEmpreinte&) = delete;

    AlgorithmeEmpreinte Algorithme() const { return FAlgorithme; }
    void Ajouter(const void* ADonnees, std::size_t ATaille);
    std::vector<std::uint8_t> Terminer();

private:
    struct Etat;
    AlgorithmeEmpreinte FAlgorithme;
    std::unique_ptr<Etat> FEtat;
};

}  // namespace vx::plateforme
