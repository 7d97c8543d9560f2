/*
 * Makes the sections of a users database and ties them to the in-memory base. CreerNetDonnees
 * makes the parameters first, then goes through NetTablesUTI() in order, asking FFabrique for the
 * tables that the current version holds, then adds the notifications and hands the
 * initial-articles managers to the base. The base, the factory and the managers must therefore be
 * set before it runs. Most overrides run the inherited step first and then add the part proper to
 * users databases.
 */
#include "users/base/NetBaseUTI.h"

#include "database/fichier/NetFormatter.h"
#include "database/moteur/NetParametresBase.h"
#include "invocation/interlocuteur/Interlocuteur.h"
#include "users/securite/ParametresSaisieMotsDePasse.h"

namespace vx {

namespace {

// The table class each initial-articles manager is declared for.
TClassXiCS ClasseGestionnaire(std::size_t ARang) {
    // Indexed by the numeric value of TypeGestionnaireArticlesInitiauxUTI, so both lists must keep
    // the same order: Groupes is 3 and gives TXiGroupeUtilisateurs.
    static const std::array<TClassXiCS, 5> classes{
        &typeid(TXiServeurDonnees), &typeid(TXiServeurSecondaire), &typeid(TXiUtilisateur),
        &typeid(TXiGroupeUtilisateurs), &typeid(TXiAffectationUtilisateur)};
    return classes[ARang];
}

}  // namespace

TNetBaseUTI::TNetBaseUTI(std::int32_t AGenre, TBaseXiUTI* ABaseXiUTI,
                         RefPtr<IPersonnalisationNetBase> APersonnalisation,
                         RefPtr<IInfosApplicationNetBase> AInfosApplication)
    : TNetBaseUTI(AGenre, static_cast<TBaseXi*>(ABaseXiUTI), 0, std::move(APersonnalisation),
                  std::move(AInfosApplication)) {}

// The pointer form of dynamic_cast leaves FBaseUTI nil for a nil base or one of another kind,
// instead of throwing during construction.
TNetBaseUTI::TNetBaseUTI(std::int32_t AGenre, TBaseXi* ABaseXi, std::uint8_t AOptions,
                         RefPtr<IPersonnalisationNetBase> APersonnalisation,
                         RefPtr<IInfosApplicationNetBase> AInfosApplication)
    : TNetBaseTrans(AGenre, ABaseXi, AOptions, std::move(APersonnalisation),
                    std::move(AInfosApplication)),
      FBaseUTI(dynamic_cast<TBaseXiUTI*>(ABaseXi)) {
    // A second reference is kept beside the one given to SetInterlocuteur, so that destruction
    // disconnects this very peer even if another has been set since.
    FPropreInterlocuteur = RefPtr<IInterlocuteur>(Creer<TInterlocuteur>(
        kFonctionsInterlocuteurBaseUTI, nullptr, nullptr, false, nullptr, nullptr, false));
    SetInterlocuteur(FPropreInterlocuteur);
}

void TNetBaseUTI::BeforeDestruction() {
    // The local reference keeps the peer alive through the inherited teardown, whatever that
    // releases, and lets it be disconnected last.
    RefPtr<IInterlocuteur> pair = std::move(FPropreInterlocuteur);
    TNetBaseTrans::BeforeDestruction();
    if (pair) pair->SetConnecte(false);
}

void TNetBaseUTI::DefinirVersionEtProduits(std::uint8_t AProduit, std::uint8_t ADernierNumero,
                                           std::uint32_t AProduitsAcceptes) {
    FVersionBase = TypeVersion{8, 0, 12, ADernierNumero};
    FProduit = AProduit;
    FProduitsAcceptes = AProduitsAcceptes;
}

bool TNetBaseUTI::ProduitAccepte(std::uint8_t AProduit) const {
    // The range test comes before the shift because shifting a 32-bit mask by 32 or more is
    // undefined. With a mask of 6, products 1 and 2 are accepted; product 40 passes only when it
    // is FProduit itself.
    return AProduit == FProduit || (AProduit <= 31 && (FProduitsAcceptes >> AProduit) & 1u);
}

TCustomNetDonnee* TNetBaseUTI::NetTable(const String& ANom) {
    return RechercherNetDonnee(ANom);
}

void TNetBaseUTI::SetGestionnaireArticlesInitiaux(
    TypeGestionnaireArticlesInitiauxUTI AGenre,
    RefPtr<IGestionnaireArticlesInitiaux> AGestionnaire) {
    FGestionnairesArticlesInitiaux[static_cast<std::size_t>(AGenre)] = std::move(AGestionnaire);
}

void TNetBaseUTI::SetBaseXi(TBaseXi* ABaseXi) {
    TNetBaseTrans::SetBaseXi(ABaseXi);
    FBaseUTI = nullptr;
    // Another kind of base is refused (bad cast) and leaves none bound here.
    if (ABaseXi) FBaseUTI = &dynamic_cast<TBaseXiUTI&>(*ABaseXi);
}

void TNetBaseUTI::CreerNetDonneesParametres() {
    FNetDonneeParametresBaseUTI = Creer<TNetDonneeParametresBaseUTI>(this);
    EnregistrerNetDonnee(FNetDonneeParametresBaseUTI);
    // Cleared before the early return, so that an engine without a users base or rules reports no
    // rules section rather than one from an earlier call.
    FNetParametresSaisieMotsDePasse = nullptr;
    if (!FBaseUTI || !FBaseUTI->ParametresSaisieMotsDePasse) return;
    FNetParametresSaisieMotsDePasse =
        Creer<TNetParametresSaisieMotsDePasse>(this, FBaseUTI->ParametresSaisieMotsDePasse);
    FNetDonneeParametresBaseUTI->AjouterNetParametresBase(FNetParametresSaisieMotsDePasse);
}

void TNetBaseUTI::CreerNetDonnees() {
    CreerNetDonneesParametres();
    for (const TypeDescriptionNetTableUTI& description : NetTablesUTI()) {
        // Version 3.2 keeps the server profiles but not ModeleServeurDonnees, which starts at 4;
        // version 5.0 does the reverse, and still lacks FAMILLEBU, which starts at 6.0.0.0. An
        // empty first version is older than every other, so its table is always held.
        const bool existe = description.ClasseTable
                                ? !VersionAnterieureA(GetVersion(), description.PremiereVersion)
                                : VersionAnterieureA(GetVersion(), TypeVersion{4});
        TInstanciateurNetDonnee instanciateur;
        // The lambda holds the description by reference and can outlive this loop; that works
        // because the descriptions sit in a static array.
        if (existe && FFabrique)
            instanciateur = [this, &description](TNetBase*, TBaseXi*, TXiClientServeur_* ATable,
                                                 const RefPtr<ISessionDeTravail>&,
                                                 const PChiffreurBase&) {
                return FFabrique(this, ATable, description);
            };
        // A table the file does not hold still numbers its articles.
        if (instanciateur || description.ClasseTable)
            CreerNetDonnee(instanciateur, description.ClasseTable, {});
    }
    EnregistrerNetDonnee(Creer<TNetDonneeNotification>(this));
    if (FBaseUTI)
        for (std::size_t i = 0; i < FGestionnairesArticlesInitiaux.size(); ++i)
            if (FGestionnairesArticlesInitiaux[i])
                FBaseUTI->AjouterGestionnaireArticlesInitiaux(ClasseGestionnaire(i),
                                                              FGestionnairesArticlesInitiaux[i]);
}

void TNetBaseUTI::SurFinLecture() {
    TNetBaseTrans::SurFinLecture();
    if (FInterventions) FInterventions->SurFinLectureBase(GetVersionInitiale());
}

void TNetBaseUTI::ViderContenu() {
    TNetBaseTrans::ViderContenu();
    if (FBaseUTI) FBaseUTI->ApresVidage();
}

void TNetBaseUTI::CopierParametresDe(TNetBase* ASource) {
    TNetBaseTrans::CopierParametresDe(ASource);
    // The version comes through a virtual call, so an engine of another kind supplies it too; the
    // products and the factory need a users engine. The interventions and the initial-articles
    // managers are not carried over here.
    FVersionBase = ASource->GetVersionLogiciel();
    // Without them the copy's header would name another product, and its
    // tables would only number their articles: a file without the users.
    if (auto* source = dynamic_cast<TNetBaseUTI*>(ASource)) {
        FProduit = source->FProduit;
        FProduitsAcceptes = source->FProduitsAcceptes;
        FFabrique = source->FFabrique;
    }
}

std::int32_t TNetBaseUTI::VerifierCompatibiliteFichier(IListeNetFormatterClass* AListe,
                                                       std::int32_t ACode,
                                                       const TypeVersion& AVersionFichier,
                                                       RefPtr<IResultat>& AResultat) {
    const std::int32_t verdict =
        TNetBaseTrans::VerifierCompatibiliteFichier(AListe, ACode, AVersionFichier, AResultat);
    // A non-zero inherited verdict is final; only a 0 goes on to the test of the detection code.
    if (verdict != 0) return verdict;
    // Answering 1 for a file that could not be opened or recognised would
    // hide its error and let the read go on.
    return ACode == kDetectionAcceptee ? 1 : 0;
}

}  // namespace vx
