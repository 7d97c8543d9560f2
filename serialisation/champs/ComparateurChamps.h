#pragma once
// A comparer of two records field by field, as the sorted indexes of the
// in-memory tables use it: fields named in order, each ascending or
// descending ("!"), texts optionally ignoring case and accents ("^").

#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Exception.h"
#include "foundation/objects/TObject.h"
#include "serialisation/champs/InfosChamps.h"

namespace vx {

VX_RESOURCESTRING(InfosChamps_RS_ChampInexistant_S,
                  u"Erreur lors de la création de l'index : Champ \"%s\" inexistant ou infos RTTI "
                  u"non renseignées ! : ");
VX_RESOURCESTRING(
    InfosChamps_RS_PasDeComparateur_S,
    u"Erreur lors de la création de l'index : pas de comparateur pour le champ \"%s\"");

class EExceptionErreurCreationIndex : public Exception {
public:
    using Exception::Exception;
};

// One field of the comparison.
struct TypeComparateur {
    TInfoChamp* FField = nullptr;
    int FOffset = 0;
    RefPtr<IComparateurNonType> FComparateur;
    bool FInverse = false;

    // The field's comparison of the two records, negated when inverted.
    int AppliquerComparateur(const void* ARecord1, const void* ARecord2) const;
    // The field's name, after "!" when inverted; "(nil)" without a field.
    String ToString() const;
};

class TComparateurChamps : public TObject {
public:
    // From field names: a leading "!" sorts descending, a trailing "^"
    // compares a text field ignoring case and accents. Raises
    // EExceptionErreurCreationIndex for an unknown field or a field without
    // comparer.
    static std::unique_ptr<TComparateurChamps> CreerDepuisChamps(const std::vector<String>& AChamps,
                                                                 const TInfosChamps& AInfosChamps);
    // One ascending comparison per description, with its comparer; a
    // description without comparer raises EExceptionErreurCreationIndex.
    static std::unique_ptr<TComparateurChamps> CreerDepuisInfosChamps(
        const std::vector<TInfoChamp*>& ATableauChamps);

    // The first non-zero comparison of the first ALevel fields (all of them
    // when ALevel is 0 or less, and when it exceeds their number), or 0.
    int ComparerArticles(const void* ARecord1, const void* ARecord2, int ALevel = 0) const;
    // The record's fields against values given one per field, in order (a
    // field's value as its type holds it): the first ALevel of them, all of
    // them when ALevel is 0 or less. Fewer values than fields compared ask
    // for the first ones only.
    int ComparerAvecValeurs(const void* ARecord, std::span<const void* const> AValeurs,
                            int ALevel = 0) const;

    // --- Sort keys ------------------------------------------------------------------
    // Every field's comparer gives sort keys and none sorts descending: an
    // index may then keep each article's key (AjouterCle) and compare keys
    // first (ComparerAvecCles), in the order of ComparerArticles.
    bool DonneCles() const { return FDonneCles; }
    // Appends the keys of the record's fields, field after field.
    void AjouterCle(const void* ARecord, plateforme::OctetsSecrets& ACle) const;
    // The same from values given one per field (the missing ones as empty keys).
    void AjouterCleValeurs(std::span<const void* const> AValeurs,
                           plateforme::OctetsSecrets& ACle) const;
    // ComparerArticles's answer, read field by field from the keys (made by
    // AjouterCle): a field whose keys differ decides as they do; a field
    // whose keys are equal is compared by its comparer.
    int ComparerAvecCles(const void* ARecord1, const std::uint8_t* ACle1, const void* ARecord2,
                         const std::uint8_t* ACle2, int ALevel = 0) const;
    // ComparerAvecValeurs's answer, the same way (ACleValeurs from AjouterCleValeurs).
    int ComparerAvecClesValeurs(const void* ARecord, const std::uint8_t* ACle,
                                std::span<const void* const> AValeurs,
                                const std::uint8_t* ACleValeurs, int ALevel = 0) const;
    // --- One 32-bit integer ------------------------------------------------------------
    // The order is that of one 32-bit integer field, signed or not, ascending
    // or descending, compared by the base routines: a record then sorts as
    // its ValeurOrdonnee does, as an unsigned number, and an index may keep
    // that number per article rather than read the records to compare them.
    bool OrdreEntier() const { return FOrdreEntier; }
    std::uint32_t ValeurOrdonnee(const void* ARecord) const {
        std::uint32_t v;
        std::memcpy(&v, static_cast<const std::uint8_t*>(ARecord) + FOffsetEntier, sizeof v);
        return v ^ FMasqueEntier;
    }

    std::vector<TInfoChamp*> GetChamps() const;
    // "[!Nom, Numero]".
    String ToString() const;

    int NbChamps() const { return FNbChamps; }

private:
    TComparateurChamps() = default;

    // How many fields a comparison of that level and that many values runs.
    int NombreCompares(int ALevel, std::size_t AValeurs) const;
    void CalculerDonneCles();
    void CalculerOrdreEntier();

    std::vector<TypeComparateur> FComparateurs;
    int FNbChamps = 0;
    bool FDonneCles = false;
    bool FOrdreEntier = false;
    int FOffsetEntier = 0;
    // Turns the field's bits into a number whose unsigned order is the
    // field's: the sign bit flipped for a signed field, every bit for a
    // descending one.
    std::uint32_t FMasqueEntier = 0;
};

}  // namespace vx
