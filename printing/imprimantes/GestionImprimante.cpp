#include "printing/imprimantes/GestionImprimante.h"

#include "foundation/core/Exception.h"
#include "printing/ChainesImpression.h"
#include "ui/controls/messages/I_MessageSimple.h"

namespace vx {

namespace {

void Signaler(const String& ATexte) {
    I_MessageSimple::AfficherInformation(
        ATexte, ChargerChaineRessource(ChainesImpression_RS_ImpressionImpossible));
}

String AvecDetail(const String& ADetail) {
    return ChargerChaineRessource(Utilitaire_GestionImprimante_RS_ProblemeDriverImprimante) +
           u":\r\n" + ADetail;
}

}  // namespace

bool TUtilitaireGestionImprimante::ImprimanteParDefautExiste() {
    try {
        IListeImprimantes& liste = ListeImprimantes();
        const int nombre = liste.Nombre();
        if (nombre <= 0 || liste.Index() < 0) return false;
        if (liste.Index() >= nombre) liste.SetIndex(-1);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TUtilitaireGestionImprimante::ImprimanteDisponible() {
    int nombre = 0;
    try {
        nombre = ListeImprimantes().Nombre();
    } catch (const Exception& e) {
        // The list cannot even be counted: the same two boxes as a failure
        // to read the current printer.
        Signaler(AvecDetail(e.Message()));
        Signaler(ChargerChaineRessource(Utilitaire_GestionImprimante_RS_ProblemeDriverImprimante));
        return false;
    }
    if (nombre <= 0) {
        Signaler(
            ChargerChaineRessource(Utilitaire_GestionImprimante_RS_AucuneImprimanteDisponible));
        return false;
    }
    if (!ImprimanteParDefautExiste()) {
        Signaler(ChargerChaineRessource(Utilitaire_GestionImprimante_RS_AucuneImprimanteParDefaut));
        return false;
    }
    TReglagesPeripherique* handle = nullptr;
    if (!GetPrinterHandle(handle)) {
        Signaler(ChargerChaineRessource(Utilitaire_GestionImprimante_RS_ProblemeDriverImprimante));
        return false;
    }
    return true;
}

bool TUtilitaireGestionImprimante::GetPrinterHandle(TReglagesPeripherique*& AHandle) {
    AHandle = nullptr;
    try {
        IListeImprimantes& liste = ListeImprimantes();
        const int nombre = liste.Nombre();
        if (liste.Index() < nombre) {
            AHandle = liste.ReglagesCourants();
            return AHandle != nullptr;
        }
        if (nombre > 0) liste.SetIndex(0);
        return false;
    } catch (const Exception& e) {
        AHandle = nullptr;
        Signaler(AvecDetail(e.Message()));
        return false;
    }
}

bool TUtilitaireGestionImprimante::GetDevMode(TReglagesPeripherique* AHandle,
                                              TReglagesPeripherique*& ADevMode) {
    ADevMode = AHandle;
    if (ADevMode == nullptr) {
        Signaler(AvecDetail(u"Aucun réglage de périphérique pour cette imprimante"));
        throw EAbort(ChargerChaineRessource(ChainesImpression_RS_ImpressionImpossible));
    }
    return true;
}

}  // namespace vx
