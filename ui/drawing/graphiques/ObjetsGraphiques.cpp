/*
 * Holds the copying of graph values and the filling, numbering and copying of the series that
 * contains them. A new value passes through Add, and Notify then gives it its index and its link
 * to the series, provided it has neither yet. Copying a series relies on this by clearing both
 * fields on each copy before adding it.
 */
#include "ui/drawing/graphiques/ObjetsGraphiques.h"

namespace vx {

// Copies the identity as well: afterwards ValId and ValSerie still name the source's place and
// series, so a caller that moves the copy elsewhere must reset them.
void TGraphValue::Assign(const TGraphValue& AGraphValue) {
    ValId = AGraphValue.ValId;
    ValSerie = AGraphValue.ValSerie;
    ValSelected = AGraphValue.ValSelected;
    ValColor = AGraphValue.ValColor;
    ValTxtColor = AGraphValue.ValTxtColor;
    ValTxtBrushColor = AGraphValue.ValTxtBrushColor;
    ValName = AGraphValue.ValName;
    ValDouble = AGraphValue.ValDouble;
    ValBrushStyle = AGraphValue.ValBrushStyle;
    ValPenStyle = AGraphValue.ValPenStyle;
    ValPenWidth = AGraphValue.ValPenWidth;
    ValObject = AGraphValue.ValObject;
    ValTag = AGraphValue.ValTag;
    ValPieInfo = AGraphValue.ValPieInfo;
    ValHint = AGraphValue.ValHint;
    ValBrushAlpha = AGraphValue.ValBrushAlpha;
    VecCenterGraphCenterRect = AGraphValue.VecCenterGraphCenterRect;
}

TGraphValue* TSerie::AddValue(const String& AName, double AValue, TColor AColor,
                              TBrushStyle AStyle) {
    auto valeur = std::make_unique<TGraphValue>();
    valeur->ValName = AName;
    valeur->ValDouble = AValue;
    valeur->ValColor = AColor;
    valeur->ValBrushStyle = AStyle;
    // Ownership goes to the series; the caller gets a plain pointer that it must not delete.
    return Add(std::move(valeur));
}

TBitmap& TSerie::Texture() {
    // Created empty on first use, so merely calling this does not make HasTexture true.
    if (!FTexture) FTexture = std::make_unique<TBitmap>(0, 0, pf32bit);
    return *FTexture;
}

void TSerie::SetTexture(const TBitmap& ABitmap) {
    Texture().Assign(ABitmap.Image());
}

bool TSerie::HasTexture() const {
    return FTexture && FTexture->Width() > 0 && FTexture->Height() > 0;
}

void TSerie::Notify(TGraphValue* AItem, TCollectionNotification AAction) {
    // Only an owning series claims a value, and only one not yet claimed; a list that just refers
    // to another series' values leaves them alone. The item is already counted here, so the third
    // one added gets index 2.
    if (AAction == cnAdded && OwnsObjects() && AItem->ValId == -1 && !AItem->ValSerie) {
        AItem->ValId = Count() - 1;
        AItem->ValSerie = this;
    }
    // Comes last so that the handler sees the index and series already set.
    if (OnNotify) OnNotify(AItem, AAction);
}

void TSerie::Assign(const TSerie& ASerie) {
    FSerieId = ASerie.FSerieId;
    SerieName = ASerie.SerieName;
    SerieHint = ASerie.SerieHint;
    SerieColor = ASerie.SerieColor;
    SerieMedian = ASerie.SerieMedian;
    SeriePenWidth = ASerie.SeriePenWidth;
    SerieStyle = ASerie.SerieStyle;
    SerieDotStyle = ASerie.SerieDotStyle;
    SerieDotSurface = ASerie.SerieDotSurface;
    SerieBrush = ASerie.SerieBrush;
    ShowMedian = ASerie.ShowMedian;
    SerieObject = ASerie.SerieObject;
    SerieTag = ASerie.SerieTag;
    HideLegendPic = ASerie.HideLegendPic;
    if (FTexture && ASerie.FTexture) FTexture->Assign(ASerie.FTexture->Image());
    // ASerie must be a different series, since its values are read after this one is emptied.
    Clear();
    for (const auto& valeur : ASerie) {
        auto copie = std::make_unique<TGraphValue>();
        copie->Assign(*valeur);
        // The copy belongs to this series, at its new place.
        copie->ValId = -1;
        copie->ValSerie = nullptr;
        Add(std::move(copie));
    }
}

}  // namespace vx
