/*
 * Turns typed values into text tokens and back. A writer builds a string and hands it to the
 * virtual EcrireTexte, whose base version encodes it and puts it in the stream; a reader parses
 * what the virtual LireTexte returns. Narrow integers are read through the 64-bit readers and then
 * checked against their range. Nothing here marks a token with its type, so values must be read in
 * the order and with the types used to write them.
 */
#include "serialisation/formatters/CustomFormateurTexte.h"

#include <cstring>

#include "foundation/core/Exception.h"
#include "foundation/core/Guid.h"
#include "foundation/streams/Stream.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Encodage.h"
#include "foundation/text/Format.h"
#include "foundation/text/TexteReel.h"
#include "foundation/time/Calendrier.h"
#include "foundation/time/FuseauHoraire.h"
#include "foundation/time/VXTickCount.h"
#include "serialisation/formatters/Base64Lignes.h"

namespace vx {

VX_RESOURCESTRING(CustomFormateurTexte_RS_GuidIncorrect_S, u"'%s' n'est pas un GUID correct");

namespace {

TFormatSettings ParametresNeutres() {
    // Nothing of the user's settings: "." as decimal separator, no grouping.
    TFormatSettings p = TFormatSettings::Invariant();
    p.DecimalSeparator = u'.';
    p.ThousandSeparator = 0;
    return p;
}

// Reads ANombre decimal digits from ADebut: "2024" builds 2, 20, 202, 2024. AOk is lowered on
// failure but not raised again, so a caller can chain several calls and test it once.
int Chiffres(StringView S, std::size_t ADebut, std::size_t ANombre, bool& AOk) {
    int v = 0;
    if (ADebut + ANombre > S.size()) {
        AOk = false;
        return 0;
    }
    for (std::size_t i = ADebut; i < ADebut + ANombre; ++i) {
        // The loop goes on after a bad character, so the result means something only while AOk is
        // still true.
        if (S[i] < u'0' || S[i] > u'9') AOk = false;
        v = v * 10 + (S[i] - u'0');
    }
    return v;
}

// Needs a value from 0 to 99, since each half must be one digit: 7 gives "07", 45 gives "45".
String DeuxChiffres(std::int64_t v) {
    return String(1, Char(u'0' + v / 10)) + Char(u'0' + v % 10);
}

}  // namespace

TCustomFormateurTexte::TCustomFormateurTexte(const TEncodage* AEncodage, TStream* AFlux,
                                             String APreambule)
    : TCustomFormateur(AEncodage, AFlux),
      FParametresReels(ParametresNeutres()),
      FPreambule(std::move(APreambule)) {}

TCustomFormateurTexte::TCustomFormateurTexte(const TEncodage* AEncodage,
                                             std::unique_ptr<TStream> AFlux, String APreambule)
    : TCustomFormateur(AEncodage, std::move(AFlux)),
      FParametresReels(ParametresNeutres()),
      FPreambule(std::move(APreambule)) {}

void TCustomFormateurTexte::EcrireTexte(StringView ATexte) {
    // Leaving before the position test keeps the preamble for the first token that has text.
    if (ATexte.empty()) return;
    String jeton;
    // Tested at each call: a stream handed over already past 0 gets no preamble, and one moved
    // back to 0 gets it again.
    if (Flux().GetPosition() == 0) jeton = FPreambule;
    jeton += ATexte;
    const Octets octets = Encodage().GetBytes(jeton);
    if (octets.empty()) return;
    // A short write counts as a failure; the remainder is not retried.
    if (Flux().Write(octets.data(), static_cast<std::int64_t>(octets.size())) <
        static_cast<std::int64_t>(octets.size()))
        throw Exception(Stream_RS_ErreurEcriture);
}

String TCustomFormateurTexte::LireTexte() {
    return {};
}

void TCustomFormateurTexte::WriteBoolean(bool AValeur) {
    EcrireTexte(AValeur ? u"true" : u"false");
}

// The comparison is exact: "True", "1" and an empty token all raise.
bool TCustomFormateurTexte::ReadBoolean() {
    const String t = LireTexte();
    if (t == u"true") return true;
    if (t == u"false") return false;
    throw EConvertError(CustomFormateurTexte_RS_PasBooleen_S, {t});
}

// Both bounds are inclusive, which makes the callers' narrowing casts lossless. "200" read as a
// ShortInt is above 127 and raises, where the cast alone would give -56.
std::int64_t TCustomFormateurTexte::LireSigne(std::int64_t AMin, std::int64_t AMax) {
    const std::int64_t v = ReadInt64();
    if (v < AMin || v > AMax) throw EConvertError(CustomFormateurTexte_RS_DebordementEntier);
    return v;
}

// The unsigned counterpart: "256" read as a Byte raises instead of becoming 0.
std::uint64_t TCustomFormateurTexte::LireNonSigne(std::uint64_t AMax) {
    const std::uint64_t v = ReadUInt64();
    if (v > AMax) throw EConvertError(CustomFormateurTexte_RS_DebordementEntier);
    return v;
}

std::int8_t TCustomFormateurTexte::ReadShortInt() {
    return static_cast<std::int8_t>(LireSigne(INT8_MIN, INT8_MAX));
}
std::int16_t TCustomFormateurTexte::ReadSmallInt() {
    return static_cast<std::int16_t>(LireSigne(INT16_MIN, INT16_MAX));
}
std::int32_t TCustomFormateurTexte::ReadLongInt() {
    return static_cast<std::int32_t>(LireSigne(INT32_MIN, INT32_MAX));
}
std::uint8_t TCustomFormateurTexte::ReadByte() {
    return static_cast<std::uint8_t>(LireNonSigne(UINT8_MAX));
}
std::uint16_t TCustomFormateurTexte::ReadWord() {
    return static_cast<std::uint16_t>(LireNonSigne(UINT16_MAX));
}
std::uint32_t TCustomFormateurTexte::ReadLongWord() {
    return static_cast<std::uint32_t>(LireNonSigne(UINT32_MAX));
}

void TCustomFormateurTexte::WriteInt64(std::int64_t AValeur) {
    EcrireTexte(IntToStr(AValeur));
}

std::int64_t TCustomFormateurTexte::ReadInt64() {
    return StrToInt64(LireTexte());
}

void TCustomFormateurTexte::WriteUInt64(std::uint64_t AValeur) {
    EcrireTexte(UIntToStr(AValeur));
}

std::uint64_t TCustomFormateurTexte::ReadUInt64() {
    const String t = LireTexte();
    std::uint64_t v;
    // A sign is not a digit of an unsigned value: "-1" must not wrap.
    if (t.find(u'-') != String::npos || !TryStrToUInt64(t, v)) {
        std::int64_t s;
        // Text that converts as signed is a number outside the unsigned range, so "-1" reports an
        // overflow and not a malformed number.
        if (TryStrToInt64(t, s)) throw EConvertError(CustomFormateurTexte_RS_DebordementEntier);
        StrToInt64(t);  // raises the conversion error of the text
        throw EConvertError(CustomFormateurTexte_RS_DebordementEntier);
    }
    return v;
}

void TCustomFormateurTexte::WriteDouble(double AValeur) {
    EcrireTexte(FloatToStr(AValeur, FParametresReels));
}

double TCustomFormateurTexte::ReadDouble() {
    return StrToFloat(LireTexte(), FParametresReels);
}

void TCustomFormateurTexte::WriteDateTime(double AValeur) {
    // Zero has its own token and skips the zone conversion, so it comes back as exactly 0 in any
    // zone.
    if (AValeur == 0) {
        EcrireTexte(u"0");
        return;
    }
    std::int64_t jours, ms;
    Calendrier::DecouperDateTime(AValeur, jours, ms);
    const auto date = Calendrier::DateDepuisJours(jours);
    // ms counts from midnight: 49530250 splits into 13 h, 45 min, 30 s and 250 ms, written
    // 13:45:30.250.
    String t = Format(u"%.4d-%.2d-%.2dT%.2d:%.2d:%.2d.%.3d",
                      {date.Annee, date.Mois, date.Jour, static_cast<int>(ms / 3600000),
                       static_cast<int>(ms / 60000 % 60), static_cast<int>(ms / 1000 % 60),
                       static_cast<int>(ms % 1000)});
    // The offset comes in milliseconds and is kept in whole minutes: 7200000 gives 120, written
    // +02:00.
    const std::int64_t decalage =
        FuseauHoraire::DecalageDepuisLocal(jours * Calendrier::kMsParJour + ms) / 60000;
    if (decalage == 0) {
        t += u"Z";
    } else {
        // The sign is taken off first because / and % on a negative number give negative parts:
        // -210 becomes "-", then 3 and 30, so -03:30.
        const std::int64_t a = decalage < 0 ? -decalage : decalage;
        t += (decalage < 0 ? u"-" : u"+") + DeuxChiffres(a / 60) + u":" + DeuxChiffres(a % 60);
    }
    EcrireTexte(t);
}

// Goes through UTC and returns the local time of the reading machine, which may differ from the
// clock time in the token. "2024-01-01T01:30:00.000+02:00" is 23:30 UTC on 31 December 2023, then
// shifted by the local offset.
double TCustomFormateurTexte::ReadDateTime() {
    const String t = LireTexte();
    if (t == u"0") return 0;
    // YYYY-MM-DDThh:mm:ss[.zzz] then Z or +hh:mm / -hh:mm.
    bool ok = t.size() >= 20 && t[4] == u'-' && t[7] == u'-' && t[10] == u'T' && t[13] == u':' &&
              t[16] == u':';
    // These calls run even when the layout test failed; Chiffres checks the bounds itself, so a
    // short token is not read past its end.
    const int annee = Chiffres(t, 0, 4, ok), mois = Chiffres(t, 5, 2, ok),
              jour = Chiffres(t, 8, 2, ok);
    const int heure = Chiffres(t, 11, 2, ok), minute = Chiffres(t, 14, 2, ok),
              seconde = Chiffres(t, 17, 2, ok);
    // The date and time take indexes 0 to 18, so 19 is the dot or the zone.
    std::size_t i = 19;
    int milli = 0;
    if (ok && i < t.size() && t[i] == u'.') {
        // The fraction may be absent, but if present it must have exactly three digits.
        milli = Chiffres(t, i + 1, 3, ok);
        i += 4;
    }
    std::int64_t decalage = 0;
    // Z must be the last character; the offset then stays 0.
    if (ok && i < t.size() && t[i] == u'Z' && i + 1 == t.size()) {
    } else if (ok && i + 6 == t.size() && (t[i] == u'+' || t[i] == u'-') && t[i + 3] == u':') {
        decalage = (Chiffres(t, i + 1, 2, ok) * 60 + Chiffres(t, i + 4, 2, ok)) * 60000LL;
        if (t[i] == u'-') decalage = -decalage;
    } else {
        ok = false;
    }
    // ok is tested first, so fields parsed from bad characters are not used.
    if (!ok || !Calendrier::DateValide(annee, mois, jour) || heure > 23 || minute > 59 ||
        seconde > 59)
        throw EConvertError(VXTickCount_RS_DateHeureIncorrecte_S, {t});
    // The token holds UTC plus its offset, hence the subtraction.
    const std::int64_t utc =
        Calendrier::JoursDepuisDate(annee, mois, jour) * Calendrier::kMsParJour +
        ((heure * 60LL + minute) * 60 + seconde) * 1000 + milli - decalage;
    const std::int64_t local = utc + FuseauHoraire::DecalageDepuisUtc(utc);
    // Division rounds towards zero, so negative times need this form to round down. A local of -1
    // gives day -1, and msLocal is then kMsParJour - 1, the last millisecond of that day.
    const std::int64_t joursLocal =
        local >= 0 ? local / Calendrier::kMsParJour
                   : -((-local + Calendrier::kMsParJour - 1) / Calendrier::kMsParJour);
    const std::int64_t msLocal = local - joursLocal * Calendrier::kMsParJour;
    const auto d = Calendrier::DateDepuisJours(joursLocal);
    return Calendrier::EncoderDateHeure(
        d.Annee, d.Mois, d.Jour, static_cast<int>(msLocal / 3600000),
        static_cast<int>(msLocal / 60000 % 60), static_cast<int>(msLocal / 1000 % 60),
        static_cast<int>(msLocal % 1000));
}

void TCustomFormateurTexte::WriteChar(Char AValeur) {
    EcrireTexte(String(1, AValeur));
}

Char TCustomFormateurTexte::ReadChar() {
    const String t = LireTexte();
    // An empty token raises too, as does a character that takes two Char units.
    if (t.size() != 1) throw EConvertError(CustomFormateurTexte_RS_NombreCaracteres_S, {t});
    return t[0];
}

void TCustomFormateurTexte::WriteString(StringView AValeur) {
    EcrireTexte(AValeur);
}

String TCustomFormateurTexte::ReadString() {
    return LireTexte();
}

void TCustomFormateurTexte::WriteGUID(const TGUID& AValeur) {
    EcrireTexte(GuidEnTexte(AValeur));
}

TGUID TCustomFormateurTexte::ReadGUID() {
    const String t = LireTexte();
    TGUID g;
    if (!TryTexteEnGuid(t, g)) throw EConvertError(CustomFormateurTexte_RS_GuidIncorrect_S, {t});
    return g;
}

void TCustomFormateurTexte::WriteBytes(const Octets& AValeur) {
    EcrireTexte(Base64Lignes::Encoder(AValeur.data(), AValeur.size()));
}

Octets TCustomFormateurTexte::ReadBytes() {
    return Base64Lignes::Decoder(LireTexte());
}

void TCustomFormateurTexte::WriteRaw(const void* ABuffer, std::uint32_t ACount) {
    EcrireTexte(Base64Lignes::Encoder(static_cast<const Octet*>(ABuffer), ACount));
}

void TCustomFormateurTexte::ReadRaw(void* ABuffer, std::uint32_t ACount) {
    const Octets o = Base64Lignes::Decoder(LireTexte());
    // The size is checked before the copy, so a block of another length raises and leaves ABuffer
    // untouched.
    if (o.size() != ACount) throw Exception(Stream_RS_ErreurLecture);
    if (ACount) std::memcpy(ABuffer, o.data(), ACount);
}

}  // namespace vx
