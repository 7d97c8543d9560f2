#pragma once
// IPersistanceColonnes: the stored column layout of one list, a plain tree
// of named values that knows nothing of the list. The grid writes its
// current layout into a store and reads one back; the owner of the list's
// settings keeps the store and saves it with the user's customisations.
//
// Layout of the tree:
//
//   DPIMemorise    Integer   the resolution the pixel widths were kept at
//   Cumul          Integer   leading columns used to group the rows
//   NombreNiveaux  Integer   tree levels of the list
//   NiveauCourant  Integer   the level shown
//   Colonne_<nom>  tree      one per column holding at least one value:
//     Visible, Disponible, Editable             Boolean
//     Rang (1-based), TailleEnMM (tenths of a millimetre),
//     TailleEnPX (at DPIMemorise), Tri (sort key number),
//     SensTri (signed direction code, sign-extended)  Integer
//
// An absent value is not stored, and every getter says whether it found
// its value: none raises for an absent one. A value stored with another
// kind than the getter expects raises the tree's type mismatch.
//
// Column names are keys inside dotted paths: a name holding "." is refused
// by the setters (EInvalidListOperation) and never found by the getters,
// so that it cannot reach another column's values.
//
// The operations keep their order: it is the interface's slot order.

#include <cstdint>
#include <vector>

#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"

namespace vx {

class IPersistanceColonnes : public IInterface {
public:
    static constexpr TGUID IID = Guid("{A1593FB6-86B0-40C6-9D3B-8178F7CCF9CA}");

    // True when the tree has no top-level entry at all.
    virtual bool EstVide() = 0;
    virtual void SetDPIMemorise(std::int32_t ADPI) = 0;
    virtual bool ColonneExiste(StringView ANom) = 0;
    // The stored pixel width scaled from DPIMemorise to ADPICourant; False
    // and 0 when either is missing or not above 0.
    virtual bool GetTailleEnPX(StringView ANom, std::int32_t& ATaille,
                               std::int32_t ADPICourant) = 0;
    // ATaille is 0 when absent.
    virtual bool GetTailleEnMM(StringView ANom, std::int32_t& ATaille) = 0;
    // These four leave their out value as the caller gave it when absent.
    virtual bool GetDisponible(StringView ANom, bool& ADisponible) = 0;
    virtual bool GetEditable(StringView ANom, bool& AEditable) = 0;
    virtual bool GetRang(StringView ANom, std::int32_t& ARang) = 0;
    virtual bool GetVisible(StringView ANom, bool& AVisible) = 0;
    // ATaille × ANumerateur ÷ ADenominateur truncated toward zero; 0 for a
    // zero denominator, bounded to the Integer range.
    virtual std::int32_t ConvertirTaille(double ATaille, std::int32_t ANumerateur,
                                         std::int32_t ADenominateur) = 0;
    // The sort key the column drives; AAvecSens tells whether a direction
    // is stored (ASens is then set).
    virtual bool GetTri(StringView ANom, std::int32_t& ANumeroTri, bool& AAvecSens,
                        std::int8_t& ASens) = 0;
    virtual bool GetCumul(std::int32_t& ACumul) = 0;
    // Both values are given (0 when absent); True when either is stored.
    virtual bool GetNiveaux(std::int32_t& ANombreNiveaux, std::int32_t& ANiveauCourant) = 0;
    virtual void SetRang(StringView ANom, std::int32_t ARang) = 0;
    virtual void SetTailleEnPX(StringView ANom, std::int32_t ATaille) = 0;
    virtual void SetTailleEnMM(StringView ANom, std::int32_t ATaille) = 0;
    virtual void SetVisible(StringView ANom, bool AVisible) = 0;
    virtual void SetDisponible(StringView ANom, bool ADisponible) = 0;
    virtual void SetEditable(StringView ANom, bool AEditable) = 0;
    virtual void SetCumul(std::int32_t ACumul) = 0;
    virtual void SetNiveaux(std::int32_t ANombreNiveaux, std::int32_t ANiveauCourant) = 0;
    // Without AAvecTri, clears the column's sort key and direction. With
    // it, gives the column the key (and the direction when AAvecSens; an
    // older direction stays otherwise) and takes the key from the column
    // that held it before.
    virtual void SetTri(StringView ANom, bool AAvecTri, std::int32_t ANumeroTri, bool AAvecSens,
                        std::int8_t ASens) = 0;
    // The stored columns by rank (absent or below 1 counts as 1), equal
    // ranks by name.
    virtual std::vector<String> ListeColonnesParRang() = 0;
    // The column holding sort key ANumeroTri, empty when none.
    virtual String GetNomColonneDeTri(std::int32_t ANumeroTri) = 0;
    // The direction of sort key ANumeroTri (1 when none is stored); False
    // and 1 when no column holds the key.
    virtual bool GetSensDeTri(std::int32_t ANumeroTri, std::int8_t& ASens) = 0;
    // AVisible is False when absent.
    virtual bool EstVisible(StringView ANom, bool& AVisible) = 0;
    virtual void SupprimerColonnes(const std::vector<String>& ANoms) = 0;
    // Removes both widths; a column left with no value loses its entry.
    virtual void SupprimerTailles(StringView ANom) = 0;
    // The columns whose Visible is True, in the tree's order.
    virtual std::vector<String> ListeColonnesVisibles() = 0;
};

}  // namespace vx
