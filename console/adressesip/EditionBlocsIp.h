#pragma once
// TypeEditionBlocsIp: a list of allowed IP addresses kept as sorted, merged
// IPv4 and IPv6 ranges (PlagesIp) and shown as the blocks that cover them,
// IPv4 blocks first, each with its name and hint. A screen lists NomsBlocsIp
// and edits the list one block at a time:
//
//   TypeEditionBlocsIp edition;
//   edition.PlagesIp = parametres.PlagesAutorisees;
//   edition.ConstruireDonneesAffichage();
//   if (edition.EditerBlocIp(this, liste->ItemIndex()))   // past the end: a new entry
//       RemplirListe(edition.NomsBlocsIp, edition.HintsBlocsIp);
//
// A display position counts the IPv4 blocks from 0, then the IPv6 blocks.
// Editing a block replaces that block's addresses only: a block cut out of
// a wider range leaves the rest of the range allowed.
//
// UI thread only (EditerBlocIp shows a modal dialog).

#include <memory>
#include <vector>

#include "foundation/core/Types.h"
#include "transport/reseau/AdresseIp.h"

namespace vx {

class TCustomForm;
class TFicheAjoutePlageIP;

struct TypeEditionBlocsIp {
    TypePlagesIp PlagesIp;
    // Number of blocks shown: BlocsIpv4's, then BlocsIpv6's.
    int NombreBlocsIp = 0;
    TypeBlocsIp BlocsIp;
    // Name and hint of each block, in display order.
    std::vector<String> NomsBlocsIp;
    std::vector<String> HintsBlocsIp;

    // BlocsIp, NombreBlocsIp, the names and the hints made again from
    // PlagesIp.
    void ConstruireDonneesAffichage();

    // The position in BlocsIpv4 (the IPv6 one -1) or in BlocsIpv6 (the IPv4
    // one -1) of a display position; both -1 outside the blocks.
    void GetIndiceBloc(int AIndiceBloc, int& AIndiceBlocIpv4, int& AIndiceBlocIpv6) const;

    // The entry dialog, pre-filled with the block at AIndiceBloc when there
    // is one (a new entry otherwise), shown modally. Validated: that block's
    // addresses are taken out of PlagesIp, the entry's put in, and the
    // display data made again; True. Cancelled: nothing changes; False.
    bool EditerBlocIp(TCustomForm* AOwner, int AIndiceBloc);

    // EditerBlocIp in two steps, for a list that may change while the
    // dialog is open. DemanderBlocIp shows the dialog on the block at
    // AIndiceBloc and gives the validated entry (nullptr when cancelled or
    // empty); nothing changes here. AppliquerBlocIp puts an entry in place
    // of the block at AIndiceBloc (outside the blocks: added) and makes the
    // display data again.
    std::unique_ptr<TFicheAjoutePlageIP> DemanderBlocIp(TCustomForm* AOwner, int AIndiceBloc) const;
    void AppliquerBlocIp(int AIndiceBloc, const TFicheAjoutePlageIP& AEntree);

    // The display position here of the block shown at AIndiceBloc in
    // AAutre, found by its addresses; NombreBlocsIp (a new entry) when
    // AIndiceBloc is outside AAutre's blocks or that block is no longer
    // shown here.
    int RetrouverBloc(const TypeEditionBlocsIp& AAutre, int AIndiceBloc) const;

    // Deletes the block at AIndiceBloc (nothing outside the blocks): its
    // family's ranges are made again from the remaining blocks, its name
    // and hint go; the other blocks stay as they were shown.
    void SupprimerBlocIp(int AIndiceBloc);

    // The range of the block at AIndiceBloc taken out of PlagesIp (nothing
    // outside the blocks). The first step of a validated edit.
    void RetirerBlocDesPlages(int AIndiceBloc);
};

}  // namespace vx
