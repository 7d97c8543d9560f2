#pragma once
// TVXGaugeInfinie: an indeterminate progress bar. A row of NbImage small
// pictures (plain squares of Couleur when the picture is empty) slides from
// left to right across a framed strip and enters again from the left, for
// as long as a task of unforeseeable length runs.
//
// The motion is computed by a worker thread (TAnimationThread) about every
// 10 ms. A worker may not paint on a window here, so each step renders the
// inner strip into an off-screen image under the gauge's lock, and the UI
// thread is told (a queued call) to show it at its next paint. The
// animation therefore pauses while the UI thread is busy, but the worker
// never touches a window.
//
// The gauge starts paused. Each Arreter pauses once more, each Demarrer
// undoes one Arreter; Demarrer while not paused is ignored, so an extra
// start can neither release a pause it did not take nor drive the depth
// below zero. With StartAuto, becoming visible starts the gauge and
// becoming hidden pauses it. Destroying a gauge, paused or not, ends its
// thread at once: the thread is woken, not left to finish a step.

#include <QImage>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "foundation/threads/Thread.h"
#include "platform/synchronisation/Evenement.h"
#include "ui/window/Bitmap.h"
#include "ui/window/controles/ControleFenetre.h"

class QObject;

namespace vx {

class TVXGaugeInfinie;

// When the animation thread takes its next step.
class ICadenceJauge {
public:
    virtual ~ICadenceJauge() = default;
    // Blocks until the next step is due (True) or AReveil is signalled
    // (False: the thread looks at its state again without stepping).
    virtual bool AttendrePas(plateforme::Evenement& AReveil) = 0;
};

// A step every 10 ms.
class TCadenceJauge final : public ICadenceJauge {
public:
    bool AttendrePas(plateforme::Evenement& AReveil) override;
};

class TAnimationThread final : public TThread {
public:
    // Created suspended; the gauge starts it.
    TAnimationThread(TVXGaugeInfinie* AGauge, std::unique_ptr<ICadenceJauge> ACadence);
    // Stops the thread (woken at once) and waits for it.
    ~TAnimationThread() override;

    // Read under the gauge's lock.
    int Position() const;
    HWND Wnd() const;
    int HauteurCarre() const;
    int LargeurCarre() const;
    // Steps taken since the thread started.
    int NombrePas() const;

    // Bounded waits for tests and diagnostics: True once the thread has
    // taken at least ANombre steps / is blocked in a pause.
    bool AttendreNombrePas(int ANombre, int ADelaiMs) const;
    bool AttendreBlocageEnPause(int ADelaiMs) const;

    // Ends a wait for the cadence early (pause, end).
    void Reveiller();

protected:
    void Execute() override;

private:
    friend class TVXGaugeInfinie;
    // Asks the thread to end, wakes it wherever it waits, waits for it.
    void Finir();
    // A field read under the gauge's lock.
    template <class T>
    T Lu(const T& AChamp) const;
    // One step: moves the row and renders the strip. Under the lock.
    void UnPas();

    TVXGaugeInfinie* FGauge;  // not owned
    std::unique_ptr<ICadenceJauge> FCadence;
    plateforme::Evenement FReveil;
    // Written by both threads under the gauge's lock.
    int FPosition = 0;
    HWND FWnd = 0;
    int FHauteurCarre = 0;
    int FLargeurCarre = 0;
    int FMarge = 0;
    int FNombrePas = 0;
    bool FBloqueEnPause = false;
};

class TVXGaugeInfinie : public TCustomControl {
public:
    // A null cadence steps every 10 ms.
    explicit TVXGaugeInfinie(TComponent* AOwner, std::unique_ptr<ICadenceJauge> ACadence = nullptr);
    ~TVXGaugeInfinie() override;

    bool StartAuto() const { return FStartAuto; }
    void SetStartAuto(bool AValeur) { FStartAuto = AValeur; }
    TColor CouleurFond() const { return FCouleurFond; }
    void SetCouleurFond(TColor AValeur);
    int NbImage() const { return FNbImage; }
    // At least one picture.
    void SetNbImage(int AValeur);
    bool ChangeCouleurPicture() const { return FChangeCouleurPicture; }
    void SetChangeCouleurPicture(bool AValeur);
    TColor Couleur() const { return FCouleur; }
    void SetCouleur(TColor AValeur);
    // The key colour of the picture over the background (fuchsia).
    TColor CouleurTransparente() const { return FCouleurTransparente; }
    void SetCouleurTransparente(TColor AValeur);

    // The picture of one step (the resource "ImageJaugeInfinie" on a
    // fuchsia background at first), and the strip of NbImage copies built
    // from it (nullptr while the picture is empty).
    const TBitmap& Image() const { return FImage; }
    const TBitmap* Bande() const { return FBande.get(); }
    // Replaces the picture (an empty image: plain squares) and rebuilds
    // the strip.
    void SetImage(const QImage& AImage);

    // Start or resume; pause. Both do nothing while the window is not made.
    void Demarrer();
    void Arreter();
    bool EnPause() const { return FNbVerrous > 0; }
    int NbVerrous() const { return FNbVerrous; }
    // The gap between pictures and the inner margin, in pixels.
    int Marge() const { return FMarge; }

    TAnimationThread* ThreadAnimation() const { return FThreadAnimation.get(); }
    // The last strip the thread rendered (null while paused).
    QImage Trame() const;

    void Dispatch(TMessage& AMessage) override;

protected:
    void Paint() override;
    void DestroyWnd() override;
    void Resize() override;

private:
    friend class TAnimationThread;

    void ImageChangee();
    void ConstruireBande();
    void Recolorer();
    // Copies what the thread draws with, under the lock.
    void PublierEtat();
    void PresenterTrame();

    bool FStartAuto = false;
    TColor FCouleurFond = clWhite;
    int FNbImage = 3;
    bool FChangeCouleurPicture = false;
    TColor FCouleur = clRed;
    TColor FCouleurTransparente = clFuchsia;
    int FMarge = 0;
    TBitmap FImage;
    std::unique_ptr<TBitmap> FBande;
    int FNbVerrous = 0;  // UI thread only

    // The lock of the thread's step and of what it draws with.
    mutable std::mutex FSection;
    mutable std::condition_variable FEtatThread;
    int FPauseThread = 0;  // FNbVerrous as the thread sees it
    struct TEtatDessin {
        int Largeur = 0;
        QRgb Fond = 0;
        QRgb Carre = 0;
        int NbImage = 3;
        bool SansImage = false;
        QImage Bande;  // key colour made transparent
    } FDessin;
    QImage FTrame;

    std::unique_ptr<QObject> FRelais;  // receives the thread's queued calls
    std::unique_ptr<TAnimationThread> FThreadAnimation;
};

}  // namespace vx
