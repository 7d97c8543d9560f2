#pragma once
// The structure spy's settings: what its debug panel shows, whether hidden
// controls are listed and what its overlay draws. One copy lives in the
// launcher for the whole process (never on disk); each opening of the spy
// edits a copy that is given back when the window closes, so the choices
// survive from one opening to the next.

#include <array>
#include <cstdint>

#include "ui/drawing/debug/I_InfoDebug.h"

namespace vx {

// What the overlay draws over the selected control.
enum TDrawingType : std::uint8_t {
    dtControls,
    dtMargins,
    dtControl,
    dtFindFormControls,
    dtFindTVControls,
    dtNone
};

struct TypeParametresF11 {
    // Indexed by TypeDebugGenerique.
    std::array<bool, 5> CheckBoxDebugState{};
    bool ShowEfficiency = false;
    bool ShowPictures = false;
    bool ShowInvisibles = false;
    TDrawingType DrawingType = dtControls;

    // Every table and hidden control shown, the overlay on the children,
    // and the debug categories of errors, advice and plain information.
    void Reset() {
        ShowEfficiency = true;
        ShowPictures = true;
        ShowInvisibles = true;
        DrawingType = dtControls;
        CheckBoxDebugState = kCategoriesParDefaut;
    }

    static constexpr std::array<bool, 5> kCategoriesParDefaut{true,   // dgErreur
                                                              true,   // dgRecommande
                                                              false,  // dgInfosColonnes
                                                              false,  // dgInfosMenu
                                                              true};  // dgInfos
};

}  // namespace vx
