#pragma once
// The interface hub: an object that implements, at run time, an interface
// known by its description. Every call on the generated interface reaches
// DistribuerAppel with the method's ordinal and a call frame; subclasses
// give the dispatch its meaning (the generic proxy sends the call to a
// peer). AppelerMethode does the reverse: it calls a method of a real
// implementation from a call frame.
//
// No machine code is made: the generated interface is an object of the
// stub class generated from the interface's declaration
// (X.vxd.souches.cpp), found by the description's GUID. A description for
// which this program has no stubs, or whose methods do not lay out their
// parameters as the compiled interface does (a peer's other version), gets
// no generated interface and cannot be called on an implementation: the
// frames would not match the C++ arguments.
//
// The frame: the result place at 0 (8 bytes), the interface pointer at 24,
// the arguments from 32 at the offsets of the method's description
// (CalculerPile). A parameter whose value does not lie in its place (see
// TInfoParametreServiceInvocable::EstIndirectDansTrame) has its address
// there.

#include <cstdint>
#include <memory>

#include "foundation/core/ChaineRessource.h"
#include "invocation/descriptions/InfoServiceInvocable.h"

namespace vx {

VX_RESOURCESTRING(ConcentrateurDInterface_RS_SansSouches,
                  u"L'interface %s n'a pas de souches d'appel conformes à sa description.");
VX_RESOURCESTRING(ConcentrateurDInterface_RS_MethodeInconnue,
                  u"La méthode d'indice %d n'existe pas dans l'interface %s.");

class TSoucheInterface;
struct TSouchesInterface;

class TConcentrateurDInterface : public TObjetInterfacable {
    VX_CLASSE(TConcentrateurDInterface, TObjetInterfacable)

public:
    explicit TConcentrateurDInterface(bool ALibererSurDernierRelease = true);

    // Stores the description and makes the generated interface when this
    // program has conforming stubs for its GUID. Called once.
    void GenererSouches(const RefPtr<IInfoServiceInvocable>& ADescription);
    const RefPtr<IInfoServiceInvocable>& GetDescription() const { return FDescription; }
    // The description frames are laid out by: the compiled interface's when
    // there are stubs (the same places, modes and bytes as the description,
    // with values in the forms C++ holds), else the description.
    IInfoServiceInvocable* GetDescriptionTrames() const {
        return FDescriptionTrames ? FDescriptionTrames.get() : FDescription.get();
    }
    // The generated interface with a reference taken (counted by the hub,
    // or by its container); empty when there are no stubs.
    RefPtr<IInterface> GetInterfaceGeneree();
    bool ASouches() const { return FSouche != nullptr; }

    // Ordinals 0 to 2 run QueryInterface (GUID address at 32, result
    // address at 40), _AddRef and _Release of the hub and store the result,
    // sign-extended, at 0. Other ordinals do nothing here. The argument
    // bytes (24, 8, 8, 0) are returned; subclasses return TaillePile.
    virtual std::int32_t DistribuerAppel(std::int32_t AIndice, std::uint8_t* ATrame);

    // Calls method AIndice of ACible (the pointer its QueryInterface gives
    // for the description's GUID) with the frame's arguments; the result
    // place's 8 bytes are returned. Refuses an ordinal below 3 or beyond
    // the description, and a description without conforming stubs.
    std::int64_t AppelerMethode(void* ACible, std::int32_t AIndice, std::uint8_t* ATrame);

protected:
    ~TConcentrateurDInterface() override;
    bool ObtenirInterface(const TGUID& AIid, void*& AObjet) override;

private:
    RefPtr<IInfoServiceInvocable> FDescription;
    RefPtr<IInfoServiceInvocable> FDescriptionTrames;
    const TSouchesInterface* FSouches = nullptr;
    std::unique_ptr<TSoucheInterface> FSouche;
};

}  // namespace vx
