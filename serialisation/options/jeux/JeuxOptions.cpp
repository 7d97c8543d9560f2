/*
 * Builds the live option records one after the other, declares a registry for each, then starts
 * the loading of the declared sets. The switch given to the image-name collector reads the live
 * libraries record at each call, so it follows values loaded later.
 */
#include "serialisation/options/jeux/JeuxOptions.h"

#include "foundation/traces/TracePngEcran.h"
#include "serialisation/options/OptionsWrapper.h"
#include "serialisation/options/jeux/OptionsAdminServeur.h"
#include "serialisation/options/jeux/OptionsCommunProduits.h"
#include "serialisation/options/jeux/OptionsLibrairies.h"
#include "serialisation/options/jeux/SupOptionsDebug.h"

namespace vx {

void DeclarerJeuxOptions() {
    // The result is dropped on purpose: the first call builds the static live record with its
    // defaults, before its registry is declared.
    OptionsLibrairies();
    TOptionsWrapper::Declarer<TOptionsWrapperLibrairies>();
    // The foundation's image-name collector follows the structure-spy option.
    TDebuggerListeImage::DefinirTestActivation(
        [] { return OptionsLibrairies().EspionStructureVelmont; });
    OptionsAdminServeur();
    TOptionsWrapper::Declarer<TOptionsWrapperAdminServeur>();
    OptionsDebug();
    TOptionsWrapper::Declarer<TOptionsWrapperDebug>();
    OptionsCommunProduits();
    TOptionsWrapper::Declarer<TOptionsWrapperCommunProduits>();
    OptionsCommunProduitsFichiersInternet();
    TOptionsWrapper::Declarer<TOptionsWrapperCommunProduitsFichiersInternet>();
    OptionsCommunProduitsServeurHttp();
    TOptionsWrapper::Declarer<TOptionsWrapperCommunProduitsServeurHttp>();
}

void ChargerOptionsDemarrage() {
    // Declaring comes first because the loading works on the registries declared so far.
    DeclarerJeuxOptions();
    TOptionsWrapper::ChargerOptionsDeclarees();
}

}  // namespace vx
