#include "mail/mime/EncodageEnteteMime.h"

#include <map>

#include "foundation/text/Utf.h"

namespace vx {

namespace {

constexpr char kOuverture[] = "=?utf-8?Q?";
constexpr char kFermeture[] = "?=";
constexpr std::int32_t kCoutOuverture = 10;
constexpr std::int32_t kCoutFermeture = 2;
// Beyond this many gaps that can drag quotes in, the exhaustive search is
// replaced by its left-first rule (see Ameliorer).
constexpr std::size_t kMaxLacunesRechercheExhaustive = 10;

bool EstSur(Octet AOctet) {
    return (AOctet >= '0' && AOctet <= '9') || (AOctet >= 'A' && AOctet <= 'Z') ||
           (AOctet >= 'a' && AOctet <= 'z') || AOctet == '!' || AOctet == '*' || AOctet == '+' ||
           AOctet == '-' || AOctet == '/';
}

bool EstBlanc(Octet AOctet) {
    return AOctet == ' ' || AOctet == '\t';
}

void AjouterEncode(Octet AOctet, std::string& ASortie) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    if (EstSur(AOctet)) {
        ASortie += char(AOctet);
    } else {
        ASortie += '=';
        ASortie += kHex[AOctet >> 4];
        ASortie += kHex[AOctet & 15];
    }
}

String Nettoyer(StringView AEntete) {
    String r(AEntete);
    for (Char& c : r)
        if ((c < 0x20 && c != u'\t') || c == 0x7F) c = u' ';
    return r;
}

using Choix = std::vector<bool>;

struct Lacune {
    std::size_t Debut, Fin;  // [Debut, Fin) plain pieces between two encoded ones
};

class Optimiseur {
public:
    Optimiseur(const TypeMorceauxEnteteMime& AMorceaux, bool AGuillemetsAparies)
        : FMorceaux(AMorceaux), FApparies(AGuillemetsAparies) {}

    std::int32_t Cout(const Choix& AChoix) const {
        std::int32_t cout = 0;
        for (std::size_t i = 0; i < FMorceaux.size(); ++i) {
            const bool precedentEncode = i > 0 && AChoix[i - 1];
            if (AChoix[i])
                cout += FMorceaux[i].TailleValeurEncodee + (precedentEncode ? 0 : kCoutOuverture);
            else
                cout += FMorceaux[i].TailleValeur + (precedentEncode ? kCoutFermeture : 0);
        }
        if (!AChoix.empty() && AChoix.back()) cout += kCoutFermeture;
        return cout;
    }

    std::vector<Lacune> Lacunes(const Choix& AChoix) const {
        std::vector<Lacune> r;
        bool encodeVu = false;
        std::size_t debut = 0;
        for (std::size_t i = 0; i < AChoix.size(); ++i) {
            if (!AChoix[i]) continue;
            if (encodeVu && debut < i) r.push_back({debut, i});
            encodeVu = true;
            debut = i + 1;
        }
        return r;
    }

    // Encodes the pieces of [ADebut, AFin); a newly encoded double quote
    // drags every quote and parenthesis along when they must stay paired.
    void Encoder(Choix& AChoix, std::size_t ADebut, std::size_t AFin) const {
        bool guillemet = false;
        for (std::size_t i = ADebut; i < AFin; ++i) {
            if (!AChoix[i] && FMorceaux[i].ContientUnGuillemet) guillemet = true;
            AChoix[i] = true;
        }
        if (FApparies && guillemet)
            for (std::size_t i = 0; i < FMorceaux.size(); ++i)
                if (FMorceaux[i].ContientUnGuillemet || FMorceaux[i].ContientUneParenthese)
                    AChoix[i] = true;
    }

    Choix Initial() const {
        Choix c(FMorceaux.size(), false);
        for (std::size_t i = 0; i < FMorceaux.size(); ++i)
            if (FMorceaux[i].ContientUnCaractereEtendu) Encoder(c, i, i + 1);
        return c;
    }

    // Tries every gap encoded whole, left to right, each candidate improved
    // the same way, and keeps one only when strictly cheaper. While no gap
    // can drag quotes in, gaps are independent and that search comes to a
    // closed form (FormeFermee). Otherwise it is run exhaustively (once per
    // choice) for a few gaps; for more, by its left-first rule one gap at a
    // time.
    Choix Ameliorer(const Choix& AChoix) {
        if (!ForcagePossible(AChoix)) return FormeFermee(AChoix);
        if (Lacunes(AChoix).size() <= kMaxLacunesRechercheExhaustive) return Exhaustif(AChoix);
        Choix courant = AChoix;
        while (ForcagePossible(courant)) {
            const std::int32_t cout = Cout(courant);
            bool economie = false;
            std::vector<std::pair<Choix, std::int32_t>> candidats;
            for (const Lacune& l : Lacunes(courant)) {
                Choix c = courant;
                Encoder(c, l.Debut, l.Fin);
                const std::int32_t coutCandidat = Cout(c);
                economie = economie || coutCandidat < cout;
                candidats.emplace_back(std::move(c), coutCandidat);
            }
            if (!economie) return courant;
            for (auto& [c, coutCandidat] : candidats)
                if (coutCandidat <= cout) {
                    courant = std::move(c);
                    break;
                }
        }
        return FormeFermee(courant);
    }

private:
    // A gap holding a quote not yet encoded would encode other pieces than
    // its own, when quotes must stay paired.
    bool ForcagePossible(const Choix& AChoix) const {
        if (!FApparies) return false;
        for (const Lacune& l : Lacunes(AChoix))
            for (std::size_t i = l.Debut; i < l.Fin; ++i)
                if (FMorceaux[i].ContientUnGuillemet) return true;
        return false;
    }

    // With independent gaps, encoding one changes the cost by its own
    // difference (encoded minus plain lengths, less the 12 of closing and
    // reopening). The search keeps every gap that saves and, as the first
    // of equal costs wins from the left, every gap that costs nothing more
    // and lies before the last one that saves.
    Choix FormeFermee(const Choix& AChoix) const {
        const std::vector<Lacune> lacunes = Lacunes(AChoix);
        std::vector<std::int32_t> ecarts;
        std::size_t apresDerniereEconomie = 0;
        for (const Lacune& l : lacunes) {
            std::int32_t ecart = -(kCoutOuverture + kCoutFermeture);
            for (std::size_t i = l.Debut; i < l.Fin; ++i)
                ecart += FMorceaux[i].TailleValeurEncodee - FMorceaux[i].TailleValeur;
            ecarts.push_back(ecart);
            if (ecart < 0) apresDerniereEconomie = ecarts.size();
        }
        Choix r = AChoix;
        for (std::size_t n = 0; n < apresDerniereEconomie; ++n)
            if (ecarts[n] <= 0) Encoder(r, lacunes[n].Debut, lacunes[n].Fin);
        return r;
    }

    Choix Exhaustif(const Choix& AChoix) {
        if (auto it = FMemo.find(AChoix); it != FMemo.end()) return it->second;
        Choix meilleur = AChoix;
        std::int32_t coutMeilleur = Cout(AChoix);
        for (const Lacune& l : Lacunes(AChoix)) {
            Choix candidat = AChoix;
            Encoder(candidat, l.Debut, l.Fin);
            candidat = Exhaustif(candidat);
            const std::int32_t cout = Cout(candidat);
            if (cout < coutMeilleur) {
                meilleur = std::move(candidat);
                coutMeilleur = cout;
            }
        }
        FMemo.emplace(AChoix, meilleur);
        return meilleur;
    }

    const TypeMorceauxEnteteMime& FMorceaux;
    bool FApparies;
    std::map<Choix, Choix> FMemo;
};

TypeMorceauxEnteteMime Decouper(const Octets& AUtf8, bool AGuillemetsAparies) {
    TypeMorceauxEnteteMime r;
    std::size_t debut = 0;
    for (std::size_t i = 1; i <= AUtf8.size(); ++i) {
        if (i < AUtf8.size() && EstBlanc(AUtf8[i]) == EstBlanc(AUtf8[i - 1])) continue;
        r.push_back(TypeMorceauEnteteMime::Create(Octets(AUtf8.begin() + debut, AUtf8.begin() + i),
                                                  AGuillemetsAparies));
        debut = i;
    }
    return r;
}

// One run of encoded pieces as encoded-words of at most 75 characters, cut
// between characters (never inside a UTF-8 sequence), joined by folds.
void EcrireMotsEncodes(const Octets& AUtf8, std::string& ASortie) {
    const std::size_t charge =
        TEncodageEnteteMime::kTailleMaxMotEncode - kCoutOuverture - kCoutFermeture;
    std::string mot;
    bool premier = true;
    auto vider = [&] {
        if (mot.empty()) return;
        if (!premier) ASortie += "\r\n ";
        premier = false;
        ASortie += kOuverture;
        ASortie += mot;
        ASortie += kFermeture;
        mot.clear();
    };
    for (std::size_t i = 0; i < AUtf8.size();) {
        std::size_t fin = i + 1;
        while (fin < AUtf8.size() && (AUtf8[fin] & 0xC0) == 0x80 && fin - i < 4) ++fin;
        std::string caractere;
        for (std::size_t j = i; j < fin; ++j) AjouterEncode(AUtf8[j], caractere);
        if (mot.size() + caractere.size() > charge) vider();
        mot += caractere;
        i = fin;
    }
    vider();
}

// Folds every line longer than the limit before its last blank that
// follows a non-blank within the limit; a line without one stays whole.
std::string Plier(std::string ATexte) {
    const std::size_t limite = TEncodageEnteteMime::kTailleMaxLigne;
    std::size_t debutLigne = 0;
    for (;;) {
        std::size_t finLigne = ATexte.find("\r\n", debutLigne);
        if (finLigne == std::string::npos) finLigne = ATexte.size();
        if (finLigne - debutLigne > limite) {
            std::size_t coupe = 0;
            for (std::size_t p = debutLigne + limite; p > debutLigne + 1; --p)
                if (EstBlanc(Octet(ATexte[p])) && !EstBlanc(Octet(ATexte[p - 1]))) {
                    coupe = p;
                    break;
                }
            if (coupe) {
                ATexte.insert(coupe, "\r\n");
                debutLigne = coupe + 2;
                continue;
            }
        }
        if (finLigne == ATexte.size()) return ATexte;
        debutLigne = finLigne + 2;
    }
}

}  // namespace

TypeMorceauEnteteMime TypeMorceauEnteteMime::Create(const Octets& AValeur,
                                                    bool AGuillemetsAparies) {
    TypeMorceauEnteteMime m;
    m.Valeur = AValeur;
    std::string encodee;
    for (Octet o : AValeur) {
        AjouterEncode(o, encodee);
        if (o >= 128) m.ContientUnCaractereEtendu = true;
        if (AGuillemetsAparies) {
            if (o == '"') m.ContientUnGuillemet = true;
            if (o == '(' || o == ')') m.ContientUneParenthese = true;
        }
    }
    m.ValeurEncodee.assign(encodee.begin(), encodee.end());
    m.TailleValeur = std::int32_t(m.Valeur.size());
    m.TailleValeurEncodee = std::int32_t(m.ValeurEncodee.size());
    return m;
}

String TEncodageEnteteMime::EncoderEntete(StringView AEntete, bool AGuillemetsAparies) {
    const String propre = Nettoyer(AEntete);
    bool ascii = true;
    for (Char c : propre) ascii = ascii && c < 128;
    if (ascii) {
        if (propre.size() <= kTailleMaxLigne) return propre;
        std::string texte(propre.begin(), propre.end());
        const std::string plie = Plier(std::move(texte));
        return String(plie.begin(), plie.end());
    }

    Octets utf8;
    AjouterUtf8(propre, utf8);
    const TypeMorceauxEnteteMime morceaux = Decouper(utf8, AGuillemetsAparies);
    Optimiseur optimiseur(morceaux, AGuillemetsAparies);
    const Choix choix = optimiseur.Ameliorer(optimiseur.Initial());

    std::string sortie;
    for (std::size_t i = 0; i < morceaux.size();) {
        if (!choix[i]) {
            sortie.append(morceaux[i].Valeur.begin(), morceaux[i].Valeur.end());
            ++i;
            continue;
        }
        Octets suite;
        for (; i < morceaux.size() && choix[i]; ++i)
            suite.insert(suite.end(), morceaux[i].Valeur.begin(), morceaux[i].Valeur.end());
        EcrireMotsEncodes(suite, sortie);
    }
    const std::string plie = Plier(std::move(sortie));
    return String(plie.begin(), plie.end());
}

}  // namespace vx
