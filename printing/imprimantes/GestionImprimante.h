#pragma once
// The questions printing asks of the printer list before it starts. Every
// problem is told to the user at once, in a box titled "Impression
// impossible !", so that callers only test the answer.

#include "foundation/core/ChaineRessource.h"
#include "printing/imprimantes/ListeImprimantes.h"

namespace vx {

VX_RESOURCESTRING(Utilitaire_GestionImprimante_RS_AucuneImprimanteDisponible,
                  u"Aucune imprimante n'est disponible");
VX_RESOURCESTRING(Utilitaire_GestionImprimante_RS_AucuneImprimanteParDefaut,
                  u"Aucune imprimante par défaut");
VX_RESOURCESTRING(Utilitaire_GestionImprimante_RS_ProblemeDriverImprimante,
                  u"Erreur à la récupération du driver d'imprimante");

class TUtilitaireGestionImprimante {
public:
    TUtilitaireGestionImprimante() = delete;

    // True when the list holds a printer and the current index is one; an
    // index past the end goes back to the default printer (-1). No box.
    static bool ImprimanteParDefautExiste();
    // A printer, a default one and its settings, or a box and False.
    static bool ImprimanteDisponible();
    // The current printer's settings, which the list keeps; False when
    // there are none (an index past the end then selects the first
    // printer). A failure of the list is told with its detail.
    static bool GetPrinterHandle(TReglagesPeripherique*& AHandle);
    // The settings behind a handle; a null handle is told and aborts the
    // action (EAbort "Impression impossible !"), so the result is never
    // null.
    static bool GetDevMode(TReglagesPeripherique* AHandle, TReglagesPeripherique*& ADevMode);
};

}  // namespace vx
