#pragma once
// The identity of the product's common applications: named after the
// product's code, with the distribution country read from the ".distrib"
// file installed beside the executable.

#include "application/identite/InformationApplication.h"

namespace vx {

// The ".distrib" file of the running program: its folder, joined with its
// file name whose extension is replaced by ".distrib".
String FichierDistribution();

// The country the file names ("PAYSDISTRIBUTION=<country>", blanks and
// control characters trimmed at both ends, letter case ignored). A missing
// or unreadable file, or one that names no country, gives ADefaut and sets
// AIncorrect.
TypePaysDistribution LirePaysDistribution(StringView AFichier, TypePaysDistribution ADefaut,
                                          bool& AIncorrect);

class TInformationApplicationCommuneVelmont : public TInformationApplication {
public:
    // The country is read from FichierDistribution() when ALirePays, else
    // it is APaysDefaut. The version and platform are the executable's.
    TInformationApplicationCommuneVelmont(TypeProduitVelmont AProduit,
                                          TypeGenreApplicationVelmont AGenre, bool ALirePays,
                                          TypePaysDistribution APaysDefaut,
                                          TypeSourceEnvironnement ASourceEnvironnement);
    // The same with a given distribution file, version and platform.
    TInformationApplicationCommuneVelmont(TypeProduitVelmont AProduit,
                                          TypeGenreApplicationVelmont AGenre, bool ALirePays,
                                          TypePaysDistribution APaysDefaut,
                                          TypeSourceEnvironnement ASourceEnvironnement,
                                          StringView AFichierDistribution,
                                          const TypeVersion& AVersion, TypePlateforme APlateforme);

private:
    struct Pays {
        TypePaysDistribution Valeur;
        bool Incorrect;
    };
    static Pays ChoisirPays(bool ALirePays, TypePaysDistribution ADefaut, StringView AFichier);
    TInformationApplicationCommuneVelmont(TypeProduitVelmont AProduit,
                                          TypeGenreApplicationVelmont AGenre, Pays APays,
                                          TypeSourceEnvironnement ASource,
                                          const TypeVersion& AVersion, TypePlateforme APlateforme);
};

}  // namespace vx
