#include "foundation/json/JSONValeurs.h"

#include <charconv>
#include <cmath>

#include "foundation/core/Exception.h"

namespace vx {

namespace {

std::unique_ptr<TJSONValue> Requis(std::unique_ptr<TJSONValue> AValeur) {
    if (!AValeur) throw EArgumentException(JSONValeurs_RS_ValeurAbsente);
    return AValeur;
}

bool EstChiffre(char c) {
    return c >= '0' && c <= '9';
}

// The integer form: an optional minus and digits, nothing else.
bool EstEntier(std::string_view ATexte) {
    return ATexte.find_first_of(".eE") == std::string_view::npos;
}

template <class T>
bool LireEntier(const std::string& ATexte, T& AValeur) {
    if (!EstEntier(ATexte)) return false;
    const char* debut = ATexte.data();
    const char* fin = debut + ATexte.size();
    if constexpr (std::is_unsigned_v<T>) {
        // "-0" is zero; any other negative integer does not fit.
        if (*debut == '-') {
            if (ATexte != "-0") return false;
            AValeur = 0;
            return true;
        }
    }
    T valeur{};
    const auto [ptr, erreur] = std::from_chars(debut, fin, valeur);
    if (erreur != std::errc() || ptr != fin) return false;
    AValeur = valeur;
    return true;
}

}  // namespace

bool EstNombreJSON(std::string_view ATexte) {
    std::size_t i = 0;
    const std::size_t n = ATexte.size();
    auto chiffres = [&] {
        const std::size_t debut = i;
        while (i < n && EstChiffre(ATexte[i])) ++i;
        return i > debut;
    };
    if (i < n && ATexte[i] == '-') ++i;
    if (i < n && ATexte[i] == '0') {
        ++i;
    } else if (!chiffres()) {
        return false;
    }
    if (i < n && ATexte[i] == '.') {
        ++i;
        if (!chiffres()) return false;
    }
    if (i < n && (ATexte[i] == 'e' || ATexte[i] == 'E')) {
        ++i;
        if (i < n && (ATexte[i] == '+' || ATexte[i] == '-')) ++i;
        if (!chiffres()) return false;
    }
    return i == n;
}

bool TJSONValue::Egale(const TJSONValue& AAutre) const {
    if (FGenre != AAutre.FGenre) return false;
    switch (FGenre) {
        case TJSONGenre::Null:
        case TJSONGenre::Faux:
        case TJSONGenre::Vrai:
            return true;
        case TJSONGenre::Nombre:
            return static_cast<const TJSONNumber&>(*this).Texte() ==
                   static_cast<const TJSONNumber&>(AAutre).Texte();
        case TJSONGenre::Chaine:
            return static_cast<const TJSONString&>(*this).Valeur() ==
                   static_cast<const TJSONString&>(AAutre).Valeur();
        case TJSONGenre::Tableau: {
            const auto& a = static_cast<const TJSONArray&>(*this);
            const auto& b = static_cast<const TJSONArray&>(AAutre);
            if (a.Count() != b.Count()) return false;
            for (std::size_t i = 0; i < a.Count(); ++i)
                if (!a.Item(i)->Egale(*b.Item(i))) return false;
            return true;
        }
        case TJSONGenre::Objet: {
            const auto& a = static_cast<const TJSONObject&>(*this);
            const auto& b = static_cast<const TJSONObject&>(AAutre);
            if (a.Count() != b.Count()) return false;
            for (std::size_t i = 0; i < a.Count(); ++i)
                if (a.Pair(i).Nom != b.Pair(i).Nom || !a.Pair(i).Valeur->Egale(*b.Pair(i).Valeur))
                    return false;
            return true;
        }
    }
    return false;
}

std::unique_ptr<TJSONValue> TJSONNull::Cloner() const {
    return std::make_unique<TJSONNull>();
}

std::unique_ptr<TJSONValue> TJSONBool::Cloner() const {
    return std::make_unique<TJSONBool>(Valeur());
}

TJSONNumber::TJSONNumber(std::int64_t AValeur)
    : TJSONValue(TJSONGenre::Nombre), FTexte(std::to_string(AValeur)) {}

TJSONNumber::TJSONNumber(std::uint64_t AValeur)
    : TJSONValue(TJSONGenre::Nombre), FTexte(std::to_string(AValeur)) {}

TJSONNumber::TJSONNumber(double AValeur) : TJSONValue(TJSONGenre::Nombre) {
    if (!std::isfinite(AValeur)) throw EArgumentException(JSONValeurs_RS_NombreNonFini);
    char tampon[32];
    // The shortest text that reads back to the same double.
    const auto [fin, erreur] = std::to_chars(tampon, tampon + sizeof(tampon), AValeur);
    FTexte.assign(tampon, erreur == std::errc() ? fin : tampon);
}

std::unique_ptr<TJSONNumber> TJSONNumber::DepuisTexte(std::string_view ATexte) {
    if (!EstNombreJSON(ATexte)) return nullptr;
    return std::unique_ptr<TJSONNumber>(new TJSONNumber(TexteValide{}, std::string(ATexte)));
}

bool TJSONNumber::TryGetInt32(std::int32_t& AValeur) const {
    return LireEntier(FTexte, AValeur);
}

bool TJSONNumber::TryGetInt64(std::int64_t& AValeur) const {
    return LireEntier(FTexte, AValeur);
}

bool TJSONNumber::TryGetUInt64(std::uint64_t& AValeur) const {
    return LireEntier(FTexte, AValeur);
}

bool TJSONNumber::TryGetDouble(double& AValeur) const {
    double valeur = 0;
    const char* fin = FTexte.data() + FTexte.size();
    const auto [ptr, erreur] = std::from_chars(FTexte.data(), fin, valeur);
    if (erreur != std::errc() || ptr != fin) return false;
    AValeur = valeur;
    return true;
}

std::unique_ptr<TJSONValue> TJSONNumber::Cloner() const {
    return std::unique_ptr<TJSONValue>(new TJSONNumber(TexteValide{}, FTexte));
}

std::unique_ptr<TJSONValue> TJSONString::Cloner() const {
    return std::make_unique<TJSONString>(FValeur);
}

TJSONArray& TJSONArray::Add(std::unique_ptr<TJSONValue> AValeur) {
    FElements.push_back(Requis(std::move(AValeur)));
    return *this;
}

std::unique_ptr<TJSONValue> TJSONArray::Cloner() const {
    auto copie = std::make_unique<TJSONArray>();
    for (const auto& e : FElements) copie->Add(e->Cloner());
    return copie;
}

TJSONValue* TJSONObject::GetValue(StringView ANom) const {
    for (const auto& m : FMembres)
        if (m.Nom == ANom) return m.Valeur.get();
    return nullptr;
}

std::ptrdiff_t TJSONObject::IndexDe(StringView ANom) const {
    for (std::size_t i = 0; i < FMembres.size(); ++i)
        if (FMembres[i].Nom == ANom) return static_cast<std::ptrdiff_t>(i);
    return -1;
}

TJSONObject& TJSONObject::AddPair(StringView ANom, std::unique_ptr<TJSONValue> AValeur) {
    FMembres.push_back({String(ANom), Requis(std::move(AValeur))});
    return *this;
}

std::unique_ptr<TJSONValue> TJSONObject::RemovePair(StringView ANom) {
    for (auto it = FMembres.begin(); it != FMembres.end(); ++it) {
        if (it->Nom != ANom) continue;
        std::unique_ptr<TJSONValue> valeur = std::move(it->Valeur);
        FMembres.erase(it);
        return valeur;
    }
    return nullptr;
}

void TJSONObject::RemplacerValeur(std::size_t AIndex, std::unique_ptr<TJSONValue> AValeur) {
    FMembres.at(AIndex).Valeur = Requis(std::move(AValeur));
}

std::unique_ptr<TJSONValue> TJSONObject::Cloner() const {
    auto copie = std::make_unique<TJSONObject>();
    for (const auto& m : FMembres) copie->AddPair(m.Nom, m.Valeur->Cloner());
    return copie;
}

const TJSONObject* CommeObjet(const TJSONValue* AValeur) {
    return AValeur && AValeur->Genre() == TJSONGenre::Objet
               ? static_cast<const TJSONObject*>(AValeur)
               : nullptr;
}

TJSONObject* CommeObjet(TJSONValue* AValeur) {
    return AValeur && AValeur->Genre() == TJSONGenre::Objet ? static_cast<TJSONObject*>(AValeur)
                                                            : nullptr;
}

const TJSONArray* CommeTableau(const TJSONValue* AValeur) {
    return AValeur && AValeur->Genre() == TJSONGenre::Tableau
               ? static_cast<const TJSONArray*>(AValeur)
               : nullptr;
}

const TJSONString* CommeChaine(const TJSONValue* AValeur) {
    return AValeur && AValeur->Genre() == TJSONGenre::Chaine
               ? static_cast<const TJSONString*>(AValeur)
               : nullptr;
}

const TJSONNumber* CommeNombre(const TJSONValue* AValeur) {
    return AValeur && AValeur->Genre() == TJSONGenre::Nombre
               ? static_cast<const TJSONNumber*>(AValeur)
               : nullptr;
}

}  // namespace vx
