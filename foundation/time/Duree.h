#pragma once
// Durations counted in days (1.0 = 24 hours), so that durations and
// date-times add up, and their conversion to and from other units.

#include <cstdint>

namespace vx {

using TypeDuree = double;

namespace Duree {

// AParJour: units in a day (24 for hours, 1440 for minutes).
double EnUnites(TypeDuree ADuree, double AParJour);
// Rounded half up (towards plus infinity).
std::int64_t EnUnitesArrondies(TypeDuree ADuree, double AParJour);
void DepuisUnites(TypeDuree& ADuree, double AParJour, double AValeur);
void DepuisUnitesEntieres(TypeDuree& ADuree, double AParJour, std::int64_t AValeur);

}  // namespace Duree
}  // namespace vx
