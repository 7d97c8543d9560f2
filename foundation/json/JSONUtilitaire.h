#pragma once
// TJSONUtilitaire: the helpers through which the system reads and writes
// its small JSON documents (help resources, replies of web services).
// Every function accepts a null object and then reads the empty value or
// writes nothing; none raises for what the document holds.
//
// Names may be paths: "a.b.c" names the member c of the object b of the
// object a. Reading walks the path and finds nothing when a part is
// missing or is not an object; writing makes the missing objects, and puts
// a new empty object in place of a member of the path that is not one.
//
//   auto json = TJSONUtilitaire::Parse(texte);            // nullptr: not an object
//   String titre;
//   TJSONUtilitaire::GetString(json.get(), u"aide.titre", titre, -1);
//
// Line breaks: texts are stored with LF breaks (SetString) and given back
// with CR LF breaks (GetString), the system's own.
//
// Typed variables are objects {"_T": kind, "V": value}, the kind a value
// of TypeHttpVariable.

#include <cstdint>
#include <memory>
#include <span>

#include "foundation/core/Types.h"
#include "foundation/json/JSONValeurs.h"
#include "foundation/json/Type_HttpVariable.vxd.h"

namespace vx {

class TJSONUtilitaire {
public:
    // The longest text GetString gives when asked for -1.
    static constexpr int kTailleMaxParDefaut = 10000;
    static constexpr int kNombreTypesVariables = TypeHttpHtmlSafe + 1;

    // The object of the text; nullptr when the text is not JSON or not an
    // object.
    static std::unique_ptr<TJSONObject> Parse(StringView ATexte);
    static std::unique_ptr<TJSONObject> Parse(std::span<const Octet> AUtf8);
    // The compact JSON text of the object; empty for nullptr.
    static String ToStr(const TJSONObject* AJSON);

    // Adds AValeur under the trimmed name, in the object that ends the
    // path, after removing and freeing the members of that name there;
    // returns that object. Nothing is added (and AValeur is freed) for a
    // null object or value or an empty name: nullptr.
    static TJSONObject* AddPair(TJSONObject* AJSON, StringView ANom,
                                std::unique_ptr<TJSONValue> AValeur);
    // A string member whose breaks (CR, LF, CR LF) are all made LF.
    static TJSONObject* SetString(TJSONObject* AJSON, StringView ANom, StringView ATexte);
    static TJSONObject* SetCardinal(TJSONObject* AJSON, StringView ANom, std::uint64_t ANombre);
    // Nothing for a null array.
    static TJSONObject* AjouterTableau(TJSONObject* AJSON, StringView ANom,
                                       std::unique_ptr<TJSONArray> ATableau);
    // A new object with "G" = AGenre when 0 or more, "L" = ALibelle when
    // not empty, "P" = APosition when 0 or more.
    static std::unique_ptr<TJSONObject> CreerObjet(int AGenre, StringView ALibelle, int APosition);

    // True, and the object (borrowed), when the member is an object.
    static bool GetObjet(const TJSONObject* AJSON, StringView ANom, const TJSONObject*& AObjet);
    // True, and the value as stored, when the member is a JSON string (a
    // number is not one); '' otherwise.
    static bool GetStringNative(const TJSONObject* AJSON, StringView ANom, String& AValeur);
    // As GetStringNative; then, when ATailleMax is not 0, the breaks are
    // made LF and the text cut to ATailleMax code units (a negative value
    // meaning kTailleMaxParDefaut; a cut never splits a surrogate pair);
    // in every case the breaks are finally made CR LF.
    static bool GetString(const TJSONObject* AJSON, StringView ANom, String& AValeur,
                          int ATailleMax);
    // True when the member is a number readable as a 32-bit integer; else
    // False and 0.
    static bool GetInteger(const TJSONObject* AJSON, StringView ANom, std::int32_t& AValeur);
    // True when the member is a number readable as an unsigned 64-bit
    // integer (not negative); else False and 0.
    static bool GetCardinal(const TJSONObject* AJSON, StringView ANom, std::uint64_t& AValeur);

    // True when AVariable is an object whose "_T" is a kind (an integer
    // below kNombreTypesVariables); else False and TypeHttpCategorie.
    static bool GetTypeVariable(const TJSONValue* AVariable, TypeHttpVariable& AType);
    // The "V" of the variable (borrowed); nullptr when it has none.
    static const TJSONValue* GetValueVariable(const TJSONValue* AVariable);
    // True, and the string, when the member (the object itself for an
    // empty name) is a typed variable of kind AType whose "V" is a string;
    // else False and ''.
    static bool GetVariable(const TJSONObject* AJSON, StringView ANom, TypeHttpVariable AType,
                            String& AValeur);
    // The member read as a variable of kind TypeHttpChaineBrute: the
    // string when it is one, else ''; True whenever the member is an
    // object.
    static bool GetStringBrute(const TJSONObject* AJSON, StringView ANom, String& AValeur);
};

}  // namespace vx
