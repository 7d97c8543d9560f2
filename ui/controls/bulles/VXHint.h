#pragma once
// The skinned hints: a white panel framed in the skin's border colour, the
// text plain or HTML (laid out by the HTML engine), at most 450 pixels wide
// at 96 DPI unless the HTML marker gives another width ("[600]"), kept in
// the work area of the monitor.
//
// The manager makes every non-empty hint of the application show in a
// TVXHintCommun, through the window layer's hint pipeline:
//
//   auto bulles = std::make_unique<THintManager>();   // at start-up
//   bulles->Installer();
//
// Rendering: CalcHintRect measures the hint and draws it once into a
// bitmap; painting only copies the bitmap. An HTML hint whose text did not
// change is neither parsed nor drawn again: the rendering is kept by the
// manager across the windows the pipeline makes for each hint.
//
// Placement: the pipeline proposes a rectangle below the cursor; when it
// would leave the work area of the nearest monitor, the hint is placed from
// the reference point instead (the point of a TVXHintData handed as the
// hint's data, else the cursor): above it when it would pass the bottom,
// left of it when it would pass the right edge, and never outside.
//
// TInfoTipWindow is the small tip entry controls show beside themselves,
// outside the pipeline.
//
// No hint shows while the application has no active form. Main thread only.

#include <memory>

#include "ui/window/Bitmap.h"
#include "ui/window/bulles/Bulles.h"

namespace vx {

class THtmlDocument;
class THoteCanvas;
class TWinControl;

// The point a hint is placed from, handed as THintInfo::HintData, which
// owns it:
//   AInfo.HintData = TVXHintData::Creer(pointEcran);
class TVXHintData : public TDonneesBulle {
public:
    explicit TVXHintData(TPoint APoint) : Point(APoint) {}
    static std::unique_ptr<TVXHintData> Creer(TPoint APoint) {
        return std::make_unique<TVXHintData>(APoint);
    }
    // AData when it is a TVXHintData, else nullptr.
    static const TVXHintData* Depuis(const TDonneesBulle* AData) {
        return dynamic_cast<const TVXHintData*>(AData);
    }
    TPoint Point;
};

// What a hint was rendered to: its document, bitmap and content size,
// shared by the windows of one manager.
struct TRenduBulle {
    TRenduBulle();
    ~TRenduBulle();
    TBitmap Bitmap;
    std::unique_ptr<THoteCanvas> Hote;
    std::unique_ptr<THtmlDocument> Document;
    TRect Contenu;
    int MargeHorizontale = 0;
    int MargeVerticale = 0;
    // How many times an HTML text was parsed and measured.
    int MesuresHtml = 0;
};

class TVXHintCommun : public THintWindow {
public:
    // A rendering of its own, or the one given (shared).
    explicit TVXHintCommun(std::shared_ptr<TRenduBulle> ARendu = nullptr);

    TRect CalcHintRect(int AMaxWidth, const String& AHint, const TDonneesBulle* AData) override;
    void ActivateHintData(const TRect& ARect, const String& AHint,
                          const TDonneesBulle* AData) override;

    const TRenduBulle& Rendu() const { return *FRendu; }
    // Where the hint was last shown (screen); empty when it was not.
    const TRect& RectAffiche() const { return FRectAffiche; }

protected:
    void Paint(QPainter& APainter) override;

private:
    std::shared_ptr<TRenduBulle> FRendu;
    TRect FRectAffiche;
};

// The candidate rectangle for a hint proposed at AProposed, placed from
// APoint inside AWorkArea: AProposed itself when it needs no correction.
TRect PlacerBulle(const TRect& AProposed, TPoint APoint, const TRect& AWorkArea);

class THintManager {
public:
    THintManager();
    ~THintManager();
    THintManager(const THintManager&) = delete;
    THintManager& operator=(const THintManager&) = delete;

    // The application's OnShowHint: a hint with text shows in a
    // TVXHintCommun; an empty one keeps the pipeline's own window.
    void OnShowHint(String& AHintStr, bool& ACanShow, THintInfo& AHintInfo);
    // Makes OnShowHint the pipeline's (and removes it when destroyed).
    void Installer();

    const TRenduBulle& Rendu() const { return *FRendu; }

private:
    std::shared_ptr<TRenduBulle> FRendu;
    bool FInstalle = false;
};

// The tip of an entry control: at most 250 pixels wide at 96 DPI.
class TInfoTipWindow : public THintWindow {
public:
    explicit TInfoTipWindow(TWinControl* AControl);
    TWinControl* Control() const { return FControl; }
    // Shows the tip with its top-left at APoint; when it would pass
    // ABounds' right edge it moves vertically instead: above the point when
    // that stays below ABounds' top, else down by its current height.
    // Returns where its client area begins on the screen.
    TPoint DisplayHint(const String& AHint, const TRect& ABounds, TPoint APoint);

private:
    TWinControl* FControl;
};

}  // namespace vx
