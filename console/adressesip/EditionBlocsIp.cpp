/*
 * Edits a set of IP ranges through the blocks shown to the user. PlagesIp is the source from which
 * blocks, names and hints are derived, and a displayed index counts the IPv4 blocks first, then
 * the IPv6 ones. Asking (DemanderBlocIp) is separate from applying (AppliquerBlocIp), so a caller
 * can reload the ranges in between and locate the block again with RetrouverBloc.
 */
#include "console/adressesip/EditionBlocsIp.h"

#include <algorithm>
#include <memory>

#include "console/adressesip/FicheAjoutePlageIP.h"
#include "console/adressesip/TextesBlocsIp.h"

namespace vx {

namespace {

template <class T>
void Effacer(std::vector<T>& AListe, int AIndice) {
    AListe.erase(AListe.begin() + AIndice);
}

}  // namespace

// Must follow a change of PlagesIp. Names and hints are pushed in the same order as the blocks, so
// one displayed index serves for all of them.
void TypeEditionBlocsIp::ConstruireDonneesAffichage() {
    BlocsIp = AdresseIp::PlagesIpEnBlocs(PlagesIp);
    NombreBlocsIp = static_cast<int>(BlocsIp.BlocsIpv4.size() + BlocsIp.BlocsIpv6.size());
    NomsBlocsIp.clear();
    HintsBlocsIp.clear();
    for (const TypeBlocIpv4& b : BlocsIp.BlocsIpv4) {
        NomsBlocsIp.push_back(TextesBlocsIp::NomBlocIpv4(b));
        HintsBlocsIp.push_back(TextesBlocsIp::IndicationPlageIpv4(b.Plage));
    }
    for (const TypeBlocIpv6& b : BlocsIp.BlocsIpv6) {
        NomsBlocsIp.push_back(TextesBlocsIp::NomBlocIpv6(b));
        HintsBlocsIp.push_back(TextesBlocsIp::IndicationPlageIpv6(b.Plage));
    }
}

// At most one of the two results is set. With 2 IPv4 and 3 IPv6 blocks, index 1 gives IPv4 block
// 1, index 3 gives IPv6 block 1, and index 5 leaves both at -1, which the editing methods treat as
// a new block.
void TypeEditionBlocsIp::GetIndiceBloc(int AIndiceBloc, int& AIndiceBlocIpv4,
                                       int& AIndiceBlocIpv6) const {
    const int nombreIpv4 = static_cast<int>(BlocsIp.BlocsIpv4.size());
    const int nombreIpv6 = static_cast<int>(BlocsIp.BlocsIpv6.size());
    AIndiceBlocIpv4 = AIndiceBlocIpv6 = -1;
    if (AIndiceBloc < 0) return;
    if (AIndiceBloc < nombreIpv4)
        AIndiceBlocIpv4 = AIndiceBloc;
    else if (AIndiceBloc - nombreIpv4 < nombreIpv6)
        AIndiceBlocIpv6 = AIndiceBloc - nombreIpv4;
}

// Changes PlagesIp only; the blocks and names stay as they were until ConstruireDonneesAffichage
// runs.
void TypeEditionBlocsIp::RetirerBlocDesPlages(int AIndiceBloc) {
    int ipv4 = -1, ipv6 = -1;
    GetIndiceBloc(AIndiceBloc, ipv4, ipv6);
    if (ipv4 >= 0)
        AdresseIp::RetirerPlageIpv4(PlagesIp.PlagesIpv4,
                                    BlocsIp.BlocsIpv4[static_cast<std::size_t>(ipv4)].Plage);
    if (ipv6 >= 0)
        AdresseIp::RetirerPlageIpv6(PlagesIp.PlagesIpv6,
                                    BlocsIp.BlocsIpv6[static_cast<std::size_t>(ipv6)].Plage);
}

bool TypeEditionBlocsIp::EditerBlocIp(TCustomForm* AOwner, int AIndiceBloc) {
    const std::unique_ptr<TFicheAjoutePlageIP> entree = DemanderBlocIp(AOwner, AIndiceBloc);
    if (!entree) return false;
    AppliquerBlocIp(AIndiceBloc, *entree);
    return true;
}

// Changes nothing in this object. The closed dialog is returned as the holder of the entry, and
// the caller owns it.
std::unique_ptr<TFicheAjoutePlageIP> TypeEditionBlocsIp::DemanderBlocIp(TCustomForm* AOwner,
                                                                        int AIndiceBloc) const {
    std::unique_ptr<TFicheAjoutePlageIP> fiche(CreerVXForm<TFicheAjoutePlageIP>(AOwner));
    int ipv4 = -1, ipv6 = -1;
    GetIndiceBloc(AIndiceBloc, ipv4, ipv6);
    if (ipv4 >= 0) fiche->InitialiserBlocIpv4(BlocsIp.BlocsIpv4[static_cast<std::size_t>(ipv4)]);
    if (ipv6 >= 0) fiche->InitialiserBlocIpv6(BlocsIp.BlocsIpv6[static_cast<std::size_t>(ipv6)]);
    // Without an entry to put in its place, the edited block is kept.
    if (fiche->ShowModal() != mrOk || !fiche->EntreeDonnee()) return nullptr;
    return fiche;
}

void TypeEditionBlocsIp::AppliquerBlocIp(int AIndiceBloc, const TFicheAjoutePlageIP& AEntree) {
    // The old block goes first: if 0-255 is narrowed to 0-127, removing it after the addition
    // would take the new range away too.
    RetirerBlocDesPlages(AIndiceBloc);
    AEntree.AjouterDans(*this);
    ConstruireDonneesAffichage();
}

int TypeEditionBlocsIp::RetrouverBloc(const TypeEditionBlocsIp& AAutre, int AIndiceBloc) const {
    int ipv4 = -1, ipv6 = -1;
    AAutre.GetIndiceBloc(AIndiceBloc, ipv4, ipv6);
    const auto position = [](const auto& ABlocs, const auto& ABloc) {
        const auto it = std::find(ABlocs.begin(), ABlocs.end(), ABloc);
        return it == ABlocs.end() ? -1 : static_cast<int>(it - ABlocs.begin());
    };
    if (ipv4 >= 0) {
        const int i =
            position(BlocsIp.BlocsIpv4, AAutre.BlocsIp.BlocsIpv4[static_cast<std::size_t>(ipv4)]);
        if (i >= 0) return i;
    }
    if (ipv6 >= 0) {
        const int i =
            position(BlocsIp.BlocsIpv6, AAutre.BlocsIp.BlocsIpv6[static_cast<std::size_t>(ipv6)]);
        if (i >= 0) return static_cast<int>(BlocsIp.BlocsIpv4.size()) + i;
    }
    // A block that is gone gives the index just past the last one, so AppliquerBlocIp removes
    // nothing and simply adds the entry.
    return NombreBlocsIp;
}

// Rebuilds the ranges of the block's own family from the blocks that remain. The block is erased
// at its index within the family, but its name and hint at the displayed index: with 2 IPv4
// blocks, index 3 erases IPv6 block 1 and name 3.
void TypeEditionBlocsIp::SupprimerBlocIp(int AIndiceBloc) {
    int ipv4 = -1, ipv6 = -1;
    GetIndiceBloc(AIndiceBloc, ipv4, ipv6);
    if (ipv4 < 0 && ipv6 < 0) return;
    if (ipv4 >= 0) {
        Effacer(BlocsIp.BlocsIpv4, ipv4);
        PlagesIp.PlagesIpv4 = AdresseIp::BlocsIpv4EnPlages(BlocsIp.BlocsIpv4);
    } else {
        Effacer(BlocsIp.BlocsIpv6, ipv6);
        PlagesIp.PlagesIpv6 = AdresseIp::BlocsIpv6EnPlages(BlocsIp.BlocsIpv6);
    }
    --NombreBlocsIp;
    Effacer(NomsBlocsIp, AIndiceBloc);
    Effacer(HintsBlocsIp, AIndiceBloc);
}

}  // namespace vx
