#pragma once
// TWCtrlFrameRect: the structure spy's overlay, a frameless top-level
// window at opacity 150/255 that never takes the mouse or the keyboard,
// laid over the selected control. Its picture is drawn from a
// TypeSurimpression: the outline of the control, its children with their
// tab order, its margins and padding or client area, the controls of the
// same class found, and red triangles where the control sticks out of its
// parent.

#include <QImage>
#include <memory>

#include "support/espion/InspecteurEspion.h"

class QWidget;

namespace vx {

class TVXTreeviewListe;

class TWCtrlFrameRect {
public:
    TWCtrlFrameRect();
    ~TWCtrlFrameRect();
    TWCtrlFrameRect(const TWCtrlFrameRect&) = delete;
    TWCtrlFrameRect& operator=(const TWCtrlFrameRect&) = delete;

    void SetArbre(TVXTreeviewListe* AArbre) { FArbre = AArbre; }
    TVXTreeviewListe* Arbre() const { return FArbre; }

    // Places and paints the overlay; a drawing with nothing to draw keeps
    // the previous picture and place.
    void Dessiner(const TypeSurimpression& ADessin);
    void Montrer();
    void Cacher();
    bool Visible() const;

    // The picture as last drawn and the window (for tests and captures).
    const QImage& Image() const { return FImage; }
    QWidget* Fenetre() const;
    // The width of "0" in the overlay's 8-point bold font.
    int LargeurChiffre() const;

private:
    class TFenetre;
    std::unique_ptr<TFenetre> FFenetre;
    QImage FImage;
    TVXTreeviewListe* FArbre = nullptr;
};

}  // namespace vx
