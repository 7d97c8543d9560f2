#pragma once
// TCurseurTri: one of the list panel's two sort keys. It holds the number
// of the column it sorts on and its direction, and picks a neighbouring
// column when the one asked for cannot be sorted on.

#include <cstdint>

#include "foundation/core/Rect.h"
#include "foundation/core/Types.h"

namespace vx {

class TVXCustomSkinListe;

class TCurseurTri {
public:
    TCurseurTri() = default;
    void Init(std::int32_t AIdxTri, TVXCustomSkinListe* AListe);

    // 1 or 2.
    std::int32_t NumeroTri() const { return FNumeroTri; }
    // The column's creation number; 0: none.
    std::int32_t NumeroColonne() const { return FNumeroColonne; }
    void SetNumeroColonne(std::int32_t ANumero) { FNumeroColonne = ANumero; }
    // 1 ascending, -1 descending.
    std::int32_t SensTri() const { return FSensTri; }
    void SetSensTri(std::int32_t ASens) { FSensTri = ASens; }
    // Set when the keys' pop-up menu swapped the two keys' columns.
    bool InversionPopup() const { return FInversionPopup; }
    void SetInversionPopup(bool AValue) { FInversionPopup = AValue; }
    bool Dragging() const { return FDragging; }
    void SetDragging(bool AValue) { FDragging = AValue; }
    const TRect& ArrowRect() const { return FArrowRect; }
    void SetArrowRect(const TRect& A) { FArrowRect = A; }
    const TRect& TextRect() const { return FTextRect; }
    void SetTextRect(const TRect& A) { FTextRect = A; }

    // Takes column ANumero (a number among all the columns; others are
    // ignored) when it is displayed and not the other key's (with two
    // keys); else the nearest such column the screen accepts
    // (SurAutoriserTri), before it in display order first, then after it.
    // A new column re-sorts the list (ChangerTri), in the key's direction.
    void ChoisirColonne(std::int32_t ANumero);
    // Empty without a column.
    String LireNomColonne() const;
    // -1 for an unknown name.
    void ChoisirColonneParNom(const String& ANom);

private:
    TVXCustomSkinListe* FVXSkinListe = nullptr;
    std::int32_t FNumeroTri = 0;
    std::int32_t FNumeroColonne = 0;
    bool FInversionPopup = false;
    bool FDragging = false;
    TRect FArrowRect;
    TRect FTextRect;
    std::int32_t FSensTri = 1;
};

}  // namespace vx
