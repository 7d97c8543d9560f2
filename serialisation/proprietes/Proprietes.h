#pragma once
// TProprietes: a tree of named, typed values addressed by dotted paths
// ("Page.Marges.Haut"). Each level keeps its names sorted and unique
// without regard to case (the user's locale); a value may itself be a
// nested tree. It is the exchange form between settings objects and the
// savers that store them (TLV, XML), and the store of the options registry.
//
// A level owns its holders, which own nested trees and blobs. Values handed
// out by lookups and enumeration are copies that share the nested tree or
// blob with the tree.

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/core/DateTime.h"
#include "foundation/core/Types.h"
#include "serialisation/proprietes/ValeurProp.h"

namespace vx {

class TProprietes {
public:
    using TypeTypeProp = vx::TypeTypeProp;
    using TypeValeurProp = vx::TypeValeurProp;
    using TypeByteSet = vx::TypeByteSet;
    using TValeurProp = vx::TValeurProp;

    enum TypeSensLiaison { sLire, sEcrire };

    struct TypeCoupleEnumere {
        String PathProp;  // the full dotted path of a leaf
        TypeValeurProp ValeurProp;
    };

    // Depth-first walk of the leaves: sorted order level by level, the
    // leaves of a nested tree in place of the tree; empty trees yield nothing.
    class TEnumerateurProprietes {
    public:
        TEnumerateurProprietes(const TProprietes* AProps, String APrefixe);
        bool MoveNext();
        TypeCoupleEnumere Current() const;

        const TProprietes* Props;
        std::int32_t Indice = -1;
        String Prefixe;
        std::unique_ptr<TEnumerateurProprietes> Fils;

    private:
        String Chemin(const String& ANom) const;
    };

    TProprietes() = default;
    ~TProprietes();
    TProprietes(const TProprietes&) = delete;
    TProprietes& operator=(const TProprietes&) = delete;

    // Frees every holder of this level, and with them what lies below.
    void Vider();

    // The one store operation. AValeur passes to the tree; on failure it is
    // freed and nothing changes at the failing level. With AModifiable an
    // existing name (any case) gets the new value and keeps its spelling;
    // without it an existing name raises the duplicate error.
    void SetValeur(StringView APathProp, std::unique_ptr<TValeurProp> AValeur, bool AModifiable);
    // Adds, refusing an existing name.
    void Ajouter(StringView APathProp, const TypeValeurProp& AVal);
    // Adds or replaces.
    void Affecter(StringView APathProp, const TypeValeurProp& AVal);
    void AjouterSet(StringView APathProp, const void* ASet, std::int32_t ATaille);

    // Found flag and a copy of the value (marked as held by the tree).
    bool ChercherValeur(StringView APathProp, TypeValeurProp& AValeur) const;
    TypeValeurProp GetAvecException(StringView APathProp) const;
    std::int32_t Get(StringView APathProp, std::int32_t ADefault) const;
    bool Get(StringView APathProp, bool ADefault) const;
    // Copies the first ATaille bytes (1 to 32) of the stored set, whatever
    // its kind; False and ASet untouched when absent.
    bool GetSet(StringView APathProp, void* ASet, std::int32_t ATaille) const;
    // Like the lookup, but a path through a plain value gives False.
    bool ProprieteExiste(StringView APathProp) const;
    // Removes a property; with ASupprimerPropsVide, levels emptied by the
    // removal go as well, upward.
    bool Supprimer(StringView APathProp, bool ASupprimerPropsVide);

    // Names at this level only.
    std::int32_t NbProprietes() const { return static_cast<std::int32_t>(FProps.size()); }
    void GetPropNumero(std::int32_t ANumero, String& ANom, TypeValeurProp& AValeur) const;
    TEnumerateurProprietes GetEnumerator() const { return TEnumerateurProprietes(this, String()); }

    // Binding of variables: sEcrire adds (the name must be new), sLire
    // replaces the variable by the stored value when the path exists.
    void Lier(StringView APathProp, std::int32_t& AVal, TypeSensLiaison AMode);
    void Lier(StringView APathProp, std::uint32_t& AVal, TypeSensLiaison AMode);
    void Lier(StringView APathProp, std::int64_t& AVal, TypeSensLiaison AMode);
    void Lier(StringView APathProp, double& AVal, TypeSensLiaison AMode);
    void Lier(StringView APathProp, String& AVal, TypeSensLiaison AMode);
    void Lier(StringView APathProp, bool& AVal, TypeSensLiaison AMode);
    // TDateTime is a double in C++: its binding needs a name of its own.
    void LierTDateTime(StringView APathProp, TDateTime& AVal, TypeSensLiaison AMode);
    // A one-byte enumeration: written as tvInteger, read back from the
    // lowest byte of the stored payload whatever its kind.
    template <typename E>
    requires(sizeof(E) == 1) void LierEnum(StringView APathProp, E& AVal, TypeSensLiaison AMode) {
        LierOctet(APathProp, reinterpret_cast<Octet&>(AVal), AMode);
    }
    void LierSet(StringView APathProp, void* AVal, std::int32_t ATaille, TypeSensLiaison AMode);

    // Splits at the first "." into a head and a rest; a trailing "." leaves
    // an empty rest.
    static void DecouperPath(StringView APath, StringView& ATete, StringView& AReste);

private:
    struct TEntree {
        String Nom;
        std::unique_ptr<TValeurProp> Valeur;
    };

    // Position of ANom, or -(insertion point + 1).
    std::int32_t Chercher(StringView ANom) const;
    const TValeurProp* Trouver(StringView APathProp, bool ALever) const;
    void LierOctet(StringView APathProp, Octet& AVal, TypeSensLiaison AMode);

    std::vector<TEntree> FProps;
};

}  // namespace vx
