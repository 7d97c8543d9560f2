#include "console/serveurhttp/entite/OptionsServeurHttp.h"

#include "serialisation/options/jeux/OptionsCommunProduits.h"
#include "serialisation/options/jeux/OptionsLibrairies.h"
#include "serialisation/options/jeux/SupOptionsDebug.h"

namespace vx {

std::vector<std::unique_ptr<TOptionsWrapper>> CreerOptionsWrappersServeurHttp() {
    std::vector<std::unique_ptr<TOptionsWrapper>> wrappers;
    wrappers.push_back(std::make_unique<TOptionsWrapperCommunProduitsAS>());
    wrappers.push_back(std::make_unique<TOptionsWrapperCommunProduitsFichiersInternetAS>());
    wrappers.push_back(std::make_unique<TOptionsWrapperLibrairiesAS>());
    wrappers.push_back(std::make_unique<TOptionsWrapperDebugAS>());
    wrappers.push_back(std::make_unique<TOptionsWrapperCommunProduitsServeurHttpAS>());
    return wrappers;
}

}  // namespace vx
