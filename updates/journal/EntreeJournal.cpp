/*
 * Turns one entry of a journal page into the message, category, date and level that a viewer
 * shows. The entry readers look up child elements by name and nothing is kept between calls, so
 * their order is free. The date takes the longest path: LireDateHeureXml checks the text strictly
 * and yields UTC milliseconds, which Date shifts to local time and formats. The number from Niveau
 * is what ImageNiveau and HintNiveau translate.
 */
#include "updates/journal/EntreeJournal.h"

#include "foundation/core/DateTime.h"
#include "foundation/core/Exception.h"
#include "foundation/time/Calendrier.h"
#include "foundation/time/FormatDateHeure.h"
#include "foundation/time/FuseauHoraire.h"
#include "serialisation/dom/OutilsDOM.h"
#include "serialisation/xml/SerialisationXml.h"
#include "updates/evenements/I_EvenementJournal.h"

namespace vx {

namespace {

constexpr std::int64_t kMsParJour = 86400000;
// Days from 1899-12-30 (TDateTime's day 0) to 1970-01-01.
constexpr double kJoursAvantUnix = 25569.0;

// ACount digits at APos into AValeur.
bool Chiffres(StringView A, std::size_t APos, std::size_t ACount, int& AValeur) {
    if (APos + ACount > A.size()) return false;
    AValeur = 0;
    for (std::size_t i = APos; i < APos + ACount; ++i) {
        if (A[i] < u'0' || A[i] > u'9') return false;
        AValeur = AValeur * 10 + (A[i] - u'0');
    }
    return true;
}

}  // namespace

namespace EntreeJournal {

String Message(IDOMNode* AEntree) {
    if (!AEntree) return {};
    try {
        // Both conversions may give null, and then the function falls through to MESSAGE. A
        // rebuilt event's message is returned as it is, even when empty.
        if (RefPtr<IDOMElement> e = Supports<IDOMElement>(AEntree))
            if (RefPtr<IEvenementJournal> ev = Supports<IEvenementJournal>(
                    TFSSerialisationXml::DeserialiserDepuisXml(e.get())))
                return ev->GetMessageEvenement();
    } catch (const Exception&) {
        // An unknown or damaged class: the text the journal kept.
    }
    return TexteElementEnfant(AEntree, u"MESSAGE", false);
}

String MessageSurUneLigne(const String& AMessage) {
    String r;
    r.reserve(AMessage.size());
    for (std::size_t i = 0; i < AMessage.size(); ++i) {
        // Only the pair counts: a lone CR or a lone LF is copied unchanged.
        if (AMessage[i] == u'\r' && i + 1 < AMessage.size() && AMessage[i + 1] == u'\n') {
            r += u' ';
            ++i;
        } else {
            r += AMessage[i];
        }
    }
    return r;
}

String Categorie(IDOMNode* AEntree) {
    return TexteElementEnfant(AEntree, u"CATEGORIE", true);
}

bool LireDateHeureXml(StringView A, std::int64_t& AUtcMs) {
    int an, mois, jour, h, mi, s;
    // The size test must come before the separators are read by index; after it, positions 0 to 18
    // exist.
    if (!Chiffres(A, 0, 4, an) || A.size() < 19 || A[4] != u'-' || !Chiffres(A, 5, 2, mois) ||
        A[7] != u'-' || !Chiffres(A, 8, 2, jour) || A[10] != u'T' || !Chiffres(A, 11, 2, h) ||
        A[13] != u':' || !Chiffres(A, 14, 2, mi) || A[16] != u':' || !Chiffres(A, 17, 2, s))
        return false;
    if (!Calendrier::DateValide(an, mois, jour) || h > 23 || mi > 59 || s > 59) return false;
    std::size_t p = 19;
    std::int64_t ms = 0;
    if (p < A.size() && A[p] == u'.') {
        ++p;
        const std::size_t debut = p;
        std::int64_t echelle = 100;
        while (p < A.size() && A[p] >= u'0' && A[p] <= u'9') {
            // The scale goes 100, 10, 1, then 0, so digits after the third are read but add
            // nothing: ".5" gives 500 ms and ".1239" gives 123 ms.
            ms += (A[p] - u'0') * echelle;
            echelle /= 10;
            ++p;
        }
        if (p == debut) return false;
    }
    const std::int64_t mur = Calendrier::JoursDepuisDate(an, mois, jour) * kMsParJour +
                             ((h * 60 + mi) * 60 + s) * 1000LL + ms;
    if (p == A.size()) {
        // Without a zone the text is local wall time, so the offset is looked up from the local
        // value, not from UTC.
        AUtcMs = mur - FuseauHoraire::DecalageDepuisLocal(mur);
        return true;
    }
    if (A[p] == u'Z' && p + 1 == A.size()) {
        AUtcMs = mur;
        return true;
    }
    int dh, dm;
    // Requiring exactly six characters to the end comes before A[p + 3] is read, and also refuses
    // trailing text. "10:20:30+02:00" is 08:20:30 UTC, hence the subtraction for a plus sign.
    if ((A[p] != u'+' && A[p] != u'-') || p + 6 != A.size() || !Chiffres(A, p + 1, 2, dh) ||
        A[p + 3] != u':' || !Chiffres(A, p + 4, 2, dm) || dh > 23 || dm > 59)
        return false;
    const std::int64_t decalage = (dh * 60 + dm) * 60000LL;
    AUtcMs = A[p] == u'+' ? mur - decalage : mur + decalage;
    return true;
}

String Date(IDOMNode* AEntree) {
    const String texte = TexteElementEnfant(AEntree, u"DATE", false);
    if (texte.empty()) return {};
    std::int64_t utc = 0;
    if (!LireDateHeureXml(texte, utc)) return kDateJournalIllisible;
    const std::int64_t local = utc + FuseauHoraire::DecalageDepuisUtc(utc);
    // TDateTime counts days with the time as fraction: 43200000 ms gives 25569.5, noon on
    // 1970-01-01.
    const TDateTime valeur = kJoursAvantUnix + static_cast<double>(local) / MSecsPerDay;
    return FormaterDateHeure(u"ddddd hh:nn:ss", valeur);
}

int Niveau(IDOMNode* AEntree) {
    const String s = TexteElementEnfant(AEntree, u"STATUT", false);
    // The text is compared exactly, so "01" or " 1" gives -1.
    if (s == u"0") return 0;
    if (s == u"1") return 1;
    if (s == u"2") return 2;
    return -1;
}

String ImageNiveau(int ANiveau) {
    switch (ANiveau) {
        case 0:
            return u"EvenementInformation";
        case 1:
            return u"EvenementAvertissement";
        case 2:
            return u"EvenementErreur";
        default:
            return {};
    }
}

String HintNiveau(int ANiveau) {
    switch (ANiveau) {
        case 0:
            return ChargerChaineRessource(EntreeJournal_RS_Information);
        case 1:
            return ChargerChaineRessource(EntreeJournal_RS_Avertissement);
        case 2:
            return ChargerChaineRessource(EntreeJournal_RS_Erreur);
        default:
            return {};
    }
}

}  // namespace EntreeJournal

}  // namespace vx
