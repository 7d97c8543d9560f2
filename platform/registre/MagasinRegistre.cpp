#include "platform/registre/MagasinRegistre.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "platform/octets/PetitBoutiste.h"
#include "platform/octets/UnitesUtf16.h"
#include "platform/octets/Utf8.h"

namespace vx::plateforme {

namespace {

constexpr std::string_view kEntete = "VXREGISTRE 1";

// --- quoted texts -----------------------------------------------------------

void AjouterHexa(std::string& AOut, std::uint64_t AValeur, int AChiffres) {
    static constexpr char kChiffres[] = "0123456789ABCDEF";
    for (int i = AChiffres - 1; i >= 0; --i) AOut += kChiffres[(AValeur >> (4 * i)) & 0xF];
}

std::string Guillemets(std::u16string_view AUnites) {
    std::string r = "\"";
    for (std::size_t i = 0; i < AUnites.size(); ++i) {
        const char16_t u = AUnites[i];
        if (u == u'\\') {
            r += "\\\\";
        } else if (u == u'"') {
            r += "\\\"";
        } else if (u == u'\n') {
            r += "\\n";
        } else if (u == u'\r') {
            r += "\\r";
        } else if (u == u'\t') {
            r += "\\t";
        } else if (u < 0x20 || u == 0x7F) {
            r += "\\u";
            AjouterHexa(r, u, 4);
        } else if (u >= 0xD800 && u <= 0xDBFF && i + 1 < AUnites.size() &&
                   AUnites[i + 1] >= 0xDC00 && AUnites[i + 1] <= 0xDFFF) {
            AjouterUtf8(r, 0x10000 + ((u - 0xD800) << 10) + (AUnites[i + 1] - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            r += "\\u";  // a lone surrogate stays what it is
            AjouterHexa(r, u, 4);
        } else {
            AjouterUtf8(r, u);
        }
    }
    return r + "\"";
}

bool LireHexa(std::string_view ATexte, std::uint64_t& AValeur) {
    if (ATexte.empty() || ATexte.size() > 16) return false;
    AValeur = 0;
    for (char c : ATexte) {
        int v;
        if (c >= '0' && c <= '9')
            v = c - '0';
        else if (c >= 'A' && c <= 'F')
            v = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            v = c - 'a' + 10;
        else
            return false;
        AValeur = (AValeur << 4) | static_cast<std::uint64_t>(v);
    }
    return true;
}

// A quoted text at APos (on its opening quote); APos ends after the closing one.
bool LireGuillemets(std::string_view ALigne, std::size_t& APos, std::u16string& AUnites) {
    if (APos >= ALigne.size() || ALigne[APos] != '"') return false;
    ++APos;
    AUnites.clear();
    while (APos < ALigne.size()) {
        const char c = ALigne[APos];
        if (c == '"') {
            ++APos;
            return true;
        }
        if (static_cast<unsigned char>(c) < 0x20) return false;
        if (c != '\\') {
            char32_t car;
            if (!LireCaractereUtf8(ALigne, APos, car)) return false;
            AjouterUnitesUtf16(AUnites, car);
            continue;
        }
        if (++APos >= ALigne.size()) return false;
        switch (ALigne[APos]) {
            case '\\':
                AUnites += u'\\';
                break;
            case '"':
                AUnites += u'"';
                break;
            case 'n':
                AUnites += u'\n';
                break;
            case 'r':
                AUnites += u'\r';
                break;
            case 't':
                AUnites += u'\t';
                break;
            case 'u': {
                std::uint64_t v;
                if (APos + 4 >= ALigne.size() || !LireHexa(ALigne.substr(APos + 1, 4), v))
                    return false;
                AUnites += static_cast<char16_t>(v);
                APos += 4;
                break;
            }
            default:
                return false;
        }
        ++APos;
    }
    return false;
}

// "(" decimal "):" at APos.
bool LireTypeEntreParentheses(std::string_view ALigne, std::size_t& APos, std::uint32_t& AType) {
    if (APos >= ALigne.size() || ALigne[APos] != '(') return false;
    const auto fin = ALigne.find("):", APos);
    if (fin == std::string_view::npos || fin == APos + 1) return false;
    const char* debut = ALigne.data() + APos + 1;
    const auto [p, e] = std::from_chars(debut, ALigne.data() + fin, AType);
    if (e != std::errc() || p != ALigne.data() + fin) return false;
    APos = fin + 2;
    return true;
}

bool Commence(std::string_view ATexte, std::size_t APos, std::string_view APrefixe) {
    return ATexte.substr(APos, APrefixe.size()) == APrefixe;
}

bool LireDonnees(std::string_view ALigne, std::size_t APos, ValeurRegistre& AValeur) {
    std::u16string unites;
    if (Commence(ALigne, APos, "\"")) {
        if (!LireGuillemets(ALigne, APos, unites)) return false;
        AValeur = {REG_SZ, PetitBoutiste::OctetsDesUnites(unites)};
    } else if (Commence(ALigne, APos, "text")) {
        APos += 4;
        std::uint32_t type;
        if (!LireTypeEntreParentheses(ALigne, APos, type) || !LireGuillemets(ALigne, APos, unites))
            return false;
        AValeur = {type, PetitBoutiste::OctetsDesUnites(unites)};
    } else if (Commence(ALigne, APos, "dword:") || Commence(ALigne, APos, "qword:")) {
        const bool court = ALigne[APos] == 'd';
        const std::size_t chiffres = court ? 8 : 16;
        std::uint64_t v;
        if (ALigne.size() - APos - 6 != chiffres || !LireHexa(ALigne.substr(APos + 6), v))
            return false;
        AValeur = {court ? REG_DWORD : REG_QWORD, std::vector<std::uint8_t>(chiffres / 2)};
        if (court)
            PetitBoutiste::Ecrire32(AValeur.Donnees.data(), static_cast<std::uint32_t>(v));
        else
            PetitBoutiste::Ecrire64(AValeur.Donnees.data(), v);
        return true;
    } else if (Commence(ALigne, APos, "hex")) {
        APos += 3;
        std::uint32_t type;
        if (!LireTypeEntreParentheses(ALigne, APos, type)) return false;
        AValeur = {type, {}};
        while (APos < ALigne.size()) {
            std::uint64_t v;
            if (ALigne.size() - APos < 2 || !LireHexa(ALigne.substr(APos, 2), v)) return false;
            AValeur.Donnees.push_back(static_cast<std::uint8_t>(v));
            APos += 2;
            if (APos < ALigne.size() && (ALigne[APos] != ',' || ++APos == ALigne.size()))
                return false;
        }
        return true;
    } else {
        return false;
    }
    return APos == ALigne.size();
}

std::string TexteDonnees(const ValeurRegistre& AValeur) {
    const auto& d = AValeur.Donnees;
    std::string r;
    if (AValeur.Type == REG_DWORD && d.size() == 4) {
        r = "dword:";
        AjouterHexa(r, PetitBoutiste::Lire32(d.data()), 8);
    } else if (AValeur.Type == REG_QWORD && d.size() == 8) {
        r = "qword:";
        AjouterHexa(r, PetitBoutiste::Lire64(d.data()), 16);
    } else if ((AValeur.Type == REG_SZ || AValeur.Type == REG_EXPAND_SZ ||
                AValeur.Type == REG_MULTI_SZ) &&
               d.size() % 2 == 0) {
        if (AValeur.Type != REG_SZ) r = "text(" + std::to_string(AValeur.Type) + "):";
        r += Guillemets(PetitBoutiste::UnitesDesOctets(d));
    } else {
        r = "hex(" + std::to_string(AValeur.Type) + "):";
        for (std::size_t i = 0; i < d.size(); ++i) {
            if (i) r += ',';
            AjouterHexa(r, d[i], 2);
        }
    }
    return r;
}

}  // namespace

ValeurRegistre ValeurTexte(std::string_view AUtf8) {
    const std::u16string unites = Utf8VersUtf16(AUtf8).value_or(u"\uFFFD");
    return {REG_SZ, PetitBoutiste::OctetsDesUnites(unites)};
}

ValeurRegistre ValeurMultiTexte(const std::vector<std::string>& ATextes) {
    std::u16string unites;
    for (const std::string& t : ATextes) {
        unites += Utf8VersUtf16(t).value_or(u"\uFFFD");
        unites += u'\0';
    }
    unites += u'\0';
    return {REG_MULTI_SZ, PetitBoutiste::OctetsDesUnites(unites)};
}

ValeurRegistre ValeurDword(std::uint32_t ANombre) {
    ValeurRegistre v{REG_DWORD, std::vector<std::uint8_t>(4)};
    PetitBoutiste::Ecrire32(v.Donnees.data(), ANombre);
    return v;
}

std::optional<std::string> TexteDeValeur(const ValeurRegistre& AValeur) {
    if (AValeur.Type != REG_SZ && AValeur.Type != REG_EXPAND_SZ) return std::nullopt;
    std::u16string unites = PetitBoutiste::UnitesDesOctets(AValeur.Donnees);
    while (!unites.empty() && unites.back() == u'\0') unites.pop_back();
    return Utf16VersUtf8(unites);
}

std::optional<std::vector<std::string>> MultiTexteDeValeur(const ValeurRegistre& AValeur) {
    if (AValeur.Type != REG_MULTI_SZ) return std::nullopt;
    const std::u16string unites = PetitBoutiste::UnitesDesOctets(AValeur.Donnees);
    std::vector<std::string> r;
    std::size_t debut = 0;
    for (std::size_t i = 0; i < unites.size(); ++i) {
        if (unites[i] != u'\0') continue;
        // An empty text ends the list.
        if (i == debut) break;
        r.push_back(Utf16VersUtf8(std::u16string_view(unites).substr(debut, i - debut)));
        debut = i + 1;
    }
    return r;
}

std::optional<std::uint32_t> DwordDeValeur(const ValeurRegistre& AValeur) {
    if (AValeur.Type != REG_DWORD || AValeur.Donnees.size() != 4) return std::nullopt;
    return PetitBoutiste::Lire32(AValeur.Donnees.data());
}

std::optional<std::string> MagasinRegistre::NormaliserChemin(std::string_view AChemin) {
    std::string r;
    std::size_t debut = 0;
    while (debut <= AChemin.size()) {
        auto fin = AChemin.find('\\', debut);
        if (fin == std::string_view::npos) fin = AChemin.size();
        const auto nom = AChemin.substr(debut, fin - debut);
        if (std::any_of(nom.begin(), nom.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20; }) ||
            !NomValide(nom))
            return std::nullopt;
        if (!nom.empty()) {
            if (!r.empty()) r += '\\';
            r += nom;
        }
        debut = fin + 1;
    }
    return r;
}

bool MagasinRegistre::NomValide(std::string_view ANom) {
    return Utf8VersUtf16(ANom).has_value();
}

bool MagasinRegistre::MemeNom(std::string_view A, std::string_view B) {
    return std::equal(A.begin(), A.end(), B.begin(), B.end(), [](char a, char b) {
        const auto bas = [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
        };
        return bas(a) == bas(b);
    });
}

ClefRegistre* MagasinRegistre::TrouverModifiable(std::string_view AChemin) {
    for (auto& c : FClefs)
        if (MemeNom(c.Chemin, AChemin)) return &c;
    return nullptr;
}

const ClefRegistre* MagasinRegistre::Trouver(std::string_view AChemin) const {
    return const_cast<MagasinRegistre*>(this)->TrouverModifiable(AChemin);
}

bool MagasinRegistre::Existe(std::string_view AChemin) const {
    return AChemin.empty() || Trouver(AChemin);
}

ClefRegistre& MagasinRegistre::Creer(std::string_view AChemin) {
    if (ClefRegistre* c = TrouverModifiable(AChemin)) return *c;
    const auto p = AChemin.rfind('\\');
    if (p != std::string_view::npos) Creer(AChemin.substr(0, p));
    FClefs.push_back({std::string(AChemin), {}});
    return FClefs.back();
}

void MagasinRegistre::Ecrire(std::string_view AChemin, std::string_view ANom,
                             ValeurRegistre AValeur) {
    ClefRegistre& clef = Creer(AChemin);
    for (auto& v : clef.Valeurs)
        if (MemeNom(v.Nom, ANom)) {
            v.Valeur = std::move(AValeur);
            return;
        }
    clef.Valeurs.push_back({std::string(ANom), std::move(AValeur)});
}

const ValeurRegistre* MagasinRegistre::TrouverValeur(const ClefRegistre& AClef,
                                                     std::string_view ANom) {
    for (const auto& v : AClef.Valeurs)
        if (MemeNom(v.Nom, ANom)) return &v.Valeur;
    return nullptr;
}

bool MagasinRegistre::Supprimer(std::string_view AChemin, std::string_view ANom) {
    ClefRegistre* clef = TrouverModifiable(AChemin);
    if (!clef) return false;
    return std::erase_if(clef->Valeurs,
                         [&](const ValeurNommee& v) { return MemeNom(v.Nom, ANom); }) > 0;
}

bool MagasinRegistre::SupprimerClef(std::string_view AChemin) {
    if (AChemin.empty() || !Existe(AChemin)) return false;
    std::erase_if(FClefs, [&](const ClefRegistre& c) {
        const std::string_view chemin = c.Chemin;
        return MemeNom(chemin, AChemin) ||
               (chemin.size() > AChemin.size() && chemin[AChemin.size()] == '\\' &&
                MemeNom(chemin.substr(0, AChemin.size()), AChemin));
    });
    return true;
}

std::vector<std::string> MagasinRegistre::SousClefs(std::string_view AChemin) const {
    std::vector<std::string> r;
    for (const auto& c : FClefs) {
        std::string_view chemin = c.Chemin;
        if (chemin.empty()) continue;
        const auto p = chemin.rfind('\\');
        const std::string_view parent =
            p == std::string_view::npos ? std::string_view() : chemin.substr(0, p);
        if (MemeNom(parent, AChemin))
            r.emplace_back(p == std::string_view::npos ? chemin : chemin.substr(p + 1));
    }
    return r;
}

std::string MagasinRegistre::Texte() const {
    std::string r(kEntete);
    r += '\n';
    for (const auto& c : FClefs) {
        r += "\n[" + c.Chemin + "]\n";
        for (const auto& v : c.Valeurs) {
            // Names are valid UTF-8: Registre checks them, Lire makes them.
            r += Guillemets(Utf8VersUtf16(v.Nom).value_or(u"\uFFFD"));
            r += '=';
            r += TexteDonnees(v.Valeur);
            r += '\n';
        }
    }
    return r;
}

bool MagasinRegistre::Lire(std::string_view ATexte) {
    FClefs.clear();
    if (ATexte.empty()) return true;
    MagasinRegistre lu;
    ClefRegistre* courante = nullptr;
    bool entete = true;
    std::size_t debut = 0;
    while (debut < ATexte.size()) {
        auto fin = ATexte.find('\n', debut);
        if (fin == std::string_view::npos) fin = ATexte.size();
        std::string_view ligne = ATexte.substr(debut, fin - debut);
        debut = fin + 1;
        if (!ligne.empty() && ligne.back() == '\r') ligne.remove_suffix(1);
        if (entete) {
            if (ligne != kEntete) return false;
            entete = false;
            continue;
        }
        if (ligne.empty() || ligne[0] == ';') continue;
        if (ligne[0] == '[') {
            if (ligne.back() != ']' || ligne.size() < 2) return false;
            const auto chemin = NormaliserChemin(ligne.substr(1, ligne.size() - 2));
            if (!chemin) return false;
            courante = &lu.Creer(*chemin);
            continue;
        }
        std::size_t pos = 0;
        std::u16string nom;
        ValeurRegistre valeur;
        if (!courante || !LireGuillemets(ligne, pos, nom) || pos >= ligne.size() ||
            ligne[pos] != '=' || !LireDonnees(ligne, pos + 1, valeur))
            return false;
        const std::string chemin = courante->Chemin;
        lu.Ecrire(chemin, Utf16VersUtf8(nom), std::move(valeur));
        courante = lu.TrouverModifiable(chemin);
    }
    if (entete) return false;
    FClefs = std::move(lu.FClefs);
    return true;
}

}  // namespace vx::plateforme
