/*
 * Feeds the editable grid of remotely administered servers and carries its changes to the node's
 * server list. A cell goes through three steps: EditerArticle takes the text typed in
 * SaisirCellule, PrendreSaisieServeurADistance checks it and writes it to the row, then
 * AjouterArticle or ApresEditionArticle sends the row to the list. The list is written before the
 * displayed table, so an exception from it leaves the table as it was. Rows and servers are
 * matched by the unique identifier that the list gives when a server is added.
 */
#include "console/admindistance/ContenuServeursADistance.h"

#include <algorithm>

#include "console/admindistance/EntiteListeServeursADistance.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/ConversionsTexte.h"
#include "invocation/erreurs/ExceptionResultat.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/saisies/SaisiePortCellule.h"
#include "ui/grid/saisies/SaisiesListe.h"

namespace vx {

namespace {

// A decimal port of 1 to 65535, digits only; 0 otherwise.
std::uint16_t LirePort(const String& ATexte) {
    // Five digits at most keep the sum under 100000, far from overflowing. Leading zeros count as
    // digits: "00080" gives 80, but "000080" is refused.
    if (ATexte.empty() || ATexte.size() > 5) return 0;
    std::uint32_t valeur = 0;
    for (const Char c : ATexte) {
        if (c < u'0' || c > u'9') return 0;
        valeur = valeur * 10 + static_cast<std::uint32_t>(c - u'0');
    }
    // The range is tested before narrowing, since 65536 cast to 16 bits would wrap to 0 and 70000
    // to 4464. A typed "0" comes out as 0 as well, which callers read as invalid.
    return valeur <= 65535 ? static_cast<std::uint16_t>(valeur) : 0;
}

int LongueurMaxColonne(std::int32_t AColonne) {
    return AColonne == kColonneNomServeurADistance ? kLongueurMaxNomServeurADistance
                                                   : kLongueurMaxTexteServeurADistance;
}

}  // namespace

// Checks one typed cell and stores it in the field of its column. AContenu is written only once
// the text is accepted; on false it is unchanged. Spaces around the text are dropped first, so
// they count neither towards the length nor as content.
bool PrendreSaisieServeurADistance(std::int32_t AColonne, const String& ATexte,
                                   const std::vector<std::uint16_t>& APortsInterdits,
                                   TypeAffServeurADistance& AContenu) {
    const String texte = Trim(ATexte);
    switch (AColonne) {
        case kColonnePortServeurADistance: {
            const std::uint16_t port = LirePort(texte);
            // A well-formed port is still refused when it is in APortsInterdits: with 8080 in that
            // list, "8080" returns false and "8081" is stored.
            if (port == 0 || std::ranges::find(APortsInterdits, port) != APortsInterdits.end())
                return false;
            AContenu.Port = port;
            return true;
        }
        case kColonneNomServeurADistance:
        case kColonneNomDomaineServeurADistance:
        case kColonneDescriptionServeurADistance: {
            if (static_cast<int>(texte.size()) > LongueurMaxColonne(AColonne)) return false;
            // The description leaves before the empty test because it is the one text that may be
            // blank; a name or a domain name may not.
            if (AColonne == kColonneDescriptionServeurADistance) {
                AContenu.Description = texte;
                return true;
            }
            if (texte.empty()) return false;
            (AColonne == kColonneNomServeurADistance ? AContenu.Nom : AContenu.NomDomaine) = texte;
            return true;
        }
        default:
            return false;
    }
}

TContenuServeursADistance::TContenuServeursADistance(
    TEntiteAdministrableListeServeursADistance* AEntite)
    : TContenuSelecAff(new TTableAffServeurADistance()), FEntite(AEntite) {}

void TContenuServeursADistance::Configurer() {
    Table()->Configurer(*FEntite->Liste());
}

// Gives an empty string when the line has no content; Administrer and Supprimer take that as
// nothing to act on.
String TContenuServeursADistance::IdentifiantDeLigne(std::int32_t ALigne) const {
    const TypeAffServeurADistance* contenu = Contenu(NumeroDeLigne(ALigne));
    return contenu ? contenu->IdentifiantUnique : String();
}

void TContenuServeursADistance::Administrer(std::int32_t ALigne) {
    const String identifiant = IdentifiantDeLigne(ALigne);
    if (identifiant.empty()) return;
    // The switch to the server is only announced here, by identifier, to the subscribers of the
    // node's action requests.
    FEntite->AbonnesDemandeAction().GetDiffuseur()->BasculerVers(identifiant);
}

String TContenuServeursADistance::GetTitreColonne(TListeSelec*, std::int32_t AColonne,
                                                  std::int32_t) {
    switch (AColonne) {
        case kColonneNomServeurADistance:
            return ChargerChaineRessource(ContenuServeursADistance_RS_Nom);
        case kColonneNomDomaineServeurADistance:
            return ChargerChaineRessource(ContenuServeursADistance_RS_NomDomaine);
        case kColonnePortServeurADistance:
            return ChargerChaineRessource(ContenuServeursADistance_RS_Port);
        case kColonneDescriptionServeurADistance:
            return ChargerChaineRessource(ContenuServeursADistance_RS_Description);
        default:
            return {};
    }
}

// A new row starts with the default port of the node's settings; the other fields stay as
// received.
void TContenuServeursADistance::InitialiserNouvelArticle(TypeAffServeurADistance& AContenu) {
    AContenu.Port = FEntite->Parametres().PortParDefaut;
}

// ATexte enters with the cell's current text and leaves with the typed one. True means an entry
// was validated; EditerArticle still has to check it.
bool TContenuServeursADistance::SaisirCellule(TListeSelec* AListe, std::int32_t AColonne,
                                              std::int32_t ALigne, String& ATexte) {
    TVelmontListe* grille = AListe->GetMoteurListe();
    if (!grille) return false;
    const std::int32_t col = AListe->GetColonneGrille(AColonne);
    const std::int32_t row = AListe->GetLigneGrille(ALigne);
    TypeToucheDeValidation touche = tvAucune;
    if (AColonne == kColonnePortServeurADistance) {
        // A free text, so that a service name is a port too and anything
        // else is refused when validated rather than lost while typed. A
        // refused port opens the entry again: the row stays being typed
        // until a port is accepted or the user gives up (Escape).
        std::uint16_t port = LirePort(Trim(ATexte));
        const std::vector<std::uint16_t> interdits = FEntite->Liste()->GetPortsInterdits();
        for (;;) {
            // The key is reset on each turn because it decides what a failed entry means: still
            // tvAucune, the user gave up and the loop ends; otherwise the cell opens again. A
            // value left from the previous turn would hide the giving up.
            touche = tvAucune;
            if (VclSaisiePort::SaisirPortDansCellule(port, *grille, col, row, touche, true, true,
                                                     true, true, interdits)) {
                ATexte = IntToStr(port);
                return true;
            }
            if (touche == tvAucune) return false;
        }
    }
    // The same length limit is applied again in PrendreSaisieServeurADistance. The flag that is
    // false for the description alone follows the rule there that only this column may be empty.
    return SaisiesListe::SaisirTexteDansCellule(
        *grille, col, row, LongueurMaxColonne(AColonne), true,
        AColonne != kColonneDescriptionServeurADistance, nullptr, touche, ATexte, nullptr);
}

// Returns false both when the entry is abandoned and when its value is refused, and the row's
// content then stays as it was. The forbidden ports are read afresh for this final check, after
// the typing.
bool TContenuServeursADistance::EditerArticle(TListeSelec* AListe, TypeModeEditionSelec,
                                              std::int32_t AColonne, std::int32_t& ALigne,
                                              TypeAffServeurADistance& AContenu) {
    String texte = Table()->GetTexteChampStd(0, AContenu, AColonne);
    if (!SaisirCellule(AListe, AColonne, ALigne, texte)) return false;
    return PrendreSaisieServeurADistance(AColonne, texte, FEntite->Liste()->GetPortsInterdits(),
                                         AContenu);
}

void TContenuServeursADistance::AjouterArticle(const TypeAffServeurADistance& AContenu,
                                               std::uint32_t& ANumero) {
    TypeServeurAdministreADistance serveur;
    serveur.AdresseServeur = AContenu.NomDomaine;
    serveur.PortServeur = AContenu.Port;
    serveur.Nom = AContenu.Nom;
    serveur.Description = AContenu.Description;
    String identifiant;
    // The server is added first because the row needs the identifier this call fills in. If it
    // raises, no row is added and ANumero isn't set.
    FEntite->Liste()->AjouterServeur(identifiant, serveur);
    TypeAffServeurADistance ligne = AContenu;
    ligne.IdentifiantUnique = identifiant;
    ANumero = Table()->XiAff()->Ajouter(ligne);
}

void TContenuServeursADistance::ApresEditionArticle(std::uint32_t ANumero,
                                                    const TypeAffServeurADistance& AContenu,
                                                    std::int32_t AColonne) {
    IListeServeursAdministresADistance& liste = *FEntite->Liste();
    // Starts from the server as the list holds it and replaces just the edited column's field.
    // Changing the port from 443 to 8443 thus sends back the name, address and description the
    // list already had, along with whatever else the server record carries.
    TypeServeurAdministreADistance serveur = liste.GetServeur(AContenu.IdentifiantUnique);
    switch (AColonne) {
        case kColonneNomServeurADistance:
            serveur.Nom = AContenu.Nom;
            break;
        case kColonneNomDomaineServeurADistance:
            serveur.AdresseServeur = AContenu.NomDomaine;
            break;
        case kColonnePortServeurADistance:
            serveur.PortServeur = AContenu.Port;
            break;
        case kColonneDescriptionServeurADistance:
            serveur.Description = AContenu.Description;
            break;
        default:
            // An unknown column leaves both the list and the table unmodified.
            return;
    }
    liste.ModifierServeur(AContenu.IdentifiantUnique, serveur);
    Table()->XiAff()->Modifier(ANumero, AContenu);
}

// Handles only EResultatAnnulation, shown to the user as a name already in use. For another
// exception it returns false and displays nothing.
bool TContenuServeursADistance::GererException(std::int32_t, const std::exception& AException) {
    if (!dynamic_cast<const EResultatAnnulation*>(&AException)) return false;
    I_MessageSimple::AfficherErreurAvecTitre(
        ChargerChaineRessource(ContenuServeursADistance_RS_NomDejaUtilise),
        ChargerChaineRessource(ContenuServeursADistance_RS_CreationImpossible));
    return true;
}

bool TContenuServeursADistance::AutoriserSuppression(TListeSelec*, const TLignesSelec& ALignes,
                                                     String& AMessage) {
    AMessage.clear();
    // Deletion is allowed for exactly one selected row, which must have a name: that name becomes
    // AMessage. A refusal leaves AMessage empty.
    if (ALignes.size() != 1) return false;
    const TypeAffServeurADistance* contenu = Contenu(NumeroDeLigne(ALignes.front()));
    if (!contenu || contenu->Nom.empty()) return false;
    AMessage = contenu->Nom;
    return true;
}

bool TContenuServeursADistance::Supprimer(TListeSelec* AListe, const TLignesSelec& ALignes) {
    if (ALignes.empty()) return false;
    // The identifier is taken before the question is asked and the table reloaded, as a line
    // number may point to another server once the rows change.
    const String identifiant = IdentifiantDeLigne(ALignes.front());
    if (identifiant.empty()) return false;
    if (I_MessageSimple::DemanderConfirmation(
            ChargerChaineRessource(ContenuServeursADistance_RS_ConfirmerSuppression), {}) !=
        kResultatOui)
        return false;
    FEntite->Liste()->SupprimerServeur(identifiant);
    // The table is refilled from the shortened list before the grid is refreshed; in the other
    // order the grid would still show the deleted server.
    Configurer();
    AListe->Actualiser(true);
    return false;
}

}  // namespace vx
