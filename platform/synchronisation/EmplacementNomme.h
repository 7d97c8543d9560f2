#pragma once
// A named slot that one holder at a time may take, across processes and
// within one: the stand-in for a named semaphore of maximum count 1, which
// the product uses to limit how many copies of a program run. The slot is a
// lock file named as MutexNomme names them ("Global\..." machine-wide, else
// in the user's runtime folder); each slot object takes it through its own
// open file description, so two objects of one process exclude each other
// like two processes. The kernel frees a slot whose holder ends, however it
// ends.

#include <string>

#include "platform/handles/DescripteurPossede.h"

namespace vx::plateforme {

class EmplacementNomme {
public:
    explicit EmplacementNomme(std::string ANom);
    EmplacementNomme(const EmplacementNomme&) = delete;
    EmplacementNomme& operator=(const EmplacementNomme&) = delete;

    // Takes the slot when it is free, without waiting. False with
    // ERROR_ALREADY_EXISTS when another holder has it, or the system's error
    // when its file or its folder cannot be had (OuvrirFichierVerrou).
    bool Prendre();
    // Frees the slot (nothing when not held).
    void Rendre();
    bool EstPris() const { return FDescripteur.EstOuvert(); }

private:
    std::string FNom;
    DescripteurPossede FDescripteur;
};

}  // namespace vx::plateforme
