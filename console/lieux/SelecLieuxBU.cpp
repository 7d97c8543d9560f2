/*
 * Lets the user pick, add, edit and delete places in a modal list. The shared template holds the
 * rules common to the place types and is driven by two tables: the column descriptions and the set
 * of texts. SaisirLieu builds a content, runs the dialog on it and turns the choice into a record
 * number. Checks for duplicates and for deletable records read the table, while the country
 * changes themselves go through a service. Messages to the user are shown from within these
 * methods, so callers get only a result.
 */
#include "console/lieux/SelecLieuxBU.h"

#include <memory>

#include "database/clientserveur/ExceptionsXiCS.h"
#include "database/tables/IndexComparaison.h"
#include "foundation/containers/TypeEnsemble.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/Format.h"
#include "foundation/text/SeparateurMilliers.h"
#include "invocation/erreurs/ExceptionResultat.h"
#include "serialisation/champs/InfoChamp.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/saisies/SaisiesListe.h"
#include "ui/listviews/listeselec/VXListeSelec.h"
#include "ui/selection/dialogue/VXSelec.h"

namespace vx {

namespace {

String R(const ChaineRessource* A) {
    return ChargerChaineRessource(*A);
}
String Milliers(std::size_t A) {
    return FormaterAvecSeparateurMilliers(static_cast<std::int64_t>(A));
}

}  // namespace

// The entries are filled by position and are all addresses of resource strings, so two swapped
// lines still compile and merely show the wrong text. R loads the text at the time of use.
const TTextesLieuBU kTextesPaysBU{&FicheCP_SelecPaysBU_RS_Titre,
                                  &Chaines_CP_RS_Aucun,
                                  &FicheCP_SelecPaysBU_RS_PaysDejaDansListe,
                                  &FicheCP_SelecPaysBU_RS_TousUtilises,
                                  &FicheCP_SelecPaysBU_RS_ConfirmezSuppressionPaysPossible,
                                  &FicheCP_SelecPaysBU_RS_PaysNonSupprimee,
                                  &FicheCP_SelecPaysBU_RS_PaysNonSupprimees};
const TTextesLieuBU kTextesRegionBU{&FicheCP_SelecRegionBU_RS_Titre,
                                    &Chaines_CP_RS_Aucune,
                                    &FicheCP_SelecRegionBU_RS_RegionDejaDansListe,
                                    &FicheCP_SelecRegionBU_RS_TousUtilises,
                                    &FicheCP_SelecRegionBU_RS_ConfirmezSuppressionRegionPossible,
                                    &FicheCP_SelecRegionBU_RS_ProvinceNonSupprimee,
                                    &FicheCP_SelecRegionBU_RS_ProvinceNonSupprimees};
const TTextesLieuBU kTextesVilleBU{&FicheCP_SelecVilleBU_RS_Titre,
                                   &Chaines_CP_RS_Aucune,
                                   &FicheCP_SelecVilleBU_RS_VilleDejaDansListe,
                                   &FicheCP_SelecVilleBU_RS_ToutesUtilisees,
                                   &FicheCP_SelecVilleBU_RS_ConfirmezSuppressionVillePossible,
                                   &FicheCP_SelecVilleBU_RS_VilleNonSupprimee,
                                   &FicheCP_SelecVilleBU_RS_VilleNonSupprimees};

// Finds the index by walking the table's hooks and returns the first that covers the single field
// "Nom" in unique mode. An index on "Nom" plus a second field is passed over, as is one whose mode
// is not constant. It throws rather than return null, so callers need no test.
TIndexComparaison_* IndexParNomLieuBU(TCustomXi& ATable) {
    for (THookXi* hook : ATable.Hooks()) {
        auto* index = dynamic_cast<TIndexComparaison_*>(hook);
        if (!index || index->Champs().size() != 1 || index->Champs()[0]->FNomChamp != u"Nom")
            continue;
        TypeModeIndexation mode{};
        if (index->ModeConstant(mode) && mode == modeUnique) return index;
    }
    throw Exception(u"La table n'a pas d'ordre par nom");
}

// --- Shared rules ---------------------------------------------------------------------------

template <class T>
const TColonneLieuBU<T>* TContenuSelecLieuBU<T>::Colonne(std::int32_t AColonne) const {
    const auto colonnes = Colonnes();
    // The negative test comes before the cast, which would turn -1 into a huge index. The pointer
    // returned leads into the array behind Colonnes, so that array must outlive the call, as a
    // static one does.
    if (AColonne < 0 || AColonne >= static_cast<std::int32_t>(colonnes.size())) return nullptr;
    return &colonnes[static_cast<std::size_t>(AColonne)];
}

template <class T>
String TContenuSelecLieuBU<T>::GetTitreColonne(TListeSelec*, std::int32_t AColonne, std::int32_t) {
    const TColonneLieuBU<T>* c = Colonne(AColonne);
    return c ? R(c->Titre) : String{};
}

template <class T>
String TContenuSelecLieuBU<T>::GetTexteContenu(std::uint32_t, const T& AContenu,
                                               std::int32_t AColonne) {
    const TColonneLieuBU<T>* c = Colonne(AColonne);
    // The column description carries a pointer to member, so one line serves every place type: for
    // countries, column 1 reads Nom. An unknown column gives an empty text.
    return c ? AContenu.*(c->Champ) : String{};
}

template <class T>
bool TContenuSelecLieuBU<T>::EstModifie(TListeSelec*, const TLignesSelec& ACoches,
                                        const TLignesSelec&) {
    // Modification is offered for exactly one checked row, not for none or several.
    return ACoches.size() == 1;
}

// Edits a copy of the field and writes it back only once the input is validated and not blank. "
// Lyon " is kept as "Lyon", whereas three spaces return false and leave AContenu as it was.
// Nothing is sent to the server from here.
template <class T>
bool TContenuSelecLieuBU<T>::EditerArticle(TListeSelec* AListe, TypeModeEditionSelec,
                                           std::int32_t AColonne, std::int32_t& ALigne,
                                           T& AContenu) {
    const TColonneLieuBU<T>* c = Colonne(AColonne);
    TVelmontListe* grille = AListe ? AListe->GetMoteurListe() : nullptr;
    if (!c || !grille) return false;
    String texte = AContenu.*(c->Champ);
    TypeToucheDeValidation touche = tvAucune;
    if (!SaisiesListe::SaisirTexteDansCellule(*grille, AListe->GetColonneGrille(AColonne),
                                              AListe->GetLigneGrille(ALigne), c->LongueurMax, true,
                                              true, nullptr, touche, texte, nullptr))
        return false;
    texte = Trim(texte);
    if (texte.empty()) return false;
    AContenu.*(c->Champ) = texte;
    return true;
}

template <class T>
void TContenuSelecLieuBU<T>::SignalerDoublon() const {
    I_MessageSimple::AfficherErreurAvecTitre(
        R(FTextes.DejaDansListe), ChargerChaineRessource(ChainesStd_RS_ModificationImpossible));
}

// True means the error was recognised and already shown; false leaves it to the caller. The casts
// also accept classes derived from the two exceptions.
template <class T>
bool TContenuSelecLieuBU<T>::GererException(std::int32_t, const std::exception& AException) {
    // The server's refusal of a name (or nationality) already used; any
    // other failure is not a duplicate and goes on up with its own message.
    if (!dynamic_cast<const EOperationImpossibleCS*>(&AException) &&
        !dynamic_cast<const EResultatAnnulation*>(&AException))
        return false;
    I_MessageSimple::AfficherErreurAvecTitre(
        R(FTextes.DejaDansListe), ChargerChaineRessource(ChainesStd_RS_CreationImpossible));
    return true;
}

template <class T>
bool TContenuSelecLieuBU<T>::AutoriserSuppression(TListeSelec*, const TLignesSelec& ALignes,
                                                  String& AMessage) {
    AMessage.clear();
    // Several rows pass with an empty message, and a single row gives its name as the message.
    // Whether the records may really go is decided later, in Supprimer.
    if (ALignes.size() > 1) return true;
    if (ALignes.empty()) return false;
    std::uint32_t n = 0;
    T contenu{};
    if (!this->LigneEnNumero(ALignes.front(), n) || !FTable.Lire(n, contenu)) return false;
    AMessage = contenu.Nom;
    return true;
}

// Works in three stages: keep the records the table allows to be deleted, ask for confirmation,
// then delete and count what remains. With 5 rows of which 3 are deletable, the question announces
// 3 and only those are sent; with all 5 deletable the plain confirmation is asked.
template <class T>
bool TContenuSelecLieuBU<T>::Supprimer(TListeSelec*, const TLignesSelec& ALignes) {
    TypeEnsemble<std::uint32_t> gardes;
    for (const std::int32_t ligne : ALignes) {
        std::uint32_t n = 0;
        if (this->LigneEnNumero(ligne, n) && FTable.AutoriserSuppression(n)) gardes.Add(n);
    }
    const String titre = ChargerChaineRessource(ChainesStd_RS_SuppressionImpossible);
    if (gardes.Count() == 0) {
        I_MessageSimple::AfficherErreurAvecTitre(
            Format(R(FTextes.TousUtilises), {Milliers(ALignes.size())}), titre);
        return false;
    }
    const String question = static_cast<std::size_t>(gardes.Count()) == ALignes.size()
                                ? ChargerChaineRessource(Chaines_CP_RS_ConfirmationSuppression)
                                : Format(R(FTextes.SuppressionPartielle),
                                         {Milliers(static_cast<std::size_t>(gardes.Count()))}) +
                                      u"\r\n" +
                                      ChargerChaineRessource(LieuxBU_RS_ConfirmezLaSuppression);
    if (I_MessageSimple::DemanderConfirmation(question, String{}) != kResultatOui) return false;
    const std::vector<std::uint32_t> numeros = gardes.Items();
    bool supprime = true;
    try {
        SupprimerAuServeur(TypeTableauNumeros(numeros.begin(), numeros.end()));
    } catch (const std::exception&) {
        // What the server kept is counted below all the same.
        supprime = false;
    }
    // Counted from the table and not from the outcome of the call, so a partial deletion is
    // reported too. If 2 of 5 records remain the message starts with "2/5"; a lone record has its
    // own wording.
    std::size_t restants = 0;
    for (const std::uint32_t n : numeros)
        if (FTable.ArticleExiste(n)) ++restants;
    if (restants > 0) {
        if (numeros.size() < 2)
            I_MessageSimple::AfficherErreurAvecTitre(R(FTextes.UnNonSupprime), titre);
        else
            I_MessageSimple::AfficherErreurAvecTitre(Milliers(restants) + u"/" +
                                                         Milliers(numeros.size()) + u" " +
                                                         R(FTextes.PlusieursNonSupprimes),
                                                     titre);
    }
    return supprime;
}

// The template bodies live in this file, so other units can link only to the types instantiated
// here; a new place type needs its own line.
template class TContenuSelecLieuBU<TypePaysBU>;
template class TContenuSelecLieuBU<TypeRegionBU>;
template class TContenuSelecLieuBU<TypeVilleBU>;

// --- Countries ------------------------------------------------------------------------------

TContenuSelecPays::TContenuSelecPays(TBaseXiUTI& ABase, std::uint32_t ANumero)
    : TContenuSelecLieuBU(ABase, *ABase.PaysBU, kTextesPaysBU, ANumero) {}

std::span<const TColonneLieuBU<TypePaysBU>> TContenuSelecPays::Colonnes() const {
    // Positions matter: ApresEditionArticle and ModifierArticle rely on 0 being Code, 1 Nom and 2
    // Nationalite. The array is static because the returned span does not own it.
    static const TColonneLieuBU<TypePaysBU> colonnes[] = {
        {&Chaines_CP_RS_Code, 50, 3, &TypePaysBU::Code},
        {&Chaines_CP_RS_Nom, 150, 30, &TypePaysBU::Nom},
        {&FicheCP_SelecPaysBU_RS_Nationalite, 150, 30, &TypePaysBU::Nationalite}};
    return colonnes;
}

void TContenuSelecPays::AjouterArticle(const TypePaysBU& AContenu, std::uint32_t& ANumero) {
    // Cleared first so that a creation that throws before giving a number leaves 0. No duplicate
    // is looked up here; the server's refusal is what GererException recognises.
    ANumero = 0;
    Service<IServicePaysBU>()->Creer(AContenu.Nom, AContenu.Nationalite, AContenu.Code, ANumero);
}

bool TContenuSelecPays::NomPrisParUnAutre(const TypePaysBU& AContenu, std::uint32_t ANumero) const {
    const std::uint32_t autre = Base().PaysBU->GetNumeroDeNom(AContenu.Nom);
    // 0 means no record has the name, and finding the record itself is no conflict. If record 7
    // holds "France", saving 7 again passes but renaming 9 to "France" is refused.
    return autre != 0 && autre != ANumero;
}

bool TContenuSelecPays::NationalitePriseParUneAutre(const TypePaysBU& AContenu,
                                                    std::uint32_t ANumero) const {
    const std::uint32_t autre = Base().PaysBU->GetNumeroDeNationalite(AContenu.Nationalite);
    return autre != 0 && autre != ANumero;
}

// Saves one edited column. A duplicate name or nationality stops it before any service call, and
// the value is compared with the stored record so that an unchanged cell sends nothing.
void TContenuSelecPays::ApresEditionArticle(std::uint32_t ANumero, const TypePaysBU& AContenu,
                                            std::int32_t AColonne) {
    if ((AColonne == 1 && NomPrisParUnAutre(AContenu, ANumero)) ||
        (AColonne == 2 && NationalitePriseParUneAutre(AContenu, ANumero))) {
        SignalerDoublon();
        return;
    }
    if (AColonne < 0 || AColonne > 2) return;
    TypePaysBU stocke;
    Table().LireExistant(ANumero, stocke);
    RefPtr<IServicePaysBU> service = Service<IServicePaysBU>();
    if (AColonne == 0 && AContenu.Code != stocke.Code)
        service->ModifierCode(ANumero, AContenu.Code);
    if (AColonne == 1 && AContenu.Nom != stocke.Nom) service->ModifierNom(ANumero, AContenu.Nom);
    if (AColonne == 2 && AContenu.Nationalite != stocke.Nationalite)
        service->ModifierNationalite(ANumero, AContenu.Nationalite);
}

void TContenuSelecPays::ModifierArticle(const TypePaysBU& AContenu, std::uint32_t ANumero) {
    // Both checks run before the loop because it starts with the code: without them a new code
    // would be saved before the duplicate name was noticed. If only Nom changed, the loop makes
    // one service call, ModifierNom.
    if (NomPrisParUnAutre(AContenu, ANumero) || NationalitePriseParUneAutre(AContenu, ANumero)) {
        SignalerDoublon();
        return;
    }
    for (std::int32_t colonne = 0; colonne < 3; ++colonne)
        ApresEditionArticle(ANumero, AContenu, colonne);
}

void TContenuSelecPays::SupprimerAuServeur(const TypeTableauNumeros& ANumeros) {
    // The option asks to go on after an error, so some records may stay; Supprimer looks for them
    // afterwards.
    Service<IServicePaysBU>()->SupprimerTableau(ANumeros, OOT_ContinuerSiErreur);
}

// --- Choosers -------------------------------------------------------------------------------

namespace {

// ANumero is both the starting record and the result. It changes only when the dialog is accepted
// with a choice: a record gives its number, the special row gives 0. On cancel, or with nothing
// chosen, it keeps its value.
template <class TContenu>
bool SaisirLieu(TBaseXiUTI& ABase, std::uint32_t& ANumero) {
    RefPtr<TContenu> contenu = Creer<TContenu>(ABase, ANumero);
    std::unique_ptr<TVXSelec> dialogue(
        TVXSelec::CreateDepuisControle(R(contenu->Textes().Titre), nullptr));
    std::vector<std::int32_t> colonnes, largeurs;
    const auto descriptions = contenu->Colonnes();
    for (std::size_t i = 0; i < descriptions.size(); ++i) {
        // The identifiers given to the list are the indices that Colonne expects back.
        colonnes.push_back(static_cast<std::int32_t>(i));
        largeurs.push_back(descriptions[i].Largeur);
    }
    TListeSelec* liste = dialogue->FListe;
    liste->DefinirColonnes(colonnes, largeurs);
    liste->SetColonnesEditables(colonnes, colonnes);
    liste->SetHauteursLignesTitre({0.0});
    contenu->DefinirLignesSpeciales({R(contenu->Textes().LigneSpeciale)}, {}, false);
    const TModalResult r = dialogue->Executer(
        contenu.get(), {cSelecModale, cSelecResterSurPerteFocus, cSelecResizeable},
        {cSelecAvecMultiSelection, cSelecAvecLigneNouveau, cSelecEditableCrayon,
         cSelecSupprPoubelle, cSelecSupprAvecInfoFantome});
    if (r == 1) {
        const TNumerosXi choisis = contenu->GetNumerosChoisis();
        // Multiple selection is enabled, yet only the first chosen record is returned.
        if (!choisis.empty())
            ANumero = choisis.front();
        else if (!contenu->GetSpecialesChoisies().empty())
            ANumero = 0;
    }
    // The dialog was given a bare pointer to the content, so it must go while contenu still holds
    // it.
    dialogue.reset();
    return r == 1;
}

}  // namespace

bool SaisirPays(TBaseXiUTI& ABase, std::uint32_t& ANumero) {
    return SaisirLieu<TContenuSelecPays>(ABase, ANumero);
}

bool SaisirRegion(TBaseXiUTI& ABase, std::uint32_t& ANumero) {
    return SaisirLieu<TContenuSelecRegionBU>(ABase, ANumero);
}

bool SaisirVille(TBaseXiUTI& ABase, std::uint32_t& ANumero) {
    return SaisirLieu<TContenuVilleBU>(ABase, ANumero);
}

}  // namespace vx
