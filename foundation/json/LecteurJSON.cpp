#include "foundation/json/LecteurJSON.h"

#include <string>

#include "foundation/text/Hexa.h"
#include "foundation/text/Utf.h"

namespace vx {

namespace {

bool EstBlanc(char32_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// One reader over code units U: Octet for UTF-8, Char for UTF-16. The
// grammar's tokens are ASCII in both; only the characters inside strings
// differ (decoded from UTF-8, or copied as they are).
template <class U>
class TLecteur {
public:
    TLecteur(const U* ADebut, std::size_t ATaille)
        : FDebut(ADebut), FPos(ADebut), FFin(ADebut + ATaille) {}

    std::unique_ptr<TJSONValue> Document() {
        PasserBlancs();
        std::unique_ptr<TJSONValue> valeur = Valeur(0);
        PasserBlancs();
        if (FPos != FFin) Echec(LecteurJSON_RS_TexteApresValeur);
        return valeur;
    }

private:
    [[noreturn]] void Echec(const ChaineRessource& ARaison) const {
        const auto position = static_cast<std::int64_t>(FPos - FDebut);
        throw EJSONErreur(
            static_cast<std::size_t>(position),
            Exception(LecteurJSON_RS_TexteInvalide_DS, {position, ChargerChaineRessource(ARaison)})
                .Message());
    }

    char32_t Courant() const { return FPos == FFin ? 0xFFFFFFFFu : static_cast<char32_t>(*FPos); }

    void PasserBlancs() {
        while (FPos != FFin && EstBlanc(static_cast<char32_t>(*FPos))) ++FPos;
    }

    void Attendre(char32_t ACaractere) {
        if (FPos == FFin) Echec(LecteurJSON_RS_FinInattendue);
        if (static_cast<char32_t>(*FPos) != ACaractere) Echec(LecteurJSON_RS_CaractereInattendu);
        ++FPos;
    }

    void Mot(std::string_view AMot) {
        for (const char c : AMot) Attendre(static_cast<char32_t>(c));
    }

    std::unique_ptr<TJSONValue> Valeur(int AProfondeur) {
        switch (Courant()) {
            case '{':
                return Objet(AProfondeur + 1);
            case '[':
                return Tableau(AProfondeur + 1);
            case '"':
                return std::make_unique<TJSONString>(Chaine());
            case 't':
                Mot("true");
                return std::make_unique<TJSONBool>(true);
            case 'f':
                Mot("false");
                return std::make_unique<TJSONBool>(false);
            case 'n':
                Mot("null");
                return std::make_unique<TJSONNull>();
            case 0xFFFFFFFFu:
                Echec(LecteurJSON_RS_FinInattendue);
            default:
                if (Courant() == '-' || (Courant() >= '0' && Courant() <= '9')) return Nombre();
                Echec(LecteurJSON_RS_CaractereInattendu);
        }
    }

    void Entrer(int AProfondeur) {
        if (AProfondeur > kProfondeurMaxJSON) {
            const auto position = static_cast<std::int64_t>(FPos - FDebut);
            const String raison =
                Exception(LecteurJSON_RS_ImbricationExcessive_D, {kProfondeurMaxJSON}).Message();
            throw EJSONErreur(
                static_cast<std::size_t>(position),
                Exception(LecteurJSON_RS_TexteInvalide_DS, {position, raison}).Message());
        }
        ++FPos;  // the opening bracket
        PasserBlancs();
    }

    std::unique_ptr<TJSONValue> Tableau(int AProfondeur) {
        Entrer(AProfondeur);
        auto tableau = std::make_unique<TJSONArray>();
        if (Courant() == ']') {
            ++FPos;
            return tableau;
        }
        for (;;) {
            tableau->Add(Valeur(AProfondeur));
            PasserBlancs();
            if (Courant() == ']') {
                ++FPos;
                return tableau;
            }
            Attendre(',');
            PasserBlancs();
        }
    }

    std::unique_ptr<TJSONValue> Objet(int AProfondeur) {
        Entrer(AProfondeur);
        auto objet = std::make_unique<TJSONObject>();
        if (Courant() == '}') {
            ++FPos;
            return objet;
        }
        for (;;) {
            if (FPos == FFin) Echec(LecteurJSON_RS_FinInattendue);
            if (Courant() != '"') Echec(LecteurJSON_RS_CaractereInattendu);
            String nom = Chaine();
            PasserBlancs();
            Attendre(':');
            PasserBlancs();
            objet->AddPair(nom, Valeur(AProfondeur));
            PasserBlancs();
            if (Courant() == '}') {
                ++FPos;
                return objet;
            }
            Attendre(',');
            PasserBlancs();
        }
    }

    std::unique_ptr<TJSONValue> Nombre() {
        const U* debut = FPos;
        auto estChiffre = [this] { return FPos != FFin && *FPos >= '0' && *FPos <= '9'; };
        auto chiffres = [&] {
            if (!estChiffre())
                Echec(FPos == FFin ? LecteurJSON_RS_FinInattendue : LecteurJSON_RS_NombreMalForme);
            while (estChiffre()) ++FPos;
        };
        if (Courant() == '-') ++FPos;
        if (Courant() == '0') {
            ++FPos;
            // A leading zero stands alone: "01" is refused, not read as 0 then 1.
            if (estChiffre()) Echec(LecteurJSON_RS_NombreMalForme);
        } else {
            chiffres();
        }
        if (Courant() == '.') {
            ++FPos;
            chiffres();
        }
        if (Courant() == 'e' || Courant() == 'E') {
            ++FPos;
            if (Courant() == '+' || Courant() == '-') ++FPos;
            chiffres();
        }
        std::string texte;
        texte.reserve(static_cast<std::size_t>(FPos - debut));
        for (const U* p = debut; p != FPos; ++p) texte.push_back(static_cast<char>(*p));
        return TJSONNumber::DepuisTexte(texte);
    }

    String Chaine() {
        ++FPos;  // the opening quote
        String resultat;
        for (;;) {
            if (FPos == FFin) Echec(LecteurJSON_RS_FinInattendue);
            const char32_t c = static_cast<char32_t>(*FPos);
            if (c == '"') {
                ++FPos;
                return resultat;
            }
            if (c < 0x20) Echec(LecteurJSON_RS_ControleDansChaine);
            if (c == '\\') {
                Echappement(resultat);
            } else if (c < 0x80) {
                resultat.push_back(static_cast<Char>(c));
                ++FPos;
            } else {
                CaractereNonAscii(resultat);
            }
        }
    }

    void Echappement(String& AResultat) {
        ++FPos;
        if (FPos == FFin) Echec(LecteurJSON_RS_FinInattendue);
        const char32_t c = static_cast<char32_t>(*FPos);
        ++FPos;
        switch (c) {
            case '"':
                AResultat.push_back(u'"');
                return;
            case '\\':
                AResultat.push_back(u'\\');
                return;
            case '/':
                AResultat.push_back(u'/');
                return;
            case 'b':
                AResultat.push_back(u'\b');
                return;
            case 'f':
                AResultat.push_back(u'\f');
                return;
            case 'n':
                AResultat.push_back(u'\n');
                return;
            case 'r':
                AResultat.push_back(u'\r');
                return;
            case 't':
                AResultat.push_back(u'\t');
                return;
            case 'u': {
                // A pair written as two escapes arrives as its two units, and
                // a lone surrogate stays the one unit it names: the text is
                // kept unit for unit either way.
                AResultat.push_back(static_cast<Char>(Hexa4()));
                return;
            }
            default:
                --FPos;
                Echec(LecteurJSON_RS_EchappementInvalide);
        }
    }

    char32_t Hexa4() {
        char32_t valeur = 0;
        for (int i = 0; i < 4; ++i) {
            if (FPos == FFin) Echec(LecteurJSON_RS_FinInattendue);
            Octet h = 0;
            if (!Hexa::ValeurChiffreHexa(static_cast<Char>(*FPos), h))
                Echec(LecteurJSON_RS_EchappementInvalide);
            valeur = valeur * 16 + h;
            ++FPos;
        }
        return valeur;
    }

    void CaractereNonAscii(String& AResultat);

    const U* FDebut;
    const U* FPos;
    const U* FFin;
};

// UTF-16 text: the unit as it is.
template <>
void TLecteur<Char>::CaractereNonAscii(String& AResultat) {
    AResultat.push_back(*FPos);
    ++FPos;
}

// UTF-8 bytes: the run of bytes up to the next ASCII one, which holds
// whole sequences when it is well formed (no ASCII byte lies inside a
// sequence), appended as UTF-16; an ill-formed run is refused where it
// starts.
template <>
void TLecteur<Octet>::CaractereNonAscii(String& AResultat) {
    const Octet* fin = FPos;
    while (fin != FFin && *fin >= 0x80) ++fin;
    const std::string_view suite(reinterpret_cast<const char*>(FPos),
                                 static_cast<std::size_t>(fin - FPos));
    if (!EstUtf8Valide(suite)) Echec(LecteurJSON_RS_Utf8Invalide);
    AResultat += Utf8VersUtf16(suite);
    FPos = fin;
}

std::span<const Octet> SansMarqueOrdre(std::span<const Octet> AUtf8) {
    if (AUtf8.size() >= 3 && AUtf8[0] == 0xEF && AUtf8[1] == 0xBB && AUtf8[2] == 0xBF)
        return AUtf8.subspan(3);
    return AUtf8;
}

std::span<const Octet> VueOctets(std::string_view AUtf8) {
    return {reinterpret_cast<const Octet*>(AUtf8.data()), AUtf8.size()};
}

}  // namespace

std::unique_ptr<TJSONValue> LireJSON(std::span<const Octet> AUtf8) {
    const std::span<const Octet> texte = SansMarqueOrdre(AUtf8);
    return TLecteur<Octet>(texte.data(), texte.size()).Document();
}

std::unique_ptr<TJSONValue> LireJSON(std::string_view AUtf8) {
    return LireJSON(VueOctets(AUtf8));
}

std::unique_ptr<TJSONValue> LireJSON(StringView ATexte) {
    return TLecteur<Char>(ATexte.data(), ATexte.size()).Document();
}

std::unique_ptr<TJSONValue> ParseJSONValue(std::span<const Octet> AUtf8) {
    try {
        return LireJSON(AUtf8);
    } catch (const EJSONErreur&) {
        return nullptr;
    }
}

std::unique_ptr<TJSONValue> ParseJSONValue(std::string_view AUtf8) {
    return ParseJSONValue(VueOctets(AUtf8));
}

std::unique_ptr<TJSONValue> ParseJSONValue(StringView ATexte) {
    try {
        return LireJSON(ATexte);
    } catch (const EJSONErreur&) {
        return nullptr;
    }
}

}  // namespace vx
