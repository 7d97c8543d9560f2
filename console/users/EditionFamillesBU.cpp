#include "console/users/EditionFamillesBU.h"

#include "database/clientserveur/ExceptionsXiCS.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/ChainesStd.h"
#include "foundation/text/Format.h"
#include "foundation/text/SeparateurMilliers.h"
#include "foundation/text/Utf.h"
#include "foundation/values/Comparaisons_TypesCommuns.h"
#include "invocation/erreurs/ExceptionResultat.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/saisies/SaisiesListe.h"
#include "ui/listviews/listeselec/VXListeSelec.h"
#include "users/base/BaseXiUTI.h"
#include "users/services/ServiceFamilleBU.vxd.h"
#include "users/services/ServiceSousFamilleBU.vxd.h"

namespace vx {

namespace {

String R(const ChaineRessource& A) {
    return ChargerChaineRessource(A);
}
String Milliers(std::size_t A) {
    return FormaterAvecSeparateurMilliers(static_cast<std::int64_t>(A));
}
int Signe(int A) {
    return A < 0 ? -1 : A > 0 ? 1 : 0;
}
// By name without case, then by number (unsigned).
int ComparerNomPuisNumero(const String& ANom1, std::uint32_t A1, const String& ANom2,
                          std::uint32_t A2) {
    int r = 0;
    Comparaisons_TypesCommuns::ComparerTextes(ANom1, ANom2, r);
    if (r != 0) return Signe(r);
    return A1 < A2 ? -1 : A1 > A2 ? 1 : 0;
}

// The service of the users database's server; a base that reaches none
// refuses the change rather than pretending it was made.
template <class I>
RefPtr<I> Service(TBaseXiUTI& ABase) {
    RefPtr<I> service = ABase.GetService<I>();
    if (!service) throw Exception(u"Le serveur de la base des utilisateurs est injoignable.");
    return service;
}

// How many of ANumeros the copy still holds after a deletion; reported
// under the deletion's title when some are left.
void SignalerNonSupprimes(TCustomXi& ATable, const std::vector<std::uint32_t>& ANumeros,
                          const ChaineRessource& ATexte) {
    std::size_t restants = 0;
    for (const std::uint32_t n : ANumeros)
        if (ATable.ArticleExiste(n)) ++restants;
    if (restants == 0) return;
    I_MessageSimple::AfficherInformation(
        Format(R(ATexte), {Milliers(restants), Milliers(ANumeros.size())}),
        R(ChainesStd_RS_SuppressionImpossible));
}

}  // namespace

String StrGenresFamillesBU(TypeGenresFamillesBU AGenres) {
    String texte;
    if (AGenres.Contient(GFBU_Utilisateur)) texte = R(AffCP_FamillesBU_RS_GenreUtilisateurs);
    if (AGenres.Contient(GFBU_GroupeUtilisateurs)) {
        if (!texte.empty()) texte += u", ";
        texte += R(AffCP_FamillesBU_RS_GenreProfils);
    }
    return texte;
}

// --- Families' table -----------------------------------------------------------------------

TTableAffFamillesBU::TTableAffFamillesBU(RefPtr<IGestionBaseUtilisateurs> AGestion)
    : TTableAff(u"FValeurTri", u"", u"", u"", u"", {u"NumeroFamille"}),
      FGestionBaseUTI(std::move(AGestion)) {}

TypeAffFamilleBU TTableAffFamillesBU::LigneDe(std::uint32_t ANumero) const {
    TypeAffFamilleBU ligne{};
    ligne.NumeroFamille = ANumero;
    if (const TypeFamilleBU* f = FGestionBaseUTI->GetBaseUTI()->FamilleBU->Contenu(ANumero)) {
        ligne.Nom = f->Nom;
        ligne.GenresFamilles = f->GenresFamilles;
    }
    return ligne;
}

void TTableAffFamillesBU::Configurer() {
    XiAff()->Vider();
    for (const std::uint32_t n : FGestionBaseUTI->GetBaseUTI()->FamilleBU->GetNumerosArticles())
        XiAff()->Ajouter(LigneDe(n));
}

String TTableAffFamillesBU::GetTexteChampStd(std::uint32_t, const TypeAffFamilleBU& AContenu,
                                             std::int32_t ACol) {
    return ACol == 1 ? AContenu.StrGenres : AContenu.Nom;
}

bool TTableAffFamillesBU::Completer(TypeAffFamilleBU& AContenu, std::int32_t ACol) {
    if (ACol == 0 && AContenu.Nom.empty()) {
        AContenu.Nom = FGestionBaseUTI->GetBaseUTI()->RequetesVisuFamilleBU->GetNomFamille(
            AContenu.NumeroFamille);
        return true;
    }
    if (ACol == 1 && AContenu.StrGenres.empty()) {
        AContenu.StrGenres = StrGenresFamillesBU(AContenu.GenresFamilles);
        return true;
    }
    return false;
}

int TTableAffFamillesBU::ComparerPourTri(const TypeAffFamilleBU& A, const TypeAffFamilleBU& B) {
    return ComparerNomPuisNumero(A.Nom, A.NumeroFamille, B.Nom, B.NumeroFamille);
}

// --- Headings' table -----------------------------------------------------------------------

TTableAffSousFamillesBU::TTableAffSousFamillesBU(RefPtr<IGestionBaseUtilisateurs> AGestion)
    : TTableAff(u"FValeurTri", u"", u"", u"", u"", {u"NumeroSousFamille"}),
      FGestionBaseUTI(std::move(AGestion)) {}

TypeAffSousFamilleBU TTableAffSousFamillesBU::LigneDe(std::uint32_t ANumero) const {
    TypeAffSousFamilleBU ligne{};
    ligne.NumeroSousFamille = ANumero;
    if (const TypeSousFamilleBU* r = FGestionBaseUTI->GetBaseUTI()->SousFamilleBU->Contenu(ANumero))
        ligne.Nom = r->Nom;
    return ligne;
}

void TTableAffSousFamillesBU::Configurer(std::uint32_t ANumeroFamille) {
    XiAff()->Vider();
    FNumeroFamille = ANumeroFamille;
    for (const std::uint32_t n :
         FGestionBaseUTI->GetBaseUTI()->SousFamilleBU->GetNumerosDeFamille(ANumeroFamille))
        XiAff()->Ajouter(LigneDe(n));
}

String TTableAffSousFamillesBU::GetTexteChampStd(std::uint32_t,
                                                 const TypeAffSousFamilleBU& AContenu,
                                                 std::int32_t) {
    return AContenu.Nom;
}

bool TTableAffSousFamillesBU::Completer(TypeAffSousFamilleBU& AContenu, std::int32_t ACol) {
    if (ACol != 0 || !AContenu.Nom.empty()) return false;
    AContenu.Nom = FGestionBaseUTI->GetBaseUTI()->RequetesVisuFamilleBU->GetNomSousFamille(
        AContenu.NumeroSousFamille);
    return true;
}

int TTableAffSousFamillesBU::ComparerPourTri(const TypeAffSousFamilleBU& A,
                                             const TypeAffSousFamilleBU& B) {
    return ComparerNomPuisNumero(A.Nom, A.NumeroSousFamille, B.Nom, B.NumeroSousFamille);
}

// --- Shared entry and refusals -------------------------------------------------------------

template <class T>
TBaseXiUTI& TContenuNomsFamillesBU<T>::Base() const {
    return *FGestion->GetBaseUTI();
}

template <class T>
bool TContenuNomsFamillesBU<T>::SaisirNom(TListeSelec* AListe, std::int32_t AColonne,
                                          std::int32_t ALigne, String& ATexte) {
    TVelmontListe* grille = AListe->GetMoteurListe();
    if (!grille) return false;
    TypeToucheDeValidation touche = tvAucune;
    return SaisiesListe::SaisirTexteDansCellule(
        *grille, AListe->GetColonneGrille(AColonne), AListe->GetLigneGrille(ALigne),
        kLongueurMaxNomFamilleBU, true, true, nullptr, touche, ATexte, nullptr);
}

template <class T>
bool TContenuNomsFamillesBU<T>::EditerArticle(TListeSelec* AListe, TypeModeEditionSelec,
                                              std::int32_t AColonne, std::int32_t& ALigne,
                                              T& AContenu) {
    if (!AListe || AColonne != 0 || !AListe->GetOptions().Contient(cSelecEditableDoubleClic))
        return false;
    String texte = AContenu.Nom;
    if (!SaisirNom(AListe, AColonne, ALigne, texte)) return false;
    texte = Trim(texte);
    if (texte.empty()) return false;
    AContenu.Nom = texte;
    return true;
}

template <class T>
bool TContenuNomsFamillesBU<T>::GererException(std::int32_t AContexte,
                                               const std::exception& AException) {
    const String titre =
        R(AContexte == 2 ? ChainesStd_RS_CreationImpossible : ChainesStd_RS_ModificationImpossible);
    // The fixed text describes the server's refusal of a name already
    // present; a lost server or another refusal says what it is.
    const bool doublon = dynamic_cast<const EOperationImpossibleCS*>(&AException) ||
                         dynamic_cast<const EResultatAnnulation*>(&AException);
    I_MessageSimple::AfficherInformation(
        doublon ? R(Chaines_CP_RS_DonneeExisteDeja) : Utf8VersUtf16(AException.what()), titre);
    return doublon;
}

template <class T>
std::vector<std::uint32_t> TContenuNomsFamillesBU<T>::RefsChoisies(TListeSelec*,
                                                                   const TLignesSelec& ALignes) {
    std::vector<std::uint32_t> refs;
    for (const std::int32_t ligne : ALignes) {
        std::uint32_t n = 0;
        if (!this->LigneEnNumero(ligne, n)) continue;
        const std::uint32_t ref = this->FTableAff->NumeroEnNumeroVrai(n);
        if (ref != 0) refs.push_back(ref);
    }
    return refs;
}

template class TContenuNomsFamillesBU<TypeAffFamilleBU>;
template class TContenuNomsFamillesBU<TypeAffSousFamilleBU>;

// --- Families ------------------------------------------------------------------------------

TContenuFamillesBU::TContenuFamillesBU(RefPtr<IGestionBaseUtilisateurs> AGestion)
    : TContenuNomsFamillesBU(new TTableAffFamillesBU(AGestion), AGestion) {}

String TContenuFamillesBU::GetTitreColonne(TListeSelec*, std::int32_t AColonne, std::int32_t) {
    return R(AColonne == 1 ? AffCP_FamillesBU_RS_Genres : AffCP_FamillesBU_RS_Libelle);
}

void TContenuFamillesBU::AjouterArticle(const TypeAffFamilleBU& AContenu, std::uint32_t& ANumero) {
    std::uint32_t cree = 0;
    Service<IServiceFamilleBU>(Base())->Creer(AContenu.Nom, {GFBU_Utilisateur}, cree);
    ANumero = cree == 0 ? 0 : Table()->XiAff()->Ajouter(Table()->LigneDe(cree));
}

void TContenuFamillesBU::ApresEditionArticle(std::uint32_t ANumero,
                                             const TypeAffFamilleBU& AContenu,
                                             std::int32_t AColonne) {
    if (AColonne == 0)
        Service<IServiceFamilleBU>(Base())->ModifierNom(AContenu.NumeroFamille, AContenu.Nom);
    Table()->XiAff()->Modifier(ANumero, AContenu);
}

bool TContenuFamillesBU::AutoriserSuppression(TListeSelec* AListe, const TLignesSelec& ALignes,
                                              String& AMessage) {
    AMessage.clear();
    if (ALignes.size() > 1) return true;
    const std::vector<std::uint32_t> refs = RefsChoisies(AListe, ALignes);
    if (refs.empty() || !Base().FamilleBU->ArticleExiste(refs.front())) return false;
    AMessage = Base().FamilleBU->Contenu(refs.front())->Nom;
    return true;
}

bool TContenuFamillesBU::Supprimer(TListeSelec* AListe, const TLignesSelec& ALignes) {
    const std::vector<std::uint32_t> familles = RefsChoisies(AListe, ALignes);
    if (familles.empty()) return false;
    std::size_t utilisees = 0;
    for (const std::uint32_t f : familles)
        if (!Base().RelationFamilleBU->GetNumerosDeFamille(f).empty()) ++utilisees;
    String question = R(AffCP_FamillesBU_RS_ConfirmerSuppressionLaSelection);
    const String n = Milliers(familles.size());
    if (utilisees == 1)
        question = R(AffCP_FamillesBU_RS_UneFamilleSur) + u" " + n + u" " +
                   R(AffCP_FamillesBU_RS_Est_utilisee) + u"\r\n" +
                   R(AffCP_FamillesBU_RS_SupprimerReference);
    else if (utilisees > 1)
        question = Milliers(utilisees) + u" " + R(AffCP_FamillesBU_RS_FamillesSur) + u" " + n +
                   u" " + R(AffCP_FamillesBU_RS_Sont_utilisees) + u"\r\n" +
                   R(AffCP_FamillesBU_RS_SupprimerReferences);
    if (I_MessageSimple::DemanderConfirmation(question, String{}) == kResultatOui) {
        // Used families go too: the question said their references would.
        try {
            Service<IServiceFamilleBU>(Base())->SupprimerTableau(
                TypeTableauNumeros(familles.begin(), familles.end()), OOT_ContinuerSiErreur);
        } catch (const std::exception&) {
            // What the server kept is counted below all the same.
        }
        SignalerNonSupprimes(*Base().FamilleBU, familles,
                             AffCP_FamillesBU_RS_FamillesNonSupprimees);
    }
    Table()->Configurer();
    if (AListe) AListe->Actualiser(true);
    return false;
}

// --- Headings ------------------------------------------------------------------------------

TContenuSousFamillesBU::TContenuSousFamillesBU(RefPtr<IGestionBaseUtilisateurs> AGestion)
    : TContenuNomsFamillesBU(new TTableAffSousFamillesBU(AGestion), AGestion) {}

String TContenuSousFamillesBU::GetTitreColonne(TListeSelec*, std::int32_t, std::int32_t) {
    return R(AffCP_FamillesBU_RS_Rubriques);
}

void TContenuSousFamillesBU::AjouterArticle(const TypeAffSousFamilleBU& AContenu,
                                            std::uint32_t& ANumero) {
    std::uint32_t cree = 0;
    Service<IServiceSousFamilleBU>(Base())->Creer(AContenu.Nom, Table()->NumeroFamille(), cree);
    ANumero = cree == 0 ? 0 : Table()->XiAff()->Ajouter(Table()->LigneDe(cree));
}

void TContenuSousFamillesBU::ApresEditionArticle(std::uint32_t ANumero,
                                                 const TypeAffSousFamilleBU& AContenu,
                                                 std::int32_t AColonne) {
    if (AColonne == 0)
        Service<IServiceSousFamilleBU>(Base())->ModifierNom(AContenu.NumeroSousFamille,
                                                            AContenu.Nom);
    Table()->XiAff()->Modifier(ANumero, AContenu);
}

bool TContenuSousFamillesBU::AutoriserSuppression(TListeSelec* AListe, const TLignesSelec& ALignes,
                                                  String& AMessage) {
    AMessage.clear();
    if (ALignes.size() > 1) return true;
    const std::vector<std::uint32_t> refs = RefsChoisies(AListe, ALignes);
    if (refs.empty() || !Base().SousFamilleBU->ArticleExiste(refs.front())) return false;
    AMessage = Base().SousFamilleBU->Contenu(refs.front())->Nom;
    return true;
}

bool TContenuSousFamillesBU::Supprimer(TListeSelec* AListe, const TLignesSelec& ALignes) {
    const std::vector<std::uint32_t> rubriques = RefsChoisies(AListe, ALignes);
    if (rubriques.empty()) return false;
    std::vector<std::uint32_t> libres;
    for (const std::uint32_t r : rubriques)
        if (Base().RelationFamilleBU->GetNumerosDeSousFamille(r).empty()) libres.push_back(r);
    if (libres.empty()) {
        I_MessageSimple::AfficherInformation(
            R(rubriques.size() == 1
                  ? AffCP_FamillesBU_RS_SuppressionImpossibleLaRubriqueUtilisee
                  : AffCP_FamillesBU_RS_SuppressionImpossibleToutesRubriquesUtilisees),
            R(ChainesStd_RS_SuppressionImpossible));
        return false;
    }
    String question = R(AffCP_FamillesBU_RS_ConfirmerSuppressionLaSelection);
    const std::size_t utilisees = rubriques.size() - libres.size();
    if (utilisees > 0)
        question = Format(R(AffCP_FamillesBU_RS_SuppressionImpossibleSousFamillesUtilisees),
                          {static_cast<std::int64_t>(utilisees),
                           static_cast<std::int64_t>(rubriques.size())}) +
                   u"\r\n" + R(AffCP_FamillesBU_RS_ConfirmerAutresSelection);
    if (I_MessageSimple::DemanderConfirmation(question, String{}) != kResultatOui) return false;
    try {
        Service<IServiceSousFamilleBU>(Base())->SupprimerTableau(
            TypeTableauNumeros(libres.begin(), libres.end()), OOT_ContinuerSiErreur);
    } catch (const std::exception&) {
        // Counted below.
    }
    SignalerNonSupprimes(*Base().SousFamilleBU, libres, AffCP_FamillesBU_RS_RubriquesNonSupprimees);
    Table()->Configurer(Table()->NumeroFamille());
    if (AListe) AListe->Actualiser(true);
    return false;
}

}  // namespace vx
