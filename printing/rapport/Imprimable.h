#pragma once
// What a report is made of: printables, which draw their content element
// by element into the blocks the report reserves for them; the optional
// printable sources (one per person or resource whose letter is printed);
// and the targets, which record the pages at their device's resolution
// and send the finished pages where they go. The classes are bases: their
// virtual operations, with the defaults below, are the contract between
// the report and the concrete printables and targets.
//
// A printable is created on its report, which registers it and frees the
// printables still registered when it is destroyed; a printable freed
// earlier unregisters itself. A target belongs to whoever created it.

#include <memory>
#include <vector>

#include "foundation/containers/TypeListe.h"
#include "printing/blocs/ImpressionBloc.h"
#include "printing/blocs/ImpressionUtil.h"
#include "printing/documents/DocumentsImpression.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsRapport.h"
#include "serialisation/proprietes/Proprietes.h"
#include "ui/window/Metafile.h"

namespace vx {

class TRapport;

// A printable gives up the current source; the report goes on with the
// next one.
class EAbortImpressionSource : public EAbortImpression {
public:
    using EAbortImpression::EAbortImpression;
    EAbortImpressionSource() : EAbortImpression(String()) {}
};

class TSourceImprimable {
public:
    virtual ~TSourceImprimable() = default;
    // The first printable of this source starts on a new page.
    bool NouvellePageAuDebut = true;
    // Set by the report when the source's first printable starts.
    bool PremiereEnPaysage = false;
};

// Offered by a source that knows the recipients of its letter.
class ISourceDestinatairesCourrier {
public:
    virtual ~ISourceDestinatairesCourrier() = default;
    virtual void GetDestinataires(TypeListe<TypeDestinataireImpressionCourrier>& AListe) = 0;
};

// Offered by a source of one recipient, replaced by another source once
// the report has run.
class ISourceDestinataireCourrier {
public:
    virtual ~ISourceDestinataireCourrier() = default;
    virtual TypeDestinataireImpressionCourrier GetDestinataire() = 0;
    // The source that takes this one's place after a run (the report owns
    // it from then on); null: none.
    virtual TSourceImprimable* SourceApresImpression() = 0;
};

// A header or footer model of a printable.
class IModeleEntetePied {
public:
    virtual ~IModeleEntetePied() = default;
    virtual std::uint32_t Identifiant() const = 0;
    // The height it needs for that width.
    virtual int Hauteur(TCanvas& ACanvas, int ALargeur) = 0;
    virtual void Dessiner(TCanvas& ACanvas, const TRect& ARect) = 0;
    // Receives the context of the printable (IContexteModeles).
    virtual void NotifierContexte(void* AContexte) { (void)AContexte; }
};

// Offered by a printable whose models need its context.
class IContexteModeles {
public:
    virtual ~IContexteModeles() = default;
    virtual void* GetContexte() = 0;
};

// The flags a printable gives with a block's size.
inline constexpr std::uint8_t kBlocNouvellePage = 0x01;
inline constexpr std::uint8_t kBlocAGauche = 0x02;
inline constexpr std::uint8_t kBlocGarderLigneLibre = 0x04;
inline constexpr std::uint8_t kBlocHauteurMinimale = 0x08;
inline constexpr std::uint8_t kBlocIgnorer = 0x40;

class TImprimable {
public:
    // Registers with the report (once); the subclass creates its options.
    explicit TImprimable(TRapport& ARapport);
    virtual ~TImprimable();
    TImprimable(const TImprimable&) = delete;
    TImprimable& operator=(const TImprimable&) = delete;

    TRapport& Rapport() const { return *FRapport; }
    TOptionsImprimable* Options() const { return FOptions.get(); }
    TSourceImprimable* SourceCourante() const { return FSourceCourante; }
    void SetSourceCourante(TSourceImprimable* ASource) { FSourceCourante = ASource; }
    bool EnDebutDImpression = false;
    IModeleEntetePied* ModeleEntete() const { return FModeleEntete.get(); }
    IModeleEntetePied* ModelePied() const { return FModelePied.get(); }

    // Draws the next element into the block; True when something was drawn.
    virtual bool ImprimerBloc(TBlocImpression& ABloc, bool APremierSurPage) = 0;
    virtual void CreerModelesEntetePied() {}
    // True when the options name a model that is missing or another one.
    virtual bool ModelesEntetePiedPerimes();
    virtual int HauteurMinimaleBloc(const TBlocImpression& ABloc);
    // Prints the pending footnotes into the block.
    virtual void ImprimerRenvois(TBlocImpression& ABloc, bool AHorsBloc);
    // Flags: kBlocGarderLigneLibre; the whole zone with the block gutters.
    virtual TSize GetTailleBloc(bool APremierSurPage, bool ARenvois, std::uint8_t& AFlags);
    // The report's InitProgression(0), Reinitialiser, and new models when
    // the old ones are out of date.
    virtual void Initialiser();
    virtual void Reinitialiser() {}
    // Runs after the printable's run, also on failure.
    virtual void Terminer() {}
    virtual void ElementSuivant() = 0;
    virtual bool EstTermine() { return true; }
    virtual bool RenvoisEnAttente() { return false; }
    virtual bool RenvoisSurNouvellePage();
    virtual bool AvecPiedDePage() { return true; }
    // Draws the printable's own page header into the whole-zone block; may
    // move the zone's origin and shrink its size.
    virtual void DessinerEntetePage(TBlocImpression& ABloc, TPoint& AOrigine, TSize& ATaille);
    virtual bool AccepteSource(TSourceImprimable* ASource);
    // From the sub-properties "OptionsImprimable" (raises when absent).
    virtual void LireOptions(const TProprietes& AProprietes);
    // Into a new sub-properties node "OptionsImprimable".
    virtual void EcrireOptions(TProprietes& AProprietes);
    virtual void NotifierModeles();
    virtual void PreparerPage() {}
    virtual void GetNomDocument(std::uint32_t ANumeroPage, String& ANom);
    // The report's saved orientation.
    virtual TPrinterOrientation GetOrientation();
    virtual bool AvecCadreAdresse() { return false; }

    // The printable still has work: elements left, or footnotes it prints
    // itself.
    bool ATravail();
    // The footer model's height for that width (0 without model).
    int HauteurPiedPersonnalise(TCanvas& ACanvas, int ALargeur);
    void DessinerPiedPersonnalise(TCanvas& ACanvas, const TRect& ARect);
    // The text inside ARect shrunk by the options' text margins; nothing
    // when no room is left.
    void EcrireTexteDansMarges(TCanvas& ACanvas, const TRect& ARect, StringView ATexte,
                               TAlignment AAlignHoriz, TAlignment AAlignVert, bool ACouperSiDepasse,
                               StringView ATexteCoupure);

protected:
    void SetOptions(std::unique_ptr<TOptionsImprimable> AOptions) {
        FOptions = std::move(AOptions);
    }
    void SetModeles(std::unique_ptr<IModeleEntetePied> AEntete,
                    std::unique_ptr<IModeleEntetePied> APied) {
        FModeleEntete = std::move(AEntete);
        FModelePied = std::move(APied);
    }

private:
    friend class TRapport;
    TRapport* FRapport;
    std::unique_ptr<TOptionsImprimable> FOptions;
    TSourceImprimable* FSourceCourante = nullptr;
    std::unique_ptr<IModeleEntetePied> FModeleEntete;
    std::unique_ptr<IModeleEntetePied> FModelePied;
};

class TCibleRapport {
public:
    // The options are the kind's own (the constructor of each kind gives
    // them, a virtual call being of no use in a constructor).
    TCibleRapport(TRapport& ARapport, std::unique_ptr<TOptionsCible> AOptions);
    virtual ~TCibleRapport();
    TCibleRapport(const TCibleRapport&) = delete;
    TCibleRapport& operator=(const TCibleRapport&) = delete;

    TRapport& Rapport() const { return *FRapport; }
    TOptionsCible& Options() const { return *FOptions; }
    TListeDocuments& Documents() const { return *FDocuments; }
    bool ModeMaileva = false;

    // The physical page size in device pixels; an override also sets the
    // report's page zone to the printable area.
    virtual void CalculerTaillesPage(TSize& ATaille) { ATaille = {}; }
    virtual void RestaurerParametres() {}
    virtual TSize GetTailleZoneImprimable() { return {}; }
    // Records the page in the documents list.
    virtual void PageTerminee(std::uint32_t ANumeroPage);
    virtual bool EstModeMaileva() { return ModeMaileva; }
    virtual void LireOptions(const TProprietes& AProprietes) { FOptions->LireProps(AProprietes); }
    virtual void EcrireOptions(TProprietes& AProprietes) { FOptions->EcrireProps(AProprietes); }
    // A screen converter.
    virtual std::unique_ptr<TConvertisseurUnitesImp> CreerConvertisseur();
    // A new page recording and its canvas (none by default).
    virtual void CreerPage(std::unique_ptr<TMetafile>& AMetafile,
                           std::unique_ptr<TMetafileCanvas>& ACanvas);
    virtual void ActualiserParametres(bool& AFormatModifie) { AFormatModifie = false; }
    virtual void PreparerGeneration() {}
    virtual void ChangerOrientation(TPrinterOrientation AOrientation) { (void)AOrientation; }
    // The report's GenererPages.
    virtual void GenererApercu();
    // The report's LibererPages.
    virtual void LibererApercuCible();
    // Sends the generated pages; True on success.
    virtual bool Executer() = 0;
    virtual bool EstNoirEtBlanc() { return false; }
    virtual bool EstLisibiliteNoirEtBlanc() { return false; }

    // Postal-mail mode: the non-printable margins all become the report's
    // postal margin, in centimetres.
    void ImposerMargesMaileva(bool AMode);

private:
    TRapport* FRapport;
    std::unique_ptr<TOptionsCible> FOptions;
    std::unique_ptr<TListeDocuments> FDocuments;
};

// One target per kind, owned.
class TListeCibleRapport {
public:
    TListeCibleRapport() = default;
    ~TListeCibleRapport() { Vider(); }
    TListeCibleRapport(const TListeCibleRapport&) = delete;
    TListeCibleRapport& operator=(const TListeCibleRapport&) = delete;

    void Vider();
    // Frees the target already in that slot.
    void AjouterCible(std::unique_ptr<TCibleRapport> ACible, TypeCibleRapport ATypeCible);
    // Null for impCibleAucune.
    TCibleRapport* GetCibleRapport(TypeCibleRapport ATypeCible) const;

private:
    std::array<std::unique_ptr<TCibleRapport>, kNbTypesCibleRapport> FListe;
};

}  // namespace vx
