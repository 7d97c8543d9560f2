/*
 * Renders an object or interface to a string by running a formatter over a temporary memory
 * stream, then reading that stream back. The four public functions differ only in the formatter
 * they create and the write call they pass; Rendre does the rest, including freeing the formatter.
 */
#include "serialisation/formatters/RenduTrace.h"

#include <functional>

#include "foundation/core/Exception.h"
#include "foundation/objects/Possede.h"
#include "foundation/streams/FluxTexte.h"
#include "foundation/text/Encodage.h"
#include "serialisation/formats/FormatsSerialisation.h"
#include "serialisation/formatters/FormateurTexte.h"
#include "serialisation/formatters/FormateurXml.h"

namespace vx {

namespace {

// Takes ownership of AFormateur. AFlux stays the caller's and must outlive the call, as the
// formatter writes into it.
String Rendre(TCustomFormateur* AFormateur, TFluxMemoireTexte& AFlux,
              const std::function<void(TCustomFormateur&)>& AEcrire) {
    // Formatters are freed by their creator (not by their last release).
    const Possede<TCustomFormateur> formateur(AFormateur);
    // Only the writing is covered. When it fails, the text written so far is dropped and the
    // message alone is returned; exceptions of other types pass through.
    try {
        AEcrire(*formateur);
    } catch (const Exception& e) {
        return e.Message();
    }
    String texte;
    // Writing leaves the position after the text, so without this rewind the read would not start
    // at the beginning.
    AFlux.SetPosition(0);
    AFlux.LireContenu(texte, TEncodage::UTF8());
    return texte;
}

// The formatter is given the address of AFlux and its encoding, UTF-8, the same one Rendre decodes
// with.
TCustomFormateur* FormateurTexte(TFluxMemoireTexte& AFlux) {
    return Creer<TFormateurTexte>(&TEncodage::UTF8(), &AFlux, String(), String(u"  "));
}

TCustomFormateur* FormateurXml(TFluxMemoireTexte& AFlux) {
    return Creer<TFormateurXml>(&AFlux);
}

}  // namespace

String TexteTraceInterface(IInterface* AInterface) {
    TFluxMemoireTexte flux;
    return Rendre(FormateurTexte(flux), flux, [&](TCustomFormateur& F) {
        F.WriteInterface(AInterface, TFSPourTrace::Classe());
    });
}

String TexteTraceObjet(TObject* AObjet) {
    TFluxMemoireTexte flux;
    return Rendre(FormateurTexte(flux), flux,
                  [&](TCustomFormateur& F) { F.WriteObjet(AObjet, TFSPourTrace::Classe()); });
}

String XmlTraceInterface(IInterface* AInterface) {
    TFluxMemoireTexte flux;
    return Rendre(FormateurXml(flux), flux, [&](TCustomFormateur& F) {
        F.WriteInterface(AInterface, TFSPourTrace::Classe());
    });
}

String XmlTraceObjet(TObject* AObjet) {
    TFluxMemoireTexte flux;
    return Rendre(FormateurXml(flux), flux,
                  [&](TCustomFormateur& F) { F.WriteObjet(AObjet, TFSPourTrace::Classe()); });
}

}  // namespace vx
