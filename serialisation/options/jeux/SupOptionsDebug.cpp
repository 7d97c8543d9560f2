/*
 * Builds two constant debug records from one common base and picks one of them as the starting
 * point of the live record. The choice reads the libraries' live debug option, so that option has
 * to hold its intended value before OptionsDebug() is first called. Both registries compare with
 * the normal record, whichever one was picked.
 */
#include "serialisation/options/jeux/SupOptionsDebug.h"

#include "serialisation/options/jeux/OptionsLibrairies.h"

namespace vx {

namespace {
// What both default records share.
TypeOptionsDebug Communes() {
    // Returned by value, so each default record gets its own copy and the developer's additions do
    // not reach the normal one.
    TypeOptionsDebug o{};
    o.TimeoutResoluteurIntegre = 180;
    o.MaxSemaineResoluteurExpress_Cumulables = 1;
    o.MaxSemaineResoluteurExpress_Variables = 3;
    o.NombreMaxEvaluationsFenetreSelectionCours = 500000;
    o.repartiteur_salles.LimiteBacktrackingRepartitionSalles = 1000;
    o.repartiteur_salles.LimiteCombinatoireReaffectation = 2000;
    o.repartiteur_salles.MaxDeposeOptimiseur = u"4,3,2";
    o.PenaliteSemaineContrainteOrdonnancement = 10;
    o.ActiverVerificateurBaseAuDemarrage = true;
    o.ActiverImportRNCP = true;
    o.ActiverExportSIUF = true;
    return o;
}
}  // namespace

const TypeOptionsDebug& OptionsDebugParDefaut() {
    static const TypeOptionsDebug d = Communes();
    return d;
}

const TypeOptionsDebug& OptionsDebugDeveloppeur() {
    static const TypeOptionsDebug d = [] {
        // Begins with the common values, so a setting added to Communes() reaches both records;
        // only what is specific to developers goes below.
        TypeOptionsDebug o = Communes();
        o.NumeroCoursDansColonne = true;
        o.NumeroCoursDansBloc = true;
        o.NumeroCoursDansFicheCours = true;
        o.PageDebogageServiceWeb = true;
        o.NumeroOrdrePeriodeVisible = true;
        o.AvecEspaceMobileAppariteur = true;
        o.GenrationPourHebergementAvecMessage = true;
        o.DebugOngletNotation = true;
        o.InhiberChiffrementQCM = true;
        o.DebugAffichageSelectionCoursHint = true;
        o.DebugOngletEvaluationsEtudiants = true;
        o.DebugAbsencesRetardsDispenses = true;
        return o;
    }();
    return d;
}

const TypeOptionsDebug& OptionsDebugInitiales() {
    // Evaluated again at each call, so the answer can change when the libraries' option does.
    return OptionsLibrairies().debug ? OptionsDebugDeveloppeur() : OptionsDebugParDefaut();
}

TypeOptionsDebug& OptionsDebug() {
    // The choice is made once: switching the libraries' debug option afterwards does not rebuild
    // this record.
    static TypeOptionsDebug o = OptionsDebugInitiales();
    return o;
}

TOptionsWrapperDebug::TOptionsWrapperDebug() {
    // When the live record started from the developer's values, it already differs from these
    // defaults, for example in NumeroCoursDansBloc.
    InitialiserRTTI(&OptionsDebug(), OptionsDebugParDefaut());
}

TOptionsWrapperDebugAS::TOptionsWrapperDebugAS() {
    InitialiserRTTI(&FOptions, OptionsDebugParDefaut());
}

}  // namespace vx
