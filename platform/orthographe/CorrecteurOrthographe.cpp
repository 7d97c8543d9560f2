/*
 * Checks text against Hunspell dictionaries found on disk. The factory turns a language tag into
 * the path of an .aff/.dic pair, searching the configured folders in order, and builds a checker
 * around it. The checker cuts text into words with ICU, folds their case to compare them with the
 * previous word and the ignored ones, then converts them to the dictionary's encoding for
 * Hunspell. The folder list is the only state shared between objects and is guarded by a mutex;
 * ignored and added words belong to one checker.
 */
#include "platform/orthographe/CorrecteurOrthographe.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <filesystem>
#include <hunspell.hxx>
#include <memory>
#include <mutex>
#include <system_error>

namespace vx::plateforme {

namespace {

// Guards Dossiers(): hold it for as long as the reference that function returns is in use.
std::mutex& VerrouDossiers() {
    static std::mutex verrou;
    return verrou;
}

std::vector<std::string>& Dossiers() {
    static std::vector<std::string> dossiers{"/usr/share/hunspell"};
    return dossiers;
}

// A tag becomes part of a file name: only letters, digits, "-" and "_"
// are taken, so that no tag can name a file outside the folders.
bool EstTagSimple(const std::u16string& ATag) {
    // The empty tag needs its own test, because all_of is true on an empty range.
    if (ATag.empty() || ATag.size() > 64) return false;
    return std::all_of(ATag.begin(), ATag.end(), [](char16_t c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
               c == u'-' || c == u'_';
    });
}

// "fr-FR" -> "fr_FR" (the tag is plain ASCII once checked).
std::string NomFichier(const std::u16string& ATag) {
    std::string r(ATag.begin(), ATag.end());
    std::replace(r.begin(), r.end(), '-', '_');
    return r;
}

// The error_code overload does not throw: a missing or unreadable path simply counts as no file.
bool EstFichier(const std::filesystem::path& AChemin) {
    std::error_code erreur;
    return std::filesystem::is_regular_file(AChemin, erreur);
}

// Hunspell needs both files, so an .aff without its .dic beside it is treated as not installed.
bool PaireComplete(const std::filesystem::path& AAffixes) {
    std::filesystem::path dic = AAffixes;
    dic.replace_extension(".dic");
    return EstFichier(AAffixes) && EstFichier(dic);
}

// The names ("fr_FR") of the complete dictionaries of one folder, sorted.
std::vector<std::string> NomsDictionnaires(const std::string& ADossier) {
    std::vector<std::string> r;
    std::error_code erreur;
    // A folder that cannot be opened yields an end iterator, hence an empty list and no exception.
    for (const auto& entree : std::filesystem::directory_iterator(ADossier, erreur)) {
        const std::filesystem::path& p = entree.path();
        if (p.extension() == ".aff" && PaireComplete(p)) r.push_back(p.stem().string());
    }
    std::sort(r.begin(), r.end());
    return r;
}

std::string Utf8(const std::u16string& ATexte) {
    // Three bytes per unit is the worst case: a unit outside the surrogates takes at most three,
    // and a surrogate pair takes four for its two units. Lone surrogates become U+FFFD, also three
    // bytes.
    std::string r(ATexte.size() * 3, '\0');
    int32_t longueur = 0;
    UErrorCode statut = U_ZERO_ERROR;
    u_strToUTF8WithSub(r.data(), static_cast<int32_t>(r.size()), &longueur, ATexte.data(),
                       static_cast<int32_t>(ATexte.size()), 0xFFFD, nullptr, &statut);
    // A result that fills the buffer leaves no room for a terminator; ICU reports that as a
    // warning, which U_SUCCESS accepts.
    r.resize(U_SUCCESS(statut) ? static_cast<std::size_t>(longueur) : 0);
    return r;
}

std::u16string DepuisUtf8(const std::string& AOctets) {
    // UTF-16 never needs more units than UTF-8 has bytes: four bytes give at most two units.
    std::u16string r(AOctets.size(), u'\0');
    int32_t longueur = 0;
    UErrorCode statut = U_ZERO_ERROR;
    u_strFromUTF8WithSub(r.data(), static_cast<int32_t>(r.size()), &longueur, AOctets.data(),
                         static_cast<int32_t>(AOctets.size()), 0xFFFD, nullptr, &statut);
    r.resize(U_SUCCESS(statut) ? static_cast<std::size_t>(longueur) : 0);
    return r;
}

// Case folding for comparison only, never for display. It can lengthen a word, up to three units
// for one, hence the buffer size: "Straße" (6 units) gets 19 and folds to "strasse" (7).
std::u16string Plie(const std::u16string& AMot) {
    std::u16string r(AMot.size() * 3 + 1, u'\0');
    UErrorCode statut = U_ZERO_ERROR;
    const int32_t n =
        u_strFoldCase(r.data(), static_cast<int32_t>(r.size()), AMot.data(),
                      static_cast<int32_t>(AMot.size()), U_FOLD_CASE_DEFAULT, &statut);
    r.resize(U_SUCCESS(statut) ? static_cast<std::size_t>(n) : 0);
    return r;
}

// True for an empty range. One unit that is not white space, such as the comma in "le, le", is
// enough to stop two equal words from counting as a repetition.
bool QueDesBlancs(const std::u16string& ATexte, std::size_t ADebut, std::size_t AFin) {
    for (std::size_t i = ADebut; i < AFin; ++i)
        if (!u_isUWhiteSpace(ATexte[i])) return false;
    return true;
}

struct FermeBreak {
    void operator()(UBreakIterator* AIterateur) const { ubrk_close(AIterateur); }
};
struct FermeConvertisseur {
    void operator()(UConverter* AConvertisseur) const { ucnv_close(AConvertisseur); }
};

}  // namespace

// ---- Checker ----

CorrecteurOrthographe::CorrecteurOrthographe(std::u16string ALangue,
                                             std::unique_ptr<Hunspell> AHunspell)
    : FLangue(std::move(ALangue)), FHunspell(std::move(AHunspell)) {
    FEncodage = FHunspell->get_dict_encoding();
    std::string nom;
    // Compares the encoding name without case, "-" or "_", so "utf-8" and "UTF_8" both count as
    // UTF-8. An unnamed encoding is taken as UTF-8 too; FEncodage keeps the original spelling for
    // ICU.
    for (char c : FEncodage)
        if (c != '-' && c != '_')
            nom += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    FUtf8 = nom.empty() || nom == "UTF8";
}

// Defined here, where Hunspell is a complete type; the header only forward-declares it, and
// unique_ptr could not delete it there.
CorrecteurOrthographe::~CorrecteurOrthographe() = default;

// Gives an empty string when the converter cannot be opened or the conversion fails; callers read
// that as "not representable". The converter is opened for each call and closed by its unique_ptr
// on every path.
std::string CorrecteurOrthographe::VersDictionnaire(const std::u16string& AMot) const {
    if (FUtf8) return Utf8(AMot);
    UErrorCode statut = U_ZERO_ERROR;
    std::unique_ptr<UConverter, FermeConvertisseur> cnv(ucnv_open(FEncodage.c_str(), &statut));
    if (U_FAILURE(statut)) return {};
    std::string r(AMot.size() * 4 + 4, '\0');
    const int32_t n = ucnv_fromUChars(cnv.get(), r.data(), static_cast<int32_t>(r.size()),
                                      AMot.data(), static_cast<int32_t>(AMot.size()), &statut);
    r.resize(U_SUCCESS(statut) ? static_cast<std::size_t>(n) : 0);
    return r;
}

// The inverse of VersDictionnaire, with the same convention: empty on failure, which Suggest uses
// to drop the entry.
std::u16string CorrecteurOrthographe::DepuisDictionnaire(const std::string& AOctets) const {
    if (FUtf8) return DepuisUtf8(AOctets);
    UErrorCode statut = U_ZERO_ERROR;
    std::unique_ptr<UConverter, FermeConvertisseur> cnv(ucnv_open(FEncodage.c_str(), &statut));
    if (U_FAILURE(statut)) return {};
    std::u16string r(AOctets.size() * 2 + 2, u'\0');
    const int32_t n = ucnv_toUChars(cnv.get(), r.data(), static_cast<int32_t>(r.size()),
                                    AOctets.data(), static_cast<int32_t>(AOctets.size()), &statut);
    r.resize(U_SUCCESS(statut) ? static_cast<std::size_t>(n) : 0);
    return r;
}

bool CorrecteurOrthographe::MotCorrect(const std::u16string& AMot) const {
    // Ignored words are looked up before any conversion, so they are accepted whatever the
    // dictionary's encoding.
    if (FIgnores.count(Plie(AMot))) return true;
    const std::string octets = VersDictionnaire(AMot);
    // A word the dictionary's encoding cannot hold is no word of it.
    return !octets.empty() && FHunspell->spell(octets);
}

std::vector<ErreurOrthographe> CorrecteurOrthographe::ComprehensiveCheck(
    const std::u16string& ATexte) const {
    std::vector<ErreurOrthographe> r;
    if (ATexte.empty()) return r;
    UErrorCode statut = U_ZERO_ERROR;
    const std::string locale = NomFichier(FLangue);
    // The iterator works on ATexte's own units without copying them, so its boundaries are
    // directly positions in the text.
    std::unique_ptr<UBreakIterator, FermeBreak> mots(ubrk_open(
        UBRK_WORD, locale.c_str(), ATexte.data(), static_cast<int32_t>(ATexte.size()), &statut));
    if (U_FAILURE(statut)) return r;

    std::u16string precedent;  // case-folded, empty after anything but a word
    std::size_t finPrecedent = 0;
    int32_t debut = ubrk_first(mots.get());
    for (int32_t fin = ubrk_next(mots.get()); fin != UBRK_DONE;
         debut = fin, fin = ubrk_next(mots.get())) {
        // The status describes the segment that ends at fin. Only letter words pass; spaces,
        // punctuation, numbers, kana and ideographs are skipped.
        const int32_t genre = ubrk_getRuleStatus(mots.get());
        if (genre < UBRK_WORD_LETTER || genre >= UBRK_WORD_LETTER_LIMIT) continue;
        const std::u16string mot = ATexte.substr(debut, fin - debut);
        const std::u16string plie = Plie(mot);
        ErreurOrthographe e{static_cast<std::uint32_t>(debut),
                            static_cast<std::uint32_t>(fin - debut), ActionCorrective::Aucune};
        // Repetition is tested before spelling, so a misspelt word typed twice is reported once
        // for suggestions, then once for deletion. In "le le chat" the second "le" gives Debut 3,
        // Longueur 2, Supprimer.
        if (!precedent.empty() && plie == precedent &&
            QueDesBlancs(ATexte, finPrecedent, static_cast<std::size_t>(debut)))
            e.Action = ActionCorrective::Supprimer;
        else if (!MotCorrect(mot))
            e.Action = ActionCorrective::Suggestions;
        if (e.Action != ActionCorrective::Aucune) r.push_back(e);
        // Updated even after a repetition, so "le le le" reports both the second and the third.
        precedent = plie;
        finPrecedent = static_cast<std::size_t>(fin);
    }
    return r;
}

std::vector<std::u16string> CorrecteurOrthographe::Suggest(const std::u16string& AMot) const {
    std::vector<std::u16string> r;
    if (AMot.empty() || MotCorrect(AMot)) return r;
    for (const std::string& s : FHunspell->suggest(VersDictionnaire(AMot))) {
        std::u16string mot = DepuisDictionnaire(s);
        if (!mot.empty()) r.push_back(std::move(mot));
    }
    return r;
}

void CorrecteurOrthographe::Add(const std::u16string& AMot) {
    const std::string octets = VersDictionnaire(AMot);
    // Goes into the loaded Hunspell object's run-time word list; the dictionary files are not
    // changed.
    if (!octets.empty()) FHunspell->add(octets);
}

void CorrecteurOrthographe::Ignore(const std::u16string& AMot) {
    // Stored folded, as MotCorrect looks it up: ignoring "Paris" also covers "PARIS".
    if (!AMot.empty()) FIgnores.insert(Plie(AMot));
}

// ---- Factory ----

std::vector<std::string> FabriqueCorrecteurs::DossiersDictionnaires() {
    // Returns a copy made under the lock, so callers can walk the folders while another thread
    // replaces the list.
    std::lock_guard verrou(VerrouDossiers());
    return Dossiers();
}

void FabriqueCorrecteurs::DefinirDossiersDictionnaires(std::vector<std::string> ADossiers) {
    std::lock_guard verrou(VerrouDossiers());
    Dossiers() = std::move(ADossiers);
}

// Folder order wins over exactness: for "fr", an fr_CA pair in the first folder is taken before an
// fr pair in the second. A tag with a region accepts only its exact name.
std::string FabriqueCorrecteurs::FichierAffixes(const std::u16string& ALangue) const {
    if (!EstTagSimple(ALangue)) return {};
    const std::string nom = NomFichier(ALangue);
    const bool sansRegion = nom.find('_') == std::string::npos;
    for (const std::string& dossier : DossiersDictionnaires()) {
        const std::filesystem::path exact = std::filesystem::path(dossier) / (nom + ".aff");
        if (PaireComplete(exact)) return exact.string();
        if (!sansRegion) continue;
        // The names come sorted, so the choice among regions does not depend on directory order.
        // The added "_" keeps "fr" from matching a longer language code that starts with the same
        // letters.
        for (const std::string& n : NomsDictionnaires(dossier))
            if (n.rfind(nom + "_", 0) == 0)
                return (std::filesystem::path(dossier) / (n + ".aff")).string();
    }
    return {};
}

bool FabriqueCorrecteurs::IsSupported(const std::u16string& ALangue) const {
    return !FichierAffixes(ALangue).empty();
}

std::unique_ptr<CorrecteurOrthographe> FabriqueCorrecteurs::CreateSpellChecker(
    const std::u16string& ALangue) const {
    const std::string affixes = FichierAffixes(ALangue);
    if (affixes.empty()) return nullptr;
    std::filesystem::path dic(affixes);
    dic.replace_extension(".dic");
    auto hunspell = std::make_unique<Hunspell>(affixes.c_str(), dic.string().c_str());
    // Plain new, because the constructor is private and make_unique is not a friend. The checker
    // keeps the tag as requested, so "fr" stays "fr" even when an fr_CA dictionary was chosen.
    return std::unique_ptr<CorrecteurOrthographe>(
        new CorrecteurOrthographe(ALangue, std::move(hunspell)));
}

std::vector<std::u16string> FabriqueCorrecteurs::LanguesDisponibles() const {
    std::vector<std::u16string> r;
    for (const std::string& dossier : DossiersDictionnaires())
        for (std::string nom : NomsDictionnaires(dossier)) {
            std::replace(nom.begin(), nom.end(), '_', '-');
            r.emplace_back(nom.begin(), nom.end());
        }
    // The same language may sit in several folders; sorting across all of them makes duplicates
    // adjacent, which unique requires.
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
    return r;
}

}  // namespace vx::plateforme
