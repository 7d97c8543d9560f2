#pragma once
// The fixture of a drawn control alone, without a host: a control of type
// T on two recording canvases, Normal for its plain paint and Alterne for
// its hot one, with a hand cursor of its own over what it lets click.

#include <gtest/gtest.h>

#include "foundation/objects/Possede.h"
#include "ui/controls/dessines/DrawControls.h"
#include "ui/window/CanvasEnregistreur.h"

namespace vx::tests {

template <class T>
class ControleEnregistre : public ::testing::Test {
protected:
    static constexpr TCursor kCurseurClic = 25;

    // At (0, 0), AWidth wide, shown.
    void Montrer(int AWidth) {
        Controle->SetWidth(AWidth);
        Controle->SetVisible(true);
        Controle->SetPosition({0, 0});
    }
    // Paints it at rest on a cleared normal canvas.
    void Peindre() {
        Normal.Vider();
        Controle->SetEtatSurvol(false, Controle->CharSize());
    }

    TCanvasEnregistreur Normal;
    TCanvasEnregistreur Alterne;
    Possede<T> Controle = CreerPossede<T>(nullptr, &Normal, &Alterne, false, kCurseurClic);
};

}  // namespace vx::tests
