#include "foundation/text/Encodage.h"

#include <unicode/normalizer2.h>
#include <unicode/ucnv.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>

#include "foundation/text/Utf.h"
#include "platform/octets/GrandBoutiste.h"
#include "platform/octets/PetitBoutiste.h"

namespace vx {

namespace {

class TEncodageUtf8 final : public TEncodage {
public:
    explicit TEncodageUtf8(bool partage) : FPartage(partage) {}
    Octets GetBytes(StringView t) const override {
        Octets o;
        EcrireOctets(t, o);
        return o;
    }
    void EcrireOctets(StringView t, Octets& o) const override {
        o.clear();
        AjouterUtf8(t, o);
    }
    String GetString(const Octet* o, std::size_t n) const override { return Utf8VersUtf16(o, n); }
    Octets GetPreamble() const override { return {0xEF, 0xBB, 0xBF}; }
    int CodePage() const override { return 65001; }
    String Nom() const override { return u"utf-8"; }
    bool EstPartage() const override { return FPartage; }

private:
    bool FPartage;
};

class TEncodageUtf16 final : public TEncodage {
public:
    TEncodageUtf16(bool grandBoutiste, bool partage)
        : FGrandBoutiste(grandBoutiste), FPartage(partage) {}
    Octets GetBytes(StringView t) const override {
        Octets r(t.size() * 2);
        for (std::size_t i = 0; i < t.size(); ++i)
            FGrandBoutiste ? GrandBoutiste::Ecrire16(&r[2 * i], t[i])
                           : PetitBoutiste::Ecrire16(&r[2 * i], t[i]);
        return r;
    }
    String GetString(const Octet* o, std::size_t n) const override {
        String r;
        r.reserve(n / 2 + 1);
        for (std::size_t i = 0; i + 1 < n; i += 2)
            r.push_back(FGrandBoutiste ? GrandBoutiste::Lire16(o + i)
                                       : PetitBoutiste::Lire16(o + i));
        if (n % 2) r.push_back(u'\uFFFD');  // a lone last byte
        return r;
    }
    Octets GetPreamble() const override {
        return FGrandBoutiste ? Octets{0xFE, 0xFF} : Octets{0xFF, 0xFE};
    }
    int CodePage() const override { return FGrandBoutiste ? 1201 : 1200; }
    String Nom() const override { return FGrandBoutiste ? u"unicodeFFFE" : u"utf-16"; }
    bool EstPartage() const override { return FPartage; }

private:
    bool FGrandBoutiste;
    bool FPartage;
};

// US-ASCII with best fit: a character outside ASCII becomes the first
// character of its canonical decomposition when that one is ASCII (é -> e),
// otherwise "?" (one per code point).
class TEncodageAscii final : public TEncodage {
public:
    explicit TEncodageAscii(bool partage) : FPartage(partage) {}
    Octets GetBytes(StringView t) const override {
        UErrorCode err = U_ZERO_ERROR;
        const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(err);
        Octets r;
        r.reserve(t.size());
        for (char32_t c : Utf16VersUcs4(t)) {
            if (c < 0x80) {
                r.push_back(static_cast<Octet>(c));
                continue;
            }
            Octet remplacement = '?';
            icu::UnicodeString decomposition;
            if (U_SUCCESS(err) && nfd->getDecomposition(static_cast<UChar32>(c), decomposition) &&
                decomposition.length() > 0 && decomposition.charAt(0) < 0x80)
                remplacement = static_cast<Octet>(decomposition.charAt(0));
            r.push_back(remplacement);
        }
        return r;
    }
    String GetString(const Octet* o, std::size_t n) const override {
        String r;
        r.reserve(n);
        for (std::size_t i = 0; i < n; ++i) r.push_back(o[i] < 0x80 ? o[i] : u'?');
        return r;
    }
    Octets GetPreamble() const override { return {}; }
    int CodePage() const override { return 20127; }
    String Nom() const override { return u"us-ascii"; }
    bool EstPartage() const override { return FPartage; }

private:
    bool FPartage;
};

// Any other page, through an ICU converter; a character the page cannot
// hold becomes "?".
class TEncodageIcu final : public TEncodage {
public:
    TEncodageIcu(int codePage, std::string nomIcu, bool partage)
        : FCodePage(codePage),
          FNomIcu(std::move(nomIcu)),
          FPartage(partage),
          FAsciiTelQuel(AsciiTelQuel(FNomIcu)) {}

    // True when the page is single-byte and ICU turns each ASCII character
    // into the byte of the same value and back: a text or bytes all ASCII
    // are then converted without ICU (and without the lock), to the same
    // result.
    static bool AsciiTelQuel(const std::string& nomIcu) {
        UErrorCode err = U_ZERO_ERROR;
        UConverter* c = ucnv_open(nomIcu.c_str(), &err);
        if (!c) return false;
        bool tel = U_SUCCESS(err) && ucnv_getMaxCharSize(c) == 1;
        char16_t unites[128];
        char octets[128];
        for (int i = 0; i < 128; ++i) {
            unites[i] = static_cast<char16_t>(i);
            octets[i] = static_cast<char>(i);
        }
        char versOctets[256];
        char16_t versUnites[256];
        if (tel) {
            err = U_ZERO_ERROR;
            const int32_t n = ucnv_fromUChars(c, versOctets, 256, unites, 128, &err);
            tel = U_SUCCESS(err) && n == 128 && std::equal(octets, octets + 128, versOctets);
        }
        if (tel) {
            err = U_ZERO_ERROR;
            const int32_t n = ucnv_toUChars(c, versUnites, 256, octets, 128, &err);
            tel = U_SUCCESS(err) && n == 128 && std::equal(unites, unites + 128, versUnites);
        }
        ucnv_close(c);
        return tel;
    }

    static bool Existe(const std::string& nomIcu) {
        UErrorCode err = U_ZERO_ERROR;
        UConverter* c = ucnv_open(nomIcu.c_str(), &err);
        if (c) ucnv_close(c);
        return U_SUCCESS(err) && c != nullptr;
    }

    Octets GetBytes(StringView t) const override {
        if (t.empty()) return {};
        if (FAsciiTelQuel && std::all_of(t.begin(), t.end(), [](Char c) { return c < 0x80; }))
            return Octets(t.begin(), t.end());
        std::lock_guard verrou(FVerrou);
        UConverter* c = Convertisseur();
        if (!c) return {};
        ucnv_resetFromUnicode(c);
        UErrorCode err = U_ZERO_ERROR;
        const int32_t max =
            UCNV_GET_MAX_BYTES_FOR_STRING(static_cast<int32_t>(t.size()), ucnv_getMaxCharSize(c));
        Octets r(static_cast<std::size_t>(max));
        int32_t n = ucnv_fromUChars(c, reinterpret_cast<char*>(r.data()), max, t.data(),
                                    static_cast<int32_t>(t.size()), &err);
        r.resize(U_SUCCESS(err) ? static_cast<std::size_t>(n) : 0);
        return r;
    }

    String GetString(const Octet* o, std::size_t n) const override {
        if (n == 0) return {};
        if (FAsciiTelQuel && std::all_of(o, o + n, [](Octet b) { return b < 0x80; }))
            return String(o, o + n);
        std::lock_guard verrou(FVerrou);
        UConverter* c = Convertisseur();
        if (!c) return {};
        ucnv_resetToUnicode(c);
        UErrorCode err = U_ZERO_ERROR;
        String r(n * 2 + 2, u'\0');
        int32_t lu = ucnv_toUChars(c, r.data(), static_cast<int32_t>(r.size()),
                                   reinterpret_cast<const char*>(o), static_cast<int32_t>(n), &err);
        r.resize(U_SUCCESS(err) ? static_cast<std::size_t>(lu) : 0);
        return r;
    }

    Octets GetPreamble() const override { return {}; }
    int CodePage() const override { return FCodePage; }
    String Nom() const override { return Utf8VersUtf16(FNomIcu); }
    bool EstPartage() const override { return FPartage; }

    ~TEncodageIcu() override {
        if (FConvertisseur) ucnv_close(FConvertisseur);
    }

private:
    UConverter* Convertisseur() const {
        if (!FConvertisseur) {
            UErrorCode err = U_ZERO_ERROR;
            FConvertisseur = ucnv_open(FNomIcu.c_str(), &err);
            if (FConvertisseur) {
                err = U_ZERO_ERROR;
                ucnv_setSubstChars(FConvertisseur, "?", 1, &err);
            }
        }
        return FConvertisseur;
    }

    int FCodePage;
    std::string FNomIcu;
    bool FPartage;
    const bool FAsciiTelQuel;
    mutable std::mutex FVerrou;
    mutable UConverter* FConvertisseur = nullptr;
};

// The ICU converter name of a code page, empty when ICU has none.
std::string NomIcuDePage(int page) {
    if (page == 28591) return "ISO-8859-1";
    if (page > 28591 && page <= 28605) return "ISO-8859-" + std::to_string(page - 28590);
    if (page == 20866) return "KOI8-R";
    if (page == 21866) return "KOI8-U";
    for (const char* prefixe : {"windows-", "ibm-"}) {
        std::string nom = prefixe + std::to_string(page);
        if (TEncodageIcu::Existe(nom)) return nom;
    }
    return {};
}

TEncodage* Nouvelle(int page, bool partage) {
    switch (page) {
        case 65001:
            return new TEncodageUtf8(partage);
        case 1200:
            return new TEncodageUtf16(false, partage);
        case 1201:
            return new TEncodageUtf16(true, partage);
        case 20127:
            return new TEncodageAscii(partage);
        default: {
            std::string nom = NomIcuDePage(page);
            if (nom.empty()) return nullptr;
            return new TEncodageIcu(page, nom, partage);
        }
    }
}

const TEncodage& Partagee(int page) {
    // The shared encodings live as long as the process.
    static const TEncodage* const utf8 = Nouvelle(65001, true);
    static const TEncodage* const utf16 = Nouvelle(1200, true);
    static const TEncodage* const utf16be = Nouvelle(1201, true);
    static const TEncodage* const ascii = Nouvelle(20127, true);
    static const TEncodage* const w1252 = Nouvelle(1252, true);
    static const TEncodage* const latin1 = Nouvelle(28591, true);
    switch (page) {
        case 65001:
            return *utf8;
        case 1200:
            return *utf16;
        case 1201:
            return *utf16be;
        case 20127:
            return *ascii;
        case 1252:
            return *w1252;
        default:
            return *latin1;
    }
}

bool CommencePar(const Octet* o, std::size_t n, const Octets& marque) {
    if (marque.empty() || n < marque.size()) return false;
    for (std::size_t i = 0; i < marque.size(); ++i)
        if (o[i] != marque[i]) return false;
    return true;
}

}  // namespace

const TEncodage& TEncodage::UTF8() {
    return Partagee(65001);
}
const TEncodage& TEncodage::Unicode() {
    return Partagee(1200);
}
const TEncodage& TEncodage::BigEndianUnicode() {
    return Partagee(1201);
}
const TEncodage& TEncodage::ASCII() {
    return Partagee(20127);
}
const TEncodage& TEncodage::Windows1252() {
    return Partagee(1252);
}
const TEncodage& TEncodage::Latin1() {
    return Partagee(28591);
}
const TEncodage& TEncodage::Default() {
    return Windows1252();
}

TEncodage* TEncodage::GetEncoding(int ACodePage) {
    return Nouvelle(ACodePage, false);
}

int TEncodage::GetBufferEncoding(const Octet* o, std::size_t n, const TEncodage*& AEncodage,
                                 const TEncodage& AParDefaut) {
    for (const TEncodage* e : {&UTF8(), &Unicode(), &BigEndianUnicode()}) {
        Octets marque = e->GetPreamble();
        if (CommencePar(o, n, marque)) {
            AEncodage = e;
            return static_cast<int>(marque.size());
        }
    }
    AEncodage = &AParDefaut;
    return 0;
}

void LibererEncodage(const TEncodage*& AEncodage) {
    if (AEncodage && !AEncodage->EstPartage()) delete AEncodage;
    AEncodage = nullptr;
}

int DetecterEncodageTampon(const Octets& ATampon, const TEncodage*& AEncodage,
                           const TEncodage& AEncodageParDefaut) {
    AEncodage = nullptr;
    return TEncodage::GetBufferEncoding(ATampon.data(), ATampon.size(), AEncodage,
                                        AEncodageParDefaut);
}

String ConvertirParEncodage(StringView ATexte, const TEncodage& AEncodage) {
    return AEncodage.GetString(AEncodage.GetBytes(ATexte));
}

}  // namespace vx
