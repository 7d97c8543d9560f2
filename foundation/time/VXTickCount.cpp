/*
 * Reads the monotonic and wall clocks and converts instants between tick counts, milliseconds
 * since 1601, date-times, broken-down dates and ISO-8601 text. Milliseconds since 1601 are the
 * hub: each tick-count conversion to a date or text goes through them. Changing clocks uses the
 * gap between both clocks at the moment of the call. The one shared state is an atomic pointer
 * that can replace the monotonic clock.
 */
#include "foundation/time/VXTickCount.h"

#include <atomic>
#include <limits>

#include "foundation/core/Exception.h"
#include "foundation/core/ExceptionSysteme.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Format.h"
#include "foundation/time/Calendrier.h"
#include "foundation/time/FuseauHoraire.h"
#include "foundation/values/Mathematique.h"
#include "platform/erreurs/ErreurSysteme.h"
#include "platform/horloges/Horloges.h"

namespace vx::VXTickCount {

namespace {

constexpr std::int64_t kMsParJour = Calendrier::kMsParJour;
// Days from 1601-01-01 to 1970-01-01.
constexpr std::int64_t kJoursAvantUnix = kDecalageUnixMs / kMsParJour;

// Sets the thread's last error first, because the exception is built from it.
[[noreturn]] void ParametreIncorrect(const char16_t* AFonction) {
    plateforme::DefinirDerniereErreur(plateforme::ERROR_INVALID_PARAMETER);
    throw CreerExceptionDerniereErreur(ExceptionSysteme_RS_ErreurInterne_DSS, AFonction);
}

// To the nearest millisecond, a tie going to the even neighbour; a value
// beyond 64 bits raises ERangeError.
std::int64_t ArrondiPair(double AValeur) {
    return Mathematique::ArrondirSelonMode(AValeur, rmNearest);
}

std::atomic<TSourceTickCount> gSourceTickCount{nullptr};

}  // namespace

std::int64_t TickCount64() {
    // The pointer is loaded once, so it cannot become null between the test and the call.
    if (const TSourceTickCount source = gSourceTickCount.load(std::memory_order_acquire))
        return source();
    return plateforme::TickCountMs();
}

TSourceTickCount DefinirSourceTickCount(TSourceTickCount ASource) {
    // The exchange is atomic, so two threads setting a source cannot both receive the same former
    // one.
    return gSourceTickCount.exchange(ASource, std::memory_order_acq_rel);
}

std::int64_t HeureSystemeMs() {
    return plateforme::HeureSystemeUnixMs() + kDecalageUnixMs;
}

std::int64_t TickCountVersHeureSysteme(std::int64_t AInstant) {
    // The distance from now is kept and only the clock changes: with the tick count at 400 and the
    // system time at 1000000, instant 900 gives 1000500. If the wall clock is set between two
    // calls, the same AInstant gives different results.
    return AInstant + HeureSystemeMs() - TickCount64();
}

std::int64_t HeureSystemeVersTickCount(std::int64_t AInstant) {
    return AInstant + TickCount64() - HeureSystemeMs();
}

TDateTime HeureSystemeVersDateTime(std::int64_t AInstant, bool AUTC) {
    std::int64_t ms = AInstant;
    // The zone lookup takes milliseconds since 1970, hence the epoch shift on its argument only.
    if (!AUTC) ms += FuseauHoraire::DecalageDepuisUtc(AInstant - kDecalageUnixMs);
    // The scale is linear even below zero: 43200000 ms, noon of the first day, gives -109204.5.
    return static_cast<double>(ms) / static_cast<double>(kMsParJour) + kJourZeroEnDateTime;
}

std::int64_t DateTimeVersHeureSysteme(TDateTime ADateTime, bool AUTC) {
    double ms = (ADateTime - kJourZeroEnDateTime) * static_cast<double>(kMsParJour);
    if (!AUTC) {
        // This rounded value only serves to find the zone offset; ms keeps its fraction so that
        // the result is rounded once, at the end.
        const std::int64_t local = ArrondiPair(ms) - kDecalageUnixMs;
        ms -= static_cast<double>(FuseauHoraire::DecalageDepuisLocal(local));
    }
    return ArrondiPair(ms);
}

std::int64_t FileTimeVersHeureSysteme(std::int64_t AFileTime) {
    // One millisecond is 10000 intervals of 100 ns; the division drops the rest, so 19999 gives 1.
    return AFileTime / 10000;
}

TSystemTime HeureSystemeVersSystemTime(std::int64_t AInstant) {
    // The count of 100-ns intervals must fit a signed 64-bit integer.
    if (AInstant < 0 || AInstant > std::numeric_limits<std::int64_t>::max() / 10000)
        ParametreIncorrect(u"FileTimeToSystemTime");
    // AInstant is not negative here, so neither quotient nor remainder is. For example, 90061001
    // gives day 1 and 3661001 ms, which is 1601-01-02 01:01:01.001.
    const std::int64_t jours = AInstant / kMsParJour;
    const std::int64_t ms = AInstant % kMsParJour;
    // The calendar functions count days from 1970, 134774 days after day 0 of this scale.
    const std::int64_t joursUnix = jours - kJoursAvantUnix;
    const Calendrier::TypeDate d = Calendrier::DateDepuisJours(joursUnix);
    TSystemTime st;
    st.Annee = static_cast<std::uint16_t>(d.Annee);
    st.Mois = static_cast<std::uint16_t>(d.Mois);
    st.Jour = static_cast<std::uint16_t>(d.Jour);
    st.JourSemaine = static_cast<std::uint16_t>(Calendrier::JourSemaineDepuisJours(joursUnix));
    st.Heure = static_cast<std::uint16_t>(ms / 3600000);
    st.Minute = static_cast<std::uint16_t>(ms / 60000 % 60);
    st.Seconde = static_cast<std::uint16_t>(ms / 1000 % 60);
    st.Milliseconde = static_cast<std::uint16_t>(ms % 1000);
    return st;
}

std::int64_t SystemTimeVersHeureSysteme(const TSystemTime& st) {
    // The range of the 100-ns count: 1601 up to the year 30827.
    if (st.Annee < 1601 || st.Annee > 30827 ||
        !Calendrier::DateValide(st.Annee, st.Mois, st.Jour) || st.Heure > 23 || st.Minute > 59 ||
        st.Seconde > 59 || st.Milliseconde > 999)
        ParametreIncorrect(u"SystemTimeToFileTime");
    // JourSemaine is neither checked nor used: the date alone decides the instant.
    const std::int64_t jours =
        Calendrier::JoursDepuisDate(st.Annee, st.Mois, st.Jour) + kJoursAvantUnix;
    return jours * kMsParJour + ((st.Heure * 60 + st.Minute) * 60 + st.Seconde) * 1000LL +
           st.Milliseconde;
}

String HeureSystemeVersISO8601(std::int64_t AInstant) {
    const TSystemTime st = HeureSystemeVersSystemTime(AInstant);
    return Format(u"%.4d-%.2d-%.2dT%.2d:%.2d:%.2d.%.3dZ",
                  {st.Annee, st.Mois, st.Jour, st.Heure, st.Minute, st.Seconde, st.Milliseconde});
}

std::int64_t ISO8601VersHeureSysteme(StringView ATexte) {
    // The length is tested first, which keeps the fixed indexes that follow within the text.
    if (ATexte.size() != 24 || ATexte[4] != u'-' || ATexte[7] != u'-' || ATexte[10] != u'T' ||
        ATexte[13] != u':' || ATexte[16] != u':' || ATexte[19] != u'.' || ATexte[23] != u'Z')
        throw EConvertError(VXTickCount_RS_DateHeureIncorrecte_S, {ATexte});
    // ADebut counts from 1, as Copy does, so the month at index 5 is champ(6, 2).
    const auto champ = [&](int ADebut, int ALongueur) {
        return static_cast<std::uint16_t>(StrToInt(Copy(ATexte, ADebut, ALongueur)));
    };
    TSystemTime st;
    st.Annee = champ(1, 4);
    st.Mois = champ(6, 2);
    st.Jour = champ(9, 2);
    st.Heure = champ(12, 2);
    st.Minute = champ(15, 2);
    st.Seconde = champ(18, 2);
    st.Milliseconde = champ(21, 3);
    st.JourSemaine = 0;
    // The fields are only known to be numbers so far; impossible dates and times are refused in
    // this call.
    return SystemTimeVersHeureSysteme(st);
}

TDateTime TickCountVersDateTime(std::int64_t AInstant, bool AUTC) {
    return HeureSystemeVersDateTime(TickCountVersHeureSysteme(AInstant), AUTC);
}

std::int64_t DateTimeVersTickCount(TDateTime ADateTime, bool AUTC) {
    // The zone is applied on the system-time scale, before the change of clock.
    return HeureSystemeVersTickCount(DateTimeVersHeureSysteme(ADateTime, AUTC));
}

String TickCountVersISO8601(std::int64_t AInstant) {
    return HeureSystemeVersISO8601(TickCountVersHeureSysteme(AInstant));
}

std::int64_t ISO8601VersTickCount(StringView ATexte) {
    return HeureSystemeVersTickCount(ISO8601VersHeureSysteme(ATexte));
}

std::int32_t DelaiAttente(std::int64_t ADelai) {
    if (ADelai <= 0) return -1;
    // Beyond the largest 32-bit wait, the longest finite wait rather than a
    // truncated count (which could be 0, no wait at all, or negative, no limit).
    if (ADelai > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    // Only 1 to 2147483647 gets here, so the cast keeps the value.
    return static_cast<std::int32_t>(ADelai);
}

}  // namespace vx::VXTickCount
