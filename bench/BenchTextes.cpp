// The text conversions of the foundation (UTF-16 to UTF-8 and back,
// UTF-16 to Windows-1252 and back) beside ICU's own converters doing the
// same work (u_strToUTF8 / u_strFromUTF8, and an open windows-1252
// converter with ucnv_fromUChars / ucnv_toUChars), on short and long texts,
// ASCII only and accented, in one run; prints the throughputs and the
// ratios (our time / ICU's time).
//
// Both sides produce the same result type: the bytes in a byte array that
// is reused, the text in a new String sized once (as a program calling ICU
// directly would size it: the longest result, cut afterwards). Throughputs
// count the UTF-16 side of each text (two bytes per code unit), both ways.
//
// Names read "<conversion>/<texts>/<implementation>": "vx" for ours, "icu".
//
//   build/default/bench/vx_bench_textes

#include <benchmark/benchmark.h>
#include <unicode/ucnv.h>
#include <unicode/ustring.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/RapportBench.h"
#include "foundation/text/Encodage.h"
#include "foundation/text/Utf.h"

namespace {

using vx::Octet;
using vx::Octets;
using vx::String;

// --- The texts --------------------------------------------------------------------------

struct TJeu {
    std::vector<String> Textes;
    // Made by our own encoder in Jeu, these bytes are both the input of the reading benchmarks and
    // the reference that the writing benchmarks, ours and ICU's, are checked against.
    std::vector<Octets> Utf8;
    std::vector<Octets> W1252;
    // Bytes of the whole set in UTF-16, the figure that one pass over the set counts for in Debit.
    std::int64_t OctetsUtf16 = 0;
};

// Encodes each text both ways before handing the texts over, so Textes, Utf8 and W1252 stay
// parallel: the same index is the same text in all three. The final checks rely on this when they
// compare with back().
TJeu Jeu(std::vector<String> ATextes) {
    TJeu j;
    for (const String& t : ATextes) {
        j.Utf8.push_back(vx::TEncodage::UTF8().GetBytes(t));
        j.W1252.push_back(vx::TEncodage::Windows1252().GetBytes(t));
        // size() counts code units, not characters: "Salle A " has 8 of them and adds 16 bytes.
        j.OctetsUtf16 += static_cast<std::int64_t>(t.size() * 2);
    }
    // The move has to come after the loop, which still reads ATextes.
    j.Textes = std::move(ATextes);
    return j;
}

// 256 texts of 5 to 20 code units, as names and labels are.
std::vector<String> Courts(bool AAccents) {
    const char16_t* const mots[] = {u"Salle", u"Bureau", u"Entrée", u"Réunion", u"Équipe",
                                    u"Hôtel", u"Numéro", u"Clé",    u"Février", u"Août"};
    std::vector<String> r;
    // The three remainders (10, 26 and 12) vary word, letter and padding at different paces, so
    // lengths are mixed rather than uniform. For i = 13 the text is "Réunion N x": word 3, letter
    // 13 after A, one x, 11 code units.
    for (int i = 0; i < 256; ++i) {
        String s = mots[i % 10];
        s += u' ';
        s += String(1, char16_t(u'A' + i % 26));
        s += u" ";
        s += std::u16string(static_cast<std::size_t>(i % 12), u'x');
        // Each accented code unit is replaced by one 'e', so the ASCII set has exactly the lengths
        // of the accented one. Both count the same UTF-16 bytes and their throughputs can be
        // compared.
        if (!AAccents)
            for (char16_t& c : s)
                if (c >= 0x80) c = u'e';
        r.push_back(s);
    }
    return r;
}

// 4 texts of about 4000 code units of French prose (about one accented
// letter in twenty), or the same with the accents taken off.
std::vector<String> Longs(bool AAccents) {
    // Every letter here exists in Windows-1252, as do those of the short words. A character
    // outside it would be lost on encoding, and the Windows-1252 reading checks, which expect the
    // original text back, would fail.
    const String phrase =
        u"Le comité a décidé que la réunion du mois de février aurait lieu à l'hôtel "
        u"de ville ; les élèves présenteront leurs travaux, et les délégués éliront "
        u"leur président à la majorité des voix exprimées. ";
    std::vector<String> r;
    for (int i = 0; i < 4; ++i) {
        String s;
        while (s.size() < 4000) s += phrase;
        // The closing digit makes the four texts differ, so the check against the last one can't
        // be met by the result of an earlier one.
        s += String(1, char16_t(u'0' + i));
        if (!AAccents)
            for (char16_t& c : s)
                if (c >= 0x80) c = u'e';
        r.push_back(s);
    }
    return r;
}

// The four sets are built together on the first call and kept until exit, so the reference
// returned stays valid. AJeu must be 0 to 3; it isn't checked.
const TJeu& Textes(int AJeu) {
    static const TJeu jeux[] = {Jeu(Courts(false)), Jeu(Courts(true)), Jeu(Longs(false)),
                                Jeu(Longs(true))};
    return jeux[AJeu];
}

// Same order as the array in Textes: the index picks both the set and its name, so a set added or
// moved there must be added or moved here.
const char* const kNomsJeux[] = {"court_ascii", "court_accents", "long_ascii", "long_accents"};

// Called after the timing loop, when iterations() is final. One iteration converts the whole set,
// so the total is iterations times the bytes of the set.
void Debit(benchmark::State& AEtat, const TJeu& AJeu) {
    AEtat.SetBytesProcessed(static_cast<std::int64_t>(AEtat.iterations()) * AJeu.OctetsUtf16);
}

// --- UTF-8 ----------------------------------------------------------------------------------

void Utf8EcritureVx(benchmark::State& AEtat, int AJeu) {
    const TJeu& jeu = Textes(AJeu);
    // Declared outside the loop so that the same array serves every text and its storage can be
    // reused.
    Octets o;
    for (auto _ : AEtat)
        for (const String& t : jeu.Textes) {
            vx::TEncodage::UTF8().EcrireOctets(t, o);
            // Makes the result count as used; without it the compiler could drop work whose output
            // nobody reads.
            benchmark::DoNotOptimize(o.data());
        }
    // After the loop, o holds the bytes of the last text, so that is the one compared. The check
    // is outside the timed loop and costs the measurement nothing.
    if (o != jeu.Utf8.back()) AEtat.SkipWithError("bytes differ");
    Debit(AEtat, jeu);
}

void Utf8EcritureIcu(benchmark::State& AEtat, int AJeu) {
    const TJeu& jeu = Textes(AJeu);
    Octets o;
    for (auto _ : AEtat)
        for (const String& t : jeu.Textes) {
            // Three bytes per code unit is the worst case in UTF-8: a single unit takes at most 3,
            // and a surrogate pair takes 4 for its two units. "Clé" reserves 9 bytes and uses 4.
            o.resize(t.size() * 3);
            // ICU functions do nothing when they are handed an error code already in failure, so
            // each text starts with a fresh one.
            UErrorCode err = U_ZERO_ERROR;
            int32_t n = 0;
            u_strToUTF8WithSub(reinterpret_cast<char*>(o.data()), static_cast<int32_t>(o.size()),
                               &n, t.data(), static_cast<int32_t>(t.size()), 0xFFFD, nullptr, &err);
            // n is the length ICU wrote, so this cuts the array down to the real bytes, as the
            // comparison below needs.
            o.resize(static_cast<std::size_t>(n));
            benchmark::DoNotOptimize(o.data());
        }
    if (o != jeu.Utf8.back()) AEtat.SkipWithError("bytes differ");
    Debit(AEtat, jeu);
}

void Utf8LectureVx(benchmark::State& AEtat, int AJeu) {
    const TJeu& jeu = Textes(AJeu);
    String t;
    for (auto _ : AEtat)
        for (const Octets& o : jeu.Utf8) {
            t = vx::TEncodage::UTF8().GetString(o);
            benchmark::DoNotOptimize(t.data());
        }
    // The bytes came from these same texts, so decoding the last of them must give the last text
    // back.
    if (t != jeu.Textes.back()) AEtat.SkipWithError("text differs");
    Debit(AEtat, jeu);
}

void Utf8LectureIcu(benchmark::State& AEtat, int AJeu) {
    const TJeu& jeu = Textes(AJeu);
    String t;
    for (auto _ : AEtat)
        for (const Octets& o : jeu.Utf8) {
            // UTF-8 never decodes to more code units than it has bytes: sequences of 1 to 3 bytes
            // give one unit, those of 4 bytes give two. The byte count is therefore always enough
            // room.
            String r(o.size(), u'\0');
            UErrorCode err = U_ZERO_ERROR;
            int32_t n = 0;
            u_strFromUTF8WithSub(r.data(), static_cast<int32_t>(r.size()), &n,
                                 reinterpret_cast<const char*>(o.data()),
                                 static_cast<int32_t>(o.size()), 0xFFFD, nullptr, &err);
            r.resize(static_cast<std::size_t>(n));
            // Moved, not copied, so that the ICU side isn't charged for a second pass over the
            // text.
            t = std::move(r);
            benchmark::DoNotOptimize(t.data());
        }
    if (t != jeu.Textes.back()) AEtat.SkipWithError("text differs");
    Debit(AEtat, jeu);
}

// --- Windows-1252 -------------------------------------------------------------------------

struct TConvertisseurIcu {
    // Owns one open converter for the length of a benchmark. It is made before the timing loop, so
    // opening and closing it are not measured.
    TConvertisseurIcu() {
        UErrorCode err = U_ZERO_ERROR;
        C = ucnv_open("windows-1252", &err);
        err = U_ZERO_ERROR;
        // A character that Windows-1252 lacks is written as a single '?' instead of ICU's default
        // substitute.
        ucnv_setSubstChars(C, "?", 1, &err);
    }
    ~TConvertisseurIcu() { ucnv_close(C); }
    UConverter* C;
};

void W1252EcritureVx(benchmark::State& AEtat, int AJeu) {
    const TJeu& jeu = Textes(AJeu);
    Octets o;
    for (auto _ : AEtat)
        for (const String& t : jeu.Textes) {
            vx::TEncodage::Windows1252().EcrireOctets(t, o);
            benchmark::DoNotOptimize(o.data());
        }
    if (o != jeu.W1252.back()) AEtat.SkipWithError("bytes differ");
    Debit(AEtat, jeu);
}

void W1252EcritureIcu(benchmark::State& AEtat, int AJeu) {
    const TJeu& jeu = Textes(AJeu);
    TConvertisseurIcu icu;
    Octets o;
    for (auto _ : AEtat)
        for (const String& t : jeu.Textes) {
            // Windows-1252 takes one byte per character, so two per code unit is ample; the array
            // is cut to the length returned afterwards.
            o.resize(t.size() * 2);
            // A converter keeps state between calls. Resetting the direction in use makes each
            // text start afresh, whatever came before it.
            ucnv_resetFromUnicode(icu.C);
            UErrorCode err = U_ZERO_ERROR;
            const int32_t n = ucnv_fromUChars(icu.C, reinterpret_cast<char*>(o.data()),
                                              static_cast<int32_t>(o.size()), t.data(),
                                              static_cast<int32_t>(t.size()), &err);
            o.resize(static_cast<std::size_t>(n));
            benchmark::DoNotOptimize(o.data());
        }
    if (o != jeu.W1252.back()) AEtat.SkipWithError("bytes differ");
    Debit(AEtat, jeu);
}

void W1252LectureVx(benchmark::State& AEtat, int AJeu) {
    const TJeu& jeu = Textes(AJeu);
    String t;
    for (auto _ : AEtat)
        for (const Octets& o : jeu.W1252) {
            t = vx::TEncodage::Windows1252().GetString(o);
            benchmark::DoNotOptimize(t.data());
        }
    if (t != jeu.Textes.back()) AEtat.SkipWithError("text differs");
    Debit(AEtat, jeu);
}

void W1252LectureIcu(benchmark::State& AEtat, int AJeu) {
    const TJeu& jeu = Textes(AJeu);
    TConvertisseurIcu icu;
    String t;
    for (auto _ : AEtat)
        for (const Octets& o : jeu.W1252) {
            // One byte gives one code unit in this encoding, so the size is already exact and the
            // later resize has nothing to cut.
            String r(o.size(), u'\0');
            ucnv_resetToUnicode(icu.C);
            UErrorCode err = U_ZERO_ERROR;
            const int32_t n = ucnv_toUChars(icu.C, r.data(), static_cast<int32_t>(r.size()),
                                            reinterpret_cast<const char*>(o.data()),
                                            static_cast<int32_t>(o.size()), &err);
            r.resize(static_cast<std::size_t>(n));
            t = std::move(r);
            benchmark::DoNotOptimize(t.data());
        }
    if (t != jeu.Textes.back()) AEtat.SkipWithError("text differs");
    Debit(AEtat, jeu);
}

// --- Registration and summary ---------------------------------------------------------------

struct TConversion {
    // First part of the benchmark names; Enregistrer and ResumerRatios both build the full name
    // from it.
    const char* Nom;
    // Both functions take the index of the text set as second argument, which Enregistrer binds at
    // registration.
    void (*Vx)(benchmark::State&, int);
    void (*Icu)(benchmark::State&, int);
};

const TConversion kConversions[] = {
    {"utf8_ecriture", Utf8EcritureVx, Utf8EcritureIcu},
    {"utf8_lecture", Utf8LectureVx, Utf8LectureIcu},
    {"w1252_ecriture", W1252EcritureVx, W1252EcritureIcu},
    {"w1252_lecture", W1252LectureVx, W1252LectureIcu},
};

// Registers 4 conversions by 4 sets by 2 implementations, 32 benchmarks, with ours and ICU's for
// the same work next to each other.
void Enregistrer() {
    for (const TConversion& c : kConversions)
        for (int jeu = 0; jeu < 4; ++jeu) {
            const std::string nom = std::string(c.Nom) + "/" + kNomsJeux[jeu];
            // The library copies the name, so the temporary string may go at the end of the
            // statement.
            benchmark::RegisterBenchmark((nom + "/vx").c_str(), c.Vx, jeu);
            benchmark::RegisterBenchmark((nom + "/icu").c_str(), c.Icu, jeu);
        }
}

void ResumerRatios(const vx::bench::TRapportAvecResume& ARapport) {
    std::printf("\n%-30s %12s %12s %10s\n", "Conversion", "vx MB/s", "icu MB/s", "vx/icu");
    for (const TConversion& c : kConversions)
        for (const char* jeu : kNomsJeux) {
            // Must be spelled exactly as in Enregistrer, because results are looked up by name.
            const std::string nom = std::string(c.Nom) + "/" + jeu;
            const double vx = ARapport.Debit(nom + "/vx"), icu = ARapport.Debit(nom + "/icu");
            // A pair without both figures is left out, which also keeps the ratio from dividing by
            // zero. With 2000 MB/s for ours and 1000 for ICU, the line printed shows 0.50.
            if (vx <= 0 || icu <= 0) continue;
            // On CPU time, as the throughputs are: ICU's throughput over ours.
            std::printf("%-30s %12.1f %12.1f %10.2f%s\n", nom.c_str(), vx / 1e6, icu / 1e6,
                        icu / vx, icu > vx ? "  (slower than ICU)" : "");
        }
    std::printf("(vx/icu: our time over ICU's; below 1 is faster)\n");
}

}  // namespace

int main(int argc, char** argv) {
    // Builds the text sets before any benchmark runs; otherwise the first one to ask for them
    // would pay for it.
    for (int jeu = 0; jeu < 4; ++jeu) Textes(jeu);
    // Has to precede the run, which can measure only what is already registered.
    Enregistrer();
    return vx::bench::ExecuterAvecResume(argc, argv, ResumerRatios);
}
