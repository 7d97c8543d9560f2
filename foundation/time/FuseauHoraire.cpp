/*
 * Keeps one time zone for the whole process, found on first use or set explicitly, and asks ICU
 * for its offsets. Readers take a shared copy of the pointer under the lock and compute outside
 * it, so a zone replaced meanwhile lives on until they finish.
 */
#include "foundation/time/FuseauHoraire.h"

#include <unicode/basictz.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <mutex>

namespace vx::FuseauHoraire {

namespace {

// Guards the pointer gZone, not the zone behind it.
std::mutex gVerrou;
// The zone in use; ICU zones are immutable once built, so readers share it.
std::shared_ptr<const icu::TimeZone> gZone;

std::shared_ptr<const icu::TimeZone> ZoneMachine() {
    return std::shared_ptr<const icu::TimeZone>(icu::TimeZone::detectHostTimeZone());
}

std::shared_ptr<const icu::TimeZone> Zone() {
    std::lock_guard verrou(gVerrou);
    if (!gZone) gZone = ZoneMachine();
    return gZone;
}

icu::UnicodeString EnIcu(StringView s) {
    return icu::UnicodeString(s.data(), static_cast<int32_t>(s.size()));
}

}  // namespace

String Identifiant() {
    icu::UnicodeString id;
    Zone()->getID(id);
    return String(id.getBuffer(), static_cast<std::size_t>(id.length()));
}

bool Definir(StringView AIdentifiant) {
    std::shared_ptr<const icu::TimeZone> zone(icu::TimeZone::createTimeZone(EnIcu(AIdentifiant)));
    // For an identifier it does not know, ICU returns its "unknown" zone and not null, hence the
    // comparison.
    if (!zone || *zone == icu::TimeZone::getUnknown()) return false;
    std::lock_guard verrou(gVerrou);
    gZone = std::move(zone);
    return true;
}

void DefinirZoneMachine() {
    auto zone = ZoneMachine();
    std::lock_guard verrou(gVerrou);
    gZone = std::move(zone);
}

std::int64_t DecalageDepuisUtc(std::int64_t AUtcUnixMs) {
    int32_t brut = 0, ete = 0;
    UErrorCode statut = U_ZERO_ERROR;
    Zone()->getOffset(static_cast<UDate>(AUtcUnixMs), false, brut, ete, statut);
    // On an ICU failure the offset is 0, so local time is then read as UTC.
    if (U_FAILURE(statut)) return 0;
    return static_cast<std::int64_t>(brut) + ete;
}

std::int64_t DecalageDepuisLocal(std::int64_t ALocalUnixMs) {
    const auto zone = Zone();
    int32_t brut = 0, ete = 0;
    UErrorCode statut = U_ZERO_ERROR;
    // Only BasicTimeZone lets the caller choose how skipped and repeated local times are read;
    // FORMER takes the offset before the change in both cases.
    if (const auto* base = dynamic_cast<const icu::BasicTimeZone*>(zone.get())) {
        base->getOffsetFromLocal(static_cast<UDate>(ALocalUnixMs), UCAL_TZ_LOCAL_FORMER,
                                 UCAL_TZ_LOCAL_FORMER, brut, ete, statut);
    } else {
        zone->getOffset(static_cast<UDate>(ALocalUnixMs), true, brut, ete, statut);
    }
    if (U_FAILURE(statut)) return 0;
    return static_cast<std::int64_t>(brut) + ete;
}

// FPrecedent is filled before Definir replaces the zone. Since the zone is shared by all threads,
// nested objects must end in reverse order to restore the right one.
TZoneTemporaire::TZoneTemporaire(StringView AIdentifiant) : FPrecedent(Zone()) {
    FValide = Definir(AIdentifiant);
}

TZoneTemporaire::~TZoneTemporaire() {
    if (!FValide) return;
    std::lock_guard verrou(gVerrou);
    gZone = std::static_pointer_cast<const icu::TimeZone>(FPrecedent);
}

}  // namespace vx::FuseauHoraire
