/*
 * Links groups of base parameters to the engine in both directions and gives notification commands
 * their target. A local change goes from the group through its persistence object to the engine,
 * which turns it into a command. An incoming command takes the other path: the parameter item
 * finds the group by name and applies the change to it. Notifications are handed to the peer of
 * the table base.
 */
#include "database/moteur/NetParametresBase.h"

#include "database/base/BaseXi.h"
#include "database/commandes/CommandeModificationParametreBase.h"
#include "database/commandes/CommandeNotification.h"
#include "database/exceptions/ExceptionNet.h"
#include "database/netbase/NetBase.h"
#include "database/parametres/ParametresBase.h"
#include "foundation/text/ChainesBase.h"
#include "invocation/erreurs/Erreur.h"
#include "serialisation/formats/IFormatter.h"

namespace vx {

namespace {

// Both sides are put in upper case, so "Tarifs" and "TARIFS" count as the same stored name.
bool EgauxSansCasse(const String& A, const String& B) {
    return UpperCase(A) == UpperCase(B);
}

}  // namespace

// --- TNetParametresBase ------------------------------------------------------------------

TNetParametresBase::TNetParametresBase(TNetBase* ANetBase, String ANom,
                                       TParametresBase* AParametres)
    : Implements(false), FNom(std::move(ANom)), FNetBase(ANetBase), FParametres(AParametres) {
    // The group keeps a bare pointer to this object, which the destructor withdraws; the group
    // must therefore outlive it.
    if (Lie()) FParametres->SetPersistance(this);
}

TNetParametresBase::~TNetParametresBase() {
    // Another persistence may have been bound to the group since, and that one must stay in place.
    if (Lie() && FParametres->GetPersistance() == this) FParametres->SetPersistance(nullptr);
}

bool TNetParametresBase::Lie() const {
    // A secondary copy's groups keep no persistence.
    return FParametres && !(FNetBase && (FNetBase->GetOptions() & kOptionCopieSecondaire));
}

void TNetParametresBase::LireNom(IFormatter* AFormateur) {
    // The name is consumed from the stream even when it is wrong, so reading can't simply resume
    // after the exception.
    if (!EgauxSansCasse(AFormateur->ReadString(), FNom))
        throw EExceptionLectureFichier(RefPtr<IResultat>(
            Creer<TErreur>(ChargerChaineRessource(NetParametresBase_RS_NomIncorrect))));
}

void TNetParametresBase::EcrireNom(IFormatter* AFormateur) {
    AFormateur->WriteString(FNom);
}

void TNetParametresBase::PublierModification(std::int32_t AOperation,
                                             const TParametresModification& AParametres,
                                             bool AForcer) {
    if (!FNetBase) return;
    // The engine is asked for the command interface at each change. Without an engine, or when it
    // does not offer the interface, the change is not published.
    RefPtr<IGestionNetModifParametreBase> gestion =
        Supports<IGestionNetModifParametreBase>(FNetBase->CommeInterface());
    if (gestion) gestion->ModifierParametreBase(FNom, AOperation, AParametres, AForcer);
}

// True means that changes stay local: there is no engine, or its command emission is inactive.
bool TNetParametresBase::SansPublication() {
    if (!FNetBase) return true;
    return !FNetBase->EmissionCommandesActive();
}

std::int32_t TNetParametresBase::GetGenreBase() {
    // Without an engine the group answers as one of kind 0.
    return FNetBase ? FNetBase->GetGenreBase() : 0;
}

String TNetParametresBase::GetNomFichier() {
    return FNetBase ? FNetBase->GetNomBase() : String();
}

bool TNetParametresBase::EstChargee() {
    return FNetBase && FNetBase->EstChargee();
}

// --- TNetDonneeParametresBase ---------------------------------------------------------------

void TNetDonneeParametresBase::TLiberer::operator()(TNetParametresBase* A) const {
    // The destructor of the group persistence is protected, so the map can't delete its entries
    // directly and releases them through Liberer.
    A->Liberer();
}

TNetDonneeParametresBase::TNetDonneeParametresBase(TNetBase* ANetBase)
    : TNetDonneeSansContenu(ANetBase, kNomNetDonneeParametresBase) {}

TNetDonneeParametresBase::~TNetDonneeParametresBase() = default;

void TNetDonneeParametresBase::AjouterNetParametresBase(TNetParametresBase* ANetParametresBase) {
    if (!ANetParametresBase) return;
    // Ownership is taken before the duplicate check, so a refused object is released when the
    // exception leaves the method. The caller must not use or free it afterwards.
    std::unique_ptr<TNetParametresBase, TLiberer> possede(ANetParametresBase);
    if (FDictionnaire.count(ANetParametresBase->GetNom()))
        throw Exception(u"Paramètres de base déjà déclarés : " + ANetParametresBase->GetNom());
    FDictionnaire.emplace(ANetParametresBase->GetNom(), std::move(possede));
}

TNetParametresBase* TNetDonneeParametresBase::GetParametre(const String& ANom) const {
    auto it = FDictionnaire.find(ANom);
    return it == FDictionnaire.end() ? nullptr : it->second.get();
}

RefPtr<IResultat> TNetDonneeParametresBase::TraiterCommande(TCommandeModification* ACommande) {
    auto* commande = dynamic_cast<TCommandeModificationParametreBase*>(ACommande);
    // Commands of other types go to the general handling of TCustomNetDonnee.
    if (!commande) return TCustomNetDonnee::TraiterCommande(ACommande);
    // The group is reached directly and not through PublierModification, so this method does not
    // itself send the received change out again.
    TNetParametresBase* persistance = GetParametre(commande->GetNomParametresBase());
    if (persistance && persistance->GetParametres())
        persistance->GetParametres()->AppliquerModification(commande->GetOperation(),
                                                            commande->GetParametres());
    // Null is returned whether the change was applied or its group was unknown, so the caller
    // can't tell them apart.
    return nullptr;
}

// --- TNetDonneeNotification -------------------------------------------------------------------

TNetDonneeNotification::TNetDonneeNotification(TNetBase* ANetBase)
    : TNetDonneeSansContenu(ANetBase, kNomNetDonneeNotifications),
      FBaseXi(ANetBase ? ANetBase->GetBaseXi() : nullptr) {}

RefPtr<IResultat> TNetDonneeNotification::TraiterCommande(TCommandeModification* ACommande) {
    auto* commande = dynamic_cast<TCommandeNotification*>(ACommande);
    if (!commande) return TCustomNetDonnee::TraiterCommande(ACommande);
    // The peer is read at each command, so a link changed since construction is followed. The
    // table base pointer, however, is the one the engine had when this item was created. Without a
    // table base the command receives null.
    commande->TraiterNotification(FBaseXi ? FBaseXi->GetInterlocuteur().get() : nullptr);
    return nullptr;
}

}  // namespace vx
