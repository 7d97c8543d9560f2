/*
 * Keeps or drops a drawing by comparing its box, widened by a margin for its kind, with the
 * visible band, and counts the outcome.
 */
#include "ui/controls/visionneuse/HoteVisible.h"

namespace vx {

bool THoteVisible::Passer(const TEncreHtml& AEncre) {
    int marge = 2;
    if (AEncre.Genre == ehRemplissage)
        marge = 0;
    else if (AEncre.Genre == ehPlume)
        marge = AEncre.Plume->Largeur + 1;
    const TRect& r = AEncre.Boite;
    // With the band's top at 100, a box ending at 97 drawn with a pen of 3 gets margin 4: 101
    // passes 100, so it is drawn.
    const bool visible = r.Right + marge > FVisible.Left && r.Left - marge < FVisible.Right &&
                         r.Bottom + marge > FVisible.Top && r.Top - marge < FVisible.Bottom;
    ++(visible ? FDessines : FEcartes);
    return visible;
}

}  // namespace vx
