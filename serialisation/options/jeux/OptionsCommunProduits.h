/*
 * Pairs each of three option records with two accessors and two registries. The ParDefaut accessor
 * gives the constant reference values and the other one the modifiable record of the process. A
 * plain registry works on that shared record, while its AS counterpart carries its own, so several
 * AS objects can hold different values at the same time.
 */
#pragma once
// The option sets shared by the products: "Options CommunProduits",
// "Options CommunProduits Fichiers Internet" (the web files served by the
// web server) and "Options CommunProduits .NET" (the web server itself).

#include "serialisation/options/OptionsWrapperRTTI.h"
#include "serialisation/options/jeux/OptionsCommunProduits.vxd.h"
#include "serialisation/options/jeux/OptionsCommunProduitsFichiersInternet.vxd.h"
#include "serialisation/options/jeux/OptionsCommunProduitsServeurHttp.vxd.h"

namespace vx {

const TypeOptionsCommunProduits& OptionsCommunProduitsParDefaut();
// Returns a modifiable reference to the one shared record: a write is seen by each later reader,
// and no lock is taken here.
TypeOptionsCommunProduits& OptionsCommunProduits();

const TypeOptionsCommunProduitsFichiersInternet& OptionsCommunProduitsFichiersInternetParDefaut();
TypeOptionsCommunProduitsFichiersInternet& OptionsCommunProduitsFichiersInternet();

const TypeOptionsCommunProduitsServeurHttp& OptionsCommunProduitsServeurHttpParDefaut();
TypeOptionsCommunProduitsServeurHttp& OptionsCommunProduitsServeurHttp();

// Has no record of its own; two instances would bind the same live values.
class TOptionsWrapperCommunProduits : public TOptionsWrapperRTTI<TypeOptionsCommunProduits> {
public:
    TOptionsWrapperCommunProduits();
};
class TOptionsWrapperCommunProduitsAS : public TOptionsWrapperRTTI<TypeOptionsCommunProduits> {
public:
    TOptionsWrapperCommunProduitsAS();
    // Public so that callers can read and fill the values directly. Its address is handed to the
    // base class, so it must live as long as the registry.
    TypeOptionsCommunProduits FOptionsCommunProduit{};
};

class TOptionsWrapperCommunProduitsFichiersInternet
    : public TOptionsWrapperRTTI<TypeOptionsCommunProduitsFichiersInternet> {
public:
    TOptionsWrapperCommunProduitsFichiersInternet();
};
class TOptionsWrapperCommunProduitsFichiersInternetAS
    : public TOptionsWrapperRTTI<TypeOptionsCommunProduitsFichiersInternet> {
public:
    TOptionsWrapperCommunProduitsFichiersInternetAS();
    // Starts from empty braces, not from the set's defaults, which are held apart in OptionsDef().
    TypeOptionsCommunProduitsFichiersInternet FOptions{};
};

class TOptionsWrapperCommunProduitsServeurHttp
    : public TOptionsWrapperRTTI<TypeOptionsCommunProduitsServeurHttp> {
public:
    TOptionsWrapperCommunProduitsServeurHttp();
};
class TOptionsWrapperCommunProduitsServeurHttpAS
    : public TOptionsWrapperRTTI<TypeOptionsCommunProduitsServeurHttp> {
public:
    TOptionsWrapperCommunProduitsServeurHttpAS();
    // Independent of OptionsCommunProduitsServeurHttp(): loading values here does not alter the
    // running process's own options.
    TypeOptionsCommunProduitsServeurHttp FOptions{};
};

}  // namespace vx
