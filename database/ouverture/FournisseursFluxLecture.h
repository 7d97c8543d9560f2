#pragma once
// The read-stream providers: what hands the file object the bytes to parse.
// Fournir installs, in the file object, a network file over a stream that
// the provider fills; Liberer puts the former network file back and frees
// the one it installed. The locked-file provider copies the file the
// object holds open (and locked) into memory, so that the parse never
// reads a file that changes underneath; the others read a base serialised
// in a stream, with or without a length before it.

#include "database/netbase/FichierNetBase.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/objects/Possede.h"

namespace vx {

VX_RESOURCESTRING(NetBase_RS_FichierNonVerrouille_S, u"Fichier %s non verrouillé");

class IFournisseurFluxLecture : public IInterface {
public:
    static constexpr TGUID IID = Guid("{C04E8B27-5A91-4D3F-B6E2-7F19A05D8C63}");
    virtual void Fournir(IFichierNetBase* AFichier) = 0;
    virtual void Liberer(IFichierNetBase* AFichier) = 0;
};

class TFournisseurFluxLecture : public Implements<TObjetInterfacable, IFournisseurFluxLecture> {
public:
    TFournisseurFluxLecture() : Implements(true) {}
    ~TFournisseurFluxLecture() override;

    void Fournir(IFichierNetBase* AFichier) override;
    void Liberer(IFichierNetBase* AFichier) override;

protected:
    virtual void RemplirFlux(TStream* AFlux, IFichierNetBase* AFichier) = 0;
    // A stream the provider reads from in place (not owned); nil: a new one.
    virtual TStream* FluxPropre() { return nullptr; }

private:
    TFichierReseau* FAncien = nullptr;
    Possede<TFichierReseau> FInstalle;
};

class TFournisseurFluxLectureFichiersVerrouilles : public TFournisseurFluxLecture {
protected:
    void RemplirFlux(TStream* AFlux, IFichierNetBase* AFichier) override;
};

class TFournisseurFluxLectureFluxAgglomere : public TFournisseurFluxLecture {
public:
    explicit TFournisseurFluxLectureFluxAgglomere(IFormatter* ASource) : FSource(ASource) {}

protected:
    void RemplirFlux(TStream* AFlux, IFichierNetBase* AFichier) override;

private:
    IFormatter* FSource;
};

class TFournisseurFluxLectureFluxMemoireBrut : public TFournisseurFluxLecture {
public:
    explicit TFournisseurFluxLectureFluxMemoireBrut(IFormatter* ASource) : FSource(ASource) {}

protected:
    void RemplirFlux(TStream*, IFichierNetBase*) override {}
    TStream* FluxPropre() override { return FSource->GetFlux(); }

private:
    IFormatter* FSource;
};

}  // namespace vx
