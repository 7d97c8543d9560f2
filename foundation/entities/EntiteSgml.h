#pragma once
// Character entities and tables of them.
//
// An entity is a character (a code point) with its three written forms:
// the character itself, "&name;" when it has a name, and "&#decimal;". A
// table finds entities by character and by name (names compare with case:
// "Eacute" and "eacute" are two entities). TEntitesSgml knows the four
// mark-up characters of SGML, TEntitesXml adds apos; the HTML table is in
// EntitesHtml.h.

#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/objects/TObject.h"

namespace vx {

VX_RESOURCESTRING(EntiteSgml_RS_EntiteInconnue_S, u"L'entité '%s' est inconnue");

class IEntiteSgml : public IInterface {
public:
    static constexpr TGUID IID = Guid("{E1265D89-4288-477E-87DF-36A585748A28}");
    // The code point.
    virtual std::uint32_t GetCaractere() = 0;
    // The character as text: one code unit, or a surrogate pair above U+FFFF.
    virtual String GetTexte() = 0;
    // "&" + name + ";", or the numeric form when the entity has no name.
    virtual String GetEntite() = 0;
    // "&#" + the code point in decimal + ";".
    virtual String GetEntiteNumerique() = 0;
};

// An immutable entity; its texts are computed once, when it is made.
class TEntiteSgml : public Implements<TObjetInterfacable, IEntiteSgml> {
public:
    explicit TEntiteSgml(std::uint32_t ACaractere, StringView ANom = {});

    std::uint32_t GetCaractere() override { return FCaractere; }
    String GetTexte() override { return FTexte; }
    String GetEntite() override { return FEntite; }
    String GetEntiteNumerique() override { return FEntiteNumerique; }

private:
    std::uint32_t FCaractere;
    String FTexte;
    String FEntiteNumerique;
    String FEntite;
};

class TEntitesSgml : public TObject {
public:
    // The table of quot, amp, lt and gt.
    TEntitesSgml();

    // The table's entity for the code point; when the table has none, a new
    // numeric entity (not added to the table).
    RefPtr<IEntiteSgml> ChercherEntiteParCaractere(std::uint32_t ACaractere) const;
    // "#" followed by a decimal number below 2^32: ChercherEntiteParCaractere
    // of it; otherwise the entity registered under exactly that name. False,
    // with AEntite empty, when neither applies.
    bool TryChercherEntiteParNom(StringView ANom, RefPtr<IEntiteSgml>& AEntite) const;
    // As TryChercherEntiteParNom; raises EConvertError "L'entité '%s' est
    // inconnue" when it fails.
    RefPtr<IEntiteSgml> ChercherEntiteParNom(StringView ANom) const;

    // How many named entities the table holds.
    std::size_t Nombre() const { return FDictParNom.size(); }

protected:
    // Registers a named entity (a name or a character registered again
    // replaces the former entry).
    void Ajouter(std::uint32_t ACaractere, StringView ANom);

private:
    std::unordered_map<std::uint32_t, RefPtr<IEntiteSgml>> FDictParCaractere;
    std::unordered_map<String, RefPtr<IEntiteSgml>> FDictParNom;
};

// The five entities of XML: the SGML four and apos.
class TEntitesXml : public TEntitesSgml {
public:
    TEntitesXml();
};

}  // namespace vx
