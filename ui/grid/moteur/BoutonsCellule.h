#pragma once
// THtmlDebugButton: the button the paint pass puts on each HTML document it
// drew while the library option debug is on. It carries the document; its
// click opens the document's source in the source window
// (TVelmontListe::OnShowSourceButtonClick). The next pass replaces it.

#include "ui/grid/colonnes/BoutonCellule.h"

namespace vx {

class THtmlDocument;
class TVelmontListe;

class THtmlDebugButton : public TCellButton {
public:
    THtmlDebugButton(TVelmontListe& AGrille, THtmlDocument* ADocument);

    THtmlDocument* Document() const { return FDocument; }

private:
    THtmlDocument* FDocument;
};

}  // namespace vx
