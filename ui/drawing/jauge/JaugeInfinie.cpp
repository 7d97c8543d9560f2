/*
 * Slides a row of pictures across a strip, with the drawing split between two threads. The UI
 * thread owns the properties and copies what drawing needs into FDessin under FSection; the worker
 * moves the row, renders FTrame under the same lock and queues a call that invalidates the inner
 * area, and Paint then draws the latest frame. A pause travels as a depth: FNbVerrous belongs to
 * the UI thread and FPauseThread is its copy for the worker. A waiting worker has two places to
 * sleep, the condition variable in a pause and the event between steps, so whoever stops it must
 * reach the right one.
 */
#include "ui/drawing/jauge/JaugeInfinie.h"

#include <QMetaObject>
#include <QObject>
#include <QPainter>
#include <algorithm>
#include <chrono>

#include "foundation/objects/ErreurAbandonnee.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/couleurs/RecolorationBitmap.h"
#include "ui/drawing/couleurs/UtilitairesCouleur.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/drawing/images/Ressources.h"

namespace vx {

namespace {

constexpr int kPeriodePasMs = 10;

// The strip as the thread draws it: pixels of the key colour left out.
QImage BandeSansCle(const TBitmap& ABande, TColor ACle) {
    // With one 32-bit value per pixel the rows can be edited as QRgb; scanLine detaches the data,
    // so the gauge's own strip keeps its key colour.
    QImage image = ABande.Image().convertToFormat(QImage::Format_ARGB32);
    // The alpha byte is masked off here and in the comparison, so a key pixel matches whatever its
    // alpha.
    const QRgb cle = CouleurVersQRgb(ColorToRGB(ACle)) & 0xFFFFFFu;
    for (int y = 0; y < image.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((ligne[x] & 0xFFFFFFu) == cle) ligne[x] = 0;
    }
    return image;
}

}  // namespace

bool TCadenceJauge::AttendrePas(plateforme::Evenement& AReveil) {
    // Running out the delay is the normal case and means a step is due; a signalled event gives
    // false.
    return plateforme::AttendreObjet(AReveil, kPeriodePasMs) == plateforme::kAttenteDelaiEcoule;
}

// ---------------------------------------------------------------------------

TAnimationThread::TAnimationThread(TVXGaugeInfinie* AGauge, std::unique_ptr<ICadenceJauge> ACadence)
    : FGauge(AGauge), FCadence(std::move(ACadence)) {
    FReveil.Creer(false, false);
}

// The gauge must still exist here, since Finir takes its lock. After the gauge's destructor has
// called Finir, this second call finds the thread already ended.
TAnimationThread::~TAnimationThread() {
    Finir();
}

void TAnimationThread::Finir() {
    {
        // Under the lock, so that a thread about to block in a pause sees it.
        std::lock_guard verrou(FGauge->FSection);
        Terminate();
    }
    // The thread may sleep in a pause or between two steps: the notification ends the first wait,
    // the event the second. WaitFor comes after the lock is released, because the thread must take
    // it again to leave either wait.
    FGauge->FEtatThread.notify_all();
    Reveiller();
    WaitFor();
}

void TAnimationThread::Reveiller() {
    FReveil.Signaler();
}

// The field comes in by reference so that it is read after the lock is taken; passed by value, it
// would be read by the caller before.
template <class T>
T TAnimationThread::Lu(const T& AChamp) const {
    std::lock_guard verrou(FGauge->FSection);
    return AChamp;
}

int TAnimationThread::Position() const {
    return Lu(FPosition);
}
HWND TAnimationThread::Wnd() const {
    return Lu(FWnd);
}
int TAnimationThread::HauteurCarre() const {
    return Lu(FHauteurCarre);
}
int TAnimationThread::LargeurCarre() const {
    return Lu(FLargeurCarre);
}
// Counts steps whose frame was skipped too, since the counter goes up after UnPas whatever was
// drawn.
int TAnimationThread::NombrePas() const {
    return Lu(FNombrePas);
}

bool TAnimationThread::AttendreNombrePas(int ANombre, int ADelaiMs) const {
    std::unique_lock verrou(FGauge->FSection);
    return FGauge->FEtatThread.wait_for(verrou, std::chrono::milliseconds(ADelaiMs),
                                        [&] { return FNombrePas >= ANombre; });
}

bool TAnimationThread::AttendreBlocageEnPause(int ADelaiMs) const {
    std::unique_lock verrou(FGauge->FSection);
    return FGauge->FEtatThread.wait_for(verrou, std::chrono::milliseconds(ADelaiMs),
                                        [&] { return FBloqueEnPause; });
}

// The lock is held throughout the loop except during the two waits, so a step is never seen half
// done by the UI thread.
void TAnimationThread::Execute() {
    TVXGaugeInfinie& gauge = *FGauge;
    std::unique_lock verrou(gauge.FSection);
    while (!Terminated()) {
        if (gauge.FPauseThread > 0) {
            FBloqueEnPause = true;
            gauge.FEtatThread.notify_all();
            // Waiting releases FSection, which lets Demarrer and Finir change the state tested
            // here. A Demarrer that only lowers the depth from 2 to 1 leaves the thread asleep.
            gauge.FEtatThread.wait(verrou, [&] { return Terminated() || gauge.FPauseThread == 0; });
            FBloqueEnPause = false;
            continue;
        }
        // Released for the length of the wait; otherwise setters, Paint and Arreter would block
        // for the whole period.
        verrou.unlock();
        const bool du = FCadence->AttendrePas(FReveil);
        verrou.lock();
        // Paused or told to end while waiting: no step.
        if (!du || Terminated() || gauge.FPauseThread > 0) continue;
        UnPas();
        ++FNombrePas;
        gauge.FEtatThread.notify_all();
        // The call runs in the thread FRelais belongs to. Being queued, it does not run here,
        // where FSection is still held and Trame() would block on it.
        QMetaObject::invokeMethod(
            gauge.FRelais.get(), [g = &gauge] { g->PresenterTrame(); }, Qt::QueuedConnection);
    }
}

// Moves the row by half a margin, 1 px for a margin of 2, then draws it in coordinates of the
// inner strip. A negative position is a row still entering from the left.
void TAnimationThread::UnPas() {
    const auto& dessin = FGauge->FDessin;
    FPosition += FMarge / 2;
    try {
        const int largeur = dessin.Largeur - 2 * FMarge;
        // No window (the gauge is stopped) or no room inside the margins: the row moves but no
        // frame is made.
        if (FWnd != 0 && largeur > 0 && FHauteurCarre > 0) {
            QImage trame(largeur, FHauteurCarre, QImage::Format_RGB32);
            trame.fill(dessin.Fond);
            QPainter peintre(&trame);
            if (dessin.SansImage) {
                for (int i = 0; i < dessin.NbImage; ++i)
                    peintre.fillRect(i * FLargeurCarre + i * FMarge + FPosition, 0, FLargeurCarre,
                                     FHauteurCarre, QColor::fromRgb(dessin.Carre));
            } else if (!dessin.Bande.isNull()) {
                peintre.drawImage(FPosition, 0, dessin.Bande);
            }
            // The painter must let go of the image before it is moved into FTrame.
            peintre.end();
            FGauge->FTrame = std::move(trame);
        }
    } catch (...) {
        // A frame that cannot be drawn is skipped; the row keeps moving.
        AbandonnerErreur(u"TAnimationThread.UnPas");
    }
    // With a width of 100, a margin of 2 and three 16 px squares, the row restarts at 2 - 3 * 18 =
    // -52 once it reaches 98. It is 52 px wide, so it stands just outside the left edge.
    if (FPosition >= dessin.Largeur - FMarge)
        FPosition = FMarge - dessin.NbImage * (FMarge + FLargeurCarre);
}

// ---------------------------------------------------------------------------

TVXGaugeInfinie::TVXGaugeInfinie(TComponent* AOwner, std::unique_ptr<ICadenceJauge> ACadence)
    : TCustomControl(AOwner) {
    ControlStyle |= csOpaque;
    SetBounds(0, 0, 100, 20);
    FMarge = VXDPI::ValeurSelonDPI(2);
    FRelais = std::make_unique<QObject>();
    // The gauge starts paused.
    FNbVerrous = 1;
    // Set without the lock, as the thread has not started yet. It will find a depth of 1 and block
    // before any step.
    FPauseThread = 1;
    FThreadAnimation = std::make_unique<TAnimationThread>(
        this, ACadence ? std::move(ACadence) : std::make_unique<TCadenceJauge>());
    FThreadAnimation->FMarge = VXDPI::ValeurSelonDPI(2);
    // Where the row stands before any start (no square size known yet).
    FThreadAnimation->FPosition = FThreadAnimation->FMarge - FNbImage * FThreadAnimation->FMarge;
    // The clear parts become fuchsia, the initial FCouleurTransparente, which BandeSansCle later
    // takes out again.
    if (auto png = ChargerPngRessource(u"ImageJaugeInfinie"))
        png->InitTransparentBitmap(FImage, clFuchsia);
    ImageChangee();
    // Started last, once the margin, the position and the published state are in place.
    FThreadAnimation->Start();
}

TVXGaugeInfinie::~TVXGaugeInfinie() {
    // The thread reads this gauge: it ends before any member goes.
    if (FThreadAnimation) FThreadAnimation->Finir();
    // The thread goes before FRelais, which it uses to queue its calls.
    FThreadAnimation.reset();
    FRelais.reset();  // drops the presentations still queued
}

void TVXGaugeInfinie::SetCouleurFond(TColor AValeur) {
    if (AValeur == FCouleurFond) return;
    FCouleurFond = AValeur;
    PublierEtat();
    Invalidate();
}

void TVXGaugeInfinie::SetNbImage(int AValeur) {
    AValeur = std::max(AValeur, 1);
    if (AValeur == FNbImage) return;
    FNbImage = AValeur;
    // Rebuilding publishes the state as well; the call below serves the plain squares, which have
    // no strip.
    if (FBande) ConstruireBande();
    PublierEtat();
}

void TVXGaugeInfinie::SetCouleur(TColor AValeur) {
    if (AValeur == FCouleur) return;
    FCouleur = AValeur;
    // Recoloured before publishing, so that the strip and the square colour reach the thread in
    // agreement.
    if (FChangeCouleurPicture && !FImage.Empty()) Recolorer();
    PublierEtat();
}

void TVXGaugeInfinie::SetChangeCouleurPicture(bool AValeur) {
    if (AValeur == FChangeCouleurPicture) return;
    FChangeCouleurPicture = AValeur;
    // Recolouring cannot be undone: turning it off keeps the picture.
    if (FChangeCouleurPicture && !FImage.Empty()) Recolorer();
}

void TVXGaugeInfinie::SetCouleurTransparente(TColor AValeur) {
    if (AValeur == FCouleurTransparente) return;
    FCouleurTransparente = AValeur;
    // The strip needs no rebuilding: it still holds the key pixels, and publishing filters it
    // afresh with the new colour.
    PublierEtat();
}

void TVXGaugeInfinie::SetImage(const QImage& AImage) {
    if (AImage.isNull())
        FImage.SetSize(0, 0);
    else
        FImage.Assign(AImage);
    ImageChangee();
}

void TVXGaugeInfinie::ImageChangee() {
    if (FImage.Empty()) {
        FBande.reset();
    } else {
        if (!FBande) FBande = std::make_unique<TBitmap>();
        ConstruireBande();
    }
    PublierEtat();
}

// FBande must exist. A height of 20 with a margin of 2 gives a side of 16 and, for three pictures,
// a strip of 3 * 16 + 2 * 2 = 52 px. A control lower than its two margins gives a side of 0.
void TVXGaugeInfinie::ConstruireBande() {
    FMarge = VXDPI::ValeurSelonDPI(2);
    const int cote = std::max(Height() - 2 * FMarge, 0);
    FBande->SetSize(cote * FNbImage + (FNbImage - 1) * FMarge, cote);
    TCanvas& canvas = FBande->Canvas();
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = clWhite;
    canvas.FillRect(TRect{0, 0, FBande->Width(), FBande->Height()});
    // The picture goes in with its key colour, which the thread leaves out
    // over the background: copied as a key-coloured bitmap, those pixels
    // would stay white.
    const bool transparente = FImage.Transparent;
    FImage.Transparent = false;
    TRect carre{0, 0, cote, cote};
    for (int i = 0; i < FNbImage; ++i) {
        canvas.StretchDraw(carre, FImage);
        carre.Left += cote + FMarge;
        carre.Right += cote + FMarge;
    }
    FImage.Transparent = transparente;
    PublierEtat();
}

void TVXGaugeInfinie::Recolorer() {
    TBitmapChangeColor recoloration;
    // Measured on the picture as it now stands, so a second colour change starts from the pixels
    // the first one left.
    const TColor dominante = TUtilitairesCouleur::CouleurDominante(FImage);
    recoloration.AjouterCouleursEnCorrespondance(dominante, FCouleur);
    if (ColorToRGB(dominante) != ColorToRGB(FCouleur)) {
        recoloration.ChangeImage(FImage);
        if (FBande) ConstruireBande();
    }
}

void TVXGaugeInfinie::PublierEtat() {
    // The pixel loop runs before the lock is taken, so a step waits only for the short copy below.
    // Callers must not hold FSection, which is not recursive.
    QImage bande = FBande ? BandeSansCle(*FBande, FCouleurTransparente) : QImage();
    std::lock_guard verrou(FSection);
    FDessin.Largeur = Width();
    FDessin.Fond = CouleurVersQRgb(ColorToRGB(FCouleurFond));
    FDessin.Carre = CouleurVersQRgb(ColorToRGB(FCouleur));
    FDessin.NbImage = FNbImage;
    FDessin.SansImage = FImage.Empty();
    FDessin.Bande = std::move(bande);
}

QImage TVXGaugeInfinie::Trame() const {
    std::lock_guard verrou(FSection);
    // The copy stays valid while the thread goes on: a step replaces FTrame with a new image and
    // never draws into the old one.
    return FTrame;
}

void TVXGaugeInfinie::Demarrer() {
    if (!HandleAllocated() || !FThreadAnimation) return;
    // Not paused: nothing to undo.
    if (FNbVerrous <= 0) return;
    {
        std::lock_guard verrou(FSection);
        TAnimationThread& thread = *FThreadAnimation;
        thread.FWnd = Handle();
        // The size may have changed during the pause, when Resize leaves these fields alone, so
        // they are computed again here.
        thread.FHauteurCarre = Height() - 2 * thread.FMarge;
        thread.FLargeurCarre = thread.FHauteurCarre;
        --FNbVerrous;
        FPauseThread = FNbVerrous;
    }
    FEtatThread.notify_all();
}

void TVXGaugeInfinie::Arreter() {
    if (!HandleAllocated() || !FThreadAnimation) return;
    ++FNbVerrous;
    {
        // Taking the lock waits for a step under way to end.
        std::lock_guard verrou(FSection);
        FPauseThread = FNbVerrous;
        // The next start enters at the left margin instead of resuming where the row stood.
        FThreadAnimation->FPosition = FMarge;
        FThreadAnimation->FWnd = 0;
        FTrame = QImage();
    }
    // Cuts the wait between steps short, so the thread sees the new depth and blocks at once.
    FThreadAnimation->Reveiller();
    Invalidate();
}

void TVXGaugeInfinie::PresenterTrame() {
    // A call queued before a pause may arrive after it and must then do nothing.
    if (!HandleAllocated() || EnPause()) return;
    const TRect interieur{FMarge, FMarge, Width() - FMarge, Height() - FMarge};
    InvalidateRect(&interieur, false);
}

void TVXGaugeInfinie::Dispatch(TMessage& AMessage) {
    TCustomControl::Dispatch(AMessage);
    if (AMessage.Msg == CM_SHOWINGCHANGED && FStartAuto) {
        if (Showing())
            Demarrer();
        else
            Arreter();
    }
}

void TVXGaugeInfinie::DestroyWnd() {
    // Arreter does nothing without a window handle, so it must run before the base class destroys
    // it. A window that was never started adds no pause.
    if (FThreadAnimation && FThreadAnimation->Wnd() != 0) Arreter();
    TCustomControl::DestroyWnd();
}

void TVXGaugeInfinie::Resize() {
    TCustomControl::Resize();
    // A new height changes the pictures' side: the strip and the running
    // thread's squares follow it.
    if (FBande && FBande->Height() != std::max(Height() - 2 * FMarge, 0)) ConstruireBande();
    // A paused thread is left alone, as Demarrer sets its sides.
    if (FThreadAnimation && !EnPause()) {
        std::lock_guard verrou(FSection);
        FThreadAnimation->FHauteurCarre = Height() - 2 * FThreadAnimation->FMarge;
        FThreadAnimation->FLargeurCarre = FThreadAnimation->FHauteurCarre;
    }
    PublierEtat();
}

void TVXGaugeInfinie::Paint() {
    TCustomControl::Paint();
    TCanvas& canvas = *Canvas();
    const TRect r = ClientRect();
    try {
        const TColor bord = VXJeuxCouleurs::JeuNeutre().CouleurMoyen;
        canvas.Pen.Style = psSolid;
        canvas.Pen.Color = bord;
        canvas.Brush.Style = bsSolid;
        canvas.Brush.Color = FCouleurFond;
        canvas.Rectangle(r);
        const int w = r.Right - r.Left, h = r.Bottom - r.Top;
        // The pixels just inside the four corners take the border colour: for 100 x 20 these are
        // (1,1), (1,18), (98,1) and (98,18).
        canvas.SetPixel(1, 1, bord);
        canvas.SetPixel(1, h - 2, bord);
        canvas.SetPixel(w - 2, 1, bord);
        canvas.SetPixel(w - 2, h - 2, bord);
        // One copy serves both the test and the drawing, so the thread cannot swap the frame in
        // between.
        const QImage trame = Trame();
        if (!EnPause() && !trame.isNull()) {
            TBitmap image;
            image.Assign(trame);
            canvas.Draw(FMarge, FMarge, image);
        }
    } catch (...) {
        // A paint that fails leaves the window as it is.
        AbandonnerErreur(u"TVXGaugeInfinie.Paint");
    }
}

}  // namespace vx
