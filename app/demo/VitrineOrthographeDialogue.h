#pragma once
// The showcase of the spell-check dialog: the dialog over a French text
// with two spelling errors, the first one presented (selected, its
// suggestions listed). Made and filled, not shown: the caller shows it
// (modally, as the editors do) or grabs its picture.

#include "ui/window/controles/Fiche.h"

namespace vx {

TCustomForm* CreerVitrineOrthographeDialogue(TComponent* AOwner);

}  // namespace vx
