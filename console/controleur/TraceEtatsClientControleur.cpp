/*
 * Opens the state trace with its level and heading, then adds a line per transition, with states
 * named through the enumeration's type information.
 */
#include "console/controleur/TraceEtatsClientControleur.h"

#include "application/dossiers/I_DossierSpecial.h"
#include "foundation/paths/CheminsPosix.h"
#include "foundation/registre/VCLRegis.h"
#include "foundation/types/TypeInfo.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"

namespace vx {

String NomEtatClientControleur(TypeEtatClientControleurOV AEtat) {
    return NomValeurEnumeration(TypeInfoDe<TypeEtatClientControleurOV>(), AEtat);
}

std::unique_ptr<TTraceSimple> OuvrirTraceEtatsClientControleur() {
    RefPtr<IDossierSpecial> dossiers;
    // The null returned here can go straight to TracerPassageEtat.
    if (!TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(dossiers))
        return nullptr;
    auto trace = std::make_unique<TTraceSimple>(
        kNomTraceEtatsServeur,
        AvecSeparateurFinal(dossiers->GetDossierApplication()) + kCheminTraceEtats, true, 2, false);
    // The level must be set before the heading is traced, as the heading is itself a level 1 line.
    // A missing value reads as 0.
    VCLRegis::TRegistre registre(kClefNiveauxTraces);
    trace->Activer(registre.LireEntier(kNomTraceEtatsServeur, 0));
    trace->Tracer(ChargerChaineRessource(TraceEtatsClientControleur_RS_EnTete), 1);
    return trace;
}

void TracerPassageEtat(TTraceSimple* ATrace, TypeEtatClientControleurOV AAncien,
                       TypeEtatClientControleurOV ANouveau) {
    // Both names are built before the call, even when ATrace is null.
    TTraceSimple::FormatterEtTracer(
        ATrace, ChargerChaineRessource(TraceEtatsClientControleur_RS_Passage_SS),
        {NomEtatClientControleur(AAncien), NomEtatClientControleur(ANouveau)}, 1);
}

}  // namespace vx
