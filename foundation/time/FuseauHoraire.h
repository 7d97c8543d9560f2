#pragma once
// The local time zone, through which UTC instants become local date-times
// and back. By default the machine's zone (TZ, else /etc/localtime); a
// program or a test may set another one by its IANA identifier.
//
// Local times that do not exist (the hour skipped when clocks go forward)
// are read with the offset in force before the change, so 02:30 on a
// spring-forward night in Paris is 03:30 summer time; local times that
// occur twice (the hour repeated when clocks go back) are the first of the
// two, still in summer time.

#include <cstdint>
#include <memory>

#include "foundation/core/Types.h"

namespace vx::FuseauHoraire {

// The identifier of the zone in use ("Europe/Paris", "UTC"...).
String Identifiant();
// Sets the zone used from now on; False (and nothing changed) when the
// identifier is unknown.
bool Definir(StringView AIdentifiant);
// Back to the machine's zone.
void DefinirZoneMachine();

// Offset of local time from UTC, in milliseconds, at a UTC instant
// (milliseconds since 1970-01-01).
std::int64_t DecalageDepuisUtc(std::int64_t AUtcUnixMs);
// Offset of local time from UTC at a local wall-clock time (milliseconds
// since 1970-01-01 read as local time).
std::int64_t DecalageDepuisLocal(std::int64_t ALocalUnixMs);

// While it lives, another zone is in use; the previous one comes back after.
class TZoneTemporaire {
public:
    explicit TZoneTemporaire(StringView AIdentifiant);
    ~TZoneTemporaire();
    TZoneTemporaire(const TZoneTemporaire&) = delete;
    TZoneTemporaire& operator=(const TZoneTemporaire&) = delete;
    // False when the identifier was unknown (the zone did not change).
    bool Valide() const { return FValide; }

private:
    std::shared_ptr<const void> FPrecedent;
    bool FValide;
};

}  // namespace vx::FuseauHoraire
