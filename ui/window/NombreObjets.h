#pragma once
// How many of the window layer's objects are alive now: the windows that
// hold a number, and the bitmaps. A developer tool shows them where a
// leak would show first. The windows are counted on the UI thread only;
// bitmaps from any thread.

namespace vx {

int NombreFenetres();
int NombreBitmaps();

}  // namespace vx
