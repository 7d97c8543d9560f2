#pragma once
// The window system's file chooser, declared here so that code below the
// window layer can ask for a file; the window layer registers its dialog.
// Without windows nothing is chosen.

#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"

namespace vx {

class IChoixFichier : public IInterface {
public:
    static constexpr TGUID IID = Guid("{4B9D2F70-1E85-4A3C-9C6B-F08E5D3A7B21}");
    // A file to open: True with its path in AChemin, False when the user
    // cancelled. AFiltre is "Label|*.ext|..."; AChemin gives the initial path.
    virtual bool ChoisirFichierAOuvrir(const String& ATitre, const String& AFiltre,
                                       String& AChemin) = 0;
};

// The chooser in place (never empty) and its replacement (nullptr puts the
// one that chooses nothing back); returns the one replaced.
RefPtr<IChoixFichier> ChoixFichier();
RefPtr<IChoixFichier> DefinirChoixFichier(RefPtr<IChoixFichier> AChoix);

}  // namespace vx
