/*
 * Gives printables and targets their default behaviour inside a report. A printable enters itself
 * in the report's list, prepares its header and footer models, and tells whether blocks or
 * cross-references remain to be printed. As pages end, the target files each one under a document
 * name with its orientation and recipients, and those documents are what the PDF targets later
 * export. Printables and targets keep a plain pointer to the report and use it in their
 * destructors, so the report must outlive them.
 */
#include "printing/rapport/Imprimable.h"

#include <algorithm>

#include "printing/dessin/DessinImp.h"
#include "printing/rapport/Rapport.h"

namespace vx {

namespace {

constexpr const char16_t* kNoeudOptionsImprimable = u"OptionsImprimable";

}  // namespace

// ----- TImprimable

TImprimable::TImprimable(TRapport& ARapport) : FRapport(&ARapport) {
    auto& liste = FRapport->FImprimables;
    // The search keeps a printable from being listed twice.
    if (std::find(liste.begin(), liste.end(), this) == liste.end()) liste.push_back(this);
}

TImprimable::~TImprimable() {
    Reinitialiser();
    auto& liste = FRapport->FImprimables;
    // The report holds plain pointers, so this one leaves both the list and the current slot;
    // otherwise the report would go on using a destroyed object.
    liste.erase(std::remove(liste.begin(), liste.end(), this), liste.end());
    if (FRapport->FImprimableCourant == this) FRapport->FImprimableCourant = nullptr;
}

bool TImprimable::ModelesEntetePiedPerimes() {
    if (!FOptions) return false;
    const std::uint32_t entete = FOptions->IdentModeleEnteteEtab;
    const std::uint32_t pied = FOptions->IdentModelePied;
    // Identifier 0 means no model is wanted. A wanted model that was never loaded counts as out of
    // date.
    if (entete != 0 && !FModeleEntete) return true;
    if (pied != 0 && !FModelePied) return true;
    // Covers removal as well as change: with model 5 loaded, a wanted 7 or a wanted 0 both differ
    // and ask for a rebuild.
    if (FModeleEntete && FModeleEntete->Identifiant() != entete) return true;
    if (FModelePied && FModelePied->Identifiant() != pied) return true;
    return false;
}

int TImprimable::HauteurMinimaleBloc(const TBlocImpression&) {
    return 0;
}

void TImprimable::ImprimerRenvois(TBlocImpression&, bool) {}

TSize TImprimable::GetTailleBloc(bool, bool, std::uint8_t& AFlags) {
    AFlags = kBlocGarderLigneLibre;
    // By default one block takes the whole page, a grid of 1 by 1; gutters apply only when there
    // are options.
    return FRapport->DecoupageRegulierDeLaPage(1, 1,
                                               FOptions ? &FOptions->GouttieresBlocs : nullptr);
}

void TImprimable::Initialiser() {
    FRapport->InitProgression(0);
    Reinitialiser();
    if (ModelesEntetePiedPerimes()) {
        // Both models are dropped even if only one is out of date, since CreerModelesEntetePied is
        // in charge of the pair.
        FModeleEntete.reset();
        FModelePied.reset();
        CreerModelesEntetePied();
    }
}

bool TImprimable::RenvoisSurNouvellePage() {
    if (!RenvoisEnAttente()) return false;
    if (FOptions && FOptions->RenvoisSontDelegues) return false;
    const TypeGestionRenvoisImp mode = FOptions ? FOptions->GestionRenvois : impRenvoisAucun;
    // These two modes ask for a new page as soon as something is pending; the others wait until
    // the printable has finished, and impRenvoisAucun never asks.
    if (mode == impRenvoisSousBloc || mode == impRenvoisApresPage) return true;
    return EstTermine() && mode != impRenvoisAucun;
}

bool TImprimable::ATravail() {
    if (!EstTermine()) return true;
    // Finished content is not enough to stop: pending cross-references keep the printable at work
    // unless they are delegated.
    return RenvoisEnAttente() && !(FOptions && FOptions->RenvoisSontDelegues);
}

void TImprimable::DessinerEntetePage(TBlocImpression&, TPoint&, TSize&) {}

bool TImprimable::AccepteSource(TSourceImprimable*) {
    return true;
}

void TImprimable::LireOptions(const TProprietes& AProprietes) {
    const TProprietes* noeud =
        AProprietes.GetAvecException(kNoeudOptionsImprimable).VersProprietes();
    if (FOptions && noeud != nullptr) FOptions->LireProps(*noeud);
}

void TImprimable::EcrireOptions(TProprietes& AProprietes) {
    auto noeud = std::make_shared<TProprietes>();
    // The node is added even without options, so that the lookup in LireOptions finds it.
    if (FOptions) FOptions->EcrireProps(*noeud);
    AProprietes.Ajouter(kNoeudOptionsImprimable,
                        TypeValeurProp::DepuisProprietes(std::move(noeud)));
}

void TImprimable::NotifierModeles() {
    // Only a printable that also implements IContexteModeles has a context to pass on; for the
    // others the models are left alone.
    auto* contexte = dynamic_cast<IContexteModeles*>(this);
    if (contexte == nullptr) return;
    void* valeur = contexte->GetContexte();
    if (FModeleEntete) FModeleEntete->NotifierContexte(valeur);
    if (FModelePied) FModelePied->NotifierContexte(valeur);
}

void TImprimable::GetNomDocument(std::uint32_t, String& ANom) {
    ANom.clear();
}

TPrinterOrientation TImprimable::GetOrientation() {
    return FRapport->SauvegardeOrientation();
}

int TImprimable::HauteurPiedPersonnalise(TCanvas& ACanvas, int ALargeur) {
    return FModelePied ? FModelePied->Hauteur(ACanvas, ALargeur) : 0;
}

void TImprimable::DessinerPiedPersonnalise(TCanvas& ACanvas, const TRect& ARect) {
    if (FModelePied) FModelePied->Dessiner(ACanvas, ARect);
}

void TImprimable::EcrireTexteDansMarges(TCanvas& ACanvas, const TRect& ARect, StringView ATexte,
                                        TAlignment AAlignHoriz, TAlignment AAlignVert,
                                        bool ACouperSiDepasse, StringView ATexteCoupure) {
    TRect r = ARect;
    if (FOptions) {
        const TMarges& m = FOptions->MargesTexte;
        r.Left += m.GaucheEnPixels();
        // Uses the Left already moved, so the width never goes negative: from 10 to 30 with
        // margins of 15, Left becomes 25 and Right max(25, 15) = 25. The rectangle is then empty
        // and nothing is drawn.
        r.Right = std::max(r.Left, r.Right - m.DroiteEnPixels());
        r.Top += m.HautEnPixels();
        r.Bottom = std::max(r.Top, r.Bottom - m.BasEnPixels());
    }
    if (r.EstVide()) return;
    TDessinImp::EcrireTexte(ACanvas, r, ATexte, AAlignHoriz, AAlignVert, ACouperSiDepasse,
                            ATexteCoupure);
}

// ----- TCibleRapport

TCibleRapport::TCibleRapport(TRapport& ARapport, std::unique_ptr<TOptionsCible> AOptions)
    : FRapport(&ARapport),
      FOptions(std::move(AOptions)),
      FDocuments(std::make_unique<TListeDocuments>()) {
    // Options are never null after this, which ImposerMargesMaileva relies on. Derived classes
    // that cast them must pass their own type.
    if (!FOptions) FOptions = std::make_unique<TOptionsCible>();
}

TCibleRapport::~TCibleRapport() {
    // Only the current target clears the report's choice; a temporary one, as in
    // GenererStreamPDFDocument, leaves it alone.
    if (FRapport->CibleCourante() == this) FRapport->SetCibleRapport(nullptr, impCibleAucune);
}

void TCibleRapport::PageTerminee(std::uint32_t ANumeroPage) {
    String nom;
    TImprimable* imprimable = FRapport->ImprimableCourant();
    if (imprimable != nullptr) imprimable->GetNomDocument(ANumeroPage, nom);
    TypeListe<TypeDestinataireImpressionCourrier> destinataires;
    TSourceImprimable* source = imprimable != nullptr ? imprimable->SourceCourante() : nullptr;
    // A source offering both interfaces is asked for its full list only. A null source fails both
    // casts and gives a page without recipients.
    if (auto* plusieurs = dynamic_cast<ISourceDestinatairesCourrier*>(source))
        plusieurs->GetDestinataires(destinataires);
    else if (auto* un = dynamic_cast<ISourceDestinataireCourrier*>(source))
        destinataires.Append(un->GetDestinataire());
    FDocuments->AjouterPage(nom, static_cast<std::int32_t>(ANumeroPage),
                            FRapport->Options().Orientation,
                            imprimable != nullptr && imprimable->AvecCadreAdresse(), destinataires);
}

std::unique_ptr<TConvertisseurUnitesImp> TCibleRapport::CreerConvertisseur() {
    return std::make_unique<TConvertisseurUnitesImp>(ghcEcran);
}

void TCibleRapport::CreerPage(std::unique_ptr<TMetafile>& AMetafile,
                              std::unique_ptr<TMetafileCanvas>& ACanvas) {
    // The base target records nothing, so the caller gets two null pointers; TCibleRapportImage
    // creates real ones.
    AMetafile.reset();
    ACanvas.reset();
}

void TCibleRapport::GenererApercu() {
    FRapport->GenererPages();
}

void TCibleRapport::LibererApercuCible() {
    FRapport->LibererPages();
}

void TCibleRapport::ImposerMargesMaileva(bool AMode) {
    ModeMaileva = AMode;
    // Turning the mode off changes the flag only; margins imposed earlier stay.
    if (!ModeMaileva) return;
    TMarges& marges = FOptions->MargesNonImprimable;
    // The unit is set before the values, which are in centimetres.
    marges.SetUnite(impCentimetre);
    const double marge = FRapport->GetMargeMailevaEnCm();
    for (int i = 0; i < 4; ++i) marges.SetValeur(i, marge);
}

// ----- TListeCibleRapport

void TListeCibleRapport::Vider() {
    // Empties the slots without removing them, because the list is indexed by target type.
    for (auto& cible : FListe) cible.reset();
}

void TListeCibleRapport::AjouterCible(std::unique_ptr<TCibleRapport> ACible,
                                      TypeCibleRapport ATypeCible) {
    // Takes ownership. A target already in the slot is destroyed, and its destructor clears the
    // report's current target if it was that one.
    FListe[ATypeCible] = std::move(ACible);
}

TCibleRapport* TListeCibleRapport::GetCibleRapport(TypeCibleRapport ATypeCible) const {
    // Stands for no target and must not be used as an index. An empty slot gives null too, so
    // callers test the result.
    if (ATypeCible == impCibleAucune) return nullptr;
    return FListe[ATypeCible].get();
}

}  // namespace vx
