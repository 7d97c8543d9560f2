#pragma once
// The main of the bench programs that paint through the window layer: the
// allocator policy, Qt started headless (unless QT_QPA_PLATFORM says
// otherwise) with one Qt pixel per device pixel, the stand-in fonts
// registered, then the benchmarks with their summary.

#include <QApplication>
#include <QtGlobal>

#include "bench/PolitiqueAllocateur.h"
#include "bench/RapportBench.h"
#include "ui/window/Dpi.h"
#include "ui/window/FacesPolice.h"

namespace vx::bench {

inline int ExecuterAvecQt(int argc, char** argv, TRapportAvecResume::TResume AResume) {
    AppliquerPolitiqueAllocateur(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ActiverPixelsPhysiques();
    QApplication application(argc, argv);
    InscrirePolicesSubstitution();
    return ExecuterAvecResume(argc, argv, std::move(AResume));
}

}  // namespace vx::bench
