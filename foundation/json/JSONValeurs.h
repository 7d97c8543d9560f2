#pragma once
// The JSON document model: a tree of values, each of one kind (null, a
// Boolean, a number, a string, an array, an object). A parent owns its
// children; a value is moved into its parent and freed with it.
//
//   auto objet = std::make_unique<TJSONObject>();
//   objet->AddPair(u"titre", std::make_unique<TJSONString>(u"Aide"));
//   objet->AddPair(u"largeur", std::make_unique<TJSONNumber>(500));
//   const TJSONValue* v = objet->GetValue(u"titre");   // borrowed
//
// An object keeps its members in the order they were added, names repeated
// as they came (a parsed document keeps its duplicates); a lookup by name
// finds the first. A number keeps the text it was read from, so that it
// writes back unchanged, and is read as the C++ type asked for only when
// its value fits that type.
//
// Reading and writing the text form: LecteurJSON.h, EcrivainJSON.h.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"

namespace vx {

VX_RESOURCESTRING(JSONValeurs_RS_ValeurAbsente, u"Valeur JSON absente");
VX_RESOURCESTRING(JSONValeurs_RS_NombreNonFini, u"Nombre JSON infini ou indéfini");

enum class TJSONGenre : std::uint8_t { Null, Faux, Vrai, Nombre, Chaine, Tableau, Objet };

class TJSONValue {
public:
    virtual ~TJSONValue() = default;
    TJSONValue(const TJSONValue&) = delete;
    TJSONValue& operator=(const TJSONValue&) = delete;

    TJSONGenre Genre() const { return FGenre; }
    bool EstNull() const { return FGenre == TJSONGenre::Null; }
    bool EstBooleen() const { return FGenre == TJSONGenre::Vrai || FGenre == TJSONGenre::Faux; }

    // A deep copy of the value.
    virtual std::unique_ptr<TJSONValue> Cloner() const = 0;
    // Same kind and same content, members compared in order and by name,
    // numbers by their text.
    bool Egale(const TJSONValue& AAutre) const;

protected:
    explicit TJSONValue(TJSONGenre AGenre) : FGenre(AGenre) {}

private:
    TJSONGenre FGenre;
};

class TJSONNull final : public TJSONValue {
public:
    TJSONNull() : TJSONValue(TJSONGenre::Null) {}
    std::unique_ptr<TJSONValue> Cloner() const override;
};

class TJSONBool final : public TJSONValue {
public:
    explicit TJSONBool(bool AValeur) : TJSONValue(AValeur ? TJSONGenre::Vrai : TJSONGenre::Faux) {}
    bool Valeur() const { return Genre() == TJSONGenre::Vrai; }
    std::unique_ptr<TJSONValue> Cloner() const override;
};

class TJSONNumber final : public TJSONValue {
public:
    explicit TJSONNumber(std::int64_t AValeur);
    explicit TJSONNumber(std::uint64_t AValeur);
    explicit TJSONNumber(int AValeur) : TJSONNumber(static_cast<std::int64_t>(AValeur)) {}
    // JSON has no infinities and no NaN: EArgumentException for them.
    explicit TJSONNumber(double AValeur);
    // A number of that text; nullptr when the text is not a JSON number.
    static std::unique_ptr<TJSONNumber> DepuisTexte(std::string_view ATexte);

    // The text of the number, ASCII, as read or as written.
    const std::string& Texte() const { return FTexte; }

    // The value when the text is an integer (no fraction, no exponent)
    // within the type's range; False and AValeur untouched otherwise.
    bool TryGetInt32(std::int32_t& AValeur) const;
    bool TryGetInt64(std::int64_t& AValeur) const;
    bool TryGetUInt64(std::uint64_t& AValeur) const;
    // The nearest double; False when the value overflows or underflows
    // the doubles.
    bool TryGetDouble(double& AValeur) const;

    std::unique_ptr<TJSONValue> Cloner() const override;

private:
    struct TexteValide {};
    TJSONNumber(TexteValide, std::string ATexte)
        : TJSONValue(TJSONGenre::Nombre), FTexte(std::move(ATexte)) {}
    std::string FTexte;
};

// True when ATexte follows the JSON grammar of numbers exactly.
bool EstNombreJSON(std::string_view ATexte);

class TJSONString final : public TJSONValue {
public:
    explicit TJSONString(String AValeur = {})
        : TJSONValue(TJSONGenre::Chaine), FValeur(std::move(AValeur)) {}
    // UTF-16 code units as read: a lone surrogate escaped in the text stays.
    const String& Valeur() const { return FValeur; }
    std::unique_ptr<TJSONValue> Cloner() const override;

private:
    String FValeur;
};

class TJSONArray final : public TJSONValue {
public:
    TJSONArray() : TJSONValue(TJSONGenre::Tableau) {}

    std::size_t Count() const { return FElements.size(); }
    // Borrowed; AIndex below Count.
    TJSONValue* Item(std::size_t AIndex) const { return FElements.at(AIndex).get(); }
    // Takes the value; a null pointer is refused (EArgumentException).
    TJSONArray& Add(std::unique_ptr<TJSONValue> AValeur);
    std::unique_ptr<TJSONValue> Cloner() const override;

private:
    std::vector<std::unique_ptr<TJSONValue>> FElements;
};

struct TJSONPair {
    String Nom;
    std::unique_ptr<TJSONValue> Valeur;  // never null
};

class TJSONObject final : public TJSONValue {
public:
    TJSONObject() : TJSONValue(TJSONGenre::Objet) {}

    std::size_t Count() const { return FMembres.size(); }
    const TJSONPair& Pair(std::size_t AIndex) const { return FMembres.at(AIndex); }
    // The value of the first member of that name (names compared exactly);
    // nullptr when there is none. Borrowed.
    TJSONValue* GetValue(StringView ANom) const;
    // The position of the first member of that name; -1 when there is none.
    std::ptrdiff_t IndexDe(StringView ANom) const;
    // Appends a member, even when the name is already there; takes the
    // value (a null pointer is refused: EArgumentException).
    TJSONObject& AddPair(StringView ANom, std::unique_ptr<TJSONValue> AValeur);
    // Takes the first member of that name out of the object and gives its
    // value to the caller; nullptr when there is none.
    std::unique_ptr<TJSONValue> RemovePair(StringView ANom);
    // Puts AValeur in place of the value of the member AIndex, which keeps
    // its name and position; the old value is freed.
    void RemplacerValeur(std::size_t AIndex, std::unique_ptr<TJSONValue> AValeur);

    std::unique_ptr<TJSONValue> Cloner() const override;

private:
    std::vector<TJSONPair> FMembres;
};

// The value as an object, array, string or number; nullptr when it is
// null or of another kind.
const TJSONObject* CommeObjet(const TJSONValue* AValeur);
TJSONObject* CommeObjet(TJSONValue* AValeur);
const TJSONArray* CommeTableau(const TJSONValue* AValeur);
const TJSONString* CommeChaine(const TJSONValue* AValeur);
const TJSONNumber* CommeNombre(const TJSONValue* AValeur);

}  // namespace vx
