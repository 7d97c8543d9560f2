#include "invocation/erreurs/AccumulationErreurs.h"

#include "foundation/text/Format.h"
#include "invocation/erreurs/Erreur.h"
#include "serialisation/metainfo/EIntfCastError.h"

namespace vx {

namespace {

// AMessage gives the group's message, asked only when the group is made.
template <class M>
void Accumuler(IInterface* ASource, RefPtr<IResultat>& AResultat, M AMessage) {
    if (!ASource) return;
    if (!AResultat) AResultat = RefPtr<IResultat>(Creer<TErreur>(AMessage()));
    RefPtr<IResultat> source = Supports<IResultat>(ASource);
    if (!source) throw EIntfCastError(SerialisationXml_RS_InterfaceNonSupportee);
    AResultat->AjouterResultat(source.get());
}

}  // namespace

void AccumulerErreur(IInterface* ASource, RefPtr<IResultat>& AResultat, const String& AMessage) {
    Accumuler(ASource, AResultat, [&] { return AMessage; });
}

void AccumulerErreurResultat(IResultat* ASource, RefPtr<IResultat>& AResultat,
                             const String& AMessage) {
    Accumuler(ASource, AResultat, [&] { return AMessage; });
}

void AccumulerErreurFmt(IInterface* ASource, RefPtr<IResultat>& AResultat, const String& AFormat,
                        ArgsFormat AArgs) {
    Accumuler(ASource, AResultat, [&] { return Format(AFormat, AArgs); });
}

void AccumulerErreurResultatFmt(IResultat* ASource, RefPtr<IResultat>& AResultat,
                                const String& AFormat, ArgsFormat AArgs) {
    Accumuler(ASource, AResultat, [&] { return Format(AFormat, AArgs); });
}

}  // namespace vx
