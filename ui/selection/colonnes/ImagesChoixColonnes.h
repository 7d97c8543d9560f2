#pragma once
// The chooser's level pictures are strips of six state images side by side
// (normal, disabled, pressed, down, mouse over, down with the mouse over),
// as the lists' expand buttons take them; a cell shows only the first.
// The grid's painters draw a picture by its resource name, so the first
// state is made a resource of its own, once, beside the strip (and beside
// its double master, which the image cache takes above 96 DPI).
//
//   AInfos.FRightElementInfos.push_back(TElementInfo::CreatePng(
//       RessourcePremierEtat(u"DeployerPourListe2"), u"", vaCenter));

#include "foundation/core/Types.h"

namespace vx {

// The name of the resource holding the first sixth of strip ANom (width
// div 6), registered on the first call; ANom itself when the program holds
// no such strip (the cache then shows its missing-picture mark and the
// name is traced as missing).
String RessourcePremierEtat(StringView ANom);

}  // namespace vx
