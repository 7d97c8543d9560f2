#pragma once
// The rows of the list of a web server's local IP addresses (the machine
// that hosts the publication has several network cards): the addresses of
// the secondary-server article in the server's users database. Each change
// writes the whole list back through the users database's secondary-server
// service, as the ascending set of the addresses (no duplicates), so that
// the rows come back sorted at the next refresh. The list is refreshed from
// the base after an edit or a creation, whatever the server answered.
//
//   RefPtr<TContenuAffAdresseIP> contenu = Creer<TContenuAffAdresseIP>(fournisseur);
//   contenu->NumeroServeurSecondaire = numero;
//   liste->SetContenu(contenu.get(), {cSelecAvecLigneNouveau, cSelecEditableDoubleClic});
//
// UI thread only.

#include <cstdint>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"
#include "ui/listviews/listeselec/ContenuSelec.h"
#include "users/base/IGestionBaseUtilisateurs.h"

namespace vx {

class TBaseXiUTI;

VX_RESOURCESTRING(ContenuAffAdresseIP_RS_AdresseInvalide, u"Cette adresse IP n'est pas valide !");
VX_RESOURCESTRING(ContenuAffAdresseIP_RS_DejaDansLaListe, u"L'adresse IP est déjà dans la liste");
VX_RESOURCESTRING(ContenuAffAdresseIP_RS_TitreModificationImpossible, u"Modification impossible !");
VX_RESOURCESTRING(ContenuAffAdresseIP_RS_TitreCreationImpossible, u"Création impossible !");
VX_RESOURCESTRING(ContenuAffAdresseIP_RS_SuppressionImpossible,
                  u"Impossible de supprimer cette adresse IP");
VX_RESOURCESTRING(ContenuAffAdresseIP_RS_TitreSuppressionImpossible, u"Suppression impossible !");
VX_RESOURCESTRING(ContenuAffAdresseIP_RS_TitreColonne, u"Adresse IP");

// The typed text without its spaces, when it is a dotted IPv4 or an IPv6
// address; False otherwise.
bool AdresseIpSaisieValide(const String& ATexte, String& AAdresse);

class TContenuAffAdresseIP : public TContenuSelec {
    VX_CLASSE(TContenuAffAdresseIP, TContenuSelec)

public:
    // The longest text the in-place entries take.
    static constexpr int kLongueurSaisie = 255;

    explicit TContenuAffAdresseIP(RefPtr<IGestionBaseUtilisateurs> AFournisseur);

    // The article whose addresses are shown; the frame sets it before each
    // refresh of the list.
    std::uint32_t NumeroServeurSecondaire = 0;
    // The rows, as last loaded.
    const std::vector<String>& Adresses() const { return FAdresses; }

    bool Valider(TListeSelec* AListe, const TLignesSelec& ACoches,
                 const TLignesSelec& ADecoches) override;
    // Loads the addresses (none while the list is disabled, or without the
    // article) and gives their count.
    bool Remplir(TListeSelec* AListe, TLignesSelec& ACoches, TLignesSelec& ADecoches,
                 std::int32_t& ANbLignes, bool AGarderSelection) override;
    // A row's address (cEditSelecCellule) or a new one (cEditSelecNouveau),
    // typed over its cell until it is an address or the entry is given up.
    // Always False: the list is refreshed here, from the base.
    bool Editer(TListeSelec* AListe, TypeModeEditionSelec AMode, std::int32_t AColonne,
                std::int32_t& ALigne) override;
    bool Supprimer(TListeSelec* AListe, const TLignesSelec& ALignes) override;
    String GetTexteCellule(TListeSelec* AListe, std::int32_t AColonne,
                           std::int32_t ALigne) override;
    String GetTitreColonne(TListeSelec* AListe, std::int32_t AColonne,
                           std::int32_t ATitre) override;

private:
    TBaseXiUTI* Base() const;
    void Charger(TListeSelec* AListe);
    // The set of AAdresses, ascending, written as the article's addresses.
    void Ecrire(const std::vector<String>& AAdresses);
    // An entry over the cell until the text is an address (AAdresse) or
    // the user gives up (False).
    bool SaisirAdresse(TListeSelec* AListe, std::int32_t AColonne, std::int32_t ALigne,
                       const String& ADepart, String& AAdresse);
    // The error box of a refused write: the server's own message.
    static void SignalerRefus(const std::exception& AErreur, const String& ATitre);

    RefPtr<IGestionBaseUtilisateurs> FFournisseur;
    std::vector<String> FAdresses;
};

}  // namespace vx
