/*
 * Runs the life of a database engine around a table base handed to it, from construction through
 * versions, items and peers to closing and destruction. The personalisation supplies the file
 * object, session and serialisation context once, then is called back when content is emptied, the
 * base is closed or updates are locked. The version drives the items: a significant change empties
 * the registry and rebuilds it, and tables also stay in a plain list through which state changes
 * reach them. Changes of peer, suspension or table base go through RafraichirLiaison, which picks
 * the peer the table base talks to. Listeners follow through events, so the order between a change
 * and its event matters.
 */
#include "database/netbase/NetBase.h"

#include <algorithm>

#include "database/base/TransactionBaseXi.h"
#include "database/donnees/CustomNetTable.h"
#include "database/donnees/DictionnaireConvertisseurs.h"
#include "database/fichier/LectureEcritureCommandesModifications.h"
#include "database/netbase/EtatClavier.h"
#include "database/netbase/FiltreCiblesCommandesModification.h"
#include "database/netxi/PersistanceBidonPourIdentsAuto.h"
#include "foundation/objects/GardeSortie.h"
#include "foundation/paths/VXFactoryGUID.h"
#include "foundation/paths/VXFile.h"
#include "invocation/multiples/GestionnaireInvocateursMultiplesCS.h"

namespace vx {

TNetBase::TNetBase(std::int32_t ABaseKind, TBaseXi* ABaseXi, std::uint8_t AOptions,
                   RefPtr<IPersonnalisationNetBase> APersonnalisation,
                   RefPtr<IInfosApplicationNetBase> AInfosApplication)
    : FGestionnaireEvenements(std::make_unique<TGestionnaireInvocateursMultiples>(geiPoursuivre)),
      FInfosApplication(std::move(AInfosApplication)),
      FOptions(AOptions),
      FBaseXi(ABaseXi),
      FGenreBase(ABaseKind) {
    // A secondary copy keeps no personalisation, but its file object,
    // formatter list and session come from it like anybody's.
    if (APersonnalisation) FListeFormatters = APersonnalisation->GetListeFormatters();
    // On a secondary copy FPersonnalisation stays null, and the later hooks, which test it, are
    // skipped. The copy is taken before the next line moves the parameter away; the other order
    // would leave it null for everybody.
    if (!(AOptions & kOptionCopieSecondaire)) FPersonnalisation = APersonnalisation;
    FPersonnalisationCreation = std::move(APersonnalisation);
}

void TNetBase::AfterConstruction() {
    TObjetInterfacable::AfterConstruction();
    // The collaborators are asked once the object is whole: they receive it.
    TBaseXi* baseXi = FBaseXi;
    // The table base is put back through SetBaseXi, so that its peer link is set up along with the
    // pointer.
    FBaseXi = nullptr;
    if (baseXi) FChiffreurBase = baseXi->GetChiffreurBase();
    SetBaseXi(baseXi);
    // Moving the reference into a local makes this a single use: it is released at the end of the
    // block, which for a secondary copy ends the engine's own hold on its personalisation.
    if (RefPtr<IPersonnalisationNetBase> perso = std::move(FPersonnalisationCreation)) {
        FContexteSerialisation = perso->CreerContexteSerialisation(this);
        FFichier = perso->CreerFichier(this);
        if (FFichier) FFichier->SetNomFichier(FNomFichier, false);
        FSession = perso->CreerSessionDeTravail(FGestionnaireEvenements.get(), this, this, 0);
    }
    FModeOuvertureCourant = GOF_Aucun;
    FDebugAutorise = false;
    // SetInterlocuteur subscribes this filter to the own peer only once it exists.
    FFiltreCibles = RefPtr<IAbonneInterlocuteur>(Creer<TFiltreCiblesCommandesModification>(this));
    // Without a formatter list, or with one that has no writing class, there is no journal and the
    // update locks below skip it.
    if (FListeFormatters && FListeFormatters->GetClasseEcriture()) {
        RefPtr<IContexteSerialisation> contexte = FContexteSerialisation;
        if (!contexte)
            contexte =
                RefPtr<IContexteSerialisation>(Creer<TContexteSerialisationNetBase>(nullptr, this));
        FJournalCommandes =
            std::make_unique<TLectureEcritureCommandesModifications>(FListeFormatters, contexte);
    }
}

// The order matters: the journal goes first, then the personalisation detaches the peers while
// items and table base are still there. Items are gone before evt_DestructionBase, so a listener
// can no longer look one up, but the table base is still reachable at that point.
void TNetBase::BeforeDestruction() {
    FJournalCommandes.reset();
    if (FPersonnalisation) FPersonnalisation->DetacherInterlocuteurSecondaire(this);
    FSession.reset();
    FSourceCopie = nullptr;
    FConvertisseurs.reset();
    FControleursPreEcriture.clear();
    ViderRegistre();
    Annoncer(evt_DestructionBase);
    SetBaseXi(nullptr);
    if (FInterlocuteur)
        if (auto abonnes = FInterlocuteur->GetInvocateurAbonnes())
            abonnes->Desabonner(FFiltreCibles.get());
    FInterlocuteur.reset();
    FInterlocuteurSecondaire.reset();
    // The filter is reference counted and may outlive this object in someone else's hands, so it
    // has to drop its pointer to the base.
    if (auto* filtre = static_cast<TFiltreCiblesCommandesModification*>(FFiltreCibles.get()))
        filtre->OublierBase();
    TObjetInterfacable::BeforeDestruction();
}

TNetBase::~TNetBase() = default;

// --- IInfosNetBase ---------------------------------------------------------------------

TypeVersion TNetBase::GetVersionLogiciel() {
    return FInfosApplication ? FInfosApplication->GetVersionLogiciel() : TypeVersion();
}

// A state already present returns at once, so tables hear of real changes only. They are told
// before the bit is set and still read the former state from the base; RetirerEtat clears the bit
// before telling them.
void TNetBase::AjouterEtat(std::uint32_t ABit) {
    if (EtatPresent(ABit)) return;
    for (TCustomNetTable* table : FTables) table->SurAjoutEtat(ABit);
    // Shifting a 32-bit value by 32 or more is undefined, hence the bound. For example, bit 5 adds
    // 1 << 5 = 32 to the mask.
    if (ABit < 32) FEtats |= 1u << ABit;
    if (ABit == EtatNetBase::EnvoiPartiel)
        if (auto envoi = Supports<INetEnvoiPartiel>(FFichier)) envoi->SetActif(true);
}

bool TNetBase::RetirerEtat(std::uint32_t ABit) {
    if (!EtatPresent(ABit)) return false;
    FEtats &= ~(1u << ABit);
    if (ABit == EtatNetBase::EnvoiPartiel)
        if (auto envoi = Supports<INetEnvoiPartiel>(FFichier)) envoi->SetActif(false);
    bool reponse = true;
    for (TCustomNetTable* table : FTables) reponse = table->SurRetraitEtat(ABit);
    return reponse;
}

// A stream being read counts as partial until LectureFluxComplet is set as well.
bool TNetBase::EstDepuisFluxPartiel() const {
    return EtatPresent(EtatNetBase::LectureFlux) && !EtatPresent(EtatNetBase::LectureFluxComplet);
}

// Phase 1 counts as a conversion by itself. Otherwise a partial stream does, unless one of the two
// LectureConversion states is present: LectureFlux alone gives true, LectureFlux with
// LectureConversion18 gives false.
bool TNetBase::EstEnConversion() {
    return EtatPresent(EtatNetBase::ConversionPhase1_17) ||
           (EstDepuisFluxPartiel() && !EtatPresent(EtatNetBase::LectureConversion18) &&
            !EtatPresent(EtatNetBase::LectureConversion16));
}

// The other header bits are kept: flags 3 with false become 2, flags 2 with true become 3.
void TNetBase::SetBitEntete0(bool AValeur) {
    FFlagsEntete = AValeur ? FFlagsEntete | 0x1 : FFlagsEntete & ~0x1u;
}

void TNetBase::SetBitEntete1(bool AValeur) {
    FFlagsEntete = AValeur ? FFlagsEntete | 0x2 : FFlagsEntete & ~0x2u;
}

// --- IControleBase ---------------------------------------------------------------------

void TNetBase::DefinirDestinatairesCommandes(const RefPtr<IInterface>& ALocal,
                                             const RefPtr<IInterface>&) {
    // Only the presence of a local receiver is remembered; no reference to it is held.
    FADestinataireCommandes = ALocal != nullptr;
}

// The observer hears of the passage from inactive to active, after the flag has changed. Repeating
// true or switching off calls nobody.
void TNetBase::SetEmissionCommandesActive(bool AValeur, std::int32_t AArgument) {
    const bool devientActive = AValeur && !FEmissionCommandesActive;
    FEmissionCommandesActive = AValeur;
    if (devientActive && FObservateurEcriture) FObservateurEcriture(AValeur, AArgument);
}

// A base of kind 0 is never blocked; other kinds are until the EmissionDebloquee state is added.
bool TNetBase::EmissionCommandesBloquee() {
    if (FGenreBase == 0) return false;
    return !EtatPresent(EtatNetBase::EmissionDebloquee);
}

// --- Events ----------------------------------------------------------------------------

void TNetBase::Annoncer(TypeEvenementNetBase AEvenement) {
    FGestionnaireEvenements->GetInvocateurMultipleMethode<TEvenementNetBase>()->Diffuser(
        this, AEvenement);
}

void TNetBase::ControlerLectureDebug() {
    if (FDebugAutorise && EtatClavier::Courant().ShiftEnfonce())
        AjouterEtat(EtatNetBase::LectureDebug);
}

// --- Versions --------------------------------------------------------------------------

void TNetBase::SetVersion(const TypeVersion& AVersion, bool AInitiale) {
    // This test needs the former FVersion, so it comes before any assignment. The new dictionary
    // is what items created by the rebuild below receive.
    if (AInitiale && !EstDepuisFluxPartiel() && !AVersion.EstVide() && FVersion != AVersion)
        FConvertisseurs = std::make_unique<TDictionnaireConvertisseurs>();
    auto affecter = [&] {
        FVersion = AVersion;
        if (AInitiale) {
            FVersionInitiale = AVersion;
            FVersionEnregistree = FVersionInitiale;
        }
    };
    // Versions equal at precision 3 just replace the stored numbers: items and identifier stay as
    // they are.
    if (TypeVersion(FVersion, 3) == TypeVersion(AVersion, 3)) {
        affecter();
        return;
    }
    // Raising an existing version gives the base a new identifier, unless the option keeps it. An
    // empty former version is a first setting, not a rise, and changes nothing here. The
    // comparison has to run before affecter overwrites FVersion.
    if (!FVersion.EstVide() && FVersion < TypeVersion(AVersion, 2) &&
        !(FOptions & kOptionGarderIdentifiantSurMonteeVersion))
        NouvelIdentifiant();
    affecter();
    // Comes after affecter, because CreerNetDonnee compares FVersion with the version from which
    // each item exists.
    ReinitialiserNetDonnees();
}

// Tables hold a bare pointer to the dictionary, so it is withdrawn from them before the dictionary
// is freed.
void TNetBase::LibererConvertisseurs() {
    for (TCustomNetTable* table : FTables) table->SetConvertisseurs(nullptr);
    FConvertisseurs.reset();
}

// With an empty version the registry stays empty, and the initial and saved versions are emptied
// too.
void TNetBase::ReinitialiserNetDonnees() {
    ViderRegistre();
    if (!FVersion.EstVide()) {
        CreerNetDonnees();
    } else {
        FVersionInitiale = TypeVersion();
        FVersionEnregistree = TypeVersion();
    }
}

// --- Items -----------------------------------------------------------------------------

void TNetBase::ViderRegistre() {
    // The list points at items that the registry frees, so it is emptied first.
    FTables.clear();
    FRegistre.Vider();
}

TCustomNetDonnee* TNetBase::CreerNetDonnee(const TInstanciateurNetDonnee& AInstanciateur,
                                           TClassXiCS AClasseTable,
                                           std::initializer_list<std::uint32_t> AVersionExistence) {
    TXiClientServeur_* table = FBaseXi && AClasseTable ? FBaseXi->GetTable(AClasseTable) : nullptr;
    // The item exists from the given version onwards: with {18, 1}, a base at 18.1 gets it and a
    // base at 17.4 does not. The converters are set before registration, so the item is complete
    // when the file object hears of it.
    if (AInstanciateur && FVersion >= TypeVersion(AVersionExistence)) {
        TCustomNetDonnee* donnee = AInstanciateur(this, FBaseXi, table, FSession, FChiffreurBase);
        if (!donnee) return nullptr;
        donnee->SetConvertisseurs(FConvertisseurs.get());
        EnregistrerNetDonnee(donnee);
        return donnee;
    }
    // A table of the base that has no item in this version still gets a persistence object, put in
    // place of the one an item would provide.
    if (table)
        table->SetDelegueOperations(
            RefPtr<IPersistanceXi>(Creer<TPersistanceBidonPourIdentsAuto>(table)));
    return nullptr;
}

void TNetBase::EnregistrerNetDonnee(TCustomNetDonnee* ADonnee) {
    // An item registered under a taken name replaces the former one, which
    // the registry frees: the table list must not keep it.
    if (auto* ancien = static_cast<TCustomNetDonnee*>(FRegistre.GetValeur(ADonnee->GetNom())))
        std::erase(FTables, dynamic_cast<TCustomNetTable*>(ancien));
    FRegistre.SetValeur(ADonnee->GetNom(), ADonnee);
    if (auto* table = dynamic_cast<TCustomNetTable*>(ADonnee)) FTables.push_back(table);
    if (FFichier) FFichier->AjouterNetDonnee(ADonnee);
}

// The converter, when set, translates the requested name according to the initial version, not the
// current one. An unknown name gives null.
TCustomNetDonnee* TNetBase::RechercherNetDonnee(const String& ANom) {
    const String nom = FConvertisseurNom ? FConvertisseurNom(ANom, FVersionInitiale) : ANom;
    return static_cast<TCustomNetDonnee*>(FRegistre.GetValeur(nom));
}

// --- Name and identifier ---------------------------------------------------------------

bool TNetBase::SetNomBase(const String& ANom, bool AForcer) {
    const String ancien = FNomFichier;
    // An empty name, as passed on closing, stays empty instead of being expanded into a path.
    const String nom = ANom.empty() ? String() : TFile::ExpandName(ANom);
    if (AForcer || !FFichier) {
        FNomFichier = nom;
    } else if (FFichier->SetNomFichier(nom, false)) {
        FFichier->SetNomFichier(ancien, false);
        return false;
    } else {
        // The name is read back from the file object, which may hold it in another form than the
        // one requested.
        FNomFichier = FFichier->GetNomFichier();
    }
    if (FNomFichier != ancien) Annoncer(evt_NomBaseChange);
    return true;
}

// While a copy is being written callers see an empty identifier; the stored one is untouched.
String TNetBase::GetIdentifiantBase() const {
    return EtatPresent(EtatNetBase::EcritureCopie) ? String() : FIdentifiant;
}

// The table base holds its own copy of the identifier, so changes must pass through here to keep
// both equal.
void TNetBase::SetIdentifiantBase(const String& AId) {
    FIdentifiant = AId;
    if (FBaseXi) TSetupBaseXi::SetNomBase(*FBaseXi, AId);
}

void TNetBase::NouvelIdentifiant() {
    SetIdentifiantBase(TVXFactoryGUID::CreateGUID());
    Annoncer(evt_ChangementIdentifiantBase);
}

// --- Peers -----------------------------------------------------------------------------

void TNetBase::SetInterlocuteur(RefPtr<IInterlocuteur> APair) {
    // Setting the same peer again must not disconnect it. For a real change the former peer is
    // marked not connected and loses the filter before the new one is subscribed; otherwise it
    // would go on feeding commands to this base. The new peer is not marked connected here.
    if (APair == FInterlocuteur) return;
    if (FInterlocuteur) {
        FInterlocuteur->SetConnecte(false);
        if (auto abonnes = FInterlocuteur->GetInvocateurAbonnes())
            abonnes->Desabonner(FFiltreCibles.get());
    }
    FInterlocuteur = std::move(APair);
    if (FInterlocuteur && FFiltreCibles)
        if (auto abonnes = FInterlocuteur->GetInvocateurAbonnes())
            abonnes->Abonner(FFiltreCibles.get(), false);
    RafraichirLiaison();
}

void TNetBase::SetInterlocuteurSecondaire(RefPtr<IInterlocuteur> APair) {
    if (APair == FInterlocuteurSecondaire) return;
    FInterlocuteurSecondaire = std::move(APair);
    RafraichirLiaison();
}

void TNetBase::SuspendreInterlocuteurSecondaire() {
    // Suspensions nest: after two calls, two resumptions are needed before the secondary peer is
    // used again.
    ++FSuspensionsSecondaire;
    RafraichirLiaison();
}

void TNetBase::ReprendreInterlocuteurSecondaire() {
    // A surplus resumption is ignored, so the count can't go below zero and cancel a later
    // suspension.
    if (FSuspensionsSecondaire > 0) --FSuspensionsSecondaire;
    RafraichirLiaison();
}

// With own peer A and secondary B, the table base gets B, or A while a suspension is pending. The
// invoker manager is taken from A in both cases. A secondary copy never touches the link, nor does
// an engine without table base.
void TNetBase::RafraichirLiaison() {
    if (!FBaseXi || (FOptions & kOptionCopieSecondaire)) return;
    RefPtr<IInterlocuteur> pair = !FInterlocuteurSecondaire || FSuspensionsSecondaire > 0
                                      ? FInterlocuteur
                                      : FInterlocuteurSecondaire;
    TGestionnaireInvocateursMultiplesCS* gestionnaire =
        FInterlocuteur ? &FInterlocuteur->GetGestionnaireInvocateursMultiples() : nullptr;
    if (!pair) gestionnaire = nullptr;
    TSetupBaseXi::SetInterlocuteur(*FBaseXi, pair, gestionnaire);
}

// The binary search requires the target list to be sorted by identifier.
bool TNetBase::EstCibleCommandes(const TGUID& AId) const {
    return std::binary_search(FCiblesCommandes.begin(), FCiblesCommandes.end(), AId);
}

void TNetBase::RetirerCibleCommandes(const TGUID& AId) {
    auto it = std::lower_bound(FCiblesCommandes.begin(), FCiblesCommandes.end(), AId);
    // lower_bound may stop on the next greater identifier, so equality is checked before erasing.
    // Erasing keeps the order the search relies on.
    if (it != FCiblesCommandes.end() && *it == AId) FCiblesCommandes.erase(it);
}

// --- Table base, content, closing ------------------------------------------------------

void TNetBase::SetBaseXi(TBaseXi* ABaseXi) {
    // The former table base is not freed, and passing null leaves its link as it was.
    FBaseXi = ABaseXi;
    RafraichirLiaison();
}

void TNetBase::CopierParametresDe(TNetBase* ASource) {
    FProduitFormatter = ASource->FProduitFormatter;
    FChiffreurBase = ASource->FChiffreurBase;
    if (FFichier && ASource->FFichier &&
        FFichier->GetExtension() != ASource->FFichier->GetExtension())
        FFichier->SetExtension(ASource->FFichier->GetExtension());
}

void TNetBase::ViderEtatTransactionTables() {
    if (!FBaseXi) return;
    for (std::int32_t i = 0; i < FBaseXi->GetNombreTables(); ++i) {
        // Transactions can be nested, so cancelling repeats until the table reports none open.
        TXiClientServeur_* table = FBaseXi->GetTableParRang(i);
        while (table->EnTransaction()) table->AnnulerTransaction();
    }
}

// Pending transactions are cancelled before the tables are emptied. Base events are inhibited
// meanwhile, and the guard restores them even when ViderBase throws.
void TNetBase::ViderContenu() {
    ViderEtatTransactionTables();
    if (FPersonnalisation) FPersonnalisation->SurViderContenu(this);
    if (FBaseXi) {
        FBaseXi->Publisher().InhiberEvenementsBase();
        TGardeSortie desinhibition([this] { FBaseXi->Publisher().DesinhiberEvenementsBase(); });
        FBaseXi->ViderBase();
    }
    if (FPersonnalisation && !EtatPresent(EtatNetBase::ConversionPhase2Active)) {
        // Detaching first, then activating, leaves the own peer connected: detaching may mark it
        // not connected, so the reverse order would undo the activation.
        FPersonnalisation->DetacherInterlocuteurSecondaire(this);
        FPersonnalisation->ActiverInterlocuteur(this);
        Annoncer(evt_GestionProxiesSurOuvertureBase);
    }
}

// Listeners of the first event still see the loaded base with its name; those of the last one find
// it unloaded, its file closed and its name empty.
void TNetBase::Fermer() {
    Annoncer(evt_AvantFermetureBase);
    ApresFermeture();
    Annoncer(evt_ApresFermetureBase);
    ViderEtatTransactionTables();
}

void TNetBase::ApresFermeture() {
    if (FPersonnalisation) {
        FPersonnalisation->SurApresFermeture(this);
        FPersonnalisation->DetacherInterlocuteurSecondaire(this);
    }
    // The state and the table base's flag change before evt_ChargementBaseChange, so that
    // listeners read the new situation.
    RetirerEtat(EtatNetBase::Chargee);
    // A closed base holds no file: its locks go with it.
    if (FFichier) FFichier->Fermer();
    if (FBaseXi) FBaseXi->SetBaseChargee(false);
    Annoncer(evt_ChargementBaseChange);
    // Forcing clears the name without asking the file object, and evt_NomBaseChange follows if
    // there was a name.
    SetNomBase(String(), true);
}

void TNetBase::VerrouillerMAJ() {
    // The secondary peer is brought up to date before the journal takes its lock, and this happens
    // even without a journal.
    if (FPersonnalisation) FPersonnalisation->ActualiserInterlocuteurSecondaire(this);
    if (FJournalCommandes) FJournalCommandes->VerrouillerMAJ();
}

void TNetBase::DeverrouillerMAJ() {
    if (FJournalCommandes) FJournalCommandes->DeverrouillerMAJ(nullptr);
}

void TNetBase::ControlerEcritureBaseSAV() {
    // Either of the two low header bits is enough: flags 2 pass, flags 4 raise the exception.
    if (!(FFlagsEntete & 0x3)) throw Exception(NetBase_RS_RetrogradationSAV);
}

// Nothing is written here: the event lets listeners act, and the null result reports nothing.
void TNetBase::EcrireParametresUtilisateur(RefPtr<IResultat>& AResultat, IFormatter*) {
    Annoncer(evt_DebutEnregistrerParametresUtilisateur);
    AResultat = nullptr;
}

}  // namespace vx
