#pragma once
// The showcase of the standard controls: buttons, bars, lists, the search
// field, title bars and tab rows, designed at 96 DPI, so that each can be
// looked at on a real display and at any resolution.
//
// Each kind of control gets a section, filled by a function defined in
// its own file and called from the constructor:
//
//   ConstruireBoutons(*this, NouvelleSection(u"Boutons", 80));
//
// Sections go down the left column, then the right one, each where less
// height is used. A section that wants something shown in the pictures
// (a list dropped, a text typed) asks for it with AvantCapture.

#include <functional>
#include <vector>

#include "ui/window/controles/Fiche.h"

namespace vx {

class TPanel;

class TVitrineControles : public TForm {
public:
    explicit TVitrineControles(TComponent* AOwner);

    // A new section with its title, AHauteur pixels high (96 DPI) below
    // the title; the controls go inside, placed from its top-left corner
    // (the title takes the first 24 pixels).
    TPanel* NouvelleSection(const String& ATitre, int AHauteur);
    // AAction runs once the window shows, before the picture is taken.
    void AvantCapture(std::function<void()> AAction);
    // Runs what the sections asked for, in the order they asked.
    void PreparerCapture();

private:
    TPanel* FColonnes[2] = {nullptr, nullptr};
    int FHauteurs[2] = {0, 0};
    std::vector<std::function<void()>> FAvantCapture;
};

}  // namespace vx
