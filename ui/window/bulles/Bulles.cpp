/*
 * Decides when a hint is due, fills its record and shows it in a small top-level window. Survol
 * starts FPause or, once the cursor has left the record's zone, goes straight to ActivateHint,
 * which asks the source, then OnShowHint, and gives the text to a fresh window. Cacher stops the
 * three timers and hides; CancelHint also drops the window, the data and the source. Sources are
 * not owned, so Oublier must come before one is freed.
 */
#include "ui/window/bulles/Bulles.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <climits>
#include <utility>

#include "ui/window/Application.h"
#include "ui/window/Dpi.h"
#include "ui/window/Ecrans.h"
#include "ui/window/ecrans/PolicesSysteme.h"

namespace vx {

namespace {

// Below the cursor's point, so that the arrow does not hide the text.
constexpr int kEcartSousCurseur = 20;
// Around the text: as much as the platform's tips leave.
constexpr int kMargeLargeur = 6;
constexpr int kMargeHauteur = 2;

// The part of a hint before "|" (the rest is the long hint of status bars).
String HintCourt(const String& AHint) {
    const auto barre = AHint.find(u'|');
    // "Open|Open a file" gives "Open"; a hint starting with the bar gives an empty text, which
    // shows nothing unless the control or OnShowHint fills it in.
    return barre == String::npos ? AHint : AHint.substr(0, barre);
}

}  // namespace

THintWindow::THintWindow()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      Font(PoliceBulleSysteme()) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    AppliquerPolice();
}

void THintWindow::AppliquerPolice() {
    // Set even when equal to the application's, so as not to follow it;
    // Qt does nothing for the font the window already has.
    setFont(Font.VersQFont());
}

TRect THintWindow::CalcHintRect(int AMaxWidth, const String& AHint,
                                const TDonneesBulle* /*AData*/) {
    AppliquerPolice();
    const QFontMetrics metriques(font());
    // The huge height leaves wrapping to the width alone, and half of INT_MAX keeps the
    // rectangle's sums from overflowing. A text measured at 100 by 15 gives a window of 106 by 17.
    const QRect texte =
        metriques.boundingRect(QRect(0, 0, std::max(1, AMaxWidth), INT_MAX / 2),
                               Qt::AlignLeft | Qt::TextWordWrap, QString::fromStdU16String(AHint));
    return {0, 0, texte.width() + kMargeLargeur, texte.height() + kMargeHauteur};
}

void THintWindow::ActivateHint(const TRect& ARect, const String& AHint) {
    AppliquerPolice();
    FCaption = AHint;
    setGeometry(ARect.Left, ARect.Top, ARect.Largeur(), ARect.Hauteur());
    show();
    // show() does nothing for a window already visible, so a new text in the same rectangle needs
    // its own repaint.
    update();
}

void THintWindow::ActivateHintData(const TRect& ARect, const String& AHint,
                                   const TDonneesBulle* /*AData*/) {
    ActivateHint(ARect, AHint);
}

void THintWindow::paintEvent(QPaintEvent* /*AEvenement*/) {
    QPainter painter(this);
    Application().Proteger([&] { Paint(painter); });
}

void THintWindow::Paint(QPainter& APainter) {
    const QRect tout = rect();
    APainter.fillRect(tout, QColor::fromRgb(CouleurVersQRgb(Color)));
    APainter.setPen(QColor::fromRgb(CouleurVersQRgb(clInfoText)));
    // A one-pixel pen draws one pixel past the rectangle's width and height; shrinking it by one
    // keeps the right and bottom edges inside the window.
    APainter.drawRect(tout.adjusted(0, 0, -1, -1));
    APainter.setPen(QColor::fromRgb(CouleurVersQRgb(Font.Color())));
    APainter.drawText(tout.adjusted(kMargeLargeur / 2, kMargeHauteur / 2, 0, 0),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                      QString::fromStdU16String(FCaption));
}

TGestionBulles::TGestionBulles() {
    for (QTimer* minuterie : {&FPause, &FMasquage, &FReaffichage}) minuterie->setSingleShot(true);
    QObject::connect(&FPause, &QTimer::timeout,
                     [this] { Application().Proteger([this] { ActivateHint(FSource, FEcran); }); });
    // The pending reshow is stopped too, or it would bring the hint back. FSource stays, so
    // further moves on the same control do not show it again.
    QObject::connect(&FMasquage, &QTimer::timeout, [this] {
        FReaffichage.stop();
        if (FFenetre) FFenetre->ReleaseHandle();
    });
    QObject::connect(&FReaffichage, &QTimer::timeout,
                     [this] { Application().Proteger([this] { ActivateHint(FSource, FEcran); }); });
}

TGestionBulles::~TGestionBulles() = default;

void TGestionBulles::SetHintWindowClass(TFabriqueFenetreBulle AFabrique) {
    FFabrique = std::move(AFabrique);
}

THintWindow* TGestionBulles::FenetreBulle() const {
    return FFenetre && FFenetre->isVisible() ? FFenetre.get() : nullptr;
}

void TGestionBulles::Cacher() {
    FPause.stop();
    FMasquage.stop();
    FReaffichage.stop();
    if (FFenetre) FFenetre->ReleaseHandle();
}

void TGestionBulles::CancelHint() {
    Cacher();
    FFenetre.reset();
    FInfo.HintData.reset();
    FSource = nullptr;
}

void TGestionBulles::Oublier(ISourceBulle* ASource) {
    if (ASource == FSource) CancelHint();
}

void TGestionBulles::Survol(ISourceBulle* ASource, TPoint AEcran) {
    if (!ShowHint || !ASource) {
        CancelHint();
        return;
    }
    FEcran = AEcran;
    if (ASource != FSource) {
        // From one hint to the next, the short pause.
        const bool montrait = FenetreBulle() != nullptr;
        // Must follow the visibility test, which it would turn false. With the default pauses, the
        // next hint then comes after 50 ms instead of 500.
        Cacher();
        FSource = ASource;
        FPause.start(montrait ? HintShortPause : HintPause);
        return;
    }
    // Still in the pause, or already hidden: only the stored point has moved on, and the pause is
    // not restarted.
    if (!FenetreBulle()) return;
    const TPoint origine = ASource->ClientToScreen({0, 0});
    const TPoint local{AEcran.X - origine.X, AEcran.Y - origine.Y};
    const TRect& zone = FInfo.CursorRect;
    // Right and bottom are outside: with a zone from 0 to 100, X = 100 runs the pipeline again. A
    // control can thus give each of its parts its own hint.
    if (local.X < zone.Left || local.X >= zone.Right || local.Y < zone.Top ||
        local.Y >= zone.Bottom)
        ActivateHint(ASource, AEcran);
}

void TGestionBulles::ActivateHint(ISourceBulle* ASource, TPoint AEcran) {
    Cacher();
    FSource = ASource;
    FEcran = AEcran;
    if (!ASource || !ShowHint || !ASource->GetShowHint()) return;

    THintInfo info;
    info.HintControl = ASource;
    info.HintWindowClass = FFabrique;
    const TPoint origine = ASource->ClientToScreen({0, 0});
    info.CursorPos = {AEcran.X - origine.X, AEcran.Y - origine.Y};
    info.HintPos = {AEcran.X, AEcran.Y + MulDiv(kEcartSousCurseur, DpiCourant(), kDpiReference)};
    const auto moniteur = Screen::MonitorFromPoint(AEcran);
    const TRect travail = moniteur ? moniteur->WorkareaRect : Screen::WorkAreaRect();
    info.HintMaxWidth = travail.Largeur();
    info.HintColor = HintColor;
    info.CursorRect = ASource->GetClientRect();
    info.HideTimeout = HintHidePause;
    info.HintStr = HintCourt(ASource->GetHint());
    if (!ASource->DemanderBulle(info)) return;
    bool peutMontrer = true;
    // HintStr is passed by reference and is also inside the record, so a change through either is
    // the same change.
    if (OnShowHint) OnShowHint(info.HintStr, peutMontrer, info);
    // The record is kept with its data until the next one: a refused or
    // empty hint frees it then as well as a shown one.
    FInfo = std::move(info);

    if (peutMontrer && !FInfo.HintStr.empty()) {
        auto fenetre = FInfo.HintWindowClass ? FInfo.HintWindowClass() : nullptr;
        if (!fenetre) fenetre = std::make_unique<THintWindow>();
        fenetre->Color = FInfo.HintColor;
        TRect r = fenetre->CalcHintRect(FInfo.HintMaxWidth, FInfo.HintStr, FInfo.HintData.get());
        const int largeur = r.Largeur(), hauteur = r.Hauteur();
        // Inside the work area, the top-left corner first.
        const int gauche =
            std::max(travail.Left, std::min(FInfo.HintPos.X, travail.Right - largeur));
        // With a work area from 0 to 1040 and a hint 20 high due at 1035, min gives 1020. For a
        // hint larger than the area, max wins and its start stays visible.
        const int haut = std::max(travail.Top, std::min(FInfo.HintPos.Y, travail.Bottom - hauteur));
        r = {gauche, haut, gauche + largeur, haut + hauteur};
        fenetre->ActivateHintData(r, FInfo.HintStr, FInfo.HintData.get());
        FFenetre = std::move(fenetre);
        if (FInfo.HideTimeout > 0) FMasquage.start(FInfo.HideTimeout);
    }
    // Started even when nothing was shown, so that a later run can find a text. Each run begins
    // with Cacher, which also stops the hide delay of the previous one.
    if (FInfo.ReshowTimeout > 0) FReaffichage.start(FInfo.ReshowTimeout);
}

TGestionBulles& Bulles() {
    static TGestionBulles bulles;
    static const bool inscrit = [] {
        // Its window must go before the application object tears Qt down.
        qAddPostRoutine([] { bulles.CancelHint(); });
        return true;
    }();
    (void)inscrit;
    return bulles;
}

}  // namespace vx
