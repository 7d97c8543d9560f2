#pragma once
// TCustomFormateur: the abstract formatter behind IFormatter.
//
// It owns its stream (or borrows the caller's), carries the text encoding
// and the serialisation context, and implements once, for every concrete
// form, the composite operations: values described by their type
// description, meta-information names, classes, objects and interfaces,
// counted arrays of integers. The concrete forms give the primitives
// (typed pairs, raw bytes and the structure markers).
//
// Every object is written, in any form, as
//   structure "Objet" { structure "NomMetaInfo" { string: class name or "NIL" }
//                       the object's own fields }
//
// A formatter is created with free-on-last-release False: its creator frees
// it, the IFormatter references taken from it do not own it. Interfaces
// that extend IFormatter derive from it virtually, so that one formatter
// implements IFormatter once whatever interfaces its descendants add.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/streams/Stream.h"
#include "serialisation/formats/IFormatter.h"
#include "serialisation/metainfo/InterfacesMetaInfo.h"

namespace vx {

class TCustomFormateur;

// The companion through which generic typed operations write and read a
// value by its type description (see ValeursTypees.h).
class TMethodesParametreesCustomFormateur : public TMethodesParametreesFormateur {
public:
    explicit TMethodesParametreesCustomFormateur(TCustomFormateur& AFormateur)
        : FFormateur(&AFormateur) {}
    void WriteValeur(const void* AValeur, std::uint8_t AOptions, PTypeInfo ATypeInfo) override;
    void ReadValeur(void* AValeur, std::uint8_t AOptions, PTypeInfo ATypeInfo) override;

private:
    TCustomFormateur* FFormateur;  // not counted
};

class TCustomFormateur : public TObjetInterfacable, public virtual IFormatter {
    VX_CLASSE(TCustomFormateur, TObjetInterfacable)

public:
    // AEncodage: the encoding of strings (UTF-8 when none is given),
    // borrowed. AFlux: the stream, borrowed (it outlives the formatter), or
    // nullptr for a new in-memory stream that the formatter owns.
    TCustomFormateur(const TEncodage* AEncodage, TStream* AFlux);
    // The stream handed over: the formatter frees it (nullptr: a new
    // in-memory stream).
    TCustomFormateur(const TEncodage* AEncodage, std::unique_ptr<TStream> AFlux);

    HRESULT QueryInterface(const TGUID& AIid, void** AObjet) override {
        return TObjetInterfacable::QueryInterface(AIid, AObjet);
    }
    std::int32_t _AddRef() override { return TObjetInterfacable::_AddRef(); }
    std::int32_t _Release() override { return TObjetInterfacable::_Release(); }

    TStream* GetFlux() override { return FFlux; }
    TMethodesParametreesFormateur* GetMethodesParametrees() override {
        return FMethodesParametrees.get();
    }
    const TEncodage* GetEncoding() override { return FEncoding; }
    void ChangerEncodage(const TEncodage* AEncodage) override;
    RefPtr<IInterface> GetContexteSerialisation() override { return FContexteSerialisation; }
    void SetContexteSerialisation(const RefPtr<IInterface>& AContexte) override {
        FContexteSerialisation = AContexte;
    }

    // The 32-bit entry points: exactly what WriteLongInt / WriteLongWord give.
    void WriteInteger(std::int32_t AValeur) override { WriteLongInt(AValeur); }
    std::int32_t ReadInteger() override { return ReadLongInt(); }
    void WriteCardinal(std::uint32_t AValeur) override { WriteLongWord(AValeur); }
    std::uint32_t ReadCardinal() override { return ReadLongWord(); }

    // A class by its meta-information name; "NIL" for none.
    void WriteClasse(TClass AClasse) override;
    TClass ReadClasse() override;

    // A count (WriteInteger), then each element; no structure markers.
    void WriteTableauInteger(const std::vector<std::int32_t>& AValeur) override;
    std::vector<std::int32_t> ReadTableauInteger() override;
    void WriteTableauCardinal(const std::vector<std::uint32_t>& AValeur) override;
    std::vector<std::uint32_t> ReadTableauCardinal() override;

    // Objects: see the layout above. AFormat is the form of serialisation
    // in force (the default form, TFSTout, when none is given), passed on
    // to the object and its nested objects.
    void WriteInterface(IInterface* AInterface, TypeClasseFormatSerialisation AFormat) override;
    // The object read is released with its last interface reference.
    RefPtr<IInterface> ReadInterface(TypeClasseFormatSerialisation AFormat) override;
    void WriteObjet(TObject* AObjet, TypeClasseFormatSerialisation AFormat) override;
    // The object read belongs to the caller (it does not free itself).
    TObject* ReadObjet(TypeClasseFormatSerialisation AFormat) override;
    RefPtr<IInterface> ReadInterfaceDeClasse(TClass AClasseAttendue,
                                             TypeClasseFormatSerialisation AFormat) override;
    TObject* ReadObjetDeClasse(TClass AClasseAttendue,
                               TypeClasseFormatSerialisation AFormat) override;

    // Asks the stream for room for ACount more bytes from its position.
    void ReserverCapacite(std::int64_t ACount) override;

    // A value by its type description. ParNom (kOptionParNom): enumerations
    // and sets by their value names; Tolerant (kOptionTolerant): unknown
    // names and out-of-range values read leniently.
    virtual void WriteValeur(const void* AValeur, std::uint8_t AOptions, PTypeInfo ATypeInfo);
    virtual void ReadValeur(void* AValeur, std::uint8_t AOptions, PTypeInfo ATypeInfo);

    // Structure "NomMetaInfo" holding the name, or "NIL" for none.
    virtual void WriteMetaInfo(IMetaInfo* AMetaInfo);
    // What WriteMetaInfo wrote: empty for "NIL" (exactly), otherwise the
    // registered meta-information of that name, or the "incomplètes ou
    // manquantes" error.
    virtual RefPtr<IMetaInfo> ReadMetaInfo();

    // N elements of 4 bytes, each written as its low byte and read back
    // zero-extended; no count, no markers.
    template <std::size_t N>
    void WriteTableauFixe(const std::array<std::uint32_t, N>& AValeur) {
        for (std::uint32_t e : AValeur) WriteByte(static_cast<std::uint8_t>(e));
    }
    template <std::size_t N>
    void ReadTableauFixe(std::array<std::uint32_t, N>& AValeur) {
        for (std::uint32_t& e : AValeur) e = ReadByte();
    }

    // Nesting of objects read inside objects beyond which a stream is
    // refused as malformed ("Erreur de lecture du flux"), before the stack
    // can run out.
    static constexpr int kProfondeurLectureMax = 256;

protected:
    ~TCustomFormateur() override;

    bool ObtenirInterface(const TGUID& AIid, void*& AObjet) override;

    // Direct access for the descendants' primitives.
    TStream& Flux() const { return *FFlux; }
    const TEncodage& Encodage() const { return *FEncoding; }

    // Called with every count read from the stream, before anything is
    // allocated for it: ACompte elements of at least AOctetsParElement
    // bytes each. A form that can tell what remains refuses a count that
    // cannot be there; the base accepts it (and grows what it reads into as
    // elements actually arrive).
    virtual void ControlerCompteLu(std::int64_t ACompte, std::uint64_t AOctetsParElement);

    // The value forms of the base (by names), for the descendants that
    // override WriteValeur / ReadValeur for some kinds only.
    void LeverEcritureNonPriseEnCharge(PTypeInfo ATypeInfo);
    void LeverLectureNonPriseEnCharge(PTypeInfo ATypeInfo);

private:
    // The object read, with one interface reference in AInterface; with
    // AClasseAttendue, a class outside its descendants is refused before
    // anything is made.
    TObject* LireObjet(TypeClasseFormatSerialisation AFormat, RefPtr<IInterface>& AInterface,
                       TClass AClasseAttendue = nullptr);
    void EcrireEnsembleParNoms(const std::uint8_t* AOctets, PTypeInfo ATypeInfo);
    void LireEnsembleParNoms(std::uint8_t* AOctets, std::uint8_t AOptions, PTypeInfo ATypeInfo);

    std::unique_ptr<TMethodesParametreesCustomFormateur> FMethodesParametrees;
    // The stream made or handed over to be owned; FFlux, the one written.
    std::unique_ptr<TStream> FFluxPossede;
    TStream* FFlux;

    // AEmprunte, when given, is the stream written; else APossede.
    TCustomFormateur(const TEncodage* AEncodage, std::unique_ptr<TStream> APossede,
                     TStream* AEmprunte);
    const TEncodage* FEncoding;
    RefPtr<IInterface> FContexteSerialisation;
    int FProfondeurLecture = 0;
};

}  // namespace vx
