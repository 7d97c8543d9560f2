#include "platform/securite/Sid.h"

#include <array>

namespace vx::plateforme {
namespace {

struct Alias {
    char16_t Nom[3];
    std::uint64_t Autorite;
    std::uint32_t Sous[2];
    std::uint8_t NbSous;
};

// Aliases that name the same account on every machine; the domain-relative
// ones (domain admins, the local administrator account...) have no meaning
// without a domain and are not accepted.
constexpr std::array<Alias, 30> kAlias{{
    {u"WD", 1, {0, 0}, 1},     {u"CO", 3, {0, 0}, 1},     {u"CG", 3, {1, 0}, 1},
    {u"OW", 3, {4, 0}, 1},     {u"NU", 5, {2, 0}, 1},     {u"IU", 5, {4, 0}, 1},
    {u"SU", 5, {6, 0}, 1},     {u"AN", 5, {7, 0}, 1},     {u"ED", 5, {9, 0}, 1},
    {u"PS", 5, {10, 0}, 1},    {u"AU", 5, {11, 0}, 1},    {u"RC", 5, {12, 0}, 1},
    {u"WR", 5, {33, 0}, 1},    {u"SY", 5, {18, 0}, 1},    {u"LS", 5, {19, 0}, 1},
    {u"NS", 5, {20, 0}, 1},    {u"BA", 5, {32, 544}, 2},  {u"BU", 5, {32, 545}, 2},
    {u"BG", 5, {32, 546}, 2},  {u"PU", 5, {32, 547}, 2},  {u"AO", 5, {32, 548}, 2},
    {u"SO", 5, {32, 549}, 2},  {u"PO", 5, {32, 550}, 2},  {u"BO", 5, {32, 551}, 2},
    {u"RE", 5, {32, 552}, 2},  {u"RD", 5, {32, 555}, 2},  {u"NO", 5, {32, 556}, 2},
    {u"LW", 16, {4096, 0}, 1}, {u"ME", 16, {8192, 0}, 1}, {u"HI", 16, {12288, 0}, 1},
}};

Sid SidDe(const Alias& A) {
    Sid s;
    s.Autorite = A.Autorite;
    s.SousAutorites.assign(A.Sous, A.Sous + A.NbSous);
    return s;
}

Sid Construire(std::uint64_t AAutorite, std::initializer_list<std::uint32_t> ASous) {
    Sid s;
    s.Autorite = AAutorite;
    s.SousAutorites = ASous;
    return s;
}

bool LireNombre(std::u16string_view ATexte, std::size_t& APos, std::uint64_t AMax,
                std::uint64_t& AValeur) {
    int base = 10;
    if (APos + 1 < ATexte.size() && ATexte[APos] == u'0' &&
        (ATexte[APos + 1] == u'x' || ATexte[APos + 1] == u'X')) {
        base = 16;
        APos += 2;
    }
    const std::size_t debut = APos;
    AValeur = 0;
    while (APos < ATexte.size()) {
        const char16_t c = ATexte[APos];
        int chiffre;
        if (c >= u'0' && c <= u'9')
            chiffre = c - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f')
            chiffre = c - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F')
            chiffre = c - u'A' + 10;
        else
            break;
        if (AValeur >
            (AMax - static_cast<std::uint64_t>(chiffre)) / static_cast<std::uint64_t>(base))
            return false;
        AValeur = AValeur * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(chiffre);
        ++APos;
    }
    return APos > debut;
}

std::u16string Decimal(std::uint64_t AValeur) {
    const std::string s = std::to_string(AValeur);
    return std::u16string(s.begin(), s.end());
}

}  // namespace

std::optional<Sid> SidDAlias(std::u16string_view AAlias) {
    for (const Alias& a : kAlias)
        if (AAlias == a.Nom) return SidDe(a);
    return std::nullopt;
}

std::optional<Sid> SidDepuisTexte(std::u16string_view ATexte) {
    if (ATexte.size() == 2) return SidDAlias(ATexte);
    if (ATexte.size() < 4 || (ATexte[0] != u'S' && ATexte[0] != u's') || ATexte[1] != u'-')
        return std::nullopt;
    std::size_t pos = 2;
    std::uint64_t revision = 0;
    if (!LireNombre(ATexte, pos, 0xFF, revision) || revision != 1) return std::nullopt;
    if (pos >= ATexte.size() || ATexte[pos] != u'-') return std::nullopt;
    ++pos;
    Sid s;
    if (!LireNombre(ATexte, pos, 0xFFFFFFFFFFFFull, s.Autorite)) return std::nullopt;
    while (pos < ATexte.size()) {
        if (ATexte[pos] != u'-' || s.SousAutorites.size() == kSousAutoritesMax) return std::nullopt;
        ++pos;
        // Sub-authorities are decimal only.
        if (pos < ATexte.size() && ATexte[pos] == u'0' && pos + 1 < ATexte.size() &&
            (ATexte[pos + 1] == u'x' || ATexte[pos + 1] == u'X'))
            return std::nullopt;
        std::uint64_t v = 0;
        if (!LireNombre(ATexte, pos, 0xFFFFFFFFull, v)) return std::nullopt;
        s.SousAutorites.push_back(static_cast<std::uint32_t>(v));
    }
    return s;
}

std::u16string SidEnTexte(const Sid& ASid) {
    std::u16string t = u"S-1-";
    if (ASid.Autorite >= 0x100000000ull) {
        static constexpr char16_t kHexa[] = u"0123456789ABCDEF";
        std::u16string h;
        // Always twelve digits, so that a reader knows where the authority ends.
        for (int i = 11; i >= 0; --i) h += kHexa[(ASid.Autorite >> (4 * i)) & 0xF];
        t += u"0x" + h;
    } else {
        t += Decimal(ASid.Autorite);
    }
    for (std::uint32_t s : ASid.SousAutorites) t += u"-" + Decimal(s);
    return t;
}

std::u16string SidEnSddl(const Sid& ASid) {
    for (const Alias& a : kAlias)
        if (SidDe(a) == ASid) return a.Nom;
    return SidEnTexte(ASid);
}

Sid SidToutLeMonde() {
    return Construire(1, {0});
}
Sid SidCreateurProprietaire() {
    return Construire(3, {0});
}
Sid SidCreateurGroupe() {
    return Construire(3, {1});
}
Sid SidDroitsProprietaire() {
    return Construire(3, {4});
}
Sid SidReseau() {
    return Construire(5, {2});
}
Sid SidInteractif() {
    return Construire(5, {4});
}
Sid SidUtilisateursAuthentifies() {
    return Construire(5, {11});
}
Sid SidSysteme() {
    return Construire(5, {18});
}
Sid SidAdministrateurs() {
    return Construire(5, {32, 544});
}
Sid SidUtilisateurs() {
    return Construire(5, {32, 545});
}

Sid SidUtilisateurUnix(std::uint32_t AUid) {
    return Construire(22, {1, AUid});
}
Sid SidGroupeUnix(std::uint32_t AGid) {
    return Construire(22, {2, AGid});
}

std::optional<std::uint32_t> UidDeSid(const Sid& ASid) {
    if (ASid.Autorite == 22 && ASid.SousAutorites.size() == 2 && ASid.SousAutorites[0] == 1)
        return ASid.SousAutorites[1];
    return std::nullopt;
}

std::optional<std::uint32_t> GidDeSid(const Sid& ASid) {
    if (ASid.Autorite == 22 && ASid.SousAutorites.size() == 2 && ASid.SousAutorites[0] == 2)
        return ASid.SousAutorites[1];
    return std::nullopt;
}

}  // namespace vx::plateforme
