#include "serialisation/options/jeux/JeuxOptions.h"

#include "serialisation/options/OptionsWrapper.h"
#include "serialisation/options/jeux/OptionsAdminServeur.h"
#include "serialisation/options/jeux/OptionsCommunProduits.h"
#include "serialisation/options/jeux/OptionsLibrairies.h"
#include "serialisation/options/jeux/SupOptionsDebug.h"

namespace vx {

void DeclarerJeuxOptions() {
    OptionsLibrairies();
    TOptionsWrapper::Declarer<TOptionsWrapperLibrairies>();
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
    DeclarerJeuxOptions();
    TOptionsWrapper::ChargerOptionsDeclarees();
}

}  // namespace vx
