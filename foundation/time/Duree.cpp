/*
 * Converts a duration in days to another unit by multiplying by the units in a day, and back by
 * dividing: 6 hours at 24 a day is 0.25.
 */
#include "foundation/time/Duree.h"

#include "foundation/values/Mathematique.h"

namespace vx::Duree {

double EnUnites(TypeDuree ADuree, double AParJour) {
    return ADuree * AParJour;
}

std::int64_t EnUnitesArrondies(TypeDuree ADuree, double AParJour) {
    return Mathematique::ArrondirEnEntier(ADuree * AParJour, rmNearest);
}

void DepuisUnites(TypeDuree& ADuree, double AParJour, double AValeur) {
    ADuree = AValeur / AParJour;
}

void DepuisUnitesEntieres(TypeDuree& ADuree, double AParJour, std::int64_t AValeur) {
    ADuree = static_cast<double>(AValeur) / AParJour;
}

}  // namespace vx::Duree
