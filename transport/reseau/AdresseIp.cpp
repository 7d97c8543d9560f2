#include "transport/reseau/AdresseIp.h"

#include <algorithm>
#include <cstring>

#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Format.h"
#include "platform/octets/GrandBoutiste.h"
#include "platform/octets/PetitBoutiste.h"

namespace vx {

bool operator==(const TypePlageIpv4& A, const TypePlageIpv4& B) {
    return A.Debut == B.Debut && A.Fin == B.Fin;
}
bool operator==(const TypePlageIpv6& A, const TypePlageIpv6& B) {
    return A.Debut == B.Debut && A.Fin == B.Fin;
}
bool operator==(const TypeBlocIpv4& A, const TypeBlocIpv4& B) {
    return A.Plage == B.Plage && A.NombreBits == B.NombreBits;
}
bool operator==(const TypeBlocIpv6& A, const TypeBlocIpv6& B) {
    return A.Plage == B.Plage && A.NombreBits == B.NombreBits;
}

namespace AdresseIp {

namespace {

constexpr Octet kMasques[8] = {0x00, 0x80, 0xC0, 0xE0, 0xF0, 0xF8, 0xFC, 0xFE};

constexpr std::uint32_t kPrivees[3][2] = {
    {0x0A000000u, 0x0AFFFFFFu}, {0xAC100000u, 0xAC1FFFFFu}, {0xC0A80000u, 0xC0A8FFFFu}};

// The address as a big-endian number, for the fixed ranges.
std::uint32_t Ordinal(std::uint32_t AAdresse) {
    return GrandBoutiste::Lire32(Ipv4DeEntier(AAdresse).data());
}

bool EstHexa(Char c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

int ValeurHexa(Char c) {
    if (c <= u'9') return c - u'0';
    if (c <= u'F') return c - u'A' + 10;
    return c - u'a' + 10;
}

bool BitA(const Octet* AAdresse, int ABit) {
    return (AAdresse[ABit / 8] >> (7 - ABit % 8)) & 1;
}

template <class Plage>
bool EstVide(const Plage& APlage) {
    constexpr int n = static_cast<int>(sizeof APlage.Debut);
    return ComparerOctets(APlage.Fin.data(), APlage.Debut.data(), n) < 0;
}

template <class Plage>
bool FusionnerPlagesT(Plage& A, const Plage& B) {
    constexpr int n = static_cast<int>(sizeof A.Debut);
    if (ComparerOctets(A.Fin.data(), B.Fin.data(), n) >= 0) return true;
    if (!EstContigu(A.Fin.data(), B.Debut.data(), n)) return false;
    A.Fin = B.Fin;
    return true;
}

template <class Plage>
void AjouterPlageT(std::vector<Plage>& APlages, const Plage& APlage) {
    constexpr int n = static_cast<int>(sizeof APlage.Debut);
    if (EstVide(APlage)) return;
    auto i = static_cast<std::size_t>(
        std::find_if(APlages.begin(), APlages.end(),
                     [&](const Plage& p) {
                         return ComparerOctets(p.Debut.data(), APlage.Debut.data(), n) >= 0;
                     }) -
        APlages.begin());
    APlages.insert(APlages.begin() + static_cast<std::ptrdiff_t>(i), APlage);
    if (i > 0 && FusionnerPlagesT(APlages[i - 1], APlages[i])) {
        APlages.erase(APlages.begin() + static_cast<std::ptrdiff_t>(i));
        --i;
    }
    while (i + 1 < APlages.size() && FusionnerPlagesT(APlages[i], APlages[i + 1]))
        APlages.erase(APlages.begin() + static_cast<std::ptrdiff_t>(i + 1));
}

template <class Plage>
void RetirerPlageT(std::vector<Plage>& APlages, const Plage& APlage) {
    constexpr int n = static_cast<int>(sizeof APlage.Debut);
    // An empty range would otherwise split a range into two overlapping ones.
    if (EstVide(APlage)) return;
    const Octet* rDebut = APlage.Debut.data();
    const Octet* rFin = APlage.Fin.data();
    std::size_t i = 0;
    while (i < APlages.size() && ComparerOctets(APlages[i].Debut.data(), rFin, n) <= 0) {
        Plage& c = APlages[i];
        if (ComparerOctets(c.Fin.data(), rDebut, n) < 0) {
            ++i;  // before the range removed
            continue;
        }
        const bool couvreDebut = ComparerOctets(rDebut, c.Debut.data(), n) <= 0;
        const bool couvreFin = ComparerOctets(rFin, c.Fin.data(), n) >= 0;
        if (couvreDebut && couvreFin) {
            APlages.erase(APlages.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (couvreDebut) {
            c.Debut = APlage.Fin;
            Incrementer(c.Debut.data(), n);
            return;
        } else if (!couvreFin) {
            Plage seconde = c;
            seconde.Debut = APlage.Fin;
            Incrementer(seconde.Debut.data(), n);
            c.Fin = APlage.Debut;
            Decrementer(c.Fin.data(), n);
            APlages.insert(APlages.begin() + static_cast<std::ptrdiff_t>(i + 1), seconde);
            i += 2;
        } else {
            c.Fin = APlage.Debut;
            Decrementer(c.Fin.data(), n);
            ++i;
        }
    }
}

template <class Bloc, class Plage>
std::vector<Bloc> PlageEnBlocsT(const Plage& APlage) {
    constexpr int n = static_cast<int>(sizeof APlage.Debut);
    std::vector<Bloc> blocs;
    auto debut = APlage.Debut;
    for (;;) {
        Bloc b{};
        const bool fini =
            ExtrairePremierBloc(debut.data(), APlage.Fin.data(), n, b.Plage.Debut.data(),
                                b.Plage.Fin.data(), b.NombreBits);
        blocs.push_back(b);
        if (fini) return blocs;
    }
}

template <class Bloc, class Plage>
std::vector<Bloc> PlagesEnBlocsT(const std::vector<Plage>& APlages) {
    std::vector<Bloc> blocs;
    for (const Plage& p : APlages) {
        const std::vector<Bloc> b = PlageEnBlocsT<Bloc>(p);
        blocs.insert(blocs.end(), b.begin(), b.end());
    }
    return blocs;
}

template <class Plage, class Bloc>
std::vector<Plage> BlocsEnPlagesT(const std::vector<Bloc>& ABlocs) {
    std::vector<Plage> plages;
    for (const Bloc& b : ABlocs) AjouterPlageT(plages, b.Plage);
    return plages;
}

}  // namespace

// --- The 32-bit form

TypeIpv4 Ipv4DeEntier(std::uint32_t AAdresse) {
    TypeIpv4 octets;
    PetitBoutiste::Ecrire32(octets.data(), AAdresse);
    return octets;
}

std::uint32_t EntierDeIpv4(const TypeIpv4& AAdresse) {
    return PetitBoutiste::Lire32(AAdresse.data());
}

// --- Order

int ComparerOctets(const Octet* A, const Octet* B, int ALongueur) {
    for (int i = 0; i < ALongueur; ++i) {
        if (A[i] != B[i]) return A[i] < B[i] ? -1 : 1;
    }
    return 0;
}

int ComparerIpv4(const TypeIpv4& A, const TypeIpv4& B) {
    return ComparerOctets(A.data(), B.data(), 4);
}
int ComparerIpv6(const TypeIpv6& A, const TypeIpv6& B) {
    return ComparerOctets(A.data(), B.data(), 16);
}

// --- Byte arithmetic

bool Incrementer(Octet* AAdresse, int ALongueur) {
    for (int i = ALongueur - 1; i >= 0; --i) {
        if (++AAdresse[i] != 0) return true;
    }
    return false;
}

bool Decrementer(Octet* AAdresse, int ALongueur) {
    for (int i = ALongueur - 1; i >= 0; --i) {
        if (AAdresse[i]-- != 0) return true;
    }
    return false;
}

bool EstContigu(const Octet* A, const Octet* B, int ALongueur) {
    if (ComparerOctets(B, A, ALongueur) <= 0) return true;
    Octets suivant(A, A + ALongueur);
    // A is below B, so A + 1 cannot wrap.
    Incrementer(suivant.data(), ALongueur);
    return ComparerOctets(B, suivant.data(), ALongueur) <= 0;
}

// --- Text forms

String Ipv4EnChaine(std::uint32_t AAdresse) {
    return Ipv4EnChaine(Ipv4DeEntier(AAdresse));
}

String Ipv4EnChaine(const TypeIpv4& AAdresse) {
    String texte;
    for (std::size_t i = 0; i < AAdresse.size(); ++i) {
        if (i > 0) texte += u'.';
        texte += IntToStr(AAdresse[i]);
    }
    return texte;
}

bool ChaineEnOctet(StringView ATexte, Octet& AOctet) {
    std::int32_t valeur = 0;
    if (!TryStrToInt(ATexte, valeur) || valeur < 0 || valeur > 255) return false;
    AOctet = static_cast<Octet>(valeur);
    return true;
}

bool ChaineEnIpv4(StringView ATexte, TypeIpv4& AAdresse) {
    TypeIpv4 lu{};
    std::size_t partie = 0;
    std::size_t debut = 0;
    for (;;) {
        const std::size_t point = ATexte.find(u'.', debut);
        const StringView texte =
            ATexte.substr(debut, point == StringView::npos ? StringView::npos : point - debut);
        if (partie >= lu.size() || !ChaineEnOctet(texte, lu[partie])) return false;
        ++partie;
        if (point == StringView::npos) break;
        debut = point + 1;
    }
    if (partie != lu.size()) return false;
    AAdresse = lu;
    return true;
}

String Ipv6EnChaine(const TypeIpv6& AAdresse, TypeFormeIpv6 AForme) {
    static constexpr char16_t kChiffres[] = u"0123456789abcdef";
    String groupes[8];
    for (int g = 0; g < 8; ++g) {
        String& t = groupes[g];
        for (int o = 0; o < 2; ++o) {
            const Octet b = AAdresse[static_cast<std::size_t>(2 * g + o)];
            t += kChiffres[b >> 4];
            t += kChiffres[b & 15];
        }
        if (AForme != TypeFormeIpv6::fiComplete) {
            const std::size_t premier = std::min(t.find_first_not_of(u'0'), std::size_t{3});
            t.erase(0, premier);
        }
    }
    // The longest run of at least two "0" groups, the first of equal runs.
    int debutRun = -1, longueurRun = 1;
    if (AForme == TypeFormeIpv6::fiCompressee) {
        for (int g = 0; g < 8;) {
            int fin = g;
            while (fin < 8 && groupes[fin] == u"0") ++fin;
            if (fin - g > longueurRun) {
                debutRun = g;
                longueurRun = fin - g;
            }
            g = fin > g ? fin : g + 1;
        }
    }
    auto joindre = [&](int ADebut, int AFin) {
        String t;
        for (int g = ADebut; g < AFin; ++g) {
            if (g > ADebut) t += u':';
            t += groupes[g];
        }
        return t;
    };
    if (debutRun < 0) return joindre(0, 8);
    return joindre(0, debutRun) + u"::" + joindre(debutRun + longueurRun, 8);
}

std::vector<String> DecouperGroupes(StringView ATexte) {
    std::vector<String> groupes;
    if (ATexte.empty()) return groupes;
    std::size_t debut = 0;
    for (;;) {
        const std::size_t deuxPoints = ATexte.find(u':', debut);
        if (deuxPoints == StringView::npos) {
            groupes.emplace_back(ATexte.substr(debut));
            return groupes;
        }
        groupes.emplace_back(ATexte.substr(debut, deuxPoints - debut));
        debut = deuxPoints + 1;
    }
}

String CompleterGroupe(StringView AGroupe) {
    String t(AGroupe);
    if (t.size() < 4) t.insert(0, 4 - t.size(), u'0');
    return t;
}

bool ChaineEnIpv6(StringView ATexte, TypeIpv6& AAdresse) {
    std::vector<String> groupes;
    const std::size_t double_ = ATexte.find(u"::");
    if (double_ != StringView::npos) {
        std::vector<String> avant = DecouperGroupes(ATexte.substr(0, double_));
        const std::vector<String> apres = DecouperGroupes(ATexte.substr(double_ + 2));
        if (avant.size() > 6 || apres.size() > 6 - avant.size()) return false;
        groupes = std::move(avant);
        groupes.resize(8 - apres.size(), u"0");
        groupes.insert(groupes.end(), apres.begin(), apres.end());
    } else {
        groupes = DecouperGroupes(ATexte);
        if (groupes.size() != 8) return false;
    }
    TypeIpv6 lu{};
    for (std::size_t g = 0; g < 8; ++g) {
        if (groupes[g].empty() || groupes[g].size() > 4) return false;
        const String chiffres = CompleterGroupe(groupes[g]);
        for (std::size_t i = 0; i < 4; ++i) {
            if (!EstHexa(chiffres[i])) return false;
            const int v = ValeurHexa(chiffres[i]);
            lu[2 * g + i / 2] = static_cast<Octet>(lu[2 * g + i / 2] | (i % 2 == 0 ? v << 4 : v));
        }
    }
    AAdresse = lu;
    return true;
}

String BlocIpv4EnChaine(const TypeBlocIpv4& ABloc) {
    return Ipv4EnChaine(ABloc.Plage.Debut) + u"/" + IntToStr(ABloc.NombreBits);
}

String BlocIpv6EnChaine(const TypeBlocIpv6& ABloc, TypeFormeIpv6 AForme) {
    return Ipv6EnChaine(ABloc.Plage.Debut, AForme) + u"/" + IntToStr(ABloc.NombreBits);
}

Octets OctetsDe(const Octet* AAdresse, int ALongueur) {
    return Octets(AAdresse, AAdresse + ALongueur);
}

Octets Ipv4EnOctets(std::uint32_t AAdresse) {
    const TypeIpv4 a = Ipv4DeEntier(AAdresse);
    return OctetsDe(a.data(), 4);
}

// --- Tests

int PositionDansPlage(const Octet* AAdresse, const Octet* ADebut, const Octet* AFin,
                      int ALongueur) {
    if (ComparerOctets(AAdresse, ADebut, ALongueur) < 0) return -1;
    if (ComparerOctets(AAdresse, AFin, ALongueur) > 0) return 1;
    return 0;
}

int PositionIpv4DansPlage(std::uint32_t AAdresse, const TypePlageIpv4& APlage) {
    const TypeIpv4 a = Ipv4DeEntier(AAdresse);
    return PositionDansPlage(a.data(), APlage.Debut.data(), APlage.Fin.data(), 4);
}

bool Ipv4DansPlages(const std::vector<TypePlageIpv4>& APlages, std::uint32_t AAdresse) {
    for (const TypePlageIpv4& p : APlages) {
        const int position = PositionIpv4DansPlage(AAdresse, p);
        if (position == 0) return true;
        if (position < 0) return false;
    }
    return false;
}

bool EstIpv4Privee(std::uint32_t AAdresse) {
    const std::uint32_t o = Ordinal(AAdresse);
    return std::any_of(std::begin(kPrivees), std::end(kPrivees),
                       [o](const std::uint32_t(&p)[2]) { return o >= p[0] && o <= p[1]; });
}

bool EstIpv4Locale(std::uint32_t AAdresse) {
    return (Ordinal(AAdresse) >> 24) == 127;
}

// --- Blocks

void CalculerBloc(const Octet* AAdresse, int ALongueur, int APrefixe, Octet* ADebut, Octet* AFin) {
    const int bits = 8 * ALongueur;
    if (APrefixe < 0 || APrefixe > bits)
        throw EAdresseIp(AdresseIp_RS_NombreBitsInvalide_DD, {APrefixe, bits});
    for (int i = 0; i < ALongueur; ++i) {
        const int dansPrefixe = APrefixe - 8 * i;
        if (dansPrefixe >= 8) {
            ADebut[i] = AFin[i] = AAdresse[i];
        } else if (dansPrefixe <= 0) {
            ADebut[i] = 0;
            AFin[i] = 255;
        } else {
            const Octet masque = kMasques[dansPrefixe];
            ADebut[i] = static_cast<Octet>(AAdresse[i] & masque);
            AFin[i] = static_cast<Octet>(AAdresse[i] | static_cast<Octet>(~masque));
        }
    }
}

TypeBlocIpv4 BlocIpv4(std::uint32_t AAdresse, int APrefixe) {
    const TypeIpv4 a = Ipv4DeEntier(AAdresse);
    TypeBlocIpv4 b{};
    CalculerBloc(a.data(), 4, APrefixe, b.Plage.Debut.data(), b.Plage.Fin.data());
    b.NombreBits = APrefixe;
    return b;
}

TypeBlocIpv6 BlocIpv6(const TypeIpv6& AAdresse, int APrefixe) {
    TypeBlocIpv6 b{};
    CalculerBloc(AAdresse.data(), 16, APrefixe, b.Plage.Debut.data(), b.Plage.Fin.data());
    b.NombreBits = APrefixe;
    return b;
}

int NombreBitsSignificatifs(const Octet* AAdresse, int ALongueur) {
    for (int i = ALongueur - 1; i >= 0; --i) {
        if (AAdresse[i] == 0) continue;
        int dernier = 7;
        while (((AAdresse[i] >> (7 - dernier)) & 1) == 0) --dernier;
        return 8 * i + dernier + 1;
    }
    return 0;
}

int NombreBitsIpv4(std::uint32_t AAdresse) {
    const TypeIpv4 a = Ipv4DeEntier(AAdresse);
    return NombreBitsSignificatifs(a.data(), 4);
}

int NombreBitsIpv6(const TypeIpv6& AAdresse) {
    return NombreBitsSignificatifs(AAdresse.data(), 16);
}

// --- Range lists

bool FusionnerPlages(TypePlageIpv4& A, const TypePlageIpv4& B) {
    return FusionnerPlagesT(A, B);
}
bool FusionnerPlages(TypePlageIpv6& A, const TypePlageIpv6& B) {
    return FusionnerPlagesT(A, B);
}

void AjouterPlageIpv4(std::vector<TypePlageIpv4>& APlages, const TypePlageIpv4& APlage) {
    AjouterPlageT(APlages, APlage);
}
void AjouterPlageIpv6(std::vector<TypePlageIpv6>& APlages, const TypePlageIpv6& APlage) {
    AjouterPlageT(APlages, APlage);
}
void RetirerPlageIpv4(std::vector<TypePlageIpv4>& APlages, const TypePlageIpv4& APlage) {
    RetirerPlageT(APlages, APlage);
}
void RetirerPlageIpv6(std::vector<TypePlageIpv6>& APlages, const TypePlageIpv6& APlage) {
    RetirerPlageT(APlages, APlage);
}

bool ExtrairePremierBloc(Octet* ADebut, const Octet* AFin, int ALongueur, Octet* ABlocDebut,
                         Octet* ABlocFin, int& APrefixe) {
    const int bits = 8 * ALongueur;
    int premier = 0;
    while (premier < ALongueur && ADebut[premier] == AFin[premier]) ++premier;
    if (premier == ALongueur) {
        std::memcpy(ABlocDebut, ADebut, static_cast<std::size_t>(ALongueur));
        std::memcpy(ABlocFin, ADebut, static_cast<std::size_t>(ALongueur));
        APrefixe = bits;
        return true;
    }
    if (AFin[premier] < ADebut[premier]) throw EAdresseIp(AdresseIp_RS_PlageVide);
    // The first bit where the two differ: Debut has 0 there and Fin has 1.
    int k = 8 * premier;
    while (BitA(ADebut, k) == BitA(AFin, k)) ++k;
    const int dernierDebut = NombreBitsSignificatifs(ADebut, ALongueur);
    if (dernierDebut > k + 1) {
        // Debut has bits set after k: the largest block starting at Debut,
        // which ends below Fin.
        APrefixe = dernierDebut;
        CalculerBloc(ADebut, ALongueur, APrefixe, ABlocDebut, ABlocFin);
    } else {
        APrefixe = k;
        CalculerBloc(ADebut, ALongueur, APrefixe, ABlocDebut, ABlocFin);
        if (ComparerOctets(ABlocFin, AFin, ALongueur) != 0) {
            APrefixe = k + 1;
            CalculerBloc(ADebut, ALongueur, APrefixe, ABlocDebut, ABlocFin);
        }
    }
    if (ComparerOctets(ABlocFin, AFin, ALongueur) == 0) return true;
    std::memcpy(ADebut, ABlocFin, static_cast<std::size_t>(ALongueur));
    Incrementer(ADebut, ALongueur);
    return false;
}

std::vector<TypeBlocIpv4> PlageIpv4EnBlocs(const TypePlageIpv4& APlage) {
    return PlageEnBlocsT<TypeBlocIpv4>(APlage);
}
std::vector<TypeBlocIpv6> PlageIpv6EnBlocs(const TypePlageIpv6& APlage) {
    return PlageEnBlocsT<TypeBlocIpv6>(APlage);
}

std::vector<TypeBlocIpv4> PlagesIpv4EnBlocs(const std::vector<TypePlageIpv4>& APlages) {
    return PlagesEnBlocsT<TypeBlocIpv4>(APlages);
}
std::vector<TypeBlocIpv6> PlagesIpv6EnBlocs(const std::vector<TypePlageIpv6>& APlages) {
    return PlagesEnBlocsT<TypeBlocIpv6>(APlages);
}

TypeBlocsIp PlagesIpEnBlocs(const TypePlagesIp& APlages) {
    TypeBlocsIp blocs;
    blocs.BlocsIpv4 = PlagesIpv4EnBlocs(APlages.PlagesIpv4);
    blocs.BlocsIpv6 = PlagesIpv6EnBlocs(APlages.PlagesIpv6);
    return blocs;
}

std::vector<TypePlageIpv4> BlocsIpv4EnPlages(const std::vector<TypeBlocIpv4>& ABlocs) {
    return BlocsEnPlagesT<TypePlageIpv4>(ABlocs);
}
std::vector<TypePlageIpv6> BlocsIpv6EnPlages(const std::vector<TypeBlocIpv6>& ABlocs) {
    return BlocsEnPlagesT<TypePlageIpv6>(ABlocs);
}

}  // namespace AdresseIp
}  // namespace vx
