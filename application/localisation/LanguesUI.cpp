/*
 * Keeps the preferred languages in two stores, a thread-local list and a mutex-guarded process
 * list, and merges them on each request. When the thread has no list of its own, the environment
 * variables are read again for a default. Setting a thread's list passes it through the
 * multi-string form and back, which filters it. ICU translates between locale names and 16-bit
 * identifiers.
 */
#include "application/localisation/LanguesUI.h"

#include <unicode/uloc.h>

#include <algorithm>
#include <mutex>
#include <string>

#include "foundation/text/Hexa.h"
#include "foundation/text/Utf.h"
#include "platform/environnement/Environnement.h"
#include "platform/octets/GrandBoutiste.h"

namespace vx {

namespace {

// Starts empty in each new thread; empty means "no setting", which makes LanguesUIPrefereesThread
// use the environment's default.
thread_local TypeListeLangues tLanguesThread;

std::mutex gVerrouProcessus;
TypeListeLangues gLanguesProcessus;  // pairs (language, primary language)

// Returns a copy, so that callers walk the list without holding the lock.
TypeListeLangues ListeProcessus() {
    std::lock_guard verrou(gVerrouProcessus);
    return gLanguesProcessus;
}

// "fr_FR.UTF-8@euro" -> "fr_FR"; "C" and "POSIX" name no language.
std::string NomSansEncodage(std::string ANom) {
    ANom = ANom.substr(0, ANom.find_first_of(".@"));
    if (ANom == "C" || ANom == "POSIX") return {};
    return ANom;
}

// Only the first name of LANGUAGE counts: "fr_CA:en" gives "fr_CA". When that name is empty, "C"
// or "POSIX", the rest is not tried and LANG decides: "C:de" with LANG "fr_FR.UTF-8" gives
// "fr_FR".
std::string PremiereLangueEnvironnement() {
    std::string valeur;
    if (plateforme::LireVariable("LANGUAGE", valeur)) {
        std::string premiere = NomSansEncodage(valeur.substr(0, valeur.find(':')));
        if (!premiere.empty()) return premiere;
    }
    if (plateforme::LireVariable("LANG", valeur)) return NomSansEncodage(valeur);
    return {};
}

TypeIdLangue LangueDeNomIcu(const std::string& ANom) {
    if (ANom.empty()) return 0;
    // uloc_getLCID answers 0 for a locale it does not know, which callers take as "no language".
    return static_cast<TypeIdLangue>(uloc_getLCID(ANom.c_str()) & 0xFFFF);
}

}  // namespace

TypeIdLangue LangueUIUtilisateurParDefaut() {
    return LangueDeNomIcu(PremiereLangueEnvironnement());
}

// With a process list [$040C, $000C] and a thread list [$0409], the result is [$040C, $000C,
// $0409, $0009].
TypeListeLangues LanguesUIPrefereesThread() {
    TypeListeLangues r = ListeProcessus();
    if (!tLanguesThread.empty()) {
        // Each language is followed by its neutral language, unless the
        // thread names that one itself.
        for (TypeIdLangue l : tLanguesThread) {
            r.push_back(l);
            const TypeIdLangue neutre = LanguePrimaire(l);
            // The whole thread list is searched, so a neutral language named later keeps its own
            // place: [$040C, $0409, $000C] gives [$040C, $0409, $0009, $000C].
            if (neutre != l && std::find(tLanguesThread.begin(), tLanguesThread.end(), neutre) ==
                                   tLanguesThread.end())
                r.push_back(neutre);
        }
    } else {
        const TypeIdLangue defaut = LangueUIUtilisateurParDefaut();
        // An unknown default (0) adds nothing, so the result can be empty.
        if (LanguePrimaire(defaut) != 0) {
            r.push_back(defaut);
            if (LanguePrimaire(defaut) != defaut) r.push_back(LanguePrimaire(defaut));
        }
    }
    return r;
}

TypeListeLangues LanguesUIThread() {
    return tLanguesThread;
}

std::vector<String> NomsLanguesUIPreferees() {
    std::vector<String> r;
    for (TypeIdLangue l : LanguesUIPrefereesThread()) {
        String nom = NomLocaleDeLangue(l);
        if (!nom.empty()) r.push_back(std::move(nom));
    }
    return r;
}

void DefinirLanguesUIThread(const TypeListeLangues& ALangues) {
    // Neutral entries are never kept, as a list read back would drop them.
    tLanguesThread =
        MultiChaineEnListeLangues(ListeLanguesEnMultiChaine(ALangues), ALangues.size());
}

void DefinirLanguesUIProcessus(const TypeListeLangues& ALangues) {
    {
        std::lock_guard verrou(gVerrouProcessus);
        gLanguesProcessus.clear();
        for (TypeIdLangue l : ALangues) {
            // Pairs are stored unfiltered, so a language that is its own primary one goes in
            // twice: [$000C] gives [$000C, $000C].
            gLanguesProcessus.push_back(l);
            gLanguesProcessus.push_back(LanguePrimaire(l));
        }
    }
    DefinirLanguesUIThread(ALangues);
}

String ListeLanguesEnMultiChaine(const TypeListeLangues& ALangues) {
    static constexpr char16_t kChiffres[] = u"0123456789ABCDEF";
    String r;
    r.reserve(ALangues.size() * 5 + 2);
    for (TypeIdLangue l : ALangues) {
        // The highest digit comes first: $040C gives "0", "4", "0", "C" for shifts 12, 8, 4 and 0.
        for (int decalage = 12; decalage >= 0; decalage -= 4)
            r.push_back(kChiffres[(l >> decalage) & 0xF]);
        r.push_back(u'\0');
    }
    // Without entries no NUL has been written yet; this one makes up the required two.
    if (ALangues.empty()) r.push_back(u'\0');
    r.push_back(u'\0');
    return r;
}

TypeListeLangues MultiChaineEnListeLangues(StringView AMultiChaine, std::size_t ACompte) {
    TypeListeLangues r;
    r.reserve(ACompte);
    for (std::size_t n = 0; n < ACompte; ++n) {
        // Entry n starts at 5n, four digits and a NUL apart. Past the end an empty view is used,
        // since substr would throw std::out_of_range there instead of the conversion error.
        const std::size_t debut = 5 * n;
        const StringView chiffres =
            debut < AMultiChaine.size() ? AMultiChaine.substr(debut, 4) : StringView{};
        Octet octets[2];
        Hexa::HexaEnOctets(chiffres, octets, 2);  // raises for fewer than four digits
        r.push_back(static_cast<TypeIdLangue>(GrandBoutiste::Lire16(octets)));
    }
    // Dropped only after reading, because ACompte counts the entries before filtering; the result
    // may be shorter. $0400 goes, $000C stays.
    std::erase_if(r, [](TypeIdLangue l) { return LanguePrimaire(l) == 0; });
    return r;
}

String NomLocaleDeLangue(TypeIdLangue AIdLangue) {
    if (LanguePrimaire(AIdLangue) == 0) return {};
    UErrorCode err = U_ZERO_ERROR;
    char locale[ULOC_FULLNAME_CAPACITY] = {};
    uloc_getLocaleForLCID(AIdLangue, locale, sizeof locale, &err);
    if (U_FAILURE(err) || locale[0] == '\0') return {};
    char etiquette[ULOC_FULLNAME_CAPACITY] = {};
    err = U_ZERO_ERROR;
    // ICU's own name "fr_FR" becomes the tag "fr-FR". With strict off, parts that cannot be
    // expressed in a tag are left out instead of failing the call.
    uloc_toLanguageTag(locale, etiquette, sizeof etiquette, false, &err);
    if (U_FAILURE(err)) return {};
    return Utf8VersUtf16(etiquette);
}

TypeIdLangue LangueDeNomLocale(StringView ANom) {
    std::string nom = Utf16VersUtf8(ANom);
    for (char& c : nom)
        if (c == '-') c = '_';
    return LangueDeNomIcu(nom);
}

}  // namespace vx
