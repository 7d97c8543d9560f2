#pragma once
// The values a chart draws: TGraphValue (one named value) and TSerie (an
// owning list of them). Both carry fields for other kinds of charts; the
// pie uses the name, the value, the colour, the brush, the selection, the
// percentage and the layout record.

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/core/Rect.h"
#include "foundation/core/Types.h"
#include "foundation/values/Point2D.h"
#include "ui/window/Bitmap.h"
#include "ui/window/Canvas.h"
#include "ui/window/Couleurs.h"
#include "ui/window/Plume.h"

namespace vx {

class TSerie;

enum TCollectionNotification : std::uint8_t { cnAdded, cnExtracting, cnDeleting };

class TGraphValue {
public:
    struct TDomain {
        int X1 = 0;
        int X2 = 0;
    };
    // Where the pie put the value; zeroed at creation.
    struct TPieValueRec {
        bool ValGrouped = false;  // counted in the "Autres" slice
        TRect ValLgdRect;         // its row in the legend
        TPoint ValM1;             // point of the circle at the slice's middle
        TPoint ValM2;             // label anchor
        float ValStartAngle = 0;  // degrees, signed by orientation
        float ValSweepAngle = 0;
        float ValMedianAngle = 0;  // running total at the slice's middle, in value units
        TPoint ValANG1;            // points of the circle at the slice's start and end
        TPoint ValANG2;
    };

    TGraphValue() = default;
    TGraphValue(const TGraphValue&) = delete;
    TGraphValue& operator=(const TGraphValue&) = delete;

    int ValId = -1;  // position in the owning series when it was added
    TSerie* ValSerie = nullptr;
    TPoint2D VecCenterGraphCenterRect;
    TDomain ValDomain;
    TPieValueRec ValPieInfo;
    bool ValSelected = false;
    TColor ValColor = clNone;
    TColor ValTxtColor = clNone;
    TColor ValTxtBrushColor = clNone;
    String ValName;
    String ValHint;
    double ValDouble = 0;
    double ValDoubleBackup = 0;
    std::uint8_t ValBrushAlpha = 0;
    TBrushStyle ValBrushStyle = bsSolid;
    TPenStyle ValPenStyle = psSolid;
    int ValPenWidth = 0;
    double ValPerCent = 0;
    TRect ValRect;  // the label's rectangle (hit tests, label collisions)
    void* ValObject = nullptr;
    int ValTag = 0;

    int Id() const { return ValId; }
    TSerie* Serie() const { return ValSerie; }
    const TPoint2D& VecCenter() const { return VecCenterGraphCenterRect; }

    void AssignValuesVector(double AX, double AY) { VecCenterGraphCenterRect = {AX, AY}; }
    void Assign(const TGraphValue& AGraphValue);
    // A missing value (NaN) counts as 0 in totals and shares.
    double ValDoubleNoNan() const { return std::isnan(ValDouble) ? 0.0 : ValDouble; }
};

// An owning list of values; every change of the list clears FSorted.
template <class T>
class TObjectsSorted {
public:
    virtual ~TObjectsSorted() = default;
    int Count() const { return static_cast<int>(FItems.size()); }
    T* operator[](int AIndex) const { return FItems[static_cast<std::size_t>(AIndex)].get(); }
    T* Items(int AIndex) const { return (*this)[AIndex]; }
    int IndexOf(const T* AItem) const {
        for (std::size_t i = 0; i < FItems.size(); ++i) {
            if (FItems[i].get() == AItem) return static_cast<int>(i);
        }
        return -1;
    }
    T* Add(std::unique_ptr<T> AItem) {
        T* item = AItem.get();
        FItems.push_back(std::move(AItem));
        FSorted = false;
        Notify(item, cnAdded);
        return item;
    }
    void Delete(int AIndex) {
        auto it = FItems.begin() + AIndex;
        std::unique_ptr<T> item = std::move(*it);
        FItems.erase(it);
        FSorted = false;
        Notify(item.get(), cnDeleting);
    }
    void Clear() {
        while (!FItems.empty()) Delete(Count() - 1);
    }
    bool OwnsObjects() const { return true; }
    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

protected:
    virtual void Notify(T* /*AItem*/, TCollectionNotification /*AAction*/) {}
    bool FSorted = false;

private:
    std::vector<std::unique_ptr<T>> FItems;
};

class TSerie : public TObjectsSorted<TGraphValue> {
public:
    enum TSerieStyle : std::uint8_t { ssDot, ssBar, ssBkg };
    enum TDotStyle : std::uint8_t { dsRect, dsEllipse, dsTriangle };
    using TSerieNotifyProc =
        std::function<void(const TGraphValue* AItem, TCollectionNotification AAction)>;

    TSerie() = default;
    TSerie(const TSerie&) = delete;
    TSerie& operator=(const TSerie&) = delete;

    String SerieName;
    String SerieHint;
    TColor SerieColor = clNone;
    double SerieMedian = 0;
    int SeriePenWidth = 0;
    TSerieStyle SerieStyle = ssDot;
    TDotStyle SerieDotStyle = dsRect;
    int SerieDotSurface = 0;
    TBrushStyle SerieBrush = bsSolid;
    TRect SerieLegendCapRect;
    bool ShowMedian = false;
    void* SerieObject = nullptr;
    int SerieTag = 0;
    bool HideLegendPic = false;

    TGraphValue* AddValue(const String& AName, double AValue, TColor AColor,
                          TBrushStyle AStyle = bsSolid);
    int Id() const { return FSerieId; }
    void SetId(int AId) { FSerieId = AId; }
    // Made on first use.
    TBitmap& Texture();
    void SetTexture(const TBitmap& ABitmap);
    bool HasTexture() const;
    TSerieNotifyProc OnNotify;
    bool Sorted() const { return FSorted; }
    void Assign(const TSerie& ASerie);

protected:
    void Notify(TGraphValue* AItem, TCollectionNotification AAction) override;

private:
    int FSerieId = 0;
    std::unique_ptr<TBitmap> FTexture;
};

}  // namespace vx
